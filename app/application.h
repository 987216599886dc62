#pragma once

#include <QApplication>
#include <QStringList>
#include <QUrl>

// The application object. Files reach the editor on the command line (`klipzar clip.mp4 movie.klipzarproject`, or
// a project's folder of the projects tree to edit), from a later launch that hands its own to this editor
// (EditorInstance), and, on desktops that send them, as file-open events; each is handed on as openExternalUrl once
// the event loop runs, those of the command line and of a later launch only when HandedOverFiles accepts them. The
// object is not the desktop's handler of "file" URLs: every file the editor itself opened through the desktop
// would then come back to it as a handed-over file.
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

    // The command line's accepted files, absolute, in their order.
    QStringList commandLineFiles() const { return m_commandLineFiles; }
    // Emits openExternalUrl for every command-line file on the next turn of the event loop.
    void handOverCommandLineFiles();
    // Emits openExternalUrl for each path (absolute, accepted by HandedOverFiles).
    void handOver(const QStringList &paths);

    bool event(QEvent *event) override;

signals:
    // A file handed over by a file-open event; nothing is connected to it.
    void openExternalFile(const QString &file);
    // A file handed to the application; main connects it to QuickApp::openExternalUrl.
    void openExternalUrl(const QUrl &url);

private:
    QStringList m_commandLineFiles;
};
