import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "customs"

// A help page in a full-size popup: a navigation bar with the page's title (or the popup's own), a back button
// while the page has somewhere to go back to, "Done", the loading progress along the bar's bottom edge, and the
// web view below. While the first page loads the waiting HUD turns. A page that cannot be reached (no network)
// says that it needs a connection, with a way to try again and a way back.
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

    // The page's own title, else the popup's; the back button while the page has its own title or there is a page
    // to go back to (a refused or failed navigation, whose page shows no title, leaves it a back button).
    function _applyTitle() {
        const ownTitle = web.linkPolicy.isPageTitle(web.title)
        const title = ownTitle ? web.title : defaultTitle
        if (title !== _shownTitle) {
            _shownTitle = title
            bar.changeTitle(title, true)
        }
        const back = ownTitle || web.hasHistory
        if (back !== _leftIsBack) {
            _leftIsBack = back
            if (back)
                showLeftNaviButtonAsBack(true)
            else
                showLeftNaviButtonAsEmpty(true)
        }
    }

    property string _shownTitle: ""
    property bool _leftIsBack: false

    function _done() {
        web.fadeOutWebView()
        close()
    }

    // Back to the page before, or out of the help pages when there is none.
    function _back() {
        if (web.canGoBack())
            web.goBack()
        else
            _done()
    }

    readonly property real _barHeight: app.devicePad || _portrait ? 64 : 44

    Component.onCompleted: {
        _shownTitle = defaultTitle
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
            onHasHistoryChanged: popup._applyTitle()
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

        Column {
            objectName: "webOfflinePanel"
            anchors.centerIn: web
            width: Math.min(web.width - 40, 420)
            spacing: 14
            visible: web.loadFailed && !web.loading

            Text {
                width: parent.width
                text: qsTr("This page needs a network connection")
                color: "white"
                font.pixelSize: 20
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            Text {
                width: parent.width
                text: qsTr("Check that this computer is connected to the Internet, then try again.")
                color: "#aaaaaa"
                font.pixelSize: 14
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                TextButton {
                    objectName: "webOfflineBackButton"
                    text: qsTr("Back")
                    onClicked: popup._back()
                }

                TextButton {
                    objectName: "webTryAgainButton"
                    text: qsTr("Try Again")
                    highlighted: true
                    onClicked: web.reload()
                }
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
