import QtQuick 2.15
import ".."

// One button strip of the media panel, down a side or across (horizontal). buttons lists its entries in order:
// {name, icon, tip, enabled, selected, mirrored} for a button (name its objectName; mirrored flips the icon in
// right-to-left layouts) or {separator: true} for a line. A click reports buttonClicked with the button's place
// among the buttons (separators not counted). The selected button is drawn lit, on a rounded tab when tabbed; the
// tooltip shows under a resting pointer.
Rectangle {
    id: strip

    property bool horizontal: false
    property bool tabbed: false
    property var buttons: []

    signal buttonClicked(int index)

    color: "#151618"

    Grid {
        anchors.centerIn: parent
        columns: strip.horizontal ? strip.buttons.length : 1
        spacing: 6

        Repeater {
            model: strip.buttons.length

            Item {
                id: entry

                readonly property var info: strip.buttons[index]
                readonly property bool separator: info.separator === true
                readonly property int buttonIndex: {
                    let n = 0
                    for (let i = 0; i < index; ++i)
                        if (strip.buttons[i].separator !== true)
                            ++n
                    return n
                }
                // Buttons shrink to share a short strip; separators keep 12 points.
                readonly property real edge: {
                    const length = strip.horizontal ? strip.width : strip.height
                    const count = strip.buttons.filter(function (b) { return b.separator !== true }).length
                    const room = (length - 12 - 6 * strip.buttons.length) / Math.max(1, count)
                    return Math.max(16, Math.min(44, strip.horizontal ? strip.height : strip.width, room))
                }

                width: separator ? (strip.horizontal ? 1 : edge * 0.6) : edge
                height: separator ? (strip.horizontal ? edge * 0.6 : 1) : edge

                Rectangle {
                    anchors.fill: parent
                    visible: entry.separator
                    color: "#3a3b3f"
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: 8
                    visible: !entry.separator && strip.tabbed && entry.info.selected
                    color: "#2C2E32"
                }

                TooltipButton {
                    objectName: entry.separator ? "" : entry.info.name
                    anchors.fill: parent
                    visible: !entry.separator
                    enabled: !entry.separator && entry.info.enabled
                    iconSource: entry.separator ? "" : entry.info.icon
                    iconSize: 24
                    selected: !entry.separator && entry.info.selected === true
                    tipText: entry.separator ? "" : entry.info.tip
                    focusPolicy: Qt.NoFocus
                    transform: Scale {
                        origin.x: entry.width / 2
                        xScale: !entry.separator && entry.info.mirrored === true
                                && Qt.application.layoutDirection === Qt.RightToLeft ? -1 : 1
                    }
                    onClicked: strip.buttonClicked(entry.buttonIndex)
                }
            }
        }
    }
}
