import QtQuick 2.15
import QtTest 1.15
import com.korvane.qml.avtypes 1.0

// AVMainController as the editor's QML meets it: enumerations by name, opening the fixture projects, settings and
// layout through the controller, export sizes and exported movie names, and the request protocol.
TestCase {
    id: testCase
    name: "AVMainController"

    Component {
        id: controllerComponent
        AVMainController {}
    }

    function makeController() {
        return createTemporaryObject(controllerComponent, testCase)
    }

    function test_enumerations_data() {
        const table = {
            MEDIA_ASSET_TYPE_UNKNOWN: 0, MEDIA_ASSET_TYPE_VIDEO: 1, MEDIA_ASSET_TYPE_PICTURE: 2,
            MEDIA_ASSET_TYPE_AUDIO: 3, MEDIA_ASSET_TYPE_ANIMATED_PICTURE: 4,
            MOVIE_EXPORT_RESOLUTION_360P: 0, MOVIE_EXPORT_RESOLUTION_540P: 1, MOVIE_EXPORT_RESOLUTION_720P: 2,
            MOVIE_EXPORT_RESOLUTION_1080P: 3, MOVIE_EXPORT_RESOLUTION_2K: 4, MOVIE_EXPORT_RESOLUTION_4K: 5,
            SEGMENT_PROP_TRANSPARENCY: 1, SEGMENT_PROP_TRANSLATION: 2, SEGMENT_PROP_SCALE: 3, SEGMENT_PROP_ROTATE: 4,
            SEGMENT_PROP_ROTATE_X: 5, SEGMENT_PROP_ROTATE_Y: 6, SEGMENT_PROP_ANCHOR_POINT: 7,
            SEGMENT_PROP_CROP_TOP_LEFT: 8, SEGMENT_PROP_CROP_BOTTOM_RIGHT: 9, SEGMENT_PROP_BORDER_WIDTH: 10,
            SEGMENT_PROP_BORDER_COLOR: 11, SEGMENT_PROP_BORDER_STROKE: 40, SEGMENT_PROP_BORDER_STROKE_TOLERANCE: 41,
            SEGMENT_PROP_BORDER_STROKE_STRENGTH: 42, SEGMENT_PROP_CORNER_RADIUS: 12, SEGMENT_PROP_SHADOW_OPACITY: 13,
            SEGMENT_PROP_SHADOW_OFFSET: 14, SEGMENT_PROP_SHADOW_RADIUS: 60, SEGMENT_PROP_SHADOW_COLOR: 61,
            SEGMENT_PROP_VOLUME: 15, SEGMENT_PROP_TEXT_SIZE: 16, SEGMENT_PROP_TEXT_COLOR: 17,
            SEGMENT_PROP_TEXT_FONT_NAME: 18, SEGMENT_PROP_TEXT_ALIGNMENT: 19, SEGMENT_PROP_TEXT_BACK_COLOR: 30,
            SEGMENT_PROP_TEXT_BACK_INSET: 31, SEGMENT_PROP_TEXT_BACK_CORNER_RADIUS: 32,
            SEGMENT_PROP_EFFECT_COLOR_SATURATION: 20, SEGMENT_PROP_EFFECT_COLOR_BRIGHTNESS: 21,
            SEGMENT_PROP_EFFECT_COLOR_CONTRAST: 22, SEGMENT_PROP_EFFECT_COLOR_WHITW_BALANCE: 23,
            SEGMENT_PROP_EFFECT_COLOR_EXPOSURE: 24, SEGMENT_PROP_EFFECT_COLOR_HUE: 25,
            SEGMENT_PROP_EFFECT_COLOR_RGB_RED: 26, SEGMENT_PROP_EFFECT_COLOR_RGB_GREEN: 27,
            SEGMENT_PROP_EFFECT_COLOR_RGB_BLUE: 28, SEGMENT_PROP_CHROMA_KEY_ENABLED: 50,
            SEGMENT_PROP_CHROMA_KEY_SENSITIVITY: 51, SEGMENT_PROP_CHROMA_KEY_SMOOTHING: 52,
            SEGMENT_PROP_CHROMA_KEY_COLOR: 53, SEGMENT_PROP_PITCH: 65, SEGMENT_PROP_POINT_0_OFFSET: 66,
            SEGMENT_PROP_POINT_1_OFFSET: 67, SEGMENT_PROP_POINT_2_OFFSET: 68, SEGMENT_PROP_POINT_3_OFFSET: 69,
            SEGMENT_PROP_PERSPECTIVE_ENABLED: 70, SEGMENT_PROP_FEATHERING_X0: 71, SEGMENT_PROP_FEATHERING_Y0: 72,
            SEGMENT_PROP_FEATHERING_X1: 73, SEGMENT_PROP_FEATHERING_Y1: 74,
            SEGMENT_TRANS_EASING_FUNCTION_UNKNOWN: 0, SEGMENT_TRANS_EASING_FUNCTION_LINEAR: 1,
            SEGMENT_TRANS_EASING_FUNCTION_IN_DEFAULT: 2, SEGMENT_TRANS_EASING_FUNCTION_OUT_DEFAULT: 3,
            SEGMENT_TRANS_EASING_FUNCTION_INOUT_DEFAULT: 4, SEGMENT_TRANS_EASING_FUNCTION_IN_CIRCULAR: 5,
            SEGMENT_TRANS_EASING_FUNCTION_OUT_CIRCULAR: 6, SEGMENT_TRANS_EASING_FUNCTION_INOUT_CIRCULAR: 7,
            SEGMENT_TRANS_EASING_FUNCTION_IN_BACK: 8, SEGMENT_TRANS_EASING_FUNCTION_OUT_BACK: 9,
            SEGMENT_TRANS_EASING_FUNCTION_INOUT_BACK: 10, SEGMENT_TRANS_EASING_FUNCTION_IN_ELASTIC: 11,
            SEGMENT_TRANS_EASING_FUNCTION_OUT_ELASTIC: 12, SEGMENT_TRANS_EASING_FUNCTION_INOUT_ELASTIC: 13,
            SEGMENT_TRANS_EASING_FUNCTION_IN_BOUNCE: 14, SEGMENT_TRANS_EASING_FUNCTION_OUT_BOUNCE: 15,
            SEGMENT_TRANS_EASING_FUNCTION_INOUT_BOUNCE: 16
        }
        return Object.keys(table).map(function (key) { return {tag: key, value: table[key]} })
    }

    function test_enumerations(data) {
        compare(AVMainController[data.tag], data.value)
    }

    function test_factsBeforeInit() {
        const controller = makeController()
        compare(controller.videoSize(), Qt.size(-1, -1))
        fuzzyCompare(controller.videoSizeRatio(), 16 / 9, 1e-6)
        compare(controller.backgroundColor().a, 0)
        compare(controller.engine_getCompositionWidth(), 0)
        compare(controller.engine_getCompositionHeight(), 0)
        verify(!controller.isRenderIdle())
        // Bridge calls without an engine change nothing.
        controller.engine_setSegmentProperty(1, AVMainController.SEGMENT_PROP_TRANSPARENCY, 0.5, 0, 0, 0)
        controller.engine_changeBackgroundColor("red")
    }

    function test_init_data() {
        return [
            {tag: "valid", project: "Valid", opened: true, title: "", message: ""},
            {tag: "version 8", project: "Future", opened: false, title: "Higher Version Project",
             message: "Klipzar can not open the higher version movie project. Please update Klipzar to the latest version."},
            {tag: "no properties", project: "Missing", opened: false, title: "Open Project Failed",
             message: "Current movie project is damaged."},
            {tag: "legacy property list", project: "Legacy", opened: true, title: "", message: ""},
            {tag: "damaged legacy property list", project: "DamagedLegacy", opened: false,
             title: "Convert Project Failed", message: "Plist: XML parsed with error No document element found"}
        ]
    }

    function test_init(data) {
        const controller = makeController()
        compare(controller.init(data.project, ""), data.opened)
        compare(controller.getErrorTitle(), data.title)
        compare(controller.getErrorMessage(), data.message)
        compare(controller.getProjectName(), data.project)
    }

    function test_legacyPropertiesAreConverted() {
        const controller = makeController()
        verify(controller.init("Legacy", ""))
        verify(fixtures.exists("Legacy", "properties.xml"))
        compare(controller.getResolution(), 2)
        verify(!controller.isLandscape())
        compare(controller.getFrameRate(), 25)
        verify(controller.isFixCoverImage())
    }

    function test_openedProjectFacts() {
        const controller = makeController()
        verify(controller.init("Valid", ""))
        compare(controller.getBackgroundColor(), Qt.rgba(0x20 / 255, 0x40 / 255, 0x80 / 255, 1))
        compare(controller.backgroundColor(), controller.getBackgroundColor())
        compare(controller.videoSizeRatioSize(), Qt.size(16, 9))
        fuzzyCompare(controller.videoSizeRatio(), 16 / 9, 1e-6)
        compare(controller.videoSizeForExport(AVMainController.MOVIE_EXPORT_RESOLUTION_1080P), Qt.size(1920, 1080))
        compare(controller.getCurrentProjectDirectory(), fixtures.projectDirectory("Valid"))
    }

    function test_settingsAndLayout() {
        const controller = makeController()
        verify(controller.init("Layout", ""))
        // Never stored yet.
        verify(!controller.layoutParametersL1MediaAreaHidden())
        compare(controller.layoutParametersL0MediaAreaSize(), -1)
        compare(controller.layoutParametersL0PreviewAreaPortraitSize(), -1)
        compare(controller.layoutParametersL0PreviewAreaLandscapeSize(), -1)
        const properties = fixtures.readFile("Layout", "properties.xml")

        // The layout is written at once.
        controller.saveL0LayoutParameters(120, 340, 560)
        verify(fixtures.exists("Layout", "layout.xml"))
        controller.saveL1LayoutParameters(200, true, 300, 400)
        const layout = fixtures.readFile("Layout", "layout.xml")
        verify(layout.indexOf("L0_MediaAreaSize") >= 0 && layout.indexOf("L1_InspectorAreaSize") >= 0)
        compare(controller.layoutParametersL0MediaAreaSize(), 120)
        compare(controller.layoutParametersL0PreviewAreaPortraitSize(), 340)
        compare(controller.layoutParametersL0PreviewAreaLandscapeSize(), 560)
        compare(controller.layoutParametersL1MediaAreaSize(), 200)
        verify(controller.layoutParametersL1MediaAreaHidden())
        compare(controller.layoutParametersL1PreviewAreaSize(), 300)
        compare(controller.layoutParametersL1InspectorAreaSize(), 400)

        // Settings change in memory: properties.xml stays as it was and the project is not marked modified.
        controller.setFrameRate(24)
        controller.setResolution(4)
        controller.setLandscape(false)
        controller.setFixCoverImage(true)
        controller.setBackgroundColor(Qt.rgba(1, 0, 0, 0))
        compare(controller.getFrameRate(), 24)
        compare(controller.getResolution(), 4)
        verify(!controller.isLandscape())
        verify(controller.isFixCoverImage())
        compare(controller.getBackgroundColor().a, 0)
        compare(controller.getBackgroundColor().r, 1)
        compare(controller.videoSizeRatioSize(), Qt.size(9, 19.5))
        compare(fixtures.readFile("Layout", "properties.xml"), properties)
        verify(!fixtures.isModified(controller))

        // The screen marks the change; the next save writes it.
        controller.setModified(true)
        verify(fixtures.isModified(controller))
        controller.autoSave()
        verify(!fixtures.isModified(controller))
        verify(fixtures.readFile("Layout", "properties.xml") !== properties)

        // Left as the editor leaves it (its lock given up), then opened again.
        controller.releaseProject()
        const reopened = makeController()
        verify(reopened.init("Layout", ""))
        compare(reopened.getFrameRate(), 24)
        compare(reopened.getResolution(), 4)
        verify(!reopened.isLandscape())
        verify(reopened.isFixCoverImage())
        compare(reopened.getBackgroundColor().a, 0)
        compare(reopened.layoutParametersL1InspectorAreaSize(), 400)
        compare(reopened.layoutParametersL0PreviewAreaLandscapeSize(), 560)
    }

    function test_exportSizes_data() {
        return [
            {tag: "1080p 16:9", w: 16, h: 9, resolution: 3, size: Qt.size(1920, 1080)},
            {tag: "1080p 9:16", w: 9, h: 16, resolution: 3, size: Qt.size(1080, 1920)},
            {tag: "1080p 19.5:9 (wider than 17:9)", w: 19.5, h: 9, resolution: 3, size: Qt.size(1920, 886)},
            {tag: "720p 21:9", w: 21, h: 9, resolution: 2, size: Qt.size(1280, 548)},
            {tag: "540p 4:3", w: 4, h: 3, resolution: 1, size: Qt.size(720, 540)},
            {tag: "360p 1:1", w: 1, h: 1, resolution: 0, size: Qt.size(360, 360)},
            {tag: "2k 16:9", w: 16, h: 9, resolution: 4, size: Qt.size(2560, 1440)},
            {tag: "4k 16:9", w: 16, h: 9, resolution: 5, size: Qt.size(3840, 2160)},
            // 675 pixels, which encoders refuse: even sides in every branch.
            {tag: "540p 5:4", w: 5, h: 4, resolution: 1, size: Qt.size(674, 540)},
            {tag: "540p 4:5", w: 4, h: 5, resolution: 1, size: Qt.size(540, 674)},
            {tag: "unknown resolution", w: 16, h: 9, resolution: 6, size: Qt.size(0, 0)},
            {tag: "negative resolution", w: 16, h: 9, resolution: -1, size: Qt.size(0, 0)}
        ]
    }

    function test_exportSizes(data) {
        const controller = makeController()
        compare(controller.videoOutputSizeByVideoRatio(data.w, data.h, data.resolution), data.size)
    }

    function test_exportedMovieFilesOfTheProjectAreCleared() {
        const controller = makeController()
        verify(controller.init("Trip", ""))
        const exported = ["Trip_1080p_h264_30fps.mp4", "Trip_720p_prores_25fps.mov", "Trip_4k_hevc_29fps.mp4",
                          "Trip_360p_h264_60fps.mp4", "Trip_2k_hevc_24fps.mp4",
                          // rates and codecs beyond the old fixed lists
                          "Trip_540p_vp9_48fps.webm", "Trip_1080p_h264_120fps.mp4", "Trip_1080p_h264_59fps.mp4"]
        const kept = ["Other_1080p_h264_30fps.mp4", "Trip_1080p_h264_30fps.avi", "Trip_8k_h264_30fps.mp4",
                      "Trip_1080p_h265_30fps.mp4", "Trip_1080p_h264_fps.mp4", "Trip.mp4", "clip.mp4",
                      "Trip_1080p_h264_30fps.mp4.part", "xTrip_1080p_h264_30fps.mp4"]
        for (const file of exported.concat(kept))
            verify(fixtures.makeFile("Trip", file), file)
        controller.clearAllExportedMovieFiles()
        for (const file of exported)
            verify(!fixtures.exists("Trip", file), file)
        for (const file of kept.concat(["properties.xml", "project.xml"]))
            verify(fixtures.exists("Trip", file), file)
    }

    function test_requestWithoutAnswerGivesNoStaleReply() {
        const controller = makeController()
        let answer = true
        const times = []
        controller.currentPointerTime.connect(function () { if (answer) controller.returnFloat = 7.5 })
        controller.adjustEditingControlStates.connect(function (time) { times.push(time) })
        controller.seekToTime(true)
        compare(times, [7.5])
        answer = false
        ignoreWarning("QuickMainController: the request currentPointerTime was not answered")
        controller.seekToTime(true)
        compare(times, [7.5, 0])
        // The reply property itself is not cleared.
        compare(controller.returnFloat, 7.5)
    }

    SignalSpy { id: replySpy }

    function test_replyPropertiesSignalOnlyChanges_data() {
        return [
            {tag: "returnInt", value: 5},
            {tag: "returnBool", value: true},
            {tag: "returnFloat", value: 2.5},
            {tag: "returnPoint", value: Qt.point(3, 4)},
            {tag: "returnString", value: "MOVIE"},
            {tag: "returnItem", value: testCase}
        ]
    }

    function test_replyPropertiesSignalOnlyChanges(data) {
        const controller = makeController()
        replySpy.clear()
        replySpy.target = controller
        replySpy.signalName = data.tag + "Changed"
        controller[data.tag] = data.value
        controller[data.tag] = data.value
        compare(replySpy.count, 1)
        compare(controller[data.tag], data.value)
    }
}
