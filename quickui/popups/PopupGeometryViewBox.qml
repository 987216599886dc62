import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.settings 1.1

// The geometry view in a popup box for the classic layout, with the ratio lock, which is kept across runs (settings
// category "PopupGeometryViewBox", key "lockAspectRatio"). Every value, corner and live signal comes again with the
// box first. While a field is being edited a press outside only ends the editing; Escape or a press outside closes
// it otherwise. Tablets: half the screen's shorter side wide, centred on the anchor, the bottom at the anchor.
PopupBox {
    id: box

    signal geometryViewRotationValueChanged(var popupBox, real value)
    signal geometryViewXValueChanged(var popupBox, real value)
    signal geometryViewYValueChanged(var popupBox, real value)
    signal geometryViewWidthValueChanged(var popupBox, real value)
    signal geometryViewHeightValueChanged(var popupBox, real value)
    signal geometryViewWidthHeightValueChanged(var popupBox, real widthValue, real heightValue)
    signal geometryViewCornerOffsetChanged(var popupBox, int cornerIndex, real xOffset, real yOffset)
    signal geometryViewRotationValueChanging(var popupBox, real value)
    signal geometryViewXValueChanging(var popupBox, real value)
    signal geometryViewYValueChanging(var popupBox, real value)
    signal geometryViewWidthValueChanging(var popupBox, real value)
    signal geometryViewHeightValueChanging(var popupBox, real value)
    signal geometryViewWidthHeightValueChanging(var popupBox, real widthValue, real heightValue)
    signal geometryViewCornerOffsetChanging(var popupBox, int cornerIndex, real xOffset, real yOffset)
    signal geometryViewBeforeValueChanging(var popupBox)
    signal geometryViewAfterValueChanging(var popupBox)
    signal geometryViewCornerIndexChanged(var popupBox, int cornerIndex)
    signal layoutNaviLeftAreaClicked()

    readonly property real _shorterSide: Math.min(app.screenSizeRegardlessDeviceOrientation.width,
                                                  app.screenSizeRegardlessDeviceOrientation.height)
    readonly property bool _landscape: parent && parent.width > parent.height

    function getGeometryView() {
        return geometryView
    }

    objectName: "popupGeometryViewBox"
    width: app.devicePad ? _shorterSide / 2 : _shorterSide
    x: app.devicePad || _landscape ? position.x - width / 2 : 0
    y: position.y - height
    roundCorners: app.devicePad || _landscape ? 0x03 : 0
    closePolicy: geometryView.isEditing ? Popup.CloseOnEscape : Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Settings {
        id: stored

        category: "PopupGeometryViewBox"
        property bool lockAspectRatio: false
    }

    contentItem: GeometryView {
        id: geometryView

        onRotationValueChanged: box.geometryViewRotationValueChanged(box, value)
        onXValueChanged: box.geometryViewXValueChanged(box, value)
        onYValueChanged: box.geometryViewYValueChanged(box, value)
        onWidthValueChanged: box.geometryViewWidthValueChanged(box, value)
        onHeightValueChanged: box.geometryViewHeightValueChanged(box, value)
        onWidthHeightValueChanged: box.geometryViewWidthHeightValueChanged(box, widthValue, heightValue)
        onCornerOffsetChanged: box.geometryViewCornerOffsetChanged(box, cornerIndex, xOffset, yOffset)
        onRotationValueChanging: box.geometryViewRotationValueChanging(box, value)
        onXValueChanging: box.geometryViewXValueChanging(box, value)
        onYValueChanging: box.geometryViewYValueChanging(box, value)
        onWidthValueChanging: box.geometryViewWidthValueChanging(box, value)
        onHeightValueChanging: box.geometryViewHeightValueChanging(box, value)
        onWidthHeightValueChanging: box.geometryViewWidthHeightValueChanging(box, widthValue, heightValue)
        onCornerOffsetChanging: box.geometryViewCornerOffsetChanging(box, cornerIndex, xOffset, yOffset)
        onBeforeValueChanging: box.geometryViewBeforeValueChanging(box)
        onAfterValueChanging: box.geometryViewAfterValueChanging(box)
        onCornerIndexChanged: box.geometryViewCornerIndexChanged(box, index)
        onLockAspectRatioChanged: stored.lockAspectRatio = lockAspectRatio
    }

    // A press outside while editing ends the editing instead of closing.
    Connections {
        target: app

        function onMousePressEventFilterMouseButtonPressed(pos) {
            if (box.visible && geometryView.isEditing)
                geometryView.clearAllInputFocus()
        }
    }

    NaviLeftAreaWatch {
        box: box
        onClicked: box.layoutNaviLeftAreaClicked()
    }

    Component.onCompleted: geometryView.setLockAspectRatio(stored.lockAspectRatio)
}
