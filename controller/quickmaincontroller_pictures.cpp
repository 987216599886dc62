// Pictures of the preview for the colour dropper, and the shutter sound of frame grabs.
#include "controller/quickmaincontroller.h"

#include "app/services/util.h"
#include "avframework/composition/avcomposition.h"

#include <QEventLoop>
#include <QQuickItemGrabResult>
#include <QSoundEffect>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The longest the dropper waits for the window to deliver its grab.
constexpr int kGrabTimeoutMs = 2000;

} // namespace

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
    const QSize size(int(std::lround(fitted.width())), int(std::lround(fitted.height())));
    if (size.isEmpty())
        return QImage();
    const QSharedPointer<QQuickItemGrabResult> grab = playbackView->grabToImage(size);
    if (!grab)
        return QImage();
    QImage result;
    QEventLoop loop;
    connect(grab.data(), &QQuickItemGrabResult::ready, &loop, [&] {
        result = grab->image();
        loop.quit();
    });
    QTimer::singleShot(kGrabTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (result.isNull())
        qWarning("Colour picking: the preview was not grabbed within %d ms", kGrabTimeoutMs);
    return result;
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
