import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/quickui"

// The frame controls: the navigation bar's cross-fading slots and current items, the application bar's buttons,
// the HUDs (the text HUD's five-line cap, none closing by itself), the side menu and the tool button.
Item {
    id: root

    width: 1000
    height: 800

    AppNaviBar {
        id: bar
    }

    Component { id: itemA; Rectangle { width: 30; height: 30; objectName: "A" } }
    Component { id: itemB; Rectangle { width: 30; height: 30; objectName: "B" } }

    TextHUD { id: textHUD; parent: root }
    ProgressHUD { id: progressHUD; parent: root }
    WaitHUD { id: waitHUD; parent: root }

    LeftSideView {
        id: side

        y: 0
        width: 300
    }

    TooltipButton {
        id: tool

        x: 600
        y: 400
        iconSize: 27
        iconSource: "qrc:/images/navi_share.svg"
        tipText: "Share"
        tipDelay: 0
    }

    SignalSpy { id: menuClicks; target: bar; signalName: "naviBarMenuButtonClicked" }
    SignalSpy { id: settingsClicks; target: bar; signalName: "naviBarSettingsButtonClicked" }
    SignalSpy { id: commands; target: side; signalName: "commandTriggered" }

    TestCase {
        name: "Frame"
        when: windowShown

        function init() {
            app.animationEnabled = true
        }

        function test_emptyingTheLeftSideAtOnce() {
            bar.changeLeftItem(itemA, false)
            compare(bar.currentLeftItem().objectName, "A")
            bar.changeLeftItem(null, false)
            compare(bar.currentLeftItem(), null)
        }

        // During a cross-fade the outgoing item is still the current one; once it has faded, the new one is.
        function test_rightItemCrossFade() {
            bar.changeRightItem(itemA, false)
            bar.changeRightItem(itemB, true)
            compare(bar.currentRightItem().objectName, "A")
            tryVerify(function () { return bar.currentRightItem() && bar.currentRightItem().objectName === "B" }, 1000)
            var right1 = findChild(bar, "naviBarRight1"), right2 = findChild(bar, "naviBarRight2")
            compare(right2.opacity, 1)
            compare(right1.visible, false)
            verify(right2.z > right1.z)
        }

        // The second of two animated title changes fades in where the first faded out.
        function test_twoAnimatedTitlesAlternate() {
            bar.changeTitle("Movies", false)
            bar.changeTitle("Holiday", true)
            compare(bar.title2, "Holiday")
            tryVerify(function () { return !findChild(bar, "naviBarTitle1").parent.visible }, 1000)
            bar.changeTitle("Birthday", true)
            compare(bar.title1, "Birthday")
            compare(bar.title2, "Holiday")
            tryVerify(function () { return findChild(bar, "naviBarTitle1").parent.opacity === 1 }, 1000)
            tryVerify(function () { return !findChild(bar, "naviBarTitle2").parent.visible }, 1000)
        }

        function test_appBarButtons() {
            bar.showLeftItemAsDefault(false)
            bar.showRightItemAsEditorTools(false)
            waitForRendering(bar)
            var menu = findChild(bar, "naviMenuButton")
            mouseClick(menu)
            compare(menuClicks.count, 1)
            var settingsButton = findChild(bar, "naviSettingsButton")
            mouseClick(settingsButton)
            compare(settingsClicks.count, 1)
            compare(settingsClicks.signalArguments[0][0], settingsButton)
            bar.updatePlayPauseToolButton(true)
            verify(String(findChild(bar, "naviPlayPauseButton").icon.source).indexOf("navi_pause") >= 0)
            bar.setUndoToolButtonEnabled(false)
            compare(findChild(bar, "naviUndoButton").enabled, false)
        }

        function test_textHUDShowsAtMostFiveLines() {
            var words = []
            for (var i = 0; i < 200; ++i)
                words.push("word" + i)
            textHUD.text = words.join(" ")
            textHUD.open()
            tryCompare(textHUD, "opened", true)
            var text = findChild(textHUD.contentItem, "textHUDText") || textHUD.contentItem
            compare(text.lineCount, 5)
            verify(text.truncated)
            compare(textHUD.width, root.width - 60)
            textHUD.text = "Saved"
            verify(textHUD.contentWidth < 100, "as wide as a short text")
            textHUD.close()
        }

        function test_hudsCloseOnlyWhenTold() {
            progressHUD.progress = 0.25
            progressHUD.open()
            tryCompare(progressHUD, "opened", true)
            keyClick(Qt.Key_Escape)
            mouseClick(root, 5, 795)
            compare(progressHUD.visible, true)
            var fill = findChild(progressHUD.contentItem, "progressHUDFill")
            compare(fill.width, (app.devicePad ? 240 : 120) * 0.25)
            progressHUD.close()
            waitHUD.open()
            tryCompare(waitHUD, "opened", true)
            verify(findChild(waitHUD.contentItem, "waitHUDSpinner").running)
            verify(waitHUD.width >= 0.9 * waitHUD.height)
            waitHUD.close()
            tryCompare(waitHUD, "visible", false)
            compare(findChild(waitHUD.contentItem, "waitHUDSpinner").running, false)
        }

        function test_sideMenuCommands() {
            waitForRendering(side)
            mouseClick(findChild(side, "leftSideEntry105"))
            compare(commands.count, 1)
            compare(commands.signalArguments[0][0], 105)
            var list = findChild(side, "leftSideList")
            list.forceActiveFocus()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(commands.count, 2)
            compare(commands.signalArguments[1][0], 103)
            compare(findChild(side, "leftSideVersion").text, "V2.6.2")
        }

        // A phone on its side leaves no bottom margin under the menu; otherwise at least 10.
        function test_sideMenuBottomMargin() {
            var list = findChild(side, "leftSideList")
            compare(list.anchors.bottomMargin, app.devicePad ? 10 : 0)
        }

        function test_toolButtonIcons() {
            tool.iconSource2 = ""
            mousePress(tool)
            var tint = findChild(tool, "tooltipButtonTint")
            verify(tint.visible, "tinted without a second icon")
            tryVerify(function () { return findChild(tool, "tooltipButtonTip").opened })
            mouseRelease(tool)
            verify(!tint.visible)
            tool.iconSource2 = "qrc:/images/navi_undo.svg"
            mousePress(tool)
            verify(!tint.visible, "the second icon untinted")
            mouseRelease(tool)
        }

        function test_toolButtonArrow_data() {
            return [
                { tag: "up-right", direction: 1, picture: "triangleUpRight.svg" },
                { tag: "down-right", direction: 2, picture: "triangleDownRight.svg" },
                { tag: "down-left", direction: 3, picture: "triangleDownLeft.svg" },
                { tag: "up-left", direction: 4, picture: "triangleUpLeft.svg" },
            ]
        }

        function test_toolButtonArrow(data) {
            tool.addPopupAbilityOnDirection(data.direction)
            var arrow = tool.arrowImageView
            verify(String(arrow.source).endsWith("drawing/" + data.picture))
            compare(arrow.width, 8)
            mousePress(tool)
            verify(String(arrow.source).endsWith(data.picture.replace(".svg", "2.svg")))
            compare(arrow.width, 4)
            mouseRelease(tool)
            verify(arrow.x >= -2 && arrow.x + arrow.width <= tool.width + 2)
            tool.removePopupAbility()
            compare(tool.arrowImageView, null)
        }
    }
}
