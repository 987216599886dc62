#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// Where an address met by the help pages' web view may go, registered for QML as "WebLinkPolicy". The web view
// shows only pages of the help site (Util::helpSite: https, or plain http when the site itself is a loopback
// address, as in tests); a link the user follows away from the site opens in the desktop's browser; a mail link,
// like the application's own "contactus:" link, only says the user asks for support (the application composes its
// own feedback mail: nothing of the link, no address, subject or attachment, leaves it); anything else (local
// files, scripts, data, other schemes, plain http to other hosts) is refused. The desktop is reached through
// QDesktopServices, whose URL handlers are the seam tests observe. The site is read once, when the policy is made.
// GUI thread.
class QuickWebLinkPolicy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl site READ site CONSTANT)

public:
    enum Action {
        Refuse,         // shown nowhere
        Load,           // shown in the web view
        OpenInBrowser,  // handed to the desktop's browser
        ContactSupport, // a mail link or the application's own "contactus:" link: the user asks for support
    };
    Q_ENUM(Action)

    explicit QuickWebLinkPolicy(QObject *parent = nullptr);

    QUrl site() const { return m_site; }

    // A page of the help site: the site's scheme, host and port.
    Q_INVOKABLE bool isOnSite(const QUrl &url) const;
    // A navigation of the web view's page. userInitiated: the user followed a link (not a redirect, a script or a
    // frame of the page loading itself); only such navigations leave the site for the browser.
    Q_INVOKABLE QuickWebLinkPolicy::Action navigationAction(const QUrl &url, bool userInitiated) const;
    // A link that asks for a new window. No second web view is ever made: web addresses go to the browser (when
    // the user asked for them), mail and support links as above, everything else is refused.
    Q_INVOKABLE QuickWebLinkPolicy::Action newWindowAction(const QUrl &url, bool userInitiated) const;
    // Hands a web address to the desktop's browser; false for any other address or when nothing took it.
    Q_INVOKABLE bool openExternally(const QUrl &url) const;
    // Whether a page's title is worth showing in place of the popup's own: not empty, not the help centre's
    // generic "Klipzar User Help", and not an address standing in for a missing title (beginning with "http" or
    // naming the help site's host).
    Q_INVOKABLE bool isPageTitle(const QString &title) const;

private:
    QUrl m_site;
};
