/*
 * Gives the interface one object for application-wide matters: start-up, stored settings, the root
 * window, synthetic mouse events, language and the review request. The constructor prepares the
 * process and then publishes the object through instance(). Visibility changes of the root window
 * are turned into foreground and background signals. File copying runs on a pool thread and ends
 * in finishCopyFilesIntoApp, which reloads the fonts when needed and tells the interface.
 */
#include "app/quickapp.h"

#include "app/copyfileinfoapptask.h"
#include "app/multilanguage.h"
#include "app/quickmousepresseventfilter.h"

#include "app/platform/nativedeviceclass.h"
#include "app/platform/nativefilelimit.h"
#include "app/platform/nativedevice.h"
#include "app/platform/nativereview.h"
#include "app/platform/nativewindowfeatures.h"
#include "app/services/metrics.h"
#include "app/services/usersettings.h"
#include "app/services/util.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QFont>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QThreadPool>

namespace {
// Null until the constructor has reached its end, so code called from the constructor cannot use
// instance().
QuickApp *theInstance = nullptr;

const char *trueOrFalse(bool value)
{
    return value ? "true" : "false";
}
} // namespace

QuickApp::QuickApp(QObject *parent)
    : QObject(parent)
    , m_alive(std::make_shared<std::atomic<bool>>(true))
{
    m_devicePad = nativeDeviceIsPad();
    qDebug("Device pad %s", trueOrFalse(m_devicePad));

    m_portraitScreenSize = Metrics::portraitScreenSize().toSize();
    increaseLaunchCount();

    // Set before the examples are copied, as that call is given no directory.
    ProjectManager::setWorkingDirectory(UserSettings::instance()->workingDir());
    ProjectManager::copyExampleProjects();

    loadUserFonts();

    nativeSetFileLimit(10240);
    nativeLogFileLimits();
    nativeSetDelaysTouchesBegan(false);

    // 2160P depends on the machine's physical memory, while 1080P is always switched on.
    Segment::setCompatibleWith2160P(nativePhysicalMemory());
    Segment::setCompatibleWith1080P(true);
    qDebug("Compatible with 1080P = %s, 2160P = %s", trueOrFalse(Segment::compatibleWith1080P()),
           trueOrFalse(Segment::compatibleWith2160P()));

    theInstance = this;

    // The window hides while the interface is torn down at exit: that is no trip to the background.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (m_rootWindow)
            disconnect(m_rootWindow, nullptr, this, nullptr);
    });
}

QuickApp::~QuickApp()
{
    // Cleared first, so that a copy task still holding the flag can see that this object is going
    // away.
    m_alive->store(false);
    unloadUserFonts();
}

QuickApp *QuickApp::instance()
{
    return theInstance;
}

void QuickApp::increaseLaunchCount()
{
    QSettings store;
    const int launches = store.value(QStringLiteral("Launch2"), 0).toInt();
    // Logs the count before this launch: the first one prints 0 and stores 1.
    qDebug("Launch %d", launches);
    m_launchCount = launches + 1;
    store.setValue(QStringLiteral("Launch2"), m_launchCount);
}

QString QuickApp::name() const
{
    return QCoreApplication::applicationName();
}

QString QuickApp::defaultFontName() const
{
    return QFont().family();
}

QString QuickApp::movieSegmentTypeValue() const
{
    // The same text that the archive export compares a segment's type with; the two must stay
    // equal, as must "MUSIC" below.
    return QStringLiteral("MOVIE");
}

QString QuickApp::imageSegmentTypeValue() const
{
    return QStringLiteral("IMAGE");
}

QString QuickApp::textSegmentTypeValue() const
{
    return QStringLiteral("TEXT");
}

QString QuickApp::musicSegmentTypeValue() const
{
    return QStringLiteral("MUSIC");
}

QString QuickApp::drawingSegmentTypeValue() const
{
    return QStringLiteral("DRAWING");
}

QString QuickApp::voiceSegmentTypeValue() const
{
    return QStringLiteral("VOICE");
}

// Reads the array that setRecentColors writes; with nothing stored the count is 0 and the list is
// empty. QColor built from a QRgb ignores alpha, so the colours come back opaque.
QVariantList QuickApp::recentColors() const
{
    QSettings store;
    QVariantList colors;
    const int count = store.beginReadArray(QStringLiteral("RecentColors"));
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        colors.append(QColor(QRgb(store.value(QStringLiteral("color")).toUInt())));
    }
    store.endArray();
    return colors;
}

