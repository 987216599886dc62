/*
 * Reads the command line while the application object is being built, keeps the accepted files in
 * m_commandLineFiles and turns paths into openExternalUrl signals. Nothing is emitted before
 * handOverCommandLineFiles is called, which leaves room to connect a receiver after construction.
 * File-open events take a route of their own through event and come out as openExternalFile.
 */
#include "app/application.h"

#include "app/handedoverfiles.h"
#include "app/platform/nativedeviceclass.h"
#include "app/services/util.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QFileOpenEvent>
#include <QIcon>
#include <QTimer>

#include <cstdlib>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Set before the parser runs: --version prints this string and ends the process inside
    // process().
    setApplicationVersion(Util::appVersionString());
    // How the desktop knows the editor's windows: by its entry, klipzar.desktop (the application id of a Wayland
    // window), and by the icon they carry, where the executable holds it.
    setDesktopFileName(QStringLiteral("klipzar"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/klipzar.svg")));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A multi-track video editor."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption device(
        QStringLiteral("device"),
        QStringLiteral("Lay the interface out for a pad (the default), a phone or a small phone. Also set by the "
                       "environment variable %1.")
            .arg(QLatin1String(NativeDeviceClassVariable)),
        QStringLiteral("pad|phone|small-phone"));
    parser.addOption(device);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Files to open: project archives, media for the local files, or "
                                                "the folder of a project to edit. With an editor running already, "
                                                "they go to it."),
                                 QStringLiteral("[files...]"));
    parser.process(arguments());

    if (parser.isSet(device)) {
        NativeDeviceClass forced = NativeDeviceClass::Automatic;
        if (!nativeParseDeviceClass(parser.value(device), &forced)) {
            qCritical().noquote() << QStringLiteral("--device %1: expected pad, phone or small-phone")
                                         .arg(parser.value(device));
            // No event loop runs yet, so QCoreApplication::exit would have no effect here.
            std::exit(1);
        }
        nativeSetDeviceClass(forced);
    }
    // Relative paths are resolved now, against this process's directory: "clip.mp4" started in
    // /home/u becomes "/home/u/clip.mp4", which still holds when handed to an editor running
    // elsewhere.
    m_commandLineFiles = HandedOverFiles::fromCommandLine(parser.positionalArguments(), QDir::currentPath());
}

void Application::handOverCommandLineFiles()
{
    // A zero timer fires only once the event loop runs, and with this as its context it is dropped
    // if the object goes first.
    QTimer::singleShot(0, this, [this] { handOver(m_commandLineFiles); });
}

void Application::handOver(const QStringList &paths)
{
    for (const QString &path : paths)
        emit openExternalUrl(QUrl::fromLocalFile(path));
}

bool Application::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        const QString file = static_cast<QFileOpenEvent *>(event)->file();
        qDebug().noquote() << "Open file from external" << file;
        emit openExternalFile(file);
    }
    return QApplication::event(event);
}
