/*
 * Turns touch and mouse events of the watched item into one press signal, using a flag to keep a
 * touch and its made-up mouse press from counting twice.
 */
#include "app/quickmousepresseventfilter.h"

#include <QMouseEvent>
#include <QTouchEvent>

QuickMousePressEventFilter::QuickMousePressEventFilter(QObject *parent)
    : QObject(parent)
{
}

bool QuickMousePressEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (!touch->touchPoints().isEmpty()) {
            m_touchReported = true;
            emit mousePressEventFilterMouseButtonPressed(touch->touchPoints().first().pos());
        }
        break;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // The touch is over, so the next mouse press counts again, whatever its source.
        m_touchReported = false;
        break;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Both conditions are needed: a made-up press with no reported touch before it still
        // reports.
        if (!(m_touchReported && mouse->source() == Qt::MouseEventSynthesizedByQt))
            emit mousePressEventFilterMouseButtonPressed(mouse->localPos());
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
