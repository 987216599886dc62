#pragma once

#include "avframework/core/avcolor.h"

#include <QRectF>
#include <QString>
#include <QVector>

class QFont;
struct AVBitmap;

// Text bitmaps of the engine's text segments, painted with Qt: word-wrapped lines with an optional outline and a
// background box behind each line. Any thread (QPainter on a QImage needs no GUI thread); no locks.

// Line alignment codes of AVTextBitmap_Create.
enum AVTextAlignment {
    AVTextAlignment_Left = 0, // also any unknown code
    AVTextAlignment_Center = 1,
    AVTextAlignment_Right = 2,
};

// One laid-out line: its text, its natural text rectangle in bitmap pixels, and its descent.
struct AVTextBitmapLine {
    QString text;
    QRectF rect;
    qreal descent;
};

// Lays `text` out the way AVTextBitmap_Create paints it: paragraphs split at line feeds (empty ones kept), each
// word-wrapped to `layoutWidth` with the alignment, lines placed from (x, y) downwards, each line's height plus the
// font's leading apart.
QVector<AVTextBitmapLine> AVTextBitmap_Layout(const QString &text, const QFont &font, int alignment, qreal x, qreal y,
                                              qreal layoutWidth);

// The font a text bitmap uses: the application font with the family, the style name when not empty, and the pixel
// size; colour emoji come from the system's colour-emoji font where the family lacks them.
QFont AVTextBitmap_Font(const char *family, const char *styleName, int pixelSize);

// A format-1 bitmap of width x height with `text` (UTF-8) painted as described above: the outline width is in
// hundredths of the font's pixel size; a back colour with alpha above 0 paints a box behind each line, grown by
// `backInset` and rounded by `backCornerRadius` (a fraction of half the box height); with such a box and an inset
// above 0 the lines are laid out inside the inset. Colours are straight 0..1 components (clamped). Null when the
// memory cannot be had, a side is below 1 or a row would not fit in an int of bytes. The caller owns the bitmap.
AVBitmap *AVTextBitmap_Create(int width, int height, const char *text, int fontPixelSize, const char *fontFamily,
                              const char *fontStyleName, int alignment, AVColor textColor, float outlineWidth,
                              AVColor outlineColor, AVColor backColor, float backInset, float backCornerRadius);
