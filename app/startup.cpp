#include "app/startup.h"

#include "app/application.h"
#include "app/contextobjects.h"
#include "app/editorinstance.h"
#include "app/multilanguage.h"
#include "app/projects/projectcoverimageprovider.h"
#include "app/qmltypes.h"
#include "media/artworkimageprovider.h"
#include "media/assetimageprovider.h"
#include "media/localfileimageprovider.h"
#include "media/musiclibrary.h"
#include "media/photolibrarywatcher.h"
#include "media/securenetworkaccessmanagerfactory.h"
#include "app/platform/nativedevice.h"
#include "app/platform/nativeterminationsignals.h"
#include "app/services/metrics.h"
#include "app/services/usersettings.h"
#include "app/services/util.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtWebView>

#include <algorithm>
#include <memory>

void prepareProcess()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("korvane.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Qt's run-time QML cache maps its files back without checking their length: one that a full disk cut short
    // would crash every later start. The interface's own documents are compiled into the program (quickui/), so
    // the cache would only hold Qt's own QML read from disk, which is compiled in memory instead.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QtWebView::initialize();
}

void installLanguageAndFont()
{
    // The first use of the preferences: this loads them.
    const QString preferred = UserSettings::instance()->language();
    MultiLanguage language;
    language.setLanguage(preferred != QLatin1String("auto") ? preferred : Util::systemLanguage());

    char family[256] = {};
    const int size = nativeSystemFont(family, sizeof family);
    qDebug().noquote().nospace() << "System font = " << QString::fromUtf8(family) << " size = " << size;
    QFont font;
    font.setFamily(QString::fromUtf8(family));
    QApplication::setFont(font);

    if (MultiLanguage::layoutDirection() == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);

    qDebug() << "Device pixel ratio =" << Metrics::devicePixelRatio();
    qDebug().nospace() << "Screen logical size " << Metrics::screenSize();
    qDebug().noquote() << "Device Identifier" << Util::deviceIdentifier();
    qDebug().noquote() << "Current language" << Util::systemLanguage();
    qDebug().noquote() << "Layout direction"
                       << QMetaEnum::fromType<Qt::LayoutDirection>().valueToKey(QGuiApplication::layoutDirection());
}

QUrl rootDocumentUrl()
{
    return QUrl(QStringLiteral("qrc:/quickui/app.qml"));
}

QQuickWindow *loadRootWindow(QQmlApplicationEngine &engine, const QUrl &url)
{
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, QCoreApplication::instance(),
        [url](QObject *object, const QUrl &objectUrl) {
            if (!object && objectUrl == url)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine.load(url);
    const QList<QObject *> roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        qFatal("Error: Your root item has to be a window.");
    return window;
}

void installImageProviders(QQmlEngine &engine, QuickApp &app)
{
    const QSizeF screen = Metrics::screenSize();
    const int screenEdge = int(std::max(screen.width(), screen.height()));
    QuickApp *hud = &app;
    engine.addImageProvider(
        QStringLiteral("ios-asset"),
        new AssetImageProvider(
            screenEdge, [hud](const QString &message, float progress) { emit hud->showProgressHUD(message, progress); },
            [hud] { emit hud->hideProgressHUD(); }));
    // No music library on this desktop gives covers yet: every music item shows the placeholder.
    engine.addImageProvider(QStringLiteral("ios-artwork"),
                            new ArtworkImageProvider(IOSMusic_artworkImage, Metrics::devicePixelRatio()));
    engine.addImageProvider(QStringLiteral("full-scrn"), new LocalFileImageProvider(screenEdge));
    engine.addImageProvider(QStringLiteral("project-cover"), new ProjectCoverImageProvider);
}

namespace {
// The end of the start-up as the user sees it. Until the window's first picture is drawn the GUI thread waits for
// it, and nothing the event loop would handle (a termination signal included) is handled.
void logFirstFrame(QQuickWindow *window)
{
    // Frames swapped on the render thread queue their calls here: the second may be queued before the first runs.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection] {
            if (!*connection)
                return;
            QObject::disconnect(*connection);
            *connection = QMetaObject::Connection();
            qDebug("First frame shown");
        },
        Qt::QueuedConnection);
}
} // namespace

QQuickWindow *startInterface(Application &application, ContextObjects &objects, QQmlApplicationEngine &engine,
                             const QUrl &rootDocument)
{
    objects.publish(engine.rootContext());
    installImageProviders(engine, objects.app);
    static SecureNetworkAccessManagerFactory secureNetwork;
    engine.setNetworkAccessManagerFactory(&secureNetwork);
    QObject::connect(&application, &Application::openExternalUrl, &objects.app, &QuickApp::openExternalUrl,
                     Qt::QueuedConnection);
    registerQmlTypes();
    // The photo library is walked while the document loads, for every picker the user opens later.
    PhotoLibraryWatcher::keepSharedForApplication();
    QQuickWindow *window = loadRootWindow(engine, rootDocument);
    objects.app.setRootWindow(window);
    logFirstFrame(window);
    return window;
}

void quitOnTerminationSignals()
{
    if (!NativeTerminationSignals::install())
        return;
    // Queued: the editors' own receivers of the same signal save before the loop ends.
    QObject::connect(
        NativeTerminationSignals::instance(), &NativeTerminationSignals::received, QCoreApplication::instance(),
        [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void acceptLaterLaunches(EditorInstance &instance, Application &application, QQuickWindow *window)
{
    if (!instance.listen())
        return;
    QObject::connect(&instance, &EditorInstance::filesHandedOver, &application, &Application::handOver);
    QObject::connect(&instance, &EditorInstance::frontRequested, window, [window] {
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
    });
}
