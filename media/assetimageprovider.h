#pragma once

#include <QQuickImageProvider>

#include <functional>

// "image://ios-asset/<local identifier>" (made by ImageProviderUrl_Make): a library picture, upright, scaled down to fit a square of the screen's
// side (the longer side of the screen in points, given by the start-up code; the requested size is not used, so
// one decode serves every view). While the library
// brings the picture here, the progress HUD shows it through the two callbacks. Null for an unknown or unreadable
// picture (size 0 x 0).
//
// The QML engine calls requestImage on its image threads (asynchronous images) and on the GUI thread; the HUD
// callbacks run on that calling thread, so they must be safe there (signals of a GUI-thread object are). The engine
// owns the provider.
class AssetImageProvider : public QQuickImageProvider
{
public:
    using ShowProgress = std::function<void(const QString &message, float progress)>;
    using HideProgress = std::function<void()>;

    AssetImageProvider(int screenEdge, ShowProgress showProgress, HideProgress hideProgress);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    static void onProgress(void *user, double progress);

    const ShowProgress m_showProgress;
    const HideProgress m_hideProgress;
    const int m_screenEdge;
};
