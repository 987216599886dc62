/*
 * Holds the open project in memory and moves it to and from disk. Documents are built whole in
 * memory and then handed to StagedFiles, so a failed XML writer leaves the old files as they are;
 * reading turns files into property maps that go back to the caller. The segment list, its
 * parallel item list and the id index change together under m_mutex. The load watch and the loader
 * list have locks of their own, and where locks nest the order is m_mutex, m_loadWatchMutex,
 * m_loadersMutex. Undo snapshots are segment documents in the project's history directory, while
 * m_undo keeps their paths and the current position.
 */
#include "project/storage/projectmanager.h"

#include "app/services/metrics.h"
#include "project/storage/directorytree.h"
#include "project/storage/projectloader.h"
#include "project/storage/projectname.h"
#include "project/storage/stagedfiles.h"
#include "project/model/projectxmlreader.h"
#include "project/model/segment.h"

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <mutex>

namespace {

// Guards workingDirectoryPath, a single value shared by the whole process and not by one manager.
std::mutex workingDirectoryMutex;
// Empty means not chosen yet: workingDirectory() then fills in the default.
QString workingDirectoryPath;

const QString kExamples = QStringLiteral("Examples");
// A file of this name makes a directory under Projects a folder of projects. projectOfDirectory
// tests for it both ways: a project must not have it, and the parent of a nested project must.
const QString kFolderMarker = QStringLiteral(".folder");

// The check made before a name and folder become part of a path that is read, written or removed.
// The path builders further down join their arguments unchecked, so a new file operation has to
// call this first.
bool validProject(const QString &name, const QString &folder)
{
    if (ProjectName::isValid(name) && ProjectName::isValidFolder(folder))
        return true;
    qWarning().noquote() << "Refused project name" << name << "in folder" << folder;
    return false;
}

// Six significant digits with a dot as decimal point whatever the locale: 29.97 gives "29.97", 30
// gives "30" and 1234.567 gives "1234.57". Long durations therefore lose their last decimals in
// the file.
QString floatText(float value)
{
    return QString::number(double(value), 'g', 6);
}

// Alpha first, padded to eight digits: 0x0000ff00 gives "#0000ff00", which QColor reads back with
// its alpha. Without the padding it would be "#ff00", which is no longer that form.
QString colorText(QRgb color)
{
    return QStringLiteral("#%1").arg(color, 8, 16, QLatin1Char('0'));
}

// The "backgroundColor" rule: legacy "{r, g, b, a}" fractions, else the toolkit's colour names; empty keeps.
void readBackgroundColor(const QStringRef &text, ProjectManager *manager)
{
    if (text.isEmpty())
        return;
    // At least one character must stand between the braces; "{}" falls through to the colour
    // names, matches none and ends as opaque black.
    if (text.size() >= 3 && text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}'))) {
        const QVector<QStringRef> sections = text.mid(1, text.size() - 2).split(QLatin1Char(','));
        int parts[4];
        bool inRange = true;
        for (int i = 0; i < 4; ++i) {
            // A missing or unreadable part counts as 0, parts after the fourth are ignored, and
            // the conversion truncates: "{1, 0.5}" gives 255, 127, 0, 0, a fully transparent
            // colour.
            const float fraction = i < sections.size() ? sections.at(i).trimmed().toFloat() : 0.0f;
            parts[i] = int(fraction * 255.0f);
            inRange = inRange && parts[i] >= 0 && parts[i] <= 255;
        }
        // One part out of range discards the whole colour for transparent black, as with 1.5,
        // which gives 382. An unknown colour name below ends as opaque black instead.
        manager->setBackgroundColor(inRange ? qRgba(parts[0], parts[1], parts[2], parts[3]) : 0x00000000);
        return;
    }
    // This branch also reads the "#aarrggbb" text that colorText writes, so a saved colour comes
    // back unchanged.
    const QColor color(text.toString());
    manager->setBackgroundColor(color.isValid() ? color.rgba() : 0xff000000);
}

// The root "Project" with one "Segment" element per item (a segment or a map); stops after the first one the
// writer fails on.
template <typename Items, typename WriteOne>
void writeSegmentDocument(QXmlStreamWriter &writer, const Items &items, const WriteOne &writeOne)
{
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Project"));
    for (const auto &item : items) {
        writeOne(item);
        // Stopping early just saves work: the closing calls still run, and xmlDocument throws the
        // document away because the same error is still set.
        if (writer.hasError())
            break;
    }
    writer.writeEndElement();
    writer.writeEndDocument();
}

// The live segments alone, which is what an undo snapshot holds; the inert entries are not part of
// it.
void writeSegments(QXmlStreamWriter &writer, const QList<Segment *> &segments)
{
    writeSegmentDocument(writer, segments, [&writer](const Segment *segment) { segment->saveToXml(writer); });
}

// The project file: the segments, then the inert entries as they were read.
void writeProjectSegments(QXmlStreamWriter &writer, const QList<Segment *> &segments,
                          const SegmentPropertyMapList &inert)
{
    // Borrowed pointers, gathered so that both kinds go through one writer. They stay owned by the
    // segments and by the inert list, so neither may change until the document is finished; the
    // save methods hold m_mutex for that.
    QList<const SegmentPropertyMap *> maps;
    for (const Segment *segment : segments)
        maps.append(segment->properties());
    for (const auto &map : inert)
        maps.append(map.get());
    writeSegmentDocument(writer, maps,
                         [&writer](const SegmentPropertyMap *map) { Segment::writePropertiesXml(map, writer); });
}

// For maps that have no Segment object, such as a list that was read or converted and is written
// straight back.
void writeSegmentMaps(QXmlStreamWriter &writer, const SegmentPropertyMapList &maps)
{
    writeSegmentDocument(writer, maps, [&writer](const std::unique_ptr<SegmentPropertyMap> &map) {
        Segment::writePropertiesXml(map.get(), writer);
    });
}

