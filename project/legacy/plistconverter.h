#pragma once

// Conversion of the earlier format's keyed-archive property lists into the XML project files: "properties.plist"
// into a "Properties" element, "project.plist" into a "Project" element with one "Segment" per segment. The
// output is written whole or not at all (a temporary file renamed into place), and is well-formed whatever the
// old file holds: values are escaped, keys that cannot be attribute names are left out, numbers that are not
// finite or absurdly large are left empty so that the reader takes its default. The property-list file is never
// changed. A conversion is bounded (output and text bytes, references followed, keys of one dictionary), far above
// any real project: an archive built to expand beyond that is refused with a message and nothing is written.
//
// Entry points: paths are zero-terminated UTF-8; the result is 0 on success, 1 on failure, when the message is
// copied into error (cut to capacity - 1 bytes at a character boundary, then a zero byte; capacity >= 1). No
// exception leaves them. Any thread; no state is kept between calls.

class PlistConverter
{
public:
    int convertProperties(const char *inputPath, const char *outputPath, char *error, int capacity) const;
    int convertProject(const char *inputPath, const char *outputPath, char *error, int capacity) const;
};

int convertPropertiesPlistToXml(const char *inputPath, const char *outputPath, char *error, int capacity);
int convertProjectPlistToXml(const char *inputPath, const char *outputPath, char *error, int capacity);

// The converters the project loader installs (ProjectLoader::LegacyConverter).
int AVEngine_ConvertLegacyPlistProperties(const char *inputPath, const char *outputPath, char *error, int capacity);
int AVEngine_ConvertLegacyPlistProject(const char *inputPath, const char *outputPath, char *error, int capacity);
