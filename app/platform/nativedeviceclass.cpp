/*
 * Settles the device class from three sources in turn: the class set by the program, then the
 * environment variable, then the size of the primary screen. Automatic means "no decision" at each
 * step and passes the question on. The idiom and the screen size are both derived from that one
 * class, so a forced phone gets phone layouts and a phone-sized screen together.
 */
#include "app/platform/nativedeviceclass.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <atomic>

const char *const NativeDeviceClassVariable = "KLIPZAR_DEVICE";

namespace {
std::atomic<NativeDeviceClass> forcedClass{NativeDeviceClass::Automatic};

NativeDeviceClass environmentClass()
{
    // Read and parsed once, at the first call that gets this far; changing the variable later has
    // no effect.
    static const NativeDeviceClass fromEnvironment = [] {
        const QString text = qEnvironmentVariable(NativeDeviceClassVariable);
        NativeDeviceClass parsed = NativeDeviceClass::Automatic;
        if (!text.isEmpty() && !nativeParseDeviceClass(text, &parsed))
            qWarning().noquote() << QStringLiteral("%1=%2 is not pad, phone or small-phone; ignored")
                                        .arg(QLatin1String(NativeDeviceClassVariable), text);
        return parsed;
    }();
    return fromEnvironment;
}

QSizeF primaryScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->size()) : QSizeF(0, 0);
}
} // namespace

bool nativeParseDeviceClass(const QString &text, NativeDeviceClass *deviceClass)
{
    // On a false return *deviceClass is left untouched; environmentClass() relies on this to keep
    // Automatic for a malformed value.
    const QString name = text.trimmed().toLower();
    if (name == QLatin1String("pad"))
        *deviceClass = NativeDeviceClass::Pad;
    else if (name == QLatin1String("phone"))
        *deviceClass = NativeDeviceClass::Phone;
    else if (name == QLatin1String("small-phone"))
        *deviceClass = NativeDeviceClass::SmallPhone;
    else
        return false;
    return true;
}

void nativeSetDeviceClass(NativeDeviceClass deviceClass)
{
    forcedClass.store(deviceClass);
}

NativeDeviceClass nativeDeviceClass()
{
    const NativeDeviceClass forced = forcedClass.load();
    // Setting Automatic therefore does not override the environment.
    return forced != NativeDeviceClass::Automatic ? forced : environmentClass();
}

bool nativeIsTabletScreen(const QSizeF &screenSize)
{
    // The shorter side is used so that turning the screen changes nothing: 1280 x 800 and 800 x
    // 1280 both give 800, a tablet, while 667 x 375 gives 375, a phone.
    return std::min(screenSize.width(), screenSize.height()) >= 600;
}

bool nativeDeviceIsPad()
{
    switch (nativeDeviceClass()) {
    case NativeDeviceClass::Pad:
        return true;
    case NativeDeviceClass::Phone:
    case NativeDeviceClass::SmallPhone:
        return false;
    case NativeDeviceClass::Automatic:
        break;
    }
    // Without a screen the size is (0, 0), which counts as a phone.
    return nativeIsTabletScreen(primaryScreenSize());
}

bool nativeDeviceIsPhone()
{
    return !nativeDeviceIsPad();
}

QSizeF nativeScreenSize()
{
    switch (nativeDeviceClass()) {
    case NativeDeviceClass::Phone:
        return QSizeF(375, 667);
    case NativeDeviceClass::SmallPhone:
        return QSizeF(320, 568);
    // A forced pad has no simulated screen: it gets the real size, which may be below the tablet
    // limit.
    case NativeDeviceClass::Pad:
    case NativeDeviceClass::Automatic:
        break;
    }
    return primaryScreenSize();
}
