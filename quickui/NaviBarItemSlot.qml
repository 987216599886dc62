import QtQuick 2.15

// A side slot of the navigation bar: a fading slot holding the item made from a component (none when null),
// vertically centred.
FadingSlot {
    id: slot

    property alias sourceComponent: loader.sourceComponent
    readonly property alias item: loader.item

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: loader.item ? loader.item.width : 0
    height: loader.item ? loader.item.height : 0

    Loader {
        id: loader
    }
}
