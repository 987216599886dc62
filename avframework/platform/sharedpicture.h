#pragma once

#include "avframework/platform/boundedpicture.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

// Pictures that many segments show decoded once: a project may hold the same photo thousands of times, and each
// of its segments asks for the same file at the same size. A read is the bounded read of outside pictures
// (BoundedPicture_Read: the same bounds, the same result), shared with every other reader of the same request.
//
// A request is the file (its path, size, modification time and identity on disk) and the decode (bound, aspect
// mode, scaling): a file changed or replaced on disk is a new request and is decoded again. A decoded picture stays
// shared while anyone holds it; once nobody does, the most recently used ones stay for a while, up to
// SharedPicture_RetainedBytes in all, so that a reader that copies the pixels out at once (the engine's picture
// loader) or a timeline rebuilt from a snapshot finds them still. Failures are not kept: each reader of a file that
// cannot be read is told so by its own read.
//
// Threads: any. One process-wide lock guards the cache; it is never held while decoding. Readers of a request that is
// being decoded wait for that decode instead of starting their own.

using SharedPicture = std::shared_ptr<const QImage>;

// The most that pictures nobody holds any more keep of memory.
inline constexpr qint64 SharedPicture_RetainedBytes = 64 * 1024 * 1024;

// BoundedPicture_Read of the file at `path`, decoded only when no reader of the same request holds or retains it.
// Null unless `status` (may be null) receives BoundedPictureReadable; `header` (may be null) receives the header of
// the decode that made the picture.
SharedPicture SharedPicture_Read(const QString &path, const QSize &bound, Qt::AspectRatioMode mode,
                                 bool scaleAfterReading, BoundedPictureStatus *status = nullptr,
                                 BoundedPictureHeader *header = nullptr);
