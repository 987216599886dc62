import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."
import "../popover.js" as Popover

// A menu of text commands, optionally as a popover pointing at the view that opened it, optionally under a title (an
// italic line in the tint, one row high). Each addCommand and addSeparator grows the menu to fit: 10 + 10 + the
// widest text + 10 + 10 wide, 10 + title + rows + separators + 10 high.
PopupMenuFrame {
    id: menu

    property string title: ""
    property int itemHeight: app.devicePad ? 50 : 40
    property int fontSize: app.devicePad ? 15 : 13
    property var items: []
    property var separators: []
    readonly property int separatorHeight: 11
    property real maxItemTextWidth: 0
    property int itemTextAlign: Text.AlignHCenter
    property int popOver: Popover.None
    property Item pointerToView: null
    property real displayOffset: 0
    readonly property int arrowHeight: 15
    readonly property int arrowWidth: 20

    function addCommand(cmdId, text) {
        var item = commandComponent.createObject(column, { cmdId: cmdId, text: text })
        items.push(item)
        maxItemTextWidth = Math.max(maxItemTextWidth, item.textWidth)
        itemsChanged()
        return item
    }

    function addSeparator() {
        var separator = separatorComponent.createObject(column)
        separators.push(separator)
        separatorsChanged()
        return separator
    }

    function popOverPointerToView(view) {
        pointerToView = view
        popOver = Popover.Left
        opacity = 0
        exit = popoverMotion.exit
        _placePopover()
        open()
    }

    function _placePopover() {
        if (!pointerToView || !parent)
            return
        var topLeft = parent.mapFromItem(pointerToView, 0, 0)
        var r = Qt.rect(topLeft.x, topLeft.y, pointerToView.width, pointerToView.height)
        popOver = Popover.direction(r, parent.width, parent.height, width, rightMargin)
        // Paddings first: they decide the size the placement works with.
        topPadding = popOver === Popover.Up ? arrowHeight + 5 : popOver === Popover.Down ? 5 : 10
        bottomPadding = popOver === Popover.Up ? 0 : popOver === Popover.Down ? arrowHeight : 10
        leftPadding = popOver === Popover.Left ? arrowHeight : 10
        rightPadding = popOver === Popover.Right ? arrowHeight : 10
        var p = Popover.place(popOver, r, width, height, displayOffset, arrowHeight)
        transformOrigin = { top: Item.Top, right: Item.Right, bottom: Item.Bottom, left: Item.Left }[p.origin]
        x = p.x
        y = p.y
        background.repaint()
    }

    // The texts' own widths as laid out (a little wider than their advance), so that none is cut short.
    contentWidth: Math.max(maxItemTextWidth, title !== "" ? titleText.implicitWidth - 20 : 0) + 20
    contentHeight: (title !== "" ? itemHeight : 0) + items.length * itemHeight + separators.length * separatorHeight

    background: PopoverBackground {
        fillColor: menu.backColor
        direction: menu.popOver
        pointerToView: menu.pointerToView
        arrowWidth: menu.arrowWidth
        arrowHeight: menu.arrowHeight
        strokeColor: Qt.lighter(menu.backColor, 1.4)
        stroked: app.devicePad
    }

    contentItem: Column {
        id: column

        // Down or Up from the menu itself enters the rows at the first or the last.
        focus: true
        Keys.onDownPressed: if (menu.items.length) menu.items[0].forceActiveFocus(Qt.TabFocusReason)
        Keys.onUpPressed: if (menu.items.length) menu.items[menu.items.length - 1].forceActiveFocus(Qt.TabFocusReason)

        Text {
            id: titleText

            objectName: "textPopupMenuTitle"
            width: parent.width
            height: menu.title !== "" ? menu.itemHeight : 0
            visible: menu.title !== ""
            text: menu.title
            textFormat: Text.PlainText
            color: "#36C8FF"
            font.pixelSize: menu.fontSize
            font.italic: true
            horizontalAlignment: menu.itemTextAlign
            verticalAlignment: Text.AlignVCenter
            leftPadding: 10
            rightPadding: 10
            elide: Text.ElideRight
        }
    }

    Component {
        id: commandComponent

        PopupMenuItem {
            id: row

            readonly property real textWidth: contentItem.implicitWidth - contentItem.leftPadding
                                              - contentItem.rightPadding

            objectName: "menuCommand" + cmdId
            width: column.width
            height: menu.itemHeight
            selectedBackColor: menu.selectedBackColor
            onClicked: menu.chooseCommand(cmdId)

            contentItem: Text {
                text: row.text
                textFormat: Text.PlainText
                color: row.enabled ? "white" : "#66ffffff"
                font.pixelSize: menu.fontSize
                horizontalAlignment: menu.itemTextAlign
                verticalAlignment: Text.AlignVCenter
                leftPadding: 10
                rightPadding: 10
                elide: Text.ElideRight
            }
        }
    }

    Component {
        id: separatorComponent

        Item {
            width: column.width
            height: menu.separatorHeight

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: "#2C2E32"
            }
        }
    }

    PopoverMotion {
        id: popoverMotion

        popup: menu
    }

    onOpened: if (pointerToView) popoverMotion.enter.restart()
    onXChanged: if (pointerToView) background.repaint()
    onYChanged: if (pointerToView) background.repaint()
}
