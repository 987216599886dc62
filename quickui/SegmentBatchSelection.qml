import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// Batch selection on the timeline: the segment being edited becomes the host, every segment of its type a candidate,
// chosen at first; a tap on a candidate chooses it or not, the bar's All and None choose every one or none, Apply
// copies the host's look onto the chosen ones (one undo step) and Cancel ends the mode. The other segments are dimmed
// meanwhile; dragging is forbidden and the undo button disabled. A host that goes (an undo's rebuild) ends the mode.
QtObject {
    id: batch

    property Item editArea: null
    property AVMainController mainController: null

    property QtObject batchSegmentEditingSegment: null
    property string batchSegmentSelectionType: ""
    property var batchSegmentCandidates: []
    property var batchSegmentSelectedSet: []
    property Item segmentBatchSelectionView: null
    readonly property bool selecting: segmentBatchSelectionView !== null

    onBatchSegmentEditingSegmentChanged: if (!batchSegmentEditingSegment) Qt.callLater(_endWithoutHost)

    function _endWithoutHost() {
        if (!batchSegmentEditingSegment)
            exit()
    }

    property Component _barComponent: Component {
        SegmentBatchSelectionView {}
    }

    function _views() {
        const scrollView = editArea.scrollView
        const views = []
        for (let i = 0; i < scrollView.numberOfTrack(); ++i) {
            const track = scrollView.trackByIndex(i)
            for (let j = 0; j < track.segmentCount(); ++j)
                views.push(track.segmentViewAtIndex(j))
        }
        return views
    }

    function enter() {
        const view = editArea.editingSegmentView
        if (selecting || !view || !view.segment)
            return
        mainController.pauseIfPlaying()
        const host = editArea.endEditingAndHideGutter()
        batchSegmentEditingSegment = host
        batchSegmentSelectionType = host.type
        const candidates = []
        for (const each of _views()) {
            const candidate = each.segment && each.segment.type === host.type
            each.setActivatedWithAnimation(candidate, false)
            each.setBatchSegmentSelecting(candidate)
            each.batchSelected = candidate
            each.batchSelectingHost = candidate && each.segment === host
            if (candidate)
                candidates.push(each)
        }
        batchSegmentCandidates = candidates
        batchSegmentSelectedSet = candidates.slice()
        editArea.scrollView.batchSegmentSelecting = true
        editArea.cancelDragTracksAndSegments()
        editArea.setUndoButtonEnabled(false)
        editArea.returnItemValue = null
        editArea.getMainView()
        const parent = editArea.returnItemValue || editArea
        segmentBatchSelectionView = _barComponent.createObject(parent, {candidateCount: candidates.length,
                                                                        selectedCount: candidates.length})
        segmentBatchSelectionView.commandClicked.connect(_command)
        segmentBatchSelectionView.popup()
    }

    function _refresh() {
        for (const each of batchSegmentCandidates)
            each.batchSelected = batchSegmentSelectedSet.indexOf(each) >= 0
        if (segmentBatchSelectionView)
            segmentBatchSelectionView.selectedCount = batchSegmentSelectedSet.length
    }

    // A tap on a segment view: candidates go in or out of the choice, others are ignored.
    function toggle(view) {
        if (!selecting || batchSegmentCandidates.indexOf(view) < 0)
            return
        const chosen = batchSegmentSelectedSet.slice()
        const at = chosen.indexOf(view)
        if (at >= 0)
            chosen.splice(at, 1)
        else
            chosen.push(view)
        batchSegmentSelectedSet = chosen
        _refresh()
    }

    function _command(cmdId) {
        switch (cmdId) {
        case SegmentBatchSelectionView.BATCH_SELECTION_CMD_SELECT_ALL:
            batchSegmentSelectedSet = batchSegmentCandidates.slice()
            _refresh()
            return
        case SegmentBatchSelectionView.BATCH_SELECTION_CMD_DESELECT_ALL:
            batchSegmentSelectedSet = []
            _refresh()
            return
        case SegmentBatchSelectionView.BATCH_SELECTION_CMD_CONFIRM: {
            if (batchSegmentSelectedSet.length === 0)
                return
            const segments = batchSegmentSelectedSet.map(function (view) { return view.segment })
            mainController.applyPropertiesToSegments(segments, batchSegmentEditingSegment)
            exit()
            return
        }
        default:
            exit()
        }
    }

    function exit() {
        if (!selecting)
            return
        for (const each of _views()) {
            each.setActivatedWithAnimation(true, true)
            each.setBatchSegmentSelecting(false)
            each.batchSelected = false
            each.batchSelectingHost = false
        }
        batchSegmentEditingSegment = null
        batchSegmentSelectionType = ""
        batchSegmentCandidates = []
        batchSegmentSelectedSet = []
        editArea.scrollView.batchSegmentSelecting = false
        editArea.setUndoButtonEnabled(true)
        segmentBatchSelectionView.destroy()
        segmentBatchSelectionView = null
        editArea.gutter.showAndFadeIn(200, null)
    }
}
