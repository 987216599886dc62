import QtQuick 2.15
import QtQuick.Controls 2.15

// The built-in sound effects: a horizontally scrolling row of category chips (the selected one outlined white, the
// others gray) above the song list of the selected category. tagIndex is the selected category; a tapped sound is
// reported with itemClicked, like a song list's.
Item {
    id: page

    property int usage: 0
    property int tagIndex: 0
    readonly property alias list: songs

    signal itemClicked(string musicPath, string title, string artist, string artwork)

    function leavePage() {
        songs.leavePage()
    }

    function scrollsToTop() {
        songs.scrollsToTop()
    }

    objectName: "soundFxListView"

    ResourceSoundFxListModel {
        id: categories
    }

    ListView {
        id: chips

        objectName: "soundFxCategories"
        width: parent.width
        height: page.usage === 1 ? 36 : 50
        orientation: ListView.Horizontal
        spacing: 8
        leftMargin: 8
        rightMargin: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: categories
        currentIndex: page.tagIndex

        delegate: Rectangle {
            readonly property bool selected: index === page.tagIndex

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
                color: parent.selected ? "white" : "#8a8a8a"
                font.pixelSize: page.usage === 1 ? 12 : 14
            }

            MouseArea {
                objectName: "soundFxCategory"
                anchors.fill: parent
                onClicked: page.tagIndex = index
            }
        }

        // Once the chips are laid out, the selected one is brought into view.
        Timer {
            interval: 30
            running: true
            onTriggered: chips.positionViewAtIndex(page.tagIndex, ListView.Contain)
        }
    }

    MusicListView {
        id: songs

        objectName: "soundFxList"
        y: chips.height
        width: parent.width
        height: parent.height - chips.height
        usage: page.usage
        model: categories.count > page.tagIndex ? categories.get(page.tagIndex).items : null
        onItemClicked: page.itemClicked(musicPath, title, artist, artwork)
    }
}
