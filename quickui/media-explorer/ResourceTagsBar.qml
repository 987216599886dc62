import QtQuick 2.15

// A horizontally scrolling row of category chips over a model of rows with a tag (the selected one outlined white,
// the others gray); a tap reports tagClicked(index), and the owner selects it through tagIndex. Shortly after it is made, the row scrolls so that the selected chip shows.
ListView {
    id: chips

    property int usage: 0
    property int tagIndex: 0
    // The objectName of every chip's tap area.
    property string chipName: ""

    signal tagClicked(int index)

    height: usage === 1 ? 36 : 50
    orientation: ListView.Horizontal
    spacing: 8
    leftMargin: 8
    rightMargin: 8
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: tagIndex

    delegate: Rectangle {
        readonly property bool selected: index === chips.tagIndex

        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: chipText.implicitWidth + 24
        height: chips.height - 12
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: selected ? "white" : "#656565"

        Text {
            id: chipText

            anchors.centerIn: parent
            text: model.tag
            textFormat: Text.PlainText
            color: parent.selected ? "white" : "#8a8a8a"
            font.pixelSize: chips.usage === 1 ? 12 : 14
        }

        MouseArea {
            objectName: chips.chipName
            anchors.fill: parent
            onClicked: chips.tagClicked(index)
        }
    }

    // Once the chips are laid out, the selected one is brought into view.
    Timer {
        interval: 30
        running: true
        onTriggered: chips.positionViewAtIndex(chips.tagIndex, ListView.Contain)
    }
}
