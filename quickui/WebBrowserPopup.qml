import QtQuick 2.15
import QtQuick.Controls 2.15

// A help page in a full-size popup: a navigation bar with the page's title (or the popup's own), a back button
// while the page has somewhere to go back to, "Done", the loading progress along the bar's bottom edge, and the
// web view below. While the first page loads the waiting HUD turns.
PopupView {
    id: popup

    property string defaultTitle: ""
    property string url: ""
    property int loadProgress: 0
    property bool loading: false
    property bool overlapped: false
    readonly property alias webView: web
    readonly property alias naviBar: bar

    signal needUserSupport()

    function showLeftNaviButtonAsEmpty(animated) {
        bar.changeLeftItem(emptyLeftItem, animated)
    }

    function showLeftNaviButtonAsBack(animated) {
        bar.changeLeftItem(backButton, animated)
    }

    function showRightNaviButtonAsDone(animated) {
        bar.changeRightItem(doneButton, animated)
    }

    function changeNaviBarLeftItem(item, animated) {
        bar.changeLeftItem(item, animated)
    }

    // The left item when the page shows no title of its own; a subclass offers its own.
    property Component emptyLeftItem: null

    function _applyTitle() {
        if (web.linkPolicy.isPageTitle(web.title)) {
            bar.changeTitle(web.title, true)
            showLeftNaviButtonAsBack(true)
        } else {
            bar.changeTitle(defaultTitle, true)
            showLeftNaviButtonAsEmpty(true)
        }
    }

    function _done() {
        web.fadeOutWebView()
        close()
    }

    readonly property real _barHeight: app.devicePad || _portrait ? 64 : 44

    Component.onCompleted: {
        bar.changeTitle(defaultTitle, false)
        showLeftNaviButtonAsEmpty(false)
        showRightNaviButtonAsDone(false)
        settle.start()
    }

    onAboutToHide: if (loading) app.hideWaitingHUD()

    // Once the popup has found its place, the waiting HUD while the first page loads.
    Timer {
        id: settle

        interval: 250
        onTriggered: if (popup.loading) app.showWaitingHUD("")
    }

    contentItem: Item {
        focus: true
        Keys.onPressed: {
            if (event.key === Qt.Key_Back || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))) {
                if (web.canGoBack())
                    web.goBack()
                event.accepted = true
            }
        }

        NaviBar {
            id: bar

            objectName: "webBrowserNaviBar"
            anchors.topMargin: 0
            height: popup._barHeight
        }

        Rectangle {
            objectName: "webBrowserProgress"
            anchors.bottom: bar.bottom
            width: parent.width * popup.loadProgress / 100
            height: 3
            color: "#36C8FF"
            visible: popup.loadProgress !== 100
        }

        NativeWebView {
            id: web

            objectName: "webBrowserView"
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: screenObserver.safeAreaLeftMargin
            anchors.rightMargin: screenObserver.safeAreaRightMargin
            url: popup.url
            onTitleChanged: popup._applyTitle()
            onLoadingChanged: {
                popup.loading = loading
                if (!loading)
                    app.hideWaitingHUD()
            }
            onLoadProgressChanged: popup.loadProgress = loadProgress
            onIssueUserSupport: {
                console.log("Need user support")
                popup.needUserSupport()
            }
        }
    }

    Component {
        id: backButton

        NaviIconButton {
            objectName: "webBackButton"
            icon.source: "qrc:/images/navi_back.svg"
            rotation: LayoutMirroring.enabled ? 180 : 0
            onClicked: if (web.canGoBack()) web.goBack()
        }
    }

    Component {
        id: doneButton

        NaviTextButton {
            objectName: "webDoneButton"
            text: qsTr("Done")
            onClicked: popup._done()
        }
    }
}
