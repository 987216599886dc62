/*
 * Keeps what a drawn layer looks like: its placement, crop, feathering, colour effects, border,
 * shadow and chroma key, plus the bitmap and picture size behind it. The animatable properties
 * flow one way: the setters write m_set under the segment's mutex, and updateAtTime copies m_set
 * over m_current and lets the transition sets change that copy for the time being drawn. The look
 * values have no current copy, so a change to one is visible to its getter without waiting for
 * updateAtTime. Changes to the chroma key also renew the change stamp.
 */
#include "avframework/composition/avlayersegment.h"

#include "avframework/core/avbitmap.h"
#include "avframework/core/avmutex.h"
#include "avframework/core/avrect.h"
#include "avframework/core/avtime.h"

#include <algorithm>
#include <cmath>

namespace {

// Limits a value to [0, 1]: 1.3 becomes 1 and -0.2 becomes 0.
float clampUnit(float value)
{
    return std::min(std::max(value, 0.0f), 1.0f);
}

// Guards both the feathering edges and the corner offsets, since each array has four entries, 0 to
// 3.
bool validEdge(int edge)
{
    return edge >= 0 && edge < 4;
}

} // namespace

// Values starts with a centred anchor, scale 1 and a full crop, so these three are the members to
// overwrite; the others already default to 0.
AVLayerSegment::Values AVLayerSegment::zeroValues()
{
    Values values;
    values.anchor = AVPoint{0.0f, 0.0f};
    values.scale = AVPoint{0.0f, 0.0f};
    values.cropBottomRight = AVPoint{0.0f, 0.0f};
    return values;
}

// m_set keeps the defaults of Values, so an untouched layer is centred at scale 1, while m_current
// starts at zero until the first updateAtTime fills it.
AVLayerSegment::AVLayerSegment(int compositionWidth, int compositionHeight, double rangeStart, double rangeDuration)
    : AVSegment(rangeStart, rangeDuration), m_current(zeroValues()), m_compositionWidth(compositionWidth),
      m_compositionHeight(compositionHeight)
{
}

// The layer owns both the bitmap and the texture. Destroy it with the GL context current, or
// releaseTexture cannot free the texture itself.
AVLayerSegment::~AVLayerSegment()
{
    AVBitmap_Destroy(m_bitmap);
    releaseTexture();
}

bool AVLayerSegment::isVisual() const
{
    return true;
}

void AVLayerSegment::seek(int, double)
{
}

// Outside its range or without a picture the layer keeps the current values of its last update.
// Transitions run on time relative to the layer: with a range start of 2.0, a time of 2.5 applies
// them at 0.5.
void AVLayerSegment::updateAtTime(double time, int, int)
{
    if (!coversTime(time) || !hasPicture())
        return;
    AVMutexLocker lock(mutex());
    // The reset has to come first: it clears what transitions wrote for the previous frame, and
    // run afterwards it would wipe out this frame's animation.
    resetCurrentValues();
    applyTransitionSetsLocked(time - rangeStart());
}

void AVLayerSegment::setBitmap(AVBitmap *bitmap)
{
    // Setting the same bitmap again must stop here, because the next step would destroy the very
    // bitmap being kept.
    if (bitmap == m_bitmap)
        return;
    AVBitmap_Destroy(m_bitmap);
    m_bitmap = bitmap;
    // A null bitmap leaves the picture size as it was; uploadBitmap clears it later, together with
    // the texture.
    if (bitmap)
        setPictureSize(AVBitmap_GetWidth(bitmap), AVBitmap_GetHeight(bitmap));
}

void AVLayerSegment::setPictureSize(int width, int height)
{
    m_pictureWidth.store(width, std::memory_order_release);
    m_pictureHeight.store(height, std::memory_order_release);
}

int AVLayerSegment::rotation() const
{
    return 0;
}

// Both sides change under one lock, so an update holding the mutex never works with a new width
// and an old height.
void AVLayerSegment::setCompositionSize(int width, int height)
{
    AVMutexLocker lock(mutex());
    m_compositionWidth = width;
    m_compositionHeight = height;
}

void AVLayerSegment::compositionResized(int, int)
{
}

void AVLayerSegment::compositionFrameRateChanged(int)
{
}

void AVLayerSegment::compositionExportingChanged(bool)
{
}

// The height is halved as an integer before the conversion, so an odd 1081 gives 540, not 540.5.
AVPoint AVLayerSegment::textReferenceSize() const
{
    return AVPoint{float(m_compositionWidth), float(m_compositionHeight / 2)};
}

