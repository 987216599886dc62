import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "qrc:/quickui"

// The edit area in a window with its controller, and a log of the scroll view's notifications that the edit area
// does not act on yet. dump() is what the tests compare with the formulas.
Item {
    id: host

    property alias controller: controller
    property alias editArea: editArea
    readonly property Item scrollView: editArea.scrollView
    readonly property Item ruler: editArea.ruler
    readonly property Item gutter: editArea.gutter
    readonly property Item pointer: editArea.pointer
    property var events: []
    // The main view's answers to the edit area.
    property Item transformFrame: null
    property bool transitionEditing: false
    // The GIF downloads the edit area asked for, as {id, url}; the test finishes them with a local file.
    property var giphyDownloads: []
    property bool volumeEnabled: false
    // What the edit area told the main view, in order: tool bar refreshes, the transform frame, keyframe commands.
    property var mainViewLog: []

    width: 900
    height: 420

    AVMainController { id: controller; objectName: "controller" }

    EditAreaView {
        id: editArea

        anchors.fill: parent
        mainController: controller

        onGetTransformView: returnItemValue = host.transformFrame
        // The preview a layer fills whole: the ready-made moving transitions reach just outside it.
        onGetPlaybackView: returnItemValue = playbackStandIn
        onGetDefaultTransformViewLayerRect: {
            returnRectValue = Qt.rect(0, 0, playbackStandIn.width, playbackStandIn.height)
        }
        onGetTransitionEditing: returnBoolValue = host.transitionEditing
        onDownloadGiphyGifWithId: host.giphyDownloads.push({id: id, url: url})
        onCheckVolumeEnabled: returnBoolValue = host.volumeEnabled
        onShowTransformViewAroundSegment: host.mainViewLog.push("showFrame")
        onHideTransformView: host.mainViewLog.push("hideFrame")
        onUpdateEditingSegmentToolBarButtons: host.mainViewLog.push("segmentToolBar")
        onUpdateEditingMovieTransitionToolBarButtons: host.mainViewLog.push("keyframeToolBar")
        onFinishEditingTransitionCommand: host.mainViewLog.push("finishKeyframeEditing")
    }

    // Stands for the preview the edit area asks about.
    Item {
        id: playbackStandIn

        width: 320
        height: 180

        function setCornerIndexForSegment(segment, index) { host.mainViewLog.push("corner" + index) }
    }

    // Stands for the preview's transform frame when a test has it shown.
    Item {
        objectName: "shownTransformFrame"
    }

    Connections {
        target: editArea.scrollView

        function onEditAreaScrollViewBeginTrimSegment() { host.events.push({name: "beginTrim"}) }
        function onEditAreaScrollViewReloadPreviewForSegment(segment, rangeStart) { host.events.push({name: "reload", rangeStart: rangeStart}) }
        function onEditAreaScrollViewDidTransitionRangeChange(tId) { host.events.push({name: "spanRange", tId: tId}) }
        function onEditAreaScrollViewEndTrimTransition(tId, beginOrEnd, trimmed) { host.events.push({name: "endTrimSpan", tId: tId, trimmed: trimmed}) }
        function onEditAreaScrollViewTappedOnTransitionBar(tId, beginOrEnd) { host.events.push({name: "tapSpanBar", tId: tId}) }
        function onEditAreaScrollViewDoubleClickedOnFailedSegment(segmentView, pos) { host.events.push({name: "failedDoubleClick"}) }
        function onEditAreaScrollViewDidEnterEditingSegment(segment) { host.events.push({name: "enterEditing"}) }
    }

    function clearMainViewLog() {
        mainViewLog = []
    }

    function pointerTime() {
        return editArea.currentPointerTime()
    }

    // The main view's side of a finished GIF download.
    function finishGiphyDownload(id, file) {
        editArea.handleDownloadedGiphyGif(id, file)
    }

    function zoom(scale) {
        editArea.setZoom(scale)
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
}
