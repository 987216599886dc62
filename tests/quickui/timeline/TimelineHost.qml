import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "qrc:/quickui"

// The timeline's views in a window, with the controller's timeline requests answered by them as the edit area
// answers them: the ruler above, the gutter at the left, the tracks, and the pointer at the start of the ruler.
// dump() is what the tests compare with the formulas.
Item {
    id: host

    property alias controller: controller
    property alias scrollView: scrollView
    property alias ruler: ruler
    property alias gutter: gutter
    property alias pointer: pointer
    property var events: []

    width: 900
    height: 420

    AVMainController { id: controller; objectName: "controller" }

    RulerAreaScrollView {
        id: ruler

        width: host.width
        height: 24
        contentX: scrollView.contentX
    }

    EditAreaScrollView {
        id: scrollView

        y: ruler.height
        width: host.width
        height: host.height - ruler.height
        rulerAreaScrollView: ruler

        onEditAreaScrollViewGetSegmentOverwriteMode: returnBoolValue = controller.getSegmentOverwriteMode()
        onEditAreaScrollViewSeekToTime: host.events.push({name: "seek", time: time})
        onEditAreaScrollViewBeginTrimSegment: host.events.push({name: "beginTrim"})
        onEditAreaScrollViewReloadPreviewForSegment: host.events.push({name: "reload", rangeStart: rangeStart})
        onEditAreaScrollViewDidTransitionRangeChange: host.events.push({name: "spanRange", tId: tId})
        onEditAreaScrollViewEndTrimTransition: host.events.push({name: "endTrimSpan", tId: tId, trimmed: trimmed})
        onEditAreaScrollViewTappedOnTransitionBar: host.events.push({name: "tapSpanBar", tId: tId})
        onEditAreaScrollViewDoubleClickedOnFailedSegment: host.events.push({name: "failedDoubleClick"})
        onEditAreaScrollViewDidEnterEditingSegment: host.events.push({name: "enterEditing"})
    }

    GutterAreaScrollView {
        id: gutter

        y: scrollView.y
        height: scrollView.height
        contentY: scrollView.contentY
    }

    PointerView {
        id: pointer

        x: metrics.rulerStartPosition - width / 2
        height: host.height
    }

    function pointerTime() {
        return (scrollView.contentX + pointer.centerX() - metrics.rulerStartPosition) / (24 * scrollView.scale)
    }

    function zoom(scale) {
        controller.setScale(scale)
        ruler.updateRulerByScale(scale, controller.getDuration())
        scrollView.updateTracksByScale(scale, controller.getDuration())
    }

    function dump() {
        const tracks = []
        for (const track of scrollView.tracks) {
            const views = []
            for (const view of track.segmentViews) {
                views.push({uid: view.segment.uid, type: view.segment.type, start: view.segment.rangeStart,
                            duration: view.segment.rangeDuration, x: view.x + track.x, width: view.width,
                            fail: view.segment.fail, editing: view.editing, loading: view.loading,
                            speed: view.speedString, tiles: view.frontCover.tileCount,
                            tileWidth: view.frontCover.tileWidth})
            }
            tracks.push({tag: track.tag, type: track.type, y: track.y, colorBack: track.colorBack, views: views})
        }
        const buttons = gutter.buttons.map(function (b) { return {tag: b.tag, type: b.type, icon: b.iconSource, y: b.y} })
        return {scale: scrollView.scale, contentWidth: scrollView.contentWidth, pointerTime: pointerTime(),
                tracks: tracks, buttons: buttons}
    }

    Connections {
        target: controller

        function onCurrentPointerTime() { controller.returnFloat = host.pointerTime() }
        function onScrollEditAreaToTime(time, animated) {
            scrollView.setContentOffsetX(24 * scrollView.scale * time + metrics.rulerStartPosition - pointer.centerX(), animated)
        }
        function onEditAreaScrollView_addEmpty(scale, duration) { controller.returnItem = scrollView.addEmpty(scale, duration) }
        function onEditAreaScrollView_updateTracksByScale(scale, duration) { scrollView.updateTracksByScale(scale, duration) }
        function onEditAreaScrollView_registerStateObserverForSegmentView(view) { scrollView.registerStateObserverForSegmentView(view) }
        function onEditAreaScrollView_deregisterStateObserverForSegmentView(view) { scrollView.deregisterStateObserverForSegmentView(view) }
        function onEditAreaScrollView_trackByTag(tag) { controller.returnItem = scrollView.trackByTag(tag) }
        function onEditAreaScrollView_trackByIndex(index) { controller.returnItem = scrollView.trackByIndex(index) }
        function onEditAreaScrollView_isEditing() { controller.returnBool = scrollView.isEditing() }
        function onEditAreaScrollView_editingSegmentView() { controller.returnItem = scrollView.editingSegmentView }
        function onEditAreaScrollView_removeTrack(track) { scrollView.removeTrack(track) }
        function onEditAreaScrollView_removeAllTracks() { scrollView.removeAllTracks() }
        function onEditAreaScrollView_numberOfTrack() { controller.returnInt = scrollView.numberOfTrack() }
        function onEditAreaScrollView_contentOffset() { controller.returnPoint = scrollView.contentOffset() }
        function onEditAreaScrollView_setContentOffset(offset, animated) { scrollView.setContentOffset(offset, animated) }
        function onEditAreaScrollView_enterIntoTransitionEditing() { scrollView.enterIntoTransitionEditing() }
        function onEditAreaScrollView_updateSelections() { scrollView.updateSelections() }
        function onEditAreaScrollView_numberOfMovieTrack() { controller.returnInt = scrollView.numberOfMovieTrack() }
        function onEditAreaScrollView_firstMovieTrack() { controller.returnItem = scrollView.firstMovieTrack() }
        function onEditAreaScrollView_makeSegmentViewVisible(view) { scrollView.makeSegmentViewVisible(view) }
        function onRulerAreaScrollView_updateRulerByScale(scale, duration) { ruler.updateRulerByScale(scale, duration) }
        function onGutterAreaScrollView_addEmpty() { controller.returnInt = gutter.addEmpty() }
        function onGutterAreaScrollView_removeButton(tag) { gutter.removeButton(tag) }
        function onGutterAreaScrollView_setButtonType(tag, type) { gutter.setButtonType(tag, type) }
        function onGutterAreaScrollView_updateTagsAndTypes(tags, types) { gutter.updateTagsAndTypes(tags, types) }
        function onGutterAreaScrollView_removeAllButtons() { gutter.removeAllButtons() }
        function onGutterAreaScrollView_buttonOfTag(tag) { controller.returnItem = gutter.buttonOfTag(tag) }
        function onGutterAreaScrollView_isAddNewButton(tag) { controller.returnBool = gutter.isAddNewButton(tag) }
        function onTrackView_setTag(track, tag) { track.tag = tag }
        function onTrackView_fetchTag(track) { controller.returnInt = track ? track.tag : 0 }
        function onTrackView_setType(track, type) { track.type = type }
        function onTrackView_getType(track) { controller.returnString = track ? track.type : "" }
        function onTrackView_addSegment(track, segment) { controller.returnItem = track.addSegment(segment) }
        function onTrackView_segmentCount(track) { controller.returnInt = track ? track.segmentCount() : 0 }
        function onTrackView_segmentViewAtIndex(track, index) { controller.returnItem = track ? track.segmentViewAtIndex(index) : null }
        function onTrackView_removeSegment(track, segment, animated) { track.removeSegment(segment, animated) }
        function onTrackView_removeAllSegments(track) { track.removeAllSegments() }
        function onTrackView_startTimeForAddSegment(track) { controller.returnFloat = track ? track.startTimeForAddSegment() : 0 }
        function onSegmentView_updateSegmentWithScale(view, scale, animated) { if (view) view.updateSegmentWithScale(scale, animated) }
        function onSegmentView_showLoadingIndicator(view) { if (view) view.showLoadingIndicator() }
        function onSegmentView_hideLoadingIndicator(view) { if (view) view.hideLoadingIndicator() }
        function onSegmentView_setActivatedWithAnimation(view, enabled, animated) { if (view) view.setActivatedWithAnimation(enabled, animated) }
        function onSegmentView_getQSegment(view) { controller.returnQSegment = view ? view.segment : null }
        function onSegmentView_setEditing(view, editing) { if (view) view.setEditing(editing) }
        function onSegmentView_getTransitionId(view) { controller.returnInt = view ? view.transitionId : 0 }
        function onSegmentView_setTransitionId(view, tId, beginOrEnd) { if (view) view.setTransitionId(tId, beginOrEnd) }
    }
}
