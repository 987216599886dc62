import QtQuick 2.15

// The first page of a music picker: one row per folder (rows of name and count; a count below 0 is not shown) with
// a disclosure arrow; rowClicked(index) reports a tap. emptyText shows when there is no row.
ListView {
    id: list

    property int usage: 0
    property string emptyText: ""

    signal rowClicked(int index)

    readonly property int _rowHeight: usage === 1 ? (app.devicePad ? 40 : 30)
                                    : app.devicePad ? 55 : (app.screenSizeRegardlessDeviceOrientation.height <= 568 ? 55 : 70)

    objectName: "musicFolderList"
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    delegate: Item {
        width: list.width
        height: list._rowHeight

        Row {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Text {
                objectName: "musicFolderName"
                text: model.name
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: list.usage === 1 ? 14 : 16
            }
            Text {
                objectName: "musicFolderCount"
                visible: model.count >= 0
                text: "(" + model.count + ")"
                color: "#656565"
                font.pixelSize: list.usage === 1 ? 14 : 16
            }
        }

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: ">"
            color: "#656565"
            rotation: list.LayoutMirroring.enabled ? 180 : 0
        }

        MouseArea {
            objectName: "musicFolderRow"
            anchors.fill: parent
            onClicked: list.rowClicked(index)
        }
    }

    Text {
        objectName: "musicFolderEmpty"
        parent: list
        anchors.centerIn: parent
        width: parent.width - 20
        visible: list.count === 0 && list.emptyText !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: list.emptyText
        color: "#656565"
        font.pixelSize: 15
    }
}
