import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "../customs"
import ".."

// The desktop editor's side panel for the segment being edited: a scrolling column of editing rows chosen by the
// segment's kind, and a tool bar of segment commands at the bottom. It edits nothing itself: every change leaves it
// as a signal, which the editor screen routes to the timeline's property editing handlers or its own commands.
// Rows are made on first need and kept (hidden, never destroyed), placed in ascending contentId; a row's "enabled"
// mark says whether it applies to the current segment, and the modes (ordinary editing, keyframe editing, the done
// state while the preview crops, edits the text or draws) show or hide only the rows that apply.
Rectangle {
    id: inspector

    property Item popupParent: null
    property rect playbackViewRect: Qt.rect(0, 0, 0, 0)
    // Handed to the rows for the colour dropper.
    property AVMainController mainController: null
    property size videoSizeForCanvas: Qt.size(0, 0)
    property bool transitionEditing: false
    property int transitionId: 0
    property int donePurpose: -1

    signal didFinishCommand()
    signal duplicateSegmentCommand()
    signal splitSegmentCommand()
    signal removeSegmentCommand()
    signal enterEditTransitionCommand()
    signal exitEditTransitionCommand()
    signal applyToAllSegmentsCommand()

    signal sliderViewValueChanged(var sliderView, int tag, real value)
    signal sliderViewValueChanging(var sliderView, int tag, real value)
    signal sliderViewColorChanged(var sliderView, int tag, color color)
    signal sliderViewValue2Changed(var sliderView, int tag, real value)
    signal sliderViewValue2Changing(var sliderView, int tag, real value)
    signal sliderViewValue3Changed(var sliderView, int tag, real value)
    signal sliderViewValue3Changing(var sliderView, int tag, real value)
    signal sliderViewSwitchValueChanged(var sliderView, int tag, bool on)
    signal sliderViewShadowOffsetChanging(var sliderView, int tag, size offset)
    signal sliderViewShadowOffsetChanged(var sliderView, int tag, size offset)
    signal sliderViewValuesChanged(var sliderView, int tag, real value2, real value3, color color)

    signal geometryRotationValueChanged(real value)
    signal geometryXValueChanged(real value)
    signal geometryYValueChanged(real value)
    signal geometryWidthValueChanged(real value)
    signal geometryHeightValueChanged(real value)
    signal geometryWidthHeightValueChanged(real widthValue, real heightValue)
    signal geometryCornerOffsetChanged(int cornerIndex, real xOffset, real yOffset)
    signal geometryRotationValueChanging(real value)
    signal geometryXValueChanging(real value)
    signal geometryYValueChanging(real value)
    signal geometryWidthValueChanging(real value)
    signal geometryHeightValueChanging(real value)
    signal geometryWidthHeightValueChanging(real widthValue, real heightValue)
    signal geometryCornerOffsetChanging(int cornerIndex, real xOffset, real yOffset)
    signal beforeGeometryValueChanging()
    signal afterGeometryValueChanging()
    signal geometryCornerIndexChanged(int cornerIndex)
    signal maintainAspectRatioAction()
    signal restoreDefaultAction()
    signal cropAction()
    signal rotateClockwiseAction()
    signal rotateCounterClockwiseAction()
    signal flipHorizontalAction()
    signal flipVerticalAction()
    signal perspectiveAction()

    signal textFontChanged(var fontsView, string name, string style)
    signal textAlignmentChanged(int alignment)

    // Colour adjustments by channel (saturation … blue, the colour view's order).
    signal colorChanging(var colorsView, int channel, int value)
    signal colorChanged(var colorsView, int channel, int value)
    signal colorSchemeChanged(var colorsView, int saturation, int brightness, int contrast, int whiteBalance,
                              int exposure, int hue, int red, int green, int blue)
    signal colorApplyToAllSegmentsRequested(var colorsView, int saturation, int brightness, int contrast,
                                            int whiteBalance, int exposure, int hue, int red, int green, int blue)

    signal editPicture(var issueView)
    signal editText()
    signal editDrawing()
    signal doneAction()
    signal videoGrabImage()
    // The self-draw row's panels: once when the row is made, then as each drawing starts; Done ends the drawing.
    signal setConnectionsForDrawingViews(var colorView, var tuningView, var toolsView)
    signal startDrawing(var colorView, var tuningView, var toolsView)
    signal endDrawing()

    signal transitionSelectionIndexChanged(int index)
    signal transitionBeginOrEndPositionChanged(int beginOrEnd)
    signal popupEasingFunctionsViewOnButton(var button)
    signal addTransitionActionOnButton(var button)
    signal removeTransitionWithId(int tId)
    signal duplicateTransitionWithId(int tId)

    // The rows by contentId, once made.
    property var _rows: ({})
    property QtObject _segment: null
    readonly property var _allKinds: [app.MovieSegmentTypeValue, app.ImageSegmentTypeValue, app.TextSegmentTypeValue,
                                      app.DrawingSegmentTypeValue, app.MusicSegmentTypeValue, app.VoiceSegmentTypeValue]
    readonly property var _visualKinds: [app.MovieSegmentTypeValue, app.ImageSegmentTypeValue,
                                         app.TextSegmentTypeValue, app.DrawingSegmentTypeValue]
    readonly property var _pictureKinds: [app.MovieSegmentTypeValue, app.ImageSegmentTypeValue,
                                          app.DrawingSegmentTypeValue]

    // The ordinary rows in the order they are loaded: contentId, document, the kinds it applies to ("audio": any
    // segment with sound), and whether it loads with the composition size.
    readonly property var _ordinaryRows: [
        {id: 20, file: "EditButtonEditingView.qml", kinds: [app.ImageSegmentTypeValue, app.TextSegmentTypeValue,
                                                             app.DrawingSegmentTypeValue]},
        {id: 30, file: "TextSizeEditingView.qml", kinds: [app.TextSegmentTypeValue], sized: true},
        {id: 40, file: "TextFontEditingView.qml", kinds: [app.TextSegmentTypeValue]},
        {id: 50, file: "TextAlignmentEditingView.qml", kinds: [app.TextSegmentTypeValue]},
        {id: 60, file: "GeometryEditingView.qml", kinds: _visualKinds},
        {id: 70, file: "TransparencyEditingView.qml", kinds: _visualKinds},
        {id: 80, file: "VolumeEditingView.qml", kinds: "audio"},
        {id: 81, file: "PitchEditingView.qml", kinds: "audio"},
        {id: 90, file: "SpeedEditingView.qml", kinds: [app.MovieSegmentTypeValue, app.MusicSegmentTypeValue,
                                                        app.VoiceSegmentTypeValue]},
        {id: 100, file: "TextBorderEditingView.qml", kinds: [app.TextSegmentTypeValue]},
        {id: 120, file: "TextBackEditingView.qml", kinds: [app.TextSegmentTypeValue], sized: true},
        {id: 130, file: "RoundCornerEditingView.qml", kinds: _pictureKinds, sized: true},
        {id: 110, file: "StrokeBorderEditingView.qml", kinds: _pictureKinds, sized: true},
        {id: 140, file: "ShadowEditingView.qml", kinds: _visualKinds, sized: true},
        {id: 150, file: "ColorsEditingView.qml", kinds: _visualKinds},
        {id: 160, file: "ChromaKeyEditingView.qml", kinds: _visualKinds},
        {id: 170, file: "VideoUtilitiesEditingView.qml", kinds: [app.MovieSegmentTypeValue]}
    ]
    readonly property int _transitionsListId: 180
    readonly property int _selfDrawId: 230
    // The twins that edit a keyframe span's begin or end state: contentId, document, the ordinary row whose kinds
    // they follow.
    readonly property var _transitionRows: [
        {id: 190, file: "GeometryEditingView.qml", ordinary: 60},
        {id: 200, file: "TransparencyEditingView.qml", ordinary: 70},
        {id: 210, file: "VolumeEditingView.qml", ordinary: 80},
        {id: 220, file: "ColorsEditingView.qml", ordinary: 150}
    ]
    // Signals a row may raise, passed on under the same name.
    readonly property var _relayed: [
        "sliderViewValueChanged", "sliderViewValueChanging", "sliderViewColorChanged", "sliderViewValue2Changed",
        "sliderViewValue2Changing", "sliderViewValue3Changed", "sliderViewValue3Changing",
        "sliderViewSwitchValueChanged", "sliderViewShadowOffsetChanging", "sliderViewShadowOffsetChanged",
        "sliderViewValuesChanged", "geometryRotationValueChanged", "geometryXValueChanged", "geometryYValueChanged",
        "geometryWidthValueChanged", "geometryHeightValueChanged", "geometryWidthHeightValueChanged",
        "geometryCornerOffsetChanged", "geometryRotationValueChanging", "geometryXValueChanging",
        "geometryYValueChanging", "geometryWidthValueChanging", "geometryHeightValueChanging",
        "geometryWidthHeightValueChanging", "geometryCornerOffsetChanging", "beforeGeometryValueChanging",
        "afterGeometryValueChanging", "geometryCornerIndexChanged", "maintainAspectRatioAction",
        "restoreDefaultAction", "cropAction", "rotateClockwiseAction", "rotateCounterClockwiseAction",
        "flipHorizontalAction", "flipVerticalAction", "perspectiveAction", "textFontChanged",
        "textAlignmentChanged", "colorChanging", "colorChanged", "colorSchemeChanged",
        "colorApplyToAllSegmentsRequested",
        "transitionSelectionIndexChanged", "transitionBeginOrEndPositionChanged", "popupEasingFunctionsViewOnButton",
        "addTransitionActionOnButton", "removeTransitionWithId", "duplicateTransitionWithId"]

    function _applies(entry, segment) {
        if (entry.kinds === "audio")
            return segment.hasAudio()
        return entry.kinds.indexOf(segment.type) >= 0
    }

    function _ordinaryEntry(id) {
        for (const entry of _ordinaryRows)
            if (entry.id === id)
                return entry
        return null
    }

    function _twins() {
        const twins = []
        for (const entry of _transitionRows)
            if (_rows[entry.id])
                twins.push(_rows[entry.id])
        return twins
    }

    function _row(id, file) {
        let row = _rows[id]
        if (row)
            return row
        const component = Qt.createComponent(file)
        if (component.status !== Component.Ready) {
            console.warn("SegmentInspectorView:", file, component.errorString())
            return null
        }
        row = component.createObject(column, {popupParent: Qt.binding(function () { return inspector.popupParent }),
                                              playbackViewRect: Qt.binding(function () {
                                                  return inspector.playbackViewRect }),
                                              mainController: Qt.binding(function () {
                                                  return inspector.mainController }),
                                              transitionEditing: id >= 190 && id <= 220})
        for (const name of _relayed)
            if (row[name] && inspector[name])
                row[name].connect(inspector[name])
        if (row.editButtonClicked)
            row.editButtonClicked.connect(function (button, editType) {
                if (editType === 2)
                    inspector.editPicture(button)
                else if (editType === 1)
                    inspector.editText()
                else
                    inspector.editDrawing()
            })
        if (row.doneButtonClicked)
            row.doneButtonClicked.connect(inspector._done)
        if (row.grabImageButtonClicked)
            row.grabImageButtonClicked.connect(inspector.videoGrabImage)
        if (row.makeItemViewVisible)
            row.makeItemViewVisible.connect(inspector._makeVisible)
        row.visibleChanged.connect(inspector._layout)
        row.heightChanged.connect(inspector._layout)
        _rows[id] = row
        _layout()
        return row
    }

    // Rows stacked in ascending contentId.
    function _layout() {
        if (!_rows)
            return
        const rows = Object.keys(_rows).map(function (key) { return inspector._rows[key] })
        rows.sort(function (a, b) { return a.contentId - b.contentId })
        let y = 0
        for (const row of rows) {
            row.y = y
            if (row.visible)
                y += row.height
        }
        column.height = y
    }

    function _done() {
        if (donePurpose === 2 && _rows[_selfDrawId])
            endDrawing()
        doneAction()
    }

    // The drawing panels' row, made on the first drawing (its panels then handed out once for good).
    function _selfDrawRow() {
        const made = _rows[_selfDrawId] !== undefined
        const row = _row(_selfDrawId, "SelfDrawEditingView.qml")
        if (row && !made) {
            row.canvasSize = Qt.binding(function () { return inspector.videoSizeForCanvas })
            setConnectionsForDrawingViews(row.colorView, row.tuningView, row.toolsView)
        }
        return row
    }

    function _makeVisible(rect) {
        const top = rect.y, bottom = rect.y + rect.height
        let target = scroller.contentY
        if (top < target)
            target = top
        else if (bottom > target + scroller.height)
            target = Math.min(top, bottom - scroller.height)
        scrollMotion.to = Math.max(0, Math.min(target, scroller.contentHeight - scroller.height))
        scrollMotion.restart()
    }

    function updateInspector(segment, transformView, videoSize) {
        _segment = segment
        for (const entry of _ordinaryRows) {
            if (_applies(entry, segment)) {
                const row = _row(entry.id, entry.file)
                if (!row)
                    continue
                row.updateValues(segment, videoSize)
                row.setEnabled(true)
                row.setVisible(!transitionEditing && donePurpose < 0)
            } else if (_rows[entry.id]) {
                _rows[entry.id].setVisible(false)
                _rows[entry.id].setEnabled(false)
            }
        }
        const list = _row(_transitionsListId, "TransitionsEditingView.qml")
        if (list) {
            list.updateTransitionControls(segment, 0, -1)
            list.setEnabled(true)
            list.setVisible(donePurpose < 0)
        }
        _layout()
    }

    // The placement rows need the transform frame: shown by the preview while the pointer lies in the segment's
    // editable part, which also stands for it where the preview has no frame to show.
    function updateControls(segment, transformView, timeInRange, pointerTime) {
        const frameShown = transformView !== null || segment.inSegmentEditableArea(pointerTime)
        for (const key in _rows) {
            const row = _rows[key]
            if (row.visible && !row.transitionEditing && row.updateControls)
                row.updateControls(frameShown, timeInRange)
        }
    }

    // A span (tId > 0) and the side of it being edited (1 begin, 0 end, -1 none) were chosen: the twins of the rows
    // that apply to the segment are made and enabled, the list and the twins follow, and the twins show while a
    // span is selected.
    function updateTransitionControls(segment, tId, beginOrEnd) {
        for (const entry of _transitionRows) {
            const ordinary = _ordinaryEntry(entry.ordinary)
            if (_applies(ordinary, segment) && tId > 0) {
                const twin = _row(entry.id, entry.file)
                if (twin)
                    twin.setEnabled(true)
            } else if (_rows[entry.id]) {
                _rows[entry.id].setEnabled(false)
            }
        }
        transitionId = tId
        const list = _rows[_transitionsListId]
        if (list)
            list.updateTransitionControls(segment, tId, beginOrEnd)
        for (const twin of _twins())
            if (twin.getEnabled())
                twin.updateTransitionControls(segment, tId, beginOrEnd)
        for (const twin of _twins())
            twin.setVisible(twin.getEnabled() && tId > 0 && transitionEditing && donePurpose < 0)
        _layout()
    }

    function enterEditTransition() {
        transitionEditing = true
        for (const key in _rows) {
            const row = _rows[key]
            if (row.contentId !== _transitionsListId && row.contentId !== 10)
                row.setVisible(false)
        }
        transitionId = 0
    }

    function exitEditTransition(segment) {
        transitionEditing = false
        updateTransitionControls(segment, 0, -1)
        for (const key in _rows) {
            const row = _rows[key]
            if (row.transitionEditing)
                row.setVisible(false)
            else if (row.contentId !== 10)
                row.setVisible(row.getEnabled() && donePurpose < 0)
        }
        scroller.contentY = 0
    }

    function obscureInspector() {
        for (const twin of _twins())
            if (twin.visible)
                twin.setVisible(false)
        transitionEditing = false
    }

    // The preview is busy (purpose 0 cropping, 1 editing the text, 2 drawing) or free again. A drawing shows the
    // self-draw row under the done row and hands its panels out (startDrawing).
    function switchDoneState(doing, title, purpose) {
        const done = _row(10, "DoneButtonEditingView.qml")
        done.setEnabled(doing)
        if (doing)
            done.setTitle(title)
        done.setVisible(doing)
        // Its title, its Done and any panels stand at the top.
        if (doing)
            scroller.contentY = 0
        const selfDraw = doing && purpose === 2 ? _selfDrawRow() : _rows[_selfDrawId]
        if (selfDraw) {
            if (doing && purpose === 2)
                startDrawing(selfDraw.colorView, selfDraw.tuningView, selfDraw.toolsView)
            selfDraw.setVisible(doing && purpose === 2)
        }
        const cropping = doing ? purpose === 0 : donePurpose === 0
        donePurpose = doing ? purpose : -1
        if (transitionEditing) {
            // The list and the enabled twins step aside while the preview is busy.
            const list = _rows[_transitionsListId]
            if (list)
                list.setVisible(!doing)
            for (const twin of _twins())
                if (twin.getEnabled() && transitionId > 0)
                    twin.setVisible(!doing)
            return
        }
        for (const key in _rows) {
            const row = _rows[key]
            if (row.contentId === 10 || !row.getEnabled() || row.transitionEditing)
                continue
            const textRow = row.contentId >= 30 && row.contentId <= 50
            if (textRow && !cropping)
                continue
            row.setVisible(!doing)
        }
    }

    function updateGeometryValues(segment) {
        const row = _rows[60]
        if (row && row.visible)
            row.updateValues(segment)
    }

    function updateGeometryCornerIndex(index) {
        const row = _rows[60]
        if (row && row.visible)
            row.updateCornerIndex(index)
    }

    // The span state's placement moved on the preview: its twin shows it again.
    function updateTransitionGeometryValues(segment, tId, beginOrEnd) {
        const row = _rows[190]
        if (row && row.getEnabled() && tId > 0 && beginOrEnd >= 0)
            row.loadTransitionValues(segment, tId, beginOrEnd > 0)
    }

    function updateTransitionGeometryCornerIndex(index) {
        const row = _rows[190]
        if (row && row.getEnabled())
            row.updateCornerIndex(index)
    }

    function updateTextFontValue(segment) {
        const row = _rows[40]
        if (row && row.visible)
            row.updateValues(segment)
    }

    function updateTransitionsValues(segment) {
        const list = _rows[_transitionsListId]
        if (list)
            list.updateValues(segment)
    }

    function isVolumeEnabled() {
        const row = _rows[80]
        return row !== undefined && row.getEnabled() && row.editingEnabled
    }

    function isTransitionVolumeEnabled() {
        const row = _rows[210]
        return row !== undefined && row.getEnabled() && row.editingEnabled
    }

    function contentOffset() {
        return scroller.contentY
    }

    function setContentOffset(offset) {
        scroller.contentY = Math.max(0, Math.min(offset, Math.max(0, scroller.contentHeight - scroller.height)))
    }

    // The row under a view's content, for tests and the probe.
    function rowOf(contentId) {
        return _rows[contentId] || null
    }

    objectName: "segmentInspectorView"
    color: "#07080a"

    Flickable {
        id: scroller

        objectName: "segmentInspectorScroller"
        anchors.top: parent.top
        anchors.bottom: toolbar.top
        width: parent.width
        contentWidth: width
        contentHeight: column.height
        clip: true
        // No press delay: the mouse scrolls the column with its wheel, and a delayed press would break the double
        // click that types a value.
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: column

            width: scroller.width
        }

        NumberAnimation on contentY {
            id: scrollMotion

            running: false
            duration: app.animationEnabled ? 200 : 0
            easing.type: Easing.InOutQuad
        }
    }

    InspectorToolBar {
        id: toolbar

        anchors.bottom: parent.bottom
        width: parent.width
        transitionEditing: inspector.transitionEditing
        commandsEnabled: inspector.donePurpose < 0
        onCommand: {
            switch (tag) {
            case 1: inspector.didFinishCommand(); break
            case 2: inspector.duplicateSegmentCommand(); break
            case 3: inspector.splitSegmentCommand(); break
            case 4: inspector.removeSegmentCommand(); break
            case 5: inspector.enterEditTransitionCommand(); break
            case 6: inspector.applyToAllSegmentsCommand(); break
            }
        }
        onReturnClicked: inspector.exitEditTransitionCommand()
    }
}
