import QtQuick 2.15

// One track header button of the harness.
Item {
    property int tag: 0
    property string type: ""

    objectName: "gutter-" + tag
    width: 40
    height: 40
}
