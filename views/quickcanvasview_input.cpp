// The drawing canvas's touches: the left button's press, moves and release go to the current tool (or drag the
// text or picture being placed), a double click asks again for the text or picture being placed, and the wheel and
// a pinch resize it.
#include "views/quickcanvasview.h"

#include "project/drawing/pictureshape.h"
#include "project/drawing/shapecontext.h"
#include "project/drawing/textshape.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// Moves reach the pencil at most this often, the other tools at most every kMoveIntervalMs.
constexpr qint64 kPencilMoveIntervalMs = 33;
constexpr qint64 kMoveIntervalMs = 16;
// A wheel turn of this many pixels doubles (or halves, back) the size of what is being placed.
constexpr float kWheelPixelsPerDoubling = 640.0f;
constexpr int kDialogDelayMs = 100;
constexpr float kMinTextSize = 1.0f;
constexpr float kMaxTextSize = 960.0f;
constexpr float kMinPictureSize = 0.01f;
constexpr float kMaxPictureSize = 4.0f;

// The size a pinch began with; one value for every canvas, as one pinch happens at a time.
float pinchBase = 1.0f;

} // namespace

QPoint QuickCanvasView::touchPoint(const QPointF &position) const
{
    // Halves round up.
    return QPoint(int(std::floor(position.x() + 0.5)), int(std::floor(position.y() + 0.5)));
}

void QuickCanvasView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_context)
        return;
    beginTouch(event);
}

void QuickCanvasView::beginTouch(QMouseEvent *event)
{
    // Every stroke and every shape is one undoable step; placing text or a picture takes its backup when the
    // content arrives.
    if (m_currentShape != m_text && m_currentShape != m_picture)
        backupCanvas();
    m_currentShape->begin(touchPoint(event->localPos()));
    m_drawing = true;
    m_lastMoveTime = QDateTime::currentMSecsSinceEpoch();
    emit canvasViewDrawBegan(this);
    // The drag of a text or picture being placed follows the pointer in the item's own units (events passed on by
    // the host carry no reliable screen position).
    if (m_currentShape == m_text && textPending()) {
        m_dragStartOffset = m_context->textOffset;
    } else if (m_currentShape == m_picture && picturePending()) {
        m_dragStartOffset = m_context->pictureOffset;
    } else {
        return;
    }
    m_dragStartPoint = touchPoint(event->localPos());
    m_dragging = true;
}

void QuickCanvasView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_drawing)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 interval = m_currentShape == m_pencil ? kPencilMoveIntervalMs : kMoveIntervalMs;
    if (now - m_lastMoveTime < interval)
        return;
    m_lastMoveTime = now;
    const QPoint point = touchPoint(event->localPos());
    m_currentShape->move(point);
    if (!m_dragging || width() <= 0 || height() <= 0)
        return;
    const QPointF moved = QPointF(point - m_dragStartPoint);
    const QPointF offset = m_dragStartOffset + QPointF(moved.x() / width(), moved.y() / height());
    if (m_currentShape == m_text && textPending())
        m_context->textOffset = offset;
    else if (m_currentShape == m_picture && picturePending())
        m_context->pictureOffset = offset;
    else
        return;
    restoreCanvasFromBackup();
    m_currentShape->draw();
}

void QuickCanvasView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && m_drawing) {
        m_currentShape->end(touchPoint(event->localPos()));
        m_dragging = false;
    }
    m_drawing = false;
}

void QuickCanvasView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_context)
        return;
    if (m_currentShape == m_text) {
        if (textPending()) {
            QTimer::singleShot(kDialogDelayMs, this,
                               [this] { emit canvasViewShowTextInputDialog(this, m_context->text); });
        }
        return;
    }
    if (m_currentShape == m_picture) {
        if (picturePending())
            later(kDialogDelayMs, &QuickCanvasView::canvasViewShowOpenPictureDialog);
        return;
    }
    // With a mouse the second press of a quick pair arrives as a double click: it starts a stroke as the first did.
    beginTouch(event);
}

void QuickCanvasView::wheelEvent(QWheelEvent *event)
{
    if (!m_context || (m_currentShape != m_text && m_currentShape != m_picture)) {
        event->ignore();
        return;
    }
    event->accept();
    const int delta = !event->pixelDelta().isNull() ? event->pixelDelta().y()
                                                     : int(std::lround(event->angleDelta().y() / 8.0));
    const float factor = float(delta) / kWheelPixelsPerDoubling + 1.0f;
    resizePendingByGesture(factor, textPending() ? m_context->textSize : m_context->pictureSize);
}

bool QuickCanvasView::handlePinch(int type, QPointF, double scale)
{
    if (!m_context)
        return true;
    if (type == 1) {
        m_drawing = false;
        pinchBase = textPending() ? m_context->textSize : m_context->pictureSize;
    } else if (type == 2) {
        resizePendingByGesture(float(scale), pinchBase);
    }
    return true;
}

void QuickCanvasView::resizePendingByGesture(float factor, float base)
{
    if (textPending()) {
        m_context->textSize = qBound(kMinTextSize, factor * base, kMaxTextSize);
        updateTextPixelSize();
        redrawPendingText();
        emit canvasViewTextSizeChangedByGesture(this, m_context->textSize);
    } else if (picturePending()) {
        m_context->pictureSize = qBound(kMinPictureSize, factor * base, kMaxPictureSize);
        redrawPendingPicture();
        emit canvasViewPictureSizeChangedByGesture(this, m_context->pictureSize);
    }
}

void QuickCanvasView::later(int delayMs, void (QuickCanvasView::*signal)(QuickCanvasView *))
{
    QTimer::singleShot(delayMs, this, [this, signal] { emit(this->*signal)(this); });
}
