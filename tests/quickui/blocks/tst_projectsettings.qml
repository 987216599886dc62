import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/quickui"

// The project settings popup: which tile the opening value selects, the portrait titles, the background colour's
// "No Color" and colour grid, the frame-rate menu and the truncated rate, and when changes reach the opener
// (full-screen only at "Done", as a popover at once).
Item {
    id: root

    width: 1000
    height: 800

    Rectangle {
        id: anchorButton

        x: 900
        y: 20
        width: 40
        height: 40
    }

    Component {
        id: popupComponent

        ProjectSettingsPopup {
            parent: root
        }
    }

    SignalSpy { id: parameterSpy; signalName: "parameterChanged" }
    SignalSpy { id: finishedSpy; signalName: "finished" }

    TestCase {
        name: "ProjectSettingsPopup"
        when: windowShown

        function init() {
            app.animationEnabled = false
            parameterSpy.clear()
            finishedSpy.clear()
        }

        function cleanup() {
            app.animationEnabled = true
        }

        function opened(properties, asPopover) {
            var popup = createTemporaryObject(popupComponent, root, properties)
            parameterSpy.target = popup
            finishedSpy.target = popup
            if (asPopover)
                popup.popOverPointerToView(anchorButton, 414, 736)
            else
                popup.open()
            tryCompare(popup, "opened", true)
            waitForRendering(popup.contentItem)
            return popup
        }

        // A menu lays its rows out on the frame after it opens.
        function openedMenu(popup) {
            var menu = null
            tryVerify(function () {
                menu = findChild(popup.contentItem, "projectSettingsMenu")
                return menu && menu.opened
            })
            waitForRendering(menu.contentItem)
            return menu
        }

        function child(popup, name) {
            var item = findChild(popup.contentItem, name)
            verify(item, name)
            return item
        }

        function test_openingValueSelectsItsTile_data() {
            return [
                { tag: "16:9", resolution: 1, tile: 0 },
                { tag: "4:3", resolution: 0, tile: 2 },
                { tag: "21:9", resolution: 5, tile: 5 },
                { tag: "unknown", resolution: 7, tile: -1 }
            ]
        }

        function test_openingValueSelectsItsTile(data) {
            var popup = opened({ resolution: data.resolution, landscape: true, frameRate: 30 }, false)
            compare(popup.selectedTile, data.tile)
            mouseClick(child(popup, "aspectTile3"))
            compare(popup.resolution, 3)
            compare(popup.selectedTile, 3)
        }

        function test_portraitRelabelsTheTilesOnly() {
            var popup = opened({ resolution: 4, landscape: true, frameRate: 30 }, false)
            mouseClick(child(popup, "orientationPortrait"))
            compare(popup.landscape, false)
            compare(popup.resolution, 4)
            var titles = []
            for (var i = 0; i < 6; ++i)
                titles.push(findChild(child(popup, "aspectTile" + i), "aspectTileTitle").text)
            compare(titles, ["9:16", "1:1", "3:4", "4:5", "9:19.5", "9:21"])
        }

        function test_frameRateShowsItsWholePartAndTheMenuSetsIt() {
            var popup = opened({ resolution: 1, landscape: true, frameRate: 29.97 }, false)
            compare(child(popup, "frameRateValue").text, "29")
            mouseClick(child(popup, "frameRateRow"))
            var menu = openedMenu(popup)
            compare(findChild(menu.contentItem, "textPopupMenuTitle").text, "Frames Per Second")
            mouseClick(findChild(menu.contentItem, "menuCommand60"))
            tryCompare(popup, "frameRate", 60)
            compare(child(popup, "frameRateValue").text, "60")
        }

        function test_noColorShowsTheCheckerboardAndTheGridChoosesAColour() {
            var popup = opened({ resolution: 1, landscape: true, frameRate: 30, backgroundColor: "black" }, false)
            verify(child(popup, "backgroundColorSwatch").visible)
            mouseClick(child(popup, "backgroundColorRow"))
            var menu = openedMenu(popup)
            mouseClick(findChild(menu.contentItem, "menuCommand2"))
            tryCompare(popup.backgroundColor, "a", 0)
            verify(findChild(popup.contentItem, "backgroundColorNone").visible)
            verify(!findChild(popup.contentItem, "backgroundColorSwatch").visible)

            tryVerify(function () { return !findChild(popup.contentItem, "projectSettingsMenu") })
            mouseClick(child(popup, "backgroundColorRow"))
            menu = openedMenu(popup)
            mouseClick(findChild(menu.contentItem, "menuCommand1"))
            var box = null
            tryVerify(function () {
                box = findChild(root, "projectSettingsColorBox")
                return box && box.opened
            })
            waitForRendering(box.contentItem)
            mouseClick(findChild(box.contentItem, "paletteColor11"))
            tryVerify(function () { return Qt.colorEqual(popup.backgroundColor, "#ff0000") })
            tryVerify(function () { return !findChild(root, "projectSettingsColorBox") })
            compare(Qt.colorEqual(app.recentColors[0], "#ff0000"), true)
        }

        function test_fullScreenReportsOnlyAtDone() {
            var popup = opened({ resolution: 1, landscape: true, frameRate: 30, fixCoverImage: false }, false)
            mouseClick(child(popup, "aspectTile1"))
            mouseClick(child(popup, "orientationPortrait"))
            mouseClick(child(popup, "fixCoverImageSwitch"))
            compare(popup.fixCoverImage, true)
            compare(parameterSpy.count, 0)
            var done = findChild(popup.contentItem, "projectSettingsDone")
            verify(done)
            mouseClick(done)
            compare(finishedSpy.count, 1)
            compare(parameterSpy.count, 0)
        }

        function test_popoverReportsEveryChangeAtOnce() {
            var popup = opened({ resolution: 1, landscape: true, frameRate: 30, fixCoverImage: false }, true)
            verify(popup.popOver > 0)
            verify(!findChild(popup.contentItem, "projectSettingsDone"))
            mouseClick(child(popup, "aspectTile2"))
            compare(parameterSpy.count, 1)
            mouseClick(child(popup, "orientationPortrait"))
            compare(parameterSpy.count, 2)
            mouseClick(child(popup, "fixCoverImageSwitch"))
            compare(parameterSpy.count, 3)
            compare(popup.resolution, 0)
            compare(popup.landscape, false)
            compare(popup.fixCoverImage, true)
        }

        // The keyboard reaches every tile and the orientation: Tab moves, Space picks.
        function test_keyboardPicksATile() {
            var popup = opened({ resolution: 1, landscape: true, frameRate: 30 }, false)
            child(popup, "aspectTile0").forceActiveFocus()
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Space)
            compare(popup.resolution, 2)
        }
    }
}
