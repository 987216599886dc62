import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.korvane.qml.avtypes 1.0
import "qrc:/quickui"

// The help centre against a help site on the loopback address: the page is asked for with the help path and
// query, the title rule picks the bar's title and left item, links leave for the desktop's browser (recorded by
// desktopUrls) without a second view, a mail link only asks for user support (nothing of it reaches the desktop),
// addresses off the site are refused, and a site out of reach says the page needs a connection.
Item {
    id: root

    width: 1000
    height: 800

    readonly property string indexPath: "/klipzar2/user-help/index.html"

    function page(title) {
        var block = "display:block;position:absolute;left:0;width:300px;height:60px;background:#445566;color:white;"
        return "<html><head><title>" + title + "</title></head><body style='margin:0'>"
            + "<a id='mail' href='mailto:support@korvane.com?subject=Help' style='" + block + "top:0'>mail</a>"
            + "<a id='out' href='https://www.example.org/guide' style='" + block + "top:80px'>out</a>"
            + "<a id='file' href='file:///etc/hosts' style='" + block + "top:160px'>file</a>"
            + "<a id='blank' href='https://www.example.org/new' target='_blank' style='" + block + "top:240px'>new</a>"
            + "<a id='inside' href='/klipzar2/user-help/second.html' style='" + block + "top:320px'>inside</a>"
            + "<a id='plain' href='http://www.example.org/plain' style='" + block + "top:400px'>plain</a>"
            + "</body></html>"
    }

    Component {
        id: helpComponent

        UserHelpPopup {
            parent: root
        }
    }

    Component {
        id: policyComponent

        WebLinkPolicy {}
    }

    SignalSpy {
        id: supportSpy

        signalName: "needUserSupport"
    }

    TestCase {
        name: "HelpCentre"
        when: windowShown

        property string site: ""

        function initTestCase() {
            site = helpServer.start()
            helpServer.setPage(root.indexPath, root.page("Klipzar User Help"))
            helpServer.setPage("/klipzar2/user-help/second.html", "<html><head><title>Second</title></head><body>2</body></html>")
        }

        function init() {
            helpServer.clearRequests()
            desktopUrls.clear()
        }

        // Addresses: the help site's pages are shown, links the user follows elsewhere go to the desktop, and
        // everything else, local files and plain http to other hosts above all, is refused.
        function test_policy_data() {
            var s = site
            return [
                { tag: "help page", url: s + root.indexPath + "?topic=a", user: false, action: WebLinkPolicy.Load },
                { tag: "help page clicked", url: s + "/other.html", user: true, action: WebLinkPolicy.Load },
                { tag: "other port", url: "http://127.0.0.1:1" + root.indexPath, user: false, action: WebLinkPolicy.Refuse },
                { tag: "link to the web", url: "https://www.example.org/", user: true, action: WebLinkPolicy.OpenInBrowser },
                { tag: "redirect to the web", url: "https://www.example.org/", user: false, action: WebLinkPolicy.Refuse },
                { tag: "plain http link", url: "http://www.example.org/", user: true, action: WebLinkPolicy.OpenInBrowser },
                { tag: "mail", url: "mailto:support@korvane.com?attach=/etc/passwd", user: true, action: WebLinkPolicy.ContactSupport },
                { tag: "mail from a script", url: "mailto:support@korvane.com", user: false, action: WebLinkPolicy.Refuse },
                { tag: "contact us", url: "contactus://feedback", user: true, action: WebLinkPolicy.ContactSupport },
                { tag: "local file", url: "file:///etc/hosts", user: true, action: WebLinkPolicy.Refuse },
                { tag: "script", url: "javascript:alert(1)", user: true, action: WebLinkPolicy.Refuse },
                { tag: "data", url: "data:text/html,hi", user: true, action: WebLinkPolicy.Refuse },
                { tag: "user info", url: s.replace("http://", "http://x@") + "/", user: false, action: WebLinkPolicy.Refuse },
            ]
        }

        function test_policy(data) {
            var policy = createTemporaryObject(policyComponent, root)
            compare(String(policy.site), site)
            compare(policy.navigationAction(data.url, data.user), data.action)
        }

        function test_newWindowsNeverOpenAView() {
            var policy = createTemporaryObject(policyComponent, root)
            compare(policy.newWindowAction(site + "/a.html", true), WebLinkPolicy.OpenInBrowser)
            compare(policy.newWindowAction(site + "/a.html", false), WebLinkPolicy.Refuse)
            compare(policy.newWindowAction("mailto:a@b.c", true), WebLinkPolicy.ContactSupport)
            verify(!policy.openExternally("mailto:a@b.c?attach=/etc/passwd"))
            compare(desktopUrls.opened.length, 0)
            compare(policy.newWindowAction("file:///etc/hosts", true), WebLinkPolicy.Refuse)
        }

        function test_titleRule_data() {
            return [
                { tag: "a page's own title", title: "Local Files", shown: true },
                { tag: "the help centre's generic title", title: "Klipzar User Help", shown: false },
                { tag: "empty", title: "", shown: false },
                { tag: "an address for a missing title", title: "https://www.korvane.com/x", shown: false },
                { tag: "the site's host", title: "127.0.0.1:8080/klipzar2/user-help/index.html", shown: false },
            ]
        }

        function test_titleRule(data) {
            var policy = createTemporaryObject(policyComponent, root)
            compare(policy.isPageTitle(data.title), data.shown)
        }

        // What the web view asked of the site, less the browser's own request for the site's icon.
        function pages() {
            return helpServer.requests.filter(function (request) { return request !== "/favicon.ico" })
        }

        function openHelp(topic) {
            var popup = createTemporaryObject(helpComponent, root, { topic: topic })
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function waitForPage(popup, count) {
            tryVerify(function () { return pages().length >= count }, 20000)
            tryVerify(function () { return !popup.loading && popup.webView.loadProgress === 100 }, 20000)
            // The page has to be drawn before it takes clicks.
            wait(300)
        }

        function clickLink(popup, top) {
            var view = popup.webView
            mouseClick(view, 150, top + 30)
        }

        // The whole path: the request, the generic title kept with the what's-new button, the reload for what is
        // new, the page's own title with the back button, the links and "Done".
        function test_helpCentre() {
            var popup = openHelp("local_files")
            waitForPage(popup, 1)
            var expected = util.getUserHelpUrl("local_files").substring(site.length)
            compare(pages()[0], expected)
            verify(expected.indexOf(root.indexPath + "?product=qzk&branch=help&topic=local_files&dev=") === 0)
            verify(expected.indexOf("&ver=2.6.2&") > 0)
            verify(expected.endsWith("&end=1"))

            var bar = popup.naviBar
            compare(popup.webView.title, "Klipzar User Help")
            tryCompare(bar, "title1", "Help Center")
            tryVerify(function () { return bar.currentLeftItem() && bar.currentLeftItem().objectName === "webWhatsNewButton" })

            // What is new: the address is cleared and set again, so the same page loads a second time.
            helpServer.setPage(root.indexPath, root.page("Local Files"))
            mouseClick(bar.currentLeftItem())
            compare(popup.topic, "whats_new")
            waitForPage(popup, 2)
            verify(pages()[1].indexOf("&topic=whats_new&") > 0)
            tryVerify(function () { return bar.title1 === "Local Files" || bar.title2 === "Local Files" })
            tryVerify(function () { return bar.currentLeftItem() && bar.currentLeftItem().objectName === "webBackButton" }, 2000)

            var shown = String(popup.webView.pageUrl)
            // The mail link asks for user support; the link itself, with its subject, goes nowhere.
            supportSpy.target = popup
            supportSpy.clear()
            clickLink(popup, 0)
            supportSpy.wait(5000)
            wait(300)
            compare(desktopUrls.opened.length, 0, "a mail link reaches the desktop")
            clickLink(popup, 80)
            tryVerify(function () { return desktopUrls.opened.length === 1 }, 5000)
            compare(desktopUrls.opened[0], "https://www.example.org/guide")
            clickLink(popup, 240)
            tryVerify(function () { return desktopUrls.opened.length === 2 }, 5000)
            compare(desktopUrls.opened[1], "https://www.example.org/new")
            clickLink(popup, 400)
            tryVerify(function () { return desktopUrls.opened.length === 3 }, 5000)
            compare(desktopUrls.opened[2], "http://www.example.org/plain")
            clickLink(popup, 160)
            wait(500)
            compare(desktopUrls.opened.length, 3, "a local file goes nowhere")
            compare(String(popup.webView.pageUrl), shown)
            compare(pages().length, 2)
            // After the blocked navigation the page and its back button stay.
            compare(popup.webView.loadFailed, false)
            tryVerify(function () { return bar.currentLeftItem() && bar.currentLeftItem().objectName === "webBackButton" }, 2000)
            wait(300)
            compare(bar.currentLeftItem().objectName, "webBackButton")

            // A link within the site loads in the view; back returns.
            clickLink(popup, 320)
            waitForPage(popup, 3)
            compare(pages()[2], "/klipzar2/user-help/second.html")
            verify(popup.webView.canGoBack())
            tryVerify(function () { return bar.currentLeftItem() && bar.currentLeftItem().objectName === "webBackButton" }, 2000)
            mouseClick(bar.currentLeftItem())
            tryCompare(popup.webView, "pageUrl", shown, 10000)

            var done = bar.currentRightItem()
            compare(done.objectName, "webDoneButton")
            mouseClick(done)
            tryCompare(popup, "visible", false)
        }

        // A local file or plain http to another host never reaches the web view, and asks nothing of the site.
        function test_refusedAddresses_data() {
            return [
                { tag: "local file", url: "file:///etc/hosts" },
                { tag: "plain http elsewhere", url: "http://www.example.org/klipzar2/user-help/index.html" },
                { tag: "https elsewhere", url: "https://www.example.org/klipzar2/user-help/index.html" },
            ]
        }

        function test_refusedAddresses(data) {
            var popup = openHelp("")
            waitForPage(popup, 1)
            var shown = String(popup.webView.pageUrl)
            popup.url = data.url
            verify(popup.webView.errorMessage !== "")
            wait(300)
            compare(String(popup.webView.pageUrl), shown)
            compare(popup.loading, false)
            compare(pages().length, 1)
            compare(desktopUrls.opened.length, 0)
        }

        // A site out of reach: not an empty panel but the message that the page needs a connection, with a way to
        // try again, which loads it, and a way back: to the page before, or out of the help pages without one.
        function test_unreachableSiteSaysThePageNeedsAConnection() {
            helpServer.setOffline(true)
            var popup = openHelp("local_files")
            tryVerify(function () { return popup.webView.loadFailed && !popup.loading }, 20000)
            var panel = findChild(popup, "webOfflinePanel")
            verify(panel && panel.visible)
            wait(300)
            grabImage(root).save("helpcentre-offline.png") // beside the test run, a build artefact
            helpServer.setOffline(false)
            mouseClick(findChild(popup, "webTryAgainButton"))
            waitForPage(popup, 1)
            compare(popup.webView.loadFailed, false)
            verify(!panel.visible)
            var first = String(popup.webView.pageUrl)

            helpServer.setOffline(true)
            popup.url = util.getUserHelpUrl("whats_new")
            tryVerify(function () { return popup.webView.loadFailed && panel.visible }, 20000)
            // The page that failed shows no title of its own: the bar keeps its back button all the same.
            wait(300)
            compare(popup.naviBar.currentLeftItem().objectName, "webBackButton")
            helpServer.setOffline(false)
            mouseClick(findChild(popup, "webOfflineBackButton"))
            tryCompare(popup.webView, "pageUrl", first, 10000)
            tryVerify(function () { return !popup.webView.loadFailed && !panel.visible }, 10000)

            helpServer.setOffline(true)
            var alone = openHelp("")
            tryVerify(function () { return alone.webView.loadFailed && !alone.loading }, 20000)
            mouseClick(findChild(alone, "webOfflineBackButton"))
            tryCompare(alone, "visible", false)
            helpServer.setOffline(false)
        }

        function test_sameAddressLoadsOnce() {
            var popup = openHelp("local_files")
            waitForPage(popup, 1)
            popup.url = util.getUserHelpUrl("local_files")
            wait(500)
            compare(pages().length, 1)
        }
    }
}
