import QtQuick 2.15
import QtQuick.Controls 2.15

// The navigation bar: a title and an item on each side, each changed by cross-fading between two slots (250 ms).
// An animated change puts the new content in the slot that is not fully shown and fades it in over the other;
// a plain change shows it in the first slot at once. A tap on the bar's free area raises naviBarClicked().
ToolBar {
    id: bar

    property string title1: ""
    property string title2: ""

    signal naviBarClicked()

    function changeTitle(title, animated) {
        if (animated) {
            if (title1Slot.opacity === 1) {
                title2 = title
                _fade(title2Slot, title1Slot)
            } else {
                title1 = title
                _fade(title1Slot, title2Slot)
            }
        } else {
            title1 = title
            _show(title1Slot, title2Slot)
        }
    }

    function changeLeftItem(item, animated) {
        _changeItem(left1, left2, item, animated)
    }

    function currentLeftItem() {
        return _currentItem(left1, left2)
    }

    function changeRightItem(item, animated) {
        _changeItem(right1, right2, item, animated)
    }

    function currentRightItem() {
        return _currentItem(right1, right2)
    }

    function _changeItem(slot1, slot2, item, animated) {
        if (animated && slot1.opacity === 1) {
            slot2.sourceComponent = item
            slot2.z = 1
            slot1.z = 0
            _fade(slot2, slot1)
        } else {
            slot1.sourceComponent = item
            slot1.z = 1
            slot2.z = 0
            if (animated)
                _fade(slot1, slot2)
            else
                _show(slot1, slot2)
        }
    }

    function _currentItem(slot1, slot2) {
        if (slot1.opacity !== 0)
            return slot1.item
        if (slot2.opacity !== 0)
            return slot2.item
        return null
    }

    function _fade(incoming, outgoing) {
        incoming.fadeTo(1)
        outgoing.fadeTo(0)
    }

    function _show(shown, hidden) {
        shown.fadeTo(-1)
        hidden.fadeTo(-2)
    }

    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: screenObserver.safeAreaTopMargin
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: 44
    padding: 0
    background: Item {}

    // The free area: below the slots, so their buttons take their own taps.
    MouseArea {
        anchors.fill: parent
        onClicked: bar.naviBarClicked()
    }

    FadingSlot {
        id: title1Slot

        anchors.centerIn: parent
        // Room between the side items on show: a faded-out slot keeps its last item, which takes no room.
        width: parent.width - 2 * Math.max(left1.visible ? left1.width : 0, left2.visible ? left2.width : 0,
                                           right1.visible ? right1.width : 0, right2.visible ? right2.width : 0) - 40

        Text {
            objectName: "naviBarTitle1"
            anchors.fill: parent
            text: bar.title1
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 17
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    FadingSlot {
        id: title2Slot

        anchors.centerIn: parent
        width: title1Slot.width
        opacity: 0

        Text {
            objectName: "naviBarTitle2"
            anchors.fill: parent
            text: bar.title2
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 17
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    NaviBarItemSlot {
        id: left1

        objectName: "naviBarLeft1"
        anchors.left: parent.left
        anchors.leftMargin: screenObserver.safeAreaLeftMargin + 10
    }
    NaviBarItemSlot {
        id: left2

        objectName: "naviBarLeft2"
        anchors.left: parent.left
        anchors.leftMargin: screenObserver.safeAreaLeftMargin + 10
        opacity: 0
    }
    NaviBarItemSlot {
        id: right1

        objectName: "naviBarRight1"
        anchors.right: parent.right
        anchors.rightMargin: screenObserver.safeAreaRightMargin + 10
    }
    NaviBarItemSlot {
        id: right2

        objectName: "naviBarRight2"
        anchors.right: parent.right
        anchors.rightMargin: screenObserver.safeAreaRightMargin + 10
        opacity: 0
    }
}
