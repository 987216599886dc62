import QtQuick 2.15

// The tab row of a full-screen picker: round tabs, the selected one filled "#36C8FF"; a tap reports
// tabClicked(index). It sits in the navigation bar (barHeight high, above this item) when inBar, otherwise in a strip
// of its own under the bar, 44 high, whose free area reports stripClicked (the picker scrolls its page to the top).
// Every tab's tap area is named tabName + index, its label tabName + "Text".
Item {
    id: tabBar

    property var titles: []
    property int currentIndex: 0
    property bool inBar: false
    property real barHeight: 44
    property string tabName: ""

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

            model: tabBar.titles

            delegate: Rectangle {
                readonly property bool selected: index === tabBar.currentIndex

                objectName: tabBar.tabName + index
                width: Math.min(tabText.implicitWidth + 24, 180)
                height: 30
                radius: height / 2
                color: selected ? "#36C8FF" : "transparent"
                border.width: selected ? 0 : 1
                border.color: "#656565"

                Text {
                    id: tabText

                    objectName: tabBar.tabName + "Text"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, 156)
                    elide: Text.ElideRight
                    text: modelData
                    color: "white"
                    font.pixelSize: 14
                    font.bold: parent.selected
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: tabBar.tabClicked(index)
                }
            }
        }
    }
}
