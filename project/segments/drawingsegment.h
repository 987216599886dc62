#pragma once

#include "project/segments/imagesegment.h"

namespace SegmentKeys {
// The canvas size of a drawing, in pixels.
inline const QString DrawSize = QStringLiteral("DrawSize");
} // namespace SegmentKeys

// A picture that the user painted on the drawing canvas: a PNG file inside the project directory named
// "drawingImage-<n>.png". Every save writes a new file under the next free number and leaves the previous one
// alone (undo snapshots name it; the editor removes files that nothing names when it is left). It never animates.
// Threads, locking and ownership as ImageSegment; saving runs on the GUI thread.
class DrawingSegment final : public ImageSegment
{
public:
    // Rebuilt from stored properties; queues the picture's loading task when a listener is given.
    DrawingSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew);
    // A new, transparent drawing of the canvas size at start for length seconds, saved at once into the project
    // directory and styled by habits when given; queues its loading task when a listener is given. When the
    // picture cannot be saved the drawing has no "File" (filePath is empty).
    DrawingSegment(const QSizeF &drawSize, SegmentListener *listener, const UserHabits *habits, float start,
                   float length);
    // A copy of other at start that uses filePath (a copy of the source's drawing file).
    DrawingSegment(const Segment *other, const QString &filePath, SegmentListener *listener, float start);
    ~DrawingSegment() override;

    // Writes picture, whole, to a new file under the next free name and points "File" at it. False when it
    // cannot be written (a full disk, no project directory): then nothing has changed, neither the segment nor
    // any file.
    bool saveDrawingImage(const QImage &picture);
    // directory/"drawingImage-<n>.png" for the smallest n from 1 whose file does not exist.
    static QString nextDrawingImageName(const QString &directory);
    // The drawing file at full size; null when it cannot be read.
    QImage drawingImage() const;

    bool openAnimatedImage() override;
};