void QuickApp::setRecentColors(const QVariantList &colors)
{
    // An empty list leaves the stored colours alone, so this method cannot be used to clear them.
    if (colors.isEmpty())
        return;
    QSettings store;
    // The size is written with the array, so reading stops there even if a longer list was stored
    // before.
    store.beginWriteArray(QStringLiteral("RecentColors"), colors.size());
    for (int i = 0; i < colors.size(); ++i) {
        store.setArrayIndex(i);
        // Kept as one opaque number: half-transparent red is stored as 0xffff0000, which is
        // 4294901760.
        store.setValue(QStringLiteral("color"), uint(colors.at(i).value<QColor>().rgb() | 0xff000000u));
    }
    store.endArray();
}

void QuickApp::setRootWindow(QQuickWindow *window)
{
    if (m_rootWindow == window)
        return;
    // The former window must be let go, or its hiding would still be taken for the application
    // going to the background.
    if (m_rootWindow)
        disconnect(m_rootWindow, nullptr, this, nullptr);
    m_rootWindow = window;
    // Null is allowed: it only detaches the former window, and the change is still announced.
    if (window)
        connect(window, &QWindow::visibilityChanged, this, &QuickApp::onRootWindowVisibilityChanged);
    emit rootWindowChanged();
}

void QuickApp::setRootView(QQuickItem *view)
{
    if (m_rootView == view)
        return;
    m_rootView = view;
    emit rootViewChanged();
}

void QuickApp::setAnimationEnabled(bool enabled)
{
    if (m_animationEnabled == enabled)
        return;
    m_animationEnabled = enabled;
    emit animationEnabledChanged();
}

void QuickApp::onRootWindowVisibilityChanged(QWindow::Visibility visibility)
{
    // Windowed, maximized and full screen all count as active. Going from windowed to full screen
    // therefore yields the same state and ends at the comparison below without a signal.
    const bool away = visibility == QWindow::Hidden || visibility == QWindow::Minimized;
    const Qt::ApplicationState state = away ? Qt::ApplicationInactive : Qt::ApplicationActive;
    if (state == m_applicationState)
        return;
    m_applicationState = state;
    onApplicationStateChanged(state);
}

void QuickApp::onApplicationStateChanged(Qt::ApplicationState state)
{
    qDebug().noquote() << "App state changed" << QMetaEnum::fromType<Qt::ApplicationState>().valueToKey(state);
    // Only these two states are announced; others are just logged.
    if (state == Qt::ApplicationInactive)
        emit appSentToBackground();
    else if (state == Qt::ApplicationActive)
        emit appBringToForeground();
}

void QuickApp::openExternalUrl(const QUrl &url)
{
    // Nothing is opened here; whoever listens to openUrl does that.
    emit openUrl(url.toString());
}

