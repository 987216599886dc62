// bench_hostileprojects: what reading a project file built to cost far more than its size takes. Each case writes
// its input into a temporary working directory, runs the reader on it once, and prints the reader's result, the
// bytes it wrote, the milliseconds it took and the process's peak resident memory:
//
//   expansion        a keyed archive of about 145 KB whose root names one segment of a 64 KiB text 40,000 times,
//                    converted as a legacy "project.plist"
//   keys-<n>         a legacy "properties.plist" of n distinct keys, converted (n = 25000, 200000, 250000)
//   repeated-250000  one of 250,000 keys over 1000 distinct names, converted (every repeat merged into one)
//   open-keys-250000 the same 250,000 keys opened through ProjectLoader::loadProjectProperties, as the editor
//                    does on the GUI thread
//   attributes       a 1 MB "properties.xml" whose element has 100,000 attributes, read by ProjectManager
//
//   usage: bench_hostileprojects [case ...]
//
// Without a case every case runs, each in a process of its own, so that each peak is the case's own.

#include "avframework/platform/avprocessexit.h"
#include "project/legacy/plistconverter.h"
#include "project/storage/projectloader.h"
#include "project/storage/projectmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>

#include <functional>
#include <map>
#include <vector>

#include <sys/resource.h>

namespace {

// The binary property-list form ("bplist00"), enough of it for keyed archives: ASCII texts, integers, UIDs,
// arrays and dictionaries.
class BinaryPlist
{
public:
    int text(const QByteArray &ascii) { return add(marker(0x5, ascii.size()) + ascii); }
    int integer(qint64 value)
    {
        QByteArray bytes(9, '\0');
        bytes[0] = char(0x13);
        qToBigEndian(value, bytes.data() + 1);
        return add(bytes);
    }
    int uid(quint32 index)
    {
        QByteArray bytes(5, '\0');
        bytes[0] = char(0x83);
        qToBigEndian(index, bytes.data() + 1);
        return add(bytes);
    }
    int array(const std::vector<int> &members) { return add(container(0xA, {members})); }
    int dictionary(const std::vector<int> &keys, const std::vector<int> &values)
    {
        return add(container(0xD, {keys, values}));
    }
    // The reader takes object 0 as the root: it is reserved first and filled in last.
    int reserve() { return add(QByteArray()); }
    void setDictionary(int index, const std::vector<int> &keys, const std::vector<int> &values)
    {
        m_objects[std::size_t(index)] = container(0xD, {keys, values});
    }

    QByteArray finish() const
    {
        QByteArray out("bplist00");
        std::vector<quint64> offsets;
        for (const QByteArray &object : m_objects) {
            offsets.push_back(quint64(out.size()));
            out += object;
        }
        const quint64 table = quint64(out.size());
        for (const quint64 offset : offsets)
            out += bigEndian(offset, 8);
        out += QByteArray(6, '\0');
        out += char(8);
        out += char(4);
        out += bigEndian(m_objects.size(), 8) + bigEndian(0, 8) + bigEndian(table, 8);
        return out;
    }

private:
    static QByteArray bigEndian(quint64 value, int size)
    {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[size - 1 - i] = char((value >> (8 * i)) & 0xff);
        return bytes;
    }
    static QByteArray marker(int type, int count)
    {
        if (count < 15)
            return QByteArray(1, char((type << 4) | count));
        return QByteArray(1, char((type << 4) | 0xf)) + char(0x12) + bigEndian(quint64(count), 4);
    }
    // Four-byte references, whatever the number of objects.
    QByteArray container(int type, const std::vector<std::vector<int>> &lists)
    {
        QByteArray bytes = marker(type, int(lists.front().size()));
        for (const auto &list : lists) {
            for (const int reference : list)
                bytes += bigEndian(quint64(reference), 4);
        }
        return bytes;
    }
    int add(const QByteArray &object)
    {
        m_objects.push_back(object);
        return int(m_objects.size()) - 1;
    }

