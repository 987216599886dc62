import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "customs"

// The transform frame over the segment being edited on the preview, for the playback screen: built around the
// segment's placement (or the placement of the keyframe state being edited), faded in and out, kept on the
// preview's bounds, and its reports turned into the segment's values and the engine's, one undo step each. Its
// context menu (a double click on the box) keeps the aspect ratio, restores the default placement, fills the
// screen, gives a picture its own size, or opens the text entry. The arrow keys nudge the segment by one pixel of
// the output (ten with Shift), one undo step a press.
//
// The playback screen holds one and calls it for every frame operation; the frame itself is the screen's
// transformView.
Item {
    id: helper

    property Item playbackView: null
    readonly property AVMainController mainController: playbackView ? playbackView.mainController : null
    readonly property Item parentView: playbackView ? playbackView.transformParentView : null
    readonly property Item frame: playbackView ? playbackView.transformView : null

    // The commands of the frame's context menu.
    enum TransformViewOptionCommand {
        Command_Maintain_Aspect_Ratio,
        Command_Restore_Default,
        Command_Fill_Screen,
        Command_Original_Size,
        Command_Edit_Text,
        Command_Edit_Drawing
    }

    readonly property var _visualTypes: ["IMAGE", "TEXT", "DRAWING", "MOVIE"]

    function _screenSize() {
        return Qt.size(playbackView.width, playbackView.height)
    }

    // The segment's natural size on the screen at the default scale, or null when it has none to show.
    function _defaultSize(segment, layer, checked) {
        if (segment.type === "MOVIE") {
            const video = segment.videoSize()
            if (checked && (!segment.hasVideo() || video.width < 0 || video.height < 0))
                return null
            return Qt.size(video.width * layer.xscale, video.height * layer.yscale)
        }
        if (segment.type === "IMAGE" || segment.type === "DRAWING") {
            const own = segment.originalImageSize()
            if (own.width < 0 || own.height < 0)
                return null
            return Qt.size(own.width * layer.xscale, own.height * layer.yscale)
        }
        if (segment.type === "TEXT")
            return Qt.size(playbackView.width * layer.xscale, playbackView.height * layer.yscale)
        return null
    }

    // The default and the current placement in the frame's parent: {defaultPosition, defaultSize, layer, position,
    // size}, or null.
    function _placement(segment, checked) {
        const screen = _screenSize()
        const defaults = segment.defaultLayerPropertiesWithDestinationSize(screen)
        const defaultSize = _defaultSize(segment, defaults, checked)
        if (!defaultSize)
            return null
        const defaultPosition = playbackView.mapToItem(parentView, defaults.position.x, defaults.position.y)
        const keyframe = playbackView.editedKeyframe()
        const layer = keyframe ? segment.transitionLayerProperties(keyframe.id, keyframe.end, screen)
                               : segment.layerPropertiesWithDestinationSize(screen)
        const position = playbackView.mapToItem(parentView, layer.position.x, layer.position.y)
        const size = Qt.size(layer.xscale !== 1 ? defaultSize.width * layer.xscale : defaultSize.width,
                             layer.yscale !== 1 ? defaultSize.height * layer.yscale : defaultSize.height)
        return { defaultPosition: Qt.point(defaultPosition.x, defaultPosition.y), defaultSize: defaultSize,
                 layer: layer, position: Qt.point(position.x, position.y), size: size, keyframe: keyframe }
    }

    function _applyPlacement(target, placement, animated) {
        const layer = placement.layer
        target.setCurrentContentGeometry(placement.position, placement.size, layer.xrotation, layer.yrotation,
                                         layer.zrotation, layer.anchorPoint, layer.point0Offset, layer.point1Offset,
                                         layer.point2Offset, layer.point3Offset, placement.defaultSize, animated)
    }

    function _imageName(base, keyframe) {
        return ":/images/" + base + (keyframe ? "_transition" : "_normal") + (app.devicePad ? "-pad" : "")
    }

    function show(segment) {
        _destroyNow()
        if (!segment || playbackView.editingMode !== PlaybackView.NoEditing)
            return
        if (segment.type === "MUSIC" || segment.type === "VOICE")
            return
        const placement = _placement(segment, true)
        if (!placement)
            return
        playbackView.defaultTransformViewLayerPosition = placement.defaultPosition
        playbackView.defaultTransformViewLayerSize = placement.defaultSize
        const keyframe = placement.keyframe !== null
        const created = frameComponent.createObject(parentView, {
            segment: segment,
            lineColor: keyframe ? Qt.rgba(3 / 255, 166 / 255, 228 / 255, 128 / 255)
                                : Qt.rgba(236 / 255, 236 / 255, 236 / 255, 128 / 255),
            snappingDist: settings.autoDragDropAlign ? 5.0 : 0.5,
            dotImageRes: _imageName("transform_dot", keyframe),
            squareImageRes: _imageName("transform_square", keyframe),
            centralDotImageRes: _imageName("transform_central_point", keyframe)
        })
        _applyPlacement(created, placement, false)
        created.setFourPointPositioning(segment.perspectiveEnabled())
        created.setActivePointIndex(playbackView.getCornerIndexForSegment(segment))
        playbackView.transformView = created
        created.fadeIn()
        updatePlaybackBounds()
    }

    function _destroyNow() {
        if (frame) {
            const old = frame
            playbackView.transformView = null
            old.destroy()
        }
    }

    function hide() {
        if (!frame)
            return
        const old = frame
        playbackView.transformView = null
        old.fadeOutAndDestroy()
    }

    function refresh(animated) {
        if (!frame || !frame.segment)
            return
        const segment = frame.segment
        if (segment.type === "MUSIC" || segment.type === "VOICE")
            return
        const placement = _placement(segment, false)
        if (!placement)
            return
        playbackView.defaultTransformViewLayerPosition = placement.defaultPosition
        playbackView.defaultTransformViewLayerSize = placement.defaultSize
        _applyPlacement(frame, placement, animated)
    }

    function updatePlaybackBounds() {
        if (!frame)
            return
        const topLeft = playbackView.mapToItem(parentView, 0, 0)
        frame.setPlaybackBounds(Qt.rect(topLeft.x, topLeft.y, playbackView.width, playbackView.height))
    }

    function _send(segment, keyframe, property, value) {
        const x = value.x !== undefined ? value.x : value
        const y = value.y !== undefined ? value.y : 0
        if (keyframe)
            mainController.engine_setSegmentTransitionProperty(segment.avId, keyframe.id, keyframe.end, property, x, y, 0, 0)
        else
            mainController.engine_setSegmentProperty(segment.avId, property, x, y, 0, 0)
    }

    // A finished change of the frame: one undo step, the segment's values, the engine's, and a fresh frame shown.
    function _takeReport(segment, position, size, zRotation, anchorPoint, offsets) {
        if (!segment || _visualTypes.indexOf(segment.type) < 0)
            return
        const screen = _screenSize()
        const defaultPosition = playbackView.defaultTransformViewLayerPosition
        const defaultSize = playbackView.defaultTransformViewLayerSize
        const translation = Qt.point((position.x - defaultPosition.x) / screen.width,
                                     (position.y - defaultPosition.y) / screen.height)
        const scale = Qt.point(size.width / defaultSize.width, size.height / defaultSize.height)
        const keyframe = playbackView.editedKeyframe()
        mainController.addUndo()
        if (keyframe) {
            const k = keyframe.id, end = keyframe.end
            segment.setTransitionTranslation(k, end, translation)
            segment.setTransitionScale(k, end, scale)
            segment.setTransitionRotation(k, end, zRotation)
            segment.setTransitionAnchorPoint(k, end, anchorPoint)
            segment.setTransitionPoint0Offset(k, end, offsets[0])
            segment.setTransitionPoint1Offset(k, end, offsets[1])
            segment.setTransitionPoint2Offset(k, end, offsets[2])
            segment.setTransitionPoint3Offset(k, end, offsets[3])
            _send(segment, keyframe, AVMainController.SEGMENT_PROP_TRANSLATION, segment.transitionTranslation(k, end))
            _send(segment, keyframe, AVMainController.SEGMENT_PROP_SCALE, segment.transitionScale(k, end))
            _send(segment, keyframe, AVMainController.SEGMENT_PROP_ROTATE, segment.transitionRotation(k, end))
            _send(segment, keyframe, AVMainController.SEGMENT_PROP_ANCHOR_POINT, segment.transitionAnchorPoint(k, end))
            _send(segment, keyframe, AVMainController.SEGMENT_PROP_POINT_0_OFFSET, segment.transitionPoint0Offset(k, end))
            _send(segment, keyframe, AVMainController.SEGMENT_PROP_POINT_1_OFFSET, segment.transitionPoint1Offset(k, end))
            _send(segment, keyframe, AVMainController.SEGMENT_PROP_POINT_2_OFFSET, segment.transitionPoint2Offset(k, end))
            _send(segment, keyframe, AVMainController.SEGMENT_PROP_POINT_3_OFFSET, segment.transitionPoint3Offset(k, end))
        } else {
            segment.setUserTransformTranslation(translation)
            segment.setUserTransformScale(scale)
            segment.setUserTransformRotation(zRotation)
            segment.setUserTransformAnchorPoint(anchorPoint)
            segment.setUserPoint0Offset(offsets[0])
            segment.setUserPoint1Offset(offsets[1])
            segment.setUserPoint2Offset(offsets[2])
            segment.setUserPoint3Offset(offsets[3])
            _sendUserTransform(segment)
        }
        mainController.preparePlay()
        mainController.setModified(true)
        playbackView.segmentEditingNotifyGeometryDidChange()
    }

    // The segment's own placement, crop and corner offsets to the engine.
    function _sendUserTransform(segment) {
        _send(segment, null, AVMainController.SEGMENT_PROP_TRANSLATION, segment.userTransformTranslation())
        _send(segment, null, AVMainController.SEGMENT_PROP_SCALE, segment.userTransformScale())
        _send(segment, null, AVMainController.SEGMENT_PROP_ROTATE, segment.userTransformRotation())
        _send(segment, null, AVMainController.SEGMENT_PROP_ROTATE_X, segment.userTransformRotationX())
        _send(segment, null, AVMainController.SEGMENT_PROP_ROTATE_Y, segment.userTransformRotationY())
        _send(segment, null, AVMainController.SEGMENT_PROP_ANCHOR_POINT, segment.userTransformAnchorPoint())
        _send(segment, null, AVMainController.SEGMENT_PROP_CROP_TOP_LEFT, segment.cropTopLeft())
        _send(segment, null, AVMainController.SEGMENT_PROP_CROP_BOTTOM_RIGHT, segment.cropBottomRight())
        _send(segment, null, AVMainController.SEGMENT_PROP_POINT_0_OFFSET, segment.userPoint0Offset())
        _send(segment, null, AVMainController.SEGMENT_PROP_POINT_1_OFFSET, segment.userPoint1Offset())
        _send(segment, null, AVMainController.SEGMENT_PROP_POINT_2_OFFSET, segment.userPoint2Offset())
        _send(segment, null, AVMainController.SEGMENT_PROP_POINT_3_OFFSET, segment.userPoint3Offset())
    }

    // Moves the edited segment by whole pixels of the output, as one finished change of the frame.
    function nudge(dx, dy) {
        if (!frame || playbackView.editingMode !== PlaybackView.NoEditing)
            return false
        const outputWidth = mainController.engine_getCompositionWidth()
        const pointsPerPixel = outputWidth > 0 ? playbackView.width / outputWidth : 1
        const position = frame.currentContentGeometryPosition()
        frame.setCurrentContentGeometry(Qt.point(position.x + dx * pointsPerPixel, position.y + dy * pointsPerPixel),
                                        frame.currentContentGeometrySize(), _rotationX(), _rotationY(),
                                        frame.currentContentGeometryZRotation(),
                                        frame.currentContentGeometryAnchorPoint(), frame.currentContentGeometryPoint0Offset(),
                                        frame.currentContentGeometryPoint1Offset(), frame.currentContentGeometryPoint2Offset(),
                                        frame.currentContentGeometryPoint3Offset(),
                                        playbackView.defaultTransformViewLayerSize, false)
        frame.notifyTransformViewContentLayerGeometryChange()
        return true
    }

    function _rotationX() {
        const keyframe = playbackView.editedKeyframe()
        return keyframe ? frame.segment.transitionRotationX(keyframe.id, keyframe.end) : frame.segment.userTransformRotationX()
    }

    function _rotationY() {
        const keyframe = playbackView.editedKeyframe()
        return keyframe ? frame.segment.transitionRotationY(keyframe.id, keyframe.end) : frame.segment.userTransformRotationY()
    }

    // ---- the context menu ----

    // The proportions the picture has of its own. A span state's scale is not one of them (the frame, state or
    // not, is the default size times the scale being edited): fitting by it kept a state squeezed.
    function _naturalSize(segment) {
        if (segment.type === "MOVIE")
            return segment.videoSize()
        if (segment.type === "IMAGE" || segment.type === "DRAWING")
            return segment.originalImageSize()
        return playbackView.defaultTransformViewLayerSize
    }

    function _offsets() {
        return [frame.currentContentGeometryPoint0Offset(), frame.currentContentGeometryPoint1Offset(),
                frame.currentContentGeometryPoint2Offset(), frame.currentContentGeometryPoint3Offset()]
    }

    function maintainAspectRatio() {
        if (!frame)
            return
        const natural = _naturalSize(frame.segment)
        const fitted = util.fitSizeInRect(natural.width, natural.height,
                                          Qt.rect(0, 0, frame.currentContentGeometrySize().width,
                                                  frame.currentContentGeometrySize().height))
        const o = _offsets()
        frame.setCurrentContentGeometry(frame.currentContentGeometryPosition(), Qt.size(fitted.width, fitted.height), 0, 0,
                                        frame.currentContentGeometryZRotation(), frame.currentContentGeometryAnchorPoint(),
                                        o[0], o[1], o[2], o[3], playbackView.defaultTransformViewLayerSize, true)
        frame.notifyTransformViewContentLayerGeometryChange()
        mainController.setModified(true)
    }

    function fillScreen() {
        if (!frame)
            return
        const natural = _naturalSize(frame.segment)
        const screen = _screenSize()
        const size = natural.width / natural.height < screen.width / screen.height
                       ? Qt.size(screen.width, natural.height * screen.width / natural.width)
                       : Qt.size(natural.width * screen.height / natural.height, screen.height)
        const o = _offsets()
        frame.setCurrentContentGeometry(playbackView.defaultTransformViewLayerPosition, size, 0, 0, 0,
                                        frame.currentContentGeometryAnchorPoint(), o[0], o[1], o[2], o[3],
                                        playbackView.defaultTransformViewLayerSize, true)
        frame.notifyTransformViewContentLayerGeometryChange()
    }

    function restoreDefault() {
        if (!frame)
            return
        const segment = frame.segment
        const keyframe = playbackView.editedKeyframe()
        mainController.addUndo()
        if (keyframe) {
            segment.setTransitionAsDefault(keyframe.id, keyframe.end)
            playbackView.updateEditingMovieTransitionToolBarButtons()
            _sendKeyframeState(segment, keyframe)
        } else {
            segment.setUserTransformTranslation(Qt.point(0, 0))
            segment.setUserTransformScale(Qt.point(1, 1))
            segment.setUserTransformRotation(0)
            segment.setUserTransformRotationX(0)
            segment.setUserTransformRotationY(0)
            segment.setUserTransformFlip(0)
            segment.setUserTransformAnchorPoint(Qt.point(0.5, 0.5))
            segment.setUserPoint0Offset(Qt.point(0, 0))
            segment.setUserPoint1Offset(Qt.point(0, 0))
            segment.setUserPoint2Offset(Qt.point(0, 0))
            segment.setUserPoint3Offset(Qt.point(0, 0))
            segment.setCropTopLeftAsDefault()
            segment.setCropBottomRightAsDefault()
            segment.setFeatheringLeftAsDefault()
            segment.setFeatheringTopAsDefault()
            segment.setFeatheringRightAsDefault()
            segment.setFeatheringBottomAsDefault()
            playbackView.updateEditingSegmentToolBarButtons()
            _sendUserTransform(segment)
            _send(segment, null, AVMainController.SEGMENT_PROP_FEATHERING_X0, segment.featheringLeft())
            _send(segment, null, AVMainController.SEGMENT_PROP_FEATHERING_Y0, segment.featheringTop())
            _send(segment, null, AVMainController.SEGMENT_PROP_FEATHERING_X1, segment.featheringRight())
            _send(segment, null, AVMainController.SEGMENT_PROP_FEATHERING_Y1, segment.featheringBottom())
        }
        refresh(true)
        mainController.preparePlay()
        mainController.setModified(true)
        playbackView.segmentEditingNotifyGeometryDidChange()
    }

    function _sendKeyframeState(segment, keyframe) {
        const k = keyframe.id, end = keyframe.end
        const sends = [
            [AVMainController.SEGMENT_PROP_TRANSPARENCY, segment.transitionTransparency(k, end)],
            [AVMainController.SEGMENT_PROP_TRANSLATION, segment.transitionTranslation(k, end)],
            [AVMainController.SEGMENT_PROP_SCALE, segment.transitionScale(k, end)],
            [AVMainController.SEGMENT_PROP_ROTATE, segment.transitionRotation(k, end)],
            [AVMainController.SEGMENT_PROP_ROTATE_X, segment.transitionRotationX(k, end)],
            [AVMainController.SEGMENT_PROP_ROTATE_Y, segment.transitionRotationY(k, end)],
            [AVMainController.SEGMENT_PROP_ANCHOR_POINT, segment.transitionAnchorPoint(k, end)],
            [AVMainController.SEGMENT_PROP_POINT_0_OFFSET, segment.transitionPoint0Offset(k, end)],
            [AVMainController.SEGMENT_PROP_POINT_1_OFFSET, segment.transitionPoint1Offset(k, end)],
            [AVMainController.SEGMENT_PROP_POINT_2_OFFSET, segment.transitionPoint2Offset(k, end)],
            [AVMainController.SEGMENT_PROP_POINT_3_OFFSET, segment.transitionPoint3Offset(k, end)],
            [AVMainController.SEGMENT_PROP_CROP_TOP_LEFT, segment.transitionCropTopLeft(k, end)],
            [AVMainController.SEGMENT_PROP_CROP_BOTTOM_RIGHT, segment.transitionCropBottomRight(k, end)],
            [AVMainController.SEGMENT_PROP_FEATHERING_X0, segment.transitionFeatheringLeft(k, end)],
            [AVMainController.SEGMENT_PROP_FEATHERING_X1, segment.transitionFeatheringRight(k, end)],
            [AVMainController.SEGMENT_PROP_FEATHERING_Y0, segment.transitionFeatheringTop(k, end)],
            [AVMainController.SEGMENT_PROP_FEATHERING_Y1, segment.transitionFeatheringBottom(k, end)],
            [AVMainController.SEGMENT_PROP_EFFECT_COLOR_SATURATION, segment.transitionColorSaturation(k, end)],
            [AVMainController.SEGMENT_PROP_EFFECT_COLOR_BRIGHTNESS, segment.transitionColorBrightness(k, end)],
            [AVMainController.SEGMENT_PROP_EFFECT_COLOR_CONTRAST, segment.transitionColorContrast(k, end)],
            [AVMainController.SEGMENT_PROP_EFFECT_COLOR_WHITW_BALANCE, segment.transitionColorWhiteBalance(k, end)],
            [AVMainController.SEGMENT_PROP_EFFECT_COLOR_EXPOSURE, segment.transitionColorExposure(k, end)],
            [AVMainController.SEGMENT_PROP_EFFECT_COLOR_HUE, segment.transitionColorHue(k, end)],
            [AVMainController.SEGMENT_PROP_EFFECT_COLOR_RGB_RED, segment.transitionColorRed(k, end)],
            [AVMainController.SEGMENT_PROP_EFFECT_COLOR_RGB_GREEN, segment.transitionColorGreen(k, end)],
            [AVMainController.SEGMENT_PROP_EFFECT_COLOR_RGB_BLUE, segment.transitionColorBlue(k, end)]
        ]
        for (let i = 0; i < sends.length; ++i)
            _send(segment, keyframe, sends[i][0], sends[i][1])
        if (segment.type === "MOVIE")
            mainController.engine_setSegmentTransitionProperty(segment.avId2, k, end, AVMainController.SEGMENT_PROP_VOLUME,
                                                               segment.transitionMixVolume(k, end), 0, 0, 0)
    }

    function originalSize() {
        if (!frame || frame.segment.type !== "IMAGE")
            return
        const segment = frame.segment
        mainController.addUndo()
        const composition = Qt.size(mainController.engine_getCompositionWidth(), mainController.engine_getCompositionHeight())
        const defaults = segment.defaultLayerPropertiesWithDestinationSize(composition)
        const own = segment.originalImageSize()
        segment.setUserTransformScale(Qt.point(own.width / (own.width * defaults.xscale),
                                               own.height / (own.height * defaults.yscale)))
        _send(segment, null, AVMainController.SEGMENT_PROP_SCALE, segment.userTransformScale())
        playbackView.updateEditingSegmentToolBarButtons()
        refresh(true)
        mainController.preparePlay()
        mainController.setModified(true)
        playbackView.segmentEditingNotifyGeometryDidChange()
    }

    function _openMenu(target, globalPos) {
        const segment = target.segment
        const menu = menuComponent.createObject(target)
        const keyframe = playbackView.editedKeyframe() !== null
        menu.addCommand(PreviewTransformFrame.Command_Maintain_Aspect_Ratio, qsTr("Maintain aspect ratio"))
        menu.addCommand(PreviewTransformFrame.Command_Restore_Default, qsTr("Restore the default"))
        if (segment.type !== "TEXT")
            menu.addCommand(PreviewTransformFrame.Command_Fill_Screen, qsTr("Fill the screen"))
        if (!keyframe && segment.type === "TEXT")
            menu.addCommand(PreviewTransformFrame.Command_Edit_Text, qsTr("Edit Text"))
        else if (!keyframe && segment.type === "IMAGE")
            menu.addCommand(PreviewTransformFrame.Command_Original_Size, qsTr("Original Size"))
        else if (!keyframe && segment.type === "DRAWING" && typeof playbackView.editDrawingOnSegment === "function")
            menu.addCommand(PreviewTransformFrame.Command_Edit_Drawing, qsTr("Edit Drawing"))
        const at = target.mapFromGlobal(globalPos.x, globalPos.y)
        menu.x = at.x
        menu.y = at.y
        menu.open()
    }

    function _runCommand(segment, command) {
        switch (command) {
        case PreviewTransformFrame.Command_Maintain_Aspect_Ratio: maintainAspectRatio(); break
        case PreviewTransformFrame.Command_Restore_Default: restoreDefault(); break
        case PreviewTransformFrame.Command_Fill_Screen: fillScreen(); break
        case PreviewTransformFrame.Command_Original_Size: originalSize(); break
        case PreviewTransformFrame.Command_Edit_Text: playbackView.editTextOnSegment(segment); break
        case PreviewTransformFrame.Command_Edit_Drawing: playbackView.editDrawingOnSegment(segment); break
        }
    }

    Component {
        id: menuComponent

        TextPopupMenu {
            objectName: "transformViewMenu"
            onCommandClicked: helper._runCommand(parent.segment, cmdId)
        }
    }

    Component {
        id: frameComponent

        TransformView {
            id: transformView

            function fadeIn() {
                opacity = 0
                fade.to = 1
                fade.then = null
                fade.restart()
            }
            function fadeOutAndDestroy() {
                fade.to = 0
                fade.then = function () { transformView.destroy() }
                fade.restart()
            }

            objectName: "transformView"
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            onTransformViewContentLayerGeometryDidChange: {
                helper._takeReport(segment, position, size, zRotation, anchorPoint,
                                   [point0Offset, point1Offset, point2Offset, point3Offset])
            }
            onTransformViewActivePointIndexChanged: {
                helper.playbackView.setCornerIndexForSegment(segment, index)
                helper.playbackView.segmentEditingNotifyGeometryCornerIndexDidChange(index)
            }
            onTransformViewRequestContextMenu: helper._openMenu(transformView, pos)
            onGenerateImpactFeedback: nativeUI.generateImpactFeedbackLight()
            onCheckPointInPreviewArea: {
                const area = helper.playbackView.parent
                const topLeft = area.mapToGlobal(0, 0)
                returnBool = util.pointInRect(pt, Qt.rect(topLeft.x, topLeft.y, area.width, area.height))
            }

            NumberAnimation {
                id: fade

                property var then: null

                target: transformView
                property: "opacity"
                duration: app.animationEnabled ? 200 : 0
                easing.type: Easing.InOutQuad
                onFinished: if (then) then()
            }
        }
    }
}
