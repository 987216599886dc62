// libFuzzer entry for the project archive importer: any input is read and unpacked into a fresh directory, and
// must end in an unpacked project or a refusal, never in a crash, undefined behaviour, a hang, or a file made
// anywhere but directly inside that directory.
//
// With KLZ_ARCHIVE_SEEDS set to a directory, the target writes seed archives there with the project's own writer
// and exits instead of fuzzing.

#include "project/archive/projectarchiveimporter.h"
#include "project/archive/projectarchivereader.h"
#include "project/archive/projectarchivewriter.h"
#include "project/storage/projectname.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

void writeSeed(const QString &path, const QString &project, const QList<QPair<QString, QByteArray>> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    ProjectArchiveWriter writer(&file);
    writer.writeHeader(project);
    for (const auto &entry : entries)
        writer.writeEntry(entry.first, entry.second);
}

void writeSeeds(const QString &directory)
{
    QDir().mkpath(directory);
    const QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project>\n    <Segment Type=\"IMAGE\" "
                            "File=\"sharingImage-1.jpg\"/>\n</Project>\n";
    writeSeed(directory + QStringLiteral("/empty.klipzarproject"), QStringLiteral("Empty"),
              {{QStringLiteral("project.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project/>\n"}});
    writeSeed(directory + QStringLiteral("/media.klipzarproject"), QStringLiteral("Trip caf\u00e9"),
              {{QStringLiteral("properties.xml"), "<Properties frameRate=\"30\"/>"},
               {QStringLiteral("sharingImage-1.jpg"), QByteArray(300, 'j')},
               {QStringLiteral("empty.dat"), QByteArray()},
               {QStringLiteral("project.xml"), list}});
}

bool onlyPlainFilesIn(const QString &directory)
{
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink() || !info.isFile() || !ProjectName::isValid(info.fileName()))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The importer logs every entry; at fuzzing speed that is all the run would do.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    const QByteArray seeds = qgetenv("KLZ_ARCHIVE_SEEDS");
    if (!seeds.isEmpty()) {
        writeSeeds(QString::fromLocal8Bit(seeds));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir root;
    if (!root.isValid())
        std::abort();
    const QString output = root.filePath(QStringLiteral("project"));
    QDir().mkpath(output);

    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QBuffer archive(&bytes);
    archive.open(QIODevice::ReadOnly);
    ProjectArchiveReader reader(&archive);
    if (reader.readHeader() == ProjectArchiveReader::Ok) {
        if (!ProjectName::isValid(reader.projectName()))
            __builtin_trap();
        std::atomic<bool> cancelled{false};
        QString error;
        ArchiveImporter::extractEntries(reader, output, [](qint64) { return true; }, &cancelled, &error);
    }
    // Whatever the input, the only thing beside the output directory is nothing, and inside it plain files.
    if (QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            != QStringList{QStringLiteral("project")}
        || !onlyPlainFilesIn(output))
        __builtin_trap();
    QDir(output).removeRecursively();
    return 0;
}