    std::vector<QByteArray> m_objects;
};

// A keyed archive: the archive's objects (each a plist object), their UIDs and the top dictionary around them.
class KeyedArchive
{
public:
    KeyedArchive() : m_top(m_plist.reserve()) { add(m_plist.text("$null")); }
    BinaryPlist &plist() { return m_plist; }
    // Appends a plist object to "$objects"; its UID.
    int add(int plistObject)
    {
        m_objects.push_back(plistObject);
        m_uids.push_back(m_plist.uid(quint32(m_objects.size() - 1)));
        return m_uids.back();
    }
    int archivedDictionary(const std::vector<int> &keyUids, const std::vector<int> &valueUids)
    {
        return add(m_plist.dictionary({m_plist.text("NS.keys"), m_plist.text("NS.objects")},
                                      {m_plist.array(keyUids), m_plist.array(valueUids)}));
    }
    int archivedArray(const std::vector<int> &memberUids)
    {
        return add(m_plist.dictionary({m_plist.text("NS.objects")}, {m_plist.array(memberUids)}));
    }
    QByteArray finish(int rootUid)
    {
        m_plist.setDictionary(m_top, {m_plist.text("$archiver"), m_plist.text("$top"), m_plist.text("$objects")},
                              {m_plist.text("NSKeyedArchiver"), m_plist.dictionary({m_plist.text("root")}, {rootUid}),
                               m_plist.array(m_objects)});
        return m_plist.finish();
    }

private:
    BinaryPlist m_plist;
    int m_top;
    std::vector<int> m_objects;
    std::vector<int> m_uids;
};

QByteArray expansionArchive()
{
    KeyedArchive archive;
    BinaryPlist &plist = archive.plist();
    const int segment = archive.archivedDictionary(
        {archive.add(plist.text("Type")), archive.add(plist.text("Text"))},
        {archive.add(plist.text("TEXT")), archive.add(plist.text(QByteArray(65536, 'x')))});
    return archive.finish(archive.archivedArray(std::vector<int>(40000, segment)));
}

// A properties dictionary of count pairs over distinct keys (each key once when distinct is count).
QByteArray keysArchive(int count, int distinct)
{
    KeyedArchive archive;
    BinaryPlist &plist = archive.plist();
    std::vector<int> names;
    for (int i = 0; i < distinct; ++i)
        names.push_back(archive.add(plist.text("k" + QByteArray::number(i))));
    std::vector<int> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back(names[std::size_t(i % distinct)]);
    const int one = archive.add(plist.integer(1));
    return archive.finish(archive.archivedDictionary(keys, std::vector<int>(std::size_t(count), one)));
}

QByteArray attributesDocument(int count)
{
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Properties version=\"7\"";
    for (int i = 0; i < count; ++i)
        document += " k" + QByteArray::number(i) + "=\"1\"";
    return document + "/>\n";
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

struct Outcome
{
    QString result;
    qint64 outputBytes = -1;
    qint64 inputBytes = 0;
};

using Case = std::function<Outcome(const QString &project, QElapsedTimer &clock)>;

Outcome convert(bool project, const QByteArray &input, const QString &directory, QElapsedTimer &clock)
{
    const QString legacy = directory + (project ? "/project.plist" : "/properties.plist");
    const QString xml = directory + (project ? "/project.xml" : "/properties.xml");
    writeFile(legacy, input);
    QByteArray error(1024, '\0');
    clock.start();
    const int result = project ? AVEngine_ConvertLegacyPlistProject(legacy.toUtf8().constData(), xml.toUtf8().constData(),
                                                                   error.data(), error.size())
                               : AVEngine_ConvertLegacyPlistProperties(legacy.toUtf8().constData(),
                                                                      xml.toUtf8().constData(), error.data(),
                                                                      error.size());
    Outcome outcome;
    outcome.result = QStringLiteral("%1 %2").arg(result).arg(QString::fromUtf8(error.constData()));
    outcome.outputBytes = QFileInfo::exists(xml) ? QFileInfo(xml).size() : -1;
    outcome.inputBytes = input.size();
    return outcome;
}

std::map<QString, Case> cases()
{
    std::map<QString, Case> all;
    all[QStringLiteral("expansion")] = [](const QString &directory, QElapsedTimer &clock) {
        return convert(true, expansionArchive(), directory, clock);
    };
    for (const int count : {25000, 200000, 250000}) {
        all[QStringLiteral("keys-%1").arg(count)] = [count](const QString &directory, QElapsedTimer &clock) {
            return convert(false, keysArchive(count, count), directory, clock);
        };
    }
    all[QStringLiteral("repeated-250000")] = [](const QString &directory, QElapsedTimer &clock) {
        return convert(false, keysArchive(250000, 1000), directory, clock);
    };
    all[QStringLiteral("open-keys-250000")] = [](const QString &directory, QElapsedTimer &clock) {
        const QByteArray input = keysArchive(250000, 250000);
        writeFile(directory + QStringLiteral("/properties.plist"), input);
        ProjectManager manager;
        QString error;
        clock.start();
        const int result = ProjectLoader::loadProjectProperties(QStringLiteral("Bench"), QString(), &manager, &error);
        Outcome outcome;
        outcome.result = QStringLiteral("%1 %2").arg(result).arg(error);
        const QString xml = directory + QStringLiteral("/properties.xml");
        outcome.outputBytes = QFileInfo::exists(xml) ? QFileInfo(xml).size() : -1;
        outcome.inputBytes = input.size();
        return outcome;
    };
    all[QStringLiteral("attributes")] = [](const QString &directory, QElapsedTimer &clock) {
        const QByteArray input = attributesDocument(100000);
        writeFile(directory + QStringLiteral("/properties.xml"), input);
        ProjectManager manager;
        clock.start();
        Outcome outcome;
        outcome.result = QString::number(manager.loadProperties(QStringLiteral("Bench"), QString()));
        outcome.inputBytes = input.size();
        return outcome;
    };
    return all;
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const std::map<QString, Case> all = cases();
    QStringList chosen = app.arguments().mid(1);
    if (chosen.isEmpty()) {
        // One process per case: the peak resident memory is a process's, never a case's.
        for (const auto &entry : all) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(app.applicationFilePath(), {entry.first});
            child.waitForFinished(-1);
        }
        return 0;
    }
    for (const QString &name : qAsConst(chosen)) {
        const auto found = all.find(name);
        if (found == all.end()) {
            qCritical().noquote() << "no case" << name;
            return 2;
        }
        QTemporaryDir working;
        ProjectManager::setWorkingDirectory(working.path());
        const QString directory = ProjectManager::projectDirectory(QStringLiteral("Bench"), QString());
        QDir().mkpath(directory);
        QElapsedTimer clock;
        const Outcome outcome = found->second(directory, clock);
        const qint64 ms = clock.elapsed();
        struct rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        out << QStringLiteral("%1 input %2 KB, %3 ms, peak %4 MiB, output %5, result: %6\n")
                   .arg(name, -17)
                   .arg(outcome.inputBytes / 1000)
                   .arg(ms)
                   .arg(usage.ru_maxrss / 1024)
                   .arg(outcome.outputBytes < 0 ? QStringLiteral("none") : QStringLiteral("%1 bytes").arg(outcome.outputBytes))
                   .arg(outcome.result.trimmed().left(140));
        out.flush();
    }
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
