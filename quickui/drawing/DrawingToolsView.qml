import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The drawing tool strip: the pencil/eraser switch, the pencil, the spray, the shapes (all 22 with allButtons, else
// one shape button that shows the last chosen shape and opens the shape picker), text, picture, undo, redo, clear
// and save. The chosen tool is highlighted and kept across sessions (selectedCmdId, in DrawingToolsViewProperties);
// the switch, undo, redo, clear and save act without being chosen. Every click raises buttonCommand; a click on the
// shape button while it is already chosen raises buttonPopup (the screen toggles the shape picker), a click on any
// other button then raises buttonDismissPopup. The strip never touches the canvas.
DrawingCommonToolsView {
    id: toolsView

    property bool allButtons: false
    property bool shapeButtonSelected: false
    property alias selectedCmdId: properties.selectedCmdId
    // The shape button of the short strip; null with all buttons.
    property var shapeButton: null

    signal buttonCommand(var toolsView, int cmdId, real para)
    signal buttonPopup(var toolsView, int cmdId)
    signal buttonDismissPopup(var toolsView)

    readonly property var _actions: [CanvasView.COMMAND_ID_CANVAS_TOOL_SWITCHPENCILRUBBER,
                                     CanvasView.COMMAND_ID_CANVAS_TOOL_CLEAR, CanvasView.COMMAND_ID_CANVAS_TOOL_SAVETOALBUM,
                                     CanvasView.COMMAND_ID_CANVAS_TOOL_UNDO, CanvasView.COMMAND_ID_CANVAS_TOOL_REDO]

    // The shape button takes that shape's icon, tooltip and command, then acts as if clicked.
    function setShapeCommandId(cmdId) {
        if (!shapeButton)
            return
        shapeButton.iconSource = imageNameByCommandId(cmdId)
        shapeButton.tipText = tipTextByCommandId(cmdId)
        shapeButton.cmdId = cmdId
        _clicked(cmdId, shapeButton)
    }

    function toolsViewFitSizeWithDirection(isHorizontal) {
        return fitSizeWithDirection(isHorizontal)
    }

    function _isShapeCommand(cmdId) {
        return shapeCommands.indexOf(cmdId) >= 0
    }

    function _clicked(cmdId, button) {
        var shapeWasSelected = shapeButtonSelected
        if (_actions.indexOf(cmdId) < 0) {
            resetAllButtonsHighlightedState()
            button.highlighted = true
            shapeButtonSelected = button === shapeButton
            selectedCmdId = cmdId
        }
        buttonCommand(toolsView, cmdId, 0)
        if (!shapeWasSelected)
            return
        if (button === shapeButton)
            buttonPopup(toolsView, cmdId)
        else
            buttonDismissPopup(toolsView)
    }

    function _updatePopupDirection() {
        if (shapeButton)
            shapeButton.addPopupAbilityOnDirection(horizontal ? 1 : 4)
    }

    function _build() {
        var C = CanvasView
        addToolButton("qrc:/images/drawing/pencil_rubber_switch", "", C.COMMAND_ID_CANVAS_TOOL_SWITCHPENCILRUBBER)
        addToolButton("qrc:/images/drawing/freehand", "", C.COMMAND_ID_CANVAS_TOOL_PENCIL)
        addToolButton(imageNameByCommandId(C.COMMAND_ID_CANVAS_TOOL_SPRAY), "", C.COMMAND_ID_CANVAS_TOOL_SPRAY)
        if (allButtons) {
            autoWrap = true
            for (var i = 0; i < shapeCommands.length; ++i)
                addToolButton(imageNameByCommandId(shapeCommands[i]), "", shapeCommands[i])
        } else {
            shapeButton = addToolButton("qrc:/images/drawing/rect1", "", C.COMMAND_ID_CANVAS_TOOL_RECT1)
            shapeButton.objectName = "drawingToolShape"
            _updatePopupDirection()
        }
        addToolButton("qrc:/images/drawing/text", "", C.COMMAND_ID_CANVAS_TOOL_TEXT)
        addToolButton("qrc:/images/drawing/picture", "", C.COMMAND_ID_CANVAS_TOOL_PICTURE)
        addToolButton("qrc:/images/drawing/undo", "", C.COMMAND_ID_CANVAS_TOOL_UNDO)
        addToolButton("qrc:/images/drawing/redo", "", C.COMMAND_ID_CANVAS_TOOL_REDO)
        addToolButton("qrc:/images/drawing/clear", "", C.COMMAND_ID_CANVAS_TOOL_CLEAR)
        addToolButton("qrc:/images/drawing/save", "", C.COMMAND_ID_CANVAS_TOOL_SAVETOALBUM)

        // The remembered tool is highlighted; a remembered shape shows on the shape button.
        var selected = selectedCmdId
        var button = buttonsHash[selected]
        if (button && (!_isShapeCommand(selected) || allButtons)) {
            button.highlighted = true
        } else if (_isShapeCommand(selected) && shapeButton) {
            shapeButton.iconSource = imageNameByCommandId(selected)
            shapeButton.tipText = tipTextByCommandId(selected)
            shapeButton.cmdId = selected
            shapeButton.highlighted = true
            shapeButtonSelected = true
        }
    }

    objectName: "drawingToolsView"
    onButtonClicked: _clicked(cmdId, toolButton)
    onWidthChanged: _updatePopupDirection()
    onHeightChanged: _updatePopupDirection()
    Component.onCompleted: _build()

    DrawingToolsViewProperties {
        id: properties
    }
}
