import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/quickui"

// The base popup view: the popover's direction and place by where the pointed-at view lies, the arrow kept clear
// of the rounded corners, re-placing when the window turns, the sheet and panel forms and how each closes.
Item {
    id: root

    width: 1000
    height: 800

    Rectangle {
        id: target

        width: 40
        height: 30
        color: "grey"
    }

    Component {
        id: popupComponent

        PopupView {
            parent: root
        }
    }

    TestCase {
        name: "PopupView"
        when: windowShown

        function init() {
            app.animationEnabled = false
            root.width = 1000
            root.height = 800
        }

        function cleanup() {
            app.animationEnabled = true
        }

        function popover(x, y, w, h) {
            target.x = x
            target.y = y
            var view = createTemporaryObject(popupComponent, root)
            view.popOverPointerToView(target, w, h)
            tryCompare(view, "opened", true)
            return view
        }

        // Where the view lies decides the arrow: top quarter up (popover below), bottom quarter down (above),
        // otherwise beside it: on its left when the popover would pass the right margin.
        function test_direction_data() {
            return [
                { tag: "top quarter", x: 480, y: 100, direction: 1 },
                { tag: "bottom quarter", x: 480, y: 650, direction: 3 },
                { tag: "middle, room on the right", x: 100, y: 380, direction: 4 },
                { tag: "middle, at the right edge", x: 900, y: 380, direction: 2 },
            ]
        }

        function test_direction(data) {
            var view = popover(data.x, data.y, 300, 200)
            compare(view.popOver, data.direction)
            var r = Qt.rect(target.x, target.y, target.width, target.height)
            switch (data.direction) {
            case 1:
                compare(view.y, r.y + r.height)
                compare(view.x, r.x + r.width / 2 - 150)
                compare(view.topPadding, 15)
                break
            case 3:
                compare(view.y + view.height, r.y)
                compare(view.bottomPadding, 15)
                break
            case 2:
                compare(view.x + view.width, r.x)
                compare(view.y, r.y + r.height / 2 - 100)
                compare(view.rightPadding, 15)
                break
            case 4:
                compare(view.x, r.x + r.width)
                compare(view.leftPadding, 15)
                break
            }
            compare(view.width, 300)
            compare(view.height, 200)
            compare(view.dim, false)
        }

        function test_displayOffsetKeepsAGap() {
            target.x = 480
            target.y = 100
            var view = createTemporaryObject(popupComponent, root, { displayOffset: 8 })
            view.popOverPointerToView(target, 300, 200)
            compare(view.y, target.y + target.height + 8)
        }

        // A view near the popover's end: the tip stops 20 points (half the arrow and the corner) short of the end.
        function test_arrowStaysClearOfTheCorners() {
            var view = popover(20, 100, 300, 200)
            // The popover is held 15 points inside the window, so the view's centre lies near its left end.
            compare(view.x, 15)
            var tip = view.background.arrowTip()
            verify(tip >= 20, "tip " + tip)
            view.close()
            view = popover(root.width - 60, 100, 300, 200)
            tip = view.background.arrowTip()
            verify(tip <= view.width - 20, "tip " + tip)
            verify(tip > view.width / 2)
        }

        // Turning the window re-places an open popover and redraws its arrow on the new side.
        function test_turningRePlacesThePopover() {
            var view = popover(480, 300, 300, 200)
            compare(view.popOver, 4)
            root.height = 1000
            root.width = 700
            target.y = 100
            root.height = 1001
            compare(view.popOver, 1)
            compare(view.y, target.y + target.height)
            compare(view.background.direction, 1)
        }

        function test_popoverClosesOnAPressOutside() {
            var view = popover(480, 100, 300, 200)
            mouseClick(root, 10, root.height - 10)
            tryCompare(view, "visible", false)
        }

        function test_sheetClosesOnlyOnEscape() {
            var view = createTemporaryObject(popupComponent, root)
            view.open()
            tryCompare(view, "opened", true)
            mouseClick(root, 2, 2)
            compare(view.visible, true)
            keyClick(Qt.Key_Escape)
            tryCompare(view, "visible", false)
        }

        // Tablet: a centred panel 90 % of the screen's shorter side wide and 90 % of the window high. Phone: the
        // whole width, bottom-aligned, covering everything below the top safe area and 20 more in portrait.
        function test_sheetGeometry() {
            var view = createTemporaryObject(popupComponent, root)
            view.open()
            tryCompare(view, "opened", true)
            if (app.devicePad) {
                fuzzyCompare(view.width, 0.9 * app.screenSizeRegardlessDeviceOrientation.width, 0.01)
                fuzzyCompare(view.height, 0.9 * root.height, 0.01)
                fuzzyCompare(view.x, (root.width - view.width) / 2, 0.01)
                fuzzyCompare(view.y, (root.height - view.height) / 2, 0.01)
            } else {
                root.width = 375
                root.height = 667
                compare(view.width, 375)
                compare(view.height, 667 - screenObserver.safeAreaTopMargin - 20)
                compare(view.y + view.height, 667)
                root.width = 667
                root.height = 375
                compare(view.height, 375 - screenObserver.safeAreaTopMargin)
            }
            compare(view.dim, true)
            compare(view.modal, true)
        }

        // The sheet rises from below the window into its place.
        function test_sheetSlidesIn() {
            app.animationEnabled = true
            var view = createTemporaryObject(popupComponent, root)
            view.open()
            verify(view.y > root.height / 2)
            tryCompare(view, "opened", true)
            compare(view._slide, 0)
        }
    }
}