// The document that fill writes, formatted as the project files are (four blanks a level) or, for undo snapshots,
// on one line; empty when the writer failed.
template <typename Fill>
QByteArray xmlDocument(bool formatted, const Fill &fill)
{
    // Must be declared before the buffer, which writes into it through a pointer.
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    if (formatted) {
        writer.setAutoFormatting(true);
        writer.setAutoFormattingIndent(4);
    }
    fill(writer);
    // Empty is the failure signal. A document that succeeded holds at least its declaration and
    // root element, so callers can test isEmpty() without a separate flag.
    return writer.hasError() ? QByteArray() : document;
}

// Puts one document in place whole or not at all (the old file stays untouched on any failure): 0, -1 (the file
// cannot be made or may not be written), -2 (the writer or the write failed).
int writeDocument(const QString &path, const QByteArray &document, const char *failure)
{
    // An empty document is turned into -2 before StagedFiles sees it; otherwise a failed writer
    // would replace a good file with an empty one.
    const int result = document.isEmpty() ? -2 : StagedFiles::write(path, document);
    if (result != 0)
        qWarning().noquote() << failure << path;
    return result;
}

// Gives a failure that is never 0, because 0 means success to the callers. readSegmentMaps can
// fail on the result of Segment::loadFromXml while the reader itself has no error set, and
// CustomError stands in for that case.
int readerError(const QXmlStreamReader &reader)
{
    return reader.error() != QXmlStreamReader::NoError ? int(reader.error()) : int(QXmlStreamReader::CustomError);
}

// The name of the media file that a stored map names: the file-name part of "File", else a bare "URL"; empty when
// it names none.
QString storedFileName(const SegmentPropertyMap *map)
{
    // Just the last part of a stored path counts: "clips/a.mp4" under "File" gives "a.mp4". The
    // same text under "URL" gives nothing, since a separator there means that it is not a bare
    // file name.
    const QString file = map->text(QStringLiteral("File"));
    if (!file.isEmpty())
        return QFileInfo(file).fileName();
    const QString url = map->text(QStringLiteral("URL"));
    return url.contains(QLatin1Char('/')) || url.contains(QLatin1Char('\\')) ? QString() : url;
}

// Reads every "Segment" element of an opened document into maps appended to list; true on a reader error.
bool readSegmentMaps(QXmlStreamReader &reader, SegmentPropertyMapList &list)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Segment")) {
            // The map joins the list before it is filled, so after an error the list ends with a
            // map that may be incomplete. Callers have to go by the return value, not by the
            // list's size.
            list.push_back(std::make_unique<SegmentPropertyMap>());
            if (Segment::loadFromXml(list.back().get(), reader))
                return true;
        }
    }
    return reader.hasError();
}

} // namespace

ProjectManager::ProjectManager() = default;

ProjectManager::~ProjectManager()
{
    // The loaders go first, because their runs use the manager and its segments. The list is
    // swapped out so that the lock is free while managerDestroyed waits for a run to end; with the
    // lock held, a detachLoader call made meanwhile would block.
    QList<ProjectLoader *> loaders;
    {
        std::lock_guard<std::mutex> lock(m_loadersMutex);
        loaders.swap(m_loaders);
    }
    for (ProjectLoader *loader : qAsConst(loaders))
        loader->managerDestroyed();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Segments still in the project belong to the manager and are deleted here. Removed or cleared
    // ones are not, and the items are left alone in either case.
    qDeleteAll(m_segments);
    m_segments.clear();
    m_items.clear();
    m_segmentsById.clear();
}

// ---- The projects tree ----

QString ProjectManager::workingDirectory()
{
    // The default is looked up on the first call and then kept. It can be empty when the platform
    // names no documents directory, and projectsDirectory then returns empty as well.
    std::lock_guard<std::mutex> lock(workingDirectoryMutex);
    if (workingDirectoryPath.isEmpty())
        workingDirectoryPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return workingDirectoryPath;
}

// Setting an empty path brings the documents directory back at the next workingDirectory() call.
void ProjectManager::setWorkingDirectory(const QString &path)
{
    std::lock_guard<std::mutex> lock(workingDirectoryMutex);
    workingDirectoryPath = path;
}

// Creates the directory when it is missing, so merely asking for a project's path can touch the
// disk. An empty result means that there is no working directory or that Projects could not be
// made.
QString ProjectManager::projectsDirectory()
{
    const QString working = workingDirectory();
    if (working.isEmpty())
        return QString();
    QDir directory(working);
    const QString projects = QStringLiteral("Projects");
    if (!directory.exists(projects) && !directory.mkpath(projects)) {
        qWarning().noquote() << "Cannot create project directory: " + projects + " in " + working;
        return QString();
    }
    return QFileInfo(directory.filePath(projects)).absoluteFilePath();
}

// Gives "<projects>/name" for an empty folder and "<projects>/folder/name" otherwise. The other
// path builders below extend this result, so the layout of the tree is decided here.
QString ProjectManager::projectDirectory(const QString &name, const QString &folder)
{
    const QString projects = projectsDirectory();
    if (folder.isEmpty())
        return projects + QLatin1Char('/') + name;
    return projects + QLatin1Char('/') + folder + QLatin1Char('/') + name;
}

QString ProjectManager::projectFilePath(const QString &name, const QString &folder)
{
    return projectDirectory(name, folder) + QStringLiteral("/project.xml");
}

QString ProjectManager::legacyProjectFilePath(const QString &name, const QString &folder)
{
    return projectDirectory(name, folder) + QStringLiteral("/project.plist");
}

