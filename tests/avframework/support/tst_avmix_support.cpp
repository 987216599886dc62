/*
 * Builds a small composition with audio clips and mixes it, either to a sample array on the
 * calling thread or continuously on a thread of its own. The offline path positions the audio,
 * waits for the clips to load, then alternates between mixing a window until it is complete and
 * reading it out. Without a valid GL context no composition is created, so a test has to check
 * isValid before using the rest.
 */
#include "tests/avframework/support/tst_avmix_support.h"

#include "avframework/segments/avaudiosegment.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/composition/avsegment.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

SoundTestComposition::SoundTestComposition()
{
    if (!m_gl.isValid()) {
        qWarning() << "no GL context:" << m_gl.error();
        return;
    }
    m_glContext = AVGlContext_Create(nullptr);
    m_composition = new AVComposition(64, 36, sampleRate, channels);
    m_composition->setGlContext(m_glContext);
}

SoundTestComposition::~SoundTestComposition()
{
    // The composition goes before the GL context it was given, and that context is made current
    // for its own cleanup.
    delete m_composition;
    if (m_glContext) {
        m_gl.makeCurrent();
        AVGlContext_Uninit(m_glContext);
    }
}

AVAudioSegment *SoundTestComposition::addAudio(int id, const QString &path, double start, double trimStart,
                                               double trimLength)
{
    const QByteArray file = path.toUtf8();
    auto *segment = trimLength > 0
        ? new AVAudioSegment(file.constData(), sampleRate, channels, start, trimStart, trimLength)
        : new AVAudioSegment(file.constData(), sampleRate, channels, start);
    m_composition->addSegment(segment, id);
    return segment;
}

bool SoundTestComposition::waitReady(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        bool ready = true;
        // Looks at ids 0 to 63 only, so clips to be waited for need an id in that range. An unused
        // id counts as ready, and so does any status other than not loaded.
        for (int id = 0; id < 64 && ready; ++id) {
            AVSegment *segment = m_composition->findSegment(id);
            if (segment && segment->loadStatus() == AVSegment_StatusNotLoaded)
                ready = false;
        }
        if (ready)
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(5);
    }
}

QVector<qint16> SoundTestComposition::mixOffline(double from, double seconds, int timeoutMs)
{
    m_composition->setAudioPosition(1, from);
    if (!waitReady(timeoutMs))
        return {};
    const qint64 wanted = qint64(seconds * sampleRate);
    QVector<qint16> out;
    out.reserve(int(wanted * channels));
    QByteArray buffer(sampleRate * channels * 2, '\0');
    QElapsedTimer timer;
    // Started after the clips are ready, so loading and mixing each get the full timeoutMs.
    timer.start();
    double time = from;
    while (out.size() / channels < wanted) {
        // Mix until the window is complete, as the exporter does; each pass adds what the segments can deliver.
        while (!m_composition->isAudioEnd()) {
            if (timer.elapsed() > timeoutMs) {
                QTest::qFail("the mix window did not complete in time", __FILE__, __LINE__);
                return {};
            }
            m_composition->mixAudio(1, 1, 0, time);
            if (!m_composition->isAudioEnd())
                QThread::usleep(200);
        }
        double position = 0;
        const int read = m_composition->readAudio(reinterpret_cast<uint8_t *>(buffer.data()), buffer.size(),
                                                  &position);
        // An empty read at the composition's end finishes with a shorter result; anywhere else
        // another pass is mixed and the read is tried again, under the same time limit.
        if (read == 0) {
            if (m_composition->isAudioAtDuration())
                break;
            if (timer.elapsed() > timeoutMs) {
                QTest::qFail("the mix handed out nothing before the end", __FILE__, __LINE__);
                return {};
            }
            m_composition->mixAudio(1, 1, 0, time);
            continue;
        }
        const auto *samples = reinterpret_cast<const qint16 *>(buffer.constData());
        out.append(QVector<qint16>(samples, samples + read / 2));
        // position counts sample frames and read counts bytes, 4 to a stereo frame: position 44100
        // with 8820 bytes gives (44100 + 2205) / 44100 = 1.05 s as the next mix time.
        time = (position + read / (channels * 2)) / sampleRate;
    }
    // The last read can go past the requested length.
    if (out.size() > wanted * channels)
        out.resize(int(wanted * channels));
    return out;
}

MixPump::MixPump(AVComposition *composition)
    : m_composition(composition)
{
    m_thread = std::thread([this] {
        int pass = 0;
        while (!m_stop) {
            m_composition->mixAudio(1, 1, 0, m_time);
            if (++pass % 10 == 0)
                QThread::msleep(10);
        }
    });
}

MixPump::~MixPump()
{
    // The thread checks the flag between passes, so the join waits for the current pass and
    // perhaps one sleep. The composition has to stay alive until then.
    m_stop = true;
    m_thread.join();
}

QVector<qint16> channel(const QVector<qint16> &stereo, int index)
{
    QVector<qint16> out;
    out.reserve(stereo.size() / 2);
    // Index 0 takes the first sample of each pair, 1 the second: {1, 2, 3, 4} with index 1 gives
    // {2, 4}.
    for (int i = index; i < stereo.size(); i += 2)
        out.append(stereo.at(i));
    return out;
}
