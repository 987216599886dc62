import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/quickui/popups"

// The easing grid: a tapped cell becomes the selected curve and is reported with its code; the grid leaves closing
// to whoever opened it.
Item {
    id: root

    width: 1000
    height: 800

    Component {
        id: boxComponent

        PopupEasingFunctionsViewBox {
            parent: root
            position: Qt.point(500, 700)
        }
    }

    SignalSpy {
        id: selected

        signalName: "easingFunctionSelected"
    }

    TestCase {
        name: "EasingBox"
        when: windowShown

        function init() {
            app.animationEnabled = false
        }

        function cleanup() {
            app.animationEnabled = true
            selected.clear()
        }

        function cell(box, code) {
            return findChild(box.contentItem, "easingCell" + code)
        }

        function test_tappedCellIsReportedAndTheBoxStaysOpen_data() {
            return [
                { tag: "linear", from: 2, code: 1 },
                { tag: "in bounce", from: 1, code: 14 },
                { tag: "in-out elastic", from: 0, code: 13 },
            ]
        }

        function test_tappedCellIsReportedAndTheBoxStaysOpen(data) {
            var box = createTemporaryObject(boxComponent, root, { easingFunction: data.from })
            selected.target = box
            box.open()
            tryCompare(box, "opened", true)
            var target = cell(box, data.code)
            verify(target && target.visible)
            mouseClick(target)
            compare(selected.count, 1)
            compare(selected.signalArguments[0][0], box)
            compare(selected.signalArguments[0][1], data.code)
            compare(box.easingFunction, data.code)
            verify(Qt.colorEqual(target.color, "#36C8FF"))
            wait(100)
            verify(box.opened)
        }
    }
}
