import QtQuick 2.15
import ".."

// A strip of drawing tool buttons on a dark rounded panel: one line that scrolls (left to right when the strip is
// wider than high, with indicators at both ends; else bottom to top, the first button at the bottom, with
// indicators at top and bottom), or with autoWrap square buttons in rows, as many as fit across. The buttons carry
// the canvas's command ids (CanvasView.Canvas_Cmd_Id) and the tooltips of their commands; a released button raises
// buttonClicked(cmdId, button). The wheel scrolls a single line.
Rectangle {
    id: strip

    property bool autoWrap: false
    readonly property real contentHeight: _contentHeight
    // The buttons in the order they were added, and by command id.
    property var buttons: []
    property var buttonsHash: ({})
    readonly property bool horizontal: width > height

    signal buttonClicked(int cmdId, var toolButton)

    property real _contentHeight: 0
    readonly property string _padSuffix: app.devicePad ? "-pad" : ""
    readonly property int _iconSize: metrics.toolbarButtonIconHeight
    readonly property int _indicator: autoWrap ? 0 : metrics.toolbarLeftRightIndicatorWidth

    // The tooltip and icon name of every command.
    readonly property var _commands: ({
        10301: [qsTr("Free Pencil"), "pencil"],
        10304: [qsTr("Eraser"), "rubber"],
        10303: [qsTr("Texture"), "pattern"],
        10302: [qsTr("Spray"), "spray"],
        10305: [qsTr("Clear Painting"), "clear2"],
        10306: [qsTr("Undo"), "undo"],
        10307: [qsTr("Redo"), "redo"],
        10308: [qsTr("Line Width"), "linewidth"],
        10309: [qsTr("Straight Line"), "line"],
        10335: [qsTr("Dashed Line"), "dashline"],
        10336: [qsTr("Dotted Line"), "dotline"],
        10337: [qsTr("Arrow Line"), "arrowline"],
        10310: [qsTr("Rectangle Outline"), "rect1"],
        10311: [qsTr("Filled Rectangle"), "rect2"],
        10312: [qsTr("Round Rectangle Outline"), "roundrect1"],
        10313: [qsTr("Filled Round Rectangle"), "roundrect2"],
        10314: [qsTr("Circle Outline"), "circle1"],
        10315: [qsTr("Filled Circle"), "circle2"],
        10316: [qsTr("Ellipse Outline"), "ellipse1"],
        10317: [qsTr("Filled Ellipse"), "ellipse2"],
        10318: [qsTr("Triangle Outline"), "triangle1"],
        10319: [qsTr("Filled Triangle"), "triangle2"],
        10320: [qsTr("Rhombus Outline"), "rhombus1"],
        10321: [qsTr("Filled Rhombus"), "rhombus2"],
        10322: [qsTr("Pentagram Outline"), "pentagram1"],
        10323: [qsTr("Filled Pentagram"), "pentagram2"],
        10324: [qsTr("Pentagon Outline"), "pentagon1"],
        10325: [qsTr("Filled Pentagon"), "pentagon2"],
        10326: [qsTr("Heart Outline"), "heart1"],
        10327: [qsTr("Filled Heart"), "heart2"],
        10328: [qsTr("Save to Album"), "save"],
        10329: [qsTr("Insert Text"), "text"],
        10330: [qsTr("Insert Picture"), "picture"],
        10331: [qsTr("Stroke Hardness"), "hardness"],
        10332: [qsTr("Linear Gradient"), "linear"],
        10333: [qsTr("Radial Gradient"), "radial"],
        10334: [qsTr("Switch between pencil and eraser"), ""]
    })

    // The shapes in the order the shape picker and the full strip show them.
    readonly property var shapeCommands: [10309, 10335, 10336, 10337, 10310, 10311, 10312, 10313, 10316, 10317,
                                          10314, 10315, 10318, 10319, 10320, 10321, 10324, 10325, 10322, 10323,
                                          10326, 10327]

    function tipTextByCommandId(cmdId) {
        var entry = _commands[cmdId]
        return entry ? entry[0] : ""
    }

    function imageNameByCommandId(cmdId) {
        var entry = _commands[cmdId]
        return entry && entry[1] !== "" ? "qrc:/images/drawing/" + entry[1] + _padSuffix : ""
    }

    function addToolButton(image, image2, cmdId) {
        var button = buttonComponent.createObject(content, {
            iconSource: image,
            iconSource2: image2 || "",
            cmdId: cmdId,
            tipText: tipTextByCommandId(cmdId),
            objectName: "drawingTool_" + cmdId
        })
        var list = buttons.slice()
        list.push(button)
        buttons = list
        var hash = buttonsHash
        hash[cmdId] = button
        buttonsHash = hash
        layoutButtons()
        return button
    }

    function findButtonByCommandId(cmdId) {
        for (var i = 0; i < buttons.length; ++i) {
            if (buttons[i].cmdId === cmdId)
                return buttons[i]
        }
        return null
    }

    function resetAllButtonsHighlightedState() {
        for (var i = 0; i < buttons.length; ++i)
            buttons[i].highlighted = false
    }

    // A single line's size with every button in view: its length along the line and the toolbar's height across.
    function fitSizeWithDirection(isHorizontal) {
        var length = 2 * metrics.toolbarLeftRightIndicatorWidth + buttons.length * _buttonLength()
        return isHorizontal ? Qt.size(length, metrics.toolbarHeight) : Qt.size(metrics.toolbarHeight, length)
    }

    function _buttonLength() {
        return 2 * metrics.toolbarButtonGap + _iconSize
    }

    function layoutButtons() {
        var i
        if (autoWrap) {
            var side = metrics.toolbarHeight
            var x = 0, y = 0
            for (i = 0; i < buttons.length; ++i) {
                if (x > 0 && x + side > flick.width) {
                    x = 0
                    y += side
                }
                buttons[i].x = x
                buttons[i].y = y
                buttons[i].width = side
                buttons[i].height = side
                x += side
            }
            content.width = flick.width
            content.height = buttons.length > 0 ? y + side : 0
            _contentHeight = content.height
            flick.contentY = 0
            return
        }
        var length = _buttonLength()
        if (horizontal) {
            for (i = 0; i < buttons.length; ++i) {
                buttons[i].x = i * length
                buttons[i].y = 0
                buttons[i].width = length
                buttons[i].height = flick.height
            }
            content.width = buttons.length * length
            content.height = flick.height
            flick.contentX = 0
        } else {
            // The first button at the bottom; the strip scrolled to its end so that the first ones are in view.
            for (i = 0; i < buttons.length; ++i) {
                buttons[i].x = 0
                buttons[i].y = (buttons.length - 1 - i) * length
                buttons[i].width = flick.width
                buttons[i].height = length
            }
            content.width = flick.width
            content.height = buttons.length * length
            flick.contentY = Math.max(0, content.height - flick.height)
        }
        _contentHeight = content.height
    }

    color: "#f307080a"
    radius: 10
    onWidthChanged: layoutButtons()
    onHeightChanged: layoutButtons()
    onAutoWrapChanged: layoutButtons()

    Image {
        objectName: "drawingToolsStartIndicator"
        visible: !strip.autoWrap
        x: 0
        y: strip.horizontal ? (strip.height - height) / 2 : 0
        width: strip.horizontal ? strip._indicator : strip.width
        height: strip.horizontal ? strip.height : strip._indicator
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        source: strip.horizontal ? "qrc:/images/toolbar/tb_left_indicator" : "qrc:/images/toolbar/tb_top_indicator"
    }

    Image {
        objectName: "drawingToolsEndIndicator"
        visible: !strip.autoWrap
        x: strip.horizontal ? strip.width - width : 0
        y: strip.horizontal ? 0 : strip.height - height
        width: strip.horizontal ? strip._indicator : strip.width
        height: strip.horizontal ? strip.height : strip._indicator
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        source: strip.horizontal ? "qrc:/images/toolbar/tb_right_indicator" : "qrc:/images/toolbar/tb_bottom_indicator"
    }

    Flickable {
        id: flick

        objectName: "drawingToolsFlick"
        x: strip.horizontal ? strip._indicator : 0
        y: strip.horizontal ? 0 : strip._indicator
        width: strip.horizontal ? strip.width - 2 * strip._indicator : strip.width
        height: strip.horizontal ? strip.height : strip.height - 2 * strip._indicator
        contentWidth: content.width
        contentHeight: content.height
        flickableDirection: strip.autoWrap || !strip.horizontal ? Flickable.VerticalFlick : Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Only a line longer than the strip scrolls: a wheel over a strip that shows every button (the inspector's
        // wrapped rows) scrolls what holds it.
        interactive: contentWidth > width || contentHeight > height
        clip: true
        onWidthChanged: strip.layoutButtons()
        onHeightChanged: strip.layoutButtons()

        Item {
            id: content
        }

        // A mouse wheel turns a horizontal line too (the flickable itself scrolls only vertically by the wheel).
        WheelHandler {
            target: null
            enabled: strip.horizontal && !strip.autoWrap
            onWheel: {
                var delta = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x
                flick.contentX = Math.max(0, Math.min(flick.contentWidth - flick.width, flick.contentX - delta))
            }
        }
    }

    Component {
        id: buttonComponent

        TooltipButton {
            iconSize: strip._iconSize
            onReleased: strip.buttonClicked(cmdId, this)
        }
    }
}
