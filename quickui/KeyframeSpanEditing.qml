import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "popups"

// The keyframe spans of the edited segment as the timeline's commands change them: spans added from the ready-made
// transitions (the transitions popup), duplicated and removed, the edited state of a span turned and flipped, its
// easing chosen (the easing popup). Every command is one undo step. The engine knows a span by its position in the
// segment (1 … count) on each engine object of the segment, so adding or removing one renumbers the later spans
// there first.
QtObject {
    id: spans

    property Item editArea: null
    property AVMainController mainController: null

    // The open popup and what opened it: the command and button, the tool bar holding the button (or null) and the
    // item the popup lives in.
    property int popupCmdId: 0
    property Item popupFromItem: null
    property QtObject popupBox: null
    property Item popupFromToolbar: null
    property Item popupContainerView: null

    readonly property string noSpaceMessage: qsTr("No enough space for another transition")

    // The ready-made transitions of the popup, group by group: the command, its text, which spans it adds (the
    // head span's begin state, the end span's end state) and how each such state moves away from the segment's own
    // look: the side (-1 left or up, 1 right or down) or the scale factor.
    readonly property var presetGroups: [
        [
         {cmdId: EditAreaView.Command_Id_Transition_Type_FadeInFadeOut, text: qsTr("Fade In & Fade Out"),
          family: "fade", head: 1, end: 1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_FadeIn, text: qsTr("Fade In"), family: "fade", head: 1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_FadeOut, text: qsTr("Fade Out"), family: "fade", end: 1}
        ],
        [
         {cmdId: EditAreaView.Command_Id_Transition_Type_LeftInRightOut, text: qsTr("Left In & Right Out"),
          family: "across", head: -1, end: 1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_RightInLeftOut, text: qsTr("Right In & Left Out"),
          family: "across", head: 1, end: -1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_LeftIn, text: qsTr("Left In"), family: "across", head: -1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_LeftOut, text: qsTr("Left Out"), family: "across", end: -1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_RightIn, text: qsTr("Right In"), family: "across", head: 1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_RightOut, text: qsTr("Right Out"), family: "across", end: 1}
        ],
        [
         {cmdId: EditAreaView.Command_Id_Transition_Type_UpInDownOut, text: qsTr("Up In & Down Out"),
          family: "upright", head: -1, end: 1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_DownInUpOut, text: qsTr("Down In & Up Out"),
          family: "upright", head: 1, end: -1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_UpIn, text: qsTr("Up In"), family: "upright", head: -1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_UpOut, text: qsTr("Up Out"), family: "upright", end: -1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_DownIn, text: qsTr("Down In"), family: "upright", head: 1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_DownOut, text: qsTr("Down Out"), family: "upright", end: 1}
        ],
        [
         {cmdId: EditAreaView.Command_Id_Transition_Type_ShrinkInShrinkOut, text: qsTr("Shrink In & Shrink Out"),
          family: "scale", head: 5.0, end: 0.2},
         {cmdId: EditAreaView.Command_Id_Transition_Type_GrowInGrowOut, text: qsTr("Grow In & Grow Out"),
          family: "scale", head: 0.2, end: 5.0},
         {cmdId: EditAreaView.Command_Id_Transition_Type_ShrinkIn, text: qsTr("Shrink In"), family: "scale", head: 5.0},
         {cmdId: EditAreaView.Command_Id_Transition_Type_ShrinkOut, text: qsTr("Shrink Out"),
          family: "scale", end: 0.2},
         {cmdId: EditAreaView.Command_Id_Transition_Type_GrowIn, text: qsTr("Grow In"), family: "scale", head: 0.2},
         {cmdId: EditAreaView.Command_Id_Transition_Type_GrowOut, text: qsTr("Grow Out"), family: "scale", end: 5.0}
        ],
        [
         {cmdId: EditAreaView.Command_Id_Transition_Type_OpenInCloseOut, text: qsTr("Open In & Close Out"),
          family: "open", head: 1, end: 1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_OpenIn, text: qsTr("Open In"), family: "open", head: 1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_CloseOut, text: qsTr("Close Out"), family: "open", end: 1}
        ],
        [
         {cmdId: EditAreaView.Command_Id_Transition_Type_WipeInWipeOut, text: qsTr("Wipe In & Wipe Out"),
          family: "wipe", head: 1, end: 1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_WipeIn, text: qsTr("Wipe In"), family: "wipe", head: 1},
         {cmdId: EditAreaView.Command_Id_Transition_Type_WipeOut, text: qsTr("Wipe Out"), family: "wipe", end: 1}
        ]
    ]

    function preset(cmdId) {
        for (const group of presetGroups) {
            for (const entry of group) {
                if (entry.cmdId === cmdId)
                    return entry
            }
        }
        return null
    }

    property Component _transitionsPopup: Component {
        PopupTransitionsViewBox {
            onClosed: destroy()
        }
    }

    property Component _easingPopup: Component {
        PopupEasingFunctionsViewBox {
            onClosed: destroy()
        }
    }

    // ---- the engine objects of a segment ----

    function _counterparts(segment, visualOnly) {
        return segment.avId2 > 0 && !visualOnly ? [segment.avId, segment.avId2] : [segment.avId]
    }

    // A new span n is in the model: the later spans move up one in the engine, the highest first, then n is added
    // with its times, easing and values.
    function _addToEngine(segment, n, visualOnly) {
        for (let id = segment.transitionCount(); id > n; --id) {
            for (const avId of _counterparts(segment, false))
                mainController.engine_changeSegmentTransitionId(avId, id - 1, id)
        }
        const length = segment.rangeDuration
        for (const avId of _counterparts(segment, visualOnly))
            mainController.engine_addSegmentTransition(avId, n, segment.transitionStart(n) / length,
                                                       segment.transitionDuration(n) / length,
                                                       segment.transitionEasingFunction(n))
    }

    // Span n left the model: it leaves the engine and the later spans move down one, the lowest first.
    function _removeFromEngine(segment, n) {
        const counterparts = _counterparts(segment, false)
        for (const avId of counterparts)
            mainController.engine_removeSegmentTransition(avId, n)
        for (let id = n; id <= segment.transitionCount(); ++id) {
            for (const avId of counterparts)
                mainController.engine_changeSegmentTransitionId(avId, id + 1, id)
        }
    }

    // ---- adding spans ----

    // The length of span that fits at the segment's head (or end): 1 s, else 0.5 s when no 1 s gap exists at all,
    // else 0 (that side is taken).
    function freeSideLength(segment, atEnd) {
        const length = segment.rangeDuration
        for (const span of [1.0, 0.5]) {
            const at = atEnd ? length - span : 0
            const found = segment.findNextStartForTransitionAfterTime(span, at)
            if (found >= 0)
                return Math.abs(found - at) <= 0.01 ? span : 0
        }
        return 0
    }

    // Whether the segment shows a picture that a moving transition can move.
    function _hasPicture(segment) {
        if (segment.type === "MUSIC" || segment.type === "VOICE")
            return false
        if (segment.type === "MOVIE") {
            const size = segment.videoSize()
            return segment.hasVideo() && size.width > 0 && size.height > 0
        }
        if (segment.type === "IMAGE" || segment.type === "DRAWING") {
            const size = segment.originalImageSize()
            return size.width > 0 && size.height > 0
        }
        return true
    }

    // The popup's entries ({text, cmdId, sep, bold}): the custom span, then the groups a free head and end allow,
    // a separator closing each group; only the fade group without a picture.
    function buildTransitionSelectionList(segment) {
        const head = freeSideLength(segment, false) > 0
        const end = freeSideLength(segment, true) > 0
        const list = [{text: qsTr("Custom Transition"), cmdId: EditAreaView.Command_Id_Transition_Type_Custom,
                       sep: true, bold: true}]
        const groups = _hasPicture(segment) ? presetGroups : presetGroups.slice(0, 1)
        for (const group of groups) {
            let added = 0
            for (const entry of group) {
                const paired = entry.head !== undefined && entry.end !== undefined
                if (paired ? head && end : entry.head !== undefined ? head : end) {
                    list.push({text: entry.text, cmdId: entry.cmdId, sep: false, bold: paired})
                    ++added
                }
            }
            if (added > 0)
                list[list.length - 1].sep = true
        }
        return list
    }

    // The layer's place on the preview: f and g, the fractions of the picture's width and height from its left
    // and top edge to the layer's far side, so that a translation of ±f or ±g puts the layer just outside.
    function _layerReach(segment) {
        editArea.returnRectValue = Qt.rect(0, 0, 0, 0)
        editArea.getDefaultTransformViewLayerRect()
        const rect = editArea.returnRectValue
        editArea.returnItemValue = null
        editArea.getPlaybackView()
        const playback = editArea.returnItemValue
        if (!playback || playback.width <= 0 || playback.height <= 0)
            return {f: 1, g: 1}
        const layer = segment.layerPropertiesWithDestinationSize(Qt.size(playback.width, playback.height))
        const width = layer.xscale !== 1 ? rect.width * layer.xscale : rect.width
        const height = layer.yscale !== 1 ? rect.height * layer.yscale : rect.height
        return {f: (layer.position.x + width / 2) / playback.width,
                g: (layer.position.y + height / 2) / playback.height}
    }

    // One state of a new span takes the preset's look.
    function _applyPreset(segment, id, begin, preset, factor, reach) {
        const own = segment.userTransformTranslation()
        switch (preset.family) {
        case "fade":
            segment.setTransitionTransparency(id, begin, 1.0)
            if (segment.hasAudio())
                segment.setTransitionMixVolume(id, begin, 0.0)
            break
        case "across":
            segment.setTransitionTranslation(id, begin, Qt.point(factor * reach.f, own.y))
            break
        case "upright":
            segment.setTransitionTranslation(id, begin, Qt.point(own.x, factor * reach.g))
            break
        case "scale": {
            const scale = segment.transitionScale(id, true)
            segment.setTransitionScale(id, begin, Qt.point(scale.x * factor, scale.y * factor))
            break
        }
        case "open":
            segment.setTransitionCropTopLeft(id, begin, Qt.point(0.5, 0))
            segment.setTransitionCropBottomRight(id, begin, Qt.point(0.5, 1))
            break
        case "wipe":
            segment.setTransitionCropTopLeft(id, begin, Qt.point(begin ? 0 : 1, 0))
            segment.setTransitionCropBottomRight(id, begin, Qt.point(begin ? 0 : 1, 1))
            break
        }
    }

    // A span at the head or the end, when that side is free, with the preset's look on its outer state; its id, or 0.
    function _addSideSpan(segment, preset, atEnd, reach) {
        const span = freeSideLength(segment, atEnd)
        if (span <= 0)
            return 0
        const at = segment.rangeStart + (atEnd ? segment.rangeDuration - span : 0)
        const id = segment.addTransitionAfterTime(span, at)
        if (id <= 0)
            return 0
        _addToEngine(segment, id, preset.family !== "fade")
        _applyPreset(segment, id, !atEnd, preset, atEnd ? preset.end : preset.head, reach)
        mainController.setSegmentTransitionAVProperties(segment, id)
        return id
    }

    // A span of default values at the pointer (the segment's start when within 0.05 s of it); its id, or 0.
    function _addCustomSpan(segment) {
        let at = editArea.currentPointerTime()
        if (Math.abs(at - segment.rangeStart) <= 0.05)
            at = segment.rangeStart
        let id = segment.addTransitionAfterTime(1.0, at)
        if (id <= 0)
            id = segment.addTransitionAfterTime(0.5, at)
        if (id <= 0)
            return 0
        _addToEngine(segment, id, false)
        mainController.setSegmentTransitionAVProperties(segment, id)
        return id
    }

    // The spans changed: the inspector is told, the segment view laid out again and span id selected.
    function _showChangedSpans(segment, selectedId) {
        editArea.segmentEditingNotifyTransitionsChanged()
        const view = editArea.scrollView.editingSegmentView
        if (view) {
            view.updateSegmentWithScale(editArea.scale, true)
            view.frontCover.update()
            view.setTransitionId(selectedId, true)
        }
    }

    function _refusedForSpace() {
        editArea.updateEditingMovieTransitionToolBarButtons()
        app.showTextMessage(noSpaceMessage)
        mainController.discardLastUndo()
    }

    // The command of a transitions popup entry on the edited segment.
    function addTransitionWithCommand(cmdId) {
        const segment = editArea._editedSegment()
        if (!segment)
            return
        const custom = cmdId === EditAreaView.Command_Id_Transition_Type_Custom
        const preset = custom ? null : spans.preset(cmdId)
        if (!custom && !preset)
            return
        // Only the fades apply to a segment without a picture.
        const moving = preset !== null && preset.family !== "fade"
        if (moving && !_hasPicture(segment))
            return
        const reach = moving ? _layerReach(segment) : null
        mainController.addUndo()
        let selected = 0
        if (!preset) {
            selected = _addCustomSpan(segment)
            if (selected <= 0) {
                _refusedForSpace()
                return
            }
        } else {
            const head = preset.head !== undefined ? _addSideSpan(segment, preset, false, reach) : 0
            const end = preset.end !== undefined ? _addSideSpan(segment, preset, true, reach) : 0
            selected = end > 0 ? end : head
            if (selected <= 0) {
                mainController.discardLastUndo()
                return
            }
        }
        _showChangedSpans(segment, selected)
        mainController.setModified(true)
        mainController.preparePlay(200)
    }

    // The add button: with both the head and the end taken a custom span goes in at once; otherwise the transitions
    // popup opens above the button.
    function addTransitionAndShowPopupOnButton(button, pos, cmdId, toolbar, containerView) {
        const segment = editArea._editedSegment()
        if (!segment)
            return
        if (freeSideLength(segment, false) <= 0 && freeSideLength(segment, true) <= 0) {
            addTransitionWithCommand(EditAreaView.Command_Id_Transition_Type_Custom)
            return
        }
        const box = _transitionsPopup.createObject(containerView, {
            position: pos, listData: buildTransitionSelectionList(segment), fromToolbar: !!toolbar
        })
        box.transitionItemSelected.connect(function (popup, chosen) {
            popup.close()
            spans.addTransitionWithCommand(chosen)
        })
        box.layoutNaviLeftAreaClicked.connect(function () { spans.editArea.goBack() })
        _openPopup(box, button, cmdId, toolbar, containerView)
    }

    function _openPopup(box, button, cmdId, toolbar, containerView) {
        popupCmdId = cmdId
        popupFromItem = button || null
        popupBox = box
        popupFromToolbar = toolbar || null
        popupContainerView = containerView
        _highlight(box, button, cmdId, toolbar, true)
        // A popup still open when the screen goes closes after this object.
        box.closed.connect(function () {
            spans._highlight(box, button, cmdId, toolbar, false)
            if (spans && spans.popupBox === box)
                spans._clearPopup()
        })
        box.open()
        _fitTab()
    }

    // The button that opened a popup is highlighted while it is open; a tool bar's shows it as a tab.
    function _highlight(box, button, cmdId, toolbar, on) {
        if (toolbar && toolbar.setButtonHighlightedByCommandId)
            toolbar.setButtonHighlightedByCommandId(cmdId, on)
        else if (button && button.highlighted !== undefined)
            button.highlighted = on
    }

    // The transitions popup's tool bar tab reaches over to the popup's frame.
    function _fitTab() {
        if (popupBox && popupFromToolbar && popupFromToolbar.updateButtonHighlightedTabLook && popupBox.listData)
            popupFromToolbar.updateButtonHighlightedTabLook(Qt.rect(popupBox.x, popupBox.y, popupBox.width,
                                                                    popupBox.height))
    }

    function _clearPopup() {
        popupCmdId = 0
        popupFromItem = null
        popupBox = null
        popupFromToolbar = null
        popupContainerView = null
    }

    // After a layout change the open popup stands again on the top centre of the button that opened it.
    function repositionPopupBox() {
        if (!popupBox || !popupFromItem || !popupContainerView)
            return
        const top = popupFromItem.mapToItem(popupContainerView, popupFromItem.width / 2, 0)
        const transitions = popupBox.listData !== undefined
        popupBox.position = Qt.point(transitions && popupFromToolbar && !app.devicePad ? popupContainerView.width : top.x, top.y)
        if (transitions)
            _fitTab()
    }

    // ---- the selected span ----

    function _selectedSpan(segment) {
        const view = editArea.scrollView.editingSegmentView
        return view && view.segment === segment ? view.transitionId : 0
    }

    // The easing popup for the selected span: a chosen curve goes to that span, "Apply to all" to every span; either
    // closes the popup.
    function popupEasingFunctionViewOnButton(button, pos, cmdId, toolbar, containerView) {
        const segment = editArea._editedSegment()
        const tId = segment ? _selectedSpan(segment) : 0
        if (tId <= 0)
            return
        const box = _easingPopup.createObject(containerView, {
            position: pos, easingFunction: segment.transitionEasingFunction(tId), fromToolbar: !!toolbar
        })
        box.easingFunctionSelected.connect(function (popup, easing) {
            spans.setEasing(segment, [tId], easing)
            popup.close()
        })
        box.applyToAllTransitionsRequested.connect(function () {
            const all = []
            for (let i = 0; i < segment.transitionCount(); ++i)
                all.push(segment.transitionIdAtIndex(i))
            spans.setEasing(segment, all, box.easingFunction)
            app.showTextMessage(qsTr("Easing type applied to all transitions"))
            box.close()
        })
        box.layoutNaviLeftAreaClicked.connect(function () { spans.editArea.goBack() })
        _openPopup(box, button, cmdId, toolbar, containerView)
    }

    // One undo step: the easing of the spans in the model and on every engine object of the segment.
    function setEasing(segment, ids, easing) {
        mainController.addUndo()
        mainController.setModified(true)
        for (const id of ids) {
            segment.setTransitionEasingFunction(id, easing)
            for (const avId of _counterparts(segment, false))
                mainController.engine_setSegmentTransitionEasingType(avId, id, segment.transitionEasingFunction(id))
        }
        editArea.updateEditingMovieTransitionToolBarButtons()
        mainController.preparePlay(0)
    }

    // Duplicate, remove, turn and flip act on a selected span only; without one they record nothing.
    function duplicate(segment, tId) {
        if (!segment || tId <= 0)
            return
        mainController.addUndo()
        const copy = segment.duplicateTransition(tId)
        if (copy <= 0) {
            _refusedForSpace()
            return
        }
        _addToEngine(segment, copy, false)
        mainController.setSegmentTransitionAVProperties(segment, copy)
        _showChangedSpans(segment, copy)
        mainController.preparePlay(200)
        mainController.setModified(true)
    }

    function remove(segment, tId) {
        if (!segment || tId <= 0)
            return
        mainController.addUndo()
        segment.removeTransition(tId)
        _removeFromEngine(segment, tId)
        _showChangedSpans(segment, 0)
        editArea.updateEditingMovieTransitionToolBarButtons()
        editArea.hideTransformView()
        mainController.preparePlay(200)
        mainController.setModified(true)
    }

    // The edited state of the selected span turned or flipped: "clockwise", "counterClockwise", "horizontal" or
    // "vertical". Nothing changes unless the pointer stands on one of the span's states.
    function turnState(segment, tId, how) {
        const side = editArea.editingTransitionBeginOrEnd
        if (!segment || tId <= 0 || side < 0)
            return
        mainController.addUndo()
        const begin = side === 1
        let property = AVMainController.SEGMENT_PROP_ROTATE
        let value = 0
        if (how === "clockwise" || how === "counterClockwise") {
            if (how === "clockwise")
                segment.setTransitionClockwiseRotation(tId, begin)
            else
                segment.setTransitionCounterclockwiseRotation(tId, begin)
            value = segment.transitionRotation(tId, begin)
        } else if (how === "horizontal") {
            segment.setTransitionHorizontalFlip(tId, begin, !segment.transitionHorizontalFlip(tId, begin))
            property = AVMainController.SEGMENT_PROP_ROTATE_Y
            value = segment.transitionRotationY(tId, begin)
        } else {
            segment.setTransitionVerticalFlip(tId, begin, !segment.transitionVerticalFlip(tId, begin))
            property = AVMainController.SEGMENT_PROP_ROTATE_X
            value = segment.transitionRotationX(tId, begin)
        }
        mainController.engine_setSegmentTransitionProperty(segment.avId, tId, begin, property, value, 0, 0, 0)
        _afterStateChange()
        // The inspector's geometry twin shows the state's new rotation.
        editArea.propertyEditing.segmentEditingNotifyGeometryDidChange()
    }

    // The segment's own perspective switch, from the keyframe tool bar.
    function togglePerspective(segment) {
        if (!segment)
            return
        mainController.addUndo()
        const on = !segment.perspectiveEnabled()
        segment.setPerspectiveEnabled(on)
        mainController.engine_setSegmentProperty(segment.avId, AVMainController.SEGMENT_PROP_PERSPECTIVE_ENABLED,
                                                 on ? 1 : 0, 0, 0, 0)
        _afterStateChange()
        editArea.propertyEditing.segmentEditingNotifyGeometryDidChange()
        if (!on) {
            editArea.returnItemValue = null
            editArea.getPlaybackView()
            if (editArea.returnItemValue)
                editArea.returnItemValue.setCornerIndexForSegment(segment, 0)
        }
    }

    function _afterStateChange() {
        editArea.updateEditingMovieTransitionToolBarButtons()
        editArea.updateTransformViewWithAnimation(true)
        mainController.preparePlay(0)
        mainController.setModified(true)
    }
}
