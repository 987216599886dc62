import QtQuick 2.15
import "customs"

// The free colour picker in a popup of its own (a sheet on phones, a popover or panel on tablets), kept 10 points
// from the top and at least 10, or the safe areas, from the other edges.
PopupView {
    id: popupView

    property alias color: picker.color

    signal selectButtonClicked(var popupView, color color)
    signal cancelButtonClicked(var popupView)

    contentItem: Item {
        ColorPickerView {
            id: picker

            objectName: "colorPickerView"
            anchors.fill: parent
            anchors.topMargin: 10
            anchors.leftMargin: Math.max(10, screenObserver.safeAreaLeftMargin)
            anchors.rightMargin: Math.max(10, screenObserver.safeAreaRightMargin)
            anchors.bottomMargin: Math.max(10, screenObserver.safeAreaBottomMargin)
            onSelectButtonClicked: popupView.selectButtonClicked(popupView, color)
            onCancelButtonClicked: popupView.cancelButtonClicked(popupView)
        }
    }
}
