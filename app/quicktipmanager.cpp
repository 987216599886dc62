/*
 * Turns a tip request into a show signal, at once or after a delay. A delayed request is parked in
 * the m_pending fields until m_delay fires and showPendingTip emits it. The running timer is
 * itself the pending state, so starts and stops go through setDelay, which notifies when that
 * state flips.
 */
#include "app/quicktipmanager.h"

#include "app/tipmanager.h"

#include <QDebug>

QuickTipManager::QuickTipManager(QObject *parent)
    : QObject(parent)
{
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &QuickTipManager::showPendingTip);
}

QString QuickTipManager::tipKey(Tip_Type_Id tipType)
{
    const QStringList keys = TipManager::tipKeys();
    // Type 1 reads index 0 and type 5 index 4; Tip_None gives -1 and so an empty key.
    const int index = int(tipType) - 1;
    return index >= 0 && index < keys.size() ? keys.at(index) : QString();
}

bool QuickTipManager::showTip(Tip_Type_Id tipType, QQuickItem *pointerToView, QQuickItem *containerView, int delay,
                              bool lanscape)
{
    Q_UNUSED(lanscape)
    setDelay(0);
    emit hideTipUI();
    if (TipManager::instance()->isTipHidden(tipKey(tipType)))
        return false;
    if (delay <= 0) {
        emit showTipUI(tipType, pointerToView, containerView);
        return true;
    }
    m_pendingType = tipType;
    m_pendingPointer = pointerToView;
    m_pendingContainer = containerView;
    // A QPointer is null both for a view that was not given and for one destroyed since; these
    // flags tell the two apart.
    m_pendingHadPointer = pointerToView != nullptr;
    m_pendingHadContainer = containerView != nullptr;
    setDelay(delay);
    return true;
}

void QuickTipManager::setDelay(int delay)
{
    const bool wasPending = m_delay.isActive();
    if (delay > 0)
        m_delay.start(delay);
    else
        m_delay.stop();
    if (m_delay.isActive() != wasPending)
        emit tipPendingChanged();
}

void QuickTipManager::showPendingTip()
{
    // A single-shot timer is already inactive when timeout arrives, so this change did not pass
    // through setDelay.
    emit tipPendingChanged();
    if ((m_pendingHadPointer && !m_pendingPointer) || (m_pendingHadContainer && !m_pendingContainer)) {
        qDebug("Delayed tip dropped: its view is gone");
        return;
    }
    emit showTipUI(m_pendingType, m_pendingPointer, m_pendingContainer);
}

void QuickTipManager::hideTip()
{
    setDelay(0);
    emit hideTipUI();
}

void QuickTipManager::hideTipPermanently(Tip_Type_Id tipType)
{
    if (m_delay.isActive() && m_pendingType == tipType)
        setDelay(0);
    emit hideTipUI();
    if (!TipManager::exists())
        return;
    TipManager *tips = TipManager::instance();
    const QString key = tipKey(tipType);
    if (key.isEmpty() || tips->isTipHidden(key))
        return;
    tips->hideTip(key);
    tips->save();
}
