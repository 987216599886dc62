#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// The colour dropper ("ColorDropperView"): the marker the colour grid's picking mode drags over a still picture of
// the preview, a ring filled with the picked colour around a hole that leaves the picture visible, with a cross
// whose centre is the picked point. The popup sizes, places and colours it; the dropper only paints.
// GUI thread.
class QuickColorDropperView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor dropperColor READ dropperColor WRITE setDropperColor NOTIFY dropperColorChanged)

public:
    explicit QuickColorDropperView(QQuickItem *parent = nullptr);

    QColor dropperColor() const { return m_dropperColor; }
    void setDropperColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void dropperColorChanged();

private:
    QColor m_dropperColor;
};