QString ProjectManager::propertiesFilePath(const QString &name, const QString &folder)
{
    return projectDirectory(name, folder) + QStringLiteral("/properties.xml");
}

QString ProjectManager::legacyPropertiesFilePath(const QString &name, const QString &folder)
{
    return projectDirectory(name, folder) + QStringLiteral("/properties.plist");
}

QString ProjectManager::layoutFilePath(const QString &name, const QString &folder)
{
    return projectDirectory(name, folder) + QStringLiteral("/layout.xml");
}

QString ProjectManager::historyDirectory(const QString &name, const QString &folder)
{
    return projectDirectory(name, folder) + QStringLiteral("/history");
}

// Three is the least width, not a limit: 7 gives "project007.xml" and 1000 gives
// "project1000.xml".
QString ProjectManager::historyFilePath(const QString &name, const QString &folder, int number)
{
    return historyDirectory(name, folder) + QLatin1Char('/')
           + QStringLiteral("project%1.xml").arg(number, 3, 10, QLatin1Char('0'));
}

bool ProjectManager::isInProjectsTree(const QString &path)
{
    const QString projects = projectsDirectory();
    if (projects.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo entry(path);
    if (!ProjectName::isValid(entry.fileName()))
        return false;
    // Containment is tested on the parent directory, after the entry's own name has passed the
    // name check above.
    return DirectoryTree::isInside(entry.absolutePath(), projects);
}

// Finds the name and folder behind a directory: Projects/Trip gives "Trip" with an empty folder,
// and Projects/Holiday/Trip gives "Trip" in "Holiday" when Holiday has the folder marker. The
// outputs are untouched when the result is false.
bool ProjectManager::projectOfDirectory(const QString &path, QString *name, QString *folder)
{
    // Both sides are canonical, so links and ".." are resolved before the plain text comparisons
    // below. A path that does not exist becomes empty and is refused by the next test.
    const QString projects = QFileInfo(projectsDirectory()).canonicalFilePath();
    const QFileInfo directory(QFileInfo(path).canonicalFilePath());
    if (projects.isEmpty() || !directory.isDir() || !ProjectName::isValid(directory.fileName())
        || QFileInfo::exists(directory.filePath() + QLatin1Char('/') + kFolderMarker))
        return false;
    const QFileInfo parent(directory.absolutePath());
    if (parent.filePath() == projects) {
        *name = directory.fileName();
        folder->clear();
        return true;
    }
    // The grandparent must be the projects directory itself, which limits the tree to one level of
    // folders: Projects/A/B/C is refused because the parent of B is A.
    if (parent.absolutePath() != projects || !ProjectName::isValid(parent.fileName())
        || !QFileInfo::exists(parent.filePath() + QLatin1Char('/') + kFolderMarker))
        return false;
    *name = directory.fileName();
    *folder = parent.fileName();
    return true;
}

void ProjectManager::copyExampleProjects()
{
    const QString projects = projectsDirectory();
    if (projects.isEmpty())
        return;
    const QString examples = projects + QLatin1Char('/') + kExamples;
    // An existing Examples directory is left as it is, with whatever was changed in it. exists()
    // follows links and is false for a dangling one, so the link is asked for separately.
    if (QFileInfo::exists(examples) || QFileInfo(examples).isSymLink())
        return;
    QString error;
    // The callback writes the folder marker into the staging directory, so that Examples counts as
    // a folder of projects; without the marker, projectOfDirectory would take it for a project.
    const bool copied = DirectoryTree::copyStaged(
        QStringLiteral(":/examples"), examples, &error, {}, [](const QString &staging) {
            QFile marker(staging + QLatin1Char('/') + kFolderMarker);
            return marker.open(QIODevice::WriteOnly);
        });
    if (!copied)
        qWarning().noquote() << "Copy example projects failed:" << error;
    else
        qDebug() << "Copy exmaple projects done";
}

int ProjectManager::loadSegmentProperties(SegmentPropertyMapList &list, const QString &name, const QString &folder)
{
    if (!validProject(name, folder))
        return -1;
    return readSegmentList(projectFilePath(name, folder), list);
}

// Returns 0 when the list was read, -1 when the file cannot be opened and the positive reader
// error otherwise. Maps are appended to what the list already holds, and those read before an
// error stay in it.
int ProjectManager::readSegmentList(const QString &path, SegmentPropertyMapList &list, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return -1;
    }
    // Kept beside the reader because the exception below compares the bytes of the whole file:
    // just a file that holds nothing but that exact declaration passes as an empty project.
    const QByteArray content = file.readAll();
    ProjectXmlReader reader(content);
    if (!readSegmentMaps(reader, list))
        return 0;
    // A project that never got a segment may hold only the declaration that an early version wrote.
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
        && content == QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"))
        return 0;
    qWarning().noquote() << "Project segments load error: " + reader.errorString();
    if (error)
        *error = reader.errorString();
    return readerError(reader);
}

// Empty when the writer failed, which writeSegmentList reports as -2.
QByteArray ProjectManager::segmentListDocument(const SegmentPropertyMapList &maps)
{
    return xmlDocument(true, [&maps](QXmlStreamWriter &writer) { writeSegmentMaps(writer, maps); });
}

int ProjectManager::writeSegmentList(const QString &path, const SegmentPropertyMapList &maps)
{
    return writeDocument(path, segmentListDocument(maps), "Project segments save error");
}

// ---- The open project ----

void ProjectManager::setModified(bool modified)
{
    // The exchange sets the flag and tells in one step whether it changed, so each change is
    // logged once. No mutex is taken, which lets the list methods call this while they hold
    // m_mutex.
    if (m_modified.exchange(modified) != modified)
        qDebug("modified = %d", modified ? 1 : 0);
}

