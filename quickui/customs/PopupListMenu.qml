import QtQuick 2.15
import QtQuick.Controls 2.15

// The frame of the menus whose rows are listed in a view, optionally under a title (an italic line in the tint, one
// row high, that stays while the rows scroll): the rows scroll (finger, mouse drag or wheel) only when they are
// taller than the menu, which the window's height bounds. Width = 10 + 10 + the widest row (or the title's advance
// + 10) + 10 + 10, where a row is its text's advance + the picture + 30; height = 10 + title + rows + 10.
PopupMenuFrame {
    id: menu

    property int itemHeight: app.devicePad ? 50 : 40
    property int fontSize: app.devicePad ? 15 : 13
    property string title: ""
    property real maxItemWidth: 0
    property alias model: rows
    // The row shown for each entry of the model; it reaches menu, model and index.
    property Component delegate: null
    readonly property alias listView: list

    // The advance width of a text at a pixel size.
    function textAdvance(text, pixelSize) {
        measure.font.pixelSize = pixelSize
        measure.text = text
        return measure.advanceWidth
    }

    readonly property real _titleHeight: title !== "" ? itemHeight : 0

    contentWidth: Math.max(maxItemWidth, title !== "" ? titleMetrics.advanceWidth + 20 : 0) + 20
    contentHeight: Math.min(_titleHeight + rows.count * itemHeight,
                            (parent ? parent.height : _titleHeight + rows.count * itemHeight) - topMargin
                            - bottomMargin - topPadding - bottomPadding)

    // The list sits in an item of its own: a popup keeps the content size of a list it holds directly.
    contentItem: Item {
        Text {
            objectName: "popupMenuTitle"
            width: parent.width
            height: menu._titleHeight
            visible: menu.title !== ""
            text: menu.title
            textFormat: Text.PlainText
            color: "#36C8FF"
            font.pixelSize: menu.fontSize
            font.italic: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            leftPadding: 10
            rightPadding: 10
            elide: Text.ElideRight
        }

        ListView {
            id: list

            anchors.fill: parent
            anchors.topMargin: menu._titleHeight
            clip: true
        focus: true
        model: rows
        delegate: menu.delegate
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        keyNavigationEnabled: true
        currentIndex: -1
        highlightFollowsCurrentItem: false
        ScrollIndicator.vertical: ScrollIndicator { active: list.interactive }
        Keys.onReturnPressed: if (currentItem) currentItem.clicked()
        Keys.onEnterPressed: if (currentItem) currentItem.clicked()
        }
    }

    ListModel {
        id: rows
    }

    TextMetrics {
        id: measure
    }

    TextMetrics {
        id: titleMetrics

        font.pixelSize: menu.fontSize
        font.italic: true
        text: menu.title
    }
}
