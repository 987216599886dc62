import QtQuick 2.15

// The tab row of a full-screen picker: round tabs, the selected one filled "#36C8FF"; a tap reports
// tabClicked(index). It sits in the navigation bar (barHeight high, above this item) when inBar, otherwise in a strip
// of its own under the bar, 44 high, whose free area reports stripClicked (the picker scrolls its page to the top).
// Every tab's tap area is named tabName + index, its label tabName + "Text"; every tab reads its title as text.
// The tab that opens a menu when tapped again (menuTab) is named menuTabName instead, carries an arrow that turns
// over while menuOpen and keeps one width whatever its title, so that no tab moves under the pointer when a title
// arrives late (the album's, after the library is listed). A title that changes keeps its tab: the tabs are only made
// again when their number changes.
Item {
    id: tabBar

    property var titles: []
    property int currentIndex: 0
    property bool inBar: false
    property real barHeight: 44
    property string tabName: ""
    property int menuTab: -1
    property string menuTabName: ""
    property bool menuOpen: false

    signal tabClicked(int index)
    signal stripClicked()

    function tabAt(index) {
        return tabs.itemAt(index)
    }

    y: barHeight
    width: parent ? parent.width : 0
    height: inBar ? 0 : 44

    Rectangle {
        anchors.fill: parent
        color: "#1f2023"

        MouseArea {
            anchors.fill: parent
            onClicked: tabBar.stripClicked()
        }
    }

    Row {
        objectName: tabBar.tabName + "s"
        x: tabBar.inBar ? 12 : (tabBar.width - width) / 2
        y: tabBar.inBar ? -(tabBar.barHeight + height) / 2 : (44 - height) / 2
        height: 30
        spacing: 6

        Repeater {
            id: tabs

            model: tabBar.titles.length

            delegate: Rectangle {
                readonly property bool selected: index === tabBar.currentIndex
                readonly property bool opensMenu: index === tabBar.menuTab
                readonly property string text: tabBar.titles[index] || ""

                objectName: opensMenu && tabBar.menuTabName !== "" ? tabBar.menuTabName : tabBar.tabName + index
                width: opensMenu ? 150 : Math.min(tabText.implicitWidth + 24, 180)
                height: 30
                radius: height / 2
                color: selected ? "#36C8FF" : "transparent"
                border.width: selected ? 0 : 1
                border.color: "#656565"

                Text {
                    id: tabText

                    objectName: tabBar.tabName + "Text"
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: parent.opensMenu ? -(arrow.width + 4) / 2 : 0
                    width: Math.min(implicitWidth, parent.width - 24 - (parent.opensMenu ? arrow.width + 4 : 0))
                    elide: Text.ElideRight
                    text: parent.text
                    color: "white"
                    font.pixelSize: 14
                    font.bold: parent.selected
                }

                PickerMenuArrow {
                    id: arrow

                    anchors.left: tabText.right
                    anchors.leftMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    visible: parent.opensMenu
                    turned: tabBar.menuOpen
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: tabBar.tabClicked(index)
                }
            }
        }
    }
}
