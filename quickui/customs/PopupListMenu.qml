import QtQuick 2.15
import QtQuick.Controls 2.15

// The frame of the menus whose rows are listed in a view: it scrolls (finger, mouse drag or wheel) only when the
// rows are taller than the menu, which the window's height bounds. Width = 10 + 10 + the widest row + 10 + 10,
// where a row is its text's advance + the picture + 30; height = 10 + rows + 10.
PopupMenuFrame {
    id: menu

    property int itemHeight: app.devicePad ? 50 : 40
    property int fontSize: app.devicePad ? 15 : 13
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

    contentWidth: maxItemWidth + 20
    contentHeight: Math.min(rows.count * itemHeight,
                            (parent ? parent.height : rows.count * itemHeight) - topMargin - bottomMargin
                            - topPadding - bottomPadding)

    // The list sits in an item of its own: a popup keeps the content size of a list it holds directly.
    contentItem: Item {
        ListView {
            id: list

            anchors.fill: parent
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
}