// m_mutex is not recursive: a method that locks it must not call another one that does. The
// helpers indexOf, insertAt, indexIds and forgetIds take no lock and expect the caller to hold it.
int ProjectManager::segmentCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_segments.size();
}

Segment *ProjectManager::segmentAt(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // value() gives null for any index out of range, negative ones included.
    return m_segments.value(index, nullptr);
}

QObject *ProjectManager::itemAt(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items.value(index, nullptr);
}

QObject *ProjectManager::itemForSegment(const Segment *segment) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Items lie at the same index as their segments. An unknown segment gives index -1 and so a
    // null item.
    return m_items.value(indexOf(segment), nullptr);
}

bool ProjectManager::containsSegment(const Segment *segment) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Looks up the serial and then compares addresses, so another segment with the same id does
    // not count. The serial is read from the argument, which must therefore still be a living
    // object.
    return segment && m_segmentsById.value(segment->serial()) == segment;
}

// Leaves the modified flag alone, since items are not written to any project file.
void ProjectManager::setItemAt(QObject *item, int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index >= 0 && index < m_items.size())
        m_items[index] = item;
}

void ProjectManager::insertSegment(Segment *segment, QObject *item)
{
    Q_ASSERT(segment);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_segmentsById.value(segment->serial()) == segment) {
        qWarning() << "Segment is already in the project";
        return;
    }
    // Keeps the list sorted by track, then by start. With (track 0, 0 s), (0, 5 s), (1, 0 s) in
    // it, track 0 at 3 s goes to index 1, track 0 at 9 s to index 2 before the later track, and
    // track 2 to the end. A segment with an equal start goes after those already there.
    const int track = segment->trackId();
    const float start = segment->rangeStart();
    // One pass: the first later start on the track wins wherever it lies; failing that, the first later track.
    int laterTrack = -1;
    int laterStart = -1;
    for (int i = 0; i < m_segments.size() && laterStart < 0; ++i) {
        const int other = m_segments.at(i)->trackId();
        if (other > track && laterTrack < 0)
            laterTrack = i;
        else if (other == track && m_segments.at(i)->rangeStart() > start)
            laterStart = i;
    }
    int index = m_segments.size();
    if (laterStart >= 0)
        index = laterStart;
    else if (laterTrack >= 0)
        index = laterTrack;
    insertAt(index, segment, item);
}

// Adds at the end whatever the track and start are, so the order is the caller's responsibility
// here.
void ProjectManager::appendSegment(Segment *segment, QObject *item)
{
    Q_ASSERT(segment);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_segmentsById.value(segment->serial()) == segment) {
        qWarning() << "Segment is already in the project";
        return;
    }
    insertAt(m_segments.size(), segment, item);
}

// Takes the segment out without deleting it or its item; whoever removes it has to look after
// both. An unknown segment is ignored and leaves the modified flag as it was.
void ProjectManager::removeSegment(Segment *segment)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int index = indexOf(segment);
    if (index < 0)
        return;
    forgetIds(segment);
    // A removed segment must also leave the load watch: it would otherwise keep the watch from
    // becoming empty, and the waiting loaders would not be woken by the last remaining one.
    stopWatchingLoad(segment);
    m_segments.removeAt(index);
    m_items.removeAt(index);
    setModified(true);
}

void ProjectManager::removeSegmentAt(int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= m_segments.size())
        return;
    // The ids and the watch are settled while the list still holds the segment at this index;
    // after removeAt the same index names its successor.
    forgetIds(m_segments.at(index));
    stopWatchingLoad(m_segments.at(index));
    m_segments.removeAt(index);
    m_items.removeAt(index);
    setModified(true);
}

// Drops the pointers without deleting the segments, so the caller must have hold of them
// beforehand. The inert entries stay, and the project counts as modified even when the list was
// already empty.
void ProjectManager::clearSegments()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_segments.clear();
    m_items.clear();
    m_segmentsById.clear();
    stopWatchingLoad(nullptr);
    setModified(true);
}

void ProjectManager::resetSegmentTracks()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Segment *segment : qAsConst(m_segments))
        segment->setTrackId(0);
}

// Takes the first match in list order; a uid is not indexed, so this walks the list.
int ProjectManager::indexOfSegmentWithUId(const QString &uid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < m_segments.size(); ++i) {
        if (m_segments.at(i)->uid() == uid)
            return i;
    }
    return -1;
}

// 0 stands for no id. The index holds a segment under its serial and, when it has one, under its
// second id too, so either finds the same segment.
int ProjectManager::indexOfSegmentWithId(int id) const
{
    if (id == 0)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    const Segment *segment = m_segmentsById.value(id);
    return segment ? indexOf(segment) : -1;
}

Segment *ProjectManager::segmentWithId(int id) const
{
    if (id == 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_segmentsById.value(id);
}

int ProjectManager::segmentCountInTrack(int track) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(std::count_if(m_segments.cbegin(), m_segments.cend(),
                             [track](const Segment *segment) { return segment->trackId() == track; }));
}

QObject *ProjectManager::itemAtTrackAndTime(int track, float time) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < m_segments.size(); ++i) {
        const Segment *segment = m_segments.at(i);
        const float start = segment->rangeStart();
        // The start belongs to the segment and the end does not: one that starts at 2 and lasts 3
        // is hit at 4.9 but not at 5, where a following one begins. When segments overlap, the
        // first in the list wins.
        if (segment->trackId() == track && start <= time && time < start + segment->duration())
            return m_items.at(i);
    }
    return nullptr;
}

// Only segments of type "MOVIE" count; without one the end is 0.
float ProjectManager::movieEndTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    float end = 0.0f;
    for (const Segment *segment : m_segments) {
        if (segment->type() == QLatin1String("MOVIE"))
            end = std::max(end, segment->rangeStart() + segment->duration());
    }
    return end;
}

