/*
 * Paints wrapped text into a 32-bit bitmap held in plain malloc-style memory. AVTextBitmap_Create
 * builds the font, has AVTextBitmap_Layout place the lines, then paints in a fixed order: the
 * background boxes of the lines first, then the outline and the ink of one line after another.
 * Layout and painting must use the same font, since the line rectangles and descents decide where
 * the glyphs go.
 */
#include "avframework/segments/avframework_qt_imp_text.h"

#include "avframework/core/avbitmap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The colour-emoji font of Linux desktops (fonts-noto-color-emoji).
const char *const kEmojiFamily = "Noto Color Emoji";

QColor toColor(const AVColor &c)
{
    // Truncates instead of rounding, then clamps: 0.5 gives 127, and 1.5 gives 382, held at 255.
    const auto byte = [](float v) { return std::clamp(int(v * 255.0f), 0, 255); };
    return QColor(byte(c.red), byte(c.green), byte(c.blue), byte(c.alpha));
}

Qt::Alignment toAlignment(int alignment)
{
    switch (alignment) {
    case AVTextAlignment_Center:
        return Qt::AlignHCenter;
    case AVTextAlignment_Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

QFont AVTextBitmap_Font(const char *family, const char *styleName, int pixelSize)
{
    QFont font;
    if (family && *family)
        font.setFamily(QString::fromUtf8(family));
    if (styleName && *styleName)
        font.setStyleName(QString::fromUtf8(styleName));
    // QFont does not accept a pixel size of 0 or below, so such requests become 1.
    font.setPixelSize(std::max(pixelSize, 1));
    // The substitution table is process-wide and text bitmaps are painted on several threads.
    static QMutex substitutionLock;
    // One lock covers both the check and the insertion, so two threads using the same family
    // cannot both find the entry missing.
    QMutexLocker locker(&substitutionLock);
    if (!QFont::substitutes(font.family()).contains(QLatin1String(kEmojiFamily)))
        QFont::insertSubstitution(font.family(), QLatin1String(kEmojiFamily));
    return font;
}

QVector<AVTextBitmapLine> AVTextBitmap_Layout(const QString &text, const QFont &font, int alignment, qreal x, qreal y,
                                              qreal layoutWidth)
{
    QVector<AVTextBitmapLine> lines;
    // Rounded to whole pixels: a leading of 0.4 adds nothing between lines, 1.6 adds 2.
    const qreal leading = std::round(QFontMetricsF(font).leading());
    QTextOption option(toAlignment(alignment));
    option.setWrapMode(QTextOption::WordWrap);
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        // An empty paragraph still yields one valid line, which is how blank lines keep their
        // height.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(layoutWidth);
            line.setPosition(QPointF(x, y));
            QRectF rect = line.naturalTextRect();
            // The top is pinned to the running y while the left edge keeps the offset from the
            // alignment. With a line height of 20 and a leading of 2, the tops lie at y, y + 22
            // and y + 44, across paragraphs too.
            rect.moveTop(y);
            lines.append({paragraph.mid(line.textStart(), line.textLength()), rect, line.descent()});
            y += line.height() + leading;
        }
        layout.endLayout();
    }
    return lines;
}

AVBitmap *AVTextBitmap_Create(int width, int height, const char *text, int fontPixelSize, const char *fontFamily,
                              const char *fontStyleName, int alignment, AVColor textColor, float outlineWidth,
                              AVColor outlineColor, AVColor backColor, float backInset, float backCornerRadius)
{
    // QImage addresses rows with an int; larger pictures are refused rather than wrapped around.
    if (width < 1 || height < 1 || width > std::numeric_limits<int>::max() / 4)
        return nullptr;
    // Widened before multiplying: 30000 x 20000 x 4 is 2.4 billion bytes, more than a 32-bit int
    // holds.
    const size_t bytes = size_t(width) * size_t(height) * 4;
    // Zeroed memory is full transparency in premultiplied ARGB, so whatever is not painted stays
    // see-through.
    auto *pixels = static_cast<uint8_t *>(std::calloc(bytes, 1));
    if (!pixels)
        return nullptr;
    {
        // The image only borrows pixels and never frees them. The enclosing block ends the painter
        // and then the image before the memory goes to the bitmap.
        QImage image(pixels, width, height, width * 4, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::free(pixels);
            return nullptr;
        }
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QFont font = AVTextBitmap_Font(fontFamily, fontStyleName, fontPixelSize);
        painter.setFont(font);

        const qreal penWidth = qreal(fontPixelSize) / 100.0 * qreal(outlineWidth);
        const qreal halfPen = penWidth / 2;
        const QColor back = toColor(backColor);
        const bool backVisible = back.alpha() > 0;
        const bool inset = backVisible && backInset > 0;
        const qreal x = inset ? backInset : 0;
        // Half the pen lies outside the glyph shapes, so the first line moves down by that much to
        // leave room for its outline. A 50 px font with outline width 4 has a 2 px pen and starts
        // 1 px lower.
        const qreal y = (inset ? backInset : 0) + halfPen;
        const qreal layoutWidth = inset ? width - 2 * qreal(backInset) : width;
        const QVector<AVTextBitmapLine> lines = AVTextBitmap_Layout(
            QString::fromUtf8(text ? text : ""), font, alignment, x, y, layoutWidth);

        if (backVisible) {
            QPainterPath background;
            // Grown boxes of neighbouring lines can overlap; the default odd-even rule would leave
            // holes there. Filling them as one path also keeps a translucent colour from being
            // laid twice on the overlap.
            background.setFillRule(Qt::WindingFill);
            for (const AVTextBitmapLine &line : lines) {
                QRectF box = line.rect;
                if (backInset > 0)
                    box.adjust(-backInset, -backInset, backInset, backInset);
                // Tops only increase from line to line, so once one lies below the picture the
                // rest do too.
                if (box.top() > height)
                    break;
                if (backCornerRadius > 0) {
                    // A box 40 high with a fraction of 0.5 gets a radius of 10; a fraction of 1
                    // makes its ends half circles if it is wide enough.
                    const qreal r = box.height() / 2 * qreal(backCornerRadius);
                    background.addRoundedRect(box, r, r);
                } else {
                    background.addRect(box);
                }
            }
            painter.fillPath(background, back);
        }

        const QColor ink = toColor(textColor);
        const QColor outline = toColor(outlineColor);
        for (const AVTextBitmapLine &line : lines) {
            if (line.rect.top() > height)
                break;
            // addText and drawText both position text by its baseline, so sharing this point keeps
            // outline and ink aligned.
            const QPointF baseline(line.rect.left(), line.rect.bottom() - line.descent);
            if (penWidth > 0) {
                QPainterPath path;
                path.addText(baseline, font, line.text);
                // Stroked before the ink is drawn, so opaque ink covers the inner half of the
                // stroke and about halfPen stays visible around the glyphs.
                painter.strokePath(path, QPen(outline, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            }
            painter.setPen(ink);
            painter.drawText(baseline, line.text);
        }
    }
    // Once this succeeds the pixels belong to the bitmap; they are freed here only on failure.
    AVBitmap *bitmap = AVBitmap_CreateWithData(pixels, width, height, AVBitmapFormat_32);
    if (!bitmap)
        std::free(pixels);
    return bitmap;
}
