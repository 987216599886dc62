import QtQuick 2.15
import QtWebEngine 1.10
import com.korvane.qml.avtypes 1.0

// The inside of NativeWebView (app/nativewebview.h), made by it as its only child: the web engine's view drawn in
// the scene, with the link policy that decides where each address goes. It reports loading, progress, title,
// errors, the page shown and its history through the item's properties (host), and raises the item's
// issueUserSupport for a mail or "contactus:" link.
Item {
    id: root

    property Item host: null
    readonly property alias linkPolicy: policy
    // Pages before this many back entries are forgotten (clearHistory).
    property int _historyFloor: 0

    anchors.fill: parent

    function canGoBack() {
        return view.canGoBack && view.navigationHistory.backItems.rowCount() > _historyFloor
    }

    function goBack() {
        if (canGoBack())
            view.goBack()
    }

    function clearHistory() {
        _historyFloor = view.navigationHistory.backItems.rowCount()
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
            host.issueUserSupport("")
            return true
        }
        return false
    }

    function load(url) {
        if (!policy.isOnSite(url)) {
            console.warn("Web view refuses", url)
            // Translated under the web view, which shows it.
            host.errorMessage = qsTranslate("NativeWebView", "This page cannot be shown here.")
            host.loading = false
            return
        }
        host.errorMessage = ""
        view.url = url
    }

    Binding {
        target: root.host
        property: "pageUrl"
        value: view.url
    }

    Binding {
        target: root.host
        property: "hasHistory"
        value: view.canGoBack && view.navigationHistory.backItems.rowCount() > root._historyFloor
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
                root.host.errorMessage = ""
                root.host.loading = true
                break
            case WebEngineView.LoadSucceededStatus:
                runJavaScript("document.body.style.backgroundColor = \"#1f2023\";")
                visible = true
                opacity = 1
                root.host.loading = false
                root.host.loadFailed = false
                break
            case WebEngineView.LoadFailedStatus:
                root.host.loading = false
                root.host.errorMessage = loadRequest.errorString
                // A navigation refused above ends as an aborted load: the page shown stays.
                if (loadRequest.errorCode === root._abortedLoad)
                    break
                root.host.loadFailed = true
                visible = false
                break
            default:
                root.host.loading = false
            }
        }

        onLoadProgressChanged: root.host.loadProgress = loadProgress
        onTitleChanged: {
            console.log("Webview new title:", title)
            root.host.title = title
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
