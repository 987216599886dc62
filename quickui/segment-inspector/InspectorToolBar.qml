import QtQuick 2.15
import "../customs"
import ".."

// The inspector's bottom tool bar (50 high): Done, Duplicate, Split, Remove, a separator, Transition, a separator,
// Apply to all; buttons 44 wide, spacing 8, left padding 4. What does not fit goes, with the separator before it,
// into the overflow menu of the "more" button at the right end (recomputed on the next turn after the width
// changes). In keyframe editing a single "Return" button stands in for the row.
Rectangle {
    id: bar

    property bool transitionEditing: false
    // Off while the preview is busy: every command but Apply to all.
    property bool commandsEnabled: true
    readonly property var items: [
        {tag: 1, icon: "qrc:/images/toolbar/done.svg", tip: qsTr("Done")},
        {tag: 2, icon: "qrc:/images/toolbar/duplicate.svg", tip: qsTr("Duplicate")},
        {tag: 3, icon: "qrc:/images/toolbar/split.svg", tip: qsTr("Split")},
        {tag: 4, icon: "qrc:/images/toolbar/remove.svg", tip: qsTr("Remove")},
        {tag: 0},
        {tag: 5, icon: "qrc:/images/toolbar/transition.svg", tip: qsTr("Add/Edit Transition")},
        {tag: 0},
        {tag: 6, icon: "qrc:/images/toolbar/applyToAll.svg", tip: qsTr("Apply to all segments")}]
    property var shown: [true, true, true, true, true, true, true, true]
    property var overflow: []

    signal command(int tag)
    signal returnClicked()

    function computeOverflow() {
        if (transitionEditing) {
            shown = [true, true, true, true, true, true, true, true]
            overflow = []
            return
        }
        const available = width - 8
        if (available <= 0)
            return
        const next = []
        let used = 0, cut = -1
        for (let i = 0; i < items.length; ++i) {
            used += (items[i].tag === 0 ? 1 : 44) + (i > 0 ? 8 : 0)
            if (cut < 0 && used > available - 32)
                cut = i
            next.push(cut < 0)
        }
        const hidden = []
        if (cut >= 0) {
            if (cut > 0 && items[cut - 1].tag === 0)
                next[cut - 1] = false
            for (let i = cut; i < items.length; ++i)
                if (items[i].tag !== 0)
                    hidden.push(items[i])
        }
        shown = next
        overflow = hidden
    }

    function _enabled(tag) {
        return tag === 6 || commandsEnabled
    }

    height: 50
    color: "#2c2e32"
    onWidthChanged: Qt.callLater(computeOverflow)
    onTransitionEditingChanged: Qt.callLater(computeOverflow)
    Component.onCompleted: Qt.callLater(computeOverflow)

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        visible: !bar.transitionEditing

        Repeater {
            model: bar.items

            Item {
                width: modelData.tag === 0 ? 1 : 44
                height: 44
                visible: bar.shown[index]

                Rectangle {
                    anchors.centerIn: parent
                    width: 1
                    height: 24
                    color: "#656565"
                    visible: modelData.tag === 0
                }
                TooltipButton {
                    objectName: "inspectorTool" + modelData.tag
                    anchors.fill: parent
                    visible: modelData.tag !== 0
                    iconSource: modelData.tag !== 0 ? modelData.icon : ""
                    iconSize: 24
                    tipText: modelData.tag !== 0 ? modelData.tip : ""
                    enabled: bar._enabled(modelData.tag)
                    opacity: enabled ? 1 : 0.25
                    onClicked: bar.command(modelData.tag)
                }
            }
        }
    }

    TooltipButton {
        id: moreButton

        objectName: "inspectorToolMore"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 44
        visible: !bar.transitionEditing && bar.overflow.length > 0
        iconSource: "qrc:/images/toolbar/more.svg"
        iconSize: 24
        onClicked: {
            const root = app.rootView ? app.rootView : bar
            const menu = overflowMenuComponent.createObject(root)
            for (const item of bar.overflow)
                menu.addCommand(item.tag, item.icon, item.tip)
            menu.commandClicked.connect(function (tag) { bar.command(tag) })
            const at = moreButton.mapToItem(root, moreButton.width / 2, 0)
            menu.x = at.x - menu.width / 2
            menu.y = at.y - menu.height - 5
            menu.open()
        }
    }

    TooltipButton {
        objectName: "inspectorReturnButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        visible: bar.transitionEditing
        enabled: bar.commandsEnabled
        iconSource: "qrc:/images/toolbar/back.svg"
        iconSize: 24
        //: Leaves the keyframe mode, back to the segment's rows.
        tipText: qsTr("Return")
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        onClicked: bar.returnClicked()
    }

    Component {
        id: overflowMenuComponent

        IconTextPopupMenu {
            objectName: "inspectorOverflowMenu"
            backColor: "#E6191A1C"
            selectedBackColor: "#2C2E32"
            iconSize: 24
        }
    }
}
