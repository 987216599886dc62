import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/quickui/popups"

// The popup box: centred on its anchor and held inside the window near the edges, its corners rounded by the mask,
// and its fade-in. On a phone (375 x 667 points), the boxes of the segment editing on a screen in portrait and in
// landscape: whole swatches, readable numbers, the tall slider layouts risen in landscape, the colour adjustment box's
// side margins.
Item {
    id: root

    width: 1000
    height: 800

    Component {
        id: boxComponent

        PopupBox {
            parent: root
            width: 200
            height: 120
            backgroundColor: "#ff0000"
        }
    }

    TestCase {
        name: "PopupBox"
        when: windowShown

        function init() {
            app.animationEnabled = false
        }

        function cleanup() {
            app.animationEnabled = true
        }

        function test_placement_data() {
            return [
                { tag: "middle", x: 500, y: 400, left: 400, top: 340 },
                { tag: "top-left corner", x: 0, y: 0, left: 10, top: 10 },
                { tag: "right edge", x: 995, y: 400, left: 1000 - 10 - 200, top: 340 },
                { tag: "bottom edge", x: 500, y: 799, left: 400, top: 800 - 10 - 120 },
                { tag: "outside the window", x: 1400, y: 1200, left: 790, top: 670 },
            ]
        }

        function test_placement(data) {
            var box = createTemporaryObject(boxComponent, root, { position: Qt.point(data.x, data.y) })
            box.open()
            tryCompare(box, "opened", true)
            compare(box.x, data.left)
            compare(box.y, data.top)
            compare(box.padding, 12)
        }

        // 0x09: the two left corners rounded, the right ones square.
        function test_cornerMask() {
            var box = createTemporaryObject(boxComponent, root, { roundCorners: 0x09, position: Qt.point(500, 400) })
            box.open()
            tryCompare(box, "opened", true)
            waitForRendering(root)
            var image = grabImage(root)
            var left = box.x, top = box.y, right = box.x + box.width - 1, bottom = box.y + box.height - 1
            verify(!Qt.colorEqual(image.pixel(left + 1, top + 1), "#ff0000"), "top left rounded")
            verify(!Qt.colorEqual(image.pixel(left + 1, bottom - 1), "#ff0000"), "bottom left rounded")
            verify(Qt.colorEqual(image.pixel(right - 1, top + 1), "#ff0000"), "top right square")
            verify(Qt.colorEqual(image.pixel(right - 1, bottom - 1), "#ff0000"), "bottom right square")
        }

        function test_fadeIn() {
            var box = createTemporaryObject(boxComponent, root)
            box.open()
            compare(box.opacity, 1, "at once without animations")
            box.close()
            app.animationEnabled = true
            box = createTemporaryObject(boxComponent, root)
            box.open()
            verify(box.opacity < 1)
            tryCompare(box, "opacity", 1, 1000)
        }

        function test_escapeCloses() {
            var box = createTemporaryObject(boxComponent, root)
            box.open()
            tryCompare(box, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(box, "visible", false)
        }
    }

    // A phone's screen, upright or on its side.
    Item {
        id: phoneScreen

        width: 375
        height: 667
    }

    Component {
        id: colorGridBoxComponent

        PopupColorMatrixViewBox {
            parent: phoneScreen
            position: Qt.point(phoneScreen.width / 2, phoneScreen.height / 2)
        }
    }

    Component {
        id: geometryBoxComponent

        PopupGeometryViewBox {
            parent: phoneScreen
            position: Qt.point(phoneScreen.width / 2, phoneScreen.height - 60)
        }
    }

    Component {
        id: sliderBoxComponent

        PopupSliderViewBox {
            parent: phoneScreen
            position: Qt.point(phoneScreen.width / 2, phoneScreen.height - 60)
        }
    }

    Component {
        id: colorsBoxComponent

        PopupColorsViewBox {
            parent: phoneScreen
        }
    }

    Component {
        id: colorsViewComponent

        ColorsView {
            width: 375
        }
    }

    TextMetrics {
        id: shown
    }

    TestCase {
        name: "PhonePopups"
        when: windowShown

        function init() {
            if (app.devicePad)
                skip("a phone's boxes")
            app.animationEnabled = false
            phoneScreen.width = 375
            phoneScreen.height = 667
        }

        function cleanup() {
            app.animationEnabled = true
            screenObserver.safeAreaLeftMargin = 0
        }

        function sceneRect(item) {
            const p = item.mapToItem(null, 0, 0)
            return Qt.rect(p.x, p.y, item.width, item.height)
        }

        // Every swatch of the grid lies whole inside the box's content.
        function test_theColourGridShowsEverySwatchWhole() {
            const box = createTemporaryObject(colorGridBoxComponent, root)
            box.open()
            tryCompare(box, "opened", true)
            const content = sceneRect(box.contentItem)
            const names = []
            for (let i = 0; i < 80; ++i)
                names.push("paletteColor" + i)
            for (let i = 0; i < 10; ++i)
                names.push("recentColor" + i)
            for (const name of names) {
                const swatch = findChild(box.contentItem, name)
                verify(swatch, name)
                const r = sceneRect(swatch)
                verify(r.x >= content.x - 0.5 && r.x + r.width <= content.x + content.width + 0.5,
                       name + " " + r.x + "+" + r.width + " in " + content.x + "+" + content.width)
            }
            verify(box.x >= 0 && box.x + box.width <= phoneScreen.width + 0.5, box.x + "+" + box.width)
        }

        function test_everyGeometryValueIsReadable_data() {
            return [{tag: "ratio free", locked: false}, {tag: "ratio locked", locked: true}]
        }

        // Each field holds its widest value whole, beside its two step buttons.
        function test_everyGeometryValueIsReadable(data) {
            const box = createTemporaryObject(geometryBoxComponent, root)
            const view = box.getGeometryView()
            view.setLockAspectRatio(data.locked)
            view.setValues(-9.999, -9.999, 9.999, 9.999, -174.5)
            box.open()
            tryCompare(box, "opened", true)
            waitForRendering(box.contentItem)
            for (const name of ["geometryX", "geometryY", "geometryW", "geometryH", "geometryR"]) {
                const input = findChild(view, name + "Input")
                verify(input, name)
                shown.font = input.font
                shown.text = input.text
                const room = input.width - input.leftPadding - input.rightPadding
                verify(room >= shown.advanceWidth, name + ": " + input.text + " needs " + shown.advanceWidth
                                                   + ", has " + room)
            }
            const lock = findChild(view, "geometryLockButton")
            const r = sceneRect(lock), screen = sceneRect(phoneScreen)
            verify(r.x >= screen.x && r.x + r.width <= screen.x + screen.width)
        }

        // A 375-point phone lists the colour schemes in rows of 35.
        function test_schemeRowsFitANarrowPhone() {
            const view = createTemporaryObject(colorsViewComponent, root)
            waitForRendering(view)
            mouseClick(findChild(view, "colorsViewOptionsButton"))
            let schemes = null
            // Once the menu is open with its rows in their places, as the user sees them.
            tryVerify(function () {
                const menu = findChild(view, "colorsViewOptionsMenu")
                schemes = menu && menu.opened ? findChild(menu.contentItem, "menuCommand1") : null
                const last = schemes ? findChild(menu.contentItem, "menuCommand3") : null
                return last !== null && last.y > schemes.y
            })
            mouseClick(schemes)
            tryVerify(function () { return view.displayingSchemes })
            const row = findChild(view, "colorScheme_" + view.builtInSchemes[0].name)
            verify(row)
            compare(row.height, 35)
        }

        function test_theColourAdjustmentBoxKeepsItsSideMargins_data() {
            return [
                {tag: "portrait", landscape: false, notch: 44, left: 0},
                {tag: "landscape", landscape: true, notch: 0, left: 10},
                {tag: "landscape beside a notch", landscape: true, notch: 44, left: 54},
            ]
        }

        // Anchored near the screen's left edge, the colour adjustment box keeps the side margin: none upright (it
        // spans the screen), the safe area + 10 on its side, where it also rises half a tool bar below its anchor
        // with all four corners rounded.
        function test_theColourAdjustmentBoxKeepsItsSideMargins(data) {
            if (data.landscape) {
                phoneScreen.width = 667
                phoneScreen.height = 375
            }
            screenObserver.safeAreaLeftMargin = data.notch
            const anchor = Qt.point(20, phoneScreen.height - 60)
            const box = createTemporaryObject(colorsBoxComponent, root, {position: anchor})
            box.open()
            tryCompare(box, "opened", true)
            compare(box.x, data.left)
            compare(box.width, 375)
            compare(box.roundCorners, data.landscape ? 0x0f : 0)
            compare(box.y + box.height, anchor.y + (data.landscape ? metrics.toolbarHeight / 2 : 0))
        }

        function test_theTallSliderLayoutsRiseInLandscape_data() {
            return [
                {tag: "one slider", type: 0, rises: false},
                {tag: "two sliders", type: 2, rises: true},
                {tag: "shadow", type: 4, rises: true},
            ]
        }

        // On a phone on its side the two-slider and shadow boxes reach half a tool bar below their anchor with
        // all four corners rounded; a one-slider box stays above it with its top corners rounded.
        function test_theTallSliderLayoutsRiseInLandscape(data) {
            phoneScreen.width = 667
            phoneScreen.height = 375
            const box = createTemporaryObject(sliderBoxComponent, root,
                                              {type: data.type, position: Qt.point(333, 300)})
            box.open()
            tryCompare(box, "opened", true)
            compare(box.roundCorners, data.rises ? 0x0f : 0x03)
            const bottom = box.y + box.height
            if (data.rises)
                compare(bottom, 300 + metrics.toolbarHeight / 2)
            else
                verify(bottom <= 300, bottom)
        }
    }
}
