import QtQuick 2.15

// The small arrow on a picker's tab that opens a menu: it points down, and turns over while the menu is open.
Image {
    property bool turned: false

    objectName: "pickerMenuArrow"
    width: 12
    height: 12
    sourceSize: Qt.size(12, 12)
    source: "qrc:/images/media-explorer/picker_menu_arrow"
    rotation: turned ? 180 : 0

    Behavior on rotation {
        enabled: app.animationEnabled
        NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
    }
}
