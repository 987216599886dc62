/*
 * Reads the window's physical insets, at construction and at each turn of the screen, and spreads
 * them over six margins that notify the QML one by one. Every reading goes through applyInsets(),
 * which alone knows about the layout direction.
 */
#include "app/quickscreenobserver.h"

#include "app/platform/nativedevice.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

QuickScreenObserver::QuickScreenObserver(QObject *parent)
    : QObject(parent)
{
    updateSafeAreaMargins();
    // There may be no screen at all; the margins then stay as first read until
    // updateSafeAreaMargins() is called.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::primaryOrientationChanged, this,
                &QuickScreenObserver::handleScreenOrientationChanged);
}

void QuickScreenObserver::handleScreenOrientationChanged()
{
    qDebug("handleScreenOrientationChanged");
    updateSafeAreaMargins();
}

void QuickScreenObserver::updateSafeAreaMargins()
{
    // Zeros stand as the margins wherever the call leaves a value unwritten.
    int left = 0, top = 0, right = 0, bottom = 0;
    nativeSafeAreaInsets(&left, &top, &right, &bottom);
    applyInsets(left, top, right, bottom);
}

void QuickScreenObserver::applyInsets(int left, int top, int right, int bottom)
{
    // The device margins come first because the swap below changes left and right themselves. With
    // left 44 and right 0 under right-to-left layout, the device margins become 44 and 0, the
    // safe-area margins 0 and 44.
    setDeviceSafeAreaLeftMargin(left);
    setDeviceSafeAreaRightMargin(right);
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        std::swap(left, right);
    setSafeAreaLeftMargin(left);
    setSafeAreaTopMargin(top);
    setSafeAreaRightMargin(right);
    setSafeAreaBottomMargin(bottom);
}

// QML can write this as well, but the next applyInsets() replaces the value.
void QuickScreenObserver::setSafeAreaLeftMargin(int margin)
{
    if (m_left == margin)
        return;
    m_left = margin;
    emit safeAreaLeftMarginChanged(margin);
}

void QuickScreenObserver::setSafeAreaTopMargin(int margin)
{
    if (m_top == margin)
        return;
    m_top = margin;
    emit safeAreaTopMarginChanged(margin);
}

void QuickScreenObserver::setSafeAreaRightMargin(int margin)
{
    if (m_right == margin)
        return;
    m_right = margin;
    emit safeAreaRightMarginChanged(margin);
}

void QuickScreenObserver::setSafeAreaBottomMargin(int margin)
{
    if (m_bottom == margin)
        return;
    m_bottom = margin;
    emit safeAreaBottomMarginChanged(margin);
}

void QuickScreenObserver::setDeviceSafeAreaLeftMargin(int margin)
{
    if (m_deviceLeft == margin)
        return;
    m_deviceLeft = margin;
    emit deviceSafeAreaLeftMarginChanged();
}

void QuickScreenObserver::setDeviceSafeAreaRightMargin(int margin)
{
    if (m_deviceRight == margin)
        return;
    m_deviceRight = margin;
    emit deviceSafeAreaRightMarginChanged();
}
