#include "app/application.h"

#include "app/platform/nativedeviceclass.h"
#include "app/services/util.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QFileOpenEvent>
#include <QTimer>

#include <cstdlib>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationVersion(Util::appVersionString());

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
                                 QStringLiteral("Files to open: project archives or media for the local files."),
                                 QStringLiteral("[files...]"));
    parser.process(arguments());

    if (parser.isSet(device)) {
        NativeDeviceClass forced = NativeDeviceClass::Automatic;
        if (!nativeParseDeviceClass(parser.value(device), &forced)) {
            qCritical().noquote() << QStringLiteral("--device %1: expected pad, phone or small-phone")
                                         .arg(parser.value(device));
            std::exit(1);
        }
        nativeSetDeviceClass(forced);
    }
    for (const QString &file : parser.positionalArguments())
        m_commandLineFiles.append(QUrl::fromLocalFile(QDir::current().absoluteFilePath(file)));
}

void Application::handOverCommandLineFiles()
{
    QTimer::singleShot(0, this, [this] {
        for (const QUrl &url : qAsConst(m_commandLineFiles))
            emit openExternalUrl(url);
    });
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
