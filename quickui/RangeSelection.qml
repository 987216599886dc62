import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "timeline.js" as Timeline
import "later.js" as Later

// Range selection on the timeline: a time range between the main pointer (its end) and a second pointer (its start)
// across the tracks whose rectangles are switched on. Holding the pointer still starts it; Insert blank pushes what
// lies after the range's start on those tracks right by its length, Delete cuts out what lies inside it (closing the
// gap in insert mode) and removes the tracks it empties; each is one undo step. Meanwhile play and undo are off (an
// undo would rebuild the timeline under the selection). Cancel, the back action, a media drop and the timeline's
// tracks going (an undo from outside the screen) end it. The scroll view keeps the range and the rectangles; the edit
// area drags both pointers.
QtObject {
    id: range

    property Item editArea: null
    property AVMainController mainController: null

    property Item anotherPointerView: null
    property Item selectionOperationView: null
    readonly property bool selecting: selectionOperationView !== null

    property Component _anotherPointerComponent: Component {
        PointerView {
            id: another

            anotherPointer: true

            PointerGrip {
                objectName: "anotherPointerGripArea"
                pointerView: another
                width: parent.width
                height: range.editArea.pointerAreaHeight + range.editArea.ruler.height
                onGripPressed: range.editArea._onAnotherPointerPressed()
                onGripMoved: range.editArea._onPointerMoved(centre, globalPoint)
                onGripReleased: range.editArea._onPointerReleased()
            }
        }
    }

    property Component _barComponent: Component {
        SelectionOperationView {}
    }

    function _asked(signalName) {
        editArea.returnBoolValue = false
        editArea[signalName]()
        return editArea.returnBoolValue
    }

    function enter() {
        const scrollView = editArea.scrollView
        if (selecting || editArea.batchSelecting() || _asked("getEditingText") || _asked("getEditingDrawing")
                || _asked("getCropping"))
            return
        if (!editArea.endEditingAndHideGutter())
            editArea.gutter.fadeOutAndHide(200)
        const pointer = editArea.pointer
        pointer.selection = true
        editArea.clip = true
        anotherPointerView = _anotherPointerComponent.createObject(editArea, {x: pointer.x, height: pointer.height})
        const time = editArea.currentPointerTime()
        scrollView.selectionStart = time
        scrollView.selectionEnd = time
        scrollView.selecting = true
        scrollView.updateSelections()
        scrollView.enableDisableEditingTracksAndSegments(false)
        const snap = scrollView.snapInOtherTracks(time, null, null)
        if (snap.snapped) {
            scrollView.selectionStart = snap.time
            moveAnotherPointerToTime(snap.time)
            scrollView.updateSelections()
        }
        nativeUI.generateImpactFeedbackMedium()
        scrollView.vibrateFeedbackTime = scrollView.selectionStart
        editArea.setPlayPauseButtonEnabled(false)
        editArea.setUndoButtonEnabled(false)
        editArea.returnItemValue = null
        editArea.getMainView()
        selectionOperationView = _barComponent.createObject(editArea.returnItemValue || editArea)
        selectionOperationView.commandClicked.connect(_command)
        selectionOperationView.popup()
    }

    // The second pointer over a time, at once, without touching the pointer offset.
    function moveAnotherPointerToTime(time) {
        if (anotherPointerView)
            anotherPointerView.moveCenterXTo(time * editArea.pointsPerSecond - editArea.scrollView.contentOffsetX()
                                             + metrics.rulerStartPosition, false)
    }

    // After a scroll or a zoom: the pointer being dragged gives its end of the range the time now under it, the
    // other one (both, when none is dragged) goes back over its time.
    function followTimeline() {
        const scrollView = editArea.scrollView
        if (editArea.draggingAnotherPointer)
            scrollView.selectionStart = Math.max(0, editArea.currentPointerTime())
        else if (editArea.draggingPointer)
            scrollView.selectionEnd = Math.max(0, editArea.currentPointerTime())
        if (!editArea.draggingPointer)
            editArea._movePointerToTime2(scrollView.selectionEnd)
        if (!editArea.draggingAnotherPointer)
            moveAnotherPointerToTime(scrollView.selectionStart)
        scrollView.updateSelections()
    }

    // The dragged pointer's end of the range takes the time under it.
    function followDraggedPointer() {
        const scrollView = editArea.scrollView
        const time = Math.max(0, editArea.currentPointerTime())
        if (editArea.draggingAnotherPointer)
            scrollView.selectionStart = time
        else
            scrollView.selectionEnd = time
        scrollView.updateSelections()
    }

    function _command(cmdId) {
        switch (cmdId) {
        case SelectionOperationView.SELECTION_OPERATION_CMD_INSERT:
            insertBlank()
            return
        case SelectionOperationView.SELECTION_OPERATION_CMD_DELETE:
            deleteRange()
            return
        default:
            exit()
        }
    }

    // The included tracks and the range {start, length}; null when nothing would change (no track or no length).
    function _work() {
        const scrollView = editArea.scrollView
        const tracks = scrollView.tracks.filter(function (track) { return track.selectionEnabled() })
        const start = Math.min(scrollView.selectionStart, scrollView.selectionEnd)
        const length = Math.abs(scrollView.selectionEnd - scrollView.selectionStart)
        return tracks.length > 0 && length > 0 ? {tracks: tracks, start: start, length: length} : null
    }

    // pointerTime, when given, is where the pointer goes (never past the project's new end).
    function _finish(pointerTime) {
        exit()
        editArea.updateDurationAndRelayout()
        if (pointerTime !== undefined)
            editArea._scrollToTimeAtOnce(Math.max(0, Math.min(pointerTime, mainController.getDuration())))
        Later.after(editArea, 250, function () { range.mainController.seekToTime(true) })
        mainController.setModified(true)
    }

    function insertBlank() {
        const work = _work()
        if (!work) {
            exit()
            return
        }
        mainController.addUndo()
        for (const track of work.tracks)
            Timeline.openTimeOnTrack(mainController, work.start, work.length, track.tag)
        _finish()
    }

    function deleteRange() {
        const work = _work()
        if (!work) {
            exit()
            return
        }
        mainController.addUndo()
        const insertMode = mainController.getSegmentInsertMode()
        const emptied = []
        for (const track of work.tracks) {
            mainController.overwriteStartFromTime(work.start, work.length, track, null)
            if (insertMode)
                mainController.addTimeToSegmentsInTrack(-work.length, work.start, track.tag, true)
            if (mainController.segmentNumberAtTrack(track.tag) === 0)
                emptied.push(track)
        }
        if (emptied.length > 0) {
            editArea.gutter.removeButtons(emptied.map(function (track) { return track.tag }))
            editArea.scrollView.removeTracks(emptied)
        }
        // The pointer stays where the cut was, or at the new end.
        _finish(work.start)
    }

    function exit() {
        if (!selecting)
            return
        const scrollView = editArea.scrollView
        editArea.gutter.showAndFadeIn(200, null)
        const pointer = editArea.pointer
        pointer.selection = false
        editArea.clip = false
        pointer.moveCenterXTo(editArea.pointerOffset + metrics.rulerStartPosition, true)
        editArea.draggingAnotherPointer = false
        anotherPointerView.destroy()
        anotherPointerView = null
        scrollView.selecting = false
        scrollView.selectionStart = 0
        scrollView.selectionEnd = 0
        scrollView.clearSelections()
        scrollView.enableDisableEditingTracksAndSegments(true)
        editArea.setPlayPauseButtonEnabled(true)
        editArea.setUndoButtonEnabled(true)
        selectionOperationView.destroy()
        selectionOperationView = null
    }
}
