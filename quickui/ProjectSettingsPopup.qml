import QtQuick 2.15
import QtQuick.Controls 2.15
import "customs"
import "popups"

// A project's settings: the aspect ratio and orientation, the background colour, the frame rate and whether the
// cover picture stays fixed. It edits only its own properties: full-screen it reports once, by finished() when
// "Done" is tapped; as a popover (tablets) every change raises parameterChanged() at once. Whoever opens it reads the
// five values back. Tab moves through the tiles, the orientation halves and the rows; Space or Enter picks.
PopupView {
    id: popup

    property int resolution: 0
    property bool landscape: false
    property real frameRate: 0
    property bool fixCoverImage: false
    property color backgroundColor: "transparent"

    signal finished()
    signal parameterChanged()

    // The aspect tiles in display order: the preset written to resolution, the titles and the ratio drawn.
    readonly property var tiles: [
        { resolution: 1, landscapeTitle: "16:9", portraitTitle: "9:16", ratio: 16 / 9 },
        { resolution: 2, landscapeTitle: "1:1", portraitTitle: "1:1", ratio: 1 },
        { resolution: 0, landscapeTitle: "4:3", portraitTitle: "3:4", ratio: 4 / 3 },
        { resolution: 3, landscapeTitle: "5:4", portraitTitle: "4:5", ratio: 5 / 4 },
        { resolution: 4, landscapeTitle: "19.5:9", portraitTitle: "9:19.5", ratio: 19.5 / 9 },
        { resolution: 5, landscapeTitle: "21:9", portraitTitle: "9:21", ratio: 21 / 9 }
    ]
    property int selectedTile: -1

    readonly property bool _asPopover: popOver > 0
    readonly property int _iconSize: app.devicePad ? 65
                                                   : Math.floor((app.screenSizeRegardlessDeviceOrientation.width - 100) / 4)
    readonly property int _barHeight: (app.devicePad && _asPopover) || (!app.devicePad && !_portrait) ? 44 : 64

    function _tileOfResolution(value) {
        for (var i = 0; i < tiles.length; ++i) {
            if (tiles[i].resolution === value)
                return i
        }
        return -1
    }

    function _changed() {
        if (_asPopover)
            parameterChanged()
    }

    function _selectTile(tile) {
        selectedTile = tile
        resolution = tiles[tile].resolution
        _changed()
    }

    function _setLandscape(value) {
        landscape = value
        _changed()
    }

    function _openMenu(anchorItem, title, commands, handler) {
        var menu = menuComponent.createObject(popup.contentItem, { title: title })
        for (var i = 0; i < commands.length; ++i)
            menu.addCommand(commands[i].id, commands[i].text)
        menu.commandClicked.connect(handler)
        var p = anchorItem.mapToItem(popup.contentItem, anchorItem.width / 2, anchorItem.height / 2)
        menu.x = p.x - menu.width / 2
        menu.y = p.y
        menu.open()
    }

    function _chooseBackgroundColor(row) {
        var p = row.mapToItem(popup.parent, row.width / 2, row.height / 2)
        var box = colorBoxComponent.createObject(popup.parent, { position: Qt.point(p.x, p.y), color: backgroundColor })
        box.open()
    }

    Component.onCompleted: {
        selectedTile = _tileOfResolution(resolution)
        bar.changeTitle(qsTr("Configuration"), false)
    }
    onAboutToShow: bar.changeRightItem(_asPopover ? null : doneButton, false)

    Component {
        id: doneButton

        NaviTextButton {
            objectName: "projectSettingsDone"
            text: qsTr("Done")
            onClicked: popup.finished()
        }
    }

    Component {
        id: menuComponent

        TextPopupMenu {
            objectName: "projectSettingsMenu"
        }
    }

    Component {
        id: colorBoxComponent

        PopupColorMatrixViewBox {
            objectName: "projectSettingsColorBox"
            onColorSelected: {
                popup.backgroundColor = color
                popupBox.close()
                popup._changed()
            }
            onClosed: destroy()
        }
    }

    contentItem: Item {
        NaviBar {
            id: bar

            objectName: "projectSettingsBar"
            anchors.topMargin: 0
            height: popup._barHeight
        }

        Flickable {
            id: scroll

            objectName: "projectSettingsScroll"
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Column {
                id: column

                width: scroll.width

                SectionHeader { title: qsTr("Aspect Ratio") }

                Item { width: 1; height: 10 }

                Grid {
                    id: tileGrid

                    readonly property int tileWidth: popup._iconSize + 20

                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: Math.max(1, Math.min(6, Math.floor(column.width / tileWidth)))

                    Repeater {
                        model: popup.tiles

                        AbstractButton {
                            id: tile

                            readonly property bool selected: index === popup.selectedTile
                            readonly property color tint: selected ? "#36C8FF" : "#D8D8D8"
                            readonly property real ratio: popup.landscape ? modelData.ratio : 1 / modelData.ratio

                            objectName: "aspectTile" + index
                            width: tileGrid.tileWidth
                            height: popup._iconSize + 45
                            focusPolicy: Qt.StrongFocus
                            onClicked: popup._selectTile(index)
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()

                            background: Rectangle {
                                radius: 5
                                color: tile.selected ? "#2C2E32" : "transparent"
                                border.width: tile.visualFocus ? 2 : 0
                                border.color: "#36C8FF"
                            }

                            contentItem: Item {
                                Canvas {
                                    id: drawing

                                    x: 10
                                    y: 10
                                    width: popup._iconSize
                                    height: popup._iconSize
                                    onPaint: {
                                        var ctx = getContext("2d")
                                        ctx.reset()
                                        var inset = 1.5
                                        var room = width - 2 * inset
                                        var w = tile.ratio >= 1 ? room : room * tile.ratio
                                        var h = tile.ratio >= 1 ? room / tile.ratio : room
                                        var x = (width - w) / 2, y = (height - h) / 2, r = 5
                                        ctx.lineWidth = 3
                                        ctx.strokeStyle = tile.tint
                                        ctx.beginPath()
                                        ctx.roundedRect(x, y, w, h, r, r)
                                        ctx.stroke()
                                    }

                                    Connections {
                                        target: tile
                                        function onRatioChanged() { drawing.requestPaint() }
                                        function onTintChanged() { drawing.requestPaint() }
                                    }
                                }

                                Text {
                                    objectName: "aspectTileTitle"
                                    y: 10 + popup._iconSize + 5
                                    width: parent.width
                                    height: 20
                                    text: popup.landscape ? modelData.landscapeTitle : modelData.portraitTitle
                                    color: tile.tint
                                    font.pixelSize: 14
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }
                }

                Item { width: 1; height: 10 }

                // The orientation: two halves in one outline, the chosen one filled.
                Rectangle {
                    id: orientation

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 32
                    radius: 6
                    color: "transparent"
                    border.color: "#36C8FF"
                    border.width: 1

                    Row {
                        anchors.fill: parent

                        Repeater {
                            model: [qsTr("Landscape"), qsTr("Portrait")]

                            AbstractButton {
                                id: half

                                readonly property bool chosen: (index === 0) === popup.landscape

                                objectName: index === 0 ? "orientationLandscape" : "orientationPortrait"
                                width: orientation.width / 2
                                height: orientation.height
                                focusPolicy: Qt.StrongFocus
                                onClicked: popup._setLandscape(index === 0)
                                Keys.onReturnPressed: clicked()
                                Keys.onEnterPressed: clicked()

                                background: Item {
                                    // The fill keeps the outline's rounded outer corners and a straight inner edge.
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: 6
                                        color: "#36C8FF"
                                        visible: half.chosen
                                    }
                                    Rectangle {
                                        x: (index === 0) !== half.mirrored ? parent.width - 6 : 0
                                        width: 6
                                        height: parent.height
                                        color: "#36C8FF"
                                        visible: half.chosen
                                    }
                                    Rectangle {
                                        anchors.fill: parent
                                        anchors.margins: 2
                                        radius: 4
                                        color: "transparent"
                                        border.color: "white"
                                        border.width: half.visualFocus ? 1 : 0
                                    }
                                }

                                contentItem: Text {
                                    text: modelData
                                    color: half.chosen ? "#1f2023" : "#36C8FF"
                                    font.pixelSize: 14
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }
                }

                Item { width: 1; height: 15 }

                SectionHeader { title: qsTr("Video") }

                SettingsRow {
                    id: colorRow

                    objectName: "backgroundColorRow"
                    height: 50
                    title: qsTr("Background Color")
                    onClicked: popup._openMenu(colorRow, "", [{ id: 1, text: qsTr("Choose Color") },
                                                              { id: 2, text: qsTr("No Color") }],
                                               function (cmdId) {
                                                   if (cmdId === 1) {
                                                       popup._chooseBackgroundColor(colorRow)
                                                   } else {
                                                       popup.backgroundColor = "#00000000"
                                                       popup._changed()
                                                   }
                                               })

                    ColorButton {
                        objectName: "backgroundColorSwatch"
                        anchors.right: parent.right
                        anchors.rightMargin: 15
                        anchors.verticalCenter: parent.verticalCenter
                        visible: popup.backgroundColor.a > 0
                        color: popup.backgroundColor
                        focusPolicy: Qt.NoFocus
                        onClicked: colorRow.clicked()
                    }

                    Image {
                        objectName: "backgroundColorNone"
                        anchors.right: parent.right
                        anchors.rightMargin: 15
                        anchors.verticalCenter: parent.verticalCenter
                        width: 34
                        height: 34
                        visible: popup.backgroundColor.a === 0
                        source: "qrc:/images/drawing/hollow_back_half"
                        sourceSize: Qt.size(34, 34)
                    }
                }

                SettingsRow {
                    id: frameRateRow

                    objectName: "frameRateRow"
                    height: 50
                    title: qsTr("Frame Rate")
                    onClicked: popup._openMenu(frameRateRow, qsTr("Frames Per Second"),
                                               [{ id: 60, text: "60" }, { id: 30, text: "30" },
                                                { id: 25, text: "25" }, { id: 24, text: "24" }],
                                               function (cmdId) {
                                                   popup.frameRate = cmdId
                                                   popup._changed()
                                               })

                    Text {
                        objectName: "frameRateValue"
                        anchors.right: parent.right
                        anchors.rightMargin: 15
                        anchors.verticalCenter: parent.verticalCenter
                        text: Math.floor(popup.frameRate)
                        color: "#A2A2A2"
                        font.pixelSize: 15
                    }
                }

                //: The project settings' section about the cover picture the projects grid shows for this movie.
                SectionHeader { title: qsTr("Showcase") }

                SettingsRow {
                    id: coverRow

                    height: 70
                    title: qsTr("Fixed Cover Image")
                    detail: qsTr("Display fixed cover image in Movies page")
                    onClicked: {
                        popup.fixCoverImage = !popup.fixCoverImage
                        popup._changed()
                    }

                    CustomSwitch {
                        id: coverSwitch

                        objectName: "fixCoverImageSwitch"
                        anchors.right: parent.right
                        anchors.rightMargin: 15
                        anchors.verticalCenter: parent.verticalCenter
                        checked: popup.fixCoverImage
                        onToggled: {
                            popup.fixCoverImage = checked
                            checked = Qt.binding(function () { return popup.fixCoverImage })
                            popup._changed()
                        }
                    }
                }

                Item { width: 1; height: Math.max(10, screenObserver.safeAreaBottomMargin) }
            }
        }
    }
}
