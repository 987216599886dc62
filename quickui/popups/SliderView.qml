import QtQuick 2.15
import "../customs"

// The value editor of one number: a title over a slider with a decrease button, the value's label and an increase
// button (the single-slider layout). It reports, never applies: sliderViewValueChanging(value) while the slider is
// dragged or a button held, sliderViewValueChanged(value) once per gesture (on release, and for the buttons 350 ms
// after the last release). Values loaded with setValue are silent. Label: the whole per cent with displayPercent;
// else two decimals below a maximum of 2 or a step below 0.1, one decimal otherwise.
Item {
    id: view

    property string title: "Title"
    property int tag: 0
    property real minValue: 0
    property real maxValue: 1
    property real valueStep: 0.2
    property bool displayPercent: false
    property bool doNotEmitValueChangement: false
    readonly property real value: slider.value

    signal sliderViewValueChanging(real value)
    signal sliderViewValueChanged(real value)

    property real _staged: 0

    // A value outside the range is ignored.
    function setValue(value) {
        if (value < Math.min(minValue, maxValue) || value > Math.max(minValue, maxValue))
            return
        doNotEmitValueChangement = true
        slider.value = value
        _staged = value
        doNotEmitValueChangement = false
    }

    function _label(value) {
        if (displayPercent)
            return Math.floor(value * 100 + 1e-6) + "%"
        if (maxValue > 2)
            return value.toFixed(valueStep < 0.1 ? 2 : 1)
        return value.toFixed(2)
    }

    function _moved() {
        if (!doNotEmitValueChangement)
            sliderViewValueChanging(slider.value)
    }

    function _released() {
        if (slider.value === _staged)
            return
        _staged = slider.value
        if (!doNotEmitValueChangement)
            sliderViewValueChanged(slider.value)
    }

    implicitWidth: 300
    implicitHeight: titleLabel.height + 8 + row.height
    Component.onDestruction: stepper.flush()

    Text {
        id: titleLabel

        objectName: "sliderViewTitle"
        text: view.title
        color: "#36C8FF"
        font.pixelSize: app.devicePad ? 15 : 13
    }

    Item {
        id: row

        y: titleLabel.height + 8
        width: parent.width
        height: 34

        CustomHorizontalSlider {
            id: slider

            objectName: "sliderViewSlider"
            anchors.left: parent.left
            anchors.right: decrease.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            from: view.minValue
            to: view.maxValue
            stepSize: view.valueStep
            onMoved: view._moved()
            onPressedChanged: if (!pressed) view._released()
        }

        CustomIconButton {
            id: decrease

            objectName: "sliderViewDecrease"
            anchors.right: label.left
            anchors.verticalCenter: parent.verticalCenter
            iconSource: "qrc:/images/value_decrease"
            onPressedChanged: pressed ? stepper.press(-1) : stepper.release()
        }

        Text {
            id: label

            objectName: "sliderViewValue"
            anchors.right: increase.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(36, implicitWidth + 8)
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: app.devicePad ? 15 : 13
            text: view._label(slider.value)
        }

        CustomIconButton {
            id: increase

            objectName: "sliderViewIncrease"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconSource: "qrc:/images/value_increase"
            onPressedChanged: pressed ? stepper.press(1) : stepper.release()
        }
    }

    ValueStepper {
        id: stepper

        step: view.valueStep
        from: view.minValue
        to: view.maxValue
        read: function () { return slider.value }
        write: function (value) { slider.value = value }
        onChanging: view._moved()
        onChanged: view._released()
    }
}
