import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "later.js" as Later
import "customs"
import "popups"
import "media-explorer"

// The popups the timeline screen opens, at most one of each: the media type menu of the empty track's button, the
// export popup with the controller's reports relayed into it, and the project settings. They open over the root
// view of the frame (the editor's content while the desktop layout shows). The export choices are remembered for
// as long as the editor is open.
//
// The picture, video and music pickers (media-explorer/), at most one of each, open in the root view (on a tablet as
// a popover at the view that asked); a choice closes the picker and, 250 ms later, hands the file to the controller,
// which inserts it at the pointer. The music picker hands over a file it has already put into the project, with the
// song's title and artist when the song came from the user's library.
//
// The microphone popup records a voice-over from the time under the pointer (or the end of the voice track whose
// button was pressed), with the preview's sound output stopped meanwhile, and hands it to the controller as a voice
// segment at that time.
Item {
    id: popups

    property AVMainController mainController: null
    property var popupMovieExportingViewBox: null
    property var projectSettingsPopup: null
    property var imagePickerPopup: null
    property var videoPickerPopup: null
    property var musicPickerPopup: null
    property var popupMicrophoneViewBox: null
    // Between the press and the microphone popup's opening.
    property bool _microphoneOpening: false
    property int exportResolution: AVMainController.MOVIE_EXPORT_RESOLUTION_1080P
    property real exportFrameRate: 0
    property string exportName: ""
    // Whether a segment is being edited: a recording that ends meanwhile is not added.
    property bool segmentEditing: false

    signal notifyVideoSizeChanged()
    signal notifyVideoBackgroundColorChanged()
    // The microphone popup follows its recording on the timeline (without animation).
    signal requestScrollToTime(real time)

    function _root() {
        return app.rootView
    }

    // ---- export ----

    function popupSharing() {
        if (popupMovieExportingViewBox || !mainController.handleBeforeMovieExporting())
            return
        const ratio = mainController.videoSizeRatioSize()
        if (exportName === "")
            exportName = mainController.getProjectName()
        if (exportFrameRate === 0)
            exportFrameRate = mainController.getFrameRate()
        popupMovieExportingViewBox = exportComponent.createObject(_root(), {
            resolution: exportResolution, videoRatioWidth: ratio.width, videoRatioHeight: ratio.height,
            exportName: exportName, frameRate: exportFrameRate
        })
        popupMovieExportingViewBox.open()
    }

    function exportRunning() {
        return popupMovieExportingViewBox !== null && popupMovieExportingViewBox.inExporting()
    }

    function cancelRunningExport() {
        if (exportRunning())
            popupMovieExportingViewBox.exportCancelAction()
    }

    // ---- project settings ----

    // On a tablet a popover at the view; on a phone the whole screen.
    function popupSettingsOnView(pointerToView, pointerDirection) {
        if (projectSettingsPopup)
            return
        projectSettingsPopup = settingsComponent.createObject(_root(), {
            resolution: mainController.getResolution(), landscape: mainController.isLandscape(),
            frameRate: mainController.getFrameRate(), fixCoverImage: mainController.isFixCoverImage(),
            backgroundColor: mainController.getBackgroundColor()
        })
        if (app.devicePad && pointerToView) {
            const large = app.screenSizeRegardlessDeviceOrientation.width >= 1000
            projectSettingsPopup.popOverPointerToView(pointerToView, large ? 414 : 375, large ? 736 : 667)
        } else {
            projectSettingsPopup.open()
        }
        // The keyboard too (Escape closes it), away from the editor below.
        projectSettingsPopup.forceActiveFocus()
    }

    // Each value that differs from the project's marks it modified and goes in; a new size resizes the composition.
    function _applyProjectSettings(popup) {
        const controller = mainController
        if (popup.fixCoverImage !== controller.isFixCoverImage()) {
            controller.setModified(true)
            controller.setFixCoverImage(popup.fixCoverImage)
        }
        if (popup.frameRate !== controller.getFrameRate()) {
            controller.setModified(true)
            controller.setFrameRate(popup.frameRate)
        }
        if (!Qt.colorEqual(popup.backgroundColor, controller.getBackgroundColor())) {
            controller.setModified(true)
            controller.setBackgroundColor(popup.backgroundColor)
            controller.engine_changeBackgroundColor(controller.getBackgroundColor())
            controller.preparePlay(0)
            notifyVideoBackgroundColorChanged()
        }
        if (popup.resolution !== controller.getResolution() || popup.landscape !== controller.isLandscape()) {
            controller.setModified(true)
            controller.setResolution(popup.resolution)
            controller.setLandscape(popup.landscape)
            controller.handleVideoSizeSettingsChanged()
            notifyVideoSizeChanged()
        }
    }

    // ---- adding media ----

    function showMediaTypeSelectionPopup(pointerToView) {
        const narrow = app.screenSizeRegardlessDeviceOrientation.width <= 375
        const menu = mediaTypeMenuComponent.createObject(_root(), {itemHeight: narrow ? 45 : 50})
        menu.addCommand(1, qsTr("Video"))
        menu.addCommand(2, qsTr("Photo"))
        menu.addCommand(3, qsTr("Text"))
        //: A kind of segment: a picture the user draws on the preview.
        menu.addCommand(4, qsTr("Self-Draw"))
        menu.addCommand(5, qsTr("Music"))
        //: A kind of segment: a voice-over recorded with the microphone.
        menu.addCommand(6, qsTr("Voice"))
        menu.commandClicked.connect(function (cmdId) {
            const later = function (action) { Later.after(popups, 100, action) }
            switch (cmdId) {
            case 1: later(function () { popups._pickMedia(AVMainController.MEDIA_ASSET_TYPE_VIDEO, pointerToView) }); break
            case 2: later(function () { popups._pickMedia(AVMainController.MEDIA_ASSET_TYPE_PICTURE, pointerToView) }); break
            case 3: popups.mainController.newTextSegment(); break
            case 4: popups.mainController.newDrawingSegment(); break
            case 5: later(function () { popups._pickMedia(AVMainController.MEDIA_ASSET_TYPE_AUDIO, pointerToView) }); break
            case 6: later(function () { popups._popupMicrophoneViewBox() }); break
            }
        })
        if (app.devicePad && pointerToView) {
            menu.popOverPointerToView(pointerToView)
        } else {
            menu.x = (menu.parent.width - menu.width) / 2
            menu.y = menu.parent.height - menu.height - Math.max(screenObserver.safeAreaBottomMargin, 10)
            menu.open()
        }
    }

    function _pickMedia(type, pointerToView) {
        if (type === AVMainController.MEDIA_ASSET_TYPE_PICTURE)
            _openPicker("imagePickerPopup", imagePickerComponent, pointerToView,
                        {mainController: mainController, projectDir: mainController.getCurrentProjectDirectory()})
        else if (type === AVMainController.MEDIA_ASSET_TYPE_VIDEO)
            _openPicker("videoPickerPopup", videoPickerComponent, pointerToView, {mainController: mainController})
        else if (type === AVMainController.MEDIA_ASSET_TYPE_AUDIO)
            _openPicker("musicPickerPopup", musicPickerComponent, pointerToView,
                        {mainController: mainController, projectDir: mainController.getCurrentProjectDirectory()}, 480)
    }

    // On a tablet a popover at the view (500 x 640, the music picker 480 wide); on a phone the whole screen.
    function _openPicker(name, component, pointerToView, properties, popoverWidth) {
        if (popups[name])
            return
        const picker = component.createObject(_root(), properties)
        popups[name] = picker
        if (app.devicePad && pointerToView)
            picker.popOverPointerToView(pointerToView, popoverWidth || 500, 640)
        else
            picker.open()
        // The keyboard too (Escape closes it), away from the editor below.
        picker.forceActiveFocus()
    }

    // The picker goes first; the file reaches the controller a moment later.
    function _chooseAsset(picker, path, type, metaData) {
        picker.close()
        Later.after(popups, 250, function () { popups.mainController.handleDidChooseAsset(path, type, metaData) })
    }

    function _chooseMusic(picker, path, title, artist) {
        const metaData = {}
        if (title !== "")
            metaData.title = title
        if (artist !== "")
            metaData.artist = artist
        _chooseAsset(picker, path, AVMainController.MEDIA_ASSET_TYPE_AUDIO, metaData)
    }

    function _chooseVideo(picker, path, videoId, audioOnly) {
        const metaData = {audioOnly: audioOnly, assetId: videoId}
        if (audioOnly)
            metaData.title = qsTr("Audio from %1").arg(util.getFileNameFromPath(videoId.startsWith("/") ? videoId : path))
        _chooseAsset(picker, path, AVMainController.MEDIA_ASSET_TYPE_VIDEO, metaData)
    }

    // ---- recording a voice-over ----

    function _popupMicrophoneViewBox() {
        if (popupMicrophoneViewBox || _microphoneOpening)
            return
        const startTime = mainController.newVoiceStartTime()
        mainController.beforeVoiceRecording()
        _microphoneOpening = true
        Later.after(popups, 250, function () {
            popups._microphoneOpening = false
            // The box's own size (300 x 300): the metrics' smaller ones are a Mac's.
            popups.popupMicrophoneViewBox = microphoneComponent.createObject(popups._root(), {
                recordStartTime: startTime
            })
            popups.popupMicrophoneViewBox.open()
        })
    }

    function _soundCaptured(box, fileName) {
        const start = box.recordStartTime
        const duration = box.getAudioDuration()
        const levels = box.getAudioMeterValues()
        box.close()
        if (segmentEditing) {
            console.warn("A voice-over finished while a segment is edited is not added; it stays in", fileName)
            return
        }
        Later.after(popups, 100, function () {
            popups.mainController.handleCapturedSound(fileName, start, duration, levels)
        })
    }

    function _microphoneBoxClosed() {
        popupMicrophoneViewBox = null
        Later.after(popups, 250, function () { popups.mainController.afterVoiceRecording() })
    }

    // ---- leaving ----

    function closePopups() {
        if (imagePickerPopup)
            imagePickerPopup.close()
        if (videoPickerPopup)
            videoPickerPopup.close()
        if (musicPickerPopup)
            musicPickerPopup.close()
        if (projectSettingsPopup)
            projectSettingsPopup.close()
        // A recording still running ends with its popup: its file stays where it was recorded, not added.
        if (popupMicrophoneViewBox)
            popupMicrophoneViewBox.close()
        if (popupMovieExportingViewBox && !popupMovieExportingViewBox.inExporting())
            popupMovieExportingViewBox.close()
    }

    Connections {
        target: popups.mainController

        function onShowMediaTypeSelectionPopup(pointerToView) { popups.showMediaTypeSelectionPopup(pointerToView) }
        function onPickVideo(pointerToView) { popups._pickMedia(AVMainController.MEDIA_ASSET_TYPE_VIDEO, pointerToView) }
        function onPickImage(pointerToView) { popups._pickMedia(AVMainController.MEDIA_ASSET_TYPE_PICTURE, pointerToView) }
        function onPickMusic(pointerToView) { popups._pickMedia(AVMainController.MEDIA_ASSET_TYPE_AUDIO, pointerToView) }
        function onShowMicrophonePopup() { popups._popupMicrophoneViewBox() }
        function onPopupMovieExportingView_updateProgress(progress) {
            if (popups.popupMovieExportingViewBox)
                popups.popupMovieExportingViewBox.updateExportingProgress(progress)
        }
        function onPopupMovieExportingView_updateRemainingTime(remainingTime) {
            if (popups.popupMovieExportingViewBox)
                popups.popupMovieExportingViewBox.updateRemainingTime(remainingTime)
        }
        function onPopupMovieExportingView_endWithError(error, code, videoFile, thumbImage, additionalMessage) {
            if (popups.popupMovieExportingViewBox)
                popups.popupMovieExportingViewBox.endExportingWithError(error, code, videoFile, thumbImage,
                                                                        additionalMessage)
        }
        function onPopupMovieExportingView_dismiss() {
            if (popups.popupMovieExportingViewBox)
                popups.popupMovieExportingViewBox.close()
        }
    }

    Component {
        id: exportComponent

        PopupMovieExportingViewBox {
            mainController: popups.mainController
            onShareAction: {
                popups.exportResolution = resolution
                popups.exportName = exportName
                popups.exportFrameRate = frameRate
                popups.mainController.exportMovie(action, resolution, frameRate, exportName)
            }
            onExportCancelAction: popups.mainController.cancelMovieExporting()
            onExportPauseAction: popups.mainController.pauseMovieExporting()
            onExportResumeAction: popups.mainController.resumeMovieExporting()
            onClosed: {
                if (exportCompleted())
                    Qt.callLater(app.requestReview)
                destroy()
            }
            Component.onDestruction: popups.popupMovieExportingViewBox = null
        }
    }

    Component {
        id: settingsComponent

        ProjectSettingsPopup {
            id: settingsPopup

            objectName: "editorProjectSettingsPopup"
            onParameterChanged: popups._applyProjectSettings(settingsPopup)
            onFinished: {
                popups._applyProjectSettings(settingsPopup)
                close()
            }
            onClosed: destroy()
            Component.onDestruction: popups.projectSettingsPopup = null
        }
    }

    Component {
        id: imagePickerComponent

        ImagePickerPopup {
            onDidChooseImage: popups._chooseAsset(this, path, AVMainController.MEDIA_ASSET_TYPE_PICTURE, {scale: scale})
            onClosed: destroy()
            Component.onDestruction: popups.imagePickerPopup = null
        }
    }

    Component {
        id: videoPickerComponent

        VideoPickerPopup {
            onDidChooseVideo: popups._chooseVideo(this, path, videoId, audioOnly)
            onShowVideoAddressWarning: popups.mainController.showVideoAddressWarningIfPossible()
            onClosed: destroy()
            Component.onDestruction: popups.videoPickerPopup = null
        }
    }

    Component {
        id: musicPickerComponent

        MusicPickerPopup {
            onDidChooseMusic: popups._chooseMusic(this, path, title, artist)
            onClosed: destroy()
            Component.onDestruction: popups.musicPickerPopup = null
        }
    }

    Component {
        id: microphoneComponent

        PopupMicrophoneViewBox {
            id: microphoneBox

            objectName: "popupMicrophoneViewBox"
            onRequestScrollToTime: popups.requestScrollToTime(time)
            onSoundCaptured: popups._soundCaptured(microphoneBox, fileName)
            onClosed: {
                popups._microphoneBoxClosed()
                destroy()
            }
        }
    }

    Component {
        id: mediaTypeMenuComponent

        TextPopupMenu {
            objectName: "mediaTypeMenu"
            title: qsTr("Select Media Type")
            fontSize: 16
            backColor: "#2C2E32"
            selectedBackColor: Qt.lighter("#2C2E32", 1.5)
            width: app.devicePad ? 320 : app.screenSizeRegardlessDeviceOrientation.width - 30
        }
    }
}
