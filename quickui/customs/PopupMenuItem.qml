import QtQuick 2.15
import QtQuick.Controls 2.15

// One command row of a pop-up menu: a flat button whose background lights up while pressed, while the keyboard is
// on it, and faintly under the mouse. Up and Down move to the neighbouring rows; Enter and Space choose.
AbstractButton {
    id: row

    property int cmdId: 0
    property color selectedBackColor: "#2C2E32"

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Keys.onUpPressed: {
        var previous = nextItemInFocusChain(false)
        if (previous && previous.cmdId !== undefined && previous !== row)
            previous.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onDownPressed: {
        var next = nextItemInFocusChain(true)
        if (next && next.cmdId !== undefined && next !== row)
            next.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: 5
        color: row.selectedBackColor
        opacity: row.down || row.visualFocus ? 1 : row.hovered ? 0.55 : 0
    }
}
