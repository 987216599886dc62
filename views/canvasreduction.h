#pragma once

#include <QImage>
#include <QRect>

// A drawing canvas's picture reduced by a whole factor, each pixel the average of a square of factor x factor
// canvas pixels, for showing the picture at a small fraction of its size: scaled straight down, with the two
// neighbours a smooth scaling reads per output pixel, a line a few canvas pixels wide falls between the samples and
// is not shown at all. Kept up to date part by part, as the canvas repaints only where it changed.
class CanvasReduction
{
public:
    // The whole factor that brings the canvas to at most twice the shown size (1: show the canvas itself).
    static int factorFor(const QSize &canvas, const QSizeF &shown);

    // Brings the reduced picture up to date over the canvas pixels given (all of them when the canvas or the factor
    // is new) and returns it.
    const QImage &refresh(const QImage &canvas, int factor, const QRect &canvasPart);

private:
    QImage m_reduced;
    int m_factor = 0;
    QSize m_canvasSize;
};
