import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "../customs"
import "../later.js" as Later

// The value editor of the numeric segment properties: a titled slider with step buttons and its value, and by
// layout (loadContentOfType) a colour button, a switch, a second and a third slider, the shadow-offset pad or the
// chroma-key controls. It never touches a segment: "Changing" signals come while the user drags, holds a button,
// turns the wheel or presses an arrow key (the host previews them), "Changed" signals once per gesture (the host
// stores them with one undo step). While doNotEmitValueChangement is true nothing leaves the view.
Item {
    id: view

    enum SliderViewType {
        Type_SliderView = 0,
        Type_SliderColorView = 1,
        Type_SliderColor2SlidersView = 2,
        Type_SliderColor1Switch2SlidersView = 3,
        Type_SliderColorShadowView = 4,
        Type_SliderColorChromaKeyView = 5
    }

    property string title: "Title"
    property int tag: 0
    property real minValue: 0
    property real maxValue: 1
    property real valueStep: 0.2
    property bool forSpeed: false
    property bool displayPercent: false
    property color color: "transparent"
    property Item popupParent: null
    property rect playbackViewRect: Qt.rect(0, 0, 0, 0)
    // The colour grid's dropper picks from this controller's preview picture, shown under colorPickingParent; without
    // a controller the grid has no dropper.
    property AVMainController mainController: null
    property Item colorPickingParent: popupParent
    property string title2: "Title2"
    property real minValue2: 0
    property real maxValue2: 1
    property real valueStep2: 0.2
    property string title3: "Title3"
    property real minValue3: 0
    property real maxValue3: 1
    property real valueStep3: 0.2
    property string title4: "Title4"
    property bool forChromaKey: false
    property string switchTitle: "Switch"
    property bool doNotEmitValueChangement: false
    property int viewType: SliderView.Type_SliderView
    readonly property bool isColor2SlidersView: viewType === SliderView.Type_SliderColor2SlidersView
                                                || viewType === SliderView.Type_SliderColor1Switch2SlidersView
                                                || viewType === SliderView.Type_SliderColorChromaKeyView
    readonly property bool isShadowView: viewType === SliderView.Type_SliderColorShadowView
    readonly property real value: mainRow.value
    readonly property real value2: row2.value
    readonly property real value3: row3.value
    readonly property bool switchValue: toggle.checked
    readonly property size shadowOffset: Qt.size(pad.offsetX, pad.offsetY)
    readonly property bool colorGridOpen: _colorBox !== null

    signal sliderViewValueChanging(real value)
    signal sliderViewValueChanged(real value)
    signal sliderViewValue2Changing(real value)
    signal sliderViewValue2Changed(real value)
    signal sliderViewValue3Changing(real value)
    signal sliderViewValue3Changed(real value)
    signal sliderViewColorChanged(color color)
    signal sliderViewSwitchValueChanged(bool on)
    signal sliderViewShadowOffsetChanging(size offset)
    signal sliderViewShadowOffsetChanged(size offset)
    signal sliderViewValuesChanged(real value2, real value3, color color)

    property bool _controlsEnabled: true
    property bool _aboveZero: true
    property bool _switchOn: true
    property real _rulerValue: 0
    property real _rulerGranularity: 0
    property bool _sticking: false
    property bool _rulerSuspended: false
    property var _colorBox: null

    readonly property bool _hasMainSlider: viewType !== SliderView.Type_SliderColorChromaKeyView
    readonly property bool _hasColor: viewType !== SliderView.Type_SliderView
    readonly property bool _hasSwitch: viewType === SliderView.Type_SliderColor1Switch2SlidersView
                                       || viewType === SliderView.Type_SliderColorChromaKeyView
    readonly property bool _hasSecond: isColor2SlidersView || isShadowView
    readonly property bool _hasThird: isColor2SlidersView
    readonly property bool _subEnabled: forChromaKey ? _controlsEnabled && _switchOn
                                                     : _controlsEnabled && _aboveZero && _switchOn

    function loadContentOfType(type) {
        viewType = type
        forChromaKey = type === SliderView.Type_SliderColorChromaKeyView
    }

    // The main value, ignored outside the range.
    function setValue(v) {
        if (v < Math.min(minValue, maxValue) || v > Math.max(minValue, maxValue))
            return
        mainRow.load(v)
        if (isShadowView)
            pad.shadowAlpha = v
    }

    function setValue2(v) {
        row2.load(Math.max(minValue2, Math.min(maxValue2, v)))
    }

    function setValue3(v) {
        row3.load(Math.max(minValue3, Math.min(maxValue3, v)))
    }

    function setSwitchValue(on) {
        const silent = doNotEmitValueChangement
        doNotEmitValueChangement = true
        toggle.checked = on
        doNotEmitValueChangement = silent
        _switchOn = on
    }

    function setShadowOffset(size) {
        pad.setOffset(size.width, size.height)
    }

    function setSliderThumbStickOnMiddleRuler(v, granularity) {
        _rulerValue = v
        _rulerGranularity = Math.abs(granularity)
        _sticking = true
    }

    function updateEnablesOnSliderValueChanged(aboveZero) {
        _aboveZero = aboveZero
    }

    function updateEnablesOnSwitchChanged(on) {
        _switchOn = on
    }

    function isControlsEnabled() {
        return forChromaKey ? toggle.checked : _controlsEnabled
    }

    function setControlsEnabled(enabled) {
        _controlsEnabled = enabled
    }

    function popupRepositioned() {
        if (_colorBox)
            _colorBox.position = _centre()
    }

    function _centre() {
        return popupParent ? view.mapToItem(popupParent, view.width / 2, view.height / 2) : Qt.point(0, 0)
    }

    // The main label: speed, per cent, or decimals by the range and the step.
    function _mainLabel(v) {
        if (forSpeed)
            return (v * 0.25 + 0.25).toFixed(2) + "X"
        if (displayPercent)
            return Math.floor(v * 100) + "%"
        if (maxValue > 2)
            return valueStep < 0.1 ? v.toFixed(2) : v.toFixed(1)
        return v.toFixed(2)
    }

    function _mainParse(text) {
        const t = text.replace(/[xX%]$/, "")
        const v = Number(t)
        if (isNaN(v))
            return NaN
        if (forSpeed)
            return Math.round((v - 0.25) / 0.25)
        return displayPercent ? v / 100 : v
    }

    function _loadedLabel(v) {
        return forChromaKey ? Math.round(v).toString() : v.toFixed(1)
    }

    function _draggedLabel(v, stepSize, maximum) {
        return stepSize === 1 && maximum === 100 ? Math.round(v).toString() : v.toFixed(1)
    }

    function _dragFilter(v) {
        if (forSpeed)
            v = Math.floor(v + 0.25)
        if (_sticking && !_rulerSuspended && Math.abs(v - _rulerValue) <= _rulerGranularity)
            v = _rulerValue
        return v
    }

    function _openColorGrid() {
        if (!popupParent)
            return
        const component = Qt.createComponent("PopupColorMatrixViewBox.qml")
        _colorBox = component.createObject(popupParent, {position: _centre(), color: view.color,
                                                         playbackViewRect: view.playbackViewRect,
                                                         mainController: view.mainController,
                                                         colorPickingParent: view.colorPickingParent})
        _colorBox.colorSelected.connect(function (box, chosen) {
            view.color = chosen
            box.close()
            if (!view.doNotEmitValueChangement)
                view.sliderViewColorChanged(chosen)
        })
        _colorBox.closed.connect(function () {
            const box = view._colorBox
            view._colorBox = null
            if (box)
                box.destroy()
        })
        _colorBox.open()
    }

    function _restoreChromaKeyDefaults() {
        const silent = doNotEmitValueChangement
        doNotEmitValueChangement = true
        setValue2(app.SegmentDefaultChromaKeySensitivity)
        setValue3(app.SegmentDefaultChromaKeySmoothing)
        view.color = app.SegmentDefaultChromaKeyColor
        doNotEmitValueChangement = silent
        if (!doNotEmitValueChangement)
            sliderViewValuesChanged(row2.value, row3.value, view.color)
    }

    implicitWidth: 300
    implicitHeight: column.implicitHeight

    onPlaybackViewRectChanged: if (_colorBox) _colorBox.playbackViewRect = playbackViewRect

    Column {
        id: column

        width: parent.width
        spacing: 6

        Item {
            id: titleLine

            width: parent.width
            height: Math.max(26, titleText.implicitHeight)

            // The title takes what the chroma key's controls leave of the line, on a second line when a language
            // needs more.
            Text {
                id: titleText

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (chromaKeyControls.visible ? chromaKeyControls.width + 8 : 0)
                text: view.title
                color: "#36C8FF"
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }

            // The chroma key's switch and options sit on the title's line.
            Row {
                id: chromaKeyControls

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                visible: view.forChromaKey

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.switchTitle
                    color: "white"
                    font.pixelSize: 13
                    opacity: view._controlsEnabled ? 1 : 0.4
                }
                // The switch's place.
                Item {
                    width: toggle.width
                    height: toggle.height
                }
                CustomIconButton {
                    id: optionsButton

                    objectName: "sliderViewOptionsButton"
                    anchors.verticalCenter: parent.verticalCenter
                    iconSource: "qrc:/images/toolbar/more.svg"
                    enabled: view._subEnabled
                    onClicked: {
                        const menu = optionsMenuComponent.createObject(view.popupParent ? view.popupParent : view)
                        menu.addCommand(1, qsTr("Restore default values"))
                        menu.commandClicked.connect(function () { view._restoreChromaKeyDefaults() })
                        const at = optionsButton.mapToItem(menu.parent, optionsButton.width / 2, optionsButton.height)
                        menu.x = at.x - menu.width / 2
                        menu.y = at.y
                        menu.open()
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: mainRow.implicitHeight
            visible: view._hasMainSlider

            SliderRow {
                id: mainRow

                objectPrefix: "sliderViewMain"
                anchors.left: parent.left
                anchors.right: colorButton.visible ? colorButton.left : parent.right
                anchors.rightMargin: colorButton.visible ? 8 : 0
                anchors.verticalCenter: parent.verticalCenter
                minValue: view.minValue
                maxValue: view.maxValue
                step: view.forSpeed ? 1 : view.valueStep
                loading: view.doNotEmitValueChangement
                format: view._mainLabel
                parse: view._mainParse
                dragFilter: view._dragFilter
                enabled: view._controlsEnabled
                onStepping: view._rulerSuspended = on
                onChanging: {
                    if (view.isShadowView)
                        pad.shadowAlpha = value
                    view.sliderViewValueChanging(value)
                }
                onChanged: {
                    view.updateEnablesOnSliderValueChanged(value > 0)
                    view.sliderViewValueChanged(value)
                }
            }

            ColorButton {
                id: colorButton

                objectName: "sliderViewColorButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: view._hasColor && !view.forChromaKey
                enabled: view._controlsEnabled
                color: view.color
                onClicked: view._openColorGrid()
            }
        }

        // The switch row of the border layout.
        Item {
            id: switchLine

            width: parent.width
            height: 30
            visible: view._hasSwitch && !view.forChromaKey

            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: view.switchTitle
                color: "white"
                font.pixelSize: 13
                opacity: toggle.enabled ? 1 : 0.4
            }
        }

        Text {
            id: label2

            anchors.left: parent.left
            text: view.title2
            color: "white"
            font.pixelSize: 13
            visible: view._hasSecond
            opacity: view._subEnabled ? 1 : 0.4
        }

        SliderRow {
            id: row2

            objectPrefix: "sliderViewSecond"
            width: parent.width
            visible: view._hasSecond
            minValue: view.minValue2
            maxValue: view.maxValue2
            step: view.valueStep2
            loading: view.doNotEmitValueChangement
            format: function (v) { return view._draggedLabel(v, view.valueStep2, view.maxValue2) }
            enabled: view._subEnabled
            onChanging: {
                if (view.isShadowView)
                    pad.shadowRadius = value * 2
                view.sliderViewValue2Changing(value)
            }
            onChanged: view.sliderViewValue2Changed(value)
        }

        Text {
            anchors.left: parent.left
            text: view.title3
            color: "white"
            font.pixelSize: 13
            visible: view._hasThird
            opacity: view._subEnabled ? 1 : 0.4
        }

        SliderRow {
            id: row3

            objectPrefix: "sliderViewThird"
            width: parent.width
            visible: view._hasThird
            minValue: view.minValue3
            maxValue: view.maxValue3
            step: view.valueStep3
            loading: view.doNotEmitValueChangement
            format: function (v) { return view._draggedLabel(v, view.valueStep3, view.maxValue3) }
            enabled: view._subEnabled
            onChanging: view.sliderViewValue3Changing(value)
            onChanged: view.sliderViewValue3Changed(value)
        }

        // The chroma key's colour row.
        Item {
            width: parent.width
            height: 36
            visible: view.forChromaKey

            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: view.title4
                color: "white"
                font.pixelSize: 13
                opacity: view._subEnabled ? 1 : 0.4
            }
            ColorButton {
                objectName: "sliderViewKeyColorButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: view._subEnabled
                color: view.color
                onClicked: view._openColorGrid()
            }
        }

        ShadowOffsetPad {
            id: pad

            visible: view.isShadowView
            enabled: view._subEnabled
            onOffsetChanging: if (!view.doNotEmitValueChangement) view.sliderViewShadowOffsetChanging(offset)
            onOffsetChanged: if (!view.doNotEmitValueChangement) view.sliderViewShadowOffsetChanged(offset)
        }
    }

    // The switch floats over its row (the border layout) or the title's line (the chroma key).
    CustomSwitch {
        id: toggle

        objectName: "sliderViewSwitch"
        parent: view.forChromaKey ? titleLine : switchLine
        anchors.right: parent.right
        anchors.rightMargin: view.forChromaKey ? 32 : 0
        anchors.verticalCenter: parent.verticalCenter
        visible: view._hasSwitch
        enabled: view.forChromaKey ? view._controlsEnabled : view._controlsEnabled && view._aboveZero
        onToggled: {
            view._switchOn = checked
            if (!view.doNotEmitValueChangement)
                view.sliderViewSwitchValueChanged(checked)
        }
    }

    Component {
        id: optionsMenuComponent

        TextPopupMenu {
            objectName: "sliderViewOptionsMenu"
            backColor: "#E6191A1C"
            selectedBackColor: "#2C2E32"
        }
    }

    // A gesture that waits for its commit is reported before the view goes (the rows do it themselves).
    Component.onDestruction: if (pad.pendingOffset) pad.commit()
}
