// A title's text and look, and a drawing's picture, through the handle. Other kinds (and a detached handle) answer
// no text, black and no picture, and take nothing.
#include "controller/quicksegment.h"

#include "controller/quicksegmentaccess.h"
#include "project/segments/drawingsegment.h"
#include "project/segments/textsegment.h"

// A getter and a setter of a title's value.
#define KLZ_TEXT_VALUE(Type, getter, setter, modelGetter, modelSetter, neutral)                                  \
    Type QuickSegment::getter()                                                                                   \
    {                                                                                                             \
        return askKind<TextSegment>([](const TextSegment &s) { return Type(s.modelGetter()); }, Type(neutral));  \
    }                                                                                                             \
    void QuickSegment::setter(Type value) { editKind<TextSegment>([value](TextSegment &s) { s.modelSetter(value); }); }

// ---- 15. Text ----

KLZ_TEXT_VALUE(QString, text, setText, text, setText, QString())
KLZ_TEXT_VALUE(QString, fontName, setFontName, fontName, setFontName, QString())
KLZ_TEXT_VALUE(QString, fontStyle, setFontStyle, fontStyle, setFontStyle, QString())
KLZ_TEXT_VALUE(int, alignment, setAlignment, alignment, setAlignment, 0)
KLZ_TEXT_VALUE(float, textBackColorAlpha, setTextBackColorAlpha, backColorAlpha, setBackColorAlpha, 0.0f)
KLZ_TEXT_VALUE(float, backInsetFraction, setBackInsetFraction, backInset, setBackInset, 0.0f)
KLZ_TEXT_VALUE(float, backCornerRadiusFraction, setBackCornerRadiusFraction, backCorner, setBackCorner, 0.0f)

float QuickSegment::fontSizeInVideoSize(QSizeF videoSize)
{
    return askKind<TextSegment>([videoSize](const TextSegment &s) { return s.fontSize(videoSize); }, 0.0f);
}

void QuickSegment::setFontSize(float size, QSizeF videoSize)
{
    editKind<TextSegment>([size, videoSize](TextSegment &s) { s.setFontSize(videoSize, size); });
}

QColor QuickSegment::textColor()
{
    return askKind<TextSegment>([](const TextSegment &s) { return opaqueColor(s.color()); }, QColor(Qt::black));
}

void QuickSegment::setTextColor(QColor color)
{
    const QRgb value = opaqueRgb(color);
    editKind<TextSegment>([value](TextSegment &s) { s.setColor(value); });
}

QColor QuickSegment::textBackColor()
{
    return askKind<TextSegment>([](const TextSegment &s) { return opaqueColor(s.backColorRgb()); },
                                QColor(Qt::black));
}

void QuickSegment::setTextBackColor(QColor color)
{
    // Red, green and blue only: the plate keeps its opacity.
    const QRgb value = opaqueRgb(color);
    editKind<TextSegment>([value](TextSegment &s) { s.setBackColorRgb(value); });
}

// ---- 16. Drawing ----

QPixmap QuickSegment::fileImage()
{
    if (const auto *drawing = dynamic_cast<const DrawingSegment *>(m_segment))
        return QPixmap::fromImage(drawing->drawingImage());
    return askKind<ImageSegment>([](const ImageSegment &s) { return QPixmap::fromImage(s.fileImage()); }, QPixmap());
}

bool QuickSegment::setDrawingImage(QPixmap image)
{
    DrawingSegment *drawing = nullptr;
    const QImage picture = image.toImage();
    editKind<DrawingSegment>([&drawing, &picture](DrawingSegment &s) {
        if (s.saveDrawingImage(picture))
            drawing = &s;
    });
    if (!drawing)
        return false;
    // The preview and the export read the drawing from its file: the segment loads it again in place.
    drawing->reload(drawing->filePath());
    return true;
}

void QuickSegment::resetDrawingImage() {}

#undef KLZ_TEXT_VALUE
