import QtQuick 2.15
import QtMultimedia 5.15

// The sound preview of a song list: one player at a time, made for the row that plays and destroyed when it stops.
// A path is a built-in sound, a file or a song of the music library (util.playableMusicSource). progress runs from 0
// to 1 while playingRow plays. The preview stops when asked, when the playing row is scrolled wholly out of list's
// view, and when the list's model changes.
QtObject {
    id: preview

    property ListView list: null
    readonly property Item playingRow: _row
    readonly property real progress: _player && _player.duration > 0 ? _player.position / _player.duration : 0

    property Item _row: null
    property var _player: null

    function play(row, path) {
        stop()
        _player = playerComponent.createObject(preview, {source: util.playableMusicSource(path)})
        _row = row
        _player.play()
    }

    function stop() {
        if (_player) {
            _player.stop()
            _player.destroy()
        }
        _player = null
        _row = null
    }

    function stopWhenScrolledAway() {
        if (!_row || !list)
            return
        const top = _row.y - list.contentY, bottom = top + _row.height
        if (bottom <= 0 || top >= list.height)
            stop()
    }

    readonly property Connections _modelWatch: Connections {
        target: preview.list
        function onModelChanged() { preview.stop() }
    }

    readonly property Component playerComponent: Component {
        MediaPlayer {
            onStopped: if (preview._player === this && status === MediaPlayer.EndOfMedia) preview.stop()
        }
    }
}
