import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0

// The media panel's picker of the user's music: a stack whose first page lists the music library's folders (every
// song, the albums, the playlists) and whose second lists the songs of the folder tapped. album names the folder
// to reopen once the library is read (cleared when it is gone). A tapped song is reported with musicClicked.
StackView {
    id: picker

    property int usage: 0
    property string album: ""
    property string errMsg: ""

    signal backActionAvailableChanged(bool canBack)
    signal musicClicked(string musicPath, string artwork)

    function canBack() {
        return depth > 1
    }

    function goBack() {
        if (depth > 1) {
            currentItem.leavePage()
            pop()
        }
        album = ""
    }

    function _openFolder(index, animated) {
        album = musicModel.selectFolder(index)
        push(songsComponent, {}, animated && app.animationEnabled ? StackView.PushTransition : StackView.Immediate)
    }

    function _listed() {
        folders.clear()
        const names = musicModel.getFolderList()
        for (let i = 0; i < names.length; ++i)
            folders.append({name: names[i], count: musicModel.musicCountInFolder(i)})
        const index = album === "" ? -1 : names.indexOf(album)
        if (index >= 0 && depth === 1)
            _openFolder(index, false)
        else if (index < 0)
            album = ""
    }

    objectName: "localMusicPicker"
    onDepthChanged: backActionAvailableChanged(depth > 1)

    LocalMusicModel {
        id: musicModel

        onMusicLoaded: picker._listed()
        onErrorOccurs: {
            picker.errMsg = errorMesssage
            app.showTextMessage(errorMesssage)
        }
    }

    ListModel {
        id: folders
    }

    initialItem: MusicFolderListView {
        usage: picker.usage
        model: folders
        emptyText: qsTr("No music") + (picker.errMsg !== "" ? "\n<" + picker.errMsg + ">" : "")
        onRowClicked: picker._openFolder(index, true)
    }

    Component {
        id: songsComponent

        MusicListView {
            usage: picker.usage
            model: musicModel
            errMsg: picker.errMsg
            onItemClicked: picker.musicClicked(musicPath, artwork)
        }
    }
}
