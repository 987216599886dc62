import QtQuick 2.15
import QtQuick.Dialogs 1.3
import com.korvane.qml.avtypes 1.0
import "later.js" as Later

// The drawing mode of the preview: the canvas (CanvasView) over the preview's rectangle while a drawing segment is
// painted, fed by the drawing panels the screen made (the paint swatch, the tool strip and the tuning strip), with
// the text and picture dialogs the canvas asks for. The playback view creates it in its transformParentView when the
// mode begins and destroys it when the mode ends; end(ok) stores the finished picture into the segment as one undo
// step of the project when ok. A picture that cannot be written keeps the mode on, the canvas as it is and the
// segment's previous drawing, and says so.
//
// The canvas takes the mouse itself (a press, moves and a release of the left button paint as one finger does);
// touches the screen passes on from elsewhere arrive as global positions through the press, move and release
// handlers.
Item {
    id: mode

    property Item playbackView: null
    property AVMainController mainController: null
    // The drawing segment (QuickSegment) being painted; null once it has gone (an undo's rebuild).
    property QtObject segment: null
    property size canvasSize: Qt.size(0, 0)
    readonly property alias canvas: canvas
    property Item tuningView: null
    property Item colorView: null
    property Item toolsView: null

    function place() {
        if (!playbackView || !parent)
            return
        const at = playbackView.mapToItem(parent, 0, 0)
        x = at.x
        y = at.y
        width = Math.ceil(playbackView.width)
        height = Math.ceil(playbackView.height)
    }

    // The canvas is made at its pixel size and shows the segment's drawing.
    function begin() {
        canvas.initWithCanvasSize(canvasSize.width, canvasSize.height)
        canvas.setCanvasImage(segment.fileImage())
        place()
    }

    // The panels' settings reach the canvas; the panels' signals are followed from now on.
    function init(tuning, color, tools) {
        tuningView = tuning
        colorView = color
        toolsView = tools
        if (tuning) {
            tuning.setTextDoneBtnEnabled(false)
            tuning.setPictureDoneBtnEnabled(false)
        }
        const rubber = color !== null && color.getMode() === AVDrawingColorView.ModeHollow
        canvas.setRubberMode(rubber)
        if (tuning) {
            tuning.rubberMode = rubber
            _applyWidthAndHardness(rubber ? tuning.rubberLineWidth : tuning.lineWidth,
                                   rubber ? tuning.rubberHardness : tuning.hardness)
            canvas.setTextAlign(tuning.textAlign)
            canvas.setTextSize(tuning.textSize)
            canvas.setTextFont(tuning.textFont, tuning.textStyle)
        }
        if (color)
            _applyPaint()
        if (tools)
            _selectTool(tools.selectedCmdId)
    }

    function _applyWidthAndHardness(width, hardness) {
        canvas.setLineWidth(width)
        canvas.setHardness(hardness)
        if (colorView)
            colorView.setHardness(hardness)
    }

    // The swatch's paint on the canvas: the rubber, the plain colour, or a pattern picture (a pattern or a rendered
    // gradient). The rubber clears solid: neither a pattern's nor a colour's own transparency may thin it.
    function _applyPaint() {
        const paint = colorView.getMode()
        canvas.setRubberMode(paint === AVDrawingColorView.ModeHollow)
        if (paint === AVDrawingColorView.ModeHollow) {
            canvas.setPatternImageNull()
            canvas.setColor("black")
        } else if (paint === AVDrawingColorView.ModeColor) {
            canvas.setPatternImageNull()
            canvas.setColor(colorView.getColor())
        } else {
            canvas.setPatternImage(colorView.getPattern())
        }
    }

    function _selectTool(cmdId) {
        canvas.setCurrentShapeById(cmdId)
        if (tuningView)
            tuningView.textPictureTuning = cmdId === CanvasView.COMMAND_ID_CANVAS_TOOL_TEXT ? 1
                                         : cmdId === CanvasView.COMMAND_ID_CANVAS_TOOL_PICTURE ? 2 : 0
    }

    // The drawing's own undo or redo of a stroke, as the tool strip's buttons give them.
    function undoStroke(redo) {
        handleDrawingToolsViewButtonCommand(toolsView, redo ? CanvasView.COMMAND_ID_CANVAS_TOOL_REDO
                                                            : CanvasView.COMMAND_ID_CANVAS_TOOL_UNDO, 0)
    }

    // A text or picture being placed goes onto the picture.
    function completeTextAndPicture() {
        canvas.setTextComplete()
        canvas.setPictureComplete()
    }

    // Between the rubber (its own width and hardness) and the paint the swatch had before.
    function _switchPencilRubber() {
        if (!colorView)
            return
        const rubber = colorView.getMode() !== AVDrawingColorView.ModeHollow
        if (rubber)
            colorView.setHollowMode()
        else
            colorView.restoreNonHollowMode()
        if (tuningView) {
            tuningView.rubberMode = rubber
            _applyWidthAndHardness(rubber ? tuningView.rubberLineWidth : tuningView.lineWidth,
                                   rubber ? tuningView.rubberHardness : tuningView.hardness)
        }
        _applyPaint()
    }

    function handleDrawingColorViewColorChanged(view, color) {
        canvas.setRubberMode(false)
        canvas.setPatternImageNull()
        canvas.setColor(color)
    }

    function handleDrawingColorViewPatternChanged(view, pattern) {
        canvas.setRubberMode(false)
        canvas.setPatternImage(pattern)
    }

    function handleDrawingToolsViewButtonCommand(view, cmdId, para) {
        if (cmdId !== CanvasView.COMMAND_ID_CANVAS_TOOL_SWITCHPENCILRUBBER)
            completeTextAndPicture()
        switch (cmdId) {
        case CanvasView.COMMAND_ID_CANVAS_TOOL_SAVETOALBUM:
            mainController.saveCanvasImage(canvas.canvasImage())
            break
        case CanvasView.COMMAND_ID_CANVAS_TOOL_CLEAR:
            canvas.clearCanvas()
            break
        case CanvasView.COMMAND_ID_CANVAS_TOOL_UNDO:
            canvas.undo()
            break
        case CanvasView.COMMAND_ID_CANVAS_TOOL_REDO:
            canvas.redo()
            break
        case CanvasView.COMMAND_ID_CANVAS_TOOL_SWITCHPENCILRUBBER:
            _switchPencilRubber()
            break
        default:
            _selectTool(cmdId)
        }
    }

    function handleDrawingTuningViewLineWidthChanged(view, value) {
        canvas.setLineWidth(value)
    }

    function handleDrawingTuningViewHardnessChanged(view, value) {
        canvas.setHardness(value)
        if (colorView)
            colorView.setHardness(value)
    }

    function handleDrawingMainViewMousePressed(globalX, globalY) {
        const at = canvas.mapFromGlobal(globalX, globalY)
        app.postMousePressEventToItem(canvas, at.x, at.y)
        app.postMouseMoveEventToItem(canvas, at.x, at.y)
    }

    function handleDrawingMainViewMouseMoved(globalX, globalY) {
        const at = canvas.mapFromGlobal(globalX, globalY)
        app.postMouseMoveEventToItem(canvas, at.x, at.y)
    }

    function handleDrawingMainViewMouseReleased(globalX, globalY) {
        const at = canvas.mapFromGlobal(globalX, globalY)
        app.postMouseReleaseEventToItem(canvas, at.x, at.y)
    }

    // Stores the picture when ok (false when it could not be written: the mode stays on), then lets the segment
    // show again and the preview play. The playback view leaves the mode after. A segment gone meanwhile takes
    // nothing.
    function end(ok) {
        completeTextAndPicture()
        if (!segment) {
            mainController.setCanvasView(null)
            return true
        }
        if (ok) {
            mainController.addUndo()
            if (!segment.setDrawingImage(canvas.canvasImage())) {
                mainController.discardLastUndo()
                app.showAlertMessage(qsTr("The drawing could not be saved: the disk may be full or the project's "
                                          + "folder not writable. The previous drawing is kept; free some space "
                                          + "and press Done again, or cancel the drawing."),
                                     qsTr("Failed to Save Drawing"))
                return false
            }
            mainController.setModified(true)
            const view = mainController.segmentViewBySegment(segment)
            if (view)
                view.updateSegmentWithScale(playbackView._askReal(playbackView.getScale), false)
        }
        mainController.engine_setSegmentEnabled(segment.avId, true)
        mainController.preparePlay(0)
        mainController.setCanvasView(null)
        return true
    }

    objectName: "playbackDrawingMode"

    Connections {
        target: mode.playbackView

        function onXChanged() { mode.place() }
        function onYChanged() { mode.place() }
        function onWidthChanged() { mode.place() }
        function onHeightChanged() { mode.place() }
    }

    Connections {
        target: mode.colorView
        ignoreUnknownSignals: true

        function onColorChanged(view, color) { mode.handleDrawingColorViewColorChanged(view, color) }
        function onPatternChanged(view, pattern) { mode.handleDrawingColorViewPatternChanged(view, pattern) }
    }

    Connections {
        target: mode.toolsView
        ignoreUnknownSignals: true

        function onButtonCommand(view, cmdId, para) { mode.handleDrawingToolsViewButtonCommand(view, cmdId, para) }
    }

    Connections {
        target: mode.tuningView
        ignoreUnknownSignals: true

        function onTuningLineWidthChanging(view, value) { mode.handleDrawingTuningViewLineWidthChanged(view, value) }
        function onTuningLineWidthChanged(view, value) { mode.handleDrawingTuningViewLineWidthChanged(view, value) }
        function onTuningHardnessChanging(view, value) { mode.handleDrawingTuningViewHardnessChanged(view, value) }
        function onTuningHardnessChanged(view, value) { mode.handleDrawingTuningViewHardnessChanged(view, value) }
        function onTuningEditTextPressed(view) { mode.canvas.showTextInput() }
        function onTuningTextAlignChanged(view, align) { mode.canvas.setTextAlign(align) }
        function onTuningTextSizeChanged(view, size) { mode.canvas.setTextSize(size) }
        function onTuningTextFontChanged(view, name, style) { mode.canvas.setTextFont(name, style) }
        function onTuningTextDonePressed(view) { mode.canvas.setTextComplete() }
        function onTuningOpenPicturePressed(view, buttonRect) { mode.canvas.showPicturePickerInRect(buttonRect) }
        function onTuningPictureDonePressed(view) { mode.canvas.setPictureComplete() }
        function onTuningPictureSizeChanged(view, size) { mode.canvas.setPictureSize(size) }
    }

    CanvasView {
        id: canvas

        objectName: "canvasView"
        anchors.fill: parent

        onCanvasViewDrawBegan: mode.playbackView.canvasViewDrawBegan()
        onCanvasViewTextChanged: {
            if (mode.tuningView)
                mode.tuningView.setTextDoneBtnEnabled(text !== "")
            mode.playbackView.canvasViewTextChanged(text)
        }
        onCanvasViewPictureChanged: {
            if (mode.tuningView)
                mode.tuningView.setPictureDoneBtnEnabled(!isImgNull)
            mode.playbackView.canvasViewPictureChanged(isImgNull)
        }
        onCanvasViewTextSizeChangedByGesture: {
            if (mode.tuningView)
                mode.tuningView.textSize = size
            mode.playbackView.canvasViewTextSizeChangedByGesture(size)
        }
        onCanvasViewPictureSizeChangedByGesture: {
            if (mode.tuningView)
                mode.tuningView.pictureSize = size
            mode.playbackView.canvasViewPictureSizeChangedByGesture(size)
        }
        onCanvasViewShowWaiting: app.showWaitingHUD("")
        onCanvasViewHideWaiting: app.hideWaitingHUD()
        onCanvasViewShowTextInputDialog: {
            const dialog = textDialogComponent.createObject(mode, {
                title: text !== "" ? qsTr("Edit Text") : qsTr("Add Text"),
                editText: text
            })
            dialog.open()
        }
        onCanvasViewShowOpenPictureDialog: {
            // The folder is told once the dialog is shown: the desktop's dialog starts in the working folder
            // whatever it was told before.
            const dialog = pictureDialogComponent.createObject(mode)
            dialog.open()
            dialog.folder = nativeUI.picturesFolder()
        }
    }

    Component {
        id: textDialogComponent

        NativeInputDialog {
            id: textDialog

            message: qsTr("Enter text here")
            multilines: true
            selectAll: true
            confirmText: qsTr("OK")
            onAccepted: {
                const text = editText
                textDialog.destroy()
                mode.canvas.setTextInputComplete(text)
            }
            onRejected: textDialog.destroy()
        }
    }

    Component {
        id: pictureDialogComponent

        FileDialog {
            id: pictureDialog

            title: qsTr("Insert a Picture")
            nameFilters: [qsTr("Image files (*.jpg *.png)")]
            onAccepted: {
                // The dialog goes at once: the delayed call holds the canvas itself.
                const url = fileUrl.toString(), target = mode.canvas
                Later.after(mode, 200, function () { target.setOpenPictureComplete(url) })
                pictureDialog.destroy()
            }
            onRejected: pictureDialog.destroy()
        }
    }
}
