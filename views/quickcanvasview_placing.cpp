// Placing a text or a picture on the drawing canvas: the content asked of the host, drawn over the backup at every
// change of font, size, alignment, paint or place, and committed into the picture.
#include "views/quickcanvasview.h"

#include "app/services/util.h"
#include "media/assetservices.h"
#include "project/drawing/pictureshape.h"
#include "project/drawing/shapecontext.h"
#include "project/drawing/textshape.h"

#include <QDir>
#include <QTimer>

namespace {

constexpr int kDialogDelayMs = 100;
// The copy of the picked picture; PNG, so that a picture with transparency keeps it.
const QString kInsertPictureName = QStringLiteral("canvasInsertPicture");

} // namespace

bool QuickCanvasView::textPending() const
{
    return m_context && !m_context->text.isEmpty();
}

bool QuickCanvasView::picturePending() const
{
    return m_context && !m_context->picture.isNull();
}

void QuickCanvasView::redrawPendingText()
{
    if (m_currentShape != m_text || !textPending())
        return;
    restoreCanvasFromBackup();
    m_text->draw();
}

void QuickCanvasView::redrawPendingPicture()
{
    if (m_currentShape != m_picture || !picturePending())
        return;
    restoreCanvasFromBackup();
    m_picture->draw();
}

void QuickCanvasView::redrawPendingTextOrPicture()
{
    if (m_currentShape == m_text && textPending())
        redrawPendingText();
    else
        redrawPendingPicture();
}

void QuickCanvasView::textShapeOnGetFrameRect(TextShape *, QRect &rect)
{
    rect = QRect(0, 0, int(width()), int(height()));
}

void QuickCanvasView::pictureShapeOnGetFrameRect(PictureShape *, QRect &rect)
{
    rect = QRect(0, 0, int(width()), int(height()));
}

// ---- Text ----

void QuickCanvasView::textShapeOnRequestText(TextShape *)
{
    QTimer::singleShot(kDialogDelayMs, this, [this] { emit canvasViewShowTextInputDialog(this, QString()); });
}

void QuickCanvasView::showTextInput()
{
    // The host's edit button: the dialog starts from the text being placed, if any.
    QTimer::singleShot(kDialogDelayMs, this, [this] {
        emit canvasViewShowTextInputDialog(this, m_context ? m_context->text : QString());
    });
}

void QuickCanvasView::setTextFont(const QString &name, const QString &style)
{
    if (!m_context)
        return;
    m_context->fontFamily = name;
    m_context->fontStyle = style;
    m_text->updateFrameRect();
    redrawPendingText();
}

void QuickCanvasView::setTextSize(float size)
{
    if (!m_context)
        return;
    m_context->textSize = size;
    updateTextPixelSize();
    redrawPendingText();
}

void QuickCanvasView::setTextAlign(int align)
{
    if (!m_context)
        return;
    m_context->textAlignment = align;
    redrawPendingText();
}

void QuickCanvasView::setTextInputComplete(const QString &text)
{
    // An empty answer while nothing is placed is a dialog given up: no step is taken.
    if (!m_context || (text.isEmpty() && !textPending()))
        return;
    // The whole text, however often it changes before it is committed, is one undoable step.
    if (!textPending())
        backupCanvas();
    restoreCanvasFromBackup();
    m_context->text = text;
    m_text->draw();
    emit canvasViewTextChanged(this, text);
}

void QuickCanvasView::setTextComplete()
{
    if (m_currentShape != m_text || !textPending())
        return;
    restoreCanvasFromBackup();
    m_text->textDidSet();
    m_context->text.clear();
    emit canvasViewTextChanged(this, QString());
}

// ---- Picture ----

void QuickCanvasView::pictureShapeOnRequestPicture(PictureShape *)
{
    later(kDialogDelayMs, &QuickCanvasView::canvasViewShowOpenPictureDialog);
}

void QuickCanvasView::showPicturePickerInRect(const QRect &)
{
    later(kDialogDelayMs, &QuickCanvasView::canvasViewShowOpenPictureDialog);
}

void QuickCanvasView::setPictureSize(float size)
{
    if (!m_context)
        return;
    m_context->pictureSize = size;
    redrawPendingPicture();
}

void QuickCanvasView::setOpenPictureComplete(const QString &pictureFileUrl)
{
    if (!m_context)
        return;
    const QString directory = Util::cacheDirectory();
    QDir().mkpath(directory);
    const QString path = QDir(directory).filePath(kInsertPictureName);
    if (!IOSAsset_saveAssetsLibraryImageToFile(pictureFileUrl, path, true))
        return;
    const QPixmap picture =
        QPixmap::fromImage(Util::loadImage(path, qMax(m_canvasWidth, m_canvasHeight)));
    if (picture.isNull())
        return;
    // One undoable step for the picture, however often it is replaced before it is committed.
    if (!picturePending())
        backupCanvas();
    restoreCanvasFromBackup();
    m_context->picture = picture;
    m_picture->draw();
    emit canvasViewPictureChanged(this, false);
}

void QuickCanvasView::setPictureComplete()
{
    if (m_currentShape != m_picture || !picturePending())
        return;
    restoreCanvasFromBackup();
    m_picture->pictureDidSet();
    m_context->picture = QPixmap();
    emit canvasViewPictureChanged(this, true);
}
