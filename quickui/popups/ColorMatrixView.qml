import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "../customs"
import ".."

// The colour chooser of the colour buttons: the ten most recently used colours (app.recentColors, shared by every
// grid and kept across runs), a fixed palette of 80 colours in 8 lines of 10, and "More Colors..." (tablets and
// phones in portrait), which opens the free picker. Choosing a colour puts it first in the recent list (without
// duplicating it, at most 10 kept) and raises colorSelected; the list is written back when the grid goes. Arrows
// move between the swatches, Enter chooses. The dropper button (when colorDropperEnabled) switches to picking a
// colour from a still picture of the preview (ColorDropperPicking); dragging the dropper asks the box to hide
// (hideBox), releasing it chooses the colour under it.
Item {
    id: grid

    property var recentColors: app.recentColors
    property Item popupParent: null
    property color currentColor: "transparent"
    // The dropper: the controller whose preview picture it picks from, the item the picture and the dropper go
    // under, and the preview's rectangle in popupParent's coordinates.
    property AVMainController mainController: null
    property Item colorPickingParent: null
    property rect playbackViewRect: Qt.rect(0, 0, 0, 0)
    property bool colorDropperEnabled: true
    readonly property bool picking: dropperPicking.picking

    readonly property int colorsPerLine: 10
    readonly property int paletteLines: 8
    readonly property int gap: 5
    readonly property real swatchSize: (width - (colorsPerLine - 1) * gap) / colorsPerLine
    readonly property bool _phoneLandscape: !app.devicePad && popupParent && popupParent.width > popupParent.height
    readonly property bool buttonRowShown: !_phoneLandscape

    readonly property var palette: [
        "#000000", "#434343", "#666666", "#999999", "#b7b7b7", "#cccccc", "#d9d9d9", "#efefef", "#f3f3f3", "#ffffff",
        "#980000", "#ff0000", "#ff9900", "#ffff00", "#00ff00", "#00ffff", "#4a86e8", "#0000ff", "#9900ff", "#ff00ff",
        "#e6b8af", "#f4cccc", "#fce5cd", "#fff2cc", "#d9ead3", "#d0e0e3", "#c9daf8", "#cfe2f3", "#d9d2e9", "#ead1dc",
        "#dd7e6b", "#ea9999", "#f9cb9c", "#ffe599", "#b6d7a8", "#a2c4c9", "#a4c2f4", "#9fc5e8", "#b4a7d6", "#d5a6bd",
        "#cc4125", "#e06666", "#f6b26b", "#ffd966", "#93c47d", "#76a5af", "#6d9eeb", "#6fa8dc", "#8e7cc3", "#c27ba0",
        "#a61c00", "#cc0000", "#e69138", "#f1c232", "#6aa84f", "#45818e", "#3c78d8", "#3d85c6", "#674ea7", "#a64d79",
        "#85200c", "#990000", "#b45f06", "#bf9000", "#38761d", "#134f5c", "#1155cc", "#0b5394", "#351c75", "#741b47",
        "#5b0f00", "#660000", "#783f04", "#7f6000", "#274e13", "#0c343d", "#1c4587", "#073763", "#20124d", "#4c1100"
    ]

    signal colorSelected(color color)
    signal hideBox()

    function getPreferredWidth(maxWidth) {
        var m = _phoneLandscape ? 0.95 * maxWidth : maxWidth
        var s = Math.floor((m - 45) / 10)
        return 10 * s + 45
    }

    function getPreferredHeight() {
        var s = Math.floor((width - 45) / 10)
        var h = label.height + 8 + s + 8 + 1 + 8 + 8 * s + 7 * gap
        return buttonRowShown ? h + 8 + s : h
    }

    function _choose(c) {
        var list = []
        for (var i = 0; i < recentColors.length; ++i) {
            if (!Qt.colorEqual(recentColors[i], c))
                list.push(recentColors[i])
        }
        list.unshift(c)
        recentColors = list.slice(0, 10)
        currentColor = c
        colorSelected(c)
    }

    function _openPicker() {
        var picker = pickerComponent.createObject(popupParent ? popupParent : grid, { color: currentColor })
        if (app.devicePad)
            picker.popOverPointerToView(moreButton, 320, 460)
        else
            picker.open()
    }

    // Hiding the grid while picking leaves picking.
    function embedColorMatrixOnShowHide(show) {
        if (!show && dropperPicking.picking)
            dropperPicking.pickingState = 1
    }

    Component.onDestruction: if (recentColors.length > 0) app.recentColors = recentColors

    ColorDropperPicking {
        id: dropperPicking

        mainController: grid.mainController
        popupParent: grid.popupParent
        colorPickingParent: grid.colorPickingParent
        playbackViewRect: grid.playbackViewRect
        onHideRequested: grid.hideBox()
        onPicked: grid._choose(color)
    }

    Column {
        width: parent.width
        spacing: 8

        Item {
            width: parent.width
            height: label.height

            Text {
                id: label

                anchors.left: parent.left
                text: qsTr("Recently Used")
                color: "#A2A2A2"
                font.pixelSize: 13
            }

            // Highlighted while picking.
            NaviIconButton {
                objectName: "colorDropperButton"
                anchors.right: parent ? parent.right : undefined
                height: label.height + 6
                width: height
                visible: grid.colorDropperEnabled && grid.mainController !== null
                highlighted: dropperPicking.picking
                icon.source: "qrc:/images/color_picker_icon_nor"
                onClicked: dropperPicking.toggle()
            }
        }

        Row {
            spacing: grid.gap

            Repeater {
                model: grid.colorsPerLine

                ColorButton {
                    readonly property bool filled: index < grid.recentColors.length

                    objectName: "recentColor" + index
                    width: grid.swatchSize
                    height: grid.swatchSize
                    color: filled ? grid.recentColors[index] : "#2C2E32"
                    enabled: filled
                    onClicked: grid._choose(grid.recentColors[index])
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: "#2C2E32"
        }

        Grid {
            columns: grid.colorsPerLine
            spacing: grid.gap

            Repeater {
                model: grid.palette

                ColorButton {
                    objectName: "paletteColor" + index
                    width: grid.swatchSize
                    height: grid.swatchSize
                    color: modelData
                    onClicked: grid._choose(modelData)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
            }
        }

        TextButton {
            id: moreButton

            objectName: "moreColorsButton"
            width: parent.width
            height: grid.swatchSize
            visible: grid.buttonRowShown
            text: qsTr("More Colors...")
            onClicked: grid._openPicker()
        }
    }

    Component {
        id: pickerComponent

        ColorPickerPopup {
            onSelectButtonClicked: {
                var target = grid, chosen = color
                popupView.close()
                Qt.callLater(function () { target._choose(chosen) })
            }
            onCancelButtonClicked: popupView.close()
            onClosed: destroy()
        }
    }
}
