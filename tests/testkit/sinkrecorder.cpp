/*
 * Runs parec on a thread of its own and collects its output in memory until the test asks for it.
 * start creates the Reader and waits for first bytes or a failure; stop asks it to end, joins it
 * and takes the bytes. The two threads share only the mutex-guarded buffer and a few atomics.
 */
#include "tests/testkit/sinkrecorder.h"

#include "tests/testkit/testsoundserver.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QProcess>

#include <mutex>

namespace KlzTest {

class SinkRecorder::Reader : public QThread
{
public:
    explicit Reader(const QString &sourceName)
        : m_sourceName(sourceName)
    {
    }

    void requestStop(int timeoutMs)
    {
        // Stored before m_stop, so that the thread finds the new timeout once it sees the stop.
        m_stopTimeoutMs = timeoutMs;
        m_stop = true;
    }

    QByteArray data() const
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        return m_data;
    }

    bool hasData() const { return m_hasData; }
    bool failed() const { return m_failed; }

protected:
    void run() override
    {
        // Created inside run, so that the process object belongs to the thread that waits on it.
        QProcess parec;
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=") + m_sourceName, QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(SinkRecorder::sampleRate),
                     QStringLiteral("--channels=%1").arg(SinkRecorder::channelCount),
                     // Small fragments: the first bytes, and every later one, arrive within a few milliseconds.
                     QStringLiteral("--latency-msec=10")});
        if (!parec.waitForStarted(5000)) {
            qWarning() << "parec did not start:" << parec.errorString();
            m_failed = true;
            return;
        }
        while (!m_stop && parec.state() == QProcess::Running) {
            // The short wait bounds how long a stop request goes unnoticed: about 20 ms when no
            // sound data arrives.
            if (parec.waitForReadyRead(20))
                append(parec.readAllStandardOutput());
        }
        if (parec.state() == QProcess::Running) {
            parec.terminate();
            if (!parec.waitForFinished(m_stopTimeoutMs)) {
                parec.kill();
                parec.waitForFinished(1000);
            }
        } else {
            // parec went away without being asked to, which counts as a failure even if data had
            // arrived before.
            qWarning() << "parec ended early:" << parec.readAllStandardError();
            m_failed = true;
        }
        // Picks up what parec wrote between the last read and its end.
        append(parec.readAllStandardOutput());
    }

private:
    void append(const QByteArray &bytes)
    {
        if (bytes.isEmpty())
            return;
        std::lock_guard<std::mutex> locker(m_mutex);
        m_data.append(bytes);
        // Set after the bytes are in, so hasData() never promises an empty buffer.
        m_hasData = true;
    }

    const QString m_sourceName;
    mutable std::mutex m_mutex;
    QByteArray m_data;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_hasData{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_stopTimeoutMs{5000};
};

SinkRecorder::SinkRecorder(const QString &sourceName)
    : m_sourceName(sourceName.isEmpty() ? testMonitorSourceName() : sourceName)
{
}

SinkRecorder::~SinkRecorder()
{
    if (m_reader)
        stop();
}

bool SinkRecorder::start(int timeoutMs)
{
    if (m_reader)
        return false;
    m_reader = new Reader(m_sourceName);
    m_reader->start();
    QElapsedTimer timer;
    timer.start();
    while (!m_reader->hasData() && !m_reader->failed() && timer.elapsed() < timeoutMs)
        QThread::msleep(5);
    // After a false return the reader is still held, so stop() must come before another start().
    return m_reader->hasData();
}

QByteArray SinkRecorder::stop(int timeoutMs)
{
    if (!m_reader)
        return QByteArray();
    m_reader->requestStop(timeoutMs);
    // Leaves room beyond the terminate timeout for the kill, which may take another 1000 ms.
    if (!m_reader->wait(timeoutMs + 2000))
        qWarning("SinkRecorder: the reader thread did not end in time");
    QByteArray recorded = m_reader->data();
    if (m_reader->isFinished())
        delete m_reader;
    // A reader that did not end is left running rather than destroyed under its own feet.
    m_reader = nullptr;
    return recorded;
}

QByteArray SinkRecorder::data() const
{
    return m_reader ? m_reader->data() : QByteArray();
}

qint64 SinkRecorder::frameCount() const
{
    // A frame is two channels of 2 bytes: 176400 bytes are 44100 frames, one second.
    return data().size() / (channelCount * 2);
}

} // namespace KlzTest
