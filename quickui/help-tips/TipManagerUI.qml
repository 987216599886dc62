import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The tip layer of the root window: shows the tip that tipManager asks for as a popover pointing at its view,
// sized by device class, one at a time. When the window turns while a tip is shown, the tip is closed and shown
// again 500 ms later, laid out for the new orientation. Tapping a tip marks it done for good.
Item {
    id: layer

    readonly property bool landscape: parent ? parent.width > parent.height : false
    property var currentView: null

    property int _tipType: TipManager.Tip_None
    property Item _pointerToView: null
    property Item _containerView: null

    readonly property var _views: ({
        1: doubleTapTip,
        2: pressAndDragTip,
        3: toolButtonTip,
        4: explorerActivationTip,
        5: explorerHelpTip
    })

    // Width and height of each tip, by device class (and orientation for the explorer's help on a phone).
    function _size(tipType) {
        var pad = app.devicePad
        switch (tipType) {
        case TipManager.Tip_Segment_Operation_Double_Tap: return pad ? Qt.size(400, 345) : Qt.size(300, 245)
        case TipManager.Tip_Segment_Operation_Press_And_Drag: return pad ? Qt.size(400, 395) : Qt.size(300, 295)
        case TipManager.Tip_Tool_Button_Help: return pad ? Qt.size(400, 395) : Qt.size(300, 295)
        case TipManager.Tip_Media_Explorer_Activation: return pad ? Qt.size(400, 395) : Qt.size(300, 325)
        case TipManager.Tip_Media_Explorer_Help:
            return pad ? Qt.size(400, 445) : landscape ? Qt.size(600, 245) : Qt.size(300, 345)
        }
        return Qt.size(0, 0)
    }

    function showTip(tipType, pointerToView, containerView) {
        _tipType = tipType
        _pointerToView = pointerToView
        _containerView = containerView
        hideTip()
        var component = _views[tipType]
        if (!component || !pointerToView || !containerView)
            return
        var properties = { parent: containerView, tipType: tipType }
        if (tipType === TipManager.Tip_Media_Explorer_Activation)
            properties.landscape = landscape
        else if (tipType === TipManager.Tip_Media_Explorer_Help)
            properties.landscape = app.devicePad ? false : landscape
        var view = component.createObject(containerView, properties)
        view.clicked.connect(function () {
            tipManager.hideTipPermanently(view.tipType)
        })
        view.closed.connect(function () {
            if (layer.currentView === view)
                layer.currentView = null
            view.destroy()
        })
        currentView = view
        var size = _size(tipType)
        view.popOverPointerToView(pointerToView, size.width, size.height)
    }

    function hideTip() {
        if (currentView) {
            var view = currentView
            currentView = null
            view.close()
        }
    }

    visible: false

    onLandscapeChanged: {
        if (!currentView)
            return
        hideTip()
        reshow.restart()
    }

    Timer {
        id: reshow

        interval: 500
        onTriggered: layer.showTip(layer._tipType, layer._pointerToView, layer._containerView)
    }

    Component { id: doubleTapTip; SegmentOperationDoubleTapTipView {} }
    Component { id: pressAndDragTip; SegmentOperationPressAndDragTipView {} }
    Component { id: toolButtonTip; ToolButtonHelpTipView {} }
    Component { id: explorerActivationTip; MediaExplorerActivationTipView {} }
    Component { id: explorerHelpTip; MediaExplorerHelpTipView {} }
}
