import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/quickui/customs"

// The small controls: auto-repeat counts, the own slider's jumps, drags, clamping and steps, the standard slider
// and switch from the keyboard, both sliders in a scrolling panel leaving the wheel to it until aimed at, a disabled
// text button's look, swatch borders, the tooltip's side and the input dialog.
Item {
    id: root

    width: 800
    height: 600

    CustomIconButton {
        id: repeater

        x: 20
        y: 20
        width: 40
        height: 40
        iconSource: "qrc:/images/navi_undo.svg"
    }

    CustomHorizontalSlider {
        id: slider

        x: 100
        y: 100
        width: 218
        from: 0
        to: 100
    }

    CustomSlider {
        id: standardSlider

        x: 100
        y: 160
        width: 200
        from: 0
        to: 10
        stepSize: 1
    }

    CustomSwitch {
        id: toggle

        x: 100
        y: 220
    }

    ColorButton {
        id: swatch

        x: 100
        y: 280
    }

    Rectangle {
        id: tipTarget

        x: 400
        y: 5
        width: 40
        height: 30
    }

    Component {
        id: tooltipComponent

        CustomTooltip {
            text: "Split"
        }
    }

    ColorPickerView {
        id: picker

        x: 420
        y: 100
        width: 300
        height: 380
        color: "#ff0000"
    }

    SignalSpy {
        id: chosen

        target: picker
        signalName: "selectButtonClicked"
    }

    // A panel taller than its place, with both sliders well inside it.
    Component {
        id: scrollingPanelComponent

        Flickable {
            property alias own: ownInPanel
            property alias standard: standardInPanel

            x: 20
            y: 200
            width: 260
            height: 380
            contentWidth: width
            contentHeight: 1600
            boundsBehavior: Flickable.StopAtBounds

            CustomHorizontalSlider {
                id: ownInPanel

                y: 400
                width: 200
                from: 0
                to: 100
                stepSize: 1
                value: 50
            }

            CustomSlider {
                id: standardInPanel

                y: 400
                width: 200
                from: 0
                to: 10
                stepSize: 1
                value: 5
                visible: false
            }
        }
    }

    // A text button on a panel's black.
    Component {
        id: textButtonComponent

        Rectangle {
            property alias button: onPanel

            x: 300
            y: 20
            width: 160
            height: 50
            color: "black"

            TextButton {
                id: onPanel

                anchors.centerIn: parent
                text: "Remove"
            }
        }
    }

    Component {
        id: dialogComponent

        InputDialog {
            parent: root
        }
    }

    SignalSpy {
        id: clicks

        target: repeater
        signalName: "clicked"
    }

    SignalSpy {
        id: moves

        target: slider
        signalName: "moved"
    }

    TestCase {
        name: "Controls"
        when: windowShown

        function init() {
            clicks.clear()
            moves.clear()
            slider.value = 0
            slider.stepSize = 1
        }

        // Held for 1000 ms: clicks at 300, 400, ... 1000 ms (eight), and one more on release.
        function test_autoRepeat_data() {
            return [
                { tag: "held 1050 ms", autoRepeat: true, hold: 1050, clicks: 9 },
                { tag: "held 350 ms", autoRepeat: true, hold: 350, clicks: 2 },
                { tag: "short tap", autoRepeat: true, hold: 0, clicks: 1 },
                { tag: "held without auto-repeat", autoRepeat: false, hold: 1050, clicks: 1 },
            ]
        }

        function test_autoRepeat(data) {
            repeater.autoRepeat = data.autoRepeat
            const started = Date.now()
            mousePress(repeater)
            if (data.hold)
                wait(data.hold)
            mouseRelease(repeater)
            const held = Date.now() - started
            if (!data.autoRepeat || !data.hold) {
                compare(clicks.count, data.clicks)
                return
            }
            // A loaded machine may hold the button longer than asked: as many more clicks as the time held gives.
            const most = 2 + Math.max(0, Math.floor((held - 300) / 100))
            verify(clicks.count >= data.clicks && clicks.count <= most,
                   clicks.count + " clicks in " + held + " ms")
        }

        function test_releaseOutsideDoesNotClick() {
            repeater.autoRepeat = false
            mousePress(repeater)
            mouseMove(repeater, 200, 200)
            mouseRelease(repeater, 200, 200)
            compare(clicks.count, 0)
        }

        // A press at x on the track puts the thumb's centre there; the far ends give the range's ends, not beyond.
        function test_sliderPressJumps_data() {
            return [
                { tag: "far end", x: 218, value: 100 },
                { tag: "past the far end", x: 217.9, value: 100 },
                { tag: "start", x: 0, value: 0 },
                { tag: "middle", x: 109, value: 50 },
                { tag: "quarter", x: 9 + 50, value: 25 },
            ]
        }

        function test_sliderPressJumps(data) {
            mousePress(slider, data.x, slider.height / 2)
            fuzzyCompare(slider.value, data.value, 0.01)
            verify(slider.pressed)
            mouseRelease(slider, data.x, slider.height / 2)
            verify(!slider.pressed)
            compare(moves.count, data.value === 0 ? 0 : 1)
        }

        function test_sliderDragFollowsWithoutThresholdAndClamps() {
            slider.value = 50
            var thumbCentre = slider.handle.x + slider.handle.width / 2
            mousePress(slider, thumbCentre, slider.height / 2)
            compare(moves.count, 0, "a press on the thumb does not jump")
            mouseMove(slider, thumbCentre + 2, slider.height / 2)
            fuzzyCompare(slider.value, 51, 0.01)
            mouseMove(slider, thumbCentre + 500, slider.height / 2)
            compare(slider.value, 100)
            mouseMove(slider, thumbCentre - 500, slider.height / 2)
            compare(slider.value, 0)
            mouseRelease(slider, thumbCentre - 500, slider.height / 2)
            compare(moves.count, 3)
        }

        function test_sliderSteps() {
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(slider.value, 2)
            keyClick(Qt.Key_Left)
            compare(slider.value, 1)
            keyClick(Qt.Key_PageUp)
            compare(slider.value, 11)
            keyClick(Qt.Key_End)
            compare(slider.value, 100)
            keyClick(Qt.Key_Up)
            compare(slider.value, 100, "held at the end")
            keyClick(Qt.Key_Home)
            compare(slider.value, 0)
            keyClick(Qt.Key_Down)
            compare(slider.value, 0)
            mouseWheel(slider, 50, slider.height / 2, 0, 240)
            compare(slider.value, 2)
            mouseWheel(slider, 50, slider.height / 2, 0, -120)
            compare(slider.value, 1)
            compare(moves.count, 8)
        }

        function test_standardSliderAndSwitchFromTheKeyboard() {
            standardSlider.value = 5
            standardSlider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(standardSlider.value, 6)
            mouseWheel(standardSlider, 100, standardSlider.height / 2, 0, -120)
            compare(standardSlider.value, 5)
            toggle.checked = false
            toggle.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(toggle.checked, true)
            mouseClick(toggle)
            compare(toggle.checked, false)
        }

        // The wheel over a slider scrolls the panel until the slider is aimed at (pressed); an aimed slider takes
        // it, until the panel has moved it away.
        function test_aWheelInAScrollingPanel_data() {
            return [
                { tag: "own slider", name: "own" },
                { tag: "standard slider", name: "standard" },
            ]
        }

        function test_aWheelInAScrollingPanel(data) {
            const panel = createTemporaryObject(scrollingPanelComponent, root)
            const control = panel[data.name]
            control.visible = true
            panel.contentY = 200
            const start = control.value
            const thumbX = control.handle.x + control.handle.width / 2
            const centre = control.height / 2

            mouseWheel(control, thumbX, centre, 0, -120)
            tryVerify(function () { return panel.contentY > 200 && !panel.moving }, 2000, "the panel scrolled")
            compare(control.value, start, "not aimed at")

            panel.contentY = 200
            mouseClick(control, control.handle.x + control.handle.width / 2, centre)
            verify(control.activeFocus)
            const aimed = control.value
            mouseWheel(control, control.handle.x + control.handle.width / 2, centre, 0, -120)
            compare(control.value, aimed - 1, "aimed at")
            compare(panel.contentY, 200, "the slider took it")

            mouseWheel(panel, 240, 100, 0, -120)
            tryVerify(function () { return panel.contentY > 200 && !panel.moving }, 2000, "the panel scrolled")
            const moved = panel.contentY
            verify(control.activeFocus)
            mouseWheel(control, control.handle.x + control.handle.width / 2, centre, 0, -120)
            compare(control.value, aimed - 1, "moved away since aimed at")
            tryVerify(function () { return panel.contentY > moved }, 2000, "the panel scrolled again")
        }

        // A disabled text button looks it: its text dims with its background.
        function test_aDisabledTextButtonLooksDisabled() {
            const panel = createTemporaryObject(textButtonComponent, root)
            const brightest = function () {
                const image = grabImage(panel)
                let most = 0
                for (let y = 0; y < image.height; y += 1)
                    for (let x = 0; x < image.width; x += 1)
                        most = Math.max(most, image.red(x, y))
                return most
            }
            waitForRendering(panel)
            verify(brightest() > 230, "enabled: white text")
            panel.button.enabled = false
            waitForRendering(panel)
            const dimmed = brightest()
            verify(dimmed < 140, "disabled: the text at " + dimmed)
        }

        function test_swatchBorder_data() {
            return [
                { tag: "black", color: "#000000", border: 0.5 },
                { tag: "dark grey", color: "#050505", border: 0 },
                { tag: "blue", color: "#36c8ff", border: 0 },
            ]
        }

        function test_swatchBorder(data) {
            swatch.color = data.color
            compare(swatch.background.border.width, data.border)
        }

        function test_swatchDarkensWhilePressed() {
            swatch.color = "#808080"
            mousePress(swatch)
            verify(Qt.colorEqual(swatch.background.color, Qt.darker("#808080", 2)))
            mouseRelease(swatch)
            swatch.enabled = false
            verify(Qt.colorEqual(swatch.background.color, Qt.darker("#808080", 3)))
            swatch.enabled = true
        }

        // No room above a view at the window's top: the tooltip goes below it, its arrow pointing up.
        function test_tooltipSide() {
            var tip = createTemporaryObject(tooltipComponent, root, { targetView: tipTarget })
            tip.open()
            tryCompare(tip, "opened", true)
            compare(tip.arrowDirection, 1)
            verify(tip.y >= tipTarget.height)
            tip.close()
            tipTarget.y = 300
            tip = createTemporaryObject(tooltipComponent, root, { targetView: tipTarget })
            tip.open()
            tryCompare(tip, "opened", true)
            compare(tip.arrowDirection, 3)
            verify(tip.y + tip.height <= 0)
            tipTarget.y = 5
        }

        // The map sets hue and saturation where it is pressed or dragged, the gradient the brightness; Enter or
        // "Choose" hands the colour over.
        function test_colorPicker() {
            compare(picker.currentHue, 0)
            compare(picker.currentSaturation, 1)
            compare(picker.currentBrightness, 1)
            var map = findChild(picker, "colorPickerMap")
            mousePress(map, map.width / 3, map.height / 2)
            mouseMove(map, map.width * 2 / 3, map.height / 4)
            mouseRelease(map, map.width * 2 / 3, map.height / 4)
            fuzzyCompare(picker.currentHue, 2 / 3, 0.01)
            fuzzyCompare(picker.currentSaturation, 0.75, 0.01)
            var gradient = findChild(picker, "colorPickerGradient")
            mouseClick(gradient, gradient.width / 4, gradient.height / 2)
            fuzzyCompare(picker.currentBrightness, 0.75, 0.01)
            fuzzyCompare(app.getHueF(picker.color), 2 / 3, 0.01)
            fuzzyCompare(app.getBrightnessF(picker.color), 0.75, 0.01)
            keyClick(Qt.Key_Right)
            fuzzyCompare(picker.currentHue, 2 / 3 + 0.01, 0.001)
            mouseClick(findChild(picker, "colorPickerChoose"))
            compare(chosen.count, 1)
            verify(Qt.colorEqual(chosen.signalArguments[0][0], picker.color))
        }

        function test_inputDialogEnterAcceptsEscapeRejects() {
            var dialog = createTemporaryObject(dialogComponent, root, { editText: "My Movie", selectAll: true })
            var accepted = 0, rejected = 0
            dialog.accepted.connect(function () { ++accepted })
            dialog.rejected.connect(function () { ++rejected })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var line = findChild(dialog.contentItem, "inputDialogLine")
            verify(line.activeFocus)
            compare(line.selectedText, "My Movie")
            keyClick(Qt.Key_H)
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
            compare(accepted, 1)
            compare(dialog.editText, "h")
            verify(!line.activeFocus)
            dialog.open()
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(rejected, 1)
        }
    }
}
