#include "avframework/platform/gifimagesource.h"

#include "avframework/platform/boundedpicture.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdlib>
#include <cstring>

struct GifImageSource::CodecSetup {
    AVCodecParameters *parameters = nullptr;
    AVRational timeBase{1, 100};
};

namespace {

struct FormatCloser {
    AVFormatContext *context = nullptr;
    ~FormatCloser() { avformat_close_input(&context); }
};

// Premultiplies BGRA pixels in place (GIF alpha is 0 or 255, but a scaled or converted frame need not be).
void premultiplyBgra(uint8_t *pixels, size_t pixelCount)
{
    for (size_t i = 0; i < pixelCount; ++i) {
        uint8_t *p = pixels + i * 4;
        const unsigned alpha = p[3];
        if (alpha == 255)
            continue;
        p[0] = uint8_t((p[0] * alpha + 127) / 255);
        p[1] = uint8_t((p[1] * alpha + 127) / 255);
        p[2] = uint8_t((p[2] * alpha + 127) / 255);
    }
}

// Whether the file starts as a GIF does ("GIF87a" or "GIF89a"), the first thing the GIF demuxer checks.
bool hasGifSignature(const QString &filePath)
{
    QFile file(filePath);
    // Unbuffered: the six bytes alone are read, not a buffer's worth of the picture.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray signature = file.read(6);
    return signature == "GIF87a" || signature == "GIF89a";
}

} // namespace

GifImageSource::GifImageSource(const QString &filePath, QObject *parent)
    : QObject(parent)
{
    // Only a local regular file is opened, through the "file" protocol alone and the GIF demuxer alone, so that a
    // stored path can never make FFmpeg read a device, a URL or a playlist.
    const QFileInfo info(filePath);
    if (!info.isFile())
        return;
    // A picture of another kind (most of a project's photos) is not animatable: it is left before the header check
    // and the demuxer, which cost far more and come to the same answer. An editor opens every picture this way.
    if (!hasGifSignature(filePath))
        return;
    // FFmpeg's decoder allocates the canvas the header declares, for every frame it decodes.
    BoundedPictureHeader header;
    if (BoundedPicture_Check(filePath, BoundedPictureDecode::Whole, &header) == BoundedPictureTooLarge) {
        qDebug().noquote() << "GIF picture refused, too large:" << header.extent.width() << "x"
                           << header.extent.height();
        return;
    }
    const AVInputFormat *gifFormat = av_find_input_format("gif");
    if (!gifFormat)
        return;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "min_delay", "0", 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    FormatCloser format;
    const QByteArray url = "file:" + info.absoluteFilePath().toUtf8();
    const int opened = avformat_open_input(&format.context, url.constData(), gifFormat, &options);
    av_dict_free(&options);
    if (opened < 0 || format.context->nb_streams < 1)
        return;

    const AVStream *stream = format.context->streams[0];
    const AVRational timeBase = stream->time_base;
    AVPacket *packet = av_packet_alloc();
    if (!packet)
        return;
    double total = 0.0;
    while (av_read_frame(format.context, packet) >= 0) {
        if (packet->stream_index != 0) {
            av_packet_unref(packet);
            continue;
        }
        const float delay = float(double(packet->duration) * av_q2d(timeBase));
        m_delays.append(delay);
        total += delay;
        m_packets.append(av_packet_clone(packet));
        av_packet_unref(packet);
        if (!m_packets.last()) {
            m_packets.removeLast();
            m_delays.clear();
            break;
        }
    }
    av_packet_free(&packet);

    if (m_delays.size() <= 1) {
        for (AVPacket *kept : qAsConst(m_packets))
            av_packet_free(&kept);
        m_packets.clear();
        m_delays.clear();
        return;
    }
    m_setup = new CodecSetup;
    m_setup->parameters = avcodec_parameters_alloc();
    m_setup->timeBase = timeBase;
    if (!m_setup->parameters || avcodec_parameters_copy(m_setup->parameters, stream->codecpar) < 0) {
        qWarning() << "GIF codec parameters could not be kept for" << filePath;
        return;
    }
    m_totalTime = total;
    m_animatable = true;
    qDebug().noquote() << QStringLiteral("It is GIF picture. %1 frames. (%2)").arg(m_delays.size()).arg(total, 0, 'f', 6);
}