void ProjectManager::updateDuration()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The duration is the latest end, not a sum, so gaps count: segments over 0 to 4 and 10 to 12
    // give 12. Segments without a positive length are passed over, even when they start later than
    // the rest end.
    float end = 0.0f;
    for (const Segment *segment : qAsConst(m_segments)) {
        const float length = segment->duration();
        if (length > 0.0f)
            end = std::max(end, segment->rangeStart() + length);
    }
    m_duration = end;
}

// The caller's array must hold capacity entries. The result is the number written, so a result
// equal to capacity may mean that there were more layers.
int ProjectManager::visualSegmentIds(int *ids, int capacity) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int written = 0;
    for (const Segment *segment : m_segments) {
        if (written >= capacity)
            break;
        if (segment->isLayer())
            ids[written++] = segment->serial();
    }
    return written;
}

namespace {

// A segment that failed counts as finished; otherwise a single unreadable medium would keep a
// loader waiting until its time limit.
bool hasFinishedLoading(const Segment *segment)
{
    return segment->isLoaded() || segment->error() != Segment::NoLoadError;
}

} // namespace

// Besides answering, this rebuilds the watch that segmentLoadChanged works on, so a loader has to
// call it before it waits. With 5 segments of which 2 are loading, counts becomes (3, 5) and the
// result is false. A project without segments counts as loaded.
bool ProjectManager::allSegmentsLoaded(QPair<int, int> *counts) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The watch is filled under its lock: a segment that finishes while it is being filled reports after, and is
    // found in it.
    std::lock_guard<std::mutex> watchLock(m_loadWatchMutex);
    m_stillLoading.clear();
    for (const Segment *segment : m_segments) {
        if (!hasFinishedLoading(segment))
            m_stillLoading.insert(segment);
    }
    const int total = m_segments.size();
    const int loaded = total - m_stillLoading.size();
    if (counts)
        *counts = qMakePair(loaded, total);
    return loaded >= total;
}

void ProjectManager::segmentLoadChanged(const Segment *segment)
{
    std::lock_guard<std::mutex> watchLock(m_loadWatchMutex);
    // The address is looked up before the segment is asked for its state, so a segment outside the
    // watch is not touched. A report that comes while the segment is still loading changes
    // nothing.
    if (!m_stillLoading.contains(segment) || !hasFinishedLoading(segment))
        return;
    m_stillLoading.remove(segment);
    // The loaders are woken just once, when the last awaited segment leaves; earlier reports
    // merely shrink the watch.
    if (m_stillLoading.isEmpty())
        wakeLoadersLocked();
}

// Null empties the whole watch. Taking out the last awaited segment wakes the loaders just as its
// loading would have done.
void ProjectManager::stopWatchingLoad(const Segment *segment)
{
    std::lock_guard<std::mutex> watchLock(m_loadWatchMutex);
    // Nothing was awaited, so there is nobody to wake; without this return, every later removal
    // from a loaded project would signal the loaders.
    if (m_stillLoading.isEmpty())
        return;
    if (segment)
        m_stillLoading.remove(segment);
    else
        m_stillLoading.clear();
    if (m_stillLoading.isEmpty())
        wakeLoadersLocked();
}

// Called with m_loadWatchMutex held. Keeping m_loadersMutex through the loop means that
// detachLoader cannot take a loader off the list in the middle of its call.
void ProjectManager::wakeLoadersLocked() const
{
    std::lock_guard<std::mutex> lock(m_loadersMutex);
    for (ProjectLoader *loader : m_loaders)
        loader->segmentsFinishedLoading();
}

// Takes over a map that gets no Segment object. Project saves write it back after the live
// segments, so the entry survives a load and save.
void ProjectManager::keepInertSegment(std::unique_ptr<SegmentPropertyMap> map)
{
    if (!map)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inertSegments.push_back(std::move(map));
}

int ProjectManager::inertSegmentCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_inertSegments.size());
}

// The pointer is borrowed and the map stays the manager's. Adding further entries does not move
// the map itself, because the list holds owning pointers.
const SegmentPropertyMap *ProjectManager::inertSegmentAt(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return index >= 0 && index < int(m_inertSegments.size()) ? m_inertSegments[size_t(index)].get() : nullptr;
}

// Looks at the open project alone and leaves the undo history out; usedFileNames covers that as
// well.
bool ProjectManager::isFileUsedByOtherSegment(const QString &fileName, const Segment *skip) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Segment *segment : m_segments) {
        if (segment != skip && segment->displayName() == fileName)
            return true;
    }
    // Maps that name no file give an empty stored name, and without this test they would all match
    // an empty fileName.
    return !fileName.isEmpty()
           && std::any_of(m_inertSegments.cbegin(), m_inertSegments.cend(),
                          [&fileName](const auto &map) { return storedFileName(map.get()) == fileName; });
}

// Gathers every name that the live segments, the inert entries or a recorded undo state refer to,
// so a file that only an undo step would bring back still counts as used.
QSet<QString> ProjectManager::usedFileNames() const
{
    QSet<QString> names;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Segment *segment : m_segments)
            names.insert(segment->displayName());
        for (const auto &map : m_inertSegments)
            names.insert(storedFileName(map.get()));
    }
    // Runs after m_mutex has been released, so that reading the snapshots from disk does not hold
    // up users of the segment list.
    for (const QString &path : m_undo.paths()) {
        SegmentPropertyMapList maps;
        readSegmentList(path, maps);
        for (const auto &map : maps)
            names.insert(storedFileName(map.get()));
    }
    // Entries that name no file all added the same empty name, which is taken out once here.
    names.remove(QString());
    return names;
}

void ProjectManager::attachLoader(ProjectLoader *loader)
{
    std::lock_guard<std::mutex> lock(m_loadersMutex);
    m_loaders.append(loader);
}