// Scales the reference box and cuts the sides to whole pixels, toward zero. In a 1920 x 1080
// composition the reference is 1920 x 540, so a set scale of (-0.5, 0.5) gives -960 x 270, and 960
// x 270 is what gets fitted. It reads m_set and the composition size without locking, so the
// caller needs the mutex or the GUI thread.
AVTextBoxFit AVLayerSegment::textBoxFit() const
{
    AVTextBoxFit fit{};
    const AVPoint reference = textReferenceSize();
    fit.referenceWidth = reference.x;
    fit.referenceHeight = reference.y;
    fit.width = std::trunc(m_set.scale.x * reference.x);
    fit.height = std::trunc(m_set.scale.y * reference.y);
    const float cw = float(m_compositionWidth);
    const float ch = float(m_compositionHeight);
    // A mirrored text (negative scale) takes the room of its unmirrored box; the signed sides stay for the caller.
    fit.valid = fit.width != 0 && fit.height != 0 && cw > 0 && ch > 0;
    // A very small scale also ends here: 0.001 of a height of 540 is 0.54, which truncates to 0.
    // The fitted sides then stay 0 from the initialisation above.
    if (!fit.valid)
        return fit;
    const AVRect fitted = AVRect_FitSize(std::fabs(fit.width), std::fabs(fit.height), 0, 0, cw, ch);
    fit.fittedWidth = fitted.width;
    fit.fittedHeight = fitted.height;
    return fit;
}

// Like the other setters of animatable properties, this touches m_set alone; the drawn value
// follows at the next updateAtTime that covers the layer.
void AVLayerSegment::setAnchor(float x, float y)
{
    AVMutexLocker lock(mutex());
    m_set.anchor = AVPoint{x, y};
}

void AVLayerSegment::setTranslation(float x, float y)
{
    AVMutexLocker lock(mutex());
    m_set.translation = AVPoint{x, y};
}

void AVLayerSegment::setScale(float x, float y)
{
    AVMutexLocker lock(mutex());
    m_set.scale = AVPoint{x, y};
}

void AVLayerSegment::setRotation(float degrees)
{
    AVMutexLocker lock(mutex());
    m_set.rotation = degrees;
}

void AVLayerSegment::setRotationX(float degrees)
{
    AVMutexLocker lock(mutex());
    m_set.rotationX = degrees;
}

void AVLayerSegment::setRotationY(float degrees)
{
    AVMutexLocker lock(mutex());
    m_set.rotationY = degrees;
}

void AVLayerSegment::setTransparency(float value)
{
    AVMutexLocker lock(mutex());
    m_set.transparency = clampUnit(value);
}

void AVLayerSegment::setCropTopLeft(float x, float y)
{
    AVMutexLocker lock(mutex());
    m_set.cropTopLeft = AVPoint{x, y};
}

void AVLayerSegment::setCropBottomRight(float x, float y)
{
    AVMutexLocker lock(mutex());
    m_set.cropBottomRight = AVPoint{x, y};
}

// An edge outside 0 to 3 is dropped before the lock is taken. The value itself is stored as given,
// without a clamp.
void AVLayerSegment::setFeathering(int edge, float value)
{
    if (!validEdge(edge))
        return;
    AVMutexLocker lock(mutex());
    m_set.feathering[edge] = value;
}

void AVLayerSegment::setPointOffset(int corner, float x, float y)
{
    if (!validEdge(corner))
        return;
    AVMutexLocker lock(mutex());
    m_set.pointOffsets[corner] = AVPoint{x, y};
}

void AVLayerSegment::setEffectColor(int index, int value)
{
    if (index < 0 || index >= AVLayerSegment_EffectCount)
        return;
    AVMutexLocker lock(mutex());
    m_set.effects[index] = value;
}

void AVLayerSegment::setBorderWidth(float width)
{
    m_borderWidth.store(width, std::memory_order_relaxed);
}

void AVLayerSegment::setBorderColor(AVColor color)
{
    AVMutexLocker lock(mutex());
    m_borderColor = color;
}

void AVLayerSegment::setCornerRadius(float radius)
{
    m_cornerRadius.store(radius, std::memory_order_relaxed);
}

void AVLayerSegment::setShadowOpacity(float opacity)
{
    m_shadowOpacity.store(opacity, std::memory_order_relaxed);
}

