// The conversion of read-back frames into the encoders' formats: whatever the number of slice threads it converts
// on, the bytes are those of one pass of FFmpeg's scaler over the whole frame with the same settings.
#include "avframework/export/avexporter_scaler.h"
#include "tests/testkit/testmain.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <QtTest>

#include <cstring>
#include <random>
#include <vector>

namespace {

AVFrame *newFrame(int format, int width, int height)
{
    AVFrame *frame = av_frame_alloc();
    frame->format = format;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 32);
    return frame;
}

// Rows of differing bytes between two frames of one format and size.
int differingRows(const AVFrame *a, const AVFrame *b)
{
    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(AVPixelFormat(a->format));
    int rows = 0;
    for (int plane = 0; plane < 4 && a->data[plane]; ++plane) {
        const int shiftX = plane == 1 || plane == 2 ? descriptor->log2_chroma_w : 0;
        const int shiftY = plane == 1 || plane == 2 ? descriptor->log2_chroma_h : 0;
        const int bytes = ((a->width + (1 << shiftX) - 1) >> shiftX) * ((descriptor->comp[0].depth + 7) / 8);
        for (int y = 0; y < (a->height + (1 << shiftY) - 1) >> shiftY; ++y)
            rows += std::memcmp(a->data[plane] + y * a->linesize[plane], b->data[plane] + y * b->linesize[plane],
                                size_t(bytes))
                    != 0;
    }
    return rows;
}

} // namespace

class TestAVExportScaler : public QObject
{
    Q_OBJECT

private slots:
    void slicesGiveTheBytesOfOnePass_data();
    void slicesGiveTheBytesOfOnePass();
};

void TestAVExportScaler::slicesGiveTheBytesOfOnePass_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QSize>("size");
    for (const int threads : {1, 3, 0}) {
        QTest::addRow("H.264's 4:2:0, %d threads", threads) << int(AV_PIX_FMT_YUV420P) << threads << QSize(1280, 720);
        QTest::addRow("ProRes 4:2:2 10-bit, %d threads", threads)
            << int(AV_PIX_FMT_YUV422P10LE) << threads << QSize(640, 362);
        QTest::addRow("ProRes with alpha, %d threads", threads)
            << int(AV_PIX_FMT_YUVA444P10LE) << threads << QSize(320, 180);
    }
}

void TestAVExportScaler::slicesGiveTheBytesOfOnePass()
{
    QFETCH(int, format);
    QFETCH(int, threads);
    QFETCH(QSize, size);
    const int width = size.width(), height = size.height();
    // Noise in every byte, so that any other sampling, matrix or rounding shows; rows a little longer than the
    // picture, as a read-back buffer may have them.
    const int stride = width * 4 + 64;
    std::vector<uint8_t> rgba(size_t(stride) * size_t(height));
    std::mt19937 random(7);
    for (uint8_t &value : rgba)
        value = uint8_t(random());

    SwsContext *reference = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AVPixelFormat(format),
                                           SWS_POINT, nullptr, nullptr, nullptr);
    QVERIFY(reference);
    const int *bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(reference, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    AVFrame *expected = newFrame(format, width, height);
    const uint8_t *source = rgba.data();
    sws_scale(reference, &source, &stride, 0, height, expected->data, expected->linesize);
    sws_freeContext(reference);

    const std::unique_ptr<AVExportScaler> scaler = AVExportScaler::create(width, height, format, threads);
    QVERIFY(scaler);
    AVFrame *converted = newFrame(format, width, height);
    // Twice: the scaler keeps nothing of one frame for the next.
    for (int pass = 0; pass < 2; ++pass) {
        QVERIFY(scaler->convert(rgba.data(), stride, converted));
        QCOMPARE(differingRows(converted, expected), 0);
    }
    av_frame_free(&converted);
    av_frame_free(&expected);
}

KLZ_TEST_GUILESS_MAIN(TestAVExportScaler)
#include "tst_avexporter_scaler.moc"
