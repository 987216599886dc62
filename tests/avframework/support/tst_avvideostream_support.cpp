/*
 * Makes test clips by running ffmpeg and recovers the frame number painted into a decoded picture.
 * makeTruncatedFastStart calls runFfmpeg for a stream copy and then halves the bytes of the
 * result. The two pixel readers switch on the frame format code, take the top 8 bits of 10-bit
 * luma, and answer -1 for a format they do not handle.
 */
#include "tests/avframework/support/tst_avvideostream_support.h"

#include "avframework/media/avstreamframe.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/toolrun.h"

#include <QFile>

#include <vector>

namespace VideoTest {

bool runFfmpeg(const QStringList &arguments, QString *error)
{
    const KlzTest::ToolRun run = KlzTest::runTool(
        QStringLiteral("ffmpeg"),
        QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                    QStringLiteral("error"), QStringLiteral("-y")} +
            arguments,
        60000);
    // Filled on success as well, so a caller's old text is replaced either way. Exit code -1 with
    // nothing on the error channel gets its own wording, as the message would otherwise be empty.
    if (error)
        *error = run.exitCode == -1 && run.err.isEmpty() ? QStringLiteral("ffmpeg did not finish")
                                                         : QString::fromLocal8Bit(run.err);
    return run.exitCode == 0;
}

bool makeTruncatedFastStart(const QString &source, const QString &target, QString *error)
{
    // The .mp4 ending lets ffmpeg pick the container whatever the target is called.
    const QString whole = target + QStringLiteral(".whole.mp4");
    if (!runFfmpeg({QStringLiteral("-i"), source, QStringLiteral("-an"), QStringLiteral("-c"), QStringLiteral("copy"),
                    QStringLiteral("-movflags"), QStringLiteral("+faststart"), whole},
                   error))
        return false;
    QFile in(whole);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("cannot copy %1").arg(whole);
        return false;
    }
    const QByteArray bytes = in.readAll();
    // Integer division rounds down on both sides of the comparison: 1001 bytes give a 500-byte
    // file.
    return out.write(bytes.left(bytes.size() / 2)) == bytes.size() / 2;
}

int frameIndexOf(const uint8_t *data, int format, int stride, int width, int height)
{
    switch (format) {
    case AVStreamFrameFormat_BGRA:
        return KlzTest::readFrameIndex(data, stride, height, stride * 4);
    case AVStreamFrameFormat_YUV420P:
    case AVStreamFrameFormat_NV12:
        return KlzTest::readFrameIndexFromLuma(data, width, height, stride);
    // Bytes run U, Y, V, Y, so luma is at the odd offsets. The stride counts pixels here, hence
    // the doubling: with stride 100, pixel 3 of row 2 is byte 2 * 200 + 7 = 407.
    case AVStreamFrameFormat_UYVY422: {
        std::vector<uint8_t> luma(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                luma[size_t(y) * width + x] = data[size_t(y) * stride * 2 + size_t(x) * 2 + 1];
        return KlzTest::readFrameIndexFromLuma(luma.data(), width, height, width);
    }
    case AVStreamFrameFormat_P010:
    case AVStreamFrameFormat_YUV420P10: {
        const bool msb = format == AVStreamFrameFormat_P010; // P010 keeps its 10 bits at the top of each word
        std::vector<uint8_t> luma(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y) {
            // In these formats the stride counts bytes, so it is added before the cast to 16-bit
            // words.
            const auto *row = reinterpret_cast<const uint16_t *>(data + size_t(y) * stride);
            for (int x = 0; x < width; ++x)
                luma[size_t(y) * width + x] = uint8_t(msb ? row[x] >> 8 : row[x] >> 2);
        }
        return KlzTest::readFrameIndexFromLuma(luma.data(), width, height, width);
    }
    default:
        return -1;
    }
}

int firstLuma(const uint8_t *data, int format)
{
    switch (format) {
    case AVStreamFrameFormat_YUV420P:
    case AVStreamFrameFormat_NV12:
        return data[0];
    case AVStreamFrameFormat_UYVY422:
        return data[1];
    case AVStreamFrameFormat_P010:
        // A 10-bit luma of 940 is stored as 940 * 64 = 60160, and 60160 >> 8 gives 235; the
        // low-aligned format below gets the same 235 from 940 >> 2.
        return reinterpret_cast<const uint16_t *>(data)[0] >> 8;
    case AVStreamFrameFormat_YUV420P10:
        return reinterpret_cast<const uint16_t *>(data)[0] >> 2;
    default:
        return -1;
    }
}

} // namespace VideoTest
