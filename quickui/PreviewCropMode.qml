import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// Cropping on the preview, for the playback screen: the segment's still picture in the crop view (CropView) over a
// back view of the project's background colour, and on "Done" the crop rectangle and the four feathering values
// written into the segment (or the keyframe state being edited) and the engine as one undo step; cancelling changes
// nothing. Entered and left through the screen's common entry and exit of the editing modes.
Item {
    id: cropMode

    property Item playbackView: null
    readonly property AVMainController mainController: playbackView ? playbackView.mainController : null
    readonly property Item cropView: _back ? _back.cropView : null

    property bool _waitingForPicture: false
    property Item _back: null

    function cropOnSegment(segment) {
        if (!segment || playbackView.isCropping() || _waitingForPicture)
            return
        _waitingForPicture = true
        mainController.getSegmentImageAsync(segment, "crop")
    }

    function processCropImage(image) {
        const segment = playbackView.editedSegment()
        const size = app.getImageSize(image)
        if (!segment || size.width <= 0 || size.height <= 0)
            return
        const keyframe = playbackView.editedKeyframe()
        const values = _values(segment, keyframe)
        const back = backComponent.createObject(playbackView, { color: playbackView.backgroundColor })
        const frame = util.fitSizeInRect(size.width, size.height, Qt.rect(0, 0, playbackView.width, playbackView.height))
        back.cropView = cropViewComponent.createObject(back, {
            frame: frame, image: image, normal: keyframe === null,
            cropRect: Qt.rect(values.topLeft.x, values.topLeft.y, values.bottomRight.x - values.topLeft.x,
                              values.bottomRight.y - values.topLeft.y),
            featheringLeft: values.left, featheringTop: values.top, featheringRight: values.right,
            featheringBottom: values.bottom
        })
        if (!playbackView.enterEditingMode(PlaybackView.Cropping, back, endCrop, segment)) {
            back.destroy()
            return
        }
        _back = back
        back.fadeIn()
    }

    function _values(segment, keyframe) {
        if (keyframe) {
            const k = keyframe.id, end = keyframe.end
            return { topLeft: segment.transitionCropTopLeft(k, end), bottomRight: segment.transitionCropBottomRight(k, end),
                     left: segment.transitionFeatheringLeft(k, end), top: segment.transitionFeatheringTop(k, end),
                     right: segment.transitionFeatheringRight(k, end), bottom: segment.transitionFeatheringBottom(k, end) }
        }
        return { topLeft: segment.cropTopLeft(), bottomRight: segment.cropBottomRight(), left: segment.featheringLeft(),
                 top: segment.featheringTop(), right: segment.featheringRight(), bottom: segment.featheringBottom() }
    }

    // The picture fitted into the screen again after it moved or resized.
    function refit() {
        if (!cropView)
            return
        const size = app.getImageSize(cropView.image)
        cropView.frame = util.fitSizeInRect(size.width, size.height, Qt.rect(0, 0, playbackView.width, playbackView.height))
    }

    function _same(a, b) {
        return Math.abs(a - b) < 1e-6
    }

    // Ends cropping, applying it when ok; a segment gone meanwhile takes nothing.
    function endCrop(ok) {
        const segment = playbackView.editingModeSegment
        if (!cropView)
            return
        const keyframe = segment ? playbackView.editedKeyframe() : null
        if (ok && segment) {
            const r = cropView.cropRect
            const topLeft = Qt.point(r.x, r.y), bottomRight = Qt.point(r.x + r.width, r.y + r.height)
            const chosen = { topLeft: topLeft, bottomRight: bottomRight, left: cropView.featheringLeft,
                             top: cropView.featheringTop, right: cropView.featheringRight,
                             bottom: cropView.featheringBottom }
            const stored = _values(segment, keyframe)
            const changed = !_same(chosen.topLeft.x, stored.topLeft.x) || !_same(chosen.topLeft.y, stored.topLeft.y)
                            || !_same(chosen.bottomRight.x, stored.bottomRight.x)
                            || !_same(chosen.bottomRight.y, stored.bottomRight.y)
                            || !_same(chosen.left, stored.left) || !_same(chosen.top, stored.top)
                            || !_same(chosen.right, stored.right) || !_same(chosen.bottom, stored.bottom)
            if (changed)
                _write(segment, keyframe, chosen)
            mainController.preparePlay(0)
        }
        _back = null
        playbackView.exitEditingMode()
        if (keyframe)
            playbackView.updateEditingMovieTransitionToolBarButtons()
        mainController.seekToTime(true)
    }

    function _write(segment, keyframe, v) {
        mainController.addUndo()
        mainController.setModified(true)
        let send
        if (keyframe) {
            const k = keyframe.id, end = keyframe.end
            segment.setTransitionCropTopLeft(k, end, v.topLeft)
            segment.setTransitionCropBottomRight(k, end, v.bottomRight)
            segment.setTransitionFeatheringLeft(k, end, v.left)
            segment.setTransitionFeatheringTop(k, end, v.top)
            segment.setTransitionFeatheringRight(k, end, v.right)
            segment.setTransitionFeatheringBottom(k, end, v.bottom)
            send = function (property, x, y) {
                mainController.engine_setSegmentTransitionProperty(segment.avId, k, end, property, x, y, 0, 0)
            }
        } else {
            segment.setCropTopLeft(v.topLeft)
            segment.setCropBottomRight(v.bottomRight)
            segment.setFeatheringLeft(v.left)
            segment.setFeatheringTop(v.top)
            segment.setFeatheringRight(v.right)
            segment.setFeatheringBottom(v.bottom)
            send = function (property, x, y) {
                mainController.engine_setSegmentProperty(segment.avId, property, x, y, 0, 0)
            }
        }
        send(AVMainController.SEGMENT_PROP_CROP_TOP_LEFT, v.topLeft.x, v.topLeft.y)
        send(AVMainController.SEGMENT_PROP_CROP_BOTTOM_RIGHT, v.bottomRight.x, v.bottomRight.y)
        send(AVMainController.SEGMENT_PROP_FEATHERING_X0, v.left, 0)
        send(AVMainController.SEGMENT_PROP_FEATHERING_Y0, v.top, 0)
        send(AVMainController.SEGMENT_PROP_FEATHERING_X1, v.right, 0)
        send(AVMainController.SEGMENT_PROP_FEATHERING_Y1, v.bottom, 0)
    }

    Connections {
        target: cropMode.mainController

        function onSegmentImageReady(callbackId, image) {
            if (callbackId !== "crop" || !cropMode._waitingForPicture)
                return
            cropMode._waitingForPicture = false
            cropMode.processCropImage(image)
        }
    }

    Component {
        id: backComponent

        // The back view over the screen, in the project's background colour (a checkerboard when transparent).
        Rectangle {
            id: back

            property Item cropView: null

            function fadeIn() {
                fade.restart()
            }

            objectName: "cropBackView"
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            opacity: 0
            z: 1

            Checkerboard {
                anchors.fill: parent
                visible: back.color.a === 0
            }

            NumberAnimation {
                id: fade

                target: back
                property: "opacity"
                to: 1
                duration: app.animationEnabled ? 200 : 0
                easing.type: Easing.InOutQuad
            }
        }
    }

    Component {
        id: cropViewComponent

        CropView {}
    }
}
