// The "Segment" element: a segment's map as XML attributes, its keyframe spans as child elements.
#include "project/model/segment.h"

#include "project/model/segmentkeys.h"

#include <QDebug>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <vector>

namespace {

const QString kSegment = QStringLiteral("Segment");
const QString kTransitions = QStringLiteral("Transitions");
const QString kTransition = QStringLiteral("Transition");
const QString kBegin = QStringLiteral("TBegin");
const QString kEnd = QStringLiteral("TEnd");

bool isXmlCharacter(uint code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// XML 1.0 cannot carry control characters, lone surrogates or U+FFFE/U+FFFF, not even as character references.
// The writer would put them out as they are and the whole document, with every segment after this one, would fail
// to read back; each such character becomes U+FFFD instead.
bool isXmlSafe(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate() || !isXmlCharacter(c.unicode()))
            return false;
    }
    return true;
}

QString xmlSafeText(const QString &text)
{
    // Nearly every text is safe already: it is handed on as it is, without a copy.
    if (isXmlSafe(text))
        return text;
    QString safe;
    safe.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            safe += c;
            safe += text.at(++i);
        } else if (c.isSurrogate() || !isXmlCharacter(c.unicode())) {
            safe += QChar(QChar::ReplacementCharacter);
        } else {
            safe += c;
        }
    }
    return safe;
}

// Attributes in key order: the map's own order is arbitrary, and a stable order keeps saved projects and undo
// snapshots comparable.
void writeTexts(const SegmentPropertyMap &map, QXmlStreamWriter &writer)
{
    using Text = QHash<QString, QString>::const_iterator;
    const QHash<QString, QString> &texts = map.texts();
    std::vector<Text> sorted;
    sorted.reserve(size_t(texts.size()));
    for (Text text = texts.cbegin(); text != texts.cend(); ++text)
        sorted.push_back(text);
    std::sort(sorted.begin(), sorted.end(), [](const Text &a, const Text &b) { return a.key() < b.key(); });
    for (const Text &text : sorted)
        writer.writeAttribute(text.key(), xmlSafeText(text.value()));
}

void writeState(const SegmentPropertyMap *state, const QString &element, QXmlStreamWriter &writer)
{
    if (!state)
        return;
    writer.writeStartElement(element);
    writeTexts(*state, writer);
    writer.writeEndElement();
}

// One shared text for each attribute name met on this thread: thousands of segments name the same few dozen
// properties, and a copy of the name for each of them would be an allocation each. Names past the bound are
// copied as they come.
QString sharedName(const QStringRef &name)
{
    constexpr int kMostNames = 4096;
    thread_local QHash<uint, QString> names;
    const uint key = qHash(name);
    const auto found = names.constFind(key);
    if (found != names.cend() && *found == name)
        return *found;
    QString text = name.toString();
    if (found == names.cend() && names.size() < kMostNames)
        names.insert(key, text);
    return text;
}

// Stores every attribute of the current start tag as text. A reserved name would stand where keyframes belong and
// a prefixed one could not be written back without its namespace; both are left out.
void readTexts(const QXmlStreamReader &reader, SegmentPropertyMap *map)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QString name = sharedName(attribute.qualifiedName());
        if (!attribute.prefix().isEmpty() || SegmentPropertyMap::isReservedKey(name)) {
            qWarning().noquote() << "Load segment from xml: attribute" << name << "of" << reader.name()
                                 << "ignored at line" << reader.lineNumber();
            continue;
        }
        map->setText(name, attribute.value().toString());
    }
}

void skipMisplaced(QXmlStreamReader &reader)
{
    qWarning().noquote() << "Load segment from xml: misplaced" << reader.name() << "skipped at line"
                         << reader.lineNumber();
    reader.skipCurrentElement();
}

} // namespace

void Segment::saveToXml(QXmlStreamWriter &writer) const
{
    writePropertiesXml(properties(), writer);
}

void Segment::writePropertiesXml(const SegmentPropertyMap *map, QXmlStreamWriter &writer)
{
    writer.writeStartElement(kSegment);
    if (map) {
        writeTexts(*map, writer);
        if (map->hasTransitionList()) {
            writer.writeStartElement(kTransitions);
            for (int index = 0; index < map->transitionCount(); ++index) {
                const TransitionMap *transition = map->transitionAt(index);
                writer.writeStartElement(kTransition);
                writeTexts(*transition, writer);
                writeState(transition->stateMap(true), kBegin, writer);
                writeState(transition->stateMap(false), kEnd, writer);
                writer.writeEndElement();
            }
            writer.writeEndElement();
        }
    }
    writer.writeEndElement();
}

bool Segment::loadFromXml(SegmentPropertyMap *map, QXmlStreamReader &reader)
{
    Q_ASSERT(map);
    if (!reader.isStartElement() || reader.name() != kSegment) {
        qWarning().noquote() << "Load segment from xml error: not at a Segment element, at line"
                             << reader.lineNumber();
        return true;
    }
    readTexts(reader, map);

    TransitionMap *current = nullptr;
    reader.readNext();
    while (!reader.atEnd()) {
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            if (name == kTransitions) {
                // A second list replaces the first, with the spans read into it.
                map->resetTransitionList();
                current = nullptr;
            } else if (name == kTransition) {
                if (!map->hasTransitionList()) {
                    skipMisplaced(reader);
                } else {
                    auto transition = std::make_unique<TransitionMap>();
                    readTexts(reader, transition.get());
                    current = map->appendTransition(std::move(transition));
                }
            } else if (name == kBegin || name == kEnd) {
                if (!current) {
                    skipMisplaced(reader);
                } else {
                    auto state = std::make_unique<SegmentPropertyMap>();
                    readTexts(reader, state.get());
                    current->setStateMap(name == kBegin, std::move(state));
                }
            }
        } else if (reader.isEndElement() && reader.name() == kSegment) {
            return false;
        }
        reader.readNext();
    }

    if (reader.hasError()) {
        qWarning().noquote() << "Load segment from xml error: " + reader.errorString();
        return true;
    }
    return false;
}
