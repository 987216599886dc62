import QtQuick 2.15
import "../popups"

// The segment's placement in the embedded geometry view, with the inspector's commands; editable while the
// transform frame is shown. Its values come from the segment again whenever the frame moved it.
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

    function updateValues(segment) {
        const view = contentView
        const t = segment.userTransformTranslation(), s = segment.userTransformScale()
        view.setValues(t.x, t.y, s.x, s.y, segment.userTransformRotation())
        view.setFlipValues(segment.userTransformHorizontalFlip(), segment.userTransformVerticalFlip())
        view.setPerspectiveMode(segment.perspectiveEnabled())
        view.setAllCornerOffsets([segment.userPoint0Offset(), segment.userPoint1Offset(), segment.userPoint2Offset(),
                                  segment.userPoint3Offset()])
    }

    function updateCornerIndex(index) {
        contentView.setCurrentCornerIndex(index)
    }

    function updateControls(frameShown, timeInRange) {
        editingEnabled = frameShown
        contentView.setControlsEnabled(editingEnabled)
    }

    contentId: 60
    contentComponent: GeometryView {
        objectName: "inspectorGeometryView"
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
