#pragma once

#include "project/drawing/shapecontext.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QRect>
#include <QVector>

#include <memory>

class PictureShape;
class Shape;
class TextShape;

// The least a drawing canvas does for its shapes: a transparent ARGB picture with one painter on it (pen of the tool
// colour with round caps and joins, brush of the tool colour, antialiasing, drawing coordinates = pixels), the
// shared context, a backup copied when a drag begins and copied back (only the part the shape names) on a shape's
// restore request, and a record of every request the shapes made. Text and picture shapes get the whole picture as
// their frame. GUI thread.
class TestCanvas : public QObject
{
    Q_OBJECT

public:
    explicit TestCanvas(const QSize &size);
    ~TestCanvas() override;

    ShapeContext &context() { return *m_context; }
    // Never detached while the painter is active: read it, do not write it.
    const QImage &picture() const { return m_picture; }

    // Sets the tool colour and width on the painter and the context, as the canvas does before a shape draws.
    void setTool(const QColor &color, float width);
    // Covers the whole picture with an opaque colour (for the eraser), then makes that the backup.
    void fill(const QColor &color);
    // Drawing coordinates become these many pixels a unit, as on a canvas shown smaller than its picture.
    void setScale(qreal sx, qreal sy);
    // Paints a rectangle of pixels into the picture but not into the backup: a restore of those pixels wipes it.
    void paintOutsideBackup(const QRect &pixels, const QColor &color);
    // The frame the text and picture shapes are told about; the whole picture unless set.
    void setFrame(const QRect &frame) { m_frame = frame; }

    // Connects every signal of the shape to this canvas.
    void attach(Shape *shape);
    void attach(TextShape *shape);
    void attach(PictureShape *shape);

    // A touch beginning on a drag tool: the picture is copied into the backup, then the shape begins.
    void press(Shape *shape, const QPoint &point);
    // The picture as it is now becomes the backup.
    void backUp();
    // Copies the backup over the picture (those pixels of it only, when given), as on a shape's restore request.
    void restoreBackup(const QRect &pixels = QRect());

    // What the shapes asked for, in order.
    QVector<QRect> displayRects;
    int displayAllCount = 0;
    int backupRequests = 0;
    int restoreRequests = 0;
    int textRequests = 0;
    int pictureRequests = 0;
    void clearRecords();

    // Colour of one pixel, not premultiplied.
    QColor pixel(int x, int y) const { return m_picture.pixelColor(x, y); }
    int alpha(int x, int y) const { return qAlpha(m_picture.pixel(x, y)); }
    // The smallest rectangle holding every pixel whose alpha is above threshold; null when there is none.
    QRect paintedBounds(int threshold = 0) const;

private:
    void onNeedDisplayInRect(Shape *shape, QRect rect);
    void onNeedDisplay(Shape *shape);
    void onBackupRestore(Shape *shape, bool backup);
    void answerFrame(QRect &rect) const;

    QImage m_picture;
    QImage m_backup;
    QPainter m_painter;
    std::unique_ptr<ShapeContext> m_context;
    QRect m_frame;
};
