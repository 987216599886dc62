import QtQuick 2.15
import QtTest 1.15
import com.korvane.qml.avtypes 1.0
import "qrc:/harness"

// AVSegment as the editor's QML meets it, through the handles of a project's loaded segments: the timeline
// properties, every area's getters and setters against the stored model, the trim questions on a real movie, the
// easing icon, hint and text, the opaque colours, the layer geometry objects, and neutral detached handles.
TestCase {
    id: testCase
    name: "AVSegment"

    AVMainController { id: controller }
    TimelineHarness { id: harness; mainController: controller }
    Component { id: detachedComponent; AVSegment {} }
    Component { id: layerComponent; AVLayerProperties {} }

    property var byUid: ({})

    function initTestCase() {
        verify(segmentProject.open(controller))
        for (let t = 0; t < harness.tracks.length; ++t) {
            const views = harness.tracks[t].segmentViews
            for (let v = 0; v < views.length; ++v)
                byUid[views[v].segment.uid] = views[v].segment
        }
        compare(Object.keys(byUid).length, 8)
    }

    function cleanupTestCase() {
        segmentProject.close(controller)
    }

    function handle(uid) {
        verify(byUid[uid] !== undefined, uid)
        return byUid[uid]
    }

    function test_timelineProperties_data() {
        return [
            {tag: "movie", type: "MOVIE", sound: true, start: 0, length: 4, duration: 4, trim: 4, cover: true},
            {tag: "picture", type: "IMAGE", sound: false, start: 0.5, length: 2, duration: 0, trim: 0, cover: true},
            {tag: "drawing", type: "DRAWING", sound: false, start: 1, length: 2, duration: 0, trim: 0, cover: true},
            {tag: "title", type: "TEXT", sound: false, start: 0, length: 3, duration: 0, trim: 0, cover: true},
            // Music read without a title, and a voice-over without meter values, have no cover to draw.
            {tag: "music", type: "MUSIC", sound: true, start: 0, length: 3, duration: 3, trim: 3, cover: false},
            {tag: "voice", type: "VOICE", sound: true, start: 1, length: 2, duration: 3, trim: 2, cover: false},
            {tag: "fastMovie", type: "MOVIE", sound: true, start: 5, length: 1, duration: 2, trim: 1, cover: true}
        ]
    }

    function test_timelineProperties(data) {
        const segment = handle(data.tag)
        compare(segment.type, data.type)
        verify(segment.avId > 0)
        compare(segment.avId2 > 0, data.type === "MOVIE")
        compare(segment.uid, data.tag)
        verify(segment.trackId > 0)
        compare(segment.fail, 0)
        fuzzyCompare(segment.rangeStart, data.start, 1e-5)
        fuzzyCompare(segment.rangeDuration, data.length, 1e-5)
        compare(segment.frontCoverImageAvailable, data.cover)
        fuzzyCompare(segment.duration, data.duration, 0.1)
        fuzzyCompare(segment.trimDuration, data.trim, 0.1)
        compare(segment.hasAudio(), data.sound)
    }

    function test_speedAndTrimWindow() {
        // Played at double speed from 2 s of media: the timeline sees half of every trim value.
        const fast = handle("fastMovie")
        compare(fast.speed, 2)
        fuzzyCompare(fast.trimStart, 1, 1e-5)
        fuzzyCompare(fast.trimStartIgnoreSpeed(), 2, 1e-5)
        fuzzyCompare(fast.trimDurationIgnoreSpeed(), 2, 1e-5)
        const picture = handle("picture")
        compare(picture.trimStart, 0)
        compare(picture.trimDuration, 0)
        compare(picture.duration, 0)
        compare(picture.trimStartIgnoreSpeed(), 0)
        compare(picture.trimDurationIgnoreSpeed(), 0)
    }

    function test_mediaFacts() {
        const movie = handle("movie")
        verify(movie.hasVideo())
        compare(movie.videoSize(), Qt.size(160, 90))
        compare(handle("picture").originalImageSize(), Qt.size(64, 36))
        compare(handle("title").originalImageSize(), Qt.size(-1, -1))
        verify(!handle("picture").hasVideo())
        compare(handle("music").videoSize(), Qt.size(-1, -1))
    }

    function test_trimQuestions() {
        const movie = handle("movie")
        const spy = createTemporaryObject(signalSpyComponent, testCase, {target: movie})
        // Past the media's end: refused, and the reply holds the last end the media allows.
        verify(!movie.acceptRightTrimToTime(9))
        fuzzyCompare(movie.returnFloatValue, 4, 0.05)
        // Before the media's beginning: refused, the start stays where the media begins.
        verify(!movie.acceptLeftTrimToTime(-1))
        fuzzyCompare(movie.returnFloatValue, 0, 1e-5)
        // Inside the media: taken as asked.
        verify(movie.acceptRightTrimToTime(3))
        compare(movie.returnFloatValue, 3)
        fuzzyCompare(movie.rangeDuration, 3, 1e-5)
        fuzzyCompare(movie.trimDurationIgnoreSpeed(), 3, 1e-5)
        verify(movie.acceptRightTrimToTime(4))
        verify(spy.count >= 3)
        movie.beginTrimming()
        movie.endTrimming()
    }

    Component { id: signalSpyComponent; SignalSpy { signalName: "returnFloatValueChanged" } }

    function test_returnFloatValueSignalsOnlyAChange() {
        const segment = createTemporaryObject(detachedComponent, testCase)
        const spy = createTemporaryObject(signalSpyComponent, testCase, {target: segment})
        segment.returnFloatValue = 2.0
        compare(spy.count, 1)
        segment.returnFloatValue = 2.0
        compare(spy.count, 1)
        segment.returnFloatValue = 2.0001
        compare(spy.count, 2)
    }

    // Each row: the handle, a setter and its getter, the value, and the stored key with its text.
    function test_areasReachTheModel_data() {
        return [
            {tag: "transparency", uid: "picture", set: "setUserTransparency", get: "userTransparency", value: 0.25, key: "UserTransparency", text: "0.25"},
            {tag: "translation", uid: "picture", set: "setUserTransformTranslation", get: "userTransformTranslation", value: Qt.point(0.125, -0.25), key: "UserTranslation", text: "{0.125,-0.25}"},
            {tag: "scale", uid: "picture", set: "setUserTransformScale", get: "userTransformScale", value: Qt.point(1.5, 0.5), key: "UserScale", text: "{1.5,0.5}"},
            {tag: "rotation", uid: "picture", set: "setUserTransformRotation", get: "userTransformRotation", value: 1.5707963267948966, key: "UserRotation", text: "1.570796326794897"},
            {tag: "anchor", uid: "picture", set: "setUserTransformAnchorPoint", get: "userTransformAnchorPoint", value: Qt.point(0.25, 0.75), key: "UserAnchorPoint", text: "{0.25,0.75}"},
            {tag: "rotation about X", uid: "picture", set: "setUserTransformRotationX", get: "userTransformRotationX", value: 0.5, key: "UserRotationX", text: "0.5"},
            {tag: "rotation about Y", uid: "picture", set: "setUserTransformRotationY", get: "userTransformRotationY", value: 0.75, key: "UserRotationY", text: "0.75"},
            {tag: "crop top left", uid: "picture", set: "setCropTopLeft", get: "cropTopLeft", value: Qt.point(0.125, 0.25), key: "CropTopLeft", text: "{0.125,0.25}"},
            {tag: "crop bottom right", uid: "picture", set: "setCropBottomRight", get: "cropBottomRight", value: Qt.point(0.875, 0.75), key: "CropBottomRight", text: "{0.875,0.75}"},
            {tag: "feathering left", uid: "picture", set: "setFeatheringLeft", get: "featheringLeft", value: 0.125, key: "FeatheringX0", text: "0.125"},
            {tag: "feathering top", uid: "picture", set: "setFeatheringTop", get: "featheringTop", value: 0.25, key: "FeatheringY0", text: "0.25"},
            {tag: "feathering right", uid: "picture", set: "setFeatheringRight", get: "featheringRight", value: 0.375, key: "FeatheringX1", text: "0.375"},
            {tag: "feathering bottom", uid: "picture", set: "setFeatheringBottom", get: "featheringBottom", value: 0.5, key: "FeatheringY1", text: "0.5"},
            {tag: "perspective", uid: "picture", set: "setPerspectiveEnabled", get: "perspectiveEnabled", value: true, key: "Perspective", text: "1"},
            {tag: "corner 0", uid: "picture", set: "setUserPoint0Offset", get: "userPoint0Offset", value: Qt.point(0.01, 0.02), key: "UserPoint0Offset", text: "{0.01,0.02}"},
            {tag: "corner 3", uid: "picture", set: "setUserPoint3Offset", get: "userPoint3Offset", value: Qt.point(-0.03, 0.04), key: "UserPoint3Offset", text: "{-0.03,0.04}"},
            {tag: "saturation", uid: "picture", set: "setColorSaturation", get: "colorSaturation", value: -40, key: "ClrSaturation", text: "-40"},
            {tag: "white balance", uid: "picture", set: "setColorWhiteBalance", get: "colorWhiteBalance", value: 30, key: "ClrWhiteBalance", text: "30"},
            {tag: "highlights", uid: "picture", set: "setColorHighlights", get: "colorHighlights", value: 55, key: "ClrHighlights", text: "55"},
            {tag: "blue", uid: "picture", set: "setColorBlue", get: "colorBlue", value: -100, key: "ClrBlue", text: "-100"},
            {tag: "border width", uid: "picture", set: "setBorderWidth", get: "borderWidth", value: 12, key: "BorderWidth", text: "12"},
            {tag: "border fraction", uid: "picture", set: "setBorderWidthFraction", get: "borderWidthFraction", value: 0.01, key: "BorderWidthFraction", text: "0.01"},
            {tag: "border stroke", uid: "picture", set: "setBorderStroke", get: "borderStroke", value: true, key: "BorderStroke", text: "1"},
            {tag: "stroke tolerance", uid: "picture", set: "setBorderStrokeTolerance", get: "borderStrokeTolerance", value: 35, key: "BorderStrokeTolerance", text: "35"},
            {tag: "stroke strength", uid: "picture", set: "setBorderStrokeStrength", get: "borderStrokeStrength", value: 70, key: "BorderStrokeStrength", text: "70"},
            {tag: "corner radius", uid: "picture", set: "setCornerRadius", get: "cornerRadius", value: 20, key: "CornerRadius", text: "20"},
            {tag: "corner fraction", uid: "picture", set: "setCornerRadiusFraction", get: "cornerRadiusFraction", value: 0.03, key: "CornerRadiusFraction", text: "0.03"},
            {tag: "shadow offset", uid: "picture", set: "setShadowOffset", get: "shadowOffset", value: Qt.size(0.02, 0.03), key: "ShadowOffset", text: "{0.02,0.03}"},
            {tag: "shadow pixels", uid: "picture", set: "setShadowPixelOffset", get: "shadowPixelOffset", value: Qt.size(4, 6), key: "ShadowPixelOffset", text: "{4,6}"},
            {tag: "shadow fraction", uid: "picture", set: "setShadowOffsetFraction", get: "shadowOffsetFraction", value: Qt.size(0.01, 0.02), key: "ShadowOffsetFraction", text: "{0.01,0.02}"},
            {tag: "shadow opacity", uid: "picture", set: "setShadowOpacity", get: "shadowOpacity", value: 0.5, key: "ShadowOpacity", text: "0.5"},
            {tag: "shadow radius", uid: "picture", set: "setShadowRadiusFraction", get: "shadowRadiusFraction", value: 0.02, key: "ShadowRadiusFraction", text: "0.02"},
            {tag: "chroma key", uid: "picture", set: "setChromaKeyEnabled", get: "chromaKeyEnabled", value: true, key: "KeyEnabled", text: "1"},
            {tag: "key sensitivity", uid: "picture", set: "setChromaKeySensitivity", get: "chromaKeySensitivity", value: 60, key: "KeySensitivity", text: "60"},
            {tag: "key smoothing", uid: "picture", set: "setChromaKeySmoothing", get: "chromaKeySmoothing", value: 15, key: "KeySmoothing", text: "15"},
            {tag: "volume", uid: "music", set: "setUserMixVolume", get: "userMixVolume", value: 0.5, key: "UserVolume", text: "0.5"},
            {tag: "pitch", uid: "music", set: "setPitch", get: "pitch", value: 2, key: "Pitch", text: "2"},
            {tag: "text", uid: "title", set: "setText", get: "text", value: "Bonjour", key: "Text", text: "Bonjour"},
            {tag: "font", uid: "title", set: "setFontName", get: "fontName", value: "DejaVu Serif", key: "FontName", text: "DejaVu Serif"},
            {tag: "style", uid: "title", set: "setFontStyle", get: "fontStyle", value: "Bold", key: "FontStyle", text: "Bold"},
            {tag: "alignment", uid: "title", set: "setAlignment", get: "alignment", value: 2, key: "Alignment", text: "2"},
            {tag: "back inset", uid: "title", set: "setBackInsetFraction", get: "backInsetFraction", value: 0.05, key: "BackInset", text: "0.05"},
            {tag: "back corner", uid: "title", set: "setBackCornerRadiusFraction", get: "backCornerRadiusFraction", value: 0.25, key: "BackCorner", text: "0.25"}
        ]
    }

    function test_areasReachTheModel(data) {
        const segment = handle(data.uid)
        segment[data.set](data.value)
        compare(segmentProject.storedText(segment, data.key), data.text)
        const answer = segment[data.get]()
        if (typeof data.value === "number")
            fuzzyCompare(answer, data.value, 1e-6)
        else
            compare(answer, data.value)
    }

    function test_placementOperationsOfALayer() {
        const drawing = handle("drawing")
        drawing.setUserTransformRotation(0)
        drawing.setUserTransformClockwiseRotation()
        fuzzyCompare(drawing.userTransformRotation(), Math.PI / 2, 1e-6)
        drawing.setUserTransformCounterclockwiseRotation()
        fuzzyCompare(drawing.userTransformRotation(), 0, 1e-6)
        drawing.setUserTransformHorizontalFlip(true)
        verify(drawing.userTransformHorizontalFlip())
        fuzzyCompare(drawing.userTransformRotationY(), Math.PI, 1e-5)
        drawing.setUserTransformVerticalFlip(true)
        verify(drawing.userTransformVerticalFlip())
        drawing.setUserTransformFlip(3)
        compare(segmentProject.storedText(drawing, "UserFlip"), "3")
        drawing.setCropTopLeft(Qt.point(0.5, 0.5))
        drawing.setCropTopLeftAsDefault()
        compare(drawing.cropTopLeft(), Qt.point(0, 0))
        drawing.setCropBottomRightAsDefault()
        compare(drawing.cropBottomRight(), Qt.point(1, 1))
        drawing.setFeatheringLeft(0.2)
        drawing.setFeatheringLeftAsDefault()
        compare(drawing.featheringLeft(), 0)
        drawing.setShadowRadiusWithVideoWidth(19.2, 1920)
        fuzzyCompare(drawing.shadowRadiusFraction(), 0.01, 1e-6)
        fuzzyCompare(drawing.shadowRadiusWithVideoWidth(1280), 12.8, 1e-4)
        verify(!handle("title").shadowOffsetFractionExists() || handle("title").shadowOffsetFraction().width >= -1)
    }

    function test_keyframeSpansAndTheirStates() {
        const picture = handle("picture")
        const id = picture.addTransitionAfterTime(0.5, picture.rangeStart)
        compare(id, 1)
        compare(picture.transitionCount(), 1)
        compare(picture.transitionIdAtIndex(0), 1)
        compare(picture.nextTransitionId(0), 1)
        compare(picture.nextTransitionId(1), 0)
        fuzzyCompare(picture.transitionStart(id), 0, 1e-5)
        fuzzyCompare(picture.transitionDuration(id), 0.5, 1e-5)
        picture.setTransitionDuration(id, 0.8)
        fuzzyCompare(picture.transitionDuration(id), 0.8, 1e-5)
        picture.setTransitionEasingFunction(id, 7)
        compare(picture.transitionEasingFunction(id), 7)
        verify(!picture.inSegmentEditableArea(picture.rangeStart + 1.5))

        picture.setTransitionTranslation(id, true, Qt.point(0.1, 0.2))
        compare(picture.transitionTranslation(id, true), Qt.point(0.1, 0.2))
        picture.setTransitionScale(id, false, Qt.point(2, 2))
        compare(picture.transitionScale(id, false), Qt.point(2, 2))
        picture.setTransitionRotation(id, false, 1.5)
        fuzzyCompare(picture.transitionRotation(id, false), 1.5, 1e-6)
        picture.setTransitionTransparency(id, false, 0.75)
        fuzzyCompare(picture.transitionTransparency(id, false), 0.75, 1e-6)
        picture.setTransitionCropBottomRight(id, true, Qt.point(0.5, 0.5))
        compare(picture.transitionCropBottomRight(id, true), Qt.point(0.5, 0.5))
        picture.setTransitionFeatheringTop(id, true, 0.125)
        fuzzyCompare(picture.transitionFeatheringTop(id, true), 0.125, 1e-6)
        picture.setTransitionPoint2Offset(id, false, Qt.point(0.01, 0.01))
        compare(picture.transitionPoint2Offset(id, false), Qt.point(0.01, 0.01))
        picture.setTransitionColorHue(id, false, -25)
        compare(picture.transitionColorHue(id, false), -25)
        picture.setTransitionHorizontalFlip(id, false, true)
        verify(picture.transitionHorizontalFlip(id, false))
        fuzzyCompare(picture.transitionRotationY(id, false), Math.PI, 1e-5)
        // A state turns by exactly a quarter, from where it began (the segment's own rotation).
        const turned = picture.transitionRotation(id, true)
        picture.setTransitionCounterclockwiseRotation(id, true)
        fuzzyCompare(picture.transitionRotation(id, true), turned - Math.PI / 2, 1e-5)
        const music = handle("music")
        const soundSpan = music.addTransitionAfterTime(1, 0)
        music.setTransitionMixVolume(soundSpan, false, 0.25)
        fuzzyCompare(music.transitionMixVolume(soundSpan, false), 0.25, 1e-6)

        // A copy after it, then both removed again.
        const copy = picture.duplicateTransition(id)
        compare(copy, 2)
        fuzzyCompare(picture.transitionColorHue(copy, false), -25, 0)
        verify(picture.findNextStartForTransitionAfterTime(0.1, picture.rangeStart) >= 0)
        picture.setTransitionAsDefault(copy, true)
        picture.removeTransition(copy)
        picture.removeTransition(id)
        compare(picture.transitionCount(), 0)
        music.removeTransition(soundSpan)
    }

    function test_easingPresentation_data() {
        const rows = [
            [1, "easing_linear", "Easing type: Linear", "Linear"],
            [2, "easing_in_default", "Easing type: Smooth In", "Smooth In"],
            [3, "easing_out_default", "Easing type: Smooth Out", "Smooth Out"],
            [4, "easing_in_out_default", "Easing type: Smooth InOut", "Smooth InOut"],
            [5, "easing_in_circular", "Easing type: Circular In", "Circular In"],
            [6, "easing_out_circular", "Easing type: Circular Out", "Circular Out"],
            [7, "easing_in_out_circular", "Easing type: Circular InOut", "Circular InOut"],
            [8, "easing_in_back", "Easing type: Back In", "Back In"],
            [9, "easing_out_back", "Easing type: Back Out", "Back Out"],
            [10, "easing_in_out_back", "Easing type: Back InOut", "Back InOut"],
            [11, "easing_in_elastic", "Easing type: Elastic In", "Elastic In"],
            [12, "easing_out_elastic", "Easing type: Elastic Out", "Elastic Out"],
            [13, "easing_in_out_elastic", "Easing type: Elastic InOut", "Elastic InOut"],
            [14, "easing_in_bounce", "Easing type: Bounce In", "Bounce In"],
            [15, "easing_out_bounce", "Easing type: Bounce Out", "Bounce Out"],
            [16, "easing_in_out_bounce", "Easing type: Bounce InOut", "Bounce InOut"]
        ]
        const data = rows.map(function (row) {
            return {tag: "easing " + row[0], easing: row[0], icon: "qrc:/images/easing/" + row[1], hint: row[2],
                    text: row[3]}
        })
        data.push({tag: "outside the table", easing: 17, icon: "", hint: "", text: ""})
        return data
    }

    function test_easingPresentation(data) {
        const title = handle("title")
        const id = title.addTransitionAfterTime(0.5, title.rangeStart)
        verify(id > 0)
        title.setTransitionEasingFunction(id, data.easing)
        compare(title.easingFunctionIconImageTransition(id, false, false), data.icon)
        compare(title.easingFunctionIconImageTransition(id, true, false), data.icon === "" ? "" : data.icon + "2")
        compare(title.easingFunctionIconImageTransition(id, true, true), data.icon === "" ? "_se" : data.icon + "2_se")
        compare(title.easingFunctionHintTextTransition(id), data.hint)
        compare(title.easingFunctionTextTransition(id), data.text)
        title.removeTransition(id)
    }

    function test_easingWithoutASpanIsLinear() {
        const title = handle("title")
        compare(title.easingFunctionIconImageTransition(0, true, true), "qrc:/images/easing/easing_linear2_se")
        compare(title.easingFunctionHintTextTransition(-1), "Easing type: Linear")
        compare(title.easingFunctionTextTransition(0), "Linear")
        // An unset easing is the smooth in-out.
        const id = title.addTransitionAfterTime(0.5, title.rangeStart)
        compare(title.easingFunctionIconImageTransition(id, false, false), "qrc:/images/easing/easing_in_out_default")
        title.removeTransition(id)
    }

    function test_coloursTravelOpaque() {
        const picture = handle("picture")
        picture.setBorderColor(Qt.rgba(1, 0, 0, 0.5))
        compare(segmentProject.storedText(picture, "BorderColor"), "#ffff0000")
        compare(picture.borderColor(), Qt.rgba(1, 0, 0, 1))
        picture.setShadowColor(Qt.rgba(0, 0, 1, 0.25))
        compare(segmentProject.storedText(picture, "ShadowColor"), "#ff0000ff")
        picture.setChromaKeyColor("#8000ff00")
        compare(picture.chromaKeyColor(), Qt.rgba(0, 1, 0, 1))

        const title = handle("title")
        title.setTextColor(Qt.rgba(0, 1, 1, 0))
        compare(title.textColor(), Qt.rgba(0, 1, 1, 1))
        // The back plate's colour comes without its opacity, which has its own pair.
        title.setTextBackColorAlpha(0.5)
        title.setTextBackColor(Qt.rgba(0, 0, 1, 1))
        fuzzyCompare(title.textBackColorAlpha(), 0.5, 0.005)
        compare(title.textBackColor(), Qt.rgba(0, 0, 1, 1))
        title.setFontSize(64, Qt.size(1280, 720))
        fuzzyCompare(title.fontSizeInVideoSize(Qt.size(640, 360)), 32, 1e-4)
    }

    function test_drawingPicture() {
        const drawing = handle("drawing")
        const before = segmentProject.storedText(drawing, "File")
        const picture = drawing.fileImage()
        verify(picture.width > 0 || picture !== null)
        verify(drawing.setDrawingImage(picture))
        verify(segmentProject.storedText(drawing, "File") !== before)
        compare(segmentProject.storedText(drawing, "File").indexOf("drawingImage-"), 0)
        drawing.resetDrawingImage()
        verify(!handle("title").setDrawingImage(picture))
    }

    function test_layerGeometryObjects() {
        const neutral = createTemporaryObject(layerComponent, testCase)
        compare(neutral.position, Qt.point(0, 0))
        compare(neutral.xscale, 1)
        compare(neutral.yscale, 1)
        compare(neutral.xrotation, 0)
        compare(neutral.yrotation, 0)
        compare(neutral.zrotation, 0)
        compare(neutral.transparency, 0)
        compare(neutral.anchorPoint, Qt.point(0.5, 0.5))
        compare(neutral.point0Offset, Qt.point(0, 0))
        compare(neutral.point3Offset, Qt.point(0, 0))

        // Each call a new object of its own; a later change of the segment leaves it as it was.
        const picture = handle("picture")
        picture.setUserTransformTranslation(Qt.point(0.25, 0))
        const first = picture.layerPropertiesWithDestinationSize(Qt.size(640, 360))
        const second = picture.layerPropertiesWithDestinationSize(Qt.size(640, 360))
        verify(first !== second)
        compare(first.position, Qt.point(480, 180))
        picture.setUserTransformTranslation(Qt.point(-0.25, 0))
        compare(first.position, Qt.point(480, 180))
        compare(picture.layerPropertiesWithDestinationSize(Qt.size(640, 360)).position, Qt.point(160, 180))
        // A picture's neutral placement fits it into the destination.
        const fitted = picture.defaultLayerPropertiesWithDestinationSize(Qt.size(640, 360))
        compare(fitted.position, Qt.point(320, 180))
        verify(fitted.xscale > 0)
        verify(picture.transitionLayerProperties(1, true, Qt.size(640, 360)) !== null)
    }

    function test_detachedHandlesAreNeutral_data() {
        return [{tag: "made by the QML"}, {tag: "after the segment left"}]
    }

    function test_detachedHandlesAreNeutral(data) {
        let segment
        if (data.tag === "made by the QML") {
            segment = createTemporaryObject(detachedComponent, testCase)
        } else {
            segment = handle("spare")
            segmentProject.dispose(controller, segment)
        }
        compare(segment.type, "")
        compare(segment.avId, 0)
        compare(segment.avId2, 0)
        compare(segment.uid, "")
        compare(segment.trackId, 0)
        compare(segment.rangeStart, 0)
        compare(segment.rangeDuration, 0)
        compare(segment.speed, 1)
        verify(!segment.frontCoverImageAvailable)
        compare(segment.duration, 0)
        compare(segment.text(), "")
        compare(segment.videoSize(), Qt.size(-1, -1))
        compare(segment.transitionCount(), 0)
        compare(segment.userMixVolume(), 1)
        compare(segment.userTransformScale(), Qt.point(1, 1))
        compare(segment.borderColor(), Qt.rgba(1, 1, 1, 1))
        compare(segment.easingFunctionTextTransition(1), "Smooth InOut")
        // Setters change nothing.
        segment.setUserTransparency(0.5)
        compare(segment.userTransparency(), 0)
        segment.setRangeStart(3)
        compare(segment.rangeStart, 0)
        compare(segment.addTransitionAfterTime(1, 0), 0)
        verify(segment.acceptRightTrimToTime(2))
        compare(segment.returnFloatValue, 2)
        const placement = segment.layerPropertiesWithDestinationSize(Qt.size(640, 360))
        compare(placement.xscale, 1)
        compare(placement.anchorPoint, Qt.point(0.5, 0.5))
    }
}
