#include "project/segmentfactory.h"

#include "project/drawingsegment.h"
#include "project/imagesegment.h"
#include "project/moviesegment.h"
#include "project/musicsegment.h"
#include "project/textsegment.h"
#include "project/voicesegment.h"

#include <QDebug>

Segment *createSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener)
{
    if (!properties)
        return nullptr;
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
    qWarning().noquote() << "Segment of unknown type" << type << "left out";
    return nullptr;
}
