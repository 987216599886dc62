import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "qrc:/quickui"
import "qrc:/quickui/customs"
import "qrc:/quickui/popups"
import "qrc:/quickui/help-tips"

// Every control and popup form of the interface's building blocks, one scene at a time, for the grabs of
// tst_gallery. problems() lists what is clipped or overlapping in the scene shown.
Window {
    id: gallery

    property string scene: ""
    property var popups: []

    objectName: "gallery"
    visible: true
    width: 1024
    height: 800
    color: "#1f2023"

    function showScene(name) {
        for (var i = 0; i < popups.length; ++i)
            popups[i].destroy()
        popups = []
        scene = name
        var opened = []
        switch (name) {
        case "popovers":
            opened.push(popover(upTarget, 260, 150))
            opened.push(popover(downTarget, 260, 150))
            opened.push(popover(leftTarget, 260, 150))
            opened.push(popover(rightTarget, 260, 150))
            break
        case "menus":
            var menu = textMenu.createObject(stage)
            menu.addCommand(1, "Copy")
            menu.addCommand(2, "Split")
            menu.addSeparator()
            menu.addCommand(3, "Delete")
            menu.popOverPointerToView(menuTarget)
            opened.push(menu)
            var icons = iconMenu.createObject(stage, { x: 420, y: 120 })
            icons.addCommand(1, "qrc:/images/navi_share.svg", "Share")
            icons.addCommand(2, "qrc:/images/navi_undo.svg", "Undo")
            icons.addCommand(3, "qrc:/images/navi_settings.svg", "Project settings")
            icons.open()
            opened.push(icons)
            var pictures = pictureMenu.createObject(stage, { x: 700, y: 120 })
            pictures.addCommand(1, "Camera", "1,204 items")
            pictures.addCommand(2, "Holidays", "86 items")
            pictures.open()
            opened.push(pictures)
            var dialog = inputDialog.createObject(dialogArea, { label: "Name of the new folder", editText: "Summer" })
            dialog.open()
            opened.push(dialog)
            break
        case "sheet":
            var sheet = sheetComponent.createObject(stage)
            sheet.open()
            opened.push(sheet)
            break
        case "huds":
            progressHUD.progress = 0.4
            progressHUD.open()
            waitHUD.open()
            textHUD.open()
            opened.push(progressHUD, waitHUD, textHUD)
            break
        case "boxes":
            var masks = [0x0f, 0x03, 0x09, 0]
            for (var m = 0; m < masks.length; ++m) {
                var box = boxComponent.createObject(stage, { roundCorners: masks[m], position: Qt.point(150 + m * 240, 200) })
                box.open()
                opened.push(box)
            }
            var edge = boxComponent.createObject(stage, { roundCorners: 0x0f, position: Qt.point(1020, 790) })
            edge.open()
            opened.push(edge)
            break
        case "tips":
            var first = dragTip.createObject(stage, { parent: stage })
            first.popOverPointerToView(tipTarget1, 400, 395)
            var second = toolTip.createObject(stage, { parent: stage })
            second.popOverPointerToView(tipTarget2, 400, 395)
            opened.push(first, second)
            break
        }
        popups = opened.filter(function (p) { return p.parent !== null })
    }

    function popover(target, w, h) {
        var view = popoverComponent.createObject(stage)
        view.popOverPointerToView(target, w, h)
        return view
    }

    // Whether the scene has settled: every popup fully shown.
    function settled() {
        for (var i = 0; i < popups.length; ++i) {
            if (!popups[i].opened || popups[i].opacity < 1 || popups[i].scale < 1)
                return false
        }
        return true
    }

    function _rect(item) {
        var p = item.mapToItem(null, 0, 0)
        return Qt.rect(p.x, p.y, item.width, item.height)
    }

    function _meets(a, b) {
        return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5
               && b.y < a.y + a.height - 0.5
    }

    function _inside(inner, outer) {
        return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.x + inner.width <= outer.x + outer.width + 0.5
               && inner.y + inner.height <= outer.y + outer.height + 0.5
    }

    // Texts cut short or running out of their item, below item.
    function _textProblems(item, where, out) {
        if (!item || !item.visible)
            return
        if (item.truncated === true)
            out.push(where + ": text \"" + item.text + "\" is cut short")
        else if (item.contentWidth !== undefined && item.text !== undefined && item.wrapMode === Text.NoWrap
                 && item.elide === Text.ElideNone && item.width > 0 && item.contentWidth > item.width + 1
                 && item.clip === false && item.horizontalAlignment !== undefined && item.text !== "")
            out.push(where + ": text \"" + item.text + "\" runs out of its item")
        var children = item.children
        for (var i = 0; i < children.length; ++i)
            _textProblems(children[i], where, out)
    }

    function problems() {
        var out = []
        var window = Qt.rect(0, 0, width, height)
        var cells = []
        var grid = sceneControls.visible ? controlsGrid.children : []
        for (var i = 0; i < grid.length; ++i) {
            var cell = grid[i]
            if (cell.objectName !== "galleryCell")
                continue
            var r = _rect(cell)
            if (!_inside(r, window))
                out.push(cell.caption + ": outside the window")
            for (var j = 0; j < cells.length; ++j)
                if (_meets(r, cells[j].rect))
                    out.push(cell.caption + " overlaps " + cells[j].caption)
            cells.push({ caption: cell.caption, rect: r })
            var stageRect = _rect(cell.stage)
            var content = cell.stage.children
            for (var k = 0; k < content.length; ++k) {
                if (content[k].visible && content[k].width > 0 && !_inside(_rect(content[k]), stageRect))
                    out.push(cell.caption + ": its control is clipped by the cell")
            }
            _textProblems(cell.stage, cell.caption, out)
        }
        var shown = []
        for (var p = 0; p < popups.length; ++p) {
            var popup = popups[p]
            var pr = _rect(popup.contentItem.parent)
            if (!_inside(pr, window))
                out.push("popup " + p + " lies outside the window")
            for (var q = 0; q < shown.length; ++q)
                if (_meets(pr, shown[q]))
                    out.push("popup " + p + " overlaps popup " + q)
            shown.push(pr)
            _textProblems(popup.contentItem, "popup " + p, out)
        }
        return out
    }

    Item {
        id: stage

        anchors.fill: parent
        LayoutMirroring.enabled: false

        // Controls: a grid of cells.
        Item {
            id: sceneControls

            anchors.fill: parent
            visible: gallery.scene === "controls"

            Flow {
                id: controlsGrid

                x: 12
                y: 12
                width: 1000
                spacing: 12

                GalleryCell {
                    caption: "CustomSlider, CustomHorizontalSlider"
                    Column {
                        anchors.centerIn: parent
                        spacing: 18
                        CustomSlider { width: 200; value: 0.35 }
                        CustomHorizontalSlider { width: 200; value: 70 }
                    }
                }
                GalleryCell {
                    caption: "CustomSwitch; CustomIconButton"
                    Row {
                        anchors.centerIn: parent
                        spacing: 20
                        CustomSwitch { checked: false }
                        CustomSwitch { checked: true }
                        CustomIconButton { iconSource: "qrc:/images/navi_undo.svg"; iconColor: "#36C8FF" }
                    }
                }
                GalleryCell {
                    caption: "ColorButton (black, grey, tint, off)"
                    Row {
                        anchors.centerIn: parent
                        spacing: 12
                        ColorButton { color: "black" }
                        ColorButton { color: "#666666" }
                        ColorButton { color: "#36C8FF" }
                        ColorButton { color: "#ff9900"; enabled: false }
                    }
                }
                GalleryCell {
                    caption: "Cocoa and Android busy indicators"
                    Row {
                        anchors.centerIn: parent
                        spacing: 30
                        CocoaBusyIndicator { width: 60; height: 60; running: true; bgColor: "transparent"; lines: 8; length: 60; bWidth: 25; bRadius: 30 }
                        CocoaBusyIndicator { width: 60; height: 60; running: true }
                        AndroidBusyIndicator { width: 60; height: 60; running: true }
                    }
                }
                GalleryCell {
                    caption: "RoundTabView, RoundTabShiftView"
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        RoundTabView { width: 34; height: 44; direction: 0; color: "#4a4d53" }
                        RoundTabView { width: 44; height: 34; direction: 1; color: "#4a4d53" }
                        RoundTabView { width: 34; height: 44; direction: 2; color: "#4a4d53" }
                        RoundTabView { width: 44; height: 34; direction: 1; shift: 1; color: "#4a4d53" }
                        RoundTabShiftView { width: 44; height: 34; color: "#36C8FF" }
                    }
                }
                GalleryCell {
                    caption: "TooltipButton"
                    Row {
                        anchors.centerIn: parent
                        spacing: 10
                        TooltipButton { iconSize: 27; iconSource: "qrc:/images/navi_share.svg" }
                        TooltipButton { iconSize: 27; iconSource: "qrc:/images/navi_settings.svg"; selected: true }
                        TooltipButton { id: arrowUp; iconSize: 27; iconSource: "qrc:/images/navi_undo.svg"; Component.onCompleted: addPopupAbilityOnDirection(1) }
                        TooltipButton { iconSize: 27; iconSource: "qrc:/images/navi_menu.svg"; Component.onCompleted: addPopupAbilityOnDirection(2) }
                        TooltipButton { iconSize: 27; iconSource: "qrc:/images/navi_play.svg"; enabled: false }
                    }
                }
                GalleryCell {
                    caption: "NaviIconButton, NaviTextButton"
                    Row {
                        anchors.centerIn: parent
                        height: 40
                        spacing: 10
                        NaviIconButton { icon.source: "qrc:/images/navi_back.svg" }
                        NaviIconButton { icon.source: "qrc:/images/navi_whatsnew.svg" }
                        NaviTextButton { text: "Edit" }
                    }
                }
                GalleryCell {
                    caption: "CustomTooltip"
                    Rectangle {
                        id: tooltipTarget
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 16
                        width: 40
                        height: 30
                        radius: 6
                        color: "#4a4d53"
                        CustomTooltip { id: shownTip; text: "Split at the pointer"; visible: gallery.scene === "controls" }
                    }
                }
                GalleryCell {
                    width: 1000
                    height: 90
                    caption: "AppNaviBar: menu, title, editor tools"
                    AppNaviBar {
                        id: appBar
                        anchors.topMargin: 10
                        Component.onCompleted: { changeTitle("Holiday", false); showLeftItemAsDefault(false); showRightItemAsEditorTools(false) }
                    }
                }
                GalleryCell {
                    width: 1000
                    height: 90
                    caption: "AppNaviBar: back, Done"
                    AppNaviBar {
                        anchors.topMargin: 10
                        Component.onCompleted: { changeTitle("Summer", false); showLeftItemAsBack(false); showRightItemAsDone(false) }
                    }
                }
                GalleryCell {
                    height: 250
                    caption: "ColorPickerView"
                    ColorPickerView { anchors.fill: parent; anchors.margins: 10; color: "#36C8FF" }
                }
                GalleryCell {
                    height: 250
                    caption: "LeftSideView"
                    LeftSideView { x: 10; y: 10; width: 220; height: parent.height - 20 }
                }
            }
        }

        // Targets of the popovers.
        Rectangle { id: upTarget; x: 480; y: 30; width: 64; height: 30; radius: 6; color: "#4a4d53"; visible: gallery.scene === "popovers" }
        Rectangle { id: downTarget; x: 480; y: 740; width: 64; height: 30; radius: 6; color: "#4a4d53"; visible: gallery.scene === "popovers" }
        Rectangle { id: leftTarget; x: 30; y: 385; width: 64; height: 30; radius: 6; color: "#4a4d53"; visible: gallery.scene === "popovers" }
        Rectangle { id: rightTarget; x: 930; y: 385; width: 64; height: 30; radius: 6; color: "#4a4d53"; visible: gallery.scene === "popovers" }
        Rectangle { id: menuTarget; x: 140; y: 40; width: 64; height: 30; radius: 6; color: "#4a4d53"; visible: gallery.scene === "menus" }
        Rectangle { id: tipTarget1; x: 120; y: 700; width: 120; height: 40; radius: 4; color: "#5a7fa8"; visible: gallery.scene === "tips" }
        Rectangle { id: tipTarget2; x: 760; y: 700; width: 40; height: 40; radius: 8; color: "#4a4d53"; visible: gallery.scene === "tips" }

        Item { id: dialogArea; x: 0; y: 420; width: 1024; height: 380 }
        Item { id: progressArea; x: 0; width: 340; height: 800 }
        Item { id: waitArea; x: 340; width: 340; height: 800 }
        Item { id: textArea; x: 680; width: 344; height: 800 }
    }

    ProgressHUD { id: progressHUD; parent: progressArea; text: "Exporting the movie" }
    WaitHUD { id: waitHUD; parent: waitArea; text: "Loading" }
    TextHUD { id: textHUD; parent: textArea; text: "The movie was saved to your Videos folder." }

    Component { id: popoverComponent; PopupView { Label { anchors.centerIn: parent; text: "Popover"; color: "white" } } }
    Component {
        id: sheetComponent
        PopupView {
            Label { anchors.centerIn: parent; text: app.devicePad ? "Panel" : "Sheet"; color: "white"; font.pixelSize: 20 }
        }
    }
    Component { id: textMenu; TextPopupMenu {} }
    Component { id: iconMenu; IconTextPopupMenu {} }
    Component { id: pictureMenu; Image2TextPopupMenu {} }
    Component { id: inputDialog; InputDialog {} }
    Component {
        id: boxComponent
        PopupBox {
            id: box
            width: 200
            height: 120
            Label { anchors.centerIn: parent; text: "corners 0x" + box.roundCorners.toString(16); color: "white" }
        }
    }
    Component { id: dragTip; SegmentOperationPressAndDragTipView {} }
    Component { id: toolTip; ToolButtonHelpTipView {} }
}
