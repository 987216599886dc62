import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."

// The paint popup of the drawing swatch: a bar of the four paints (solid colour, pattern, linear and radial
// gradient; the current one on a black tab) over the chooser of the current one: the colour grid, the pattern grid
// or the gradient editor. Placed against its anchor (position): under it from the inspector, else to its left when
// the parent is wider than high, else above it. Dims what lies behind. Reports colorSelected, patternSelected and
// gradientValueChanged, and the user's change of paint as modeSelected.
//
// The colour grid's dropper picks off a still picture of the preview (playbackViewRect, in the parent's
// coordinates): while it picks, the box hides its content and background and holds the picture and the dropper
// itself, so that they take the pointer wherever the hidden box stood. The box stays modal meanwhile: a press beside
// the picture, or Escape, closes it with nothing chosen and never reaches the drawing below.
PopupBox {
    id: box

    property int mode: 1
    property color color: "green"
    property color linearStartColor: "green"
    property color linearEndColor: "yellow"
    property point linearStartLocation: Qt.point(0.15, 0.5)
    property point linearEndLocation: Qt.point(0.85, 0.5)
    property color radialStartColor: "green"
    property color radialEndColor: "yellow"
    property point radialStartLocation: Qt.point(0.5, 0.5)
    property point radialEndLocation: Qt.point(0.85, 0.85)
    property bool fromSegmentInspector: false
    property rect playbackViewRect
    property var mainController: null

    // The user chose another paint (mode holds it too).
    signal modeSelected(int mode)
    signal colorSelected(color color)
    signal patternSelected(var imgPath)
    signal gradientValueChanged(bool radialOrLinearGradient, color startColor, color endColor, point startLocation,
                                point endLocation)

    readonly property int _margin: 12
    readonly property int _modeBarHeight: 38
    readonly property real _gap: app.devicePad ? 15 : 10
    readonly property real _gridWidth: colorGrid.getPreferredWidth(
        (app.devicePad ? 400 : app.screenSizeRegardlessDeviceOrientation.width - 20) - 2 * padding - 2 * _margin)
    readonly property bool _wideParent: parent && parent.width > parent.height
    readonly property bool _picking: colorGrid.picking

    objectName: "popupDrawingModeViewBox"
    // The picture shows the preview as it is, undimmed.
    dim: !_picking
    roundCorners: 0x0f
    contentWidth: _gridWidth + 2 * _margin
    contentHeight: colorGrid.height + _modeBarHeight + 2 * _margin
    x: fromSegmentInspector || !_wideParent ? position.x - width / 2 : position.x - width - _gap
    y: fromSegmentInspector ? position.y : (_wideParent ? position.y - height / 2 : position.y - height - _gap)
    leftMargin: 10
    topMargin: 10
    bottomMargin: Math.max(screenObserver.safeAreaBottomMargin, 10)
    rightMargin: app.devicePad ? 10 : (_wideParent ? Math.max(screenObserver.safeAreaRightMargin, 10) : 0)

    on_PickingChanged: background.visible = !_picking
    // Leaving the solid colour ends the grid's picking.
    onModeChanged: if (mode !== 1) colorGrid.embedColorMatrixOnShowHide(false)

    contentItem: Item {
        visible: !box._picking

        Rectangle {
            id: modeBar

            objectName: "drawingModeBar"
            x: box._margin
            y: box._margin
            width: parent.width - 2 * box._margin
            height: box._modeBarHeight
            radius: 8
            color: "#1A1A1A"

            Row {
                anchors.fill: parent

                Repeater {
                    model: [
                        { mode: 1, tip: qsTr("Solid color"), icon: "fill" },
                        { mode: 2, tip: qsTr("Pattern"), icon: "pattern" },
                        { mode: 3, tip: qsTr("Linear gradient"), icon: "linear" },
                        { mode: 4, tip: qsTr("Radial gradient"), icon: "radial" }
                    ]

                    Item {
                        width: modeBar.width / 4
                        height: modeBar.height

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 3
                            radius: 6
                            color: "black"
                            visible: box.mode === modelData.mode
                        }

                        TooltipButton {
                            objectName: "drawingMode" + modelData.mode
                            anchors.centerIn: parent
                            iconSize: 24
                            iconSource: "qrc:/images/drawing/" + modelData.icon
                            iconSource2: "qrc:/images/drawing/" + modelData.icon + "_"
                            selected: box.mode === modelData.mode
                            tipText: modelData.tip
                            onClicked: {
                                if (box.mode === modelData.mode)
                                    return
                                box.mode = modelData.mode
                                box.modeSelected(box.mode)
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            x: box._margin
            y: modeBar.y + modeBar.height
            width: parent.width - 2 * box._margin
            height: parent.height - y - box._margin
            color: "black"

            // The colour grid's preferred size is the box's, whichever paint is shown.
            ColorMatrixView {
                id: colorGrid

                objectName: "drawingModeColorGrid"
                width: box._gridWidth
                height: getPreferredHeight()
                visible: box.mode === 1
                popupParent: box.parent
                currentColor: box.color
                mainController: box.mainController
                // The box's own item: the picture lies over the hidden content, inside the box.
                colorPickingParent: box.contentItem ? box.contentItem.parent : null
                playbackViewRect: box.playbackViewRect
                onColorSelected: box.colorSelected(color)
            }

            TextureGridView {
                anchors.fill: parent
                visible: box.mode === 2
                mainController: box.mainController
                onPatternSelected: box.patternSelected(imgPath)
            }

            EditableGradientView {
                objectName: "drawingModeLinearGradient"
                anchors.fill: parent
                visible: box.mode === 3
                radialOrLinearGradient: false
                startColor: box.linearStartColor
                endColor: box.linearEndColor
                startLocation: box.linearStartLocation
                endLocation: box.linearEndLocation
                popupParent: box.parent
                playbackViewRect: box.playbackViewRect
                onValueChanged: box.gradientValueChanged(false, startColor, endColor, startLocation, endLocation)
            }

            EditableGradientView {
                objectName: "drawingModeRadialGradient"
                anchors.fill: parent
                visible: box.mode === 4
                radialOrLinearGradient: true
                startColor: box.radialStartColor
                endColor: box.radialEndColor
                startLocation: box.radialStartLocation
                endLocation: box.radialEndLocation
                popupParent: box.parent
                playbackViewRect: box.playbackViewRect
                onValueChanged: box.gradientValueChanged(true, startColor, endColor, startLocation, endLocation)
            }
        }
    }
}
