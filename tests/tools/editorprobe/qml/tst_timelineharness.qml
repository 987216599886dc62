import QtQuick 2.15
import QtTest 1.15
import com.korvane.qml.avtypes 1.0
import "qrc:/harness"

// The harness answers every request of the controller's interface with its own items and state, logs it with its
// arguments, and leaves a silenced request unanswered.
TestCase {
    id: testCase
    name: "TimelineHarness"

    AVMainController { id: controller }
    TimelineHarness { id: harness; mainController: controller }

    function init() {
        controller.editAreaScrollView_removeAllTracks()
        controller.gutterAreaScrollView_removeAllButtons()
        harness.log = []
        harness.silent = []
    }

    function addTrack(type) {
        controller.editAreaScrollView_addEmpty(1.0, 10.0)
        const track = controller.returnItem
        controller.gutterAreaScrollView_addEmpty()
        controller.trackView_setTag(track, controller.returnInt)
        controller.trackView_setType(track, type)
        return track
    }

    function test_tracksAndGutter() {
        const movies = addTrack("MOVIE")
        const texts = addTrack("TEXT")
        controller.editAreaScrollView_numberOfTrack()
        compare(controller.returnInt, 2)
        controller.editAreaScrollView_trackByTag(texts.tag)
        compare(controller.returnItem, texts)
        controller.editAreaScrollView_trackByIndex(0)
        compare(controller.returnItem, movies)
        controller.editAreaScrollView_trackByIndex(5)
        compare(controller.returnItem, null)
        controller.trackView_fetchTag(texts)
        compare(controller.returnInt, texts.tag)
        controller.trackView_getType(texts)
        compare(controller.returnString, "TEXT")
        controller.editAreaScrollView_numberOfMovieTrack()
        compare(controller.returnInt, 1)
        controller.editAreaScrollView_firstMovieTrack()
        compare(controller.returnItem, movies)
        controller.gutterAreaScrollView_buttonOfTag(movies.tag)
        compare(controller.returnItem.tag, movies.tag)
        controller.gutterAreaScrollView_isAddNewButton(texts.tag)
        verify(controller.returnBool)
        controller.gutterAreaScrollView_isAddNewButton(movies.tag)
        verify(!controller.returnBool)
        // Tags count up for the harness's life.
        verify(texts.tag === movies.tag + 1)
        controller.editAreaScrollView_removeTrack(movies)
        wait(0)
        controller.editAreaScrollView_numberOfTrack()
        compare(controller.returnInt, 1)
    }

    function test_segmentViews() {
        const track = addTrack("IMAGE")
        const handle = Qt.createQmlObject("import com.korvane.qml.avtypes 1.0; AVSegment {}", testCase)
        controller.trackView_addSegment(track, handle)
        const view = controller.returnItem
        verify(view)
        compare(view.segment, handle)
        controller.trackView_segmentCount(track)
        compare(controller.returnInt, 1)
        controller.trackView_segmentViewAtIndex(track, 0)
        compare(controller.returnItem, view)
        controller.segmentView_getQSegment(view)
        compare(controller.returnQSegment, handle)
        controller.segmentView_setTransitionId(view, 2, true)
        controller.segmentView_getTransitionId(view)
        compare(controller.returnInt, 2)
        controller.segmentView_setEditing(view, true)
        controller.editAreaScrollView_isEditing()
        verify(controller.returnBool)
        controller.editAreaScrollView_editingSegmentView()
        compare(controller.returnItem, view)
        controller.segmentView_showLoadingIndicator(view)
        verify(view.loading)
        controller.segmentView_setActivatedWithAnimation(view, false, true)
        verify(!view.activated)
        controller.trackView_startTimeForAddSegment(track)
        compare(controller.returnFloat, 0)
        controller.trackView_removeSegment(track, handle, false)
        controller.trackView_segmentCount(track)
        compare(controller.returnInt, 0)
    }

    function test_screenAnswers() {
        harness.pointerTime = 3.5
        harness.transitionEditing = true
        harness.editingTransitionBeginOrEnd = 1
        harness.popupCmdId = 42
        harness.mediaAreaVisible = false
        harness.tipShown = true
        harness.contentOffset = Qt.point(10.4, 2.6)
        controller.currentPointerTime()
        compare(controller.returnFloat, 3.5)
        controller.transitionEditing()
        verify(controller.returnBool)
        controller.getEditingTransitionBeginOrEnd()
        compare(controller.returnInt, 1)
        controller.getPopupCmdId()
        compare(controller.returnInt, 42)
        controller.checkMediaAreaVisible()
        verify(!controller.returnBool)
        controller.showTip(3, null, 0)
        verify(controller.returnBool)
        controller.editAreaScrollView_contentOffset()
        compare(controller.returnPoint, Qt.point(10, 3))
        controller.getPlaybackView()
        compare(controller.returnItem, harness)
        controller.getTransformView()
        compare(controller.returnItem, null)
        controller.getMediaAreaView()
        compare(controller.returnItem, null)
        // The pointer follows a scroll to a time.
        controller.scrollEditAreaToTime(7.25, false)
        compare(harness.pointerTime, 7.25)
    }

    function test_everythingIsLoggedInOrderWithItsArguments() {
        controller.scrollEditAreaToTime(1.5, true)
        controller.showTextMessage("Saved")
        controller.updatePlayPause(true)
        compare(harness.log.length, 3)
        compare(harness.log[0].name, "scrollEditAreaToTime")
        compare(harness.log[0].args, [1.5, true])
        compare(harness.log[1].args, ["Saved"])
        compare(harness.log[2].name, "updatePlayPause")
    }

    function test_silencedRequestsGoUnanswered() {
        harness.pointerTime = 2
        controller.currentPointerTime()
        compare(controller.returnFloat, 2)
        harness.silent = ["currentPointerTime"]
        harness.pointerTime = 9
        controller.currentPointerTime()
        compare(controller.returnFloat, 2)
        compare(harness.log[harness.log.length - 1].name, "currentPointerTime")
    }
}
