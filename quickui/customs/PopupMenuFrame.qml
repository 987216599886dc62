import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."

// The frame the pop-up menus share: modal without dimming, padding 10, kept 10 points (and at least the safe
// areas) inside the window, a dark rounded background. A chosen command closes the menu and reaches commandClicked
// on the next turn of the event loop; the menu destroys itself once closed (menus are made on demand).
Popup {
    id: menu

    property color backColor: "#F007080A"
    property color selectedBackColor: "#2C2E32"

    signal commandClicked(int cmdId)

    // Closes the menu, then delivers the command. The command is queued first, so it arrives before the menu goes.
    function chooseCommand(cmdId) {
        Qt.callLater(function () {
            menu.commandClicked(cmdId)
        })
        close()
    }

    modal: true
    dim: false
    focus: true
    padding: 10
    topMargin: 10
    leftMargin: Math.max(10, screenObserver.safeAreaLeftMargin)
    rightMargin: Math.max(10, screenObserver.safeAreaRightMargin)
    bottomMargin: Math.max(10, screenObserver.safeAreaBottomMargin)

    background: PopoverBackground {
        fillColor: menu.backColor
    }

    onClosed: Qt.callLater(function () {
        menu.destroy()
    })
}
