/*
 * Connects blended values to the current properties of layers and sound segments. Constructors
 * give a transition its resting values and an empty span at the segment's start, and write()
 * forwards the blend to the matching current-value setter. AVTransition calls appliesTo before
 * write, which is what makes the unchecked downcasts here valid. Scale and anchor do more for text
 * layers, where the value is also adapted to the fitted text box.
 */
#include "avframework/composition/avtransitionkinds.h"

#include "avframework/core/avassert.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/composition/avsoundsegment.h"

#include <algorithm>

namespace {

AVLayerSegment *layerOf(AVSegment *segment)
{
    return static_cast<AVLayerSegment *>(segment);
}

} // namespace

// Until a span is set, start and duration are 0, so applyAtTime matches only tau 0 and writes the
// end value, here full volume.
AVVolumeTransition::AVVolumeTransition() : AVTransition(1.0f, 1.0f, 0.0, 0.0) {}

bool AVVolumeTransition::appliesTo(const AVSegment *segment) const
{
    return !segment->isVisual();
}

void AVVolumeTransition::write(AVSegment *segment, float x, float)
{
    // Clamped here as well as in setVolume, since a blend can go below 0 when a begin or end value
    // is negative.
    static_cast<AVSoundSegment *>(segment)->setCurrentVolume(std::max(x, 0.0f));
}

bool AVVisualTransition::appliesTo(const AVSegment *segment) const
{
    return segment->isVisual();
}

AVTransparencyTransition::AVTransparencyTransition() : AVVisualTransition(0.0f, 0.0f, 0.0, 0.0) {}

void AVTransparencyTransition::write(AVSegment *segment, float x, float)
{
    layerOf(segment)->setCurrentTransparency(x);
}

AVPositionTransition::AVPositionTransition() : AVVisualTransition(0.0f, 0.0f, 0.0f, 0.0f, 0.0, 0.0) {}

void AVPositionTransition::write(AVSegment *segment, float x, float y)
{
    layerOf(segment)->setCurrentTranslation(x, y);
}

AVScaleTransition::AVScaleTransition() : AVVisualTransition(1.0f, 1.0f, 1.0f, 1.0f, 0.0, 0.0) {}

void AVScaleTransition::write(AVSegment *segment, float x, float y)
{
    AVLayerSegment *layer = layerOf(segment);
    if (layer->isText()) {
        const AVTextBoxFit fit = layer->textBoxFit();
        if (fit.valid) {
            // fit.width cancels out, leaving x * referenceWidth / fittedWidth: with x = 0.8, a
            // reference of 1000 and a fitted width of 500, the scale becomes 1.6. The height works
            // the same way, and without a valid fit both values pass unchanged.
            x = (fit.width / fit.fittedWidth) * (x * fit.referenceWidth / fit.width);
            y = (fit.height / fit.fittedHeight) * (y * fit.referenceHeight / fit.height);
        }
    }
    layer->setCurrentScale(x, y);
}

AVRotateTransition::AVRotateTransition() : AVVisualTransition(0.0f, 0.0f, 0.0, 0.0) {}

void AVRotateTransition::write(AVSegment *segment, float x, float)
{
    layerOf(segment)->setCurrentRotation(x);
}

AVRotateXTransition::AVRotateXTransition() : AVVisualTransition(0.0f, 0.0f, 0.0, 0.0) {}

void AVRotateXTransition::write(AVSegment *segment, float x, float)
{
    layerOf(segment)->setCurrentRotationX(x);
}

AVRotateYTransition::AVRotateYTransition() : AVVisualTransition(0.0f, 0.0f, 0.0, 0.0) {}

void AVRotateYTransition::write(AVSegment *segment, float x, float)
{
    layerOf(segment)->setCurrentRotationY(x);
}

// The resting anchor is 0.5 on both axes, for which the text correction in write() is zero.
AVAnchorTransition::AVAnchorTransition() : AVVisualTransition(0.5f, 0.5f, 0.5f, 0.5f, 0.0, 0.0) {}

void AVAnchorTransition::write(AVSegment *segment, float x, float y)
{
    AVLayerSegment *layer = layerOf(segment);
    layer->setCurrentAnchor(x, y);
    if (!layer->isText())
        return;
    const AVTextBoxFit fit = layer->textBoxFit();
    if (!fit.valid)
        return;
    // The current translation, as the text segment (and any position span of this set) has already set it. The y
    // term uses half the composition height: the text box's own reference height.
    const float cw = float(layer->compositionWidth());
    const float ch = float(layer->compositionHeight());
    const AVPoint t = layer->currentTranslation();
    // With x = 0, cw = 1000 and fittedWidth = 400, the translation moves by -(500 - 200) / 1000 =
    // -0.3. The shift is relative to the current translation, so that has to be set afresh before
    // each evaluation; otherwise the shifts would add up.
    layer->setCurrentTranslation(t.x - ((0.5f - x) * cw - (0.5f - x) * fit.fittedWidth) / cw,
                                 t.y - ((0.5f - y) * ch * 0.5f - (0.5f - y) * fit.fittedHeight) / ch);
}

AVCropTopLeftTransition::AVCropTopLeftTransition() : AVVisualTransition(0.0f, 0.0f, 0.0f, 0.0f, 0.0, 0.0) {}

void AVCropTopLeftTransition::write(AVSegment *segment, float x, float y)
{
    layerOf(segment)->setCurrentCropTopLeft(x, y);
}

AVCropBottomRightTransition::AVCropBottomRightTransition() : AVVisualTransition(1.0f, 1.0f, 1.0f, 1.0f, 0.0, 0.0) {}

void AVCropBottomRightTransition::write(AVSegment *segment, float x, float y)
{
    layerOf(segment)->setCurrentCropBottomRight(x, y);
}

AVEffectColorTransition::AVEffectColorTransition(int effectIndex)
    : AVVisualTransition(0.0f, 0.0f, 0.0, 0.0), m_effectIndex(effectIndex)
{
    AV_ASSERT(effectIndex >= 0 && effectIndex < AVLayerSegment_EffectCount);
}

void AVEffectColorTransition::write(AVSegment *segment, float x, float)
{
    // Truncates toward zero, so a rising blend shows a whole number only once it is reached: 3.9
    // still shows 3.
    layerOf(segment)->setCurrentEffectColor(m_effectIndex, int(x));
}

AVPointOffsetTransition::AVPointOffsetTransition(int point)
    : AVVisualTransition(0.0f, 0.0f, 0.0f, 0.0f, 0.0, 0.0), m_point(point)
{
    AV_ASSERT(point >= 0 && point < 4);
}

void AVPointOffsetTransition::write(AVSegment *segment, float x, float y)
{
    layerOf(segment)->setCurrentPointOffset(m_point, x, y);
}

// Takes a property slot (25 to 28), not an edge number or a controller code; write() subtracts the
// base, so slot 26 addresses edge 1, Y0.
AVFeatheringTransition::AVFeatheringTransition(int propertyIndex)
    : AVVisualTransition(0.0f, 0.0f, 0.0, 0.0), m_propertyIndex(propertyIndex)
{
    AV_ASSERT(propertyIndex >= AVPropertyIndex_FeatheringX0 && propertyIndex < AVPropertyIndex_FeatheringX0 + 4);
}

void AVFeatheringTransition::write(AVSegment *segment, float x, float)
{
    layerOf(segment)->setCurrentFeathering(m_propertyIndex - AVPropertyIndex_FeatheringX0, x);
}
