import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.korvane.qml.avtypes 1.0
import "qrc:/quickui/help-tips"

// The tip layer on the real tipManager: each tip as a popover of its size, one at a time, shown again laid out anew
// when the window turns, and never again once tapped.
Item {
    id: root

    width: 1000
    height: 800

    Rectangle {
        id: segment

        x: 300
        y: 650
        width: 120
        height: 40
    }

    TipManagerUI {
        id: layer
    }

    Connections {
        target: tipManager

        function onShowTipUI(tipType, pointerToView, containerView) {
            layer.showTip(tipType, pointerToView, containerView)
        }
        function onHideTipUI() {
            layer.hideTip()
        }
    }

    TestCase {
        name: "Tips"
        when: windowShown

        function init() {
            app.animationEnabled = false
            root.width = 1000
            root.height = 800
        }

        function cleanup() {
            tipManager.hideTip()
            app.animationEnabled = true
        }

        function test_sizes_data() {
            var pad = app.devicePad
            return [
                { tag: "double tap", tip: TipManager.Tip_Segment_Operation_Double_Tap, size: pad ? [400, 345] : [300, 245] },
                { tag: "press and drag", tip: TipManager.Tip_Segment_Operation_Press_And_Drag, size: pad ? [400, 395] : [300, 295] },
                { tag: "tool button", tip: TipManager.Tip_Tool_Button_Help, size: pad ? [400, 395] : [300, 295] },
                { tag: "explorer activation", tip: TipManager.Tip_Media_Explorer_Activation, size: pad ? [400, 395] : [300, 325] },
                { tag: "explorer help", tip: TipManager.Tip_Media_Explorer_Help, size: pad ? [400, 445] : [600, 245] },
            ]
        }

        // The window is wider than high: on a phone the explorer's help takes its landscape size.
        function test_sizes(data) {
            verify(tipManager.showTip(data.tip, segment, root, 0, false))
            var view = layer.currentView
            verify(view)
            tryCompare(view, "opened", true)
            compare(view.parent, root)
            compare(view.width, data.size[0])
            compare(view.height, data.size[1])
            // The segment lies in the bottom quarter: the tip stands above it.
            compare(view.popOver, 3)
            verify(view.text.length > 20)
            compare(view.modal, false)
        }

        function test_oneTipAtATime() {
            tipManager.showTip(TipManager.Tip_Segment_Operation_Double_Tap, segment, root, 0, false)
            var first = layer.currentView
            tipManager.showTip(TipManager.Tip_Tool_Button_Help, segment, root, 0, false)
            verify(layer.currentView !== first)
            compare(layer.currentView.tipType, TipManager.Tip_Tool_Button_Help)
            tryCompare(first, "visible", false)
        }

        function test_tipNoneShowsNothing() {
            verify(tipManager.showTip(TipManager.Tip_None, segment, root, 0, false))
            compare(layer.currentView, null)
        }

        // Turning the window closes the tip and shows it again 500 ms later, laid out for the new shape.
        function test_turningShowsTheTipAgain() {
            tipManager.showTip(TipManager.Tip_Media_Explorer_Activation, segment, root, 0, false)
            var before = layer.currentView
            tryCompare(before, "opened", true)
            root.width = 700
            root.height = 1000
            compare(layer.currentView, null)
            wait(250)
            compare(layer.currentView, null, "not before 500 ms")
            tryVerify(function () { return layer.currentView !== null }, 1000)
            compare(layer.currentView.landscape, false)
            compare(layer.currentView.tipType, TipManager.Tip_Media_Explorer_Activation)
        }

        // "Got it": the tip goes and is not shown again.
        function test_tappedTipIsDoneForGood() {
            verify(tipManager.showTip(TipManager.Tip_Segment_Operation_Press_And_Drag, segment, root, 0, false))
            var view = layer.currentView
            tryCompare(view, "opened", true)
            mouseClick(findChild(view.contentItem, "tipGotIt"))
            tryCompare(layer, "currentView", null)
            compare(tipManager.showTip(TipManager.Tip_Segment_Operation_Press_And_Drag, segment, root, 0, false), false)
            compare(layer.currentView, null)
        }
    }
}
