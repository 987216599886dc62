#pragma once

#include <QRgb>
#include <QSizeF>
#include <QString>

class ProjectManager;
class QPixmap;
class Segment;
class VideoThumbnails;

// The channel from the segments to the editor: reports of load state, range and waveform changes, and the facts
// that only the editor knows (the open project, the look of timeline labels, what the engine read of the media).
//
// Segments call it from the GUI thread and from their loading tasks on the asset loading pool, so an
// implementation must accept every call on any thread and move GUI work to its own thread. Segments never delete
// their listener, hence no public destructor.
class SegmentListener
{
public:
    // Every load state change, after it is stored, on the thread that made it.
    virtual void segmentStateChanged(Segment *segment, int newState) = 0;
    // After the segment's start or timeline length was stored.
    virtual void segmentRangeChanged(Segment *segment) = 0;

    // The open project's manager, owned by the listener.
    virtual ProjectManager *projectManager() = 0;
    // The open project's directory, without a trailing separator.
    virtual QString projectDirectory() = 0;

    // Label texts of a timeline cover whose media is unreadable (load error 1) or missing (load error 2).
    virtual QString loadErrorText() = 0;
    virtual QString fileNotFoundText() = 0;

    // The look of the load-error label: left and right inset in points, fill, text colour, starting pixel size.
    virtual float errorLabelMargin() = 0;
    virtual QRgb errorLabelBackgroundColor() = 0;
    virtual QRgb errorLabelTextColor() = 0;
    virtual float errorLabelFontSize() = 0;

    // The look of the labels on music and text covers: inset, the two text colours drawn apart by the offset,
    // pixel size.
    virtual float coverLabelMargin() = 0;
    virtual QRgb coverLabelLightColor() = 0;
    virtual QRgb coverLabelDarkColor() = 0;
    virtual float coverLabelShadowOffset() = 0;
    virtual float coverLabelFontSize() = 0;

    // Shown for a music segment without title and artist, and for an empty text segment.
    virtual QString musicPlaceholderText() = 0;
    virtual QString noTextPlaceholderText() = 0;

    // What the engine read of a movie's media, by the segment's serial; other kinds get 0 or null.
    virtual int engineVideoThumbnailCount(Segment *segment) = 0;
    // A new picture that the caller owns, or null.
    virtual QPixmap *engineVideoThumbnail(Segment *segment, int index) = 0;
    // The engine may free its thumbnails of this movie.
    virtual void releaseEngineVideoThumbnails(Segment *segment) = 0;
    // Seconds; 0 when the engine has none or the segment is no movie.
    virtual float engineVideoDuration(Segment *segment) = 0;
    // Seconds of a movie's (through its second engine id), a music's or a voice's sound; 0 otherwise.
    virtual float engineSoundDuration(Segment *segment) = 0;
    // The natural video size in pixels; (-1, -1) when the engine has none.
    virtual QSizeF engineVideoSize(Segment *segment) = 0;
    // Sound metadata of a music segment; empty when none.
    virtual QString engineSoundTitle(Segment *segment) = 0;
    virtual QString engineSoundArtist(Segment *segment) = 0;

    // Hands a movie thumbnail, with its ownership, to the thumbnails cache under the movie's file.
    virtual void storeVideoThumbnail(Segment *segment, int index, QPixmap *picture) = 0;
    // The cache's entry for the movie's file, owned by the cache; null for other kinds or when none.
    virtual VideoThumbnails *cachedVideoThumbnails(Segment *segment) = 0;

    // The screen's device pixel ratio, to size cover pictures.
    virtual float devicePixelRatio() = 0;
    // How many waveform values a sound of this length in seconds gets (the caller truncates and caps it).
    virtual float plotValueCount(Segment *segment, float seconds) = 0;
    // A music segment's waveform data has been filled.
    virtual void segmentAudioPlotDataDidReady(Segment *segment) = 0;

protected:
    ~SegmentListener() = default;
};
