#pragma once

#include <QObject>
#include <QPointF>

// Watches one QML item and reports where a press begins on it, without taking the press away from the item (the
// filter always lets the event through). A touch reports its first point when it begins; later fingers and moves
// are not reported. A desktop user presses with the mouse, so a mouse press reports too, except the press Qt makes
// up from a touch that was already reported. Positions are in the item's coordinates. GUI thread.
class QuickMousePressEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit QuickMousePressEventFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void mousePressEventFilterMouseButtonPressed(QPointF pos);

private:
    bool m_touchReported = false; // from a reported touch's begin to its end
};
