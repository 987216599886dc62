#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QString>

class QPainter;

// The painter of one drawing canvas and the tool settings that all of its shapes read when they paint. The canvas
// owns the record, writes its members before a shape draws and keeps the painter alive for the record's lifetime;
// the painter is not owned. GUI thread only, no lock.
struct ShapeContext
{
    // Values of style: how a closed shape is painted. Any other value paints nothing.
    enum Style { StyleOutline = 1, StyleFilled = 2 };

    explicit ShapeContext(QPainter *painter);

    // The canvas has given it its pen (tool colour, pen width, round caps and joins), its brush (the tool's fill),
    // its render hints and the world transform from drawing coordinates to canvas pixels.
    QPainter *painter;
    // Tool colour; its alpha is the tool's hardness and the opacity of a placed picture.
    QColor color = QColor(0, 255, 0);
    // The width the user chose, in canvas units; repaint requests keep this much margin.
    float lineWidth = 1.0f;
    // The pen width in drawing coordinates; sizes the arrow head.
    float penWidth = 0.0f;
    int style = StyleOutline;
    // Pattern of the pattern brush, read by the canvas only.
    QPixmap patternPicture;
    // Shapes clear what they would paint.
    bool eraser = false;
    QString fontFamily;
    // A font style name of the family ("Bold Italic").
    QString fontStyle;
    float textSize = 100.0f;
    // The text font's pixel size in drawing coordinates; the canvas keeps it at 1 or more.
    float textPixelSize = 0.0f;
    // Qt::Alignment flags of the text block.
    int textAlignment = 0;
    QString text;
    // Displacement of the text block in fractions of the frame's width and height.
    QPointF textOffset;
    QPixmap picture;
    // Scale applied to the picture's size fitted in the frame.
    float pictureSize = 0.8f;
    // Displacement of the picture in fractions of the frame's width and height.
    QPointF pictureOffset;
};
