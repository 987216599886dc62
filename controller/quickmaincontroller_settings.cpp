// Project settings and the layout of the editor's panes, kept by the project manager: layout.xml is written at
// once by the two save methods, properties.xml with the next save. No setter marks the project modified or touches
// the engine; the screens do both when a value really changed.
#include "controller/quickmaincontroller.h"

#include "controller/exportsizes.h"
#include "project/storage/projectmanager.h"

// Asks for the size that the open project's own aspect ratio gives at this resolution. Without a
// project there is no ratio to work from, and the answer is 0 x 0, which a caller must not take
// for a usable frame size.
QSize QuickMainController::videoSizeForExport(int resolution)
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return QSize(0, 0);
    const QPair<float, float> parts = manager->aspectRatioParts();
    return videoOutputSizeForResolution(resolution, parts.first, parts.second);
}

// Takes the ratio from the caller instead of the project, so it also answers while no project is
// open.
QSize QuickMainController::videoOutputSizeByVideoRatio(float ratioWidth, float ratioHeight, int resolution)
{
    // The helper wants the resolution first, while this method receives it last.
    return videoOutputSizeForResolution(resolution, ratioWidth, ratioHeight);
}

// The two parts of the ratio, not pixels. Without a project they are 16 and 9, where
// videoSizeForExport answers 0 x 0.
QSizeF QuickMainController::videoSizeRatioSize()
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return QSizeF(16, 9);
    const QPair<float, float> parts = manager->aspectRatioParts();
    return QSizeF(parts.first, parts.second);
}

void QuickMainController::saveL0LayoutParameters(int mediaSize, int previewAreaHeight, int previewAreaWidth)
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return;
    // All three values are set before the one saveLayout call, so a single write carries them
    // together. The height goes to the portrait size and the width to the landscape size.
    manager->setL0MediaAreaSize(mediaSize);
    manager->setL0PreviewAreaPortraitSize(previewAreaHeight);
    manager->setL0PreviewAreaLandscapeSize(previewAreaWidth);
    // A failed write is only logged: the user sees no message, and the caller is not told.
    if (manager->saveLayout() != 0)
        qWarning("Save layout failed");
}

// Gives -1 when no project is open, as do the other size getters of both layouts, so a caller has
// to check for it before sizing a pane.
int QuickMainController::layoutParametersL0MediaAreaSize()
{
    ProjectManager *manager = projectManager();
    return manager ? manager->l0MediaAreaSize() : -1;
}

int QuickMainController::layoutParametersL0PreviewAreaPortraitSize()
{
    ProjectManager *manager = projectManager();
    return manager ? manager->l0PreviewAreaPortraitSize() : -1;
}

int QuickMainController::layoutParametersL0PreviewAreaLandscapeSize()
{
    ProjectManager *manager = projectManager();
    return manager ? manager->l0PreviewAreaLandscapeSize() : -1;
}

void QuickMainController::saveL1LayoutParameters(int mediaWidth, bool mediaHidden, int previewAreaSize,
                                                 int inspectorAreaSize)
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return;
    manager->setL1MediaAreaSize(mediaWidth);
    // The hidden flag is kept apart from the width, so a hidden pane can still have a width to
    // come back to.
    manager->setL1MediaAreaHidden(mediaHidden);
    manager->setL1PreviewAreaSize(previewAreaSize);
    manager->setL1InspectorAreaSize(inspectorAreaSize);
    if (manager->saveLayout() != 0)
        qWarning("Save layout failed");
}

int QuickMainController::layoutParametersL1InspectorAreaSize()
{
    ProjectManager *manager = projectManager();
    return manager ? manager->l1InspectorAreaSize() : -1;
}

int QuickMainController::layoutParametersL1PreviewAreaSize()
{
    ProjectManager *manager = projectManager();
    return manager ? manager->l1PreviewAreaSize() : -1;
}

int QuickMainController::layoutParametersL1MediaAreaSize()
{
    ProjectManager *manager = projectManager();
    return manager ? manager->l1MediaAreaSize() : -1;
}

// A bool has no room for the -1 of the size getters: without a project the pane counts as shown.
bool QuickMainController::layoutParametersL1MediaAreaHidden()
{
    ProjectManager *manager = projectManager();
    return manager && manager->l1MediaAreaHidden();
}

int QuickMainController::getResolution()
{
    ProjectManager *manager = projectManager();
    return manager ? manager->resolution() : 1;
}

// Without a project the value is dropped silently, and getResolution goes on answering 1.
void QuickMainController::setResolution(int resolution)
{
    if (ProjectManager *manager = projectManager())
        manager->setResolution(resolution);
}

bool QuickMainController::isLandscape()
{
    ProjectManager *manager = projectManager();
    // Without a project the answer is landscape, in line with the 16:9 that videoSizeRatioSize
    // falls back to.
    return !manager || manager->direction();
}

void QuickMainController::setLandscape(bool landscape)
{
    if (ProjectManager *manager = projectManager())
        manager->setDirection(landscape);
}

float QuickMainController::getFrameRate()
{
    ProjectManager *manager = projectManager();
    return manager ? manager->frameRate() : 30.0f;
}

void QuickMainController::setFrameRate(float frameRate)
{
    if (ProjectManager *manager = projectManager())
        manager->setFrameRate(frameRate);
}

bool QuickMainController::isFixCoverImage()
{
    ProjectManager *manager = projectManager();
    return manager && manager->fixCoverImage();
}

void QuickMainController::setFixCoverImage(bool fixCoverImage)
{
    if (ProjectManager *manager = projectManager())
        manager->setFixCoverImage(fixCoverImage);
}

QColor QuickMainController::getBackgroundColor()
{
    return backgroundColor();
}

void QuickMainController::setBackgroundColor(QColor backgroundColor)
{
    // Packed as 0xAARRGGBB with the alpha kept: opaque red becomes 0xffff0000.
    if (ProjectManager *manager = projectManager())
        manager->setBackgroundColor(backgroundColor.rgba());
}
