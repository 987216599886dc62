import QtQuick 2.15

// The guide to moving files over USB.
WebBrowserPopup {
    defaultTitle: qsTr("USB Transfer")

    Component.onCompleted: {
        url = util.getUsbTransferUrl()
        console.log("Open usb transfer", url)
    }
}
