import QtQuick 2.15

// The drop buttons shown while a segment or a track is dragged: "Duplicate" (segments only) and "Remove". It rises
// from the bottom of the track area; the drag asks which button lies under the finger.
Rectangle {
    id: bar

    property bool draggingTrackView: false
    // The track area's frame in the bar's parent.
    property rect boundingRect: Qt.rect(0, 0, 0, 0)
    readonly property size barSize: metrics.segmentDraggingOperationViewSize(!draggingTrackView)
    readonly property int iconSize: app.devicePad ? 50 : 35
    readonly property int buttonSize: app.devicePad ? 60 : 40
    readonly property string iconSuffix: app.devicePad ? "-pad" : ""

    objectName: "segmentDraggingOperationView"
    width: barSize.width
    height: barSize.height
    radius: 10
    color: "#80000000"
    opacity: 0

    function popupFromBottom() {
        x = boundingRect.x + boundingRect.width - width - 20
        const top = boundingRect.y + boundingRect.height - height - 10 - screenObserver.safeAreaBottomMargin
        rise.from = boundingRect.y + boundingRect.height
        rise.to = top
        if (app.animationEnabled) {
            showing.start()
        } else {
            y = top
            opacity = 1
        }
    }

    function getTrashPointInGlobal() {
        return removeButton.mapToGlobal(removeButton.width / 2, removeButton.height / 2)
    }

    // 0 on the Duplicate button, 1 on Remove, -1 elsewhere; the button under the point is highlighted.
    function checkPointOnOperationButton(point) {
        const onDuplicate = duplicateButton.visible && duplicateButton.contains(mapToItem(duplicateButton, point.x, point.y))
        const onRemove = removeButton.contains(mapToItem(removeButton, point.x, point.y))
        duplicateButton.highlighted = onDuplicate
        removeButton.highlighted = onRemove
        return onDuplicate ? 0 : onRemove ? 1 : -1
    }

    Row {
        anchors.centerIn: parent
        spacing: bar.draggingTrackView ? 0 : metrics.segmentDraggingOperationViewButtonGap()

        TooltipButton {
            id: duplicateButton

            objectName: "duplicateDropButton"
            visible: !bar.draggingTrackView
            width: bar.buttonSize
            height: bar.buttonSize
            padding: 0
            iconSize: bar.iconSize
            iconSource: "qrc:/images/duplicate_opr" + bar.iconSuffix
            tipText: qsTr("Duplicate")
            alwaysShowTip: true
            tipDelay: 200
            tipDisplayOffset: 15
        }

        TooltipButton {
            id: removeButton

            objectName: "removeDropButton"
            width: bar.buttonSize
            height: bar.buttonSize
            padding: 0
            iconSize: bar.iconSize
            iconSource: "qrc:/images/remove_opr" + bar.iconSuffix
            tipText: qsTr("Remove")
            alwaysShowTip: true
            tipDelay: 200
            tipDisplayOffset: 15
        }
    }

    ParallelAnimation {
        id: showing

        NumberAnimation { id: rise; target: bar; property: "y"; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { target: bar; property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.InOutQuad }
    }
}
