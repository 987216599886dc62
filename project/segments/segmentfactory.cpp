/*
 * Picks the segment class by comparing the stored type text with six fixed words, then moves the
 * property map into the new object. The comparison is exact, so "image" in small letters counts as
 * unknown.
 */
#include "project/segments/segmentfactory.h"

#include "project/segments/drawingsegment.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/segments/textsegment.h"
#include "project/segments/voicesegment.h"

#include <QDebug>

Segment *createSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener)
{
    if (!properties)
        return nullptr;
    // Held in a string of its own, because the map is moved away in the branches below.
    const QString type = properties->text(QStringLiteral("Type"));
    if (type == QLatin1String("IMAGE"))
        return new ImageSegment(std::move(properties), listener, false);
    if (type == QLatin1String("DRAWING"))
        return new DrawingSegment(std::move(properties), listener, false);
    if (type == QLatin1String("MOVIE"))
        return new MovieSegment(std::move(properties), listener, false);
    if (type == QLatin1String("TEXT"))
        return new TextSegment(std::move(properties), listener, false);
    if (type == QLatin1String("MUSIC"))
        return new MusicSegment(std::move(properties), listener, false);
    if (type == QLatin1String("VOICE"))
        return new VoiceSegment(std::move(properties), listener, false);
    // Only an unknown type is logged; a null map returns silently above.
    qWarning().noquote() << "Segment of unknown type" << type << "left out";
    return nullptr;
}
