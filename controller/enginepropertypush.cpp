/*
 * Reads what a project segment holds and sends it to the engine in two steps: the collect methods
 * turn the model's values into a list of calls, and run makes those calls in the order they were
 * collected. The segment's lock covers only the first step. The composition size taken at
 * construction is the scale for sizes held in pixels or as fractions, so one object serves one
 * composition size. A full push sends the properties first and then replaces the keyframe spans,
 * while the two smaller pushes refresh one span's values or one title's text size.
 */
#include "controller/enginepropertypush.h"

#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avsegmentproperty.h"
#include "project/model/segment.h"
#include "project/model/segmentkeys.h"
#include "project/segments/textsegment.h"

#include <QPointF>
#include <QSizeF>
#include <mutex>

namespace {

namespace K = SegmentKeys;

// Sizes stored in pixels refer to a frame of this width.
constexpr double kReferenceWidth = 1280.0;
// More than the property calls of a movie, its picture's and its sound's (about fifty).
constexpr std::size_t kPropertyCallsOfAMovie = 64;

// The comparison is exact and case-sensitive. MOVIE counts as a picture here, so its sound has to
// be handled separately wherever this answers true.
bool isVisualType(const QString &type)
{
    return type == QLatin1String("IMAGE") || type == QLatin1String("DRAWING") || type == QLatin1String("TEXT")
           || type == QLatin1String("MOVIE");
}

// MOVIE is left out on purpose of this test: its sound lives on a second engine object, not on the
// one named by serial.
bool isSoundType(const QString &type)
{
    return type == QLatin1String("MUSIC") || type == QLatin1String("VOICE");
}

} // namespace

// The size is read once and not refreshed. Without an engine each push returns at once; without a
// composition the width stays 0, and the divisions by it below give 0 instead.
EnginePropertyPush::EnginePropertyPush(AVEngine *engine) : m_engine(engine), m_width(0.0), m_height(0.0)
{
    if (AVComposition *composition = engine ? AVEngine_GetComposition(engine) : nullptr) {
        const AVSize size = composition->requestedSize();
        m_width = double(size.width);
        m_height = double(size.height);
    }
}

// Works in two rounds, properties and then keyframes, each collected under the segment's lock and
// sent after it is released. A null segment or engine makes it do nothing.
void EnginePropertyPush::pushSegment(const Segment *segment, std::mutex *splitLock,
                                     const std::atomic<bool> &splitInProgress)
{
    if (!m_engine || !segment)
        return;
    Calls calls;
    // Room for every property of a movie (its picture's and its sound's) from the start: thousands of segments
    // pushed one after another would otherwise each grow the list step by step.
    calls.reserve(kPropertyCallsOfAMovie);
    {
        // Held over the whole collection, and released by the end of this block before the first
        // engine call.
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        const QString type = segment->type();
        if (isVisualType(type)) {
            collectVisual(segment, calls);
            if (type == QLatin1String("MOVIE"))
                collectSound(segment, segment->avId2(), calls);
        } else if (isSoundType(type)) {
            // MUSIC and VOICE have their sound on the object named by serial, where a movie has
            // its picture.
            collectSound(segment, segment->serial(), calls);
        }
    }
    // Has to stay outside the block above, otherwise the engine would be called with the segment's
    // lock held.
    run(calls);

    // The keyframes: read only once a running split has finished rewriting them.
    const bool split = splitLock && splitInProgress.load();
    // The flag was copied into a local, so the lock here and the unlock at the end always agree,
    // even if the split ends or starts in between. Testing the atomic twice could unlock a mutex
    // that was never locked.
    if (split)
        splitLock->lock();
    // Empties the list so the properties are not sent a second time; the vector keeps its capacity
    // for the spans.
    calls.clear();
    {
        // Taken after the split lock, never before it: the opposite order could deadlock with a
        // split that holds its lock and wants the segment's.
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        collectSpans(segment, calls);
    }
    // Both engine objects of a movie get the spans again, so both lose the old ones first: a push repeated after an
    // undo must not leave the sound part with every span twice.
    AVEngine_RemoveAllSegmentTransitions(m_engine, segment->serial());
    AVEngine_RemoveAllSegmentTransitions(m_engine, segment->avId2());
    // Runs after both removals, since the list holds the new spans and a later removal would wipe
    // them out.
    run(calls);
    // Released only after the engine has the spans, so a split that takes this lock cannot rewrite
    // keyframes between their reading and their sending.
    if (split)
        splitLock->unlock();
}