void ProjectManager::detachLoader(ProjectLoader *loader)
{
    std::lock_guard<std::mutex> lock(m_loadersMutex);
    // Harmless for a loader that is no longer listed, as after the destructor has swapped the list
    // away.
    m_loaders.removeAll(loader);
}

// Compares addresses without touching the segment, so null or an unknown pointer just gives -1.
// m_mutex must be held.
int ProjectManager::indexOf(const Segment *segment) const
{
    for (int i = 0; i < m_segments.size(); ++i) {
        if (m_segments.at(i) == segment)
            return i;
    }
    return -1;
}

// insertSegment and appendSegment both end here, so that lists, id index and modified flag stay in
// step. The caller holds m_mutex and has ruled out duplicates and a bad index.
void ProjectManager::insertAt(int index, Segment *segment, QObject *item)
{
    m_segments.insert(index, segment);
    m_items.insert(index, item);
    indexIds(segment);
    setModified(true);
}

void ProjectManager::indexIds(Segment *segment)
{
    m_segmentsById.insert(segment->serial(), segment);
    // A second id of 0 means that there is none; indexing it would file unrelated segments under
    // the same key.
    if (const int second = segment->avId2())
        m_segmentsById.insert(second, segment);
}

// Removes the ids that the segment reports now. They must be the ones it was inserted with, or the
// index would keep an entry for a segment that has left.
void ProjectManager::forgetIds(const Segment *segment)
{
    m_segmentsById.remove(segment->serial());
    if (const int second = segment->avId2())
        m_segmentsById.remove(second);
}

// ---- Files ----

bool ProjectManager::makeProjectDirectory(const QString &name, const QString &folder) const
{
    if (!validProject(name, folder))
        return false;
    const QString projects = projectsDirectory();
    if (projects.isEmpty())
        return false;
    QDir directory(projects);
    // The folder must exist already; only the project's own directory, the last level, is made
    // here.
    if (!folder.isEmpty() && !directory.cd(folder))
        return false;
    return directory.exists(name) || directory.mkdir(name);
}

// Takes no lock, because both save methods call it with m_mutex held.
QByteArray ProjectManager::projectDocument() const
{
    return xmlDocument(true, [this](QXmlStreamWriter &writer) {
        writeProjectSegments(writer, m_segments, m_inertSegments);
    });
}

// Writes the segments alone; the version in the properties file stays what it was. The lock is
// held through the write, so the list cannot change between the document and the file.
int ProjectManager::saveSegments(const QString &name, const QString &folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!makeProjectDirectory(name, folder))
        return -1;
    return writeDocument(projectFilePath(name, folder), projectDocument(), "Project segments save error");
}

int ProjectManager::saveProjectFiles(const QString &name, const QString &folder, float version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!makeProjectDirectory(name, folder))
        return -1;
    // Both documents are complete before either is staged, so a writer failure in the second
    // cannot leave the first one replaced.
    const QByteArray segments = projectDocument();
    const QByteArray properties = propertiesDocument(version);
    if (segments.isEmpty() || properties.isEmpty()) {
        qWarning("Project save error: the XML writer failed");
        return -2;
    }
    // The segments go in place first: until the properties follow, the old version stays, and a project of an
    // older version reads the new segments right (what a conversion changed is marked in them), while the new
    // version with the old segments would read them in the wrong units.
    StagedFiles files;
    // The first result other than 0 ends the sequence and is returned; commit runs only when both
    // files have been staged.
    int result = files.stage(projectFilePath(name, folder), segments);
    if (result == 0)
        result = files.stage(propertiesFilePath(name, folder), properties);
    if (result == 0)
        result = files.commit();
    if (result != 0) {
        qWarning().noquote() << "Project save error:" << name << "was not saved";
        return result;
    }
    // Adopted only once both files are in place. saveProperties writes m_version, so setting it
    // earlier would let a failed save mark old segments with the new version.
    m_version.store(version);
    return 0;
}

// Returns 0, -1 for a refused name or a file that cannot be opened, or the reader's error. Values
// read before an error have already been applied.
int ProjectManager::loadProperties(const QString &name, const QString &folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!validProject(name, folder))
        return -1;
    QFile file(propertiesFilePath(name, folder));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    ProjectXmlReader reader(file.readAll());
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("Properties"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        auto has = [&attributes](const char *key) { return attributes.hasAttribute(QLatin1String(key)); };
        auto value = [&attributes](const char *key) { return attributes.value(QLatin1String(key)); };
        // An attribute that is absent leaves its member as it was, so files without the newer keys
        // still load. One that is present but no number reads as 0.
        if (has("version"))
            m_version.store(value("version").toFloat());
        if (has("direction"))
            m_direction = value("direction").toInt() == 1;
        if (has("resolution"))
            m_resolution = value("resolution").toInt();
        if (has("frameRate"))
            m_frameRate = value("frameRate").toFloat();
        if (has("duration"))
            m_duration = value("duration").toFloat();
        if (has("fixCoverImage"))
            m_fixCoverImage = value("fixCoverImage").toInt() == 1;
        // Clamped to 0.125 through 1: "3" becomes 1, while "0" or an unreadable text becomes
        // 0.125.
        if (has("imageScale"))
            m_imageScale = std::min(1.0f, std::max(0.125f, value("imageScale").toFloat()));
        if (has("edit"))
            m_edit = value("edit").toInt() == 1;
        // Runs with m_mutex held, so setBackgroundColor must not lock it; the colour is kept in an
        // atomic instead.
        if (has("backgroundColor"))
            readBackgroundColor(value("backgroundColor"), this);
        if (has("segmentMode")) {
            const int mode = value("segmentMode").toInt();
            // A mode other than 0 or 1 falls back to 0.
            m_segmentMode = (mode == 0 || mode == 1) ? mode : 0;
        }
    }
    if (reader.hasError()) {
        qWarning().noquote() << "Project properties load error: " + reader.errorString();
        return int(reader.error());
    }
    return 0;
}

