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

    ResourceTagsBar {
        id: chips

        objectName: "soundFxCategories"
        chipName: "soundFxCategory"
        width: parent.width
        usage: page.usage
        model: categories
        tagIndex: page.tagIndex
        onTagClicked: page.tagIndex = index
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