// Sends values only and adds no span: the call that creates a span is collected by collectSpans,
// so this suits a span that an earlier pushSegment has already given to the engine.
void EnginePropertyPush::pushTransition(const Segment *segment, int transitionId)
{
    if (!m_engine || !segment)
        return;
    Calls calls;
    {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        collectSpanValues(segment, transitionId, calls);
    }
    run(calls);
}

// Scales by the width of the size passed in, not by the stored one. If the title's font size comes
// to 96 in a 1920-wide composition, the engine gets 96 / 1920 = 0.05.
void EnginePropertyPush::pushTextSize(const Segment *segment, const QSize &size)
{
    // A width of 0 or less is turned away here because the width is the divisor below.
    if (!m_engine || !segment || size.width() <= 0)
        return;
    float fraction = 0.0f;
    {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        // Both the class and the type text must say title; otherwise the method returns and the
        // guard releases the lock.
        const auto *text = dynamic_cast<const TextSegment *>(segment);
        if (!text || text->type() != QLatin1String("TEXT"))
            return;
        fraction = float(double(text->fontSize(QSizeF(size))) / double(size.width()));
    }
    AVEngine_SetSegmentProperty(m_engine, segment->serial(), AVSegmentProperty_TextSize, fraction, 0, 0, 0);
}

