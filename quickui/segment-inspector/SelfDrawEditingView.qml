import QtQuick 2.15
import "../drawing"

// The inspector's row of drawing panels while the preview draws: the paint swatch (a square of the tool bar's
// height), the tuning strip (120 high, reaching 20 past each side of the row's content, its background the
// inspector's own) and every tool at once in wrapped rows. The panels keep their choices for the inspector's life;
// the drawing mode of the preview follows them once the inspector has raised startDrawing with them.
CommonEditingView {
    id: row

    // The drawing canvas's pixel size: the swatch renders its gradients at it.
    property size canvasSize: Qt.size(0, 0)
    readonly property Item colorView: contentView ? contentView.colorView : null
    readonly property Item tuningView: contentView ? contentView.tuningView : null
    readonly property Item toolsView: contentView ? contentView.toolsView : null

    objectName: "selfDrawEditingView"
    contentId: 230
    contentComponent: Item {
        readonly property alias colorView: colorView
        readonly property alias tuningView: tuningView
        readonly property alias toolsView: toolsView
        readonly property int _gap: 10

        implicitHeight: toolsView.y + toolsView.height

        DrawingColorView {
            id: colorView

            width: metrics.toolbarHeight
            height: metrics.toolbarHeight
            embed: true
            canvasSize: row.canvasSize
            playbackViewRect: row.playbackViewRect
            popupParentView: row.popupParent
            mainController: row.mainController
        }

        DrawingTuningView {
            id: tuningView

            x: -20
            y: colorView.height + parent._gap
            width: parent.width + 40
            height: 120
            embed: true
            popupParentView: row.popupParent
        }

        DrawingToolsView {
            id: toolsView

            y: tuningView.y + tuningView.height + parent._gap
            width: parent.width
            height: Math.max(metrics.toolbarHeight, contentHeight)
            allButtons: true
        }
    }
}
