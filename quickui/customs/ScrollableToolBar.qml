import QtQuick 2.15
import ".."

// The editor's bottom tool bar: a row of icon buttons with tooltips and separators, added one by one with command
// ids, that scrolls sideways when it is wider than the bar (a flick or a mouse drag, the wheel, and a tap on the
// arrows at its ends, shown while it scrolls, which pages it); a short row is centred. Shown sliding in from the
// bottom edge with the bottom safe area under it (popupIt) or floating above it (showIt). A button whose popup is
// open is highlighted and drawn as a tab joined to the popup. Every animation takes 200 ms, in-out quadratic (none
// while animations are off). A released button reports buttonClicked(toolbar, cmdId).
Item {
    id: bar

    property bool popup: true
    readonly property real xOffset: _xOffset
    property var buttons: []
    property var buttonsHash: ({})
    readonly property int buttonGap: metrics.toolbarButtonGap
    readonly property int buttonIconSize: metrics.toolbarButtonIconHeight
    property real scrollViewLeftMargin: 0
    property real scrollViewRightMargin: 0
    property Item highlightTabView: null
    property Item highlightTabShiftView: null
    readonly property real rowHeight: metrics.toolbarHeight
    readonly property real _bottomSafeArea: screenObserver.safeAreaBottomMargin
    readonly property int _duration: app.animationEnabled ? 200 : 0

    property real _xOffset: 0
    property real _rememberedOpacity: 1
    property real _rememberedBottomMargin: 0
    property bool _indicatorsShown: false
    property Item _highlightedButton: null
    readonly property color _tabColor: "#f307080a"

    signal buttonClicked(var toolbar, int cmdId)

    // Appends a tooltip button; returns it.
    function addButton(image, image2, tipText, cmdId, popup) {
        const button = buttonComponent.createObject(row, {
            x: _xOffset, iconSource: image, iconSource2: image2 || "", tipText: tipText, cmdId: cmdId,
            objectName: "toolBarButton" + cmdId
        })
        if (popup)
            button.addPopupAbilityOnDirection(1)
        _append(button)
        buttonsHash[cmdId] = button
        return button
    }

    function addSeperator(image) {
        _append(separatorComponent.createObject(row, {x: _xOffset, source: image}))
    }

    function _append(item) {
        buttons.push(item)
        _xOffset += item.width
        Qt.callLater(_layOut)
    }

    function buttonByCommandId(cmdId) {
        return buttonsHash[cmdId] || null
    }

    function setButtonTooltipByCommandId(cmdId, tipText) {
        const button = buttonByCommandId(cmdId)
        if (button)
            button.tipText = tipText
    }

    // The row centred in the area when it is narrower, the indicators shown in popup mode when it scrolls.
    function _layOut() {
        const free = flick.width - _xOffset
        const margin = free > 0 ? free / 2 : 0
        const mirrored = LayoutMirroring.enabled
        scrollViewLeftMargin = mirrored ? 0 : margin
        scrollViewRightMargin = mirrored ? margin : 0
        _indicatorsShown = popup && free < 0
    }

    onWidthChanged: Qt.callLater(_layOut)

    // ---- the highlight tab ----

    function setButtonHighlightedByCommandId(cmdId, highlighted) {
        const button = buttonByCommandId(cmdId)
        if (!button)
            return
        button.highlighted = highlighted
        if (highlighted) {
            _highlightedButton = button
            if (!highlightTabView)
                highlightTabView = tabComponent.createObject(row)
            button.z = 1
        } else {
            if (_highlightedButton === button)
                _highlightedButton = null
            button.z = 0
            if (highlightTabView) {
                highlightTabView.destroy()
                highlightTabView = null
            }
            _removeShiftView()
        }
    }

    function _removeShiftView() {
        if (highlightTabShiftView) {
            highlightTabShiftView.destroy()
            highlightTabShiftView = null
        }
    }

    // Joins the tab to a popup's frame (in the bar's parent): a popup whose left edge lies at or right of the tab's
    // gets the tab drawn shifted and an extension reaching over to it.
    function updateButtonHighlightedTabLook(popupFrame) {
        if (!highlightTabView || !parent)
            return
        const tabLeft = highlightTabView.mapToItem(parent, 0, 0)
        if (popupFrame.x >= tabLeft.x) {
            highlightTabView.shift = 1
            if (!highlightTabShiftView)
                highlightTabShiftView = shiftComponent.createObject(parent)
            const r = highlightTabShiftView.radius
            highlightTabShiftView.x = tabLeft.x + r
            highlightTabShiftView.y = tabLeft.y - 2 * r
            highlightTabShiftView.width = Math.max(0, popupFrame.x - tabLeft.x - r)
            highlightTabShiftView.height = 3 * r
        } else {
            highlightTabView.shift = 0
            _removeShiftView()
        }
    }

    // ---- showing and hiding ----

    function popupIt() {
        popup = true
        motion.stop()
        anchors.bottomMargin = -height
        opacity = 0
        visible = true
        _animate(0, 1, null)
    }

    function hideIt() {
        _animate(popup ? -height : anchors.bottomMargin, 0, function () { bar.destroy() })
    }

    function showIt() {
        popup = false
        anchors.bottomMargin = Qt.binding(function () { return bar._bottomSafeArea + bar.rowHeight / 2 })
        _indicatorsShown = false
        opacity = 0
        visible = true
        fade.to = 1
        fade.restart()
    }

    function hideItTemporarily() {
        if (!visible)
            return
        _rememberedOpacity = opacity
        fade.to = 0
        fade.restart()
    }

    function restoreTemporarilyHidden() {
        visible = true
        fade.to = _rememberedOpacity
        fade.restart()
    }

    function obscureIt() {
        if (!enabled)
            return
        _rememberedBottomMargin = anchors.bottomMargin
        enabled = false
        _animate(_rememberedBottomMargin - rowHeight / 2, _bottomSafeArea > 0 ? 0.5 : 0.75, null)
    }

    function restoreIt() {
        if (enabled)
            return
        enabled = true
        _animate(_rememberedBottomMargin, 1, null)
    }

    function obscured() {
        return !enabled
    }

    function _animate(bottomMargin, toOpacity, done) {
        motion.stop()
        slide.to = bottomMargin
        motionFade.to = toOpacity
        motion.done = done
        motion.start()
    }

    function contentOffset() {
        return Qt.point(flick.contentX, 0)
    }

    function setContentOffset(point) {
        flick.contentX = Math.max(0, Math.min(point.x, Math.max(0, flick.contentWidth - flick.width)))
    }

    // The row scrolled by what is in view less one button, left (-1) or right (1) as seen.
    function pageToward(direction) {
        const step = Math.max(flick.width - (2 * buttonGap + buttonIconSize), 2 * buttonGap + buttonIconSize)
        setContentOffset(Qt.point(flick.contentX + direction * step, 0))
    }

    objectName: "scrollableToolBar"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    height: rowHeight + (popup ? _bottomSafeArea : 0)
    opacity: 0
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "#2C2E32"
    }

    Image {
        id: leftIndicator

        objectName: "toolBarLeftIndicator"
        x: LayoutMirroring.enabled ? parent.width - width - screenObserver.safeAreaRightMargin
                                   : screenObserver.safeAreaLeftMargin
        width: bar._indicatorsShown ? metrics.toolbarLeftRightIndicatorWidth : 0
        height: bar.rowHeight
        source: "qrc:/images/toolbar/tb_left_indicator.svg"
        sourceSize: Qt.size(metrics.toolbarLeftRightIndicatorWidth, bar.rowHeight)
        mirror: LayoutMirroring.enabled
        visible: width > 0

        // A tap pages the row toward the side the arrow points at.
        MouseArea {
            anchors.fill: parent
            onClicked: bar.pageToward(parent.x < bar.width / 2 ? -1 : 1)
        }
    }

    Image {
        id: rightIndicator

        objectName: "toolBarRightIndicator"
        x: LayoutMirroring.enabled ? screenObserver.safeAreaLeftMargin
                                   : parent.width - width - screenObserver.safeAreaRightMargin
        width: leftIndicator.width
        height: bar.rowHeight
        source: "qrc:/images/toolbar/tb_right_indicator.svg"
        sourceSize: Qt.size(metrics.toolbarLeftRightIndicatorWidth, bar.rowHeight)
        mirror: LayoutMirroring.enabled
        visible: width > 0

        // A tap pages the row toward the side the arrow points at.
        MouseArea {
            anchors.fill: parent
            onClicked: bar.pageToward(parent.x < bar.width / 2 ? -1 : 1)
        }
    }

    Flickable {
        id: flick

        objectName: "toolBarScrollView"
        x: screenObserver.safeAreaLeftMargin + leftIndicator.width
        width: parent.width - x - screenObserver.safeAreaRightMargin - rightIndicator.width
        height: bar.rowHeight
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: bar._xOffset
        contentHeight: height
        leftMargin: bar.scrollViewLeftMargin
        rightMargin: bar.scrollViewRightMargin
        onWidthChanged: Qt.callLater(bar._layOut)

        Item {
            id: row

            width: bar._xOffset
            height: bar.rowHeight
        }

        // The wheel scrolls the row sideways, whichever way it turns.
        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            orientation: Qt.Vertical
            onWheel: {
                const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
                bar.setContentOffset(Qt.point(flick.contentX - delta / 120 * 3 * bar.buttonIconSize, 0))
            }
        }
    }

    Component {
        id: buttonComponent

        TooltipButton {
            width: 2 * bar.buttonGap + bar.buttonIconSize
            height: bar.rowHeight
            iconSize: bar.buttonIconSize
            onClicked: bar.buttonClicked(bar, cmdId)
        }
    }

    Component {
        id: separatorComponent

        Item {
            property alias source: picture.source

            width: 2 * bar.buttonGap + metrics.toolbarButtonSeparatorWidth
            height: bar.rowHeight

            Image {
                id: picture

                anchors.centerIn: parent
                sourceSize: Qt.size(metrics.toolbarButtonSeparatorWidth, metrics.toolbarButtonSeparatorHeight)
            }
        }
    }

    // Behind the highlighted button, widened by its corner radius; a pixel lower than the bar without a bottom
    // safe area or when floating.
    Component {
        id: tabComponent

        RoundTabView {
            readonly property Item button: bar._highlightedButton

            color: bar._tabColor
            direction: 1
            x: button ? button.x - radius : 0
            width: button ? button.width + 2 * radius : 0
            height: bar.height + (bar._bottomSafeArea === 0 || !bar.popup ? 1 : 0)
            opacity: 0
            Component.onCompleted: tabFade.start()

            NumberAnimation on opacity {
                id: tabFade

                running: false
                to: 1
                duration: bar._duration
                easing.type: Easing.InOutQuad
            }
        }
    }

    Component {
        id: shiftComponent

        RoundTabShiftView {
            color: bar._tabColor
            opacity: 0
            Component.onCompleted: shiftFade.start()

            NumberAnimation on opacity {
                id: shiftFade

                running: false
                to: 1
                duration: bar._duration
                easing.type: Easing.InOutQuad
            }
        }
    }

    NumberAnimation {
        id: fade

        target: bar
        property: "opacity"
        duration: bar._duration
        easing.type: Easing.InOutQuad
        onFinished: if (bar.opacity === 0) bar.visible = false
    }

    ParallelAnimation {
        id: motion

        property var done: null

        NumberAnimation {
            id: slide

            target: bar
            property: "anchors.bottomMargin"
            duration: bar._duration
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            id: motionFade

            target: bar
            property: "opacity"
            duration: bar._duration
            easing.type: Easing.InOutQuad
        }
        onFinished: {
            const done = motion.done
            motion.done = null
            if (done)
                done()
        }
    }
}
