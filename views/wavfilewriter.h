#pragma once

#include <QByteArray>
#include <QString>

// Writes one recording into a RIFF/WAVE file of 16-bit PCM while it is being captured.
//
// The header goes first and is brought up to date after every append, so the file on disk is a complete WAV at every
// moment: an application that ends in the middle of a recording, even one that is killed, leaves a file that plays
// everything appended before. When the disk fills up, the part of a write that did reach the disk is cut back to
// whole sample frames and the header names exactly what is there; the file stays valid and the writer refuses
// further appends.
//
// One object per file. Any thread, one at a time. The file is written with plain system calls, unbuffered, so that a
// write the disk cannot take is seen at once and never later, at a flush, with the header already claiming it.
class WavFileWriter
{
public:
    static constexpr int headerBytes = 44;
    // The RIFF sizes are 32-bit: the data chunk never grows beyond this (about 13 hours of mono at 44100 Hz).
    static constexpr qint64 maxDataBytes = 0xFFFFFFFFll - (headerBytes - 8);

    WavFileWriter() = default;
    // Closes the file; what was appended stays.
    ~WavFileWriter();
    WavFileWriter(const WavFileWriter &) = delete;
    WavFileWriter &operator=(const WavFileWriter &) = delete;

    // Creates the file, never opening one that exists, and writes the header of an empty recording of `channels`
    // 16-bit samples a frame at sampleRate. False with errorString() when it cannot (nothing is left behind).
    bool create(const QString &path, int sampleRate, int channels);

    // Appends interleaved little-endian samples; a piece of a frame at the end waits for the next append. False when
    // the file took less than all of it (the disk is full, the largest size is reached, a write failed): the frames
    // that did get into the file stay, the header says so, errorString() says why, and the writer takes no more.
    bool append(const char *data, qint64 bytes);

    // Closes the file (a piece of a frame still waiting is dropped).
    void close();

    bool isOpen() const { return m_fd >= 0; }
    QString path() const { return m_path; }
    int sampleRate() const { return m_sampleRate; }
    // Whole sample frames in the file.
    qint64 frameCount() const { return m_frameBytes > 0 ? m_dataBytes / m_frameBytes : 0; }
    double duration() const { return m_sampleRate > 0 ? double(frameCount()) / m_sampleRate : 0.0; }

    // Why the last call failed, in the system's words.
    QString errorString() const { return m_error; }
    // Whether the last failure was the file system running out of space.
    bool diskFull() const { return m_diskFull; }

private:
    bool writeAll(const char *data, qint64 bytes, qint64 *written);
    // The two sizes of the header, for m_dataBytes.
    bool updateHeader();
    void fail(int error);

    int m_fd = -1;
    QString m_path;
    int m_sampleRate = 0;
    int m_frameBytes = 0;
    qint64 m_dataBytes = 0;
    QByteArray m_partialFrame;
    bool m_failed = false;
    bool m_diskFull = false;
    QString m_error;
};
