// Pictures of what the user sees: one segment's picture (a movie's frame as the composition draws it, a title
// rendered on the spot, a picture's file), the project's cover from the preview, the preview for the colour
// dropper (with the drawing being painted over it), and the shutter sound of frame grabs.
#include "controller/quickmaincontroller.h"

#include "app/services/util.h"
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avsegment.h"
#include "avframework/core/avbitmap.h"
#include "avframework/segments/avframework_qt_imp_text.h"
#include "controller/canvassurface.h"
#include "project/model/layerproperties.h"
#include "project/segments/imagesegment.h"
#include "project/segments/textsegment.h"
#include "project/storage/projectmanager.h"
#include "project/storage/stagedfiles.h"

#include <QBuffer>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QPainter>
#include <QQuickItemGrabResult>
#include <QSoundEffect>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace {

// The longest a window grab (the dropper's, the cover's) may take.
constexpr int kGrabTimeoutMs = 2000;
// The longest a segment picture, either way, waits for the composition to draw the segment.
constexpr int kSegmentCaptureTimeoutMs = 3000;
// The cover's longer side.
constexpr int kCoverSide = 640;
const QString kCoverFileName = QStringLiteral("shot.jpg");

// A grab given up on may still be rendered by the window's render thread, which then reaches the grab's result:
// the result lives on until it is served (or, with a window that never renders again, for good).
void keepUntilServed(const QSharedPointer<QQuickItemGrabResult> &grab)
{
    auto *holder = new QObject;
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, holder, [holder, grab] { holder->deleteLater(); },
                     Qt::QueuedConnection);
}

// The item's picture at `size`, or a null image when the window gives none within kGrabTimeoutMs.
QImage grabItem(QQuickItem *item, const QSize &size)
{
    if (!item || size.isEmpty())
        return QImage();
    const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(size);
    if (!grab)
        return QImage();
    QImage result;
    QEventLoop loop;
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, &loop, [&] {
        result = grab->image();
        loop.quit();
    });
    QTimer::singleShot(kGrabTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (result.isNull()) {
        qWarning("The window gave no picture of the item within %d ms", kGrabTimeoutMs);
        keepUntilServed(grab);
    }
    return result;
}

QSize roundedSize(const QRectF &rect)
{
    return QSize(int(std::lround(rect.width())), int(std::lround(rect.height())));
}

} // namespace

// ---- Segment pictures ----

