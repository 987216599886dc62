#pragma once

#include <QString>

class Segment;

namespace SegmentKeys {
// The media file of a picture, drawing, movie, music or voice segment.
inline const QString File = QStringLiteral("File");
// The photo or music library item a movie or a music track came from; empty when absent.
inline const QString PHLocalId = QStringLiteral("PHLocalId");
// The shown window of a movie or a sound, in media seconds.
inline const QString TrimStart = QStringLiteral("TrimStart");
inline const QString TrimDuration = QStringLiteral("TrimDuration");
} // namespace SegmentKeys

// How the media kinds store and find their "File". A file directly inside the project directory is stored as its
// bare name, so that a project keeps working when its directory moves; any other file keeps its path. A path read
// from a project file is outside input: it is only ever used as a local file (the media openers refuse anything
// else), and files are deleted only inside the project directory.
//
// Plain functions without state; any thread.
namespace SegmentMediaFile {

// A value with neither "/" nor "\": a name inside the project directory.
bool isBareName(const QString &stored);

// The text to store for path: its file name when it lies directly in projectDirectory (the directory followed by
// one separator), else path unchanged. A file in a subdirectory or in a sibling directory whose name merely begins
// with the project's keeps its whole path.
QString storedForm(const QString &path, const QString &projectDirectory);

enum class Rerooting {
    Documents, // an absolute path under an older documents location is looked up in the current one
    None       // voice recordings live in the temporary directory and are taken as stored
};

// The path of a stored value: empty for an empty value; a bare name joined to projectDirectory (empty without a
// project directory); with Documents, a missing path containing "/Documents/" re-rooted at the current documents
// location by file name when that file exists; anything else as stored.
QString resolve(const QString &stored, const QString &projectDirectory, Rerooting rerooting);

// Stores path as the segment's "File" in its stored form for the segment's project directory (none without a
// listener). On the thread that owns the segment.
void setSegmentFile(Segment *segment, const QString &path);

// The path of the segment's "File" (resolve with the segment's project directory).
QString segmentFilePath(const Segment *segment, Rerooting rerooting);
// The path a stored "File" value has for the segment, whether or not the segment holds it now.
QString segmentFilePath(const Segment *segment, const QString &stored, Rerooting rerooting);

// The stored value when bare, else its file-name part; empty for an empty value.
QString displayName(const QString &stored);

// Whether path names a local regular file (not a resource, a directory or a device) that the model may read.
bool isReadableLocalFile(const QString &path);

// Whether path names an existing file directly inside directory, after following links: the only files that
// clean-up of a project directory may delete.
bool liesInDirectory(const QString &path, const QString &directory);

// The segment's "TimeStamp", filled in from the file's modification time (milliseconds since 1970) when it is 0
// and the file exists; *filled becomes true when it was filled. 0 when neither is known.
double timeStampFromFile(Segment *segment, const QString &path, bool *filled);

} // namespace SegmentMediaFile