GifImageSource::~GifImageSource()
{
    releaseDecoder();
    for (AVPacket *packet : qAsConst(m_packets))
        av_packet_free(&packet);
    if (m_setup) {
        avcodec_parameters_free(&m_setup->parameters);
        delete m_setup;
    }
}

int GifImageSource::frameIndexAtTime(double time) const
{
    if (!m_animatable || time < 0.0)
        return -1;
    // A loop of length 0 (every delay 0) shows its first frame instead of wrapping forever.
    if (m_totalTime <= 0.0)
        return 0;
    if (time >= m_totalTime)
        time = std::fmod(time, m_totalTime);
    double frameStart = 0.0;
    for (int k = 0; k < m_delays.size(); ++k) {
        if (time < frameStart)
            return k - 1;
        frameStart += m_delays[k];
    }
    return int(m_delays.size()) - 1;
}

void GifImageSource::releaseDecoder()
{
    av_frame_free(&m_frame);
    avcodec_free_context(&m_decoder);
    m_decodedIndex = -1;
}

bool GifImageSource::decodeUpTo(int index)
{
    if (index < m_decodedIndex || !m_decoder) {
        // GIF frames paint over the canvas of the ones before; going back means decoding again from the first.
        releaseDecoder();
        const AVCodec *codec = avcodec_find_decoder(m_setup->parameters->codec_id);
        if (!codec)
            return false;
        m_decoder = avcodec_alloc_context3(codec);
        m_frame = av_frame_alloc();
        if (!m_decoder || !m_frame || avcodec_parameters_to_context(m_decoder, m_setup->parameters) < 0
            || avcodec_open2(m_decoder, codec, nullptr) < 0) {
            releaseDecoder();
            return false;
        }
    }
    while (m_decodedIndex < index) {
        const int next = m_decodedIndex + 1;
        if (avcodec_send_packet(m_decoder, m_packets[next]) < 0) {
            releaseDecoder();
            return false;
        }
        av_frame_unref(m_frame);
        if (avcodec_receive_frame(m_decoder, m_frame) < 0) {
            releaseDecoder();
            return false;
        }
        m_decodedIndex = next;
    }
    return true;
}

uint8_t *GifImageSource::frameImageAtTime(float time, QSize *size)
{
    const int index = frameIndexAtTime(time);
    if (index < 0 || index >= m_packets.size())
        return nullptr;

    QMutexLocker locker(&m_decodeMutex);
    if (!decodeUpTo(index))
        return nullptr;
    const int width = m_frame->width;
    const int height = m_frame->height;
    if (width < 1 || height < 1)
        return nullptr;
    if (size)
        *size = QSize(width, height);
    const size_t rowBytes = size_t(width) * 4;
    auto *pixels = static_cast<uint8_t *>(std::calloc(rowBytes * size_t(height), 1));
    if (!pixels)
        return nullptr;

    if (m_frame->format == AV_PIX_FMT_BGRA) {
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels + rowBytes * size_t(y), m_frame->data[0] + ptrdiff_t(y) * m_frame->linesize[0],
                        rowBytes);
    } else {
        SwsContext *scaler = sws_getContext(width, height, AVPixelFormat(m_frame->format), width, height,
                                            AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
        if (!scaler) {
            std::free(pixels);
            return nullptr;
        }
        uint8_t *destination[4] = {pixels, nullptr, nullptr, nullptr};
        const int destinationStride[4] = {int(rowBytes), 0, 0, 0};
        sws_scale(scaler, m_frame->data, m_frame->linesize, 0, height, destination, destinationStride);
        sws_freeContext(scaler);
    }
    premultiplyBgra(pixels, size_t(width) * size_t(height));
    return pixels;
}
