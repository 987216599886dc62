#pragma once

#include <QByteArray>
#include <QString>

// The upload page the transfer server sends a browser: its title, the prologue, the "Upload Files..." button with
// drag and drop onto the window, the "Refresh" button and the list of the folder's files with download links. The
// page's script uploads each chosen file on its own ("upload"), shows the server's answer for it, and reads the
// list ("list") after every upload and on "Refresh"; every address is relative to the page, so the token of the
// page's own address is kept. Texts are translated in the context "QObject". Any thread.
struct WifiTransferPageTexts
{
    QString title;       // plain text
    QString prologue;    // HTML
    QString uploadLabel; // HTML
    QString refreshLabel;
    QString acceptedSuffix; // ".klipzarproject" in archives-only mode (the file chooser's filter), else empty
};

// The texts for a folder of all files or of archives only, with the application's display name.
WifiTransferPageTexts wifiTransferPageTexts(const QString &displayName, bool archivesOnly);

QByteArray wifiTransferPageHtml(const WifiTransferPageTexts &texts);
