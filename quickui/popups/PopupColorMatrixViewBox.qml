import QtQuick 2.15
import QtQuick.Controls 2.15

// The colour grid in a popup box centred on its anchor point (position), on phones in landscape pushed against the
// right edge. Dimmed by a grey overlay; all four corners rounded. Re-raises the grid's choice as
// colorSelected(popupBox, color); the opener closes the box. While the grid picks a colour from the preview the box
// lets the preview take the pointer (no overlay), and while the dropper is dragged it hides.
PopupBox {
    id: box

    property alias color: matrix.currentColor
    property alias playbackViewRect: matrix.playbackViewRect
    property alias colorDropperEnabled: matrix.colorDropperEnabled
    property alias mainController: matrix.mainController
    property alias colorPickingParent: matrix.colorPickingParent

    signal colorSelected(var popupBox, color color)

    // A phone's grid fits inside the box's padding and the window's margins: every swatch whole.
    readonly property real _maxWidth: app.devicePad ? 400
                                                    : Math.min(parent ? parent.width : 0, parent ? parent.height : 0)
                                                      - leftMargin - rightMargin - leftPadding - rightPadding
    readonly property bool _phoneLandscape: !app.devicePad && parent && parent.width > parent.height

    roundCorners: 0x0f
    dim: !matrix.picking
    modal: !matrix.picking
    closePolicy: matrix.picking ? Popup.CloseOnEscape : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // The grid keeps its preferred size; the box only holds it (a box squeezed by the window's margins clips it
    // rather than re-laying it out against itself).
    contentWidth: matrix.width
    contentHeight: matrix.height
    x: _phoneLandscape ? app.screenSizeRegardlessDeviceOrientation.height : position.x - width / 2

    Overlay.modal: Rectangle {
        color: Qt.rgba(0.25, 0.25, 0.25, 0.85)
    }

    contentItem: Item {
        clip: true

        ColorMatrixView {
            id: matrix

            objectName: "colorMatrixView"
            popupParent: box.parent
            width: getPreferredWidth(box._maxWidth)
            height: getPreferredHeight()
            onColorSelected: box.colorSelected(box, color)
            onHideBox: box.opacity = 0
        }
    }
}
