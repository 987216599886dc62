import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import ".."
import "../customs"
import "../popups"
import "../later.js" as Later

// The drawing tuning strip. Its first row is, by textPictureTuning, the line width (0: label, decrease, wedge
// slider from 0.5 to 320 pixels, increase), the text tool's controls (1: edit the text, alignment, size, font, done)
// or the picture tool's (2: open a picture, size, done); its second row is the hardness (label, decrease, slider
// from 0 to 1, increase). In rubber mode the width and hardness rows show and change the rubber's values. Every
// value is kept across sessions (DrawingTuningViewProperties, the picture size excepted). Dragging a slider or
// holding a button raises the Changing signal with each value and the Changed signal once the gesture ends; the
// text size and picture size open the slider popup, the font button the font popup, over popupParentView (the
// strip's parent when null). The strip never touches the canvas.
Rectangle {
    id: tuning

    property alias lineWidth: properties.lineWidth
    property alias hardness: properties.hardness
    property alias rubberLineWidth: properties.rubberLineWidth
    property alias rubberHardness: properties.rubberHardness
    property alias textSize: properties.textSize
    property alias textFont: properties.textFont
    property alias textStyle: properties.textStyle
    property alias textAlign: properties.textAlign
    property alias pictureSize: properties.pictureSize
    property bool rubberMode: false
    property int textPictureTuning: 0
    property Item popupParentView: null
    property bool embed: false

    signal tuningLineWidthChanging(var tuningView, real value)
    signal tuningLineWidthChanged(var tuningView, real value)
    signal tuningHardnessChanging(var tuningView, real value)
    signal tuningHardnessChanged(var tuningView, real value)
    signal tuningEditTextPressed(var tuningView)
    signal tuningTextAlignChanged(var tuningView, int align)
    signal tuningTextSizeChanged(var tuningView, int size)
    signal tuningTextFontChanged(var tuningView, string name, string style)
    signal tuningTextDonePressed(var tuningView)
    signal tuningOpenPicturePressed(var tuningView, rect buttonRect)
    signal tuningPictureDonePressed(var tuningView)
    signal tuningPictureSizeChanged(var tuningView, real size)
    signal tuningPopupLayoutNaviLeftAreaClicked(var tuningView)

    readonly property real _width: rubberMode ? rubberLineWidth : lineWidth
    readonly property real _hardness: rubberMode ? rubberHardness : hardness
    readonly property int _rowHeight: 34
    property var _popup: null
    property Item _popupButton: null

    function setTextDoneBtnEnabled(enabled) {
        textDone.enabled = enabled
    }

    function setPictureDoneBtnEnabled(enabled) {
        pictureDone.enabled = enabled
    }

    function geometry() {
        return Qt.rect(x, y, width, height)
    }

    function setGeometry(rect) {
        x = rect.x
        y = rect.y
        width = rect.width
        height = rect.height
    }

    function _writeWidth(value) {
        if (rubberMode)
            rubberLineWidth = value
        else
            lineWidth = value
    }

    function _writeHardness(value) {
        if (rubberMode)
            rubberHardness = value
        else
            hardness = value
    }

    // Left, right, centre, left again; any other value goes to left.
    function _nextAlignment(align) {
        if (align === Qt.AlignLeft)
            return Qt.AlignRight
        if (align === Qt.AlignRight)
            return Qt.AlignHCenter
        return Qt.AlignLeft
    }

    function _alignmentIcon(align) {
        if (align === Qt.AlignLeft)
            return "qrc:/images/drawing/text_align_left"
        if (align === Qt.AlignRight)
            return "qrc:/images/drawing/text_align_right"
        return "qrc:/images/drawing/text_align_center"
    }

    function _popupHost() {
        return popupParentView ? popupParentView : parent
    }

    function _anchorOf(button) {
        return button.mapToItem(_popupHost(), button.width / 2, 0)
    }

    function _closePopup() {
        if (_popup) {
            _popup.close()
            _popup.destroy()
        }
        _popup = null
        _popupButton = null
    }

    function _openPopup(component, button, properties) {
        _closePopup()
        properties.position = _anchorOf(button)
        if (embed)
            properties.backgroundColor = "#f42c2e32"
        _popup = component.createObject(_popupHost(), properties)
        _popupButton = button
        _popup.closed.connect(function () { Qt.callLater(tuning._closePopup) })
        _popup.open()
    }

    // The open popup stays at its button.
    function _followPopup() {
        if (_popup && _popupButton)
            _popup.position = _anchorOf(_popupButton)
    }

    function _openTextSize() {
        _openPopup(sliderBoxComponent, textSizeButton, {
            title: qsTr("Text Size"), tag: PopupSliderViewBox.Drawing_Tuning_View_Text_Size_Popup_Slider_View_Tag,
            minValue: 1, maxValue: 960, step: 1, value: textSize
        })
    }

    function _openPictureSize() {
        _openPopup(sliderBoxComponent, pictureSizeButton, {
            title: qsTr("Picture Size"),
            tag: PopupSliderViewBox.Drawing_Tuning_View_Picture_Size_Popup_Slider_View_Tag,
            minValue: 0.011, maxValue: 4.0, step: 0.01, value: pictureSize, displayPercent: true
        })
    }

    function _openFonts() {
        _openPopup(fontsBoxComponent, fontButton, { fontName: textFont, fontStyle: textStyle })
    }

    function _sliderValue(popupBox, value) {
        if (popupBox.tag === PopupSliderViewBox.Drawing_Tuning_View_Text_Size_Popup_Slider_View_Tag) {
            textSize = value
            tuningTextSizeChanged(tuning, Math.round(value))
        } else {
            pictureSize = value
            tuningPictureSizeChanged(tuning, value)
        }
    }

    objectName: "drawingTuningView"
    color: "#f307080a"
    radius: 10
    onXChanged: _followPopup()
    onYChanged: _followPopup()
    onWidthChanged: _followPopup()
    onHeightChanged: _followPopup()
    Component.onDestruction: _closePopup()

    DrawingTuningViewProperties {
        id: properties
    }

    Column {
        id: rows

        anchors.fill: parent
        anchors.margins: 10
        spacing: Math.max(0, (height - 2 * tuning._rowHeight) / 2)

        // ---- the first row: line width, text or picture ----
        Item {
            width: parent.width
            height: tuning._rowHeight

            Item {
                anchors.fill: parent
                visible: tuning.textPictureTuning === 0

                Text {
                    id: widthLabel

                    objectName: "drawingTuningLineWidthLabel"
                    width: 64
                    anchors.verticalCenter: parent.verticalCenter
                    color: "white"
                    font.pixelSize: 13
                    text: tuning._width.toFixed(1) + " px"
                    horizontalAlignment: Text.AlignLeft
                }

                CustomIconButton {
                    id: widthDecrease

                    objectName: "drawingTuningLineWidthDecrease"
                    anchors.left: widthLabel.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconSource: "qrc:/images/value_decrease"
                    onPressedChanged: pressed ? widthStepper.press(-1) : widthStepper.release()
                }

                DrawingTuningLineWidthSlider {
                    id: widthSlider

                    objectName: "drawingTuningLineWidthSlider"
                    anchors.left: widthDecrease.right
                    anchors.right: widthIncrease.left
                    anchors.margins: 6
                    anchors.verticalCenter: parent.verticalCenter
                    from: 0.5
                    to: 320
                    onMoved: {
                        tuning._writeWidth(value)
                        tuning.tuningLineWidthChanging(tuning, value)
                    }
                    onPressedChanged: if (!pressed) tuning.tuningLineWidthChanged(tuning, value)
                }

                CustomIconButton {
                    id: widthIncrease

                    objectName: "drawingTuningLineWidthIncrease"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconSource: "qrc:/images/value_increase"
                    onPressedChanged: pressed ? widthStepper.press(1) : widthStepper.release()
                }
            }

            Row {
                anchors.fill: parent
                spacing: 8
                visible: tuning.textPictureTuning === 1

                TooltipButton {
                    objectName: "drawingTuningEditText"
                    anchors.verticalCenter: parent.verticalCenter
                    iconSize: 24
                    iconSource: "qrc:/images/drawing/text_edit"
                    tipText: qsTr("Edit Text")
                    onClicked: tuning.tuningEditTextPressed(tuning)
                }

                TooltipButton {
                    objectName: "drawingTuningTextAlign"
                    anchors.verticalCenter: parent.verticalCenter
                    iconSize: 24
                    iconSource: tuning._alignmentIcon(tuning.textAlign)
                    tipText: qsTr("Text Alignment")
                    onClicked: {
                        tuning.textAlign = tuning._nextAlignment(tuning.textAlign)
                        tuning.tuningTextAlignChanged(tuning, tuning.textAlign)
                    }
                }

                Flow {
                    width: Math.max(0, parent.width - 3 * 40 - 3 * parent.spacing)
                    anchors.verticalCenter: parent.verticalCenter
                    flow: tuning.embed ? Flow.TopToBottom : Flow.LeftToRight
                    spacing: 8

                    TextButton {
                        id: textSizeButton

                        objectName: "drawingTuningTextSize"
                        text: Math.floor(tuning.textSize) + " pt"
                        onClicked: Later.after(tuning, 200, tuning._openTextSize)
                    }

                    TextButton {
                        id: fontButton

                        objectName: "drawingTuningTextFont"
                        text: tuning.textStyle === "" ? tuning.textFont : tuning.textFont + "-" + tuning.textStyle
                        onClicked: Later.after(tuning, 200, tuning._openFonts)
                    }
                }

                TooltipButton {
                    id: textDone

                    objectName: "drawingTuningTextDone"
                    anchors.verticalCenter: parent.verticalCenter
                    iconSize: 24
                    iconSource: "qrc:/images/drawing/done"
                    tipText: qsTr("Done")
                    onClicked: tuning.tuningTextDonePressed(tuning)
                }
            }

            Row {
                anchors.fill: parent
                spacing: 8
                visible: tuning.textPictureTuning === 2

                TooltipButton {
                    id: openPicture

                    objectName: "drawingTuningOpenPicture"
                    anchors.verticalCenter: parent.verticalCenter
                    iconSize: 24
                    iconSource: "qrc:/images/drawing/picture_open"
                    tipText: qsTr("Insert a Picture")
                    onClicked: {
                        var host = tuning._popupHost()
                        var corner = openPicture.mapToItem(host, 0, 0)
                        tuning.tuningOpenPicturePressed(tuning, Qt.rect(corner.x, corner.y, openPicture.width,
                                                                        openPicture.height))
                    }
                }

                TextButton {
                    id: pictureSizeButton

                    objectName: "drawingTuningPictureSize"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Math.floor(tuning.pictureSize * 100 + 1e-6) + "%"
                    onClicked: Later.after(tuning, 200, tuning._openPictureSize)
                }

                TooltipButton {
                    id: pictureDone

                    objectName: "drawingTuningPictureDone"
                    anchors.verticalCenter: parent.verticalCenter
                    iconSize: 24
                    iconSource: "qrc:/images/drawing/done"
                    tipText: qsTr("Done")
                    onClicked: tuning.tuningPictureDonePressed(tuning)
                }
            }
        }

        // ---- the second row: hardness ----
        Item {
            width: parent.width
            height: tuning._rowHeight

            Text {
                id: hardnessLabel

                objectName: "drawingTuningHardnessLabel"
                width: 64
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                font.pixelSize: 13
                text: tuning._hardness.toFixed(2)
                horizontalAlignment: Text.AlignLeft
            }

            CustomIconButton {
                id: hardnessDecrease

                objectName: "drawingTuningHardnessDecrease"
                anchors.left: hardnessLabel.right
                anchors.verticalCenter: parent.verticalCenter
                iconSource: "qrc:/images/value_decrease"
                onPressedChanged: pressed ? hardnessStepper.press(-1) : hardnessStepper.release()
            }

            DrawingTuningHardnessSlider {
                id: hardnessSlider

                objectName: "drawingTuningHardnessSlider"
                anchors.left: hardnessDecrease.right
                anchors.right: hardnessIncrease.left
                anchors.margins: 6
                anchors.verticalCenter: parent.verticalCenter
                from: 0
                to: 1
                onMoved: {
                    tuning._writeHardness(value)
                    tuning.tuningHardnessChanging(tuning, value)
                }
                onPressedChanged: if (!pressed) tuning.tuningHardnessChanged(tuning, value)
            }

            CustomIconButton {
                id: hardnessIncrease

                objectName: "drawingTuningHardnessIncrease"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconSource: "qrc:/images/value_increase"
                onPressedChanged: pressed ? hardnessStepper.press(1) : hardnessStepper.release()
            }
        }
    }

    // The sliders follow the values, however they change (the sliders themselves, the buttons, rubber mode).
    Binding {
        target: widthSlider
        property: "value"
        value: tuning._width
    }

    Binding {
        target: hardnessSlider
        property: "value"
        value: tuning._hardness
    }

    ValueStepper {
        id: widthStepper

        step: 1.0
        from: 0.5
        to: 320
        read: function () { return tuning._width }
        write: tuning._writeWidth
        onChanging: tuning.tuningLineWidthChanging(tuning, value)
        onChanged: tuning.tuningLineWidthChanged(tuning, value)
    }

    ValueStepper {
        id: hardnessStepper

        step: 0.05
        from: 0
        to: 1
        read: function () { return tuning._hardness }
        write: tuning._writeHardness
        onChanging: tuning.tuningHardnessChanging(tuning, value)
        onChanged: tuning.tuningHardnessChanged(tuning, value)
    }

    Component {
        id: sliderBoxComponent

        PopupSliderViewBox {
            onSliderViewValueChanging: tuning._sliderValue(popupBox, value)
            onSliderViewValueChanged: tuning._sliderValue(popupBox, value)
        }
    }

    Component {
        id: fontsBoxComponent

        PopupFontsViewBox {
            onFontsViewFontChanged: {
                tuning.textFont = name
                tuning.textStyle = style
                tuning.tuningTextFontChanged(tuning, name, style)
            }
            onHowToInstallUserFontsClicked: app.showUserHelp("my_fonts")
        }
    }
}
