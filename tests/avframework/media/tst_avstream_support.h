#pragma once

// Helpers shared by the stream tests: waiting with a deadline, pulling every buffer of a stream, and recording seek
// reports. Test code only.

#include "avframework/media/avcontent.h"
#include "avframework/media/avstream.h"

#include <QElapsedTimer>
#include <QThread>
#include <QVector>

#include <atomic>
#include <cstring>
#include <functional>

namespace StreamTest {

// Polls `done` every millisecond until it holds or `milliseconds` pass; the result is its last answer.
inline bool waitFor(const std::function<bool()> &done, int milliseconds = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return done();
        QThread::msleep(1);
    }
    return true;
}

// The seek reports one stream gives; the callback runs on the stream's decode thread.
struct SeekReports
{
    std::atomic<int> count{0};
    std::atomic<bool> endMarker{false};
    std::atomic<bool> nullData{false};
    std::atomic<int> size{0};
    std::atomic<double> time{-1};

    static void callback(AVContent *, const uint8_t *data, int size, void *user, double time)
    {
        auto *self = static_cast<SeekReports *>(user);
        self->nullData.store(data == nullptr);
        self->endMarker.store(data == AVContent_EndMarker());
        self->size.store(size);
        self->time.store(time);
        ++self->count;
    }
};

// Every buffer a stream delivers until its decode ends, without blocking: polls with a deadline so that a stream
// that never ends fails the test instead of hanging it.
struct Buffers
{
    QVector<qint16> samples;
    QVector<double> times;
    QVector<int> sizes;
    QVector<int> formats;
    bool ended = false;
};

inline Buffers pullAll(AVStreamBase *stream, int milliseconds = 20000, qint64 maxBytes = -1)
{
    Buffers result;
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    while (timer.elapsed() < milliseconds) {
        uint8_t *data = nullptr;
        int size = 0;
        double time = 0;
        int format = -1;
        stream->getFrame(&data, &size, &time, &format, nullptr, nullptr, nullptr, nullptr, false);
        if (!data) {
            if (stream->isDecodeEnd()) {
                // Decode end is set after the last frame is queued; one more look empties the queue.
                stream->getFrame(&data, &size, &time, &format, nullptr, nullptr, nullptr, nullptr, false);
                if (!data) {
                    result.ended = true;
                    break;
                }
            } else {
                QThread::msleep(1);
                continue;
            }
        }
        const int start = result.samples.size();
        result.samples.resize(start + size / 2);
        std::memcpy(result.samples.data() + start, data, size_t(size));
        result.times.append(time);
        result.sizes.append(size);
        result.formats.append(format);
        delete[] data;
        bytes += size;
        if (maxBytes >= 0 && bytes >= maxBytes)
            break;
    }
    return result;
}

} // namespace StreamTest