// Only reads the segment and appends to the list, so the caller must hold the segment's lock. The
// strings and numbers are copied into the calls and stay valid once it is released.
void EnginePropertyPush::collectVisual(const Segment *s, Calls &calls) const
{
    const int id = s->serial();
    const double w = m_width;
    // Components that a property does not use go out as 0.
    const auto value = [&](int code, float v1, float v2 = 0, float v3 = 0, float v4 = 0) {
        calls.push_back(Call{Call::Property, id, code, 0, false, {v1, v2, v3, v4}, {}, {}});
    };
    const auto point = [&](int code, const QPointF &p) { value(code, float(p.x()), float(p.y())); };
    // Each 0 to 255 channel becomes a fraction, 51 giving 0.2. The colour's own alpha is ignored
    // and 1 is sent.
    const auto color = [&](int code, QRgb rgb) {
        value(code, float(qRed(rgb)) / 255.0f, float(qGreen(rgb)) / 255.0f, float(qBlue(rgb)) / 255.0f, 1.0f);
    };

    value(AVSegmentProperty_Transparency, s->userTransparency());
    point(AVSegmentProperty_Translation, s->userTransformTranslation());
    point(AVSegmentProperty_Scale, s->userTransformScale());
    value(AVSegmentProperty_Rotate, float(s->userTransformRotation()));
    value(AVSegmentProperty_RotateX, s->userTransformRotationX());
    value(AVSegmentProperty_RotateY, s->userTransformRotationY());
    point(AVSegmentProperty_AnchorPoint, s->userTransformAnchorPoint());
    point(AVSegmentProperty_Point0Offset, s->userPoint0Offset());
    // The four corners are addressed by counting up from the first one's code, so this relies on
    // the engine keeping those codes consecutive.
    point(AVSegmentProperty_Point0Offset + 1, s->userPoint1Offset());
    point(AVSegmentProperty_Point0Offset + 2, s->userPoint2Offset());
    point(AVSegmentProperty_Point0Offset + 3, s->userPoint3Offset());
    value(AVSegmentProperty_PerspectiveEnabled, s->perspectiveEnabled() ? 1.0f : 0.0f);
    point(AVSegmentProperty_CropTopLeft, s->cropTopLeft());
    point(AVSegmentProperty_CropBottomRight, s->cropBottomRight());
    // Four consecutive codes again, in the order left, top, right, bottom.
    value(AVSegmentProperty_FeatheringX0, s->featheringLeft());
    value(AVSegmentProperty_FeatheringX0 + 1, s->featheringTop());
    value(AVSegmentProperty_FeatheringX0 + 2, s->featheringRight());
    value(AVSegmentProperty_FeatheringX0 + 3, s->featheringBottom());
    // The order is the contract here: entry i goes to the code i places after saturation. The list
    // in collectSpanValues has the same order and must be changed together with this one.
    const int effects[] = {s->colorSaturation(), s->colorBrightness(), s->colorContrast(),
                           s->colorWhiteBalance(), s->colorExposure(), s->colorHue(),
                           s->colorRed(),        s->colorGreen(),      s->colorBlue()};
    for (int i = 0; i < 9; ++i)
        value(AVSegmentProperty_EffectColorSaturation + i, float(effects[i]));
    value(AVSegmentProperty_ChromaKeyEnabled, s->chromaKeyEnabled() ? 1.0f : 0.0f);
    value(AVSegmentProperty_ChromaKeySensitivity, float(s->chromaKeySensitivity()));
    value(AVSegmentProperty_ChromaKeySmoothing, float(s->chromaKeySmoothing()));
    color(AVSegmentProperty_ChromaKeyColor, s->chromaKeyColor());

    // Null for everything but a title, which selects the border and corner branch below.
    const auto *text = s->type() == QLatin1String("TEXT") ? dynamic_cast<const TextSegment *>(s) : nullptr;
    if (!text) {
        double border = 0.0;
        // A stored fraction wins over a stored pixel width. A pixel width of 8 at W = 1920 becomes
        // 8 / 1280 * 1920 = 12, and is sent as 12 / 1920 = 0.00625.
        if (s->borderWidthFraction() > 0)
            border = double(s->borderWidthFraction()) * w;
        else if (s->borderWidth() > 0)
            border = double(s->borderWidth()) / kReferenceWidth * w;
        // Sent even when it is 0, so that a border removed in the model does not keep its earlier
        // width in the engine.
        value(AVSegmentProperty_BorderWidth, w > 0 ? float(border / w) : 0.0f);
        // Without a border the colour has nothing to paint, so the call is spared.
        if (border > 0)
            color(AVSegmentProperty_BorderColor, s->borderColor());
        value(AVSegmentProperty_BorderStroke, s->borderStroke() ? 1.0f : 0.0f);
        value(AVSegmentProperty_BorderStrokeTolerance, float(s->borderStrokeTolerance()));
        value(AVSegmentProperty_BorderStrokeStrength, float(s->borderStrokeStrength()));
        double corner = 0.0;
        // The same choice as for the border: the fraction first, then pixels of the reference
        // frame, else 0 for square corners.
        if (s->cornerRadiusFraction() > 0)
            corner = double(s->cornerRadiusFraction()) * w;
        else if (s->cornerRadius() > 0)
            corner = double(s->cornerRadius()) / kReferenceWidth * w;
        value(AVSegmentProperty_CornerRadius, w > 0 ? float(corner / w) : 0.0f);
    } else {
        // A title's outline is stored as the engine takes it.
        value(AVSegmentProperty_BorderWidth, text->borderWidth());
        if (text->borderWidth() > 0)
            color(AVSegmentProperty_BorderColor, text->borderColor());
        // The font size is asked for at the full composition size and then divided by the width,
        // as pushTextSize does for a size of its own.
        const float size = w > 0 ? float(double(text->fontSize(QSizeF(w, m_height))) / w) : 0.0f;
        value(AVSegmentProperty_TextSize, size);
        color(AVSegmentProperty_TextColor, text->color());
        // The UTF-8 bytes are owned by the call, which keeps the pointers that run passes on valid
        // until the engine has been called.
        calls.push_back(Call{Call::Font, id, 0, 0, false, {}, text->fontName().toUtf8(), text->fontStyle().toUtf8()});
        value(AVSegmentProperty_TextAlignment, float(text->alignment()));
        const QRgb band = text->backColor();
        // Written out rather than sent through the colour helper, which would force the alpha to
        // 1.
        value(AVSegmentProperty_TextBackColor, float(qRed(band)) / 255.0f, float(qGreen(band)) / 255.0f,
              float(qBlue(band)) / 255.0f, text->backColorAlpha());
        value(AVSegmentProperty_TextBackInset, text->backInset());
        value(AVSegmentProperty_TextBackCornerRadius, text->backCorner());
    }

    value(AVSegmentProperty_ShadowOpacity, s->shadowOpacity());
    QSizeF offset;
    // The flag, not the value, decides, so a stored fraction of 0 x 0 stands and does not fall
    // through to the older sources below.
    if (s->shadowOffsetFractionExists()) {
        offset = s->shadowOffsetFraction();
    } else {
        // A nonzero pixel offset is next in line, and shadowOffset is the last resort. Both
        // components are divided by the reference width: 64 x 32 pixels become 0.05 and 0.025.
        const QSizeF pixels = s->shadowPixelOffset();
        offset = pixels.width() != 0 || pixels.height() != 0
                     ? QSizeF(pixels.width() / kReferenceWidth, pixels.height() / kReferenceWidth)
                     : s->shadowOffset();
    }
    // Both components are fractions of the width, narrowed to single precision as pixels first.
    const float offsetX = w > 0 ? float(double(float(offset.width() * w)) / w) : 0.0f;
    // The vertical offset is scaled by the width too; using the height would change the shadow's
    // angle in any frame that is not square.
    const float offsetY = w > 0 ? float(double(float(offset.height() * w)) / w) : 0.0f;
    value(AVSegmentProperty_ShadowOffset, offsetX, offsetY);
    value(AVSegmentProperty_ShadowRadius, s->shadowRadiusFraction());
    color(AVSegmentProperty_ShadowColor, s->shadowColor());
}

