/*
 * Passes style values from the QML to the shared UserHabits object and hands the remembered look
 * to segments. A put forwards its value as it comes, without a range check or a comparison with
 * the old one; colours first go through opaque(). An apply goes through applyToKind, which unwraps
 * the handle, checks the segment's kind and holds its properties lock while UserHabits works on
 * it.
 */
#include "app/quickuserhabits.h"

#include "controller/quicksegment.h"
#include "project/segments/drawingsegment.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/textsegment.h"
#include "project/segments/userhabits.h"

#include <mutex>

namespace {
// Asked for again on each call, so this class keeps no pointer of its own to the shared object.
UserHabits *habits()
{
    return UserHabits::instance();
}

// The colour's red, green and blue with alpha 255.
QRgb opaque(const QColor &color)
{
    // QColor::rgb() ignores the stored alpha: #80FF0000 becomes 0xFFFF0000. A fully transparent
    // black and an invalid colour both come out as opaque black, so "no colour" cannot be
    // expressed through a put.
    return color.rgb();
}

// Applies to the handle's segment when it is of that kind, under the segment's lock: its loading task may be
// reading the map meanwhile.
template <typename Kind, typename Apply>
void applyToKind(QuickSegment *qsegment, Apply apply)
{
    // A null handle, a handle without a segment and a segment of another kind all give a null
    // pointer here, so one test covers the three. A class derived from Kind also matches.
    auto *segment = dynamic_cast<Kind *>(qsegment ? qsegment->segment() : nullptr);
    if (!segment)
        return;
    // The lock is held until apply returns. The mutex is recursive, so code inside apply may lock
    // it again on this thread, but apply must not wait for another thread that needs the same
    // lock.
    std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
    apply(segment);
}
} // namespace

QuickUserHabits::QuickUserHabits(QObject *parent)
    : QObject(parent)
{
}

void QuickUserHabits::save()
{
    habits()->save();
}

void QuickUserHabits::putTextSize(float size, const QSizeF &videoSize)
{
    // The size is handed over together with the video size it was chosen for; keep the two in one
    // call so that they cannot get out of step.
    habits()->putTextSize(size, videoSize);
}

void QuickUserHabits::putTextFont(const QString &font, const QString &style)
{
    habits()->putTextFont(font, style);
}

void QuickUserHabits::putTextColor(const QColor &color)
{
    habits()->putTextColor(opaque(color));
}

void QuickUserHabits::putTextBorderSize(float size)
{
    habits()->putTextBorderSize(size);
}

void QuickUserHabits::putTextBorderColor(const QColor &color)
{
    habits()->putTextBorderColor(opaque(color));
}

void QuickUserHabits::putTextShadowOpacity(float opacity)
{
    habits()->putTextShadowOpacity(opacity);
}

void QuickUserHabits::putTextShadowOffset(const QSizeF &offset)
{
    habits()->putTextShadowOffset(offset);
}

// Offsets can be given as a plain size or as a fraction. Each form has its own UserHabits call,
// and no conversion between them is done here, so the caller must pick the form that matches its
// value.
void QuickUserHabits::putTextShadowOffsetFraction(const QSizeF &fraction)
{
    habits()->putTextShadowOffsetFraction(fraction);
}

void QuickUserHabits::putTextShadowRadiusFraction(float fraction)
{
    habits()->putTextShadowRadiusFraction(fraction);
}

void QuickUserHabits::putTextShadowColor(const QColor &color)
{
    habits()->putTextShadowColor(opaque(color));
}

// The alignment travels as a bare int and is not checked here.
void QuickUserHabits::putTextAlignment(int align)
{
    habits()->putTextAlignment(align);
}

// For a half transparent blue, #800000FF, this hands on 0xFF0000FF; the 0x80 is dropped, so the
// caller must also send the opacity through putTextBackColorAlpha.
void QuickUserHabits::putTextBackColor(const QColor &color)
{
    habits()->putTextBackColor(opaque(color));
}

void QuickUserHabits::putTextBackColorAlpha(float alpha)
{
    habits()->putTextBackColorAlpha(alpha);
}

void QuickUserHabits::putTextBackInsetFraction(float fraction)
{
    habits()->putTextBackInsetFraction(fraction);
}

void QuickUserHabits::putTextBackCornerRadiusFraction(float fraction)
{
    habits()->putTextBackCornerRadiusFraction(fraction);
}

void QuickUserHabits::putImageBorderSize(float size)
{
    habits()->putImageBorderSize(size);
}

void QuickUserHabits::putImageBorderSizeFraction(float fraction)
{
    habits()->putImageBorderSizeFraction(fraction);
}

void QuickUserHabits::putImageBorderColor(const QColor &color)
{
    habits()->putImageBorderColor(opaque(color));
}

void QuickUserHabits::putImageBorderStroke(bool stroke)
{
    habits()->putImageBorderStroke(stroke);
}

void QuickUserHabits::putImageShadowOpacity(float opacity)
{
    habits()->putImageShadowOpacity(opacity);
}

void QuickUserHabits::putImageShadowOffset(const QSizeF &offset)
{
    habits()->putImageShadowOffset(offset);
}

void QuickUserHabits::putImageShadowOffsetFraction(const QSizeF &fraction)
{
    habits()->putImageShadowOffsetFraction(fraction);
}

void QuickUserHabits::putImageShadowRadiusFraction(float fraction)
{
    habits()->putImageShadowRadiusFraction(fraction);
}

