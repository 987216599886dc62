#pragma once

#include <QByteArray>
#include <QSize>

#include <atomic>
#include <mutex>
#include <vector>

class Segment;
struct AVEngine;

// Translates a segment's look, kept by the project model as texts, into the engine's values on the engine segment
// of the same id: the full push of every property and keyframe span, the push of one span's begin and end values,
// and a title's text size for a new composition size. Values go as the engine takes them: four floats a property,
// points as x and y, angles in radians, colours as fractions with alpha 1 (the text band keeps its own), sizes and
// offsets as fractions of the composition width W; pixel values of the 1280-wide reference frame are divided by
// 1280 first.
//
// Threads: whatever thread calls (the GUI thread, or a loading thread of the pool). The segment's map is read under
// its lock, and the engine is called only after the lock is released (the model's rule: never hold it while calling
// into the engine's locks). When a split is rewriting keyframes (splitInProgress) the keyframe part waits for the
// split lock, which is taken before the segment's lock, as the split takes them.
class EnginePropertyPush
{
public:
    explicit EnginePropertyPush(AVEngine *engine);

    // Every property, then every keyframe span of the segment (the engine's spans are replaced). Types other than
    // the six of the project get nothing but the cleared spans.
    void pushSegment(const Segment *segment, std::mutex *splitLock, const std::atomic<bool> &splitInProgress);
    // The begin and end values of one keyframe span.
    void pushTransition(const Segment *segment, int transitionId);
    // A title's text size for a composition of `size` (nothing for other kinds).
    void pushTextSize(const Segment *segment, const QSize &size);

private:
    // One facade call, collected while the segment's lock is held and made after.
    struct Call {
        enum Kind { Property, Font, AddSpan, SpanProperty } kind;
        int id;
        int code;      // property code, or the span id of AddSpan
        int spanId;    // SpanProperty: the span; AddSpan: the easing
        bool begin;
        float v[4];
        QByteArray family, style;
    };
    using Calls = std::vector<Call>;

    void collectVisual(const Segment *segment, Calls &calls) const;
    void collectSound(const Segment *segment, int id, Calls &calls) const;
    void collectSpans(const Segment *segment, Calls &calls) const;
    void collectSpanValues(const Segment *segment, int transitionId, Calls &calls) const;
    void run(const Calls &calls) const;

    AVEngine *m_engine;
    double m_width; // W: the composition size when the push began
    double m_height;
};
