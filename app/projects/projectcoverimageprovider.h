#pragma once

#include <QQuickImageProvider>

// "image://project-cover/<file URL of a project's cover>" (made by ImageProviderUrl_Make): the cover of a project in
// the projects grid, decoded at the size the cell shows (the requested size, covered as the cell crops it) through
// the bounds of outside pictures, since projects arrive from archives and the Wi-Fi transfer. A cover past those
// bounds, or one that cannot be read, gives a null image and the cell its placeholder. The QML engine calls it on
// its image threads; the engine owns the provider.
class ProjectCoverImageProvider : public QQuickImageProvider
{
public:
    ProjectCoverImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The size a cover is read at when the cell asks for none.
    static constexpr int kFallbackEdge = 512;
};
