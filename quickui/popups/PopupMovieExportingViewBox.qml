import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import com.korvane.qml.avtypes 1.0
import "../customs"

// The movie export: the resolution and the frame rate to choose, then the progress with the time remaining and a
// cancel button, and at the end either the failure or the finished movie, which plays in the desktop's player or
// shows in the file manager ("Share"). The opener starts the export on shareAction and relays the controller's
// reports (updateExportingProgress, updateRemainingTime, endExportingWithError). Escape or a press outside closes
// the settings; once the export runs only its buttons close it, and Escape cancels the export. The export pauses
// while the window is minimised or hidden.
PopupBox {
    id: box

    property AVMainController mainController: null
    property int resolution: 0
    property real videoRatioWidth: 16
    property real videoRatioHeight: 9
    property string exportName: ""
    property real frameRate: 30
    property string previewVideoFile: ""
    readonly property bool compat2160P: _compat2160P
    readonly property bool compat1080P: _compat1080P

    readonly property bool _compat2160P: app.compatibleWith2160P()
    readonly property bool _compat1080P: app.compatibleWith1080P()
    readonly property int _intervals: _compat2160P ? 4 : _compat1080P ? 3 : 1
    // The resolution of each slider step, and the detail texts of every resolution.
    readonly property var _stepResolutions: [AVMainController.MOVIE_EXPORT_RESOLUTION_540P,
        AVMainController.MOVIE_EXPORT_RESOLUTION_720P, AVMainController.MOVIE_EXPORT_RESOLUTION_1080P,
        AVMainController.MOVIE_EXPORT_RESOLUTION_2K, AVMainController.MOVIE_EXPORT_RESOLUTION_4K]
    readonly property var _tickLabels: ["540P", "720P", "1080P", "2K", "4K"]
    readonly property var _detailTexts: [qsTr("SD - 360P"), qsTr("SD - 540P"), qsTr("HD - 720P"),
        qsTr("Full HD - 1080P"), qsTr("Quad HD - 2K"), qsTr("Ultra HD - 4K")]
    property real _progress: 0
    property real _remainingTime: 0
    property bool _displayRemainingTime: false
    property string _failureTitle: qsTr("Export Failed")
    property string _failureDetail: ""
    property string _additionalMessage: ""

    signal shareAction(int action)
    signal exportCancelAction()
    signal exportPauseAction()
    signal exportResumeAction()

    function inExporting() {
        return panels.currentIndex === 1
    }

    function exportCompleted() {
        return panels.currentIndex === 3
    }

    function updateExportingProgress(progress) {
        if (!inExporting()) {
            panels.currentIndex = 1
            nativeUI.keepBacklightOn(true)
        }
        _progress = progress
    }

    // Shown once a report above 30 s came, and from then on for the rest of the export.
    function updateRemainingTime(time) {
        if (_progress === 0)
            return
        if (time > 30)
            _displayRemainingTime = true
        if (_displayRemainingTime)
            _remainingTime = time
    }

    function endExportingWithError(error, code, videoFile, thumbImage, additionalMessage) {
        if (inExporting())
            nativeUI.keepBacklightOn(false)
        if (error === "") {
            previewVideoFile = videoFile
            thumbnail.image = thumbImage
            _additionalMessage = additionalMessage
            panels.currentIndex = 3
            console.log("Export number", app.increaseExportCount())
            return
        }
        _failureDetail = error
        _failureTitle = code === 6 ? qsTr("Export Interrupted") : qsTr("Export Failed")
        panels.currentIndex = 2
    }

    function _stepOfResolution(value) {
        return value <= AVMainController.MOVIE_EXPORT_RESOLUTION_540P ? 0 : value - 1
    }

    function _detailLabel() {
        const size = mainController ? mainController.videoOutputSizeByVideoRatio(videoRatioWidth, videoRatioHeight,
                                                                                 resolution)
                                    : Qt.size(0, 0)
        return _detailTexts[resolution] + " " + "(%1x%2)".arg(Math.floor(size.width)).arg(Math.floor(size.height))
    }

    // The menu opens centred at the tap (x, y in the row), inside the popup's own edges.
    function _openFrameRateMenu(row, x, y) {
        const menu = frameRateMenuComponent.createObject(box.parent)
        for (const rate of [60, 30, 25, 24])
            menu.addCommand(rate, String(rate))
        menu.commandClicked.connect(function (rate) { box.frameRate = rate })
        const p = row.mapToItem(box.parent, x, y)
        const left = box.x, right = box.x + box.width - menu.width
        menu.x = Math.max(left, Math.min(right, p.x - menu.width / 2))
        menu.y = p.y - menu.height / 2
        menu.open()
    }

    readonly property real _shorterSide: Math.min(app.screenSizeRegardlessDeviceOrientation.width,
                                                  app.screenSizeRegardlessDeviceOrientation.height)

    objectName: "popupMovieExportingViewBox"
    roundCorners: 15
    padding: 20
    width: app.devicePad ? (_shorterSide > 800 ? 600 : 480) : _shorterSide - (_shorterSide <= 320 ? 16 : 32)
    height: 360
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - Math.max(screenObserver.safeAreaBottomMargin, 20) : 0
    closePolicy: panels.currentIndex === 0 ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose

    // While the window is away (minimised or hidden) a running export waits, and goes on once it is shown again;
    // losing the focus alone changes nothing.
    Connections {
        target: app

        function onAppSentToBackground() { box.exportPauseAction() }
        function onAppBringToForeground() { box.exportResumeAction() }
    }

    Component.onCompleted: {
        const step = _stepOfResolution(resolution)
        slider.value = step
        if (step > slider.to)
            resolution = _stepResolutions[slider.value]
    }

    contentItem: StackLayout {
        id: panels

        focus: true
        Keys.onEscapePressed: if (box.inExporting()) box.exportCancelAction()

        // 0: the settings.
        Item {
            Column {
                width: parent.width
                spacing: 12

                Text {
                    width: parent.width
                    text: qsTr("Export")
                    color: "#36C8FF"
                    font.pixelSize: 18
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    anchors.left: parent.left
                    text: qsTr("Resolution")
                    color: "white"
                    font.pixelSize: 15
                }
                Text {
                    objectName: "exportResolutionDetail"
                    anchors.left: parent.left
                    text: box._detailLabel()
                    color: "#b0b0b0"
                    font.pixelSize: 13
                }
                CustomSlider {
                    id: slider

                    objectName: "exportResolutionSlider"
                    width: parent.width
                    thumbSize: 24
                    from: 0
                    to: box._intervals
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    onMoved: box.resolution = box._stepResolutions[Math.round(value)]
                }
                Item {
                    width: parent.width
                    height: 16

                    Repeater {
                        model: box._tickLabels

                        Text {
                            readonly property bool allowed: index < 2 || (index < 4 ? box._compat1080P : box._compat2160P)

                            objectName: "exportTick" + modelData
                            visible: allowed && index <= box._intervals
                            readonly property real _fromStart: Math.max(0, Math.min(parent.width - width,
                                    12 + (slider.availableWidth - 24) * index / box._intervals - width / 2))

                            // Centred under its tick, but never past the row's ends; right to left the slider starts
                            // at the right, and so do its ticks.
                            x: slider.mirrored ? parent.width - width - _fromStart : _fromStart
                            text: modelData
                            color: "#8a8a8a"
                            font.pixelSize: 11
                        }
                    }
                }
                ItemDelegate {
                    id: frameRateRow

                    objectName: "exportFrameRateRow"
                    width: parent.width
                    height: 40
                    // The texts are centred in the whole row: a script with taller lines (Chinese, Japanese, Korean)
                    // needs more than the style's padding leaves.
                    topPadding: 0
                    bottomPadding: 0
                    onClicked: box._openFrameRateMenu(frameRateRow, pressX, pressY)

                    contentItem: Item {
                        Text {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Frame Rate")
                            color: "white"
                            font.pixelSize: 15
                        }
                        Text {
                            id: frameRateValue

                            objectName: "exportFrameRateValue"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: String(Math.floor(box.frameRate))
                            color: "#36C8FF"
                            font.pixelSize: 15
                        }
                    }
                    background: Rectangle {
                        color: frameRateRow.down ? "#2C2E32" : "transparent"
                        radius: 5
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: "#2C2E32"
                }
            }
            TextButton {
                objectName: "exportStartButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: qsTr("Export")
                highlighted: true
                onClicked: Qt.callLater(function () { box.shareAction(0) })
            }
        }

        // 1: the progress.
        Item {
            Column {
                width: parent.width
                spacing: 14

                Text {
                    width: parent.width
                    text: qsTr("Exporting Movie...")
                    color: "#36C8FF"
                    font.pixelSize: 18
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    width: parent.width
                    text: qsTr("Please do not close %1 or lock your device.").arg(app.name)
                    color: "white"
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Rectangle {
                    objectName: "exportProgressBar"
                    width: parent.width
                    height: 6
                    radius: 3
                    color: "#191A1C"

                    Rectangle {
                        objectName: "exportProgressFill"
                        width: parent.width * Math.max(0, Math.min(1, box._progress))
                        height: parent.height
                        radius: 3
                        color: "#36C8FF"
                    }
                }
                Text {
                    objectName: "exportRemainingTime"
                    width: parent.width
                    visible: box._displayRemainingTime && box._progress > 0 && box._remainingTime > 0
                    text: qsTr("Estimated time remaining - %1")
                              .arg(util.durationString(Math.floor(box._remainingTime + 0.5)))
                    color: "#b0b0b0"
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            TextButton {
                objectName: "exportCancelButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: qsTr("Cancel")
                onClicked: box.exportCancelAction()
            }
        }

        // 2: the failure.
        Item {
            Column {
                width: parent.width
                spacing: 12

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 70
                    height: 70
                    source: "qrc:/images/export/export_error_icon.svg"
                    sourceSize: Qt.size(70, 70)
                }
                Text {
                    objectName: "exportFailureTitle"
                    width: parent.width
                    text: box._failureTitle
                    textFormat: Text.PlainText
                    color: "#36C8FF"
                    font.pixelSize: 18
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    objectName: "exportFailureDetail"
                    width: parent.width
                    text: box._failureDetail
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            TextButton {
                objectName: "exportCloseButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: qsTr("Close")
                onClicked: box.close()
            }
        }

        // 3: the finished movie.
        Item {
            Column {
                width: parent.width
                spacing: 12

                Text {
                    width: parent.width
                    text: qsTr("Export Completed")
                    color: "#36C8FF"
                    font.pixelSize: 18
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
                Item {
                    width: parent.width
                    height: 170

                    Rectangle {
                        id: previewArea

                        objectName: "exportPreviewArea"
                        width: (parent.width - 10) * 4 / 7
                        height: parent.height
                        radius: 5
                        color: "black"

                        ImageView {
                            id: thumbnail

                            objectName: "exportThumbnail"
                            anchors.fill: parent
                            mode: ImageView.FILLMODE_PRESERVE_ASPECT_CROP
                            layer.enabled: true
                            layer.effect: OpacityMask {
                                maskSource: Rectangle {
                                    width: previewArea.width
                                    height: previewArea.height
                                    radius: 5
                                }
                            }
                        }
                        ToolButton {
                            objectName: "exportPlayButton"
                            anchors.centerIn: parent
                            width: 48
                            height: 48
                            padding: 0
                            icon.source: "qrc:/images/export/preview_play_icon.svg"
                            icon.width: 48
                            icon.height: 48
                            icon.color: "transparent"
                            background: null
                            onClicked: {
                                if (!nativeUI.openVideoFile(box.previewVideoFile))
                                    app.showTextMessage(qsTr("No video player could open the movie"), 3000)
                            }
                        }
                    }
                    TextButton {
                        objectName: "exportShareButton"
                        anchors.left: previewArea.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Share")
                        onClicked: {
                            const p = previewArea.mapToItem(box.parent, 0, 0)
                            nativeUI.shareFile(box.previewVideoFile, Qt.rect(p.x, p.y, previewArea.width,
                                                                             previewArea.height))
                        }
                    }
                }
                Text {
                    objectName: "exportAdditionalMessage"
                    width: parent.width
                    height: 36
                    text: box._additionalMessage
                    textFormat: Text.PlainText
                    visible: text !== ""
                    color: "yellow"
                    font.pixelSize: 15
                    minimumPixelSize: 10
                    fontSizeMode: Text.Fit
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            TextButton {
                objectName: "exportDoneButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: qsTr("Close")
                onClicked: box.close()
            }
        }
    }

    Component {
        id: frameRateMenuComponent

        TextPopupMenu {
            objectName: "exportFrameRateMenu"
            title: qsTr("Frames Per Second")
        }
    }
}
