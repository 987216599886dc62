#pragma once

#include <QQuickImageProvider>

// "image://full-scrn/<absolute path>" (made by ImageProviderUrl_Make): a picture file, upright, scaled down to fit a square of the screen's side
// (the longer side of the screen in points, given by the start-up code; the requested size is not used). Null when
// the file cannot be read. The QML engine calls it on its image threads and on the GUI thread. The engine owns the
// provider.
class LocalFileImageProvider : public QQuickImageProvider
{
public:
    explicit LocalFileImageProvider(int screenEdge);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    const int m_screenEdge;
};
