import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.korvane.qml.avtypes 1.0
import "qrc:/quickui/drawing"
import "qrc:/quickui/popups"

// The drawing panels as the user meets them, with the mouse: the tool strip (its buttons, what it highlights and
// remembers, the shape picker's popup, its layouts), the tuning strip (sliders, held value buttons, alignment,
// the size and font popups, rubber mode), the paint swatch with its popup (paints, patterns, the colour grid, the
// gradient editor's handles) and the pictures they show.
Item {
    id: root

    width: 1000
    height: 800

    Component {
        id: toolsComponent

        DrawingToolsView {
            width: 700
            height: metrics.toolbarHeight
        }
    }

    Component {
        id: shapesComponent

        DrawingShapeToolsView {
            width: 500
            height: metrics.toolbarHeight
        }
    }

    Component {
        id: tuningComponent

        DrawingTuningView {
            x: 50
            y: 600
            width: 520
            height: 100
            popupParentView: root
        }
    }

    Component {
        id: swatchComponent

        DrawingColorView {
            x: 500
            y: 700
            width: 60
            height: 60
            canvasSize: Qt.size(640, 360)
            popupParentView: root
        }
    }

    Component {
        id: toolPropertiesComponent

        DrawingToolsViewProperties {
        }
    }

    SignalSpy {
        id: commands

        signalName: "buttonCommand"
    }

    SignalSpy {
        id: popups

        signalName: "buttonPopup"
    }

    SignalSpy {
        id: dismissals

        signalName: "buttonDismissPopup"
    }

    SignalSpy {
        id: changing
    }

    SignalSpy {
        id: changed
    }

    TestCase {
        name: "DrawingPanels"
        when: windowShown

        function init() {
            app.animationEnabled = false
            // Every test starts from the pencil as the remembered tool.
            var remembered = toolPropertiesComponent.createObject(root)
            remembered.selectedCmdId = CanvasView.COMMAND_ID_CANVAS_TOOL_PENCIL
            remembered.destroy()
            for (var spy of [commands, popups, dismissals, changing, changed]) {
                spy.target = null
                spy.clear()
            }
            changing.signalName = ""
            changed.signalName = ""
        }

        function cleanup() {
            app.animationEnabled = true
        }

        function toolButton(view, cmdId) {
            var button = view.buttonsHash[cmdId]
            verify(button, "button " + cmdId)
            return button
        }

        function makeTools(properties) {
            var view = createTemporaryObject(toolsComponent, root, properties || {})
            commands.target = view
            popups.target = view
            dismissals.target = view
            return view
        }

        // ---- the tool strip ----

        function test_toolStripButtonsInOrder() {
            var view = makeTools()
            var order = view.buttons.map(function (b) { return b.cmdId })
            compare(order, [CanvasView.COMMAND_ID_CANVAS_TOOL_SWITCHPENCILRUBBER, CanvasView.COMMAND_ID_CANVAS_TOOL_PENCIL,
                            CanvasView.COMMAND_ID_CANVAS_TOOL_SPRAY, CanvasView.COMMAND_ID_CANVAS_TOOL_RECT1,
                            CanvasView.COMMAND_ID_CANVAS_TOOL_TEXT, CanvasView.COMMAND_ID_CANVAS_TOOL_PICTURE,
                            CanvasView.COMMAND_ID_CANVAS_TOOL_UNDO, CanvasView.COMMAND_ID_CANVAS_TOOL_REDO,
                            CanvasView.COMMAND_ID_CANVAS_TOOL_CLEAR, CanvasView.COMMAND_ID_CANVAS_TOOL_SAVETOALBUM])
            // Wider than high: left to right from the first, each button two gaps and an icon wide.
            var length = 2 * metrics.toolbarButtonGap + metrics.toolbarButtonIconHeight
            for (var i = 1; i < view.buttons.length; ++i)
                compare(view.buttons[i].x - view.buttons[i - 1].x, length)
            compare(view.buttons[2].tipText, "Spray")
            compare(view.tipTextByCommandId(CanvasView.COMMAND_ID_CANVAS_TOOL_HEART2), "Filled Heart")
            verify(view.imageNameByCommandId(CanvasView.COMMAND_ID_CANVAS_TOOL_HEART2).toString()
                   .indexOf("qrc:/images/drawing/heart2") === 0)
            // The shape button opens a popup, up and right while the strip is wide.
            compare(view.shapeButton.popupDirection, 1)
            compare(view.toolsViewFitSizeWithDirection(true).width,
                    2 * metrics.toolbarLeftRightIndicatorWidth + view.buttons.length * length)
        }

        function test_choosingAToolHighlightsAndRemembersIt() {
            var view = makeTools()
            mouseClick(toolButton(view, CanvasView.COMMAND_ID_CANVAS_TOOL_TEXT))
            compare(commands.count, 1)
            compare(commands.signalArguments[0][1], CanvasView.COMMAND_ID_CANVAS_TOOL_TEXT)
            compare(commands.signalArguments[0][2], 0)
            compare(view.selectedCmdId, CanvasView.COMMAND_ID_CANVAS_TOOL_TEXT)
            verify(toolButton(view, CanvasView.COMMAND_ID_CANVAS_TOOL_TEXT).highlighted)

            // The actions act without being chosen.
            var actions = [CanvasView.COMMAND_ID_CANVAS_TOOL_UNDO, CanvasView.COMMAND_ID_CANVAS_TOOL_REDO,
                           CanvasView.COMMAND_ID_CANVAS_TOOL_CLEAR, CanvasView.COMMAND_ID_CANVAS_TOOL_SAVETOALBUM,
                           CanvasView.COMMAND_ID_CANVAS_TOOL_SWITCHPENCILRUBBER]
            for (var i = 0; i < actions.length; ++i) {
                mouseClick(toolButton(view, actions[i]))
                compare(commands.signalArguments[commands.count - 1][1], actions[i])
                verify(!toolButton(view, actions[i]).highlighted)
            }
            compare(view.selectedCmdId, CanvasView.COMMAND_ID_CANVAS_TOOL_TEXT)
            verify(toolButton(view, CanvasView.COMMAND_ID_CANVAS_TOOL_TEXT).highlighted)

            // The next strip, in the next session, starts with it.
            view.destroy()
            wait(0)
            var next = makeTools()
            verify(toolButton(next, CanvasView.COMMAND_ID_CANVAS_TOOL_TEXT).highlighted)
        }

        function test_shapeButtonOpensThePickerOnceChosen() {
            var view = makeTools()
            mouseClick(view.shapeButton)
            compare(view.shapeButtonSelected, true)
            compare(popups.count, 0, "the first click chooses the shape")
            mouseClick(view.shapeButton)
            compare(popups.count, 1)
            compare(popups.signalArguments[0][1], CanvasView.COMMAND_ID_CANVAS_TOOL_RECT1)
            mouseClick(toolButton(view, CanvasView.COMMAND_ID_CANVAS_TOOL_PENCIL))
            compare(dismissals.count, 1)
            compare(view.shapeButtonSelected, false)

            // A shape from the picker: the shape button shows it and is chosen.
            view.setShapeCommandId(CanvasView.COMMAND_ID_CANVAS_TOOL_ELLIPSE2)
            compare(view.shapeButton.cmdId, CanvasView.COMMAND_ID_CANVAS_TOOL_ELLIPSE2)
            compare(view.shapeButton.tipText, "Filled Ellipse")
            verify(view.shapeButton.highlighted)
            compare(view.selectedCmdId, CanvasView.COMMAND_ID_CANVAS_TOOL_ELLIPSE2)
            compare(commands.signalArguments[commands.count - 1][1], CanvasView.COMMAND_ID_CANVAS_TOOL_ELLIPSE2)
            view.destroy()
            wait(0)
            // Remembered: the next strip's shape button shows the filled ellipse, chosen.
            var next = makeTools()
            compare(next.shapeButton.cmdId, CanvasView.COMMAND_ID_CANVAS_TOOL_ELLIPSE2)
            verify(next.shapeButton.highlighted)
            verify(next.shapeButtonSelected)
        }

        function test_tallStripStacksFromTheBottom() {
            var view = makeTools({ width: metrics.toolbarHeight, height: 700 })
            verify(view.buttons[0].y > view.buttons[1].y, "the first button is below the second")
            compare(view.shapeButton.popupDirection, 4)
            // The first buttons are in view: the strip is scrolled to its end.
            var flick = findChild(view, "drawingToolsFlick")
            compare(flick.contentY, Math.max(0, flick.contentHeight - flick.height))
        }

        function test_fullStripWrapsEveryShape() {
            var view = makeTools({ allButtons: true, width: 6 * metrics.toolbarHeight + 10, height: 400 })
            compare(view.buttons.length, 3 + 22 + 6)
            verify(view.autoWrap)
            // Six square buttons a row.
            compare(view.buttons[6].y, metrics.toolbarHeight)
            compare(view.buttons[6].x, 0)
            compare(view.contentHeight, Math.ceil(view.buttons.length / 6) * metrics.toolbarHeight)
        }

        function test_shapePickerReportsEveryShape() {
            var view = createTemporaryObject(shapesComponent, root)
            commands.target = view
            compare(view.buttons.length, 22)
            compare(view.buttons[0].cmdId, CanvasView.COMMAND_ID_CANVAS_TOOL_LINE)
            compare(view.buttons[21].cmdId, CanvasView.COMMAND_ID_CANVAS_TOOL_HEART2)
            // The line is the first button; the wheel brings the last ones in.
            mouseClick(view.buttons[3])
            compare(commands.count, 1)
            compare(commands.signalArguments[0][1], CanvasView.COMMAND_ID_CANVAS_TOOL_ARROW_LINE)
        }

        // ---- the tuning strip ----

        function makeTuning(properties) {
            return createTemporaryObject(tuningComponent, root, properties || {})
        }

        function test_hardnessButtonRepeatsOnTheGridAndCommitsOnce() {
            var view = makeTuning()
            view.hardness = 0.52
            changing.target = view
            changing.signalName = "tuningHardnessChanging"
            changed.target = view
            changed.signalName = "tuningHardnessChanged"
            var increase = findChild(view, "drawingTuningHardnessIncrease")
            mousePress(increase)
            compare(view.hardness.toFixed(2), "0.60", "one step at once, onto the grid")
            wait(300)
            compare(view.hardness.toFixed(2), "0.60")
            tryVerify(function () { return view.hardness.toFixed(2) === "0.65" }, 700)
            tryVerify(function () { return view.hardness === 1 }, 3000)
            var count = changing.count
            wait(200)
            compare(changing.count, count, "the repetition stops at the end of the range")
            compare(changed.count, 0)
            mouseRelease(increase)
            wait(200)
            compare(changed.count, 0, "not before 350 ms")
            tryCompare(changed, "count", 1, 1000)
            compare(changed.signalArguments[0][1], 1)
            compare(findChild(view, "drawingTuningHardnessLabel").text, "1.00")

            view.hardness = 0.52
            mouseClick(findChild(view, "drawingTuningHardnessDecrease"))
            compare(view.hardness.toFixed(2), "0.50")
        }

        function test_lineWidthAtItsLowestStaysAndSaysNothing() {
            var view = makeTuning()
            view.lineWidth = 0.5
            changing.target = view
            changing.signalName = "tuningLineWidthChanging"
            changed.target = view
            changed.signalName = "tuningLineWidthChanged"
            mouseClick(findChild(view, "drawingTuningLineWidthDecrease"))
            wait(500)
            compare(view.lineWidth, 0.5)
            compare(changing.count, 0)
            compare(findChild(view, "drawingTuningLineWidthLabel").text, "0.5 px")
        }

        function test_slidersJumpToThePressAndReportTheGesture() {
            var view = makeTuning()
            changing.target = view
            changing.signalName = "tuningLineWidthChanging"
            changed.target = view
            changed.signalName = "tuningLineWidthChanged"
            var slider = findChild(view, "drawingTuningLineWidthSlider")
            // Three quarters along the travel: 0.5 + 319.5 × 0.75.
            var x = 10 + (slider.width - 20) * 0.75
            mousePress(slider, x, slider.height / 2)
            compare(changing.count, 1)
            compare(view.lineWidth.toFixed(3), (0.5 + 319.5 * 0.75).toFixed(3))
            mouseMove(slider, x - (slider.width - 20) * 0.25, slider.height / 2)
            mouseRelease(slider, x - (slider.width - 20) * 0.25, slider.height / 2)
            compare(changed.count, 1)
            compare(changed.signalArguments[0][1].toFixed(3), (0.5 + 319.5 * 0.5).toFixed(3))
            // The buttons move the slider too.
            var before = slider.value
            mouseClick(findChild(view, "drawingTuningLineWidthIncrease"))
            compare(slider.value, Math.floor(before + 1 + 0.5))

            // In rubber mode the same controls show and change the rubber's values.
            view.rubberLineWidth = 15
            view.rubberMode = true
            compare(findChild(view, "drawingTuningLineWidthLabel").text, "15.0 px")
            compare(slider.value, 15)
            mouseClick(findChild(view, "drawingTuningLineWidthIncrease"))
            compare(view.rubberLineWidth, 16)
            compare(view.lineWidth, Math.floor(before + 1 + 0.5))
        }

        function test_hardnessTrackShowsTheValueInTheTint() {
            var view = makeTuning()
            view.hardness = 0.5
            var slider = findChild(view, "drawingTuningHardnessSlider")
            // Read off the window, where the user sees it.
            var at = function (fraction) {
                return slider.mapToItem(root, 10 + (slider.width - 20) * fraction, slider.height / 2)
            }
            var image = null
            tryVerify(function () {
                image = grabImage(root)
                var p = at(0.15)
                return Qt.colorEqual(image.pixel(Math.round(p.x), Math.round(p.y)), "#36C8FF")
            }, 2000, "the tint up to the value")
            // Beyond the thumb the checkerboard of a transparent paint: white or light grey.
            var q = at(0.9)
            var beyond = image.pixel(Math.round(q.x), Math.round(q.y))
            verify(Qt.colorEqual(beyond, "#ffffff") || Qt.colorEqual(beyond, "#c8c8c8"), beyond)
            // The line width's wedge: grey beyond the value, nothing above its point at the start.
            view.lineWidth = 0.5
            var wedge = findChild(view, "drawingTuningLineWidthSlider")
            tryVerify(function () {
                image = grabImage(root)
                var end = wedge.mapToItem(root, wedge.width - 12, wedge.height / 2)
                return Qt.colorEqual(image.pixel(Math.round(end.x), Math.round(end.y)), "#C0C0C0")
            }, 2000, "the wedge's wide end")
        }

        function test_textRowAlignmentSizeAndFont() {
            var view = makeTuning({ textPictureTuning: 1 })
            changed.target = view
            changed.signalName = "tuningTextAlignChanged"
            view.textAlign = Qt.AlignHCenter
            var align = findChild(view, "drawingTuningTextAlign")
            mouseClick(align)
            compare(view.textAlign, Qt.AlignLeft)
            mouseClick(align)
            compare(view.textAlign, Qt.AlignRight)
            mouseClick(align)
            compare(view.textAlign, Qt.AlignHCenter)
            compare(changed.count, 3)
            compare(changed.signalArguments[0][1], Qt.AlignLeft)

            // The size opens the slider popup, "Text Size" from 1 to 960, at its button.
            changing.target = view
            changing.signalName = "tuningTextSizeChanged"
            view.textSize = 300
            var sizeButton = findChild(view, "drawingTuningTextSize")
            compare(sizeButton.text, "300 pt")
            mouseClick(sizeButton)
            var box = null
            tryVerify(function () { box = findChild(root, "popupSliderViewBox"); return box && box.opened }, 2000)
            compare(box.title, "Text Size")
            compare(box.minValue, 1)
            compare(box.maxValue, 960)
            var increase = findChild(box.contentItem, "sliderViewMainIncrease")
            mouseClick(increase)
            compare(view.textSize, 301)
            compare(changing.signalArguments[changing.count - 1][1], 301)
            compare(sizeButton.text, "301 pt")
            box.close()

            // The font opens the font list; a row chosen is the text's font.
            var fontButton = findChild(view, "drawingTuningTextFont")
            mouseClick(fontButton)
            var fonts = null
            tryVerify(function () { fonts = findChild(root, "popupFontsViewBox"); return fonts && fonts.opened }, 2000)
            changed.signalName = "tuningTextFontChanged"
            changed.clear()
            var list = findChild(fonts.contentItem, "systemFontsList")
            verify(list.count > 0)
            fonts.getFontsView().fontSelected("DejaVu Sans", "Bold")
            compare(view.textFont, "DejaVu Sans")
            compare(view.textStyle, "Bold")
            compare(changed.count, 1)
            compare(fontButton.text, "DejaVu Sans-Bold")
            fonts.close()
        }

        function test_pictureRowSizeInPerCent() {
            var view = makeTuning({ textPictureTuning: 2 })
            compare(view.pictureSize, 0.8)
            var sizeButton = findChild(view, "drawingTuningPictureSize")
            compare(sizeButton.text, "80%")
            changed.target = view
            changed.signalName = "tuningOpenPicturePressed"
            mouseClick(findChild(view, "drawingTuningOpenPicture"))
            compare(changed.count, 1)
            view.setPictureDoneBtnEnabled(false)
            verify(!findChild(view, "drawingTuningPictureDone").enabled)
            mouseClick(sizeButton)
            var box = null
            tryVerify(function () { box = findChild(root, "popupSliderViewBox"); return box && box.opened }, 2000)
            compare(box.title, "Picture Size")
            compare(findChild(box.contentItem, "sliderViewMainValue").text, "80%")
            box.close()
        }

        // ---- the paint swatch and its popup ----

        function makeSwatch() {
            var swatch = createTemporaryObject(swatchComponent, root)
            changed.target = swatch
            changed.signalName = "patternChanged"
            changing.target = swatch
            changing.signalName = "colorChanged"
            return swatch
        }

        function openPaints(swatch) {
            mouseClick(swatch)
            var box = null
            tryVerify(function () { box = findChild(root, "popupDrawingModeViewBox"); return box && box.opened }, 2000)
            return box
        }

        function test_swatchShowsItsPaint() {
            var swatch = makeSwatch()
            swatch.setColor("#ff0000")
            swatch.setColorMode()
            waitForRendering(root)
            var image = grabImage(swatch)
            verify(Qt.colorEqual(image.pixel(30, 30), "#ff0000"), image.pixel(30, 30))
            swatch.setHardness(0.5)
            waitForRendering(root)
            image = grabImage(swatch)
            // Half the red over the checkerboard.
            var half = image.pixel(30, 30)
            verify(half.r > 0.6 && half.r < 1 && half.g > 0.3, half)
        }

        function test_paintModesAndPatternsFromThePopup() {
            var swatch = makeSwatch()
            swatch.setColorMode()
            var box = openPaints(swatch)
            compare(box.mode, 1)
            // A paint chosen: the swatch takes it, reports it and the popup stays.
            mouseClick(findChild(box.contentItem, "drawingMode2"))
            compare(swatch.getMode(), AVDrawingColorView.ModePattern)
            compare(changed.count, 1)
            verify(box.opened)
            // A pattern chosen: reported, and the popup goes.
            mouseClick(findChild(box.contentItem, "texture05"))
            compare(swatch.getPatternFile(), ":/images/texture/05")
            compare(changed.count, 2)
            tryVerify(function () { return findChild(root, "popupDrawingModeViewBox") === null }, 2000)

            // The colour grid: a palette colour chosen is the swatch's colour.
            box = openPaints(swatch)
            mouseClick(findChild(box.contentItem, "drawingMode1"))
            compare(swatch.getMode(), AVDrawingColorView.ModeColor)
            compare(changing.count, 1)
            var grid = findChild(box.contentItem, "drawingModeColorGrid")
            var red = findChild(grid, "paletteColor11")
            verify(red, "the palette's pure red")
            mouseClick(red)
            tryCompare(changing, "count", 2)
            verify(Qt.colorEqual(swatch.getColor(), "#ff0000"))
            tryVerify(function () { return findChild(root, "popupDrawingModeViewBox") === null }, 2000)

            // Hollow (the eraser): a tap opens nothing.
            swatch.setHollowMode()
            mouseClick(swatch)
            wait(100)
            compare(findChild(root, "popupDrawingModeViewBox"), null)
        }

        function test_gradientHandlesDragAndFade() {
            var swatch = makeSwatch()
            swatch.setLinearGradientStartColor("#ff0000")
            swatch.setLinearGradientEndColor("#0000ff")
            swatch.setLinearGradientStartLocation(Qt.point(0.1, 0.5))
            swatch.setLinearGradientMode()
            swatch.setLinearGradientEndLocation(Qt.point(0.9, 0.5))
            var box = openPaints(swatch)
            compare(box.mode, 3)
            var editor = findChild(box.contentItem, "drawingModeLinearGradient")
            var end = findChild(editor, "gradientEndHandle")
            var before = changed.count
            // Dragged to the middle and released: one report, the swatch's end location follows.
            mousePress(end, 15, 15)
            mouseMove(editor, editor.width * 0.7, editor.height / 2)
            mouseMove(editor, editor.width * 0.5, editor.height / 2)
            mouseRelease(editor, editor.width * 0.5, editor.height / 2)
            compare(changed.count, before + 1)
            fuzzyCompare(swatch.getLinearGradientEndLocation().x, 0.5, 0.02)

            // A plain click offers the menu; "No Color" fades the end into the start's colour.
            mouseClick(end, 15, 15)
            var menu = null
            tryVerify(function () { menu = findChild(root, "gradientHandleMenu"); return menu && menu.opened }, 2000)
            compare(changed.count, before + 1, "a click reports nothing")
            var noColor = findChild(menu.contentItem, "menuCommand2")
            tryVerify(function () { return noColor.y > findChild(menu.contentItem, "menuCommand1").y }, 2000)
            mouseClick(noColor)
            tryCompare(changed, "count", before + 2)
            var faded = swatch.getLinearGradientEndColor()
            compare(faded.a, 0)
            verify(Qt.colorEqual(Qt.rgba(faded.r, faded.g, faded.b, 1), "#ff0000"))

            // A colour for the start while the end has none: the end takes it too, still transparent.
            var start = findChild(editor, "gradientStartHandle")
            mouseClick(start, 15, 15)
            tryVerify(function () { menu = findChild(root, "gradientHandleMenu"); return menu && menu.opened }, 2000)
            var choose = findChild(menu.contentItem, "menuCommand1")
            // Once the menu's rows stand in their places, as the user sees them.
            tryVerify(function () { return findChild(menu.contentItem, "menuCommand2").y > choose.y }, 2000)
            // Both commands read whole.
            verify(!choose.contentItem.truncated, "Choose Color cut")
            verify(!findChild(menu.contentItem, "menuCommand2").contentItem.truncated, "No Color cut")
            mouseClick(choose)
            var grid = null
            tryVerify(function () { grid = findChild(root, "gradientColorGrid"); return grid && grid.opened }, 2000)
            // Once the blue cell stands still where the user sees it (the grid is placed beside the handle after it
            // has measured itself).
            var blue = findChild(grid.contentItem, "paletteColor17")
            var seen = null
            tryVerify(function () {
                var at = blue.mapToItem(null, blue.width / 2, blue.height / 2)
                var still = seen !== null && at.x === seen.x && at.y === seen.y
                seen = at
                return still
            }, 2000)
            mouseClick(blue)
            tryCompare(changed, "count", before + 3)
            verify(Qt.colorEqual(swatch.getLinearGradientStartColor(), "#0000ff"),
                   "the start's colour is " + swatch.getLinearGradientStartColor())
            var end2 = swatch.getLinearGradientEndColor()
            compare(end2.a, 0)
            verify(Qt.colorEqual(Qt.rgba(end2.r, end2.g, end2.b, 1), "#0000ff"))
        }

        function test_customPatternThatCannotBeCopiedSelectsNothing() {
            var swatch = makeSwatch()
            swatch.setColorMode()
            // The controller's copy fails: the empty path is selected, so the pattern becomes empty.
            swatch.mainController = { handleCustomPatternImage: function (url) { return "" } }
            var box = openPaints(swatch)
            mouseClick(findChild(box.contentItem, "drawingMode2"))
            var textures = findChild(box.contentItem, "textureGridView")
            textures._customPictureChosen("file:///nonexistent/picture.png")
            compare(changed.signalArguments[changed.count - 1][1], swatch.getPattern())
            compare(swatch.getPatternFile(), "")
        }
    }
}
