import QtQuick 2.15
import QtQuick.Controls 2.15

// The Wi-Fi transfer screen: while it is open the transfer server runs and the screen stays awake, and the
// server's address is shown for a browser on another computer of the same network (red "Start server failed"
// when the server could not start). The server stops as the screen hides. transferArchives serves project archives
// only.
PopupView {
    id: popup

    property bool transferArchives: false
    property string errorText: ""
    property string addressText: ""
    readonly property bool landscape: parent ? parent.width > parent.height : false
    readonly property int _barHeight: app.devicePad || !landscape ? 64 : 44

    Component.onCompleted: bar.changeRightItem(doneButton, false)

    onOpened: {
        addressText = nativeUI.startWebServer(transferArchives)
        if (addressText === "")
            errorText = qsTr("Start server failed")
        else
            nativeUI.keepBacklightOn(true)
    }

    onAboutToHide: {
        nativeUI.stopWebServer()
        nativeUI.keepBacklightOn(false)
    }

    Component {
        id: doneButton

        NaviTextButton {
            objectName: "wifiTransferDone"
            text: qsTr("Done")
            onClicked: popup.close()
        }
    }

    contentItem: Item {
        NaviBar {
            id: bar

            objectName: "wifiTransferBar"
            anchors.topMargin: 0
            height: popup._barHeight
            Component.onCompleted: changeTitle(qsTr("Wi-Fi Transfer"), false)
        }

        Flickable {
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: content

                width: parent.width
                spacing: 16

                Item {
                    width: parent.width
                    height: popup.landscape ? 220 : 256

                    Image {
                        anchors.fill: parent
                        source: "qrc:/images/media-explorer/wifi_transfer_wallpaper"
                        fillMode: Image.PreserveAspectCrop
                        sourceSize: Qt.size(width, height)
                    }

                    Image {
                        anchors.centerIn: parent
                        width: 120
                        height: 120
                        source: "qrc:/images/media-explorer/wifi_transfer_logo"
                        sourceSize: Qt.size(120, 120)
                    }
                }

                Text {
                    x: 20
                    width: parent.width - 40
                    text: qsTr("Make sure this computer and the other computer are on the same network. Do not leave this page or let this computer sleep during the transfer process.")
                    color: "#A2A2A2"
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }

                Text {
                    x: 20
                    width: parent.width - 40
                    text: qsTr("Access the following address in your computer browser.")
                    color: "white"
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }

                Rectangle {
                    objectName: "wifiTransferAddress"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width - 40, addressLabel.implicitWidth + 40)
                    height: 40
                    radius: height / 2
                    color: popup.errorText !== "" ? "red" : "#36C8FF"

                    TextEdit {
                        id: addressLabel

                        objectName: "wifiTransferAddressText"
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 20)
                        text: popup.addressText !== "" ? popup.addressText
                            : popup.errorText !== "" ? popup.errorText : qsTr("Preparing...")
                        color: "white"
                        font.pixelSize: 16
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.NoWrap
                    }
                }
            }
        }
    }
}
