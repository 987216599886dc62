/*
 * Evaluates a composition at one time and turns the outcome into JSON, with nothing drawn. The
 * entry point drops removed segments, then has the composition evaluate its visual segments and
 * hand each visited layer to a callback. The callback asks the same composition for that layer's
 * render parameters and appends one object to an array, which travels through the callback's
 * untyped user pointer. Float values pass through one helper on the way, so that they print in
 * their shortest form.
 */
#include "tools/scene/scenereport.h"

#include "avframework/composition/avcomposition.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/composition/avlayersegment.h"

#include <QJsonArray>

#include <charconv>

namespace {

// The shortest decimal that reads back as the same float, so that 0.1f prints as 0.1 and not 0.100000001490116.
double tidy(float value)
{
    // The shortest form of a float fits easily in 32 characters. It is not null-terminated:
    // result.ptr marks its end.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    double tidied = 0;
    // Read back as a double, "0.1" becomes the double nearest 0.1, not the widened float. Infinity
    // and NaN survive the trip as well, and Qt's JSON writer prints them as null.
    std::from_chars(text, result.ptr, tidied);
    return tidied;
}

QJsonArray floats(const float *values, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(tidy(values[i]));
    return array;
}

QJsonArray pair(AVPoint point)
{
    return QJsonArray{tidy(point.x), tidy(point.y)};
}

QJsonArray color(const AVColor &c)
{
    return QJsonArray{tidy(c.red), tidy(c.green), tidy(c.blue), tidy(c.alpha)};
}

QJsonObject currentValues(const AVLayerSegment &layer)
{
    // Index i in both arrays is the index the layer's getters take. Point offsets are nested [x,
    // y] pairs here, while cornerOffsets in the render parameters is one flat run of eight
    // numbers.
    QJsonArray feathering;
    QJsonArray pointOffsets;
    for (int i = 0; i < 4; ++i) {
        feathering.append(tidy(layer.currentFeathering(i)));
        pointOffsets.append(pair(layer.currentPointOffset(i)));
    }
    QJsonArray effects;
    for (int i = 0; i < AVLayerSegment_EffectCount; ++i)
        effects.append(layer.currentEffectColor(i));
    return QJsonObject{
        {"anchor", pair(layer.currentAnchor())},
        {"translation", pair(layer.currentTranslation())},
        {"scale", pair(layer.currentScale())},
        {"rotation", tidy(layer.currentRotation())},
        {"rotationX", tidy(layer.currentRotationX())},
        {"rotationY", tidy(layer.currentRotationY())},
        {"transparency", tidy(layer.currentTransparency())},
        {"cropTopLeft", pair(layer.currentCropTopLeft())},
        {"cropBottomRight", pair(layer.currentCropBottomRight())},
        {"feathering", feathering},
        {"pointOffsets", pointOffsets},
        {"effects", effects},
    };
}

QJsonObject renderParams(const AVLayerRenderParams &p)
{
    QJsonArray effectEnables;
    QJsonArray effectParams;
    for (int i = 0; i < AVLayerRenderParams_EffectCount; ++i) {
        // The cast makes the entry a JSON number whatever integral type the field has, so a flag
        // reads 0 or 1 and not false or true.
        effectEnables.append(int(p.effectEnables[i]));
        effectParams.append(floats(p.effectParams[i], AVLayerRenderParams_EffectParamCount));
    }
    return QJsonObject{
        {"orientation", p.orientation},
        {"anchor", floats(p.anchor, 2)},
        {"translation", floats(p.translation, 2)},
        {"scale", floats(p.scale, 2)},
        {"rotation", tidy(p.rotation)},
        {"cornerRadius", tidy(p.cornerRadius)},
        {"borderWidth", tidy(p.borderWidth)},
        {"borderColor", color(p.borderColor)},
        {"shapeBorder", int(p.shapeBorder)},
        {"strokeTolerance", tidy(p.strokeTolerance)},
        {"strokeStrength", tidy(p.strokeStrength)},
        {"shadowOpacity", tidy(p.shadowOpacity)},
        {"shadowColor", color(p.shadowColor)},
        {"shadowOffset", floats(p.shadowOffset, 2)},
        {"shadowBlurRadius", tidy(p.shadowBlurRadius)},
        {"opacity", tidy(p.opacity)},
        {"crop", floats(p.crop, 4)},
        {"rotationX", tidy(p.rotationX)},
        {"rotationY", tidy(p.rotationY)},
        {"chromaThreshold", tidy(p.chromaThreshold)},
        {"chromaSmoothing", tidy(p.chromaSmoothing)},
        {"keyColor", color(p.keyColor)},
        {"effectEnables", effectEnables},
        {"effectParams", effectParams},
        {"cornerOffsets", floats(p.cornerOffsets, 8)},
        {"feathering", floats(p.feathering, 4)},
        {"cullBackFaces", int(p.cullBackFaces)},
        {"perspectiveCamera", int(p.perspectiveCamera)},
    };
}

// Lives on the stack of SceneReport_ValuesAt for one evaluation; the composition is borrowed.
struct Visit {
    AVComposition *composition;
    QJsonArray layers;
};

// The signature is the one evaluateVisualSegments calls. The layer's current values belong to the
// evaluation in progress, so they are copied into JSON here and the pointer is not kept.
void reportLayer(AVLayerSegment *layer, void *user)
{
    auto *visit = static_cast<Visit *>(user);
    AVLayerRenderParams params;
    visit->composition->fillLayerRenderParams(layer, &params);
    visit->layers.append(QJsonObject{
        {"id", layer->id()},
        {"values", currentValues(*layer)},
        {"renderParams", renderParams(params)},
    });
}

} // namespace

QJsonObject SceneReport_ValuesAt(AVComposition &composition, double t)
{
    Visit visit{&composition, {}};
    // Comes first, so that segments already taken out of the composition are gone before the
    // layers are visited.
    composition.destroyRemovedSegments();
    composition.evaluateVisualSegments(t, 0, 0, 0, reportLayer, &visit);
    // The array is complete because the callbacks ran inside the call above. With no layer
    // visited, "layers" is an empty array and not a missing key.
    return QJsonObject{{"time", t}, {"layers", visit.layers}};
}
