import QtQuick 2.15
import QtTest 1.15
import "qrc:/quickui/segment-inspector"

// The segment inspector's self-draw row as a drawing meets it: made on the first drawing and handed out (connected
// once, started on every drawing), shown under the done row with every tool at once, its Done ending the drawing
// before the done action; put away when the drawing ends, absent from the other busy states; a wheel over its tools
// scrolls the inspector's column.
Item {
    id: root

    width: 420
    height: 420

    Component {
        id: inspectorComponent

        SegmentInspectorView {
            width: 360
            height: 420
            popupParent: root
            videoSizeForCanvas: Qt.size(1920, 1080)
        }
    }

    TestCase {
        name: "SelfDrawEditing"
        when: windowShown

        property var calls: []
        property var panels: []

        function makeInspector() {
            var inspector = createTemporaryObject(inspectorComponent, root)
            calls = []
            panels = []
            inspector.setConnectionsForDrawingViews.connect(function (colorView, tuningView, toolsView) {
                calls.push("connect")
            })
            inspector.startDrawing.connect(function (colorView, tuningView, toolsView) {
                calls.push("start")
                panels = [colorView, tuningView, toolsView]
            })
            inspector.endDrawing.connect(function () { calls.push("end") })
            inspector.doneAction.connect(function () { calls.push("done") })
            return inspector
        }

        function test_aDrawingShowsThePanelsAndDoneEndsItFirst() {
            var inspector = makeInspector()
            inspector.switchDoneState(true, "Drawing...", 2)
            var row = inspector.rowOf(230)
            verify(row && row.visible)
            compare(panels, [row.colorView, row.tuningView, row.toolsView])
            compare(row.colorView.width, metrics.toolbarHeight)
            compare(row.colorView.height, metrics.toolbarHeight)
            compare(row.tuningView.height, 120)
            compare(row.tuningView.width, row.contentView.width + 40)
            compare(row.colorView.canvasSize, Qt.size(1920, 1080))
            // Every tool at once, the shapes included, all inside the row.
            verify(row.toolsView.allButtons)
            var heart = findChild(row.toolsView, "drawingTool_10327")
            verify(heart && heart.visible)
            var bottom = heart.mapToItem(row, 0, heart.height).y
            verify(bottom <= row.height, bottom + " in " + row.height)
            compare(findChild(row.toolsView, "drawingToolShape"), null)

            var done = findChild(inspector, "inspectorDoneButton")
            mouseClick(done)
            compare(calls, ["connect", "start", "end", "done"])
            inspector.switchDoneState(false, "", -1)
            verify(!row.visible)

            // The next drawing has the same panels, handed out again but connected once.
            inspector.switchDoneState(true, "Drawing...", 2)
            compare(inspector.rowOf(230), row)
            verify(row.visible)
            compare(calls, ["connect", "start", "end", "done", "start"])
            inspector.switchDoneState(false, "", -1)

            // Cropping shows no panels, and its Done only applies the crop.
            calls = []
            inspector.switchDoneState(true, "Cropping...", 0)
            verify(!row.visible)
            mouseClick(done)
            compare(calls, ["done"])
        }

        function test_aWheelOverTheToolsScrollsTheColumn() {
            var inspector = makeInspector()
            inspector.switchDoneState(true, "Drawing...", 2)
            var row = inspector.rowOf(230)
            var scroller = findChild(inspector, "segmentInspectorScroller")
            verify(scroller.contentHeight > scroller.height, "the panels are taller than the column")
            compare(inspector.contentOffset(), 0)
            var pencil = findChild(row.toolsView, "drawingTool_10301")
            var at = pencil.mapToItem(inspector, pencil.width / 2, pencil.height / 2)
            verify(at.y < scroller.height, "the pencil is in view")
            mouseWheel(inspector, at.x, at.y, 0, -120)
            tryVerify(function () { return inspector.contentOffset() > 0 }, 2000)
            // And back up from the bottom, over the last tools.
            inspector.setContentOffset(scroller.contentHeight)
            var bottom = inspector.contentOffset()
            verify(bottom > 0)
            var heart = findChild(row.toolsView, "drawingTool_10327")
            at = heart.mapToItem(inspector, heart.width / 2, heart.height / 2)
            verify(at.y > 0 && at.y < scroller.height, "the heart is in view")
            mouseWheel(inspector, at.x, at.y, 0, 120)
            tryVerify(function () { return inspector.contentOffset() < bottom }, 2000)
        }
    }
}
