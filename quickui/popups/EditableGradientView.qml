import QtQuick 2.15
import QtQuick.Controls 2.15
import "../customs"

// The gradient editor of the paint popup: the gradient over a checkerboard (a transparent end shows), from the start
// point to the end point (radialOrLinearGradient true: a circle centred on the start reaching the end), and a
// handle on each point. Dragging a handle moves its point (its centre stays inside the view) and, once released,
// reports all four values (valueChanged); a click on a handle offers "Choose Color" (the colour grid at the handle;
// an end whose partner is transparent gives the partner the chosen colour, still transparent) and "No Color" (the
// partner's colour, transparent: a fade to nothing), each reported at once. Locations are fractions of the view.
Item {
    id: view

    property color startColor: "red"
    property color endColor: "blue"
    property point startLocation: Qt.point(0.15, 0.5)
    property point endLocation: Qt.point(0.85, 0.5)
    property bool radialOrLinearGradient: false
    property Item popupParent: null
    property rect playbackViewRect

    signal valueChanged(color startColor, color endColor, point startLocation, point endLocation)

    readonly property int _handleSize: 30
    readonly property int _chooseColor: 1
    readonly property int _noColor: 2

    function _report() {
        preview.requestPaint()
        valueChanged(startColor, endColor, startLocation, endLocation)
    }

    function _transparent(c) {
        return Qt.rgba(c.r, c.g, c.b, 0)
    }

    function _setEndColor(isStart, chosen) {
        if (isStart) {
            startColor = chosen
            if (endColor.a === 0)
                endColor = _transparent(chosen)
        } else {
            endColor = chosen
            if (startColor.a === 0)
                startColor = _transparent(chosen)
        }
    }

    function _noColorAt(isStart) {
        if (isStart)
            startColor = _transparent(endColor)
        else
            endColor = _transparent(startColor)
        _report()
    }

    function _openMenu(handle) {
        var host = popupParent ? popupParent : view
        var menu = menuComponent.createObject(host)
        menu.addCommand(_chooseColor, qsTr("Choose Color"))
        menu.addCommand(_noColor, qsTr("No Color"))
        menu.commandClicked.connect(function (cmdId) {
            if (cmdId === view._chooseColor)
                view._openColorGrid(handle)
            else
                view._noColorAt(handle.isStart)
        })
        var p = handle.mapToItem(host, handle.width / 2, handle.height)
        menu.x = p.x - menu.width / 2
        menu.y = p.y
        menu.open()
    }

    function _openColorGrid(handle) {
        var host = popupParent ? popupParent : view
        var grid = colorGridComponent.createObject(host, {
            position: handle.mapToItem(host, handle.width / 2, handle.height / 2),
            color: handle.isStart ? startColor : endColor
        })
        grid.colorSelected.connect(function (popupBox, chosen) {
            view._setEndColor(handle.isStart, chosen)
            popupBox.close()
            view._report()
        })
        grid.closed.connect(function () { Qt.callLater(grid.destroy) })
        grid.open()
    }

    objectName: "editableGradientView"
    onStartColorChanged: preview.requestPaint()
    onEndColorChanged: preview.requestPaint()
    onRadialOrLinearGradientChanged: preview.requestPaint()

    Image {
        anchors.fill: parent
        fillMode: Image.Tile
        sourceSize: Qt.size(16, 16)
        source: "qrc:/images/drawing/hollow_back"
    }

    Canvas {
        id: preview

        objectName: "gradientPreview"
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var sx = view.startLocation.x * width, sy = view.startLocation.y * height
            var ex = view.endLocation.x * width, ey = view.endLocation.y * height
            var gradient = view.radialOrLinearGradient
                           ? ctx.createRadialGradient(sx, sy, 0, sx, sy, Math.sqrt((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy)))
                           : ctx.createLinearGradient(sx, sy, ex, ey)
            gradient.addColorStop(0, view.startColor)
            gradient.addColorStop(1, view.endColor)
            ctx.fillStyle = gradient
            ctx.fillRect(0, 0, width, height)
        }
    }

    Repeater {
        model: 2

        Image {
            id: handle

            readonly property bool isStart: index === 0
            readonly property point location: isStart ? view.startLocation : view.endLocation

            objectName: isStart ? "gradientStartHandle" : "gradientEndHandle"
            width: view._handleSize
            height: view._handleSize
            sourceSize: Qt.size(width, height)
            source: "qrc:/images/drawing/gradientPoint"
            x: location.x * view.width - width / 2
            y: location.y * view.height - height / 2

            MouseArea {
                property point grab
                property bool dragged: false

                anchors.fill: parent
                preventStealing: true
                onPressed: {
                    grab = Qt.point(mouse.x, mouse.y)
                    dragged = false
                }
                onPositionChanged: {
                    var centre = handle.mapToItem(view, mouse.x - grab.x + handle.width / 2,
                                                  mouse.y - grab.y + handle.height / 2)
                    // The handle's centre stays inside the view.
                    var cx = Math.max(0, Math.min(view.width, centre.x))
                    var cy = Math.max(0, Math.min(view.height, centre.y))
                    var location = Qt.point(cx / view.width, cy / view.height)
                    if (handle.isStart)
                        view.startLocation = location
                    else
                        view.endLocation = location
                    dragged = true
                    preview.requestPaint()
                }
                onReleased: {
                    if (dragged)
                        view._report()
                }
                onClicked: {
                    if (!dragged)
                        view._openMenu(handle)
                }
            }
        }
    }

    Component {
        id: menuComponent

        TextPopupMenu {
            objectName: "gradientHandleMenu"
        }
    }

    Component {
        id: colorGridComponent

        PopupColorMatrixViewBox {
            objectName: "gradientColorGrid"
        }
    }
}
