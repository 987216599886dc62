import QtQuick 2.15
import QtQuick.Controls 2.15

// A title's alignment as three parts of one control (left, centre, right); a change reports 0 left, 1 centre or
// 2 right, only when it differs from the current one and never while loading.
CommonEditingView {
    id: row

    enum Text_Segment_Alignment {
        Text_Segment_Alignment_Left = 0,
        Text_Segment_Alignment_Center = 1,
        Text_Segment_Alignment_Right = 2
    }

    property int alignment: 1
    property bool _loading: false

    signal textAlignmentChanged(int alignment)

    function updateValues(segment) {
        _loading = true
        const a = segment.alignment()
        alignment = a === 0 ? 0 : a === 2 ? 2 : 1
        _loading = false
    }

    function updateControls(frameShown, timeInRange) {
        editingEnabled = timeInRange
    }

    function choose(value) {
        if (_loading || value === alignment)
            return
        alignment = value
        textAlignmentChanged(value)
    }

    contentId: 50
    contentComponent: Item {
        implicitHeight: 34

        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Alignment")
            color: "#36C8FF"
            font.pixelSize: 14
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 180
            enabled: row.editingEnabled
            opacity: enabled ? 1 : 0.4

            Repeater {
                model: [{value: 0, text: qsTr("Left")}, {value: 1, text: qsTr("Center")},
                        {value: 2, text: qsTr("Right")}]

                Button {
                    objectName: "textAlignment" + modelData.value
                    width: 60
                    height: 30
                    text: modelData.text
                    checked: row.alignment === modelData.value
                    onClicked: row.choose(modelData.value)
                    background: Rectangle {
                        color: parent.checked ? "#36C8FF" : "#2c2e32"
                        radius: 4
                    }
                    contentItem: Text {
                        text: parent.text
                        color: "white"
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
