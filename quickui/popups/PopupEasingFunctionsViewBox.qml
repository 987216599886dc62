import QtQuick 2.15
import QtQuick.Controls 2.15
import "../customs"

// The easing curve of a keyframe span: a grid of the families (rows) by In, Out and InOut (columns), the cell of
// the current easing selected. A tapped cell becomes the selected one and raises easingFunctionSelected(box, code);
// the options menu's "Apply to all transitions" raises applyToAllTransitionsRequested(). Neither closes the box: its
// opener closes it once the choice is applied.
PopupBox {
    id: box

    property int easingFunction: 0
    property bool fromToolbar: false
    readonly property var families: [
        {label: QT_TR_NOOP("Linear"), codes: [0, 0, 1], icons: ["", "", "linear"]},
        {label: QT_TR_NOOP("Smooth"), codes: [2, 3, 4], icons: ["in_default", "out_default", "in_out_default"]},
        {label: QT_TR_NOOP("Circular"), codes: [5, 6, 7], icons: ["in_circular", "out_circular", "in_out_circular"]},
        //: The easing curve that overshoots and comes back (as in "ease in back"), not the navigation button.
        {label: QT_TR_NOOP("Back"), codes: [8, 9, 10], icons: ["in_back", "out_back", "in_out_back"]},
        {label: QT_TR_NOOP("Elastic"), codes: [11, 12, 13], icons: ["in_elastic", "out_elastic", "in_out_elastic"]},
        {label: QT_TR_NOOP("Bounce"), codes: [14, 15, 16], icons: ["in_bounce", "out_bounce", "in_out_bounce"]}]

    signal easingFunctionSelected(var popupBox, int easing)
    signal applyToAllTransitionsRequested()
    signal layoutNaviLeftAreaClicked()

    readonly property real _shorterSide: Math.min(app.screenSizeRegardlessDeviceOrientation.width,
                                                  app.screenSizeRegardlessDeviceOrientation.height)
    readonly property bool _landscape: parent && parent.width > parent.height

    objectName: "popupEasingFunctionsViewBox"
    width: app.devicePad ? _shorterSide / 2 : _shorterSide
    height: metrics.popupEasingFunctionViewHeight()
    x: app.devicePad || _landscape ? position.x - width / 2 : 0
    y: position.y - height
    backgroundColor: fromToolbar ? "#f307080a" : "#f42c2e32"
    roundCorners: app.devicePad ? (fromToolbar ? 0x03 : 0x0f) : _landscape ? 0x0f : 0

    contentItem: Column {
        spacing: 6

        Item {
            width: parent.width
            height: 30

            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Easing Type")
                color: "#36C8FF"
                font.pixelSize: 14
            }
            CustomIconButton {
                id: options

                objectName: "easingOptionsButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconSource: "qrc:/images/toolbar/more.svg"
                onClicked: {
                    const menu = menuComponent.createObject(box.parent)
                    menu.addCommand(1, qsTr("Apply to all transitions"))
                    menu.commandClicked.connect(function () { box.applyToAllTransitionsRequested() })
                    const at = options.mapToItem(box.parent, options.width / 2, options.height)
                    menu.x = at.x - menu.width / 2
                    menu.y = at.y
                    menu.open()
                }
            }
        }

        Row {
            x: 80
            spacing: 0

            Repeater {
                model: ["In", "Out", "InOut"]

                Text {
                    width: 56
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    color: "#8f8f8f"
                    font.pixelSize: 12
                }
            }
        }

        Repeater {
            model: box.families

            Row {
                readonly property var family: modelData

                height: 40

                Text {
                    width: 80
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr(family.label)
                    horizontalAlignment: Text.AlignLeft
                    color: "white"
                    font.pixelSize: 13
                }
                Repeater {
                    model: 3

                    Rectangle {
                        readonly property int code: family.codes[index]

                        objectName: "easingCell" + code
                        width: 56
                        height: 40
                        radius: 4
                        visible: code > 0
                        color: code === box.easingFunction ? "#36C8FF" : cellArea.pressed ? "#2C2E32" : "transparent"

                        Image {
                            anchors.centerIn: parent
                            width: metrics.toolbarButtonIconHeight
                            height: width
                            sourceSize: Qt.size(width, height)
                            source: code > 0 ? "qrc:/images/easing/easing_" + family.icons[index]
                                               + (app.devicePad ? "-pad" : "") + ".svg" : ""
                        }
                        MouseArea {
                            id: cellArea

                            anchors.fill: parent
                            onClicked: {
                                box.easingFunction = code
                                box.easingFunctionSelected(box, code)
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: menuComponent

        TextPopupMenu {
            objectName: "easingOptionsMenu"
            backColor: "#E6191A1C"
            selectedBackColor: "#2C2E32"
        }
    }

    NaviLeftAreaWatch {
        box: box
        onClicked: box.layoutNaviLeftAreaClicked()
    }
}
