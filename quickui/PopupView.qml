import QtQuick 2.15
import QtQuick.Controls 2.15
import "popover.js" as Popover

// The base of the full-size popups. On a phone a sheet rising from the bottom over the whole width, on a tablet a
// centred panel; or, after popOverPointerToView, a popover: a smaller panel with an arrow pointing at the view that
// opened it, placed on the side with room. Escape closes any of them; a popover also closes on a press outside.
Popup {
    id: popup

    // 0 none; the arrow's direction: 1 up, 2 right, 3 down, 4 left.
    property int popOver: Popover.None
    property size popOverSize: Qt.size(0, 0)
    property Item pointerToView: null
    property real displayOffset: 0
    readonly property int arrowHeight: 15
    readonly property int arrowWidth: 20
    property color backColor: "#1f2023"
    property color borderColor: Qt.colorEqual(backColor, "black") ? "#1f1f1f" : Qt.lighter(backColor, 1.4)
    property bool dropShadow: true

    // Raised while a popover is placed, once its direction is chosen: a subclass may change popOver.
    signal determinePopover(rect pointerToViewRect)

    readonly property bool _pad: app.devicePad
    readonly property bool _portrait: parent ? parent.height >= parent.width : true
    readonly property int _animationDuration: app.animationEnabled ? 250 : 0
    property bool _isPopover: false
    // How far below its place the sheet is while it slides in and out.
    property real _slide: 0

    function popOverPointerToView(view, w, h) {
        pointerToView = view
        popOverSize = Qt.size(w, h)
        _isPopover = true
        opacity = 0
        margins = 15
        dim = false
        closePolicy = Popup.CloseOnEscape | Popup.CloseOnPressOutside
        enter = null
        exit = popoverMotion.exit
        popOver = Popover.Left
        _placePopover()
        open()
    }

    function _pointerRect() {
        if (!pointerToView || !parent)
            return Qt.rect(0, 0, 0, 0)
        var topLeft = parent.mapFromItem(pointerToView, 0, 0)
        return Qt.rect(topLeft.x, topLeft.y, pointerToView.width, pointerToView.height)
    }

    function _placePopover() {
        if (!_isPopover || !parent)
            return
        var r = _pointerRect()
        var before = popOver
        width = popOverSize.width
        height = popOverSize.height
        popOver = Popover.direction(r, parent.width, parent.height, width, margins)
        determinePopover(r)
        var p = Popover.place(popOver, r, width, height, displayOffset, arrowHeight)
        topPadding = p.top
        rightPadding = p.right
        bottomPadding = p.bottom
        leftPadding = p.left
        transformOrigin = { top: Item.Top, right: Item.Right, bottom: Item.Bottom, left: Item.Left }[p.origin]
        x = p.x
        y = p.y
        if (before !== popOver)
            background.repaint()
    }

    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    // Sheet and panel geometry; a popover sets its own.
    width: _pad ? 0.9 * app.screenSizeRegardlessDeviceOrientation.width : (parent ? parent.width : 0)
    height: !parent ? 0
          : _pad ? 0.9 * parent.height
          : parent.height - screenObserver.safeAreaTopMargin - (_portrait ? 20 : 0)
    x: parent ? (parent.width - width) / 2 : 0
    y: (parent ? (_pad ? (parent.height - height) / 2 : parent.height - height) : 0) + _slide

    Overlay.modal: Rectangle {
        color: "#66000000"
    }

    background: PopoverBackground {
        direction: popup._isPopover ? popup.popOver : Popover.None
        pointerToView: popup._isPopover ? popup.pointerToView : null
        arrowWidth: popup.arrowWidth
        arrowHeight: popup.arrowHeight
        fillColor: popup.backColor
        strokeColor: popup.borderColor
        stroked: popup._isPopover || popup._pad
        shadow: popup.dropShadow
    }

    enter: Transition {
        NumberAnimation {
            property: "_slide"
            from: popup.parent ? popup.parent.height : 0
            to: 0
            duration: popup._animationDuration
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "_slide"
            from: 0
            to: popup.parent ? popup.parent.height : 0
            duration: popup._animationDuration
            easing.type: Easing.InOutQuad
        }
    }

    PopoverMotion {
        id: popoverMotion

        popup: popup
    }

    onAboutToShow: if (_isPopover) _placePopover()
    onOpened: if (_isPopover) popoverMotion.enter.restart()
    onXChanged: if (_isPopover) background.repaint()
    onYChanged: if (_isPopover) background.repaint()

    Connections {
        target: popup.parent
        enabled: popup._isPopover

        function onWidthChanged() {
            popup._placePopover()
        }
        function onHeightChanged() {
            popup._placePopover()
        }
    }
}
