/*
 * Keeps a reduced copy of a canvas and redraws only the blocks that a changed part touches, or the
 * whole copy after a change of size or factor. The caller gets the factor from factorFor and
 * passes it to refresh. It must report every changed part, since no pixels are compared here.
 */
#include "views/canvasreduction.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

int CanvasReduction::factorFor(const QSize &canvas, const QSizeF &shown)
{
    if (shown.width() <= 0 || shown.height() <= 0)
        return 1;
    const double ratio = std::min(canvas.width() / shown.width(), canvas.height() / shown.height());
    // Rounding down keeps the copy at least as large as the shown size: a ratio of 4.4 gives
    // factor 4.
    return std::max(1, int(std::floor(ratio)));
}

const QImage &CanvasReduction::refresh(const QImage &canvas, int factor, const QRect &canvasPart)
{
    // Rounded up, so that 1001 pixels by 4 give 251 blocks, the last one covering a single column.
    const QSize reducedSize((canvas.width() + factor - 1) / factor, (canvas.height() + factor - 1) / factor);
    QRect blocks;
    if (m_reduced.size() != reducedSize || m_factor != factor || m_canvasSize != canvas.size()) {
        m_reduced = QImage(reducedSize, QImage::Format_ARGB32_Premultiplied);
        m_factor = factor;
        m_canvasSize = canvas.size();
        blocks = m_reduced.rect();
    } else {
        // The whole squares the part touches.
        const int left = canvasPart.left() / factor, top = canvasPart.top() / factor;
        // QRect's right and bottom are inclusive: with factor 4, pixels 5 to 9 touch blocks 1 and
        // 2.
        const int right = canvasPart.right() / factor, bottom = canvasPart.bottom() / factor;
        blocks = QRect(QPoint(left, top), QPoint(right, bottom)).intersected(m_reduced.rect());
    }
    if (blocks.isEmpty())
        return m_reduced;
    const QRect pixels = QRect(blocks.topLeft() * factor, blocks.size() * factor).intersected(canvas.rect());
    // The smooth scaling averages every output pixel's square of source pixels.
    const QImage part = canvas.copy(pixels).scaled(blocks.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&m_reduced);
    // Replaces the old pixels; blending would let them show through where the canvas has become
    // transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(blocks.topLeft(), part);
    return m_reduced;
}
