import QtQuick 2.15
import "../popups"

// The segment's placement in the embedded geometry view, with the inspector's commands; editable while the
// transform frame is shown. Its values come from the segment again whenever the frame moved it. As a twin, the
// placement of the selected keyframe span's begin or end state.
CommonEditingView {
    id: row

    signal geometryRotationValueChanged(real value)
    signal geometryXValueChanged(real value)
    signal geometryYValueChanged(real value)
    signal geometryWidthValueChanged(real value)
    signal geometryHeightValueChanged(real value)
    signal geometryWidthHeightValueChanged(real widthValue, real heightValue)
    signal geometryCornerOffsetChanged(int cornerIndex, real xOffset, real yOffset)
    signal geometryRotationValueChanging(real value)
    signal geometryXValueChanging(real value)
    signal geometryYValueChanging(real value)
    signal geometryWidthValueChanging(real value)
    signal geometryHeightValueChanging(real value)
    signal geometryWidthHeightValueChanging(real widthValue, real heightValue)
    signal geometryCornerOffsetChanging(int cornerIndex, real xOffset, real yOffset)
    signal beforeGeometryValueChanging()
    signal afterGeometryValueChanging()
    signal geometryCornerIndexChanged(int cornerIndex)
    signal maintainAspectRatioAction()
    signal restoreDefaultAction()
    signal cropAction()
    signal rotateClockwiseAction()
    signal rotateCounterClockwiseAction()
    signal flipHorizontalAction()
    signal flipVerticalAction()
    signal perspectiveAction()

    function _show(translation, scale, rotation, horizontalFlip, verticalFlip, perspective, cornerOffsets) {
        const view = contentView
        view.setValues(translation.x, translation.y, scale.x, scale.y, rotation)
        view.setFlipValues(horizontalFlip, verticalFlip)
        view.setPerspectiveMode(perspective)
        view.setAllCornerOffsets(cornerOffsets)
    }

    function updateValues(segment) {
        _show(segment.userTransformTranslation(), segment.userTransformScale(), segment.userTransformRotation(),
              segment.userTransformHorizontalFlip(), segment.userTransformVerticalFlip(), segment.perspectiveEnabled(),
              [segment.userPoint0Offset(), segment.userPoint1Offset(), segment.userPoint2Offset(),
               segment.userPoint3Offset()])
    }

    loadTransitionValues: function (segment, tId, isBegin) {
        _show(segment.transitionTranslation(tId, isBegin), segment.transitionScale(tId, isBegin),
              segment.transitionRotation(tId, isBegin), segment.transitionHorizontalFlip(tId, isBegin),
              segment.transitionVerticalFlip(tId, isBegin), segment.perspectiveEnabled(),
              [segment.transitionPoint0Offset(tId, isBegin), segment.transitionPoint1Offset(tId, isBegin),
               segment.transitionPoint2Offset(tId, isBegin), segment.transitionPoint3Offset(tId, isBegin)])
    }

    function updateCornerIndex(index) {
        contentView.setCurrentCornerIndex(index)
    }

    function updateControls(frameShown, timeInRange) {
        editingEnabled = frameShown
        contentView.setControlsEnabled(editingEnabled)
    }

    contentId: transitionEditing ? 190 : 60
    contentComponent: GeometryView {
        objectName: row.transitionEditing ? "inspectorTransitionGeometryView" : "inspectorGeometryView"
        embed: true
        onRotationValueChanged: row.geometryRotationValueChanged(value)
        onXValueChanged: row.geometryXValueChanged(value)
        onYValueChanged: row.geometryYValueChanged(value)
        onWidthValueChanged: row.geometryWidthValueChanged(value)
        onHeightValueChanged: row.geometryHeightValueChanged(value)
        onWidthHeightValueChanged: row.geometryWidthHeightValueChanged(widthValue, heightValue)
        onCornerOffsetChanged: row.geometryCornerOffsetChanged(cornerIndex, xOffset, yOffset)
        onRotationValueChanging: row.geometryRotationValueChanging(value)
        onXValueChanging: row.geometryXValueChanging(value)
        onYValueChanging: row.geometryYValueChanging(value)
        onWidthValueChanging: row.geometryWidthValueChanging(value)
        onHeightValueChanging: row.geometryHeightValueChanging(value)
        onWidthHeightValueChanging: row.geometryWidthHeightValueChanging(widthValue, heightValue)
        onCornerOffsetChanging: row.geometryCornerOffsetChanging(cornerIndex, xOffset, yOffset)
        onBeforeValueChanging: row.beforeGeometryValueChanging()
        onAfterValueChanging: row.afterGeometryValueChanging()
        onCornerIndexChanged: row.geometryCornerIndexChanged(index)
        onMaintainAspectRatioButtonClicked: row.maintainAspectRatioAction()
        onRestoreDefaultButtonClicked: row.restoreDefaultAction()
        onCropButtonClicked: row.cropAction()
        onRotateClockwiseButtonClicked: row.rotateClockwiseAction()
        onRotateCounterClockwiseButtonClicked: row.rotateCounterClockwiseAction()
        onFlipHorizontalButtonClicked: row.flipHorizontalAction()
        onFlipVerticalButtonClicked: row.flipVerticalAction()
        onPerspectiveButtonClicked: row.perspectiveAction()
    }
}
