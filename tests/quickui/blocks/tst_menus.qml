import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/quickui/customs"

// The pop-up menus: their sizes from their rows, the chosen command arriving only once the menu has begun to
// close, the keyboard, the popover paddings of the text menu, and the list menus scrolling only when they must.
Item {
    id: root

    width: 1000
    height: 800

    Rectangle {
        id: target

        x: 480
        y: 60
        width: 40
        height: 30
    }

    Component {
        id: textMenu

        TextPopupMenu {
            parent: root
        }
    }

    Component {
        id: iconMenu

        IconTextPopupMenu {
            parent: root
        }
    }

    Component {
        id: pictureMenu

        Image2TextPopupMenu {
            parent: root
        }
    }

    SignalSpy {
        id: commands

        signalName: "commandClicked"
    }

    TestCase {
        name: "Menus"
        when: windowShown

        property var delivered: []

        function init() {
            app.animationEnabled = false
            commands.clear()
            delivered = []
        }

        function cleanup() {
            app.animationEnabled = true
        }

        function threeCommands() {
            var menu = textMenu.createObject(root)
            menu.addCommand(1, "Copy")
            menu.addCommand(2, "Split at the pointer")
            menu.addSeparator()
            menu.addCommand(3, "Delete")
            return menu
        }

        function test_textMenuSize() {
            var menu = threeCommands()
            menu.open()
            tryCompare(menu, "opened", true)
            compare(menu.height, 10 + 3 * menu.itemHeight + 11 + 10)
            compare(menu.itemHeight, app.devicePad ? 50 : 40)
            compare(menu.width, 10 + 10 + menu.maxItemTextWidth + 10 + 10)
            // The widest text decides.
            verify(menu.maxItemTextWidth === menu.items[1].textWidth)
            menu.close()
        }

        // The tap closes the menu; the command reaches its handler on a later turn, with the menu already closing.
        function test_commandArrivesAfterTheMenuBeganToClose() {
            var menu = threeCommands()
            var seenOpen = []
            menu.commandClicked.connect(function (cmdId) { seenOpen.push(menu.opened); delivered.push(cmdId) })
            menu.open()
            tryCompare(menu, "opened", true)
            var row = menu.items[2]
            mouseClick(row)
            compare(delivered.length, 0, "not during the tap")
            tryCompare(delivered, "length", 1)
            compare(delivered[0], 3)
            compare(seenOpen[0], false)
        }

        function test_keyboardChoosesAndEscapeCloses() {
            var menu = threeCommands()
            menu.commandClicked.connect(function (cmdId) { delivered.push(cmdId) })
            menu.open()
            tryCompare(menu, "opened", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            verify(menu.items[1].activeFocus)
            keyClick(Qt.Key_Return)
            tryCompare(delivered, "length", 1)
            compare(delivered[0], 2)

            menu = threeCommands()
            menu.commandClicked.connect(function (cmdId) { delivered.push(cmdId) })
            menu.open()
            tryCompare(menu, "opened", true)
            var closed = false
            menu.closed.connect(function () { closed = true })
            keyClick(Qt.Key_Escape)
            // A closed menu destroys itself.
            tryVerify(function () { return closed })
            wait(50)
            compare(delivered.length, 1)
        }

        // As a popover under a view in the top quarter: the upward arrow takes 20 at the top and nothing below.
        function test_textMenuAsPopover() {
            var menu = threeCommands()
            menu.popOverPointerToView(target)
            tryCompare(menu, "opened", true)
            compare(menu.popOver, 1)
            compare(menu.topPadding, 20)
            compare(menu.bottomPadding, 0)
            compare(menu.y, target.y + target.height)
            compare(menu.height, 10 + 3 * menu.itemHeight + 11 + 10)
            menu.close()
        }

        function test_iconMenuSizeAndHandles() {
            var menu = iconMenu.createObject(root)
            var first = menu.addCommand(7, "qrc:/images/navi_share.svg", "Share")
            menu.addCommand(8, "qrc:/images/navi_undo.svg", "Undo the last change")
            var widest = menu.textAdvance("Undo the last change", menu.fontSize) + menu.iconSize + 30
            compare(menu.width, 10 + 10 + widest + 10 + 10)
            first.setItemText("Share the finished movie with a friend")
            compare(first.getItemText(), "Share the finished movie with a friend")
            verify(menu.width > 10 + 10 + widest + 10 + 10)
            compare(first.getItemIcon(), "qrc:/images/navi_share.svg")
            menu.open()
            tryCompare(menu, "opened", true)
            compare(menu.height, 10 + 2 * menu.itemHeight + 10)
            tryVerify(function () { return menu.listView.count === 2 && menu.listView.contentHeight > 0 })
            compare(menu.listView.interactive, false)
            menu.close()
        }

        // Forty rows do not fit: the list scrolls with the wheel and a mouse drag, and the menu stays in the window.
        function test_longIconMenuScrolls() {
            var menu = iconMenu.createObject(root)
            for (var i = 0; i < 40; ++i)
                menu.addCommand(100 + i, "qrc:/images/navi_menu.svg", "Album " + i)
            menu.open()
            tryCompare(menu, "opened", true)
            verify(menu.y + menu.height <= root.height)
            var list = menu.listView
            // The rows are made as the list is laid out, on the next frame.
            tryVerify(function () { return list.interactive })
            mouseWheel(list, list.width / 2, list.height / 2, 0, -240)
            tryVerify(function () { return list.contentY > 0 })
            var before = list.contentY
            mouseDrag(list, list.width / 2, list.height - 20, 0, -200)
            tryVerify(function () { return list.contentY > before })
            menu.close()
        }

        function test_pictureMenuWidthTakesTheWiderLine() {
            var menu = pictureMenu.createObject(root)
            var handle = menu.addCommand(1, "Camera", "1,204 pictures and videos from the last year")
            var widest = menu.textAdvance("1,204 pictures and videos from the last year", menu.fontSize - 1)
                         + menu.imageSize + 30
            compare(menu.width, 10 + 10 + widest + 10 + 10)
            menu.setItemImage(0, "picture-1", "")
            compare(handle.itemImgId(), "picture-1")
            compare(handle.itemVideoId(), "")
            menu.destroy()
        }
    }
}