void QuickUserHabits::putImageShadowColor(const QColor &color)
{
    habits()->putImageShadowColor(opaque(color));
}

void QuickUserHabits::putImageCornerRadius(float radius)
{
    habits()->putImageCornerRadius(radius);
}

void QuickUserHabits::putImageCornerRadiusFraction(float fraction)
{
    habits()->putImageCornerRadiusFraction(fraction);
}

void QuickUserHabits::putDrawingBorderSize(float size)
{
    habits()->putDrawingBorderSize(size);
}

void QuickUserHabits::putDrawingBorderSizeFraction(float fraction)
{
    habits()->putDrawingBorderSizeFraction(fraction);
}

void QuickUserHabits::putDrawingBorderColor(const QColor &color)
{
    habits()->putDrawingBorderColor(opaque(color));
}

void QuickUserHabits::putDrawingBorderStroke(bool stroke)
{
    habits()->putDrawingBorderStroke(stroke);
}

void QuickUserHabits::putDrawingShadowOpacity(float opacity)
{
    habits()->putDrawingShadowOpacity(opacity);
}

void QuickUserHabits::putDrawingShadowOffset(const QSizeF &offset)
{
    habits()->putDrawingShadowOffset(offset);
}

void QuickUserHabits::putDrawingShadowOffsetFraction(const QSizeF &fraction)
{
    habits()->putDrawingShadowOffsetFraction(fraction);
}

void QuickUserHabits::putDrawingShadowRadiusFraction(float fraction)
{
    habits()->putDrawingShadowRadiusFraction(fraction);
}

void QuickUserHabits::putDrawingShadowColor(const QColor &color)
{
    habits()->putDrawingShadowColor(opaque(color));
}

void QuickUserHabits::putDrawingCornerRadius(float radius)
{
    habits()->putDrawingCornerRadius(radius);
}

void QuickUserHabits::putDrawingCornerRadiusFraction(float fraction)
{
    habits()->putDrawingCornerRadiusFraction(fraction);
}

// Movie sizes, shadow offsets and corner radii are taken as fractions only; unlike pictures and
// drawings, movies have no plain-size variant of these puts.
void QuickUserHabits::putMovieBorderSizeFraction(float fraction)
{
    habits()->putMovieBorderSizeFraction(fraction);
}

void QuickUserHabits::putMovieBorderColor(const QColor &color)
{
    habits()->putMovieBorderColor(opaque(color));
}

void QuickUserHabits::putMovieBorderStroke(bool stroke)
{
    habits()->putMovieBorderStroke(stroke);
}

void QuickUserHabits::putMovieShadowOpacity(float opacity)
{
    habits()->putMovieShadowOpacity(opacity);
}

void QuickUserHabits::putMovieShadowOffsetFraction(const QSizeF &fraction)
{
    habits()->putMovieShadowOffsetFraction(fraction);
}

void QuickUserHabits::putMovieShadowRadiusFraction(float fraction)
{
    habits()->putMovieShadowRadiusFraction(fraction);
}

void QuickUserHabits::putMovieShadowColor(const QColor &color)
{
    habits()->putMovieShadowColor(opaque(color));
}

void QuickUserHabits::putMovieCornerRadiusFraction(float fraction)
{
    habits()->putMovieCornerRadiusFraction(fraction);
}

// The chroma key and border stroke numbers are forwarded unclamped, so limits have to be kept by
// the caller or by UserHabits.
void QuickUserHabits::putChromaKeySensitivity(int sensitivity)
{
    habits()->putChromaKeySensitivity(sensitivity);
}

void QuickUserHabits::putChromaKeySmoothing(int smoothing)
{
    habits()->putChromaKeySmoothing(smoothing);
}

void QuickUserHabits::putChromaKeyColor(const QColor &color)
{
    habits()->putChromaKeyColor(opaque(color));
}

void QuickUserHabits::putBorderStrokeTolerance(int tolerance)
{
    habits()->putBorderStrokeTolerance(tolerance);
}

void QuickUserHabits::putBorderStrokeStrength(int strength)
{
    habits()->putBorderStrokeStrength(strength);
}

// The size parameter has no name because the body ignores it, but it belongs to the signature that
// the QML calls.
void QuickUserHabits::applyHabitsToTextSegment(QuickSegment *qsegment, const QSizeF &)
{
    // The kind given to applyToKind and the lambda's parameter must agree, since the lambda
    // receives the already cast pointer.
    applyToKind<TextSegment>(qsegment, [](TextSegment *segment) { habits()->applyHabitsToTextSegment(segment); });
}

void QuickUserHabits::applyHabitsToImageSegment(QuickSegment *qsegment)
{
    applyToKind<ImageSegment>(qsegment, [](ImageSegment *segment) { habits()->applyHabitsToImageSegment(segment); });
}

void QuickUserHabits::applyHabitsToDrawingSegment(QuickSegment *qsegment)
{
    // The lambda captures nothing and runs before applyToKind returns, so the segment pointer is
    // not kept beyond the lock.
    applyToKind<DrawingSegment>(qsegment,
                                [](DrawingSegment *segment) { habits()->applyHabitsToDrawingSegment(segment); });
}

void QuickUserHabits::applyHabitsToMovieSegment(QuickSegment *qsegment)
{
    // Nothing is emitted here after the segment has changed, so a caller that shows the segment
    // must not count on a signal from this object.
    applyToKind<MovieSegment>(qsegment, [](MovieSegment *segment) { habits()->applyHabitsToMovieSegment(segment); });
}
