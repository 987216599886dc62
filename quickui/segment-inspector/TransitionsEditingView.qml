import QtQuick 2.15
import QtQuick.Controls 2.15
import "../customs"
import "../later.js" as Later

// The segment's keyframe spans as a table (ID, Start, Duration; the selected span, or the row just tapped,
// highlighted) with Add Transition, Remove and Duplicate under it; while a span is selected, its easing (a button
// opening the easing list) and the side being edited ("Start" / "End"). The row only reports: the inspector's host
// selects the span, seeks to its side and runs the commands.
CommonEditingView {
    id: row

    // The span shown as selected and the side being edited (1 begin, 0 end, -1 none).
    property int selectedTransitionId: 0
    property int beginOrEnd: -1
    // The side chosen last, kept across selections while the row lives.
    property int lastBeginOrEnd: -1
    property int tappedIndex: -1
    property var transitions: []
    property string easingIcon: ""
    property string easingText: ""
    property QtObject _segment: null

    signal transitionSelectionIndexChanged(int index)
    signal transitionBeginOrEndPositionChanged(int beginOrEnd)
    signal popupEasingFunctionsViewOnButton(var button)
    signal addTransitionActionOnButton(var button)
    signal removeTransitionWithId(int tId)
    signal duplicateTransitionWithId(int tId)

    function updateValues(segment) {
        _segment = segment
        const list = []
        for (let index = 0; index < segment.transitionCount(); ++index) {
            const id = segment.transitionIdAtIndex(index)
            list.push({id: id, start: segment.transitionStart(id), duration: segment.transitionDuration(id)})
        }
        transitions = list
    }

    function updateTransitionControls(segment, tId, side) {
        const changed = tId !== selectedTransitionId
        selectedTransitionId = tId
        beginOrEnd = side
        tappedIndex = -1
        if (side !== -1)
            lastBeginOrEnd = side
        updateValues(segment)
        easingIcon = tId > 0 ? segment.easingFunctionIconImageTransition(tId, false, false) + ".svg" : ""
        easingText = tId > 0 ? segment.easingFunctionTextTransition(tId) : ""
        if (changed && tId > 0)
            Later.after(row, 50, function () { row._scrollToSelected() })
    }

    function selectRow(index) {
        const wasSelected = selectedTransitionId > 0
        tappedIndex = index
        if (wasSelected)
            transitionSelectionIndexChanged(index)
        else
            Later.after(row, 200, function () { row.transitionSelectionIndexChanged(index) })
    }

    function chooseSide(side) {
        lastBeginOrEnd = side
        transitionBeginOrEndPositionChanged(side)
    }

    function _scrollToSelected() {
        const table = contentView ? contentView.table : null
        if (!table)
            return
        for (let index = 0; index < transitions.length; ++index)
            if (transitions[index].id === selectedTransitionId)
                table.positionViewAtIndex(index, ListView.Contain)
    }

    contentId: 180
    contentComponent: Item {
        readonly property alias table: table

        implicitHeight: row.selectedTransitionId > 0 ? 345 - 2 * row.contentPadding : 256 - 2 * row.contentPadding

        Column {
            width: parent.width
            spacing: 8

            Text {
                anchors.left: parent.left
                text: qsTr("Transitions")
                color: "#36C8FF"
                font.pixelSize: 14
            }

            Rectangle {
                width: parent.width
                height: 140
                color: "#1f2023"
                radius: 4

                Row {
                    id: header

                    x: 6
                    height: 25

                    Repeater {
                        model: [{text: qsTr("ID"), width: 50}, {text: qsTr("Start"), width: 80},
                                {text: qsTr("Duration"), width: 80}]

                        Text {
                            // The last column's title may take more room than its numbers need.
                            width: index === 2 ? Math.max(modelData.width, implicitWidth) : modelData.width
                            height: 25
                            text: modelData.text
                            horizontalAlignment: Text.AlignLeft
                            color: "#8a8a8a"
                            font.pixelSize: 12
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }

                ListView {
                    id: table

                    objectName: "transitionsTable"
                    anchors.top: header.bottom
                    anchors.bottom: parent.bottom
                    width: parent.width
                    clip: true
                    model: row.transitions
                    boundsBehavior: Flickable.StopAtBounds

                    delegate: Rectangle {
                        readonly property bool marked: row.tappedIndex >= 0 ? index === row.tappedIndex
                                                                                 : modelData.id === row.selectedTransitionId

                        objectName: "transitionRow" + index
                        width: table.width
                        height: 25
                        color: marked ? "#36C8FF" : "transparent"

                        Row {
                            x: 6
                            height: parent.height

                            Repeater {
                                model: [{text: String(modelData.id), width: 50},
                                        {text: modelData.start.toFixed(2), width: 80},
                                        {text: modelData.duration.toFixed(2), width: 80}]

                                Text {
                                    width: modelData.width
                                    height: 25
                                    text: modelData.text
                                    horizontalAlignment: Text.AlignLeft
                                    color: "white"
                                    font.pixelSize: 12
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: row.selectRow(index)
                        }
                    }
                }

                Text {
                    objectName: "transitionsHint"
                    anchors.centerIn: parent
                    width: parent.width - 20
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    visible: row.transitions.length === 0
                    text: qsTr("Press ⊕ to add a transition")
                    color: "#8a8a8a"
                    font.pixelSize: 13
                }
            }

            Row {
                anchors.right: parent.right
                layoutDirection: Qt.RightToLeft
                spacing: 8
                // At the inspector's narrowest the three buttons are wider than the row: shrunk to fit about their
                // right edge, rather than Add Transition running off the panel.
                transformOrigin: Item.Right
                scale: Math.min(1, parent.width / Math.max(1, implicitWidth))

                TextButton {
                    objectName: "duplicateTransitionButton"
                    text: qsTr("Duplicate")
                    enabled: row.selectedTransitionId > 0
                    onClicked: row.duplicateTransitionWithId(row.selectedTransitionId)
                }
                TextButton {
                    objectName: "removeTransitionButton"
                    text: qsTr("Remove")
                    enabled: row.selectedTransitionId > 0
                    onClicked: row.removeTransitionWithId(row.selectedTransitionId)
                }
                TextButton {
                    id: addButton

                    objectName: "addTransitionButton"
                    text: qsTr("Add Transition")
                    onClicked: row.addTransitionActionOnButton(addButton)
                }
            }

            Item {
                width: parent.width
                height: 34
                visible: row.selectedTransitionId > 0

                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Easing type")
                    color: "#36C8FF"
                    font.pixelSize: 14
                }
                Button {
                    id: easingButton

                    objectName: "transitionEasingButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 34
                    onClicked: row.popupEasingFunctionsViewOnButton(easingButton)
                    background: Rectangle {
                        radius: 4
                        color: easingButton.down ? "#1c1d20" : "#2c2e32"
                    }
                    contentItem: Row {
                        spacing: 6

                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            source: row.easingIcon
                            sourceSize: Qt.size(48, 48)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.easingText
                            color: "white"
                            font.pixelSize: 13
                        }
                    }
                }
            }

            Row {
                anchors.right: parent.right
                visible: row.selectedTransitionId > 0

                Repeater {
                    // The sides' names are the same in every language.
                    model: [{side: 1, text: "Start"}, {side: 0, text: "End"}]

                    Button {
                        readonly property bool marked: row.beginOrEnd >= 0 ? row.beginOrEnd === modelData.side
                                                                                : row.lastBeginOrEnd === modelData.side

                        objectName: modelData.side === 1 ? "transitionStartButton" : "transitionEndButton"
                        width: 90
                        height: 30
                        text: modelData.text
                        onClicked: row.chooseSide(modelData.side)
                        background: Rectangle {
                            color: parent.marked ? "#36C8FF" : "#2c2e32"
                            radius: 4
                        }
                        contentItem: Text {
                            text: parent.text
                            color: "white"
                            font.pixelSize: 12
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }
}
