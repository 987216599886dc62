import QtQuick 2.15
import QtWebEngine 1.10
import com.korvane.qml.avtypes 1.0

// The help pages' web view: the web engine's view drawn in the scene, reporting loading, progress, title and
// errors. It shows only pages of the help site; a link the user follows away from it opens in the desktop's
// browser; a mail link and the application's "contactus:" link raise issueUserSupport with an empty subject (the
// link itself goes nowhere); nothing opens a second view, and local files are never reached. The
// view stays hidden until its first page has loaded, so no blank white page shows.
Item {
    id: root

    property string url: ""
    property bool loading: false
    property int loadProgress: 0
    property string title: ""
    property string errorMessage: ""
    // The last page did not load (the site out of reach): the view is hidden until a page loads.
    property bool loadFailed: false
    readonly property alias linkPolicy: policy
    // The address shown, after redirects on the site.
    readonly property url pageUrl: view.url
    // There is a page to go back to.
    readonly property bool hasHistory: view.canGoBack

    signal issueUserSupport(string subject)

    function canGoBack() {
        return view.canGoBack
    }

    function goBack() {
        view.goBack()
    }

    function reload() {
        view.reload()
    }

    function fadeOutWebView() {
        fade.start()
    }

    // A link that leaves the web view: to the browser, or the user asks for support; true when it was handled.
    function _followOutside(action, address) {
        switch (action) {
        case WebLinkPolicy.OpenInBrowser:
            policy.openExternally(address)
            return true
        case WebLinkPolicy.ContactSupport:
            issueUserSupport("")
            return true
        }
        return false
    }

    onUrlChanged: {
        if (url === "")
            return
        if (!policy.isOnSite(url)) {
            console.warn("Web view refuses", url)
            errorMessage = qsTr("This page cannot be shown here.")
            loading = false
            return
        }
        errorMessage = ""
        view.url = url
    }

    // The network layer's code of a load cancelled before it ended (as a refused navigation is).
    readonly property int _abortedLoad: -3

    WebLinkPolicy {
        id: policy
    }

    WebEngineView {
        id: view

        objectName: "webEngineView"
        anchors.fill: parent
        visible: false
        backgroundColor: "#1f2023"
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.pluginsEnabled: false
        settings.javascriptCanOpenWindows: false

        onNavigationRequested: function (request) {
            var userInitiated = request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation
                                && request.isMainFrame
            var action = policy.navigationAction(request.url, userInitiated)
            if (action === WebLinkPolicy.Load)
                return
            request.action = WebEngineNavigationRequest.IgnoreRequest
            if (!root._followOutside(action, request.url))
                console.warn("Web view refuses", request.url)
        }

        onNewViewRequested: function (request) {
            var action = policy.newWindowAction(request.requestedUrl, request.userInitiated)
            if (!root._followOutside(action, request.requestedUrl))
                console.warn("Web view refuses a new window for", request.requestedUrl)
        }

        onLoadingChanged: function (loadRequest) {
            switch (loadRequest.status) {
            case WebEngineView.LoadStartedStatus:
                root.errorMessage = ""
                root.loading = true
                break
            case WebEngineView.LoadSucceededStatus:
                runJavaScript("document.body.style.backgroundColor = \"#1f2023\";")
                visible = true
                opacity = 1
                root.loading = false
                root.loadFailed = false
                break
            case WebEngineView.LoadFailedStatus:
                root.loading = false
                root.errorMessage = loadRequest.errorString
                // A navigation refused above ends as an aborted load: the page shown stays.
                if (loadRequest.errorCode === root._abortedLoad)
                    break
                root.loadFailed = true
                visible = false
                break
            default:
                root.loading = false
            }
        }

        onLoadProgressChanged: root.loadProgress = loadProgress
        onTitleChanged: {
            console.log("Webview new title:", title)
            root.title = title
        }

        NumberAnimation {
            id: fade

            target: view
            property: "opacity"
            to: 0
            duration: 250
        }
    }
}
