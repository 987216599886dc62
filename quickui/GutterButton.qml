import QtQuick 2.15

// One button of the gutter: the "add" function of its track, with the icon of the track's type.
Item {
    id: button

    property int tag: 0
    property string type: ""
    property int inset: 0

    signal clicked(int tag)

    readonly property string iconSource: {
        const names = {"": "track_empty", "MOVIE": "track_video", "IMAGE": "track_photo", "TEXT": "track_text",
                       "MUSIC": "track_music", "DRAWING": "track_draw", "VOICE": "track_voice"}
        const name = names[type] !== undefined ? names[type] : "track_empty"
        return "qrc:/images/" + name + (app.devicePad ? "-23" : "-19")
    }

    objectName: "gutterButton-" + tag

    // A square as tall and wide as a track, centred in the gutter and shifted a point left; the face is inset on
    // every side.
    Rectangle {
        id: face

        x: (button.width - button.height) / 2 - 1 + button.inset
        y: button.inset
        width: button.height - 2 * button.inset
        height: button.height - 2 * button.inset
        radius: 8
        color: area.pressed ? "#1E1F22" : "#2C2E32"

        Image {
            anchors.centerIn: parent
            width: app.devicePad ? 23 : 19
            height: width
            sourceSize: Qt.size(width, height)
            source: button.iconSource
            opacity: area.pressed ? 0.6 : 1
        }
    }

    MouseArea {
        id: area

        anchors.fill: face
        onClicked: button.clicked(button.tag)
    }
}
