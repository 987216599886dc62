import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/quickui/popups"

// The popup box: centred on its anchor and held inside the window near the edges, its corners rounded by the mask,
// and its fade-in.
Item {
    id: root

    width: 1000
    height: 800

    Component {
        id: boxComponent

        PopupBox {
            parent: root
            width: 200
            height: 120
            backgroundColor: "#ff0000"
        }
    }

    TestCase {
        name: "PopupBox"
        when: windowShown

        function init() {
            app.animationEnabled = false
        }

        function cleanup() {
            app.animationEnabled = true
        }

        function test_placement_data() {
            return [
                { tag: "middle", x: 500, y: 400, left: 400, top: 340 },
                { tag: "top-left corner", x: 0, y: 0, left: 10, top: 10 },
                { tag: "right edge", x: 995, y: 400, left: 1000 - 10 - 200, top: 340 },
                { tag: "bottom edge", x: 500, y: 799, left: 400, top: 800 - 10 - 120 },
                { tag: "outside the window", x: 1400, y: 1200, left: 790, top: 670 },
            ]
        }

        function test_placement(data) {
            var box = createTemporaryObject(boxComponent, root, { position: Qt.point(data.x, data.y) })
            box.open()
            tryCompare(box, "opened", true)
            compare(box.x, data.left)
            compare(box.y, data.top)
            compare(box.padding, 12)
        }

        // 0x09: the two left corners rounded, the right ones square.
        function test_cornerMask() {
            var box = createTemporaryObject(boxComponent, root, { roundCorners: 0x09, position: Qt.point(500, 400) })
            box.open()
            tryCompare(box, "opened", true)
            waitForRendering(root)
            var image = grabImage(root)
            var left = box.x, top = box.y, right = box.x + box.width - 1, bottom = box.y + box.height - 1
            verify(!Qt.colorEqual(image.pixel(left + 1, top + 1), "#ff0000"), "top left rounded")
            verify(!Qt.colorEqual(image.pixel(left + 1, bottom - 1), "#ff0000"), "bottom left rounded")
            verify(Qt.colorEqual(image.pixel(right - 1, top + 1), "#ff0000"), "top right square")
            verify(Qt.colorEqual(image.pixel(right - 1, bottom - 1), "#ff0000"), "bottom right square")
        }

        function test_fadeIn() {
            var box = createTemporaryObject(boxComponent, root)
            box.open()
            compare(box.opacity, 1, "at once without animations")
            box.close()
            app.animationEnabled = true
            box = createTemporaryObject(boxComponent, root)
            box.open()
            verify(box.opacity < 1)
            tryCompare(box, "opacity", 1, 1000)
        }

        function test_escapeCloses() {
            var box = createTemporaryObject(boxComponent, root)
            box.open()
            tryCompare(box, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(box, "visible", false)
        }
    }
}