// The engine id is a parameter because the same segment getters serve a movie's second object and
// a plain sound's only one.
void EnginePropertyPush::collectSound(const Segment *s, int id, Calls &calls) const
{
    calls.push_back(Call{Call::Property, id, AVSegmentProperty_Volume, 0, false, {s->userMixVolume(), 0, 0, 0}, {}, {}});
    calls.push_back(Call{Call::Property, id, AVSegmentProperty_Pitch, 0, false, {s->pitch(), 0, 0, 0}, {}, {}});
}

// Turns span times into fractions of the segment's length: in a segment 8 long, a span starting at
// 2 and lasting 1 is sent as 0.25 and 0.125.
void EnginePropertyPush::collectSpans(const Segment *s, Calls &calls) const
{
    const float length = s->duration();
    const int count = s->transitionCount();
    for (int index = 0; index < count; ++index) {
        // Span ids count from 1, so 0 is not a valid id for the getters used here.
        const int id = index + 1;
        // A segment of no length keeps its spans at 0 rather than at a division by zero.
        const float start = length > 0 ? s->transitionStart(id) / length : 0.0f;
        const float duration = length > 0 ? s->transitionDuration(id) / length : 0.0f;
        const int easing = s->transitionEasingFunction(id);
        for (int engineId : {s->serial(), s->avId2()})
            calls.push_back(Call{Call::AddSpan, engineId, id, easing, false, {start, duration, 0, 0}, {}, {}});
        // Queued after the AddSpan calls of the same id, because run keeps the order and a span
        // has to exist before its values are set.
        collectSpanValues(s, id, calls);
    }
}

