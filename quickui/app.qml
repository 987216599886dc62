import QtQuick 2.15
import QtQuick.Window 2.15
import com.korvane.qml.avtypes 1.0
import "help-tips"

// The application's one window. The frame (side menu, navigation bar, page stack, HUDs) is built inside appView;
// the window itself carries the size of the device class, the title and the reading direction.
Window {
    id: window

    readonly property bool mirrored: Qt.application.layoutDirection === Qt.RightToLeft

    objectName: "rootWindow"
    visible: true
    width: app.devicePad ? 1024 : 375
    height: app.devicePad ? 800 : 667
    title: qsTr("Movies")
    color: "#1f2023"
    flags: Qt.Window | Qt.MaximizeUsingFullscreenGeometryHint

    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: mirrored

    Rectangle {
        id: appView

        objectName: "appView"
        width: window.width
        height: window.height
        color: "#1f2023"
        focus: true

        Component.onCompleted: {
            app.rootView = appView
            nativeUI.init()
        }
    }

    TipManagerUI {
        id: tipManagerUI

        objectName: "tipManagerUI"
        parent: appView
    }

    Connections {
        target: tipManager

        function onShowTipUI(tipType, pointerToView, containerView) {
            tipManagerUI.showTip(tipType, pointerToView, containerView)
        }
        function onHideTipUI() {
            tipManagerUI.hideTip()
        }
    }

    NativeMessageDialog {
        id: nativeMessageDialog

        objectName: "nativeMessageDialog"
    }

    function _showAlert(message, title, buttonText) {
        nativeMessageDialog.title = title
        nativeMessageDialog.message = message
        nativeMessageDialog.confirmText = buttonText
        nativeMessageDialog.cancelText = ""
        nativeMessageDialog.otherText = ""
        nativeMessageDialog.open()
    }

    Connections {
        target: app

        function onShowAlertMessage(message, title) {
            window._showAlert(message, title, qsTr("OK"))
        }
        function onShowAlertMessageWithButtonText(message, title, buttonText) {
            window._showAlert(message, title, buttonText)
        }
        function onLanguageChanged() {
            window.title = qsTr("Movies")
        }
    }
}
