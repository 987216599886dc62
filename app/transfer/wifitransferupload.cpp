/*
 * Carries one uploaded file from begin through repeated append calls to store, holding the bytes
 * in a temporary file until the final move. Every refusal inside these three steps goes through
 * fail, which records the cause and drops the temporary file. Since append and store both check
 * that state first, a failed upload stays failed and the first cause is kept.
 */
#include "app/transfer/wifitransferupload.h"

#include "app/platform/nativenumberedfile.h"
#include "app/services/util.h"
#include "project/storage/projectname.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

WifiTransferUpload::WifiTransferUpload() = default;

WifiTransferUpload::~WifiTransferUpload() = default;

QString WifiTransferUpload::reducedName(const QString &clientName)
{
    // lastIndexOf gives -1 for a missing separator, so a bare name is cut at 0 and kept whole;
    // "C:\a/b.mov" becomes "b.mov".
    const int cut = qMax(clientName.lastIndexOf(QLatin1Char('/')), clientName.lastIndexOf(QLatin1Char('\\')));
    const QString name = clientName.mid(cut + 1);
    return ProjectName::isValid(name) ? name : QString();
}

WifiTransferUpload::Failure WifiTransferUpload::checkName(const QString &name, bool archivesOnly)
{
    if (!ProjectName::isValid(name))
        return BadName;
    // suffix() is only the part after the last dot, so "a.tar.gz" is compared as "gz".
    if (archivesOnly && QFileInfo(name).suffix().compare(Util::archiveProjectFileExtension(), Qt::CaseInsensitive) != 0)
        return NotAllowed;
    return None;
}

bool WifiTransferUpload::begin(const QString &directory, const QString &clientName, bool archivesOnly,
                               qint64 maxBytes)
{
    m_directory = directory;
    m_maxBytes = maxBytes;
    m_name = reducedName(clientName);
    const Failure verdict = checkName(m_name, archivesOnly);
    if (verdict != None)
        return fail(verdict);
    // A fixed hidden pattern: nothing of the browser's name is part of the path written to until it is stored.
    m_file = std::make_unique<QTemporaryFile>(QDir(directory).filePath(QStringLiteral(".klipzar-upload-XXXXXX")));
    if (!m_file->open())
        return fail(WriteFailed, m_file->errorString());
    return true;
}

bool WifiTransferUpload::append(const char *data, qint64 size)
{
    if (m_failure != None || !m_file)
        return false;
    // Subtracting keeps the sum from overflowing; with a limit of 10 and 8 written, 2 more bytes
    // pass and 3 fail.
    if (size > m_maxBytes - m_written)
        return fail(TooLarge);
    if (m_file->write(data, size) != size)
        return fail(WriteFailed, m_file->errorString());
    m_written += size;
    return true;
}

QString WifiTransferUpload::store()
{
    if (m_failure != None || !m_file)
        return QString();
    // Buffered bytes may fail only here, so they are flushed before the file gets its final name.
    if (!m_file->flush()) {
        fail(WriteFailed, m_file->errorString());
        return QString();
    }
    m_file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                           | QFileDevice::ReadOther);
    m_file->close();
    QString reason;
    const QString stored = nativeMoveIntoNumberedName(m_file->fileName(), m_directory, m_name, &reason);
    if (stored.isEmpty()) {
        fail(WriteFailed, reason);
        return QString();
    }
    // Otherwise destroying the object would try to delete the path it remembers.
    m_file->setAutoRemove(false);
    m_file.reset();
    return QFileInfo(stored).fileName();
}

bool WifiTransferUpload::fail(Failure failure, const QString &reason)
{
    m_failure = failure;
    m_reason = reason;
    m_file.reset(); // removes the hidden file
    return false;
}