// Serves the full push and the single-span push alike; the caller holds the segment's lock. Types
// that are neither picture nor sound add nothing.
void EnginePropertyPush::collectSpanValues(const Segment *s, int t, Calls &calls) const
{
    const QString type = s->type();
    // Reads a property twice, at the span's begin and at its end, and queues one call for each.
    // Two floats are enough, as the engine's span call takes no more.
    const auto both = [&](int id, int code, auto read) {
        for (bool begin : {true, false}) {
            const QPointF v = read(begin);
            calls.push_back(Call{Call::SpanProperty, id, code, t, begin, {float(v.x()), float(v.y()), 0, 0}, {}, {}});
        }
    };
    // Lets single numbers travel through the same helper as points. A float widened to double and
    // narrowed again comes back unchanged.
    const auto number = [](float v) { return QPointF(double(v), 0.0); };
    if (isVisualType(type)) {
        const int id = s->serial();
        both(id, AVSegmentProperty_Transparency, [&](bool b) { return number(s->transitionTransparency(t, b)); });
        both(id, AVSegmentProperty_Translation, [&](bool b) { return s->transitionTranslation(t, b); });
        both(id, AVSegmentProperty_Scale, [&](bool b) { return s->transitionScale(t, b); });
        both(id, AVSegmentProperty_Rotate, [&](bool b) { return number(s->transitionRotation(t, b)); });
        both(id, AVSegmentProperty_RotateX, [&](bool b) { return number(s->transitionRotationX(t, b)); });
        both(id, AVSegmentProperty_RotateY, [&](bool b) { return number(s->transitionRotationY(t, b)); });
        both(id, AVSegmentProperty_AnchorPoint, [&](bool b) { return s->transitionAnchorPoint(t, b); });
        both(id, AVSegmentProperty_Point0Offset, [&](bool b) { return s->transitionPoint0Offset(t, b); });
        both(id, AVSegmentProperty_Point0Offset + 1, [&](bool b) { return s->transitionPoint1Offset(t, b); });
        both(id, AVSegmentProperty_Point0Offset + 2, [&](bool b) { return s->transitionPoint2Offset(t, b); });
        both(id, AVSegmentProperty_Point0Offset + 3, [&](bool b) { return s->transitionPoint3Offset(t, b); });
        both(id, AVSegmentProperty_CropTopLeft, [&](bool b) { return s->transitionCropTopLeft(t, b); });
        both(id, AVSegmentProperty_CropBottomRight, [&](bool b) { return s->transitionCropBottomRight(t, b); });
        both(id, AVSegmentProperty_FeatheringX0, [&](bool b) { return number(s->transitionFeatheringLeft(t, b)); });
        both(id, AVSegmentProperty_FeatheringX0 + 1, [&](bool b) { return number(s->transitionFeatheringTop(t, b)); });
        both(id, AVSegmentProperty_FeatheringX0 + 2,
             [&](bool b) { return number(s->transitionFeatheringRight(t, b)); });
        both(id, AVSegmentProperty_FeatheringX0 + 3,
             [&](bool b) { return number(s->transitionFeatheringBottom(t, b)); });
        using Read = int (Segment::*)(int, bool) const;
        // Pointers to the getters, so that one loop can pair each with its code; the order must
        // match the engine's effect codes.
        const Read effects[] = {&Segment::transitionColorSaturation, &Segment::transitionColorBrightness,
                                &Segment::transitionColorContrast,   &Segment::transitionColorWhiteBalance,
                                &Segment::transitionColorExposure,   &Segment::transitionColorHue,
                                &Segment::transitionColorRed,        &Segment::transitionColorGreen,
                                &Segment::transitionColorBlue};
        for (int i = 0; i < 9; ++i) {
            both(id, AVSegmentProperty_EffectColorSaturation + i,
                 [&](bool b) { return number(float((s->*effects[i])(t, b))); });
        }
        // The volume goes to the movie's sound object, while all the values above went to its
        // picture object.
        if (type == QLatin1String("MOVIE"))
            both(s->avId2(), AVSegmentProperty_Volume, [&](bool b) { return number(s->transitionMixVolume(t, b)); });
    } else if (isSoundType(type)) {
        both(s->serial(), AVSegmentProperty_Volume, [&](bool b) { return number(s->transitionMixVolume(t, b)); });
    }
}

// Takes no lock itself and does not test the engine pointer: the public methods have done so
// before they get here.
void EnginePropertyPush::run(const Calls &calls) const
{
    for (const Call &call : calls) {
        switch (call.kind) {
        case Call::Property:
            AVEngine_SetSegmentProperty(m_engine, call.id, call.code, call.v[0], call.v[1], call.v[2], call.v[3]);
            break;
        case Call::Font:
            AVEngine_SetTextFontNameStyle(m_engine, call.id, call.family.constData(), call.style.constData());
            break;
        case Call::AddSpan:
            // For this kind the code field carries the span id and the spanId field the easing,
            // which is why they appear in this order.
            AVEngine_AddSegmentTransition(m_engine, call.id, call.code, call.spanId, call.v[0], call.v[1]);
            break;
        case Call::SpanProperty:
            AVEngine_SetSegmentTransitionProperty(m_engine, call.id, call.spanId, call.begin ? 1 : 0, call.code,
                                                  call.v[0], call.v[1]);
            break;
        }
    }
}
