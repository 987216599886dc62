// The three one-shot help tips the controller asks the editor screen to show: about segment operations once a
// project has opened (or a segment has been recorded), and about the media explorer in an empty project.
#include "controller/quickmaincontroller.h"

#include "app/services/util.h"
#include "project/model/assetloadingthreadpool.h"
#include "project/storage/projectmanager.h"

#include <QTimer>

namespace {

// The tip types of the editor screen's tip manager.
enum TipType {
    TipSegmentOperationDoubleTap = 1,
    TipSegmentOperationPressAndDrag = 2,
    TipMediaExplorerActivation = 4,
    TipMediaExplorerHelp = 5,
};
constexpr int kTipDelayMs = 500;
// While segments still load, a tip waits this long and asks again.
constexpr int kTipRetryMs = 1000;

} // namespace

void QuickMainController::showSegmentOperationTip(QQuickItem *pointerView)
{
    // A stopped autosave means the editor is closing.
    if (!m_autoSaveTimer->isActive())
        return;
    if (AssetLoadingThreadPool::instance()->activeThreadCount() > 0) {
        QPointer<QQuickItem> view(pointerView);
        const bool given = pointerView != nullptr;
        QTimer::singleShot(kTipRetryMs, this, [this, view, given] {
            if (!given || view)
                showSegmentOperationTip(view);
        });
        return;
    }
    if (requestItem("editAreaScrollView_editingSegmentView", [this] { emit editAreaScrollView_editingSegmentView(); }))
        return;
    QQuickItem *view = pointerView;
    if (!view) {
        ProjectManager *manager = projectManager();
        view = manager ? qobject_cast<QQuickItem *>(manager->itemAt(0)) : nullptr;
    }
    if (!view)
        return;
    if (!requestBool("showTip", [this, view] { emit showTip(TipSegmentOperationDoubleTap, view, kTipDelayMs); }))
        requestBool("showTip", [this, view] { emit showTip(TipSegmentOperationPressAndDrag, view, kTipDelayMs); });
}

void QuickMainController::showMediaExplorerHelpTip()
{
    if (!m_autoSaveTimer->isActive())
        return;
    if (AssetLoadingThreadPool::instance()->activeThreadCount() > 0) {
        QTimer::singleShot(kTipRetryMs, this, &QuickMainController::showMediaExplorerHelpTip);
        return;
    }
    if (!requestBool("checkMediaAreaVisible", [this] { emit checkMediaAreaVisible(); }))
        return;
    QQuickItem *view = requestItem("getMediaAreaView", [this] { emit getMediaAreaView(); });
    requestBool("showTip", [this, view] { emit showTip(TipMediaExplorerHelp, view, kTipDelayMs); });
}

void QuickMainController::showMediaExplorerActivationTip()
{
    if (!m_autoSaveTimer->isActive())
        return;
    if (AssetLoadingThreadPool::instance()->activeThreadCount() > 0) {
        QTimer::singleShot(kTipRetryMs, this, &QuickMainController::showMediaExplorerActivationTip);
        return;
    }
    if (requestBool("checkMediaAreaVisible", [this] { emit checkMediaAreaVisible(); }) || Util::deviceIsPad())
        return;
    QQuickItem *view = requestItem("getMediaAreaSplitterView", [this] { emit getMediaAreaSplitterView(); });
    requestBool("showTip", [this, view] { emit showTip(TipMediaExplorerActivation, view, kTipDelayMs); });
}