void QuickApp::processEvents()
{
    // Handles user input as well, so a caller may be entered again before this returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QuickApp::postMouseEvent(QObject *obj, QEvent::Type type, float posX, float posY)
{
    if (!obj)
        return;
    // Allocated with new because postEvent takes ownership and deletes the event after delivery.
    // The position is in the receiver's own coordinates, and the left button is reported as held
    // for presses, moves and releases alike.
    QCoreApplication::postEvent(obj, new QMouseEvent(type, QPointF(posX, posY), Qt::LeftButton, Qt::LeftButton,
                                                     Qt::NoModifier));
}

void QuickApp::postMousePressEventToItem(QObject *obj, float posX, float posY)
{
    postMouseEvent(obj, QEvent::MouseButtonPress, posX, posY);
}

void QuickApp::postMouseMoveEventToItem(QObject *obj, float posX, float posY)
{
    postMouseEvent(obj, QEvent::MouseMove, posX, posY);
}

void QuickApp::postMouseReleaseEventToItem(QObject *obj, float posX, float posY)
{
    postMouseEvent(obj, QEvent::MouseButtonRelease, posX, posY);
}

QPoint QuickApp::getGlobalMousePos() const
{
    return QCursor::pos();
}

// The returned filter is the handle to pass to uninstallMouseButtonPressFilter. Having this object
// as its parent, it is not taken over by the QML engine's garbage collection, and it is deleted at
// the latest with this object.
QObject *QuickApp::installMouseButtonPressFilter(QObject *obj)
{
    if (!obj)
        return nullptr;
    auto *filter = new QuickMousePressEventFilter(this);
    connect(filter, &QuickMousePressEventFilter::mousePressEventFilterMouseButtonPressed, this,
            &QuickApp::mousePressEventFilterMouseButtonPressed);
    obj->installEventFilter(filter);
    return filter;
}

void QuickApp::uninstallMouseButtonPressFilter(QObject *obj, QObject *filter)
{
    if (!filter)
        return;
    // A null obj is accepted, so the filter can still be deleted when the item it watched is gone.
    if (obj)
        obj->removeEventFilter(filter);
    delete filter;
}

double QuickApp::getHueF(const QColor &color) const
{
    const double hue = color.toHsv().hsvHueF();
    // Qt reports a hue of -1 for colours without one, such as greys, black and white; callers get
    // 0 instead.
    return hue < 0 ? 0.0 : hue;
}

double QuickApp::getSaturationF(const QColor &color) const
{
    return color.toHsv().hsvSaturationF();
}

double QuickApp::getBrightnessF(const QColor &color) const
{
    // This is the V of HSV, the largest of the three channels: pure blue gives 1.0, although it
    // looks dark.
    return color.toHsv().valueF();
}

bool QuickApp::compatibleWith2160P() const
{
    return Segment::compatibleWith2160P();
}

bool QuickApp::compatibleWith1080P() const
{
    return Segment::compatibleWith1080P();
}

QString QuickApp::getMediaLayoutMobileConfigName() const
{
    return QStringLiteral("media.mobile.config");
}

void QuickApp::switchLanguage()
{
    const QString preferred = UserSettings::instance()->language();
    MultiLanguage language;
    // The language is set before the layout direction is read and before the texts are computed
    // again, since both follow from it. "auto" stands for the system's language.
    language.setLanguage(preferred != QLatin1String("auto") ? preferred : Util::systemLanguage());
    QGuiApplication::setLayoutDirection(MultiLanguage::layoutDirection());
    // Every text the QML computed is computed again in the new language, all at once.
    if (QQmlEngine *engine = m_rootWindow ? qmlEngine(m_rootWindow) : nullptr)
        engine->retranslate();
    // Sent even when there is no window or engine yet to retranslate.
    emit languageChanged();
}

int QuickApp::copyUserFontsIntoApp(const QVariantList &fileList)
{
    Q_UNUSED(fileList)
    return 1;
}

int QuickApp::increaseExportCount()
{
    QSettings store;
    // The count is kept in the settings and in m_exportCount; requestReviewOn looks only at the
    // member.
    m_exportCount = store.value(QStringLiteral("ExportCount2"), 0).toInt() + 1;
    store.setValue(QStringLiteral("ExportCount2"), m_exportCount);
    return m_exportCount;
}

void QuickApp::requestReview()
{
    requestReviewOn(QDate::currentDate());
}

bool QuickApp::requestReviewOn(const QDate &today)
{
    // Only even counts go on: after the third export this returns false, after the fourth the date
    // is checked.
    if (m_exportCount % 2 != 0) {
        qDebug("Export count is not even, skip review request");
        return false;
    }
    QSettings store;
    const QDate last = store.value(QStringLiteral("LastReviewRequestDate")).toDate();
    // With no earlier request stored the date is invalid and the waiting time does not apply.
    if (last.isValid()) {
        const qint64 days = last.daysTo(today);
        qDebug("Days since last review request: %lld", static_cast<long long>(days));
        // 13 days are refused and 14 pass. A clock set back gives a negative number, which is
        // refused too.
        if (days < 14) {
            qDebug("Less than 14 days since last review request, skip");
            return false;
        }
    }
    qDebug("Requesting review from native platform");
    // Stored with the request itself, so the next 14 days count from here whatever the platform
    // then shows.
    store.setValue(QStringLiteral("LastReviewRequestDate"), today);
    nativeRequestReviewLater();
    return true;
}

void QuickApp::copyFilesIntoApp(const QVariantList &fileList)
{
    // The pool thread gets a plain pointer to this object together with the alive flag, as the
    // object may be destroyed while files are still being copied. The working directory is read
    // here, on the calling thread.
    QThreadPool::globalInstance()->start(
        new CopyFileInfoAppTask(this, m_alive, fileList, ProjectManager::workingDirectory()));
}

void QuickApp::finishCopyFilesIntoApp(int copied, int fontsCopied)
{
    // Fonts are reloaded only if some were copied, and before the signal, so that its listeners
    // already find the new ones.
    if (fontsCopied > 0) {
        unloadUserFonts();
        loadUserFonts();
    }
    emit copyFilesIntoAppCompleted(copied);
}
