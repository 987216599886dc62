import QtQuick 2.15
import QtQuick.Controls 2.15

// The media panel's picker of the built-in sounds: a stack whose first page offers "Music" and "Sound FX" and whose
// second lists the built-in tracks or the sound effects by category. album names the page to open at once when the
// picker is made (with tagIndex, the sound category); a tapped sound is reported with musicClicked.
StackView {
    id: picker

    property int usage: 0
    property string album: ""
    property int tagIndex: 0

    signal backActionAvailableChanged(bool canBack)
    signal musicClicked(string musicPath)

    function canBack() {
        return depth > 1
    }

    function goBack() {
        if (depth > 1) {
            currentItem.leavePage()
            pop()
        }
        album = ""
        tagIndex = 0
    }

    // The names the first page lists, as album keeps them: the tracks' page first, then the effects'.
    readonly property var _pages: ["Music", "Sound FX"]

    function _open(index, animated) {
        album = _pages[index]
        push(index === 0 ? tracksComponent : soundFxComponent, {},
             animated && app.animationEnabled ? StackView.PushTransition : StackView.Immediate)
    }

    objectName: "libraryMusicPicker"
    onDepthChanged: backActionAvailableChanged(depth > 1)

    // The panel hands over album and tagIndex once the picker is made, so they are read on the next turn.
    function _restore() {
        const index = _pages.indexOf(album)
        if (index >= 0) {
            _open(index, false)
        } else {
            album = ""
            tagIndex = 0
        }
    }

    Component.onCompleted: Qt.callLater(_restore)

    initialItem: MusicFolderListView {
        usage: picker.usage
        model: ListModel {
            ListElement { name: qsTr("Music"); count: -1 }
            ListElement { name: qsTr("Sound FX"); count: -1 }
        }
        onRowClicked: picker._open(index, true)
    }

    Component {
        id: tracksComponent

        MusicListView {
            usage: picker.usage
            model: ResourceMusicListModel {}
            onItemClicked: picker.musicClicked(musicPath)
            StackView.onActivated: picker.tagIndex = 0
        }
    }

    Component {
        id: soundFxComponent

        SoundFxListView {
            usage: picker.usage
            tagIndex: picker.tagIndex
            onTagIndexChanged: picker.tagIndex = tagIndex
            onItemClicked: {
                leavePage()
                picker.musicClicked(musicPath)
            }
        }
    }
}
