import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The drawing panels the classic screen shows over its dashboard while a drawing is painted: the paint swatch
// (DrawingColorView), the tool strip (DrawingToolsView), the shape picker (DrawingShapeToolsView, shown in the
// tuning strip's place while it is open) and the tuning strip (DrawingTuningView). The view fills the area the
// screen gives it and lays the panels out inside with margins of 10 and gaps of 10: the swatch in the bottom-right
// corner when the area is wider than high, else bottom-left; the tool strip a column above it up to the top, or a
// row to its right; the 90-point tuning strip a column left of the tools turned by -90 degrees, or a full-width row
// above the swatch, all over a shade that passes its presses, moves and releases on (global positions: the screen
// hands them to the canvas). The playback view's drawing mode reads the panels and follows their signals. (The
// desktop's segment inspector holds the same panels in its self-draw row.)
Item {
    id: panels

    property size canvasSize: Qt.size(0, 0)
    property rect playbackViewRect
    property Item popupParentView: null
    property var mainController: null
    readonly property alias colorView: colorView
    readonly property alias toolsView: toolsView
    readonly property alias tuningView: tuningView
    readonly property alias shapeToolsView: shapeToolsView
    readonly property bool shapePanelShown: shapeToolsView.visible

    readonly property int _margin: 10
    readonly property int _gap: 10
    readonly property int _tuningDepth: 90
    readonly property int _side: metrics.toolbarHeight
    readonly property bool _wide: width > height

    signal maskPressed(real globalX, real globalY)
    signal maskMoved(real globalX, real globalY)
    signal maskReleased(real globalX, real globalY)

    // A stroke began: the shape picker closes and the tuning strip is back.
    function canvasDrawBegan() {
        showShapePanel(false)
    }

    function showShapePanel(show) {
        shapeToolsView.visible = show
        tuningView.visible = !show
    }

    function _place(item, rect) {
        item.x = rect.x
        item.y = rect.y
        item.width = rect.width
        item.height = rect.height
    }

    function layoutPanels() {
        if (width <= 0 || height <= 0)
            return
        const m = _margin, g = _gap, side = _side
        tuningView.rotation = 0
        if (_wide) {
            const colorX = width - m - side, colorY = height - m - side
            _place(colorView, Qt.rect(colorX, colorY, side, side))
            _place(toolsView, Qt.rect(colorX, m, side, colorY - g - m))
            const length = height - 2 * m, centreX = colorX - g - _tuningDepth / 2, centreY = m + length / 2
            _place(tuningView, Qt.rect(centreX - length / 2, centreY - _tuningDepth / 2, length, _tuningDepth))
            tuningView.rotation = -90
            _place(shapeToolsView, Qt.rect(colorX - g - side, m, side, length))
        } else {
            const colorY = height - m - side
            _place(colorView, Qt.rect(m, colorY, side, side))
            _place(toolsView, Qt.rect(m + side + g, colorY, width - 2 * m - side - g, side))
            const tuningY = colorY - g - _tuningDepth
            _place(tuningView, Qt.rect(m, tuningY, width - 2 * m, _tuningDepth))
            _place(shapeToolsView, Qt.rect(m, colorY - g - side, width - 2 * m, side))
        }
    }

    objectName: "drawingPanelsView"
    // Over whatever else the area holds.
    z: 1
    onWidthChanged: layoutPanels()
    onHeightChanged: layoutPanels()
    Component.onCompleted: layoutPanels()

    DrawingMaskView {
        objectName: "drawingMaskView"
        anchors.fill: parent
        onMaskPressed: panels.maskPressed(globalX, globalY)
        onMaskMoved: panels.maskMoved(globalX, globalY)
        onMaskReleased: panels.maskReleased(globalX, globalY)
    }

    DrawingColorView {
        id: colorView

        canvasSize: panels.canvasSize
        playbackViewRect: panels.playbackViewRect
        popupParentView: panels.popupParentView
        mainController: panels.mainController
    }

    DrawingToolsView {
        id: toolsView

        onButtonPopup: panels.showShapePanel(!shapeToolsView.visible)
        onButtonDismissPopup: panels.showShapePanel(false)
    }

    DrawingTuningView {
        id: tuningView

        popupParentView: panels.popupParentView
    }

    DrawingShapeToolsView {
        id: shapeToolsView

        visible: false
        onButtonCommand: {
            // The signal's own toolsView argument is the picker.
            panels.toolsView.setShapeCommandId(cmdId)
            panels.showShapePanel(false)
        }
    }
}
