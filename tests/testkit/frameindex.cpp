#include "tests/testkit/frameindex.h"

#include <QTransform>

#include <functional>

namespace KlzTest {

namespace {

constexpr int kColumns = 20;
constexpr int kBits = 16;
constexpr int kFirstBitColumn = 2;
// Black and white differ by 255 levels when painted; lossy coding at the fixtures' quality keeps far more than this.
constexpr int kMinimumContrast = 96;

using LumaAt = std::function<int(int x, int y)>;

// Mean luma over the middle half of one cell, which keeps clear of the ringing at the cell edges.
int cellLuma(const LumaAt &luma, int width, int height, int column, int row)
{
    const double cellWidth = double(width) / kColumns;
    const double cellHeight = height * 8.0 / 90.0;
    const int x0 = int((column + 0.25) * cellWidth);
    const int x1 = qMax(x0 + 1, int((column + 0.75) * cellWidth));
    const int y0 = int((row + 0.25) * cellHeight);
    const int y1 = qMax(y0 + 1, int((row + 0.75) * cellHeight));
    long sum = 0;
    int count = 0;
    for (int y = y0; y < y1 && y < height; ++y) {
        for (int x = x0; x < x1 && x < width; ++x) {
            sum += luma(x, y);
            ++count;
        }
    }
    return count > 0 ? int(sum / count) : 0;
}

int decode(const LumaAt &luma, int width, int height)
{
    if (width < kColumns || height < 4)
        return -1;
    auto cell = [&](int column, int row) { return cellLuma(luma, width, height, column, row); };

    // The four corner cells of each row are the reference levels.
    const int white = (cell(0, 0) + cell(19, 0) + cell(1, 1) + cell(18, 1)) / 4;
    const int black = (cell(1, 0) + cell(18, 0) + cell(0, 1) + cell(19, 1)) / 4;
    if (white - black < kMinimumContrast)
        return -1;
    const int threshold = (white + black) / 2;
    const struct {
        int column;
        bool whiteOnTop;
    } references[] = {{0, true}, {1, false}, {18, false}, {19, true}};
    for (const auto &ref : references) {
        if ((cell(ref.column, 0) > threshold) != ref.whiteOnTop || (cell(ref.column, 1) > threshold) == ref.whiteOnTop)
            return -1;
    }

    int index = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const bool one = cell(kFirstBitColumn + bit, 0) > threshold;
        const bool inverse = cell(kFirstBitColumn + bit, 1) > threshold;
        if (one == inverse)
            return -1;
        index = (index << 1) | (one ? 1 : 0);
    }
    return index;
}

// Rec. 601 luma from 8-bit RGB, the weights the fixtures' YUV was made with.
int lumaOfRgb(int r, int g, int b)
{
    return (299 * r + 587 * g + 114 * b) / 1000;
}

} // namespace

int readFrameIndex(const QImage &image)
{
    if (image.isNull())
        return -1;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return decode(
        [&rgb](int x, int y) {
            const QRgb p = reinterpret_cast<const QRgb *>(rgb.constScanLine(y))[x];
            return lumaOfRgb(qRed(p), qGreen(p), qBlue(p));
        },
        rgb.width(), rgb.height());
}

int readFrameIndex(const uchar *bgra, int width, int height, int stride)
{
    if (!bgra)
        return -1;
    return decode(
        [=](int x, int y) {
            const uchar *p = bgra + qsizetype(y) * stride + x * 4;
            return lumaOfRgb(p[2], p[1], p[0]);
        },
        width, height);
}

int readFrameIndexFromLuma(const uchar *luma, int width, int height, int stride)
{
    if (!luma)
        return -1;
    return decode([=](int x, int y) { return int(luma[qsizetype(y) * stride + x]); }, width, height);
}

int readFrameIndexAnyRotation(const QImage &image, int *clockwiseDegrees)
{
    for (int degrees : {0, 90, 180, 270}) {
        // Undo a clockwise turn of `degrees` by turning back counter-clockwise.
        const QImage upright = degrees == 0 ? image : image.transformed(QTransform().rotate(-degrees));
        const int index = readFrameIndex(upright);
        if (index >= 0) {
            if (clockwiseDegrees)
                *clockwiseDegrees = degrees;
            return index;
        }
    }
    return -1;
}

} // namespace KlzTest
