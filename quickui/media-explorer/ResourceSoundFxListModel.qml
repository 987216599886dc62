import QtQuick 2.15

// The built-in sound effects by category: each row a tag (the category's title) and its items (name, resPath and
// duration in seconds, as the song lists show them). The files are ":/soundfx/<folder>/<name>.mp3"; one display
// name keeps the catalogue's spelling while its file is spelt right.
ListModel {
    ListElement {
        tag: qsTr("Ambience")
        items: [
            ListElement { name: qsTr("Disco"); resPath: ":/soundfx/ambience/Disco.mp3"; duration: 8.03 },
            ListElement { name: qsTr("Ghost"); resPath: ":/soundfx/ambience/Ghost.mp3"; duration: 5.05 },
            ListElement { name: qsTr("Danger"); resPath: ":/soundfx/ambience/Danger.mp3"; duration: 5.15 },
            ListElement { name: qsTr("Horror"); resPath: ":/soundfx/ambience/Horror.mp3"; duration: 3.06 },
            ListElement { name: qsTr("Alarm"); resPath: ":/soundfx/ambience/Alarm.mp3"; duration: 1.49 },
            //: A built-in sound effect: a laughing ghost.
            ListElement { name: qsTr("Launghing Ghost"); resPath: ":/soundfx/ambience/Laughing Ghost.mp3"; duration: 14.77 },
            ListElement { name: qsTr("Beep"); resPath: ":/soundfx/ambience/Beep.mp3"; duration: 1.07 },
            ListElement { name: qsTr("School Bell"); resPath: ":/soundfx/ambience/School Bell.mp3"; duration: 10.05 },
            ListElement { name: qsTr("Church Bell"); resPath: ":/soundfx/ambience/Church Bell.mp3"; duration: 9.06 },
            ListElement { name: qsTr("Busy Office"); resPath: ":/soundfx/ambience/Busy Office.mp3"; duration: 24.30 },
            ListElement { name: qsTr("Warning"); resPath: ":/soundfx/ambience/Warning.mp3"; duration: 1.57 },
            ListElement { name: qsTr("Big Impact"); resPath: ":/soundfx/ambience/Big Impact.mp3"; duration: 2.10 }
        ]
    }
    ListElement {
        tag: qsTr("People")
        items: [
            ListElement { name: qsTr("Applause"); resPath: ":/soundfx/people/Applause.mp3"; duration: 15.96 },
            ListElement { name: qsTr("Punching"); resPath: ":/soundfx/people/Punching.mp3"; duration: 1.58 },
            ListElement { name: qsTr("Cheer"); resPath: ":/soundfx/people/Cheer.mp3"; duration: 3.97 },
            ListElement { name: qsTr("Scream"); resPath: ":/soundfx/people/Scream.mp3"; duration: 1.65 },
            ListElement { name: qsTr("Ehhh"); resPath: ":/soundfx/people/Ehhh.mp3"; duration: 2.51 },
            ListElement { name: qsTr("Panic Screaming"); resPath: ":/soundfx/people/Panic Screaming.mp3"; duration: 1.54 },
            ListElement { name: qsTr("Laughing Crowd"); resPath: ":/soundfx/people/Laughing Crowd.mp3"; duration: 3.36 },
            ListElement { name: qsTr("Hmm"); resPath: ":/soundfx/people/Hmm.mp3"; duration: 0.84 },
            ListElement { name: qsTr("What"); resPath: ":/soundfx/people/What.mp3"; duration: 0.81 },
            ListElement { name: qsTr("Finger Snap"); resPath: ":/soundfx/people/Finger Snap.mp3"; duration: 0.27 },
            ListElement { name: qsTr("Slap Face"); resPath: ":/soundfx/people/Slap Face.mp3"; duration: 1.04 },
            ListElement { name: qsTr("Whistle"); resPath: ":/soundfx/people/Whistle.mp3"; duration: 1.50 }
        ]
    }
    ListElement {
        tag: qsTr("Event")
        items: [
            ListElement { name: qsTr("Appears"); resPath: ":/soundfx/event/Appears.mp3"; duration: 1.78 },
            ListElement { name: qsTr("Surprise"); resPath: ":/soundfx/event/Surprise.mp3"; duration: 1.57 },
            ListElement { name: qsTr("Camera Shutter"); resPath: ":/soundfx/event/Camera Shutter.mp3"; duration: 1.24 },
            ListElement { name: qsTr("Clock Ticking"); resPath: ":/soundfx/event/Clock Ticking.mp3"; duration: 3.99 },
            ListElement { name: qsTr("Pop-up"); resPath: ":/soundfx/event/Pop-up.mp3"; duration: 0.30 },
            ListElement { name: qsTr("Timer Tick"); resPath: ":/soundfx/event/Timer Tick.mp3"; duration: 0.95 },
            ListElement { name: qsTr("Gun Shot"); resPath: ":/soundfx/event/Gun Shot.mp3"; duration: 2.47 },
            ListElement { name: qsTr("Elastic"); resPath: ":/soundfx/event/Elastic.mp3"; duration: 1.86 },
            ListElement { name: qsTr("Reception Bell"); resPath: ":/soundfx/event/Reception Bell.mp3"; duration: 4.09 },
            ListElement { name: qsTr("Keyboard Typing"); resPath: ":/soundfx/event/Keyboard Typing.mp3"; duration: 15.68 },
            ListElement { name: qsTr("Camera Shutter 2"); resPath: ":/soundfx/event/Camera Shutter 2.mp3"; duration: 0.71 },
            ListElement { name: qsTr("Success"); resPath: ":/soundfx/event/Success.mp3"; duration: 3.37 },
            ListElement { name: qsTr("Knock"); resPath: ":/soundfx/event/Knock.mp3"; duration: 2.16 },
            ListElement { name: qsTr("Smartphone Vibrating"); resPath: ":/soundfx/event/Smartphone Vibrating.mp3"; duration: 5.10 },
            ListElement { name: qsTr("Laser"); resPath: ":/soundfx/event/Laser.mp3"; duration: 0.68 },
            ListElement { name: qsTr("Friend Request"); resPath: ":/soundfx/event/Friend Request.mp3"; duration: 1.45 },
            ListElement { name: qsTr("iPhone Typing"); resPath: ":/soundfx/event/iPhone Typing.mp3"; duration: 16.91 },
            ListElement { name: qsTr("Phone Ringing"); resPath: ":/soundfx/event/Phone Ringing.mp3"; duration: 10.55 },
            ListElement { name: qsTr("Door Bell"); resPath: ":/soundfx/event/Door Bell.mp3"; duration: 9.44 }
        ]
    }
    ListElement {
        tag: qsTr("Musical")
        items: [
            ListElement { name: qsTr("Monophonic Beat"); resPath: ":/soundfx/musical/Monophonic Beat.mp3"; duration: 0.32 },
            ListElement { name: qsTr("Drum"); resPath: ":/soundfx/musical/Drum.mp3"; duration: 1.99 },
            ListElement { name: qsTr("Accordion"); resPath: ":/soundfx/musical/Accordion.mp3"; duration: 1.47 },
            ListElement { name: qsTr("Wind Chimes"); resPath: ":/soundfx/musical/Wind Chimes.mp3"; duration: 4.09 },
            ListElement { name: qsTr("Vibraphone"); resPath: ":/soundfx/musical/Vibraphone.mp3"; duration: 10.64 },
            ListElement { name: qsTr("Harp 2"); resPath: ":/soundfx/musical/Harp 2.mp3"; duration: 4.09 },
            ListElement { name: qsTr("Harp 1"); resPath: ":/soundfx/musical/Harp 1.mp3"; duration: 4.09 }
        ]
    }
    ListElement {
        tag: qsTr("Transition")
        items: [
            ListElement { name: qsTr("Slide Switch"); resPath: ":/soundfx/transition/Slide Switch.mp3"; duration: 0.64 },
            ListElement { name: qsTr("Transition"); resPath: ":/soundfx/transition/Transition.mp3"; duration: 2.85 },
            ListElement { name: qsTr("Stapler Staple"); resPath: ":/soundfx/transition/Stapler Staple.mp3"; duration: 0.48 },
            ListElement { name: qsTr("Throwing Knife"); resPath: ":/soundfx/transition/Throwing Knife.mp3"; duration: 0.50 },
            ListElement { name: qsTr("Swoosh"); resPath: ":/soundfx/transition/Swoosh.mp3"; duration: 1.15 },
            ListElement { name: qsTr("Breaking News"); resPath: ":/soundfx/transition/Breaking News.mp3"; duration: 18.29 },
            ListElement { name: qsTr("Fast Pass"); resPath: ":/soundfx/transition/Fast Pass.mp3"; duration: 2.69 }
        ]
    }
    ListElement {
        tag: qsTr("Vehicle")
        items: [
            ListElement { name: qsTr("Train Bell"); resPath: ":/soundfx/vehicle/Train Bell.mp3"; duration: 2.00 },
            ListElement { name: qsTr("Police 1"); resPath: ":/soundfx/vehicle/Police 1.mp3"; duration: 6.57 },
            ListElement { name: qsTr("Police 2"); resPath: ":/soundfx/vehicle/Police 2.mp3"; duration: 3.10 },
            ListElement { name: qsTr("Car Screeching"); resPath: ":/soundfx/vehicle/Car Screeching.mp3"; duration: 1.34 },
            ListElement { name: qsTr("Jet Fly Over"); resPath: ":/soundfx/vehicle/Jet Fly Over.mp3"; duration: 11.56 },
            ListElement { name: qsTr("Vehicle Idle"); resPath: ":/soundfx/vehicle/Vehicle Idle.mp3"; duration: 3.21 },
            ListElement { name: qsTr("Jet Landing"); resPath: ":/soundfx/vehicle/Jet Landing.mp3"; duration: 13.05 },
            ListElement { name: qsTr("Helicopter"); resPath: ":/soundfx/vehicle/Helicopter.mp3"; duration: 10.05 },
            ListElement { name: qsTr("Ambulance"); resPath: ":/soundfx/vehicle/Ambulance.mp3"; duration: 21.68 }
        ]
    }
    ListElement {
        tag: qsTr("Animal")
        items: [
            ListElement { name: qsTr("Thrush"); resPath: ":/soundfx/animal/Thrush.mp3"; duration: 2.57 },
            ListElement { name: qsTr("Dog Bark"); resPath: ":/soundfx/animal/Dog Bark.mp3"; duration: 1.36 },
            ListElement { name: qsTr("Monkey"); resPath: ":/soundfx/animal/Monkey.mp3"; duration: 4.42 },
            ListElement { name: qsTr("Mouse"); resPath: ":/soundfx/animal/Mouse.mp3"; duration: 1.02 },
            ListElement { name: qsTr("Sheep"); resPath: ":/soundfx/animal/Sheep.mp3"; duration: 2.60 },
            ListElement { name: qsTr("Rooster Crowing"); resPath: ":/soundfx/animal/Rooster Crowing.mp3"; duration: 4.07 },
            ListElement { name: qsTr("Hen"); resPath: ":/soundfx/animal/Hen.mp3"; duration: 1.31 },
            ListElement { name: qsTr("Crow"); resPath: ":/soundfx/animal/Crow.mp3"; duration: 2.72 },
            //: A built-in sound effect: buzzing flies.
            ListElement { name: qsTr("Flys"); resPath: ":/soundfx/animal/Flys.mp3"; duration: 6.08 }
        ]
    }
}
