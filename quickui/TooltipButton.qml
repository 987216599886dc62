import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import "customs"

// A tool button with an icon, a tooltip and, on request, a small arrow in a corner telling that it opens a popup.
// Pressed, selected or highlighted, it shows iconSource2, or iconSource in the tint when there is no second icon.
// The tooltip shows after tipDelay while the button is pressed, while it is highlighted when alwaysShowTip is set,
// and under a resting mouse pointer while the button is not highlighted.
ToolButton {
    id: button

    property url iconSource
    property url iconSource2
    property int iconSize: 0
    property int cmdId: 0
    property bool selected: false
    property string tipText: ""
    property int tipDelay: 500
    property bool alwaysShowTip: false
    property int tipDisplayOffset: 0
    property int popupDirection: 0
    property Item arrowImageView: null

    readonly property bool _lit: enabled && (down || selected || highlighted)

    function addPopupAbilityOnDirection(direction) {
        if (!arrowImageView)
            arrowImageView = arrowComponent.createObject(button)
        setPopupAbilityOnDirection(direction)
    }

    function setPopupAbilityOnDirection(direction) {
        popupDirection = direction
    }

    function removePopupAbility() {
        if (arrowImageView) {
            arrowImageView.destroy()
            arrowImageView = null
        }
        popupDirection = 0
    }

    padding: 0
    hoverEnabled: true
    implicitWidth: Math.max(iconSize, 24) + 8
    implicitHeight: Math.max(iconSize, 24) + 8
    opacity: enabled ? 1 : 0.25

    background: Rectangle {
        radius: 6
        color: "transparent"
        border.width: button.visualFocus ? 2 : 0
        border.color: "#36C8FF"
    }

    contentItem: Item {
        Image {
            id: icon

            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            sourceSize: Qt.size(button.iconSize, button.iconSize)
            source: button._lit && button.iconSource2 != "" ? button.iconSource2 : button.iconSource
            fillMode: Image.PreserveAspectFit
            visible: !tint.visible
        }

        ColorOverlay {
            id: tint

            objectName: "tooltipButtonTint"
            anchors.fill: icon
            source: icon
            color: "#36C8FF"
            visible: button._lit && button.iconSource2 == ""
        }
    }

    CustomTooltip {
        id: tip

        objectName: "tooltipButtonTip"
        targetView: button
        text: button.tipText
        delay: button.tipDelay
        displayOffset: button.tipDisplayOffset
        fontSize: app.devicePad ? 14 : 13
        // A highlighted button's popup is open above it: the pointer resting there does not cover the popup.
        visible: button.tipText !== ""
                 && (button.down || (button.highlighted && button.alwaysShowTip)
                     || (button.hovered && !button.down && !button.highlighted))
    }

    Component {
        id: arrowComponent

        Image {
            readonly property bool lit: button.down || button.highlighted
            readonly property var names: ({ 1: "triangleUpRight", 2: "triangleDownRight", 3: "triangleDownLeft", 4: "triangleUpLeft" })
            readonly property string name: names[button.popupDirection] || ""
            readonly property point anchorPoint: {
                switch (button.popupDirection) {
                case 1: return Qt.point(button.width - 8, 8)
                case 2: return Qt.point(button.width, button.height)
                case 3: return Qt.point(0, button.height)
                case 4: return Qt.point(4, 6)
                }
                return Qt.point(0, 0)
            }

            objectName: "tooltipButtonArrow"
            width: lit ? 4 : 8
            height: lit ? 4 : 8
            sourceSize: Qt.size(8, 8)
            source: name === "" ? "" : "qrc:/images/drawing/" + name + (lit ? "2" : "") + ".svg"
            visible: name !== ""
            x: anchorPoint.x - (lit ? 0 : 2) - (button.popupDirection === 2 || button.popupDirection === 1 ? width : 0)
            y: anchorPoint.y - (lit ? 0 : 4) - (button.popupDirection === 2 || button.popupDirection === 3 ? height : 0)
        }
    }
}
