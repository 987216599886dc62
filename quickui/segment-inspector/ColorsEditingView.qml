import QtQuick 2.15
import "../popups"

// The segment's nine colour adjustments and its schemes in the embedded colour adjustment view, editable while the
// transform frame is shown; a row it expands is scrolled into view. As a twin, the adjustments of the selected
// keyframe span's begin or end state.
CommonEditingView {
    id: row

    signal colorChanging(var colorsView, int channel, int value)
    signal colorChanged(var colorsView, int channel, int value)
    signal colorSchemeChanged(var colorsView, int saturation, int brightness, int contrast, int whiteBalance,
                              int exposure, int hue, int red, int green, int blue)
    signal colorApplyToAllSegmentsRequested(var colorsView, int saturation, int brightness, int contrast,
                                            int whiteBalance, int exposure, int hue, int red, int green, int blue)
    signal makeItemViewVisible(rect rect)

    function updateValues(segment) {
        contentView.setValues(segment.colorSaturation(), segment.colorBrightness(), segment.colorContrast(),
                              segment.colorWhiteBalance(), segment.colorExposure(), segment.colorHue(),
                              segment.colorRed(), segment.colorGreen(), segment.colorBlue())
    }

    loadTransitionValues: function (segment, tId, isBegin) {
        contentView.setValues(segment.transitionColorSaturation(tId, isBegin),
                              segment.transitionColorBrightness(tId, isBegin),
                              segment.transitionColorContrast(tId, isBegin),
                              segment.transitionColorWhiteBalance(tId, isBegin),
                              segment.transitionColorExposure(tId, isBegin), segment.transitionColorHue(tId, isBegin),
                              segment.transitionColorRed(tId, isBegin), segment.transitionColorGreen(tId, isBegin),
                              segment.transitionColorBlue(tId, isBegin))
    }

    function updateControls(frameShown, timeInRange) {
        editingEnabled = frameShown
        contentView.setControlsEnabled(editingEnabled)
    }

    contentId: transitionEditing ? 220 : 150
    contentComponent: ColorsView {
        objectName: row.transitionEditing ? "inspectorTransitionColorsView" : "inspectorColorsView"
        embed: true
        popupParent: row.popupParent
        onChannelChanging: row.colorChanging(this, channel, value)
        onChannelChanged: row.colorChanged(this, channel, value)
        onColorSchemeChanged: row.colorSchemeChanged(this, saturation, brightness, contrast, whiteBalance, exposure,
                                                     hue, red, green, blue)
        onColorApplyToAllSegmentsRequested: row.colorApplyToAllSegmentsRequested(this, saturation, brightness,
                                                                                 contrast, whiteBalance, exposure,
                                                                                 hue, red, green, blue)
        onMakeItemViewVisible: row.makeItemViewVisible(mapToItem(row.parent, rect.x, rect.y, rect.width,
                                                                 rect.height))
        Component.onCompleted: hideLastItemSeparator()
    }
}
