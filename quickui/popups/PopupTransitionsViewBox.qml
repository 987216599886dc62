import QtQuick 2.15
import QtQuick.Controls 2.15

// A list of ready-made keyframe spans to add: the rows of listData ({text, cmdId, sep, bold}) in order, a separator
// under rows with sep, bold rows in bold; a tap raises transitionItemSelected(box, cmdId). A short list shrinks the
// box to fit; a long one keeps the height given and scrolls.
PopupBox {
    id: box

    property var listData: []
    property bool fromToolbar: false

    signal transitionItemSelected(var popupBox, int cmdId)
    signal layoutNaviLeftAreaClicked()

    readonly property real _shorterSide: Math.min(app.screenSizeRegardlessDeviceOrientation.width,
                                                  app.screenSizeRegardlessDeviceOrientation.height)
    readonly property bool _landscape: parent && parent.width > parent.height
    readonly property real _rowHeight: metrics.popupTransitionsListViewTransitionItemHeight()

    objectName: "popupTransitionsViewBox"
    width: app.devicePad ? _shorterSide / 2 : _shorterSide
    height: metrics.popupTransitionsListViewHeight()
    x: app.devicePad || _landscape ? position.x - width / 2 : 0
    y: position.y - height
    backgroundColor: fromToolbar ? "#f307080a" : "#f42c2e32"
    roundCorners: app.devicePad ? (fromToolbar ? 0x03 : 0x0f) : _landscape ? 0x0f : 0

    contentItem: Column {
        spacing: 6

        Text {
            id: title

            anchors.left: parent.left
            text: qsTr("Transitions")
            color: "#36C8FF"
            font.pixelSize: 14
        }
        ListView {
            objectName: "transitionPresetsList"
            width: parent.width
            height: parent.height - title.height - 6
            clip: true
            model: box.listData
            delegate: Rectangle {
                objectName: "transitionPreset" + modelData.cmdId
                width: ListView.view.width
                height: box._rowHeight
                color: area.pressed ? (box.fromToolbar ? "#2C2E32" : "#1f2023") : "transparent"

                Text {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.text
                    color: "white"
                    font.pixelSize: 14
                    font.bold: modelData.bold === true
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#80656565"
                    visible: modelData.sep === true
                }
                MouseArea {
                    id: area

                    anchors.fill: parent
                    onClicked: box.transitionItemSelected(box, modelData.cmdId)
                }
            }
        }
    }

    Component.onCompleted: {
        const fit = 2 * padding + title.implicitHeight + 6 + listData.length * _rowHeight
        if (fit < height)
            height = fit
    }

    NaviLeftAreaWatch {
        box: box
        onClicked: box.layoutNaviLeftAreaClicked()
    }
}
