#include "app/services/metrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

Metrics::DeviceClass Metrics::deviceClassOf(bool tabletIdiom, const QSizeF &screenSize)
{
    if (tabletIdiom)
        return Tablet;
    const qreal longer = std::max(screenSize.width(), screenSize.height());
    const qreal shorter = std::min(screenSize.width(), screenSize.height());
    if (longer < 569)
        return SmallPhone;
    if (shorter < 376)
        return NarrowPhone;
    return DefaultPhone;
}

Metrics::DeviceClass Metrics::deviceClass()
{
    const QSizeF size = screenSize();
    return deviceClassOf(isTabletScreen(size), size);
}

bool Metrics::isTabletScreen(const QSizeF &screenSize)
{
    return std::min(screenSize.width(), screenSize.height()) >= 600;
}

QSizeF Metrics::screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->size()) : QSizeF(0, 0);
}

QSizeF Metrics::portraitScreenSize()
{
    const QSizeF size = screenSize();
    return QSizeF(std::min(size.width(), size.height()), std::max(size.width(), size.height()));
}

qreal Metrics::devicePixelRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

int Metrics::segmentHeight()
{
    return segmentHeight(deviceClass());
}

int Metrics::segmentHeight(DeviceClass deviceClass)
{
    switch (deviceClass) {
    case Tablet:
        return 54;
    case SmallPhone:
        return 34;
    case NarrowPhone:
    case DefaultPhone:
        break;
    }
    return 38;
}