QImage QuickMainController::getSegmentImage(QuickSegment *qsegment)
{
    Segment *segment = qsegment ? qsegment->segment() : nullptr;
    if (!segment)
        return QImage();
    if (segment->type() != QLatin1String("MOVIE"))
        return stillSegmentImage(segment);
    const int serial = segment->serial();
    // A segment the composition does not draw now would never be captured.
    if (!segmentDrawnNow(serial))
        return QImage();
    QEventLoop loop;
    if (!requestSegmentGrab(serial, QString(), &loop))
        return QImage();
    QTimer::singleShot(kSegmentCaptureTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (m_grab.active && m_grab.loop == &loop) {
        abandonSegmentGrab();
        return QImage();
    }
    AVBitmap *bitmap = m_grab.bitmap;
    m_grab.bitmap = nullptr;
    // Events ran meanwhile: a segment that has left the project has no picture to give.
    if (!projectSegmentWithSerial(serial)) {
        AVBitmap_Destroy(bitmap);
        return QImage();
    }
    return imageWithBitmap(bitmap, true);
}

void QuickMainController::getSegmentImageAsync(QuickSegment *qsegment, QString callbackId)
{
    Segment *segment = qsegment ? qsegment->segment() : nullptr;
    if (!segment || segment->type() != QLatin1String("MOVIE")) {
        emit segmentImageReady(callbackId, segment ? stillSegmentImage(segment) : QImage());
        return;
    }
    // One grab at a time: a second request meanwhile gets nothing, at once.
    if (!requestSegmentGrab(segment->serial(), callbackId, nullptr)) {
        emit segmentImageReady(callbackId, QImage());
        return;
    }
    // Nor is a grab waited for without end: one the composition has not served in time (the movie is not drawn, the
    // preview does not draw) fails alone, the next request is served again, and a frame drawn later is not given.
    const quint64 request = m_grab.request;
    QTimer::singleShot(kSegmentCaptureTimeoutMs, this, [this, request, callbackId] {
        if (!m_grab.active || m_grab.request != request)
            return;
        abandonSegmentGrab();
        emit segmentImageReady(callbackId, QImage());
    });
}

QImage QuickMainController::stillSegmentImage(Segment *segment) const
{
    const QString type = segment->type();
    if (type == QLatin1String("IMAGE") || type == QLatin1String("DRAWING")) {
        const auto *picture = dynamic_cast<const ImageSegment *>(segment);
        return picture ? picture->fileImage() : QImage();
    }
    if (type == QLatin1String("TEXT")) {
        const auto *text = dynamic_cast<const TextSegment *>(segment);
        return text ? renderTextImage(text) : QImage();
    }
    return QImage();
}

QImage QuickMainController::renderTextImage(const TextSegment *text) const
{
    AVEngine *engine = this->engine();
    AVComposition *composition = engine ? AVEngine_GetComposition(engine) : nullptr;
    if (!composition)
        return QImage();
    const AVSize size = composition->requestedSize();
    const QSizeF video(size.width, size.height);
    std::lock_guard<std::recursive_mutex> locker(const_cast<TextSegment *>(text)->propertiesMutex());
    const LayerProperties layer = text->layerProperties(video);
    // A title's box is the full width and half the height, scaled with the layer.
    const int width = int(std::trunc(double(size.width) * 1.0 * double(layer.xscale)));
    const int height = int(std::trunc(double(size.height) * 0.5 * double(layer.yscale)));
    const QByteArray content = text->text().toUtf8();
    const QByteArray family = text->fontName().toUtf8();
    const QByteArray style = text->fontStyle().toUtf8();
    const QRgb color = text->color();
    const QRgb border = text->borderColor();
    const QRgb back = text->backColor();
    AVBitmap *bitmap = AVTextBitmap_Create(
        width, height, content.constData(), int(std::trunc(text->fontSize(video))), family.constData(),
        style.constData(), text->alignment(),
        AVColor_Make(float(qRed(color)) / 255.0f, float(qGreen(color)) / 255.0f, float(qBlue(color)) / 255.0f),
        text->borderWidth(),
        AVColor_Make(float(qRed(border)) / 255.0f, float(qGreen(border)) / 255.0f, float(qBlue(border)) / 255.0f),
        AVColor{float(qRed(back)) / 255.0f, float(qGreen(back)) / 255.0f, float(qBlue(back)) / 255.0f,
                text->backColorAlpha()},
        text->backInset() * float(size.width), text->backCorner());
    return bitmap ? imageWithBitmap(bitmap, false) : QImage();
}

QImage QuickMainController::imageWithBitmap(AVBitmap *bitmap, bool capturedFrame)
{
    if (!bitmap)
        return QImage();
    const int format = AVBitmap_GetFormat(bitmap);
    const QImage::Format imageFormat = format == AVBitmapFormat_32
                                           ? (capturedFrame ? QImage::Format_RGBA8888_Premultiplied
                                                            : QImage::Format_ARGB32_Premultiplied)
                                           : QImage::Format_RGB16;
    if (format != AVBitmapFormat_32 && format != AVBitmapFormat_16) {
        AVBitmap_Destroy(bitmap);
        return QImage();
    }
    return QImage(AVBitmap_GetData(bitmap), AVBitmap_GetWidth(bitmap), AVBitmap_GetHeight(bitmap),
                  AVBitmap_RowBytes(bitmap), imageFormat,
                  [](void *info) { AVBitmap_Destroy(static_cast<AVBitmap *>(info)); }, bitmap);
}

bool QuickMainController::segmentDrawnNow(int serial) const
{
    AVEngine *engine = this->engine();
    AVComposition *composition = engine ? AVEngine_GetComposition(engine) : nullptr;
    AVSegment *segment = composition ? composition->findSegment(serial) : nullptr;
    if (!segment || !segment->isVideo() || !segment->isEnabled() || segment->loadStatus() != 0)
        return false;
    const double t = AVEngine_GetPlaybackTime(engine);
    return t >= segment->rangeStart() && t < segment->rangeStart() + segment->rangeDuration();
}

bool QuickMainController::requestSegmentGrab(int serial, const QString &callbackId, QEventLoop *loop)
{
    AVComposition *composition = this->composition();
    if (!composition || m_grab.active)
        return false;
    m_grab = PendingGrab{true, ++m_grabRequests, serial, callbackId, loop, nullptr};
    composition->grabSegmentImage(serial, &QuickMainController::segmentGrabCallback, this);
    // The paused preview draws a frame, which serves the grab; without a preview the engine is asked directly.
    emit issueUpdate();
    if (!videoView())
        videoRefresh();
    return true;
}

void QuickMainController::abandonSegmentGrab()
{
    // The completion is owed all the same (cancelled now, or already on its way): it is dropped when it comes.
    qWarning("Segment %d was not drawn within %d ms; no picture of it", m_grab.serial, kSegmentCaptureTimeoutMs);
    const int serial = m_grab.serial;
    m_grab = PendingGrab();
    ++m_grabCompletionsToDrop;
    if (AVComposition *composition = this->composition())
        composition->cancelGrabOfSegment(serial);
}

void QuickMainController::segmentGrabCallback(AVComposition *, AVSegment *segment, uint8_t *pixels, int bytesPerRow,
                                              int height, void *user)
{
    auto *controller = static_cast<QuickMainController *>(user);
    emit controller->avcompositionSegmentGrabImageCompleted(segment ? segment->id() : 0, pixels, bytesPerRow,
                                                            height);
}

void QuickMainController::onSegmentGrabCompleted(int, unsigned char *imgData, int stride, int height)
{
    // Completions arrive in the order of the requests: those of requests given up on come first.
    if (m_grabCompletionsToDrop > 0 || !m_grab.active) {
        m_grabCompletionsToDrop = std::max(0, m_grabCompletionsToDrop - 1);
        std::free(imgData);
        return;
    }
    const PendingGrab grab = m_grab;
    m_grab = PendingGrab();
    AVBitmap *bitmap = imgData && stride >= 4 && height > 0
                           ? AVBitmap_CreateWithData(imgData, stride / 4, height, AVBitmapFormat_32)
                           : nullptr;
    if (!bitmap)
        std::free(imgData);
    if (grab.loop) {
        m_grab.bitmap = bitmap;
        grab.loop->quit();
        return;
    }
    emit segmentImageReady(grab.callbackId, imageWithBitmap(bitmap, true));
}

// ---- The cover ----

void QuickMainController::takeScreenshot()
{
    if (m_projectName.isEmpty())
        return;
    const QString path = ProjectManager::projectDirectory(m_projectName, m_projectFolder) + QLatin1Char('/')
                         + kCoverFileName;
    if (isFixCoverImage() && QFileInfo::exists(path))
        return;
    if (!videoView())
        return;
    QQuickItem *playbackView = requestItem("getPlaybackView", [this] { emit getPlaybackView(); });
    if (!playbackView)
        return;
    const QRectF fitted = Util::fitSizeInRect(QRectF(0, 0, kCoverSide, kCoverSide), float(playbackView->width()),
                                              float(playbackView->height()));
    const QImage cover = grabItem(playbackView, roundedSize(fitted));
    if (cover.isNull())
        return;
    // Replaced whole or not at all: a full disk keeps the cover there was, never a file cut short.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !cover.save(&buffer, "JPG")
        || StagedFiles::write(path, jpeg) != 0)
        qWarning().noquote() << "Cannot write the cover" << path;
}