// The version is a parameter because saveProjectFiles writes one that the manager has not adopted
// yet. Each attribute here has its counterpart in loadProperties, and a new one needs both.
QByteArray ProjectManager::propertiesDocument(float version) const
{
    return xmlDocument(true, [this, version](QXmlStreamWriter &writer) {
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("Properties"));
        writer.writeAttribute(QStringLiteral("version"), floatText(version));
        writer.writeAttribute(QStringLiteral("direction"), m_direction ? QStringLiteral("1") : QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("resolution"), QString::number(m_resolution));
        writer.writeAttribute(QStringLiteral("frameRate"), floatText(m_frameRate));
        writer.writeAttribute(QStringLiteral("duration"), floatText(m_duration));
        writer.writeAttribute(QStringLiteral("fixCoverImage"),
                              m_fixCoverImage ? QStringLiteral("1") : QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("imageScale"), floatText(m_imageScale));
        writer.writeAttribute(QStringLiteral("edit"), m_edit ? QStringLiteral("1") : QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("backgroundColor"), colorText(m_backgroundColor.load()));
        writer.writeAttribute(QStringLiteral("segmentMode"), QString::number(m_segmentMode));
        writer.writeEndElement();
        writer.writeEndDocument();
    });
}

int ProjectManager::saveProperties(const QString &name, const QString &folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!validProject(name, folder))
        return -1;
    // Writes the version the project already has, so saving properties alone never claims a newer
    // format for the segments on disk.
    return writeDocument(propertiesFilePath(name, folder), propertiesDocument(m_version.load()),
                         "Project properties save error");
}

int ProjectManager::loadLayout()
{
    if (!validProject(m_name, m_folder))
        return -1;
    QFile file(layoutFilePath(m_name, m_folder));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    ProjectXmlReader reader(file.readAll());
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("Layout"))
            continue;
        // Adds to the layout in memory: keys from the file replace existing values, and keys the
        // file lacks stay.
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            m_layout.insert(attribute.name().toString(), attribute.value().toInt());
    }
    if (reader.hasError()) {
        qWarning().noquote() << "Layout parameters load error: " + reader.errorString();
        return int(reader.error());
    }
    return 0;
}

int ProjectManager::saveLayout()
{
    if (!validProject(m_name, m_folder))
        return -1;
    const QByteArray document = xmlDocument(true, [this](QXmlStreamWriter &writer) {
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("Layout"));
        // Sorted so that an unchanged layout writes the same bytes every time.
        QStringList keys = m_layout.keys();
        std::sort(keys.begin(), keys.end());
        for (const QString &key : qAsConst(keys))
            writer.writeAttribute(key, QString::number(m_layout.value(key)));
        writer.writeEndElement();
        writer.writeEndDocument();
    });
    return writeDocument(layoutFilePath(m_name, m_folder), document, "Layout parameters save error");
}

// A missing key means that the area is shown.
bool ProjectManager::l1MediaAreaHidden() const
{
    const auto found = m_layout.constFind(QStringLiteral("L1_MediaAreaHidden"));
    return found != m_layout.constEnd() && found.value() != 0;
}

// ---- Picture sizes ----

QPair<float, float> ProjectManager::aspectRatioParts() const
{
    // The ratios are written for the wide direction; any resolution outside 1 to 5 means 4:3.
    QPair<float, float> parts;
    switch (m_resolution) {
    case 1: parts = qMakePair(16.0f, 9.0f); break;
    case 2: parts = qMakePair(1.0f, 1.0f); break;
    case 3: parts = qMakePair(5.0f, 4.0f); break;
    case 4: parts = qMakePair(19.5f, 9.0f); break;
    case 5: parts = qMakePair(21.0f, 9.0f); break;
    default: parts = qMakePair(4.0f, 3.0f); break;
    }
    // Upright pictures swap the sides: resolution 1 gives 16:9 when m_direction is set and 9:16
    // otherwise, so aspectRatio() gives about 1.78 or 0.5625.
    if (!m_direction)
        std::swap(parts.first, parts.second);
    return parts;
}

float ProjectManager::aspectRatio() const
{
    const QPair<float, float> parts = aspectRatioParts();
    return parts.first / parts.second;
}

QSize ProjectManager::previewPixelSize() const
{
    // Asks the device and leaves the choice to the overload below, which depends on its arguments
    // and the project's settings alone.
    const Metrics::DeviceClass deviceClass = Metrics::deviceClass();
    return previewPixelSize(deviceClass == Metrics::Tablet, deviceClass == Metrics::SmallPhone,
                            Metrics::devicePixelRatio());
}

QSize ProjectManager::previewPixelSize(bool tablet, bool smallPhone, qreal devicePixelRatio) const
{
    // The wide presets come in a small size for small phones and low-density tablets, a large one otherwise.
    const bool small = tablet ? devicePixelRatio < 2.0 : smallPhone;
    // On a tablet only the density decides: at ratio 1.5, resolution 1 gives 960x540, or 540x960
    // upright. Whole pixels only come near the exact shape for resolutions 4 and 5: 960/442 is
    // 2.172 where 19.5/9 is 2.167, so exact proportions come from aspectRatio().
    QSize size;
    switch (m_resolution) {
    case 1: size = small ? QSize(960, 540) : QSize(1280, 720); break;
    case 2: size = QSize(640, 640); break;
    case 3: size = QSize(640, 512); break;
    case 4: size = small ? QSize(960, 442) : QSize(1280, 590); break;
    case 5: size = small ? QSize(960, 410) : QSize(1280, 548); break;
    default: size = QSize(640, 480); break;
    }
    return m_direction ? size : size.transposed();
}

