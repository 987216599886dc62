import QtQuick 2.15

// The shape picker beside the short tool strip: the 22 shapes (lines, then each closed shape as outline and filled).
// Every click raises buttonCommand; the screen hands the shape to the tool strip (setShapeCommandId).
DrawingCommonToolsView {
    id: shapesView

    signal buttonCommand(var toolsView, int cmdId, real para)

    objectName: "drawingShapeToolsView"
    onButtonClicked: buttonCommand(shapesView, cmdId, 0)
    Component.onCompleted: {
        for (var i = 0; i < shapeCommands.length; ++i)
            addToolButton(imageNameByCommandId(shapeCommands[i]), "", shapeCommands[i])
    }
}
