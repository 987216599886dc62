import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."

// The frame of a help tip: a popover in the tip colour without a shadow that does not block the editor, holding
// an animation of the gesture, the explanation and a "Got it" label. A tap anywhere on it (or Enter or Space)
// raises clicked(), which marks the tip done.
PopupView {
    id: tip

    property int tipType: 0
    property string text: ""
    // The scene of the animation area, drawn by each tip.
    default property alias scene: area.data
    readonly property alias sceneArea: area

    signal clicked()

    modal: false
    backColor: "#36c9ff"
    borderColor: "#36c9ff"
    dropShadow: false

    contentItem: Item {
        focus: true
        Keys.onReturnPressed: tip.clicked()
        Keys.onEnterPressed: tip.clicked()
        Keys.onSpacePressed: tip.clicked()

        Item {
            id: area

            objectName: "tipAnimationArea"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: message.top
            anchors.margins: 12
            clip: true
        }

        Text {
            id: message

            objectName: "tipText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: gotIt.top
            anchors.margins: 14
            height: Math.min(implicitHeight, 90)
            text: tip.text
            color: "white"
            font.pixelSize: 15
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Rectangle {
            id: gotIt

            objectName: "tipGotIt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            width: gotItText.implicitWidth + 40
            height: 32
            radius: 16
            color: "white"

            Text {
                id: gotItText

                anchors.centerIn: parent
                text: qsTr("Got it")
                color: tip.backColor
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: tip.clicked()
        }
    }
}