// ---- Undo snapshots ----

int ProjectManager::addUndo(const QString &name, const QString &folder)
{
    return writeSnapshot(name, folder, false);
}

int ProjectManager::addUndoBase(const QString &name, const QString &folder)
{
    return writeSnapshot(name, folder, true);
}

int ProjectManager::writeSnapshot(const QString &name, const QString &folder, bool base)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int result = writeSnapshotLocked(name, folder, base);
    // A recording that failed has nothing to take back, and a discard after it must not take back an earlier one.
    if (result != 0 && !base)
        m_undo.forgetSaved();
    return result;
}

// The text is compared byte for byte with m_lastRecording to find edits that changed nothing, so
// equal segments have to give equal documents. The caller holds m_mutex.
QByteArray ProjectManager::snapshotDocument() const
{
    return xmlDocument(false, [this](QXmlStreamWriter &writer) { writeSegments(writer, m_segments); });
}

// Expects m_mutex held. The history directory is made when needed, but a project directory that
// does not exist is an error, not something to create.
int ProjectManager::writeSnapshotLocked(const QString &name, const QString &folder, bool base)
{
    if (!validProject(name, folder))
        return -1;
    QDir project(projectDirectory(name, folder));
    const QString history = QStringLiteral("history");
    if (!project.exists() || (!project.exists(history) && !project.mkdir(history)))
        return -1;
    const QByteArray document = snapshotDocument();
    // The edit since the last recording changed nothing: that recording holds the state before this edit too.
    if (!base && !m_lastRecording.isEmpty() && document == m_lastRecording)
        return 0;
    const QString path = historyFilePath(name, folder, m_undo.nextSnapshotNumber());
    const int result = writeDocument(path, document, "Undo project segments save error");
    // Cleared before the result is tested: after a failed write or a base recording there is
    // nothing to compare with, so the next addUndo writes a file.
    m_lastRecording.clear();
    if (result != 0)
        return result;
    // The path enters the history only after its file has been written, so a failed write adds no
    // step.
    if (base) {
        m_undo.pushBase(path);
    } else {
        m_undo.push(path);
        m_lastRecording = document;
    }
    return 0;
}

// Null means that the file could not be read whole; an empty list is a valid state without
// segments. Maps from a damaged snapshot are dropped together, so that no half state is restored.
std::unique_ptr<SegmentPropertyMapList> ProjectManager::readSnapshot(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto list = std::make_unique<SegmentPropertyMapList>();
    ProjectXmlReader reader(file.readAll());
    if (readSegmentMaps(reader, *list)) {
        qWarning().noquote() << "Undo project segments load error: " + reader.errorString();
        return nullptr;
    }
    return list;
}

std::unique_ptr<SegmentPropertyMapList> ProjectManager::loadUndoSnapshot()
{
    // The segments are about to be replaced, so the last recording no longer describes the state
    // before the next edit. m_mutex is not held in this method, because this call and addUndoBase
    // take it themselves.
    forgetLastRecording();
    // Both values are taken before addUndoBase can extend the history, and the test after it uses
    // them again, so the two tests agree on whether the current state was recorded just now.
    const int count = m_undo.count();
    const int position = m_undo.position();
    if (count >= 1 && position + 1 == count) {
        // The current state must be kept for redo before anything is undone; without it, refuse the undo.
        if (addUndoBase(m_name, m_folder) != 0)
            return nullptr;
    }
    // Where the history stands with the current state recorded: a step whose file cannot be read comes back here.
    const ProjectUndoHistory::State recorded = m_undo.state();
    // The state just recorded equals the current one, so this step passes over it; the step below
    // then reaches the one to restore.
    if (count >= 1 && position + 1 == count)
        m_undo.stepBack();
    else if (!m_undo.afterUndo() && m_undo.position() >= 0 && m_undo.position() < m_undo.count())
        m_undo.stepBack();
    const QString path = m_undo.stepBack();
    if (path.isEmpty()) {
        m_undo.setState(recorded);
        return nullptr;
    }
    auto list = readSnapshot(path);
    if (!list)
        m_undo.setState(recorded);
    return list;
}

std::unique_ptr<SegmentPropertyMapList> ProjectManager::loadRedoSnapshot()
{
    forgetLastRecording();
    const ProjectUndoHistory::State before = m_undo.state();
    // Nothing is recorded first, unlike in loadUndoSnapshot. If the file cannot be read, the
    // position goes back to where it was and the redo stays available.
    const QString path = m_undo.stepForward();
    if (path.isEmpty())
        return nullptr;
    auto list = readSnapshot(path);
    if (!list)
        m_undo.setState(before);
    return list;
}

// For an edit that recorded a snapshot and then changed nothing: when the segments still give the
// recorded document, the recording is taken back and the result is true. Without a recording to
// compare with, nothing happens.
bool ProjectManager::dropUnchangedUndo()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_lastRecording.isEmpty() || snapshotDocument() != m_lastRecording)
        return false;
    m_undo.restoreSaved();
    m_lastRecording.clear();
    return true;
}

// Takes the last recording back without comparing. Forgetting its text as well makes the next
// addUndo write a new snapshot instead of taking the discarded one as still valid.
void ProjectManager::discardLastUndo()
{
    m_undo.restoreSaved();
    forgetLastRecording();
}

void ProjectManager::forgetLastRecording()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastRecording.clear();
}

void ProjectManager::removeHistory(const QString &name, const QString &folder)
{
    if (validProject(name, folder) && !DirectoryTree::remove(historyDirectory(name, folder)))
        qWarning() << "Remove history directory failed";
    // The history in memory is emptied even when the directory could not be removed.
    m_undo.clear();
    forgetLastRecording();
}
