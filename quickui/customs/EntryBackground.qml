import QtQuick 2.15

// The field behind a text entry of the dark panels; its edge lights up in the tint while the entry has the focus.
Rectangle {
    property bool focused: false

    implicitWidth: 200
    implicitHeight: 36
    radius: 5
    color: "#1f2023"
    border.width: focused ? 2 : 1
    border.color: focused ? "#36C8FF" : "#4a4d53"
}