void AVLayerSegment::setShadowOffset(float x, float y)
{
    AVMutexLocker lock(mutex());
    m_shadowOffset = AVPoint{x, y};
}

void AVLayerSegment::setBorderStroke(bool enabled)
{
    m_borderStroke.store(enabled, std::memory_order_relaxed);
}

void AVLayerSegment::setBorderStrokeTolerance(int tolerance)
{
    m_borderStrokeTolerance.store(tolerance, std::memory_order_relaxed);
}

void AVLayerSegment::setBorderStrokeStrength(int strength)
{
    m_borderStrokeStrength.store(strength, std::memory_order_relaxed);
}

void AVLayerSegment::setShadowRadius(float radius)
{
    m_shadowRadius.store(radius, std::memory_order_relaxed);
}

void AVLayerSegment::setShadowColor(AVColor color)
{
    AVMutexLocker lock(mutex());
    m_shadowColor = color;
}

void AVLayerSegment::setPerspectiveEnabled(bool enabled)
{
    m_perspectiveEnabled.store(enabled, std::memory_order_relaxed);
}

// The flag is stored before the stamp moves. The stamp is written with release order and read with
// acquire, so a reader that sees the new stamp also sees the new setting; the other chroma-key
// setters keep the same order.
void AVLayerSegment::setChromaKeyEnabled(bool enabled)
{
    m_chromaKeyEnabled.store(enabled, std::memory_order_relaxed);
    markChanged();
}

void AVLayerSegment::setChromaKeySensitivity(int sensitivity)
{
    m_chromaKeySensitivity.store(sensitivity, std::memory_order_relaxed);
    markChanged();
}

void AVLayerSegment::setChromaKeySmoothing(int smoothing)
{
    m_chromaKeySmoothing.store(smoothing, std::memory_order_relaxed);
    markChanged();
}

void AVLayerSegment::setChromaKeyColor(AVColor color)
{
    {
        // The inner block ends the lock before markChanged, which needs no mutex because the stamp
        // is atomic.
        AVMutexLocker lock(mutex());
        m_chromaKeyColor = color;
    }
    markChanged();
}

AVColor AVLayerSegment::borderColor() const
{
    AVMutexLocker lock(mutex());
    return m_borderColor;
}

AVPoint AVLayerSegment::shadowOffset() const
{
    AVMutexLocker lock(mutex());
    return m_shadowOffset;
}

AVColor AVLayerSegment::shadowColor() const
{
    AVMutexLocker lock(mutex());
    return m_shadowColor;
}

AVColor AVLayerSegment::chromaKeyColor() const
{
    AVMutexLocker lock(mutex());
    return m_chromaKeyColor;
}

// Clamped like the set value, so a transition that overshoots to 1.1 still yields 1. The setters
// of current values take no lock, as updateAtTime already holds the mutex while transitions call
// them.
void AVLayerSegment::setCurrentTransparency(float value)
{
    m_current.transparency = clampUnit(value);
}

void AVLayerSegment::setCurrentFeathering(int edge, float value)
{
    if (validEdge(edge))
        m_current.feathering[edge] = value;
}

void AVLayerSegment::setCurrentPointOffset(int corner, float x, float y)
{
    if (validEdge(corner))
        m_current.pointOffsets[corner] = AVPoint{x, y};
}

void AVLayerSegment::setCurrentEffectColor(int index, int value)
{
    if (index >= 0 && index < AVLayerSegment_EffectCount)
        m_current.effects[index] = value;
}

float AVLayerSegment::currentFeathering(int edge) const
{
    return validEdge(edge) ? m_current.feathering[edge] : 0.0f;
}

AVPoint AVLayerSegment::currentPointOffset(int corner) const
{
    return validEdge(corner) ? m_current.pointOffsets[corner] : AVPoint{0.0f, 0.0f};
}

int AVLayerSegment::currentEffectColor(int index) const
{
    return index >= 0 && index < AVLayerSegment_EffectCount ? m_current.effects[index] : 0;
}

void AVLayerSegment::resetCurrentValues()
{
    m_current = m_set;
    m_current.transparency = clampUnit(m_set.transparency);
}

// Replaces the stamp without comparing it to the old one, so a caller's own stamp may be smaller
// than the last. As 0 asks for the present time, a caller cannot store 0 itself.
void AVLayerSegment::markChanged(int64_t stamp)
{
    m_changeStamp.store(stamp != 0 ? stamp : AVTime_MonotonicMicros(), std::memory_order_release);
}
