import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "customs"
import "popups"
import "later.js" as Later

// The classic layout's segment editing: the segment tool bar, shown while the timeline edits a segment, and the
// keyframe tool bar over it while the segment's spans are edited (keyframe editing is on exactly while that bar
// exists), both scrollable tool bars at the bottom of the main view with the buttons of the segment's kind; their
// buttons' states follow the pointer; each command calls the timeline, the preview or the controller, or opens one
// popup box (sliders, colour adjustments, geometry, fonts) whose values go to the timeline's property editing
// handlers. At most one box is open; it closes itself and is destroyed.
Item {
    id: bars

    property AVMainController mainController: null
    property Item editAreaView: null
    property Item playbackView: null
    // The main view: the tool bars' and the boxes' parent.
    property Item mainView: null

    property ScrollableToolBar scrollableToolBar: null
    property ScrollableToolBar scrollableToolBar2: null
    property QtObject popupBox: null
    property int popupCmdId: 0
    property int _alignmentShown: -1

    readonly property string _icons: "qrc:/images/toolbar/"
    readonly property string _sep: "separator.svg"

    // The segment tool bar's buttons in order: the command, its label and icon (icon2: its highlighted form), the
    // kinds it is shown for ("all", "sound": segments with sound, "visual": all but music and voice, or a list of
    // kinds), whether a separator follows (sepBefore: precedes) and whether it opens a popup box.
    readonly property var _segmentCommands: [
        {cmdId: MainView.Command_Id_Edit_Segment_Done, label: qsTr("Done"), icon: "done", kinds: "all"},
        {cmdId: MainView.Command_Id_Edit_Segment_Duplicate, label: qsTr("Duplicate"), icon: "duplicate", kinds: "all"},
        {cmdId: MainView.Command_Id_Edit_Segment_Split, label: qsTr("Split"), icon: "split", kinds: "all"},
        {cmdId: MainView.Command_Id_Edit_Segment_Remove, label: qsTr("Remove"), icon: "remove", kinds: "all",
         sepAfter: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Edit_Transition, label: qsTr("Add/Edit Transition"),
         icon: "transition", kinds: "all"},
        {cmdId: MainView.Command_Id_Edit_Segment_Volume, label: qsTr("Volume"), icon: "volume", kinds: "sound",
         popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Pitch, label: qsTr("Pitch"), icon: "pitch", kinds: "sound",
         popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Change_Speed, label: qsTr("Change Speed"), icon: "motion",
         kinds: "audio", popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Transparency, label: qsTr("Transparency"), icon: "transparency",
         kinds: "visual", popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Change_Speed, label: qsTr("Slow/Fast Motion"), icon: "motion",
         kinds: ["MOVIE"], popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Edit_Picture, label: qsTr("Change Photo"), icon: "editPicture",
         kinds: ["IMAGE"]},
        {cmdId: MainView.Command_Id_Edit_Segment_Edit_Drawing, label: qsTr("Edit Drawing"), icon: "editDrawing",
         kinds: ["DRAWING"]},
        {cmdId: MainView.Command_Id_Edit_Segment_Edit_Text, label: qsTr("Edit Text"), icon: "editText",
         kinds: ["TEXT"]},
        {cmdId: MainView.Command_Id_Edit_Segment_Crop, label: qsTr("Crop & Feathering"), icon: "crop",
         kinds: "visual"},
        {cmdId: MainView.Command_Id_Edit_Segment_Colors, label: qsTr("Colors"), icon: "colors", kinds: "visual",
         popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Chroma_Key, label: qsTr("Chroma Key"), icon: "chromaKey",
         kinds: "visual", popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Font_Size, label: qsTr("Change Text Size/Color"), icon: "fontSize",
         kinds: ["TEXT"], popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Font_Name, label: qsTr("Select Font for Text"), icon: "font",
         kinds: ["TEXT"], popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Border, label: qsTr("Border"), icon: "border",
         textIcon: "textBorder", kinds: "visual", popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Corner, label: qsTr("Round Corner"), icon: "corner",
         kinds: ["IMAGE", "DRAWING", "MOVIE"], popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Text_Back, label: qsTr("Change Text Background"), icon: "textBack",
         icon2: "textBack2", kinds: ["TEXT"], popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Text_Alignment, label: qsTr("Text Alignment: Left"),
         icon: "leftAlign", icon2: "leftAlign2", kinds: ["TEXT"]},
        {cmdId: MainView.Command_Id_Edit_Segment_Shadow, label: qsTr("Shadow"), icon: "shadow", kinds: "visual",
         popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Rotate_Clockwise, label: qsTr("Rotate Clockwise"),
         icon: "rotate-90", kinds: "visual"},
        {cmdId: MainView.Command_Id_Edit_Segment_Rotate_CounterClockwise, label: qsTr("Rotate Counterclockwise"),
         icon: "rotate+90", kinds: "visual"},
        {cmdId: MainView.Command_Id_Edit_Segment_Flip_Horizontally, label: qsTr("Flip Horizontally"), icon: "hflip",
         kinds: "visual"},
        {cmdId: MainView.Command_Id_Edit_Segment_Flip_Vertically, label: qsTr("Flip Vertically"), icon: "vflip",
         kinds: "visual"},
        {cmdId: MainView.Command_Id_Edit_Segment_Grab_Image, label: qsTr("Grab image from video"), icon: "capture",
         kinds: ["MOVIE"], sepBefore: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Perspective, label: qsTr("Perspective (Four-point positioning)"),
         icon: "perspective", kinds: "visual", sepBefore: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Geometry, label: qsTr("Geometry"), icon: "geometry",
         icon2: "geometry2", kinds: "visual", popup: true},
        {cmdId: MainView.Command_Id_Edit_Segment_Maintain_Ratio, label: qsTr("Maintain aspect ratio"),
         icon: "resize", kinds: "visual"},
        {cmdId: MainView.Command_Id_Edit_Segment_Restore_Default, label: qsTr("Restore the default"),
         icon: "reload", kinds: "visual"},
        {cmdId: MainView.Command_Id_Edit_Segment_Apply_To_All, label: qsTr("Apply to all segments"),
         icon: "applyToAll", kinds: "all", sepBefore: true}
    ]

    readonly property var _transitionCommands: [
        {cmdId: MainView.Command_Id_Movie_Transition_Done, label: qsTr("Back"), icon: "back", kinds: "all"},
        {cmdId: MainView.Command_Id_Movie_Transition_Add, label: qsTr("Add Transition"), icon: "add", kinds: "all",
         popup: true},
        {cmdId: MainView.Command_Id_Movie_Transition_Duplicate, label: qsTr("Duplicate"), icon: "duplicate",
         kinds: "all"},
        {cmdId: MainView.Command_Id_Movie_Transition_Remove, label: qsTr("Remove"), icon: "remove", kinds: "all",
         sepAfter: true},
        {cmdId: MainView.Command_Id_Movie_Transition_Volume, label: qsTr("Volume"), icon: "volume", kinds: "sound",
         popup: true},
        {cmdId: MainView.Command_Id_Movie_Transition_Transparency, label: qsTr("Transparency"),
         icon: "transparency", kinds: "visual", popup: true},
        {cmdId: MainView.Command_Id_Movie_Transition_Crop, label: qsTr("Crop & Feathering"), icon: "crop",
         kinds: "visual"},
        {cmdId: MainView.Command_Id_Movie_Transition_Colors, label: qsTr("Colors"), icon: "colors", kinds: "visual",
         popup: true},
        {cmdId: MainView.Command_Id_Movie_Transition_Rotate_Clockwise, label: qsTr("Rotate Clockwise"),
         icon: "rotate-90", kinds: "visual"},
        {cmdId: MainView.Command_Id_Movie_Transition_Rotate_CounterClockwise, label: qsTr("Rotate Counterclockwise"),
         icon: "rotate+90", kinds: "visual"},
        {cmdId: MainView.Command_Id_Movie_Transition_Flip_Horizontally, label: qsTr("Flip Horizontally"),
         icon: "hflip", kinds: "visual"},
        {cmdId: MainView.Command_Id_Movie_Transition_Flip_Vertically, label: qsTr("Flip Vertically"), icon: "vflip",
         kinds: "visual", sepAfter: true},
        {cmdId: MainView.Command_Id_Movie_Transition_Perspective, label: qsTr("Perspective (Four-point positioning)"),
         icon: "perspective", kinds: "visual"},
        {cmdId: MainView.Command_Id_Movie_Transition_Geometry, label: qsTr("Geometry"), icon: "geometry",
         icon2: "geometry2", kinds: "visual", popup: true},
        {cmdId: MainView.Command_Id_Movie_Transition_Maintain_Ratio, label: qsTr("Maintain aspect ratio"),
         icon: "resize", kinds: "visual"},
        {cmdId: MainView.Command_Id_Movie_Transition_Restore_Default, label: qsTr("Restore the default"),
         icon: "reload", kinds: "visual", sepAfter: true},
        {cmdId: MainView.Command_Id_Movie_Transition_EasingFunction, label: "", icon: "", kinds: "visual",
         popup: true}
    ]

    // The slider boxes: the inspector's row of the same property describes each (titles, ranges, layout, tag) and
    // loads its values; the twins edit the selected span's state. Wide boxes stand against the right edge on phones.
    readonly property var _sliderRows: {
        const rows = {}
        rows[MainView.Command_Id_Edit_Segment_Transparency] = {file: "TransparencyEditingView.qml"}
        rows[MainView.Command_Id_Edit_Segment_Change_Speed] = {file: "SpeedEditingView.qml"}
        rows[MainView.Command_Id_Edit_Segment_Volume] = {file: "VolumeEditingView.qml", stick: true}
        rows[MainView.Command_Id_Edit_Segment_Pitch] = {file: "PitchEditingView.qml"}
        rows[MainView.Command_Id_Edit_Segment_Corner] = {file: "RoundCornerEditingView.qml"}
        rows[MainView.Command_Id_Edit_Segment_Shadow] = {file: "ShadowEditingView.qml", wide: true}
        rows[MainView.Command_Id_Edit_Segment_Font_Size] = {file: "TextSizeEditingView.qml"}
        rows[MainView.Command_Id_Edit_Segment_Text_Back] = {file: "TextBackEditingView.qml", wide: true}
        rows[MainView.Command_Id_Edit_Segment_Chroma_Key] = {file: "ChromaKeyEditingView.qml"}
        rows[MainView.Command_Id_Movie_Transition_Transparency] = {file: "TransparencyEditingView.qml", twin: true}
        rows[MainView.Command_Id_Movie_Transition_Volume] = {file: "VolumeEditingView.qml", twin: true, stick: true}
        return rows
    }

    function _handlers() {
        return editAreaView.propertyEditing
    }

    function _editedView() {
        return editAreaView ? editAreaView.editingSegmentView : null
    }

    function _segment() {
        const view = _editedView()
        return view && view.segment ? view.segment : null
    }

    function _sound(segment) {
        return segment.type === app.MusicSegmentTypeValue || segment.type === app.VoiceSegmentTypeValue
    }

    function _shownFor(entry, segment) {
        if (entry.kinds === "all")
            return true
        if (entry.kinds === "sound")
            return segment.hasAudio()
        if (entry.kinds === "audio")
            return _sound(segment)
        if (entry.kinds === "visual")
            return !_sound(segment)
        return entry.kinds.indexOf(segment.type) >= 0
    }

    function _build(commands, segment, onCommand, name) {
        const bar = toolBarComponent.createObject(mainView, {z: 10, objectName: name})
        for (const entry of commands) {
            if (!_shownFor(entry, segment))
                continue
            if (entry.sepBefore)
                bar.addSeperator(_icons + _sep)
            const name = entry.textIcon && segment.type === app.TextSegmentTypeValue ? entry.textIcon : entry.icon
            const icon = name === "" ? "" : _icons + name + ".svg"
            // The highlighted form, where the command has one of its own (else the icon in the tint).
            const icon2 = entry.icon2 && name === entry.icon ? _icons + entry.icon2 + ".svg" : ""
            bar.addButton(icon, icon2, entry.label, entry.cmdId, entry.popup === true)
            if (entry.sepAfter)
                bar.addSeperator(_icons + _sep)
        }
        bar.buttonClicked.connect(onCommand)
        return bar
    }

    // ---- the bars' scroll offsets across an undo or redo ----

    // An undo or redo rebuilds the timeline and edits the segment again, which builds its bars anew: they come back
    // scrolled as they were ("tb" the segment bar's offset, "tb2" the keyframe bar's).
    property var _savedOffsets: ({})

    Connections {
        target: bars.mainController

        function onSaveSegmentEditingViewState() {
            const offsets = {}
            if (bars.scrollableToolBar)
                offsets.tb = bars.scrollableToolBar.contentOffset()
            if (bars.scrollableToolBar2)
                offsets.tb2 = bars.scrollableToolBar2.contentOffset()
            bars._savedOffsets = offsets
        }
        // An undo or redo taken in keyframe editing edits the segment again: the keyframe bar comes back at once
        // over the obscured segment bar, and the controller selects the span again itself.
        function onSetTransitionEditing() { bars.showTransitionToolBarOverSegmentBar() }
        // The command of the open popup box (the segment bars' own or a span's), kept across an undo: the button
        // that opened it is highlighted again on the bar made anew.
        function onGetPopupCmdId() {
            const spans = bars.editAreaView ? bars.editAreaView.spanEditing : null
            bars.mainController.returnInt = bars.popupCmdId > 0 ? bars.popupCmdId
                                                                : spans ? spans.popupCmdId : 0
        }
        function onSetPopupCmdId(cmdId) { bars.popupCmdId = cmdId }
        function onSetScrollableToolbarButtonHighlightedByCommandId(cmdId) {
            if (bars.scrollableToolBar)
                bars.scrollableToolBar.setButtonHighlightedByCommandId(cmdId, true)
        }
        function onRestoreSegmentEditingViewState() {
            const offsets = bars._savedOffsets
            bars._savedOffsets = {}
            if (bars.scrollableToolBar && offsets.tb !== undefined)
                bars.scrollableToolBar.setContentOffset(offsets.tb)
            if (bars.scrollableToolBar2 && offsets.tb2 !== undefined)
                bars.scrollableToolBar2.setContentOffset(offsets.tb2)
        }
    }

    // ---- showing and hiding ----

    function transitionEditing() {
        return scrollableToolBar2 !== null
    }

    // The timeline began editing the segment.
    function showSegmentToolBar(segment, pointerTime) {
        hideToolBars()
        _alignmentShown = -1
        scrollableToolBar = _build(_segmentCommands, segment, _segmentCommand, "scrollableToolBar")
        scrollableToolBar.popupIt()
        const bar = scrollableToolBar
        Later.after(bars, 200, function () {
            if (bars.scrollableToolBar === bar)
                bars.updateSegmentButtons(pointerTime)
        })
        Later.after(bars, 1000, function () {
            if (bars.scrollableToolBar !== bar || bars.scrollableToolBar2 || !bar.visible)
                return
            const button = bar.buttonByCommandId(MainView.Command_Id_Edit_Segment_Edit_Transition)
            if (button)
                bars.mainController.showTip(TipManager.Tip_Tool_Button_Help, button, 10)
        })
    }

    // Editing ended: both bars go, with any box.
    function hideToolBars() {
        dismissPopupBox()
        if (scrollableToolBar2) {
            scrollableToolBar2.hideIt()
            scrollableToolBar2 = null
        }
        if (scrollableToolBar) {
            scrollableToolBar.hideIt()
            scrollableToolBar = null
        }
    }

    function showTransitionToolBar() {
        const segment = _segment()
        if (!segment || scrollableToolBar2)
            return
        scrollableToolBar2 = _build(_transitionCommands, segment, _transitionCommand, "scrollableToolBar2")
        scrollableToolBar2.popupIt()
        updateTransitionButtons()
    }

    function showTransitionToolBarOverSegmentBar() {
        if (!scrollableToolBar || !_segment())
            return
        if (!scrollableToolBar.obscured())
            scrollableToolBar.obscureIt()
        showTransitionToolBar()
    }

    function dismissPopupBox() {
        if (popupBox)
            popupBox.close()
    }

    // ---- the buttons' states ----

    function _setEnabled(bar, cmdId, enabled) {
        const button = bar.buttonByCommandId(cmdId)
        if (button)
            button.enabled = enabled
    }

    function _setSelected(bar, cmdId, selected) {
        const button = bar.buttonByCommandId(cmdId)
        if (button)
            button.selected = selected
    }

    function updateSegmentButtons(pointerTime) {
        const bar = scrollableToolBar
        const segment = _segment()
        if (!bar || !segment)
            return
        const t = pointerTime < 0 ? editAreaView.currentPointerTime() : pointerTime
        const inRange = t >= segment.rangeStart && t < segment.rangeStart + segment.rangeDuration
        const framed = playbackView.transformView !== null
        const c = MainView
        for (const cmdId of [c.Command_Id_Edit_Segment_Geometry, c.Command_Id_Edit_Segment_Maintain_Ratio,
                             c.Command_Id_Edit_Segment_Restore_Default, c.Command_Id_Edit_Segment_Transparency,
                             c.Command_Id_Edit_Segment_Rotate_Clockwise,
                             c.Command_Id_Edit_Segment_Rotate_CounterClockwise,
                             c.Command_Id_Edit_Segment_Flip_Horizontally, c.Command_Id_Edit_Segment_Flip_Vertically,
                             c.Command_Id_Edit_Segment_Crop, c.Command_Id_Edit_Segment_Colors])
            _setEnabled(bar, cmdId, framed)
        _setSelected(bar, c.Command_Id_Edit_Segment_Flip_Horizontally, framed && segment.userTransformHorizontalFlip())
        _setSelected(bar, c.Command_Id_Edit_Segment_Flip_Vertically, framed && segment.userTransformVerticalFlip())
        for (const cmdId of [c.Command_Id_Edit_Segment_Border, c.Command_Id_Edit_Segment_Corner,
                             c.Command_Id_Edit_Segment_Shadow, c.Command_Id_Edit_Segment_Edit_Text,
                             c.Command_Id_Edit_Segment_Font_Size, c.Command_Id_Edit_Segment_Font_Name,
                             c.Command_Id_Edit_Segment_Text_Alignment, c.Command_Id_Edit_Segment_Text_Back,
                             c.Command_Id_Edit_Segment_Pitch, c.Command_Id_Edit_Segment_Edit_Picture,
                             c.Command_Id_Edit_Segment_Edit_Drawing, c.Command_Id_Edit_Segment_Grab_Image,
                             c.Command_Id_Edit_Segment_Change_Speed, c.Command_Id_Edit_Segment_Chroma_Key,
                             c.Command_Id_Edit_Segment_Apply_To_All, c.Command_Id_Edit_Segment_Perspective])
            _setEnabled(bar, cmdId, inRange)
        _setSelected(bar, c.Command_Id_Edit_Segment_Perspective, segment.perspectiveEnabled())
        _setEnabled(bar, c.Command_Id_Edit_Segment_Volume, volumeEnabled())
        _showAlignment(segment)
    }

    // The alignment button shows the title's alignment (its icon and hint).
    function _showAlignment(segment) {
        const button = scrollableToolBar ? scrollableToolBar.buttonByCommandId(
                                               MainView.Command_Id_Edit_Segment_Text_Alignment) : null
        if (!button)
            return
        const alignment = segment.alignment()
        if (alignment === _alignmentShown)
            return
        _alignmentShown = alignment
        const names = ["leftAlign", "centerAlign", "rightAlign"]
        const hints = [qsTr("Text Alignment: Left"), qsTr("Text Alignment: Center"), qsTr("Text Alignment: Right")]
        const index = Math.max(0, Math.min(2, alignment))
        button.iconSource = _icons + names[index] + ".svg"
        button.iconSource2 = _icons + names[index] + "2.svg"
        button.tipText = hints[index]
    }

    // The volume button: a movie's sound while the transform frame is shown, any other sound while the pointer lies
    // in the segment's editable area; on the keyframe bar, while a state of the selected span is edited.
    function volumeEnabled() {
        const segment = _segment()
        if (!segment)
            return false
        if (scrollableToolBar2) {
            const view = _editedView()
            return view.transitionId > 0 && editAreaView.editingTransitionBeginOrEnd >= 0
        }
        if (segment.type === app.MovieSegmentTypeValue)
            return playbackView.transformView !== null
        return segment.inSegmentEditableArea(editAreaView.currentPointerTime())
    }

    function updateTransitionButtons() {
        const bar = scrollableToolBar2
        const view = _editedView()
        const segment = _segment()
        if (!bar || !segment)
            return
        const t = view.transitionId
        const e = editAreaView.editingTransitionBeginOrEnd
        const c = MainView
        for (const cmdId of [c.Command_Id_Movie_Transition_Duplicate, c.Command_Id_Movie_Transition_Remove,
                             c.Command_Id_Movie_Transition_EasingFunction, c.Command_Id_Movie_Transition_Perspective])
            _setEnabled(bar, cmdId, t > 0)
        const onState = t > 0 && e >= 0
        for (const cmdId of [c.Command_Id_Movie_Transition_Geometry, c.Command_Id_Movie_Transition_Maintain_Ratio,
                             c.Command_Id_Movie_Transition_Restore_Default, c.Command_Id_Movie_Transition_Transparency,
                             c.Command_Id_Movie_Transition_Rotate_Clockwise,
                             c.Command_Id_Movie_Transition_Rotate_CounterClockwise,
                             c.Command_Id_Movie_Transition_Flip_Horizontally,
                             c.Command_Id_Movie_Transition_Flip_Vertically, c.Command_Id_Movie_Transition_Volume,
                             c.Command_Id_Movie_Transition_Crop, c.Command_Id_Movie_Transition_Colors])
            _setEnabled(bar, cmdId, onState)
        _setSelected(bar, c.Command_Id_Movie_Transition_Flip_Horizontally,
                     onState && segment.transitionHorizontalFlip(t, e === 1))
        _setSelected(bar, c.Command_Id_Movie_Transition_Flip_Vertically,
                     onState && segment.transitionVerticalFlip(t, e === 1))
        _setSelected(bar, c.Command_Id_Movie_Transition_Perspective, segment.perspectiveEnabled())
        const easing = bar.buttonByCommandId(c.Command_Id_Movie_Transition_EasingFunction)
        if (easing && t > 0) {
            easing.iconSource = segment.easingFunctionIconImageTransition(t, false, false) + ".svg"
            Qt.callLater(function () {
                if (bars.scrollableToolBar2 === bar && bars._segment() === segment)
                    bar.setButtonTooltipByCommandId(c.Command_Id_Movie_Transition_EasingFunction,
                                                    segment.easingFunctionHintTextTransition(view.transitionId))
            })
        }
    }

    // ---- segment commands ----

    function _segmentCommand(toolbar, cmdId) {
        tipManager.hideTipPermanently(TipManager.Tip_Tool_Button_Help)
        const view = _editedView()
        const segment = _segment()
        if (!segment)
            return
        const c = MainView
        const h = _handlers()
        switch (cmdId) {
        case c.Command_Id_Edit_Segment_Done:
            view.setEditing(false)
            return
        case c.Command_Id_Edit_Segment_Duplicate:
            mainController.copySegment(segment)
            return
        case c.Command_Id_Edit_Segment_Split:
            Qt.callLater(function () { bars.editAreaView.splitSegment(segment) })
            return
        case c.Command_Id_Edit_Segment_Remove:
            view.setEditing(false)
            editAreaView.continueRemoveSegment(view)
            return
        case c.Command_Id_Edit_Segment_Edit_Transition:
            enterTransitionEditing()
            return
        case c.Command_Id_Edit_Segment_Perspective: h.segmentEditingPerspectiveAction(); return
        case c.Command_Id_Edit_Segment_Maintain_Ratio: playbackView.transformViewOperation1(); return
        case c.Command_Id_Edit_Segment_Restore_Default: playbackView.transformViewOperation2(); return
        case c.Command_Id_Edit_Segment_Rotate_Clockwise: h.segmentEditingRotateClockwiseAction(); return
        case c.Command_Id_Edit_Segment_Rotate_CounterClockwise: h.segmentEditingRotateCounterClockwiseAction(); return
        case c.Command_Id_Edit_Segment_Flip_Horizontally: h.segmentEditingFlipHorizontallyAction(); return
        case c.Command_Id_Edit_Segment_Flip_Vertically: h.segmentEditingFlipVerticalAction(); return
        case c.Command_Id_Edit_Segment_Grab_Image: editAreaView.segmentEditingVideoGrabImage(); return
        case c.Command_Id_Edit_Segment_Crop:
            if (!_sound(segment))
                playbackView.cropOnSegment(segment)
            return
        case c.Command_Id_Edit_Segment_Edit_Text: playbackView.segmentEditingEditText(); return
        case c.Command_Id_Edit_Segment_Edit_Drawing:
            if (playbackView.segmentEditingEditDrawing)
                playbackView.segmentEditingEditDrawing()
            return
        case c.Command_Id_Edit_Segment_Edit_Picture:
            mainController.segmentEditingChangePicture(cmdId, toolbar.buttonByCommandId(cmdId))
            return
        case c.Command_Id_Edit_Segment_Text_Alignment:
            h.segmentEditingChangeTextAlignment(segment)
            _showAlignment(segment)
            return
        case c.Command_Id_Edit_Segment_Apply_To_All: editAreaView.segmentEditingApplyToAllSegments(); return
        case c.Command_Id_Edit_Segment_Colors:
            _openColors(toolbar, cmdId, segment, 0, false)
            return
        case c.Command_Id_Edit_Segment_Geometry:
            _openGeometry(toolbar, cmdId, segment, 0, false)
            return
        case c.Command_Id_Edit_Segment_Font_Name:
            _openFonts(toolbar, cmdId, segment)
            return
        case c.Command_Id_Edit_Segment_Border:
            _openSlider(toolbar, cmdId, segment, segment.type === app.TextSegmentTypeValue
                        ? {file: "TextBorderEditingView.qml"} : {file: "StrokeBorderEditingView.qml", wide: true})
            return
        }
        if (_sliderRows[cmdId])
            _openSlider(toolbar, cmdId, segment, _sliderRows[cmdId])
    }

    // Add/Edit Transition: the segment bar steps back, the keyframe bar comes 200 ms later on the segment's first
    // span; the trim bars and the transform frame go at once.
    function enterTransitionEditing() {
        const segment = _segment()
        if (!segment || !scrollableToolBar || scrollableToolBar.obscured())
            return
        dismissPopupBox()
        scrollableToolBar.obscureIt()
        editAreaView.enterIntoTransitionEditing()
        editAreaView.hideTransformView()
        Later.after(bars, 200, function () {
            if (bars._segment() !== segment)
                return
            bars.showTransitionToolBar()
            bars.editAreaView.enterEditingFirstTransition()
        })
    }

    // Back from keyframe editing to the segment bar.
    function finishTransitionEditing() {
        if (!scrollableToolBar2)
            return
        dismissPopupBox()
        scrollableToolBar2.hideIt()
        scrollableToolBar2 = null
        if (scrollableToolBar)
            scrollableToolBar.restoreIt()
        const view = _editedView()
        const segment = _segment()
        if (view)
            view.setTransitionId(0, false)
        editAreaView.exitFromTransitionEditing()
        if (segment) {
            if (segment.inSegmentEditableArea(editAreaView.currentPointerTime()))
                editAreaView.showTransformViewAroundSegment(segment)
            else
                editAreaView.hideTransformView()
        }
        updateSegmentButtons(-1)
    }

    // A span was selected on the timeline: the keyframe bar comes first when it is not there yet.
    function didEnterEditingTransition(tId, beginOrEnd) {
        if (scrollableToolBar && !scrollableToolBar.obscured())
            enterTransitionEditing()
        editAreaView.seekToTransition(tId, beginOrEnd)
    }

    // ---- keyframe commands ----

    function _transitionCommand(toolbar, cmdId) {
        const view = _editedView()
        const segment = _segment()
        if (!segment)
            return
        const t = view.transitionId
        const e = editAreaView.editingTransitionBeginOrEnd
        const onState = t > 0 && e >= 0
        const c = MainView
        const timeline = editAreaView
        switch (cmdId) {
        case c.Command_Id_Movie_Transition_Done:
            finishTransitionEditing()
            return
        case c.Command_Id_Movie_Transition_Add: {
            const top = _buttonTop(toolbar, cmdId)
            timeline.addTransitionAndShowPopupOnButton(toolbar.buttonByCommandId(cmdId),
                                                       app.devicePad ? top : Qt.point(mainView.width, top.y), cmdId,
                                                       toolbar, mainView)
            return
        }
        case c.Command_Id_Movie_Transition_EasingFunction:
            timeline.popupEasingFunctionViewOnButton(toolbar.buttonByCommandId(cmdId), _buttonTop(toolbar, cmdId),
                                                     cmdId, toolbar, mainView)
            return
        }
        if (t <= 0)
            return
        switch (cmdId) {
        case c.Command_Id_Movie_Transition_Duplicate: timeline.segmentTransitionEditingDuplicate(segment, t); return
        case c.Command_Id_Movie_Transition_Remove: timeline.segmentTransitionEditingRemove(segment, t); return
        case c.Command_Id_Movie_Transition_Perspective: timeline.segmentTransitionEditingPerspective(segment, t); return
        case c.Command_Id_Movie_Transition_Crop: playbackView.cropOnSegment(segment); return
        }
        if (!onState)
            return
        switch (cmdId) {
        case c.Command_Id_Movie_Transition_Rotate_Clockwise:
            timeline.segmentTransitionEditingRotateClockwise(segment, t)
            return
        case c.Command_Id_Movie_Transition_Rotate_CounterClockwise:
            timeline.segmentTransitionEditingRotateCounterClockwise(segment, t)
            return
        case c.Command_Id_Movie_Transition_Flip_Horizontally:
            timeline.segmentTransitionEditingFlipHorizontally(segment, t)
            return
        case c.Command_Id_Movie_Transition_Flip_Vertically:
            timeline.segmentTransitionEditingFlipVertically(segment, t)
            return
        case c.Command_Id_Movie_Transition_Maintain_Ratio: playbackView.transformViewOperation1(); return
        case c.Command_Id_Movie_Transition_Restore_Default: playbackView.transformViewOperation2(); return
        case c.Command_Id_Movie_Transition_Colors: _openColors(toolbar, cmdId, segment, t, e === 1); return
        case c.Command_Id_Movie_Transition_Geometry: _openGeometry(toolbar, cmdId, segment, t, e === 1); return
        }
        if (_sliderRows[cmdId])
            _openSlider(toolbar, cmdId, segment, _sliderRows[cmdId])
    }

    // ---- popup boxes ----

    function _buttonTop(toolbar, cmdId) {
        const button = toolbar.buttonByCommandId(cmdId)
        return button ? button.mapToItem(mainView, button.width / 2, 0) : Qt.point(mainView.width / 2, mainView.height)
    }

    function _compositionSize() {
        return Qt.size(mainController.engine_getCompositionWidth(), mainController.engine_getCompositionHeight())
    }

    function _playbackRect() {
        return playbackView.mapToItem(mainView, 0, 0, playbackView.width, playbackView.height)
    }

    // Places the box at its button's top centre (against the right edge for a wide box on a phone), highlights the
    // button, joins the tab to a wide box and opens it.
    function _open(box, toolbar, cmdId, wide) {
        box.wideOnPhone = wide && !app.devicePad
        popupCmdId = cmdId
        popupBox = box
        _place(box, toolbar)
        if (wide) {
            toolbar.setButtonHighlightedByCommandId(cmdId, true)
            toolbar.updateButtonHighlightedTabLook(Qt.rect(box.x, box.y, box.width, box.height))
        } else {
            const button = toolbar.buttonByCommandId(cmdId)
            if (button)
                button.highlighted = true
        }
        box.layoutNaviLeftAreaClicked.connect(function () { bars.mainView.goBack() })
        box.closed.connect(function () {
            bars._boxClosed(box, cmdId)
            box.destroy()
        })
        box.open()
    }

    function _place(box, toolbar) {
        const top = _buttonTop(toolbar, popupCmdId)
        box.position = box.wideOnPhone ? Qt.point(mainView.width - box.width / 2, top.y) : top
    }

    function _boxClosed(box, cmdId) {
        const toolbar = scrollableToolBar2 || scrollableToolBar
        if (toolbar) {
            toolbar.setButtonHighlightedByCommandId(cmdId, false)
            const button = toolbar.buttonByCommandId(cmdId)
            if (button)
                button.highlighted = false
        }
        if (popupBox === box) {
            popupBox = null
            popupCmdId = 0
        }
    }

    // After a size change: the open box at its button again, with the preview's new place; else the timeline's
    // own popups.
    function repositionPopupBox() {
        Qt.callLater(function () {
            const toolbar = bars.scrollableToolBar2 || bars.scrollableToolBar
            if (!bars.popupBox || !toolbar) {
                bars.editAreaView.repositionPopupBox()
                return
            }
            bars._place(bars.popupBox, toolbar)
            if (bars.popupBox.playbackViewRect !== undefined)
                bars.popupBox.playbackViewRect = bars._playbackRect()
            if (bars.popupBox.wideOnPhone !== undefined)
                toolbar.updateButtonHighlightedTabLook(Qt.rect(bars.popupBox.x, bars.popupBox.y, bars.popupBox.width,
                                                               bars.popupBox.height))
        })
    }

    function _openSlider(toolbar, cmdId, segment, described) {
        const component = Qt.createComponent("segment-inspector/" + described.file)
        if (component.status !== Component.Ready) {
            console.warn("ClassicSegmentToolBars:", component.errorString())
            return
        }
        const row = component.createObject(bars, {transitionEditing: described.twin === true})
        const box = sliderBoxComponent.createObject(mainView, {
            type: row.layout, tag: row.tag, title: row.title, minValue: row.minValue, maxValue: row.maxValue,
            step: row.valueStep, forSpeed: row.forSpeed, label2: row.title2, minValue2: row.minValue2,
            maxValue2: row.maxValue2, step2: row.valueStep2, label3: row.title3, minValue3: row.minValue3,
            maxValue3: row.maxValue3, step3: row.valueStep3, label4: row.title4, switchTitle: row.switchTitle,
            playbackViewRect: _playbackRect()
        })
        const view = box.getSliderView()
        view.doNotEmitValueChangement = true
        if (described.twin)
            row.loadTransition(view, segment, _editedView().transitionId, editAreaView.editingTransitionBeginOrEnd === 1)
        else
            row.load(view, segment, _compositionSize())
        view.doNotEmitValueChangement = false
        row.destroy()
        if (described.stick)
            box.setSliderThumbStickOnMiddleRuler(1.0, 0.1)
        _handlers().relaySliderSignals(box)
        _open(box, toolbar, cmdId, described.wide === true)
    }

    function _openColors(toolbar, cmdId, segment, tId, isBegin) {
        const span = tId > 0
        const box = colorsBoxComponent.createObject(mainView)
        const v = box.getColorsView()
        if (span)
            v.setValues(segment.transitionColorSaturation(tId, isBegin), segment.transitionColorBrightness(tId, isBegin),
                        segment.transitionColorContrast(tId, isBegin), segment.transitionColorWhiteBalance(tId, isBegin),
                        segment.transitionColorExposure(tId, isBegin), segment.transitionColorHue(tId, isBegin),
                        segment.transitionColorRed(tId, isBegin), segment.transitionColorGreen(tId, isBegin),
                        segment.transitionColorBlue(tId, isBegin))
        else
            v.setValues(segment.colorSaturation(), segment.colorBrightness(), segment.colorContrast(),
                        segment.colorWhiteBalance(), segment.colorExposure(), segment.colorHue(), segment.colorRed(),
                        segment.colorGreen(), segment.colorBlue())
        const h = _handlers()
        box.colorsViewChanging.connect(function (b, channel, value) { h.handleColorsViewChanging(channel, value) })
        box.colorsViewChanged.connect(function (b, channel, value) { h.handleColorsViewChanged(channel, value) })
        box.colorsViewSchemeChanged.connect(h.handleColorsViewSchemeChanged)
        box.colorsViewApplyToAllSegmentsRequested.connect(h.handleColorsViewApplyToAllSegmentsRequested)
        _open(box, toolbar, cmdId, true)
    }

    function _openGeometry(toolbar, cmdId, segment, tId, isBegin) {
        const span = tId > 0
        const box = geometryBoxComponent.createObject(mainView)
        const v = box.getGeometryView()
        const translation = span ? segment.transitionTranslation(tId, isBegin) : segment.userTransformTranslation()
        const scale = span ? segment.transitionScale(tId, isBegin) : segment.userTransformScale()
        v.setValues(translation.x, translation.y, scale.x, scale.y,
                    span ? segment.transitionRotation(tId, isBegin) : segment.userTransformRotation())
        v.setFlipValues(span ? segment.transitionHorizontalFlip(tId, isBegin) : segment.userTransformHorizontalFlip(),
                        span ? segment.transitionVerticalFlip(tId, isBegin) : segment.userTransformVerticalFlip())
        v.setPerspectiveMode(segment.perspectiveEnabled())
        v.setAllCornerOffsets(span ? [segment.transitionPoint0Offset(tId, isBegin),
                                      segment.transitionPoint1Offset(tId, isBegin),
                                      segment.transitionPoint2Offset(tId, isBegin),
                                      segment.transitionPoint3Offset(tId, isBegin)]
                                   : [segment.userPoint0Offset(), segment.userPoint1Offset(),
                                      segment.userPoint2Offset(), segment.userPoint3Offset()])
        const h = _handlers()
        const keys = {Rotation: "r", X: "x", Y: "y", Width: "w", Height: "h"}
        for (const field in keys) {
            const key = keys[field]
            box["geometryView" + field + "ValueChanging"].connect(function (b, value) {
                const map = {}
                map[key] = value
                h.segmentEditingUpdateGeometry(map)
            })
            box["geometryView" + field + "ValueChanged"].connect(function (b, value) {
                const map = {}
                map[key] = value
                h.segmentEditingSetGeometry(map)
            })
        }
        box.geometryViewWidthHeightValueChanging.connect(function (b, w, hh) { h.segmentEditingUpdateGeometry({w: w, h: hh}) })
        box.geometryViewWidthHeightValueChanged.connect(function (b, w, hh) { h.segmentEditingSetGeometry({w: w, h: hh}) })
        box.geometryViewCornerOffsetChanging.connect(function (b, i, x, y) { h.segmentEditingUpdateGeometryCornerOffset(i, x, y) })
        box.geometryViewCornerOffsetChanged.connect(function (b, i, x, y) { h.segmentEditingSetGeometryCornerOffset(i, x, y) })
        box.geometryViewCornerIndexChanged.connect(function (b, i) { h.segmentEditingSetGeometryCornerIndex(i) })
        box.geometryViewBeforeValueChanging.connect(function () { h.segmentEditingBeforeUpdateGeometry() })
        box.geometryViewAfterValueChanging.connect(function () { h.segmentEditingAfterUpdateGeometry() })
        _open(box, toolbar, cmdId, true)
    }

    function _openFonts(toolbar, cmdId, segment) {
        const box = fontsBoxComponent.createObject(mainView, {fontName: segment.fontName(),
                                                               fontStyle: segment.fontStyle()})
        const h = _handlers()
        box.fontsViewFontChanged.connect(h.handleFontsViewFontChanged)
        box.howToInstallUserFontsClicked.connect(function () { app.showUserHelp("my_fonts") })
        _open(box, toolbar, cmdId, true)
    }

    Component {
        id: toolBarComponent

        ScrollableToolBar {}
    }

    Component {
        id: sliderBoxComponent

        PopupSliderViewBox {
            property bool wideOnPhone: false
        }
    }

    Component {
        id: colorsBoxComponent

        PopupColorsViewBox {
            property bool wideOnPhone: false
        }
    }

    Component {
        id: geometryBoxComponent

        PopupGeometryViewBox {
            property bool wideOnPhone: false
        }
    }

    Component {
        id: fontsBoxComponent

        PopupFontsViewBox {
            property bool wideOnPhone: false
        }
    }

    // The preview hides the bars while a gesture runs on it.
    Connections {
        target: bars.playbackView

        function onHideScrollableToolBarTemporarily() { if (bars.scrollableToolBar) bars.scrollableToolBar.hideItTemporarily() }
        function onHideScrollableToolBar2Temporarily() { if (bars.scrollableToolBar2) bars.scrollableToolBar2.hideItTemporarily() }
        function onRestoreTemporarilyHiddenScrollableToolBar() {
            if (bars.scrollableToolBar)
                bars.scrollableToolBar.restoreTemporarilyHidden()
        }
        function onRestoreTemporarilyHiddenScrollableToolBar2() {
            if (bars.scrollableToolBar2)
                bars.scrollableToolBar2.restoreTemporarilyHidden()
        }
        function onUpdateEditingSegmentToolBarButtons() { bars.updateSegmentButtons(-1) }
        function onUpdateEditingMovieTransitionToolBarButtons() { bars.updateTransitionButtons() }
    }

    Connections {
        target: bars.editAreaView

        function onUpdateEditingSegmentToolBarButtons(pointerTime) { bars.updateSegmentButtons(pointerTime) }
        function onUpdateEditingMovieTransitionToolBarButtons() { bars.updateTransitionButtons() }
        function onFinishEditingTransitionCommand() { bars.finishTransitionEditing() }
        function onDidEnterEditingTransition(tId, beginOrEnd) { bars.didEnterEditingTransition(tId, beginOrEnd) }
        function onDismissPopupBox() { bars.dismissPopupBox() }
        function onCheckVolumeEnabled() { bars.editAreaView.returnBoolValue = bars.volumeEnabled() }
        function onShowTransformViewAroundSegment(segment) { Qt.callLater(bars.updateSegmentButtons, -1) }
        function onHideTransformView() { Qt.callLater(bars.updateSegmentButtons, -1) }
    }
}