// ---- The colour dropper ----

QImage QuickMainController::getColorPickingImage()
{
    if (!videoView())
        return QImage();
    QQuickItem *playbackView = requestItem("getPlaybackView", [this] { emit getPlaybackView(); });
    const AVComposition *composition = this->composition();
    if (!playbackView || !composition)
        return QImage();
    const AVSize output = composition->requestedSize();
    const int side = std::max(output.width, output.height);
    const QRectF fitted = Util::fitSizeInRect(QRectF(0, 0, side, side), float(playbackView->width()),
                                              float(playbackView->height()));
    QImage picture = grabItem(playbackView, roundedSize(fitted));
    // The drawing being painted lies over the preview: the dropper sees it as the user does.
    if (picture.isNull() || !m_canvasView || !m_canvasSurface)
        return picture;
    const QPixmap canvas = m_canvasSurface->canvasImage();
    if (canvas.isNull())
        return picture;
    const qreal ratio = picture.devicePixelRatio();
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.drawPixmap(QRectF(0, 0, int(picture.width() / ratio), int(picture.height() / ratio)), canvas,
                       QRectF(canvas.rect()));
    painter.end();
    return picture;
}

void QuickMainController::setCanvasView(QQuickItem *canvasView)
{
    m_canvasSurface = dynamic_cast<CanvasSurface *>(canvasView);
    m_canvasView = m_canvasSurface ? canvasView : nullptr;
}

void QuickMainController::resetColorPickingImage() {}

void QuickMainController::playShutterSound()
{
    if (!m_shutterSound) {
        m_shutterSound = new QSoundEffect(this);
        m_shutterSound->setSource(QUrl(QStringLiteral("qrc:/assets/shutter.wav")));
    }
    m_shutterSound->play();
}
