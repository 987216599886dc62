#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

// The reader of every project XML file (segments, properties, layout, undo snapshots). Those files arrive from
// archives and other devices byte for byte, and the toolkit's reader checks the attributes of one element against
// each other, which takes time in the square of their number: a file of one element with a hundred thousand
// attributes would hold the reading thread for most of a minute. So the document is looked over once, in linear
// time, before the reader sees it; an element with more than kMaxAttributes attributes, or a document type
// declaration with an internal subset (whose attribute defaults would add attributes the look-over cannot count,
// and which no project file has), makes the reader start with a custom error saying so, and nothing of the
// document is read.
//
// Project files are UTF-8 (every writer of ours writes it): the text is decoded as UTF-8 whatever its
// declaration says, so that the look-over and the reader see the same characters.
//
// Threads: one reader per thread, like the toolkit's.
class ProjectXmlReader : public QXmlStreamReader
{
public:
    // Far above what any element of ours holds (a segment has fewer than a hundred keys; properties and layout
    // about ten), and small enough that the reader's check stays in the milliseconds.
    static constexpr int kMaxAttributes = 1024;

    explicit ProjectXmlReader(const QByteArray &content);
};
