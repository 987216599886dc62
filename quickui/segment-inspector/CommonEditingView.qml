import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The base of every row of the segment inspector: a content area (padding 12 on every side) holding the row's
// content component, and under it a one-pixel separator inset 10 on each side. `enabled`-ness for the current
// segment is kept apart from the item's own visibility: setEnabled marks whether the row applies to the segment, and
// the inspector's modes show or hide only the rows that apply. A press on the content's empty space takes the
// keyboard focus away from any text field.
//
// The geometry, transparency, volume and colour rows also come as twins that edit the begin or end state of the
// selected keyframe span (transitionEditing, fixed at creation): a twin's controls are enabled only while a span
// and one of its sides are chosen. It shows the chosen side's state (with no side chosen, dimmed, the begin state),
// reloaded only when the segment, the span (its id, start or length) or the side changed.
Item {
    id: row

    property int contentId: 0
    property alias contentComponent: loader.sourceComponent
    property real contentHeight: loader.item ? loader.item.implicitHeight : 0
    readonly property alias contentView: loader.item
    readonly property int contentPadding: 12
    property bool editingEnabled: false
    // Where the row's popups open, and the preview's rectangle there and the controller whose preview picture the
    // colour dropper picks from.
    property Item popupParent: null
    property rect playbackViewRect: Qt.rect(0, 0, 0, 0)
    property AVMainController mainController: null

    property bool transitionEditing: false
    property int transitionId: 0
    property int editingTransitionBeginOrEnd: -1
    // A twin's loading of the span state's values: (segment, span id, true for the begin state).
    property var loadTransitionValues: function (segment, tId, isBegin) {}

    property bool _applies: false
    // What the twin's values were loaded from: [segment, span id, side, start, length].
    property var _loadedFrom: []

    function setEnabled(enabled) {
        _applies = enabled
    }

    function getEnabled() {
        return _applies
    }

    function isVisible() {
        return visible
    }

    function setVisible(on) {
        visible = on
        if (!on && transitionEditing) {
            transitionId = 0
            editingTransitionBeginOrEnd = -1
            _loadedFrom = []
        }
    }

    function updateTransitionControls(segment, tId, beginOrEnd) {
        editingEnabled = tId > 0 && beginOrEnd >= 0
        if (contentView && contentView.setControlsEnabled)
            contentView.setControlsEnabled(editingEnabled)
        transitionId = tId
        editingTransitionBeginOrEnd = beginOrEnd
        if (tId <= 0 || !segment) {
            _loadedFrom = []
            return
        }
        const from = [segment, tId, beginOrEnd, segment.transitionStart(tId), segment.transitionDuration(tId)]
        if (from.every(function (value, index) { return value === row._loadedFrom[index] }))
            return
        _loadedFrom = from
        loadTransitionValues(segment, tId, beginOrEnd !== 0)
    }

    width: parent ? parent.width : 0
    height: visible ? contentHeight + 2 * contentPadding + 1 : 0
    visible: false

    MouseArea {
        anchors.fill: parent
        onPressed: {
            row.forceActiveFocus()
            mouse.accepted = false
        }
    }

    Loader {
        id: loader

        x: row.contentPadding
        y: row.contentPadding
        width: row.width - 2 * row.contentPadding
    }

    Rectangle {
        x: 10
        y: row.height - 1
        width: row.width - 20
        height: 1
        color: "#80656565"
    }
}
