#pragma once

#include <QString>

#include <memory>

class QTemporaryFile;

// One file a browser uploads into the transfer folder. Its name is reduced to the part after the last "/" or "\"
// and must pass the name gate of the projects tree (no "." or "..", no hidden name, no control character, at most
// 255 bytes); in archives-only mode it must end in the archive extension. The bytes go into a temporary file of the
// folder (unnamed where the file system allows it, else hidden), never past the size limit, and the file appears
// under its own name, or the first free name of the name-1 rule ("clip-1.mov"), only once it is stored: nothing is
// ever replaced. A file that is not stored is removed when the object goes. One thread at a time (the server's).
class WifiTransferUpload
{
public:
    enum Failure {
        None,
        BadName,     // nothing left of the name, or the gate refuses it
        NotAllowed,  // not an archive in archives-only mode
        TooLarge,    // more bytes than the size limit
        WriteFailed  // the folder refused the hidden file or a write
    };

    WifiTransferUpload();
    ~WifiTransferUpload();
    WifiTransferUpload(const WifiTransferUpload &) = delete;
    WifiTransferUpload &operator=(const WifiTransferUpload &) = delete;

    // The name a browser's file name stands for in the folder, or an empty text when the gate refuses it.
    static QString reducedName(const QString &clientName);
    // Whether a name of the folder may be uploaded, listed and downloaded: the gate's verdict on name (already
    // reduced) and, in archives-only mode, the archive extension in any letter case.
    static Failure checkName(const QString &name, bool archivesOnly);

    // Gates the name and creates the hidden file in directory. False with failure() set when refused.
    bool begin(const QString &directory, const QString &clientName, bool archivesOnly, qint64 maxBytes);
    // Appends bytes; false with failure() set when the limit is passed or the write fails (the file is removed).
    bool append(const char *data, qint64 size);
    // Moves the complete file to its final name; the stored name, or an empty text with failure() WriteFailed.
    QString store();

    Failure failure() const { return m_failure; }
    // The name asked for (reduced), for messages.
    QString name() const { return m_name; }
    // The system's description of a failed write.
    QString reason() const { return m_reason; }
    qint64 size() const { return m_written; }

private:
    bool fail(Failure failure, const QString &reason = QString());

    std::unique_ptr<QTemporaryFile> m_file;
    QString m_directory;
    QString m_name;
    QString m_reason;
    qint64 m_maxBytes = 0;
    qint64 m_written = 0;
    Failure m_failure = None;
};
