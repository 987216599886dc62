#pragma once

#include <QApplication>
#include <QStringList>
#include <QUrl>

// The application object. Files reach the editor on the command line (`klipzar clip.mp4 movie.klipzarproject`)
// and, on desktops that send them, as file-open events; each is handed on as openExternalUrl once the event loop
// runs. The object is not the desktop's handler of "file" URLs: every file the editor itself opened through the
// desktop would then come back to it as a handed-over file.
//
// The command line also forces the device class: --device pad|phone|small-phone (over KLIPZAR_DEVICE).
// GUI thread.
class Application : public QApplication
{
    Q_OBJECT

public:
    // Reads the command line (--help and --version answer and end the process; a malformed option prints the
    // usage and ends it with code 1).
    Application(int &argc, char **argv);

    // Emits openExternalUrl for every command-line file on the next turn of the event loop.
    void handOverCommandLineFiles();

    bool event(QEvent *event) override;

signals:
    // A file handed over by a file-open event; nothing is connected to it.
    void openExternalFile(const QString &file);
    // A file handed to the application; main connects it to QuickApp::openExternalUrl.
    void openExternalUrl(const QUrl &url);

private:
    QList<QUrl> m_commandLineFiles;
};
