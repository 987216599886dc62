/*
 * Paints a segment's load error label and labels in two tones, taking texts, colours and shadow
 * offset from the segment's listener.
 */
#include "project/segments/segmentcover.h"

#include "project/model/segment.h"
#include "project/model/segmentlistener.h"

#include <QPainter>

namespace SegmentCover {

bool drawLoadErrorIfAny(const Segment *segment, QPainter *painter, const QRect &rect)
{
    const int error = segment->error();
    if (error == Segment::NoLoadError)
        return false;
    if (SegmentListener *listener = segment->listener()) {
        segment->drawLoadError(painter, rect,
                               error == Segment::MediaMissing ? listener->fileNotFoundText()
                                                              : listener->loadErrorText());
    }
    return true;
}

void drawTwoToneLabel(const Segment *segment, QPainter *painter, const std::function<void()> &draw)
{
    SegmentListener *listener = segment->listener();
    if (!listener)
        return;
    // The same offset is subtracted and added back, so the origin returns to where it was provided
    // draw leaves the painter's transform unchanged. The pen is not restored: the light colour
    // stays set afterwards.
    const qreal offset = listener->coverLabelShadowOffset();
    painter->setPen(QColor::fromRgba(listener->coverLabelDarkColor()));
    painter->translate(-offset, -offset);
    draw();
    painter->translate(offset, offset);
    painter->setPen(QColor::fromRgba(listener->coverLabelLightColor()));
    draw();
}

} // namespace SegmentCover
