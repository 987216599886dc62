import QtQuick 2.15
import QtTest 1.15
import "qrc:/quickui"

// The crop view driven by the mouse: the handles resize the area within the picture, the area moves and stays on
// it, an area dragged to nothing stays reachable through the handle its stacking offers, the feathering handles
// hide on a tiny area and keep their values within 0 ... 0.5 with the label reading 0 % to 100 %, and a drag that
// starts on nothing changes nothing.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: cropComponent

        CropView {
            frame: Qt.rect(100, 100, 400, 200)
            normal: true
            cropRect: Qt.rect(0, 0, 1, 1)
        }
    }

    TestCase {
        name: "CropView"
        when: windowShown

        function handle(view, name) {
            return findChild(view, name)
        }

        // A drag of the handle's centre (or of a point of the view) by (dx, dy) in steps.
        function dragBy(view, from, dx, dy) {
            mousePress(view, from.x, from.y)
            for (var i = 1; i <= 5; ++i)
                mouseMove(view, from.x + dx * i / 5, from.y + dy * i / 5)
            mouseRelease(view, from.x + dx, from.y + dy)
        }

        function centreOf(view, item) {
            return item.mapToItem(view, item.width / 2, item.height / 2)
        }

        function test_layout() {
            var view = createTemporaryObject(cropComponent, root)
            compare(view.x, 100 - view.dotSize / 2)
            compare(view.width, 400 + view.dotSize)
            var bottomRight = centreOf(view, handle(view, "cropHandle4"))
            compare(bottomRight.x, view.dotSize / 2 + 400)
            compare(bottomRight.y, view.dotSize / 2 + 200)
        }

        function test_handles_data() {
            return [
                { tag: "bottom-right in", name: "cropHandle4", dx: -100, dy: -50, rect: Qt.rect(0, 0, 0.75, 0.75) },
                { tag: "bottom-right beyond the picture", name: "cropHandle4", dx: 300, dy: 300, rect: Qt.rect(0, 0, 1, 1) },
                { tag: "top-left in", name: "cropHandle0", dx: 100, dy: 50, rect: Qt.rect(0.25, 0.25, 0.75, 0.75) },
                { tag: "left past the right edge", name: "cropHandle7", dx: 600, dy: 0, rect: Qt.rect(1, 0, 0, 1) },
                { tag: "top", name: "cropHandle1", dx: 30, dy: 100, rect: Qt.rect(0, 0.5, 1, 0.5) },
            ]
        }

        function test_handles(data) {
            var view = createTemporaryObject(cropComponent, root)
            dragBy(view, centreOf(view, handle(view, data.name)), data.dx, data.dy)
            fuzzyCompare(view.cropRect.x, data.rect.x, 1e-6)
            fuzzyCompare(view.cropRect.y, data.rect.y, 1e-6)
            fuzzyCompare(view.cropRect.width, data.rect.width, 1e-6)
            fuzzyCompare(view.cropRect.height, data.rect.height, 1e-6)
        }

        function test_moveStaysOnThePicture() {
            var view = createTemporaryObject(cropComponent, root, { cropRect: Qt.rect(0.25, 0.25, 0.5, 0.5) })
            var middle = centreOf(view, findChild(view, "cropArea"))
            dragBy(view, middle, 40, 20)
            fuzzyCompare(view.cropRect.x, 0.35, 1e-6)
            fuzzyCompare(view.cropRect.y, 0.35, 1e-6)
            dragBy(view, centreOf(view, findChild(view, "cropArea")), 1000, -1000)
            fuzzyCompare(view.cropRect.x, 0.5, 1e-6)
            fuzzyCompare(view.cropRect.y, 0, 1e-6)
            compare(view.cropRect.width, 0.5)
        }

        function test_nothingUnderTheTouchChangesNothing() {
            var view = createTemporaryObject(cropComponent, root, { cropRect: Qt.rect(0.25, 0.25, 0.5, 0.5) })
            dragBy(view, Qt.point(view.dotSize, view.dotSize), 100, 100)
            compare(view.cropRect, Qt.rect(0.25, 0.25, 0.5, 0.5))
        }

        // Squeezed to no width at the right edge, the area is widened again by its left handle, which the stacking
        // puts on top.
        function test_zeroWidthAreaCanBeWidenedAgain() {
            var view = createTemporaryObject(cropComponent, root)
            dragBy(view, centreOf(view, handle(view, "cropHandle7")), 600, 0)
            compare(view.cropRect.width, 0)
            compare(handle(view, "cropHandle7").z, 1)
            verify(!handle(view, "featheringHandle_left").visible)
            dragBy(view, centreOf(view, handle(view, "cropHandle7")), -200, 0)
            fuzzyCompare(view.cropRect.x, 0.5, 1e-6)
            fuzzyCompare(view.cropRect.width, 0.5, 1e-6)
            verify(handle(view, "featheringHandle_left").visible)
        }

        function test_featheringStaysWithinItsRangeAndLabels() {
            var view = createTemporaryObject(cropComponent, root)
            var left = handle(view, "featheringHandle_left")
            var label = findChild(view, "featheringLabel")
            var from = centreOf(view, left)
            mousePress(view, from.x, from.y)
            mouseMove(view, from.x + 60, from.y)
            verify(label.visible)
            verify(view.featheringLeft > 0 && view.featheringLeft < 0.5)
            mouseMove(view, from.x + 2000, from.y)
            compare(view.featheringLeft, 0.5)
            mouseMove(view, from.x - 2000, from.y)
            compare(view.featheringLeft, 0)
            mouseRelease(view, from.x - 2000, from.y)
            verify(!label.visible)
            // The bottom handle: 0.5 reads 100 %.
            var bottom = handle(view, "featheringHandle_bottom")
            var start = centreOf(view, bottom)
            mousePress(view, start.x, start.y)
            mouseMove(view, start.x, start.y - 1000)
            compare(view.featheringBottom, 0.5)
            verify(label.children[0].text.indexOf("100%") >= 0)
            mouseRelease(view, start.x, start.y - 1000)
        }
    }
}
