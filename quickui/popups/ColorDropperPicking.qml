import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The colour grid's dropper mode: a still picture of the preview (the controller's colour-picking picture) shown
// exactly over the preview, with the dropper (ColorDropperView) on it showing the colour under its centre. A press
// on the picture puts the dropper there; dragging it first asks the box to hide (hideRequested) and then follows the
// pointer, the dropper's centre kept on the picture; the release picks the colour under it.
//
// The grid owns one and toggles it with its dropper button; the picture and the dropper are made the first time and
// kept until the grid goes, which resets the controller's picture when picking was used.
Item {
    id: picking

    property AVMainController mainController: null
    property Item popupParent: null
    // Where the picture and the dropper are placed.
    property Item colorPickingParent: null
    // The preview's rectangle in popupParent's coordinates.
    property rect playbackViewRect: Qt.rect(0, 0, 0, 0)
    // 1 normal, 2 picking.
    property int pickingState: 1
    readonly property bool picking: pickingState === 2
    readonly property Item picture: _picture

    property Item _picture: null
    property point _point: Qt.point(0.5, 0.5)
    property bool _used: false

    signal hideRequested()
    signal picked(color color)

    // Switches between normal and picking, on the next turn of the event loop.
    function toggle() {
        Qt.callLater(function () {
            if (picking.picking)
                picking.pickingState = 1
            else
                picking._enter()
        })
    }

    function _enter() {
        if (!_picture) {
            if (!mainController || !colorPickingParent)
                return
            _used = true
            _picture = pictureComponent.createObject(colorPickingParent)
            place()
        }
        pickingState = 2
    }

    // The picture over the preview's rectangle again, the dropper back at its centre on the next turn.
    function place() {
        if (!_picture || !popupParent)
            return
        const r = popupParent.mapToItem(colorPickingParent, playbackViewRect.x, playbackViewRect.y)
        _picture.x = r.x
        _picture.y = r.y
        _picture.width = playbackViewRect.width
        _picture.height = playbackViewRect.height
        Qt.callLater(function () {
            if (picking._picture)
                picking._picture.putDropperAt(Qt.point(0.5, 0.5))
        })
    }

    onPlaybackViewRectChanged: place()

    Component.onDestruction: {
        if (_picture)
            _picture.destroy()
        if (_used && mainController)
            mainController.resetColorPickingImage()
    }

    Component {
        id: pictureComponent

        ImageView {
            id: pictureView

            // The dropper's centre at fractions of the picture, showing the colour there.
            function putDropperAt(fractions) {
                picking._point = fractions
                dropper.x = fractions.x * width - dropper.width / 2
                dropper.y = fractions.y * height - dropper.height / 2
                dropper.dropperColor = getColorAtPosition(fractions.x, fractions.y)
            }

            function _follow(mouse) {
                const fx = Math.max(0, Math.min(1, mouse.x / Math.max(1, width)))
                const fy = Math.max(0, Math.min(1, mouse.y / Math.max(1, height)))
                putDropperAt(Qt.point(fx, fy))
            }

            objectName: "colorPickingPicture"
            // Taken once, as the picture is made.
            image: picking.mainController.getColorPickingImage()
            visible: picking.picking
            mode: ImageView.FILLMODE_STRETCH
            z: 100

            MouseArea {
                objectName: "colorPickingArea"
                anchors.fill: parent
                onPressed: {
                    picking.hideRequested()
                    pictureView._follow(mouse)
                }
                onPositionChanged: pictureView._follow(mouse)
                onReleased: {
                    pictureView._follow(mouse)
                    picking.picked(dropper.dropperColor)
                }
            }

            ColorDropperView {
                id: dropper

                objectName: "colorDropperView"
                width: metrics.popupColorMatrixViewColorDropperViewSize()
                height: width
            }
        }
    }
}
