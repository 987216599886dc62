import QtQuick 2.15

// Press and hold a tool button to read what it does.
TipView {
    id: tip

    text: qsTr("Press and hold on a tool button to show the help tip for it.")

    Row {
        id: tools

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 16
        spacing: 14

        Repeater {
            model: 4

            Rectangle {
                width: 36
                height: 36
                radius: 8
                color: index === 1 && hand.holding ? "#ffffff" : "#1f2023"
                opacity: index === 1 && hand.holding ? 0.9 : 0.55
            }
        }
    }

    // The help bubble over the pressed button.
    Rectangle {
        x: tools.x + 50 + 18 - width / 2
        y: tools.y - height - 10
        width: 86
        height: 26
        radius: 13
        color: "#1f2023"
        opacity: hand.holding ? 0.85 : 0

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 24
            height: 4
            radius: 2
            color: "white"
            opacity: 0.8
        }
    }

    TipHand {
        id: hand

        from: Qt.point(parent.width * 0.8, parent.height * 0.7)
        to: Qt.point(tools.x + 50 + 18, tools.y + 18)
        hold: true
    }
}
