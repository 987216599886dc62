#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QString>

// The remembered segment styles for the QML, published as `habits`: the edit area records each style change through
// a put, the editor gives a new segment the remembered look of its kind through an apply, and saves the styles when
// it closes. No state: every call goes to the process-wide UserHabits (the settings group "User"). Colours are
// remembered opaque; the opacity of a text back plate travels on its own (putTextBackColorAlpha). Nothing reaches
// the settings store before save(). GUI thread.
class QuickSegment;

class QuickUserHabits : public QObject
{
    Q_OBJECT

public:
    explicit QuickUserHabits(QObject *parent = nullptr);

    // Writes the remembered styles when a put came since the last save.
    Q_INVOKABLE void save();
    Q_INVOKABLE void putTextSize(float size, const QSizeF &videoSize);
    Q_INVOKABLE void putTextFont(const QString &font, const QString &style);
    Q_INVOKABLE void putTextColor(const QColor &color);
    Q_INVOKABLE void putTextBorderSize(float size);
    Q_INVOKABLE void putTextBorderColor(const QColor &color);
    Q_INVOKABLE void putTextShadowOpacity(float opacity);
    Q_INVOKABLE void putTextShadowOffset(const QSizeF &offset);
    Q_INVOKABLE void putTextShadowOffsetFraction(const QSizeF &fraction);
    Q_INVOKABLE void putTextShadowRadiusFraction(float fraction);
    Q_INVOKABLE void putTextShadowColor(const QColor &color);
    Q_INVOKABLE void putTextAlignment(int align);
    Q_INVOKABLE void putTextBackColor(const QColor &color);
    Q_INVOKABLE void putTextBackColorAlpha(float alpha);
    Q_INVOKABLE void putTextBackInsetFraction(float fraction);
    Q_INVOKABLE void putTextBackCornerRadiusFraction(float fraction);
    Q_INVOKABLE void putImageBorderSize(float size);
    Q_INVOKABLE void putImageBorderSizeFraction(float fraction);
    Q_INVOKABLE void putImageBorderColor(const QColor &color);
    Q_INVOKABLE void putImageBorderStroke(bool stroke);
    Q_INVOKABLE void putImageShadowOpacity(float opacity);
    Q_INVOKABLE void putImageShadowOffset(const QSizeF &offset);
    Q_INVOKABLE void putImageShadowOffsetFraction(const QSizeF &fraction);
    Q_INVOKABLE void putImageShadowRadiusFraction(float fraction);
    Q_INVOKABLE void putImageShadowColor(const QColor &color);
    Q_INVOKABLE void putImageCornerRadius(float radius);
    Q_INVOKABLE void putImageCornerRadiusFraction(float fraction);
    Q_INVOKABLE void putDrawingBorderSize(float size);
    Q_INVOKABLE void putDrawingBorderSizeFraction(float fraction);
    Q_INVOKABLE void putDrawingBorderColor(const QColor &color);
    Q_INVOKABLE void putDrawingBorderStroke(bool stroke);
    Q_INVOKABLE void putDrawingShadowOpacity(float opacity);
    Q_INVOKABLE void putDrawingShadowOffset(const QSizeF &offset);
    Q_INVOKABLE void putDrawingShadowOffsetFraction(const QSizeF &fraction);
    Q_INVOKABLE void putDrawingShadowRadiusFraction(float fraction);
    Q_INVOKABLE void putDrawingShadowColor(const QColor &color);
    Q_INVOKABLE void putDrawingCornerRadius(float radius);
    Q_INVOKABLE void putDrawingCornerRadiusFraction(float fraction);
    Q_INVOKABLE void putMovieBorderSizeFraction(float fraction);
    Q_INVOKABLE void putMovieBorderColor(const QColor &color);
    Q_INVOKABLE void putMovieBorderStroke(bool stroke);
    Q_INVOKABLE void putMovieShadowOpacity(float opacity);
    Q_INVOKABLE void putMovieShadowOffsetFraction(const QSizeF &fraction);
    Q_INVOKABLE void putMovieShadowRadiusFraction(float fraction);
    Q_INVOKABLE void putMovieShadowColor(const QColor &color);
    Q_INVOKABLE void putMovieCornerRadiusFraction(float fraction);
    Q_INVOKABLE void putChromaKeySensitivity(int sensitivity);
    Q_INVOKABLE void putChromaKeySmoothing(int smoothing);
    Q_INVOKABLE void putChromaKeyColor(const QColor &color);
    Q_INVOKABLE void putBorderStrokeTolerance(int tolerance);
    Q_INVOKABLE void putBorderStrokeStrength(int strength);

    // The remembered look of the kind, on the segment behind the handle; nothing for a detached handle or a segment
    // of another kind. A title's size comes with the video size remembered with it: the size given here is not used.
    Q_INVOKABLE void applyHabitsToTextSegment(QuickSegment *qsegment, const QSizeF &videoSize);
    Q_INVOKABLE void applyHabitsToImageSegment(QuickSegment *qsegment);
    Q_INVOKABLE void applyHabitsToDrawingSegment(QuickSegment *qsegment);
    Q_INVOKABLE void applyHabitsToMovieSegment(QuickSegment *qsegment);
};
