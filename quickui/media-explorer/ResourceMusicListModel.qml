import QtQuick 2.15

// The built-in music tracks: name, resPath (a resource path, ":/music/...") and duration in seconds.
ListModel {
    ListElement { name: qsTr("Love"); resPath: ":/music/v1/Love.mp3"; duration: 29.11 }
    ListElement { name: qsTr("Technology"); resPath: ":/music/v1/Technology.mp3"; duration: 35.06 }
    ListElement { name: qsTr("Naughty"); resPath: ":/music/v1/Naughty.mp3"; duration: 33.18 }
    ListElement { name: qsTr("Flight"); resPath: ":/music/v1/Flight.mp3"; duration: 38.32 }
    ListElement { name: qsTr("Cheerful"); resPath: ":/music/v1/Cheerful.mp3"; duration: 32.06 }
    ListElement { name: qsTr("Action"); resPath: ":/music/v1/Action.mp3"; duration: 36.55 }
    //: Title of a built-in music track: Mountain.
    ListElement { name: qsTr("Moutain"); resPath: ":/music/v2/Moutain.mp3"; duration: 47.97 }
    ListElement { name: qsTr("Doll"); resPath: ":/music/v2/Doll.mp3"; duration: 44.14 }
    ListElement { name: qsTr("Stadium"); resPath: ":/music/v2/Stadium.mp3"; duration: 46.17 }
    ListElement { name: qsTr("Lakeside"); resPath: ":/music/v2/Lakeside.mp3"; duration: 44.32 }
    ListElement { name: qsTr("Mechanical"); resPath: ":/music/v2/Mechanical.mp3"; duration: 44.66 }
    ListElement { name: qsTr("Faltering"); resPath: ":/music/v2/Faltering.mp3"; duration: 43.17 }
    ListElement { name: qsTr("Travel"); resPath: ":/music/v2/Travel.mp3"; duration: 41.30 }
}
