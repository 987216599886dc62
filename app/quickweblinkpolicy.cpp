/*
 * Sorts an address into one of four actions without opening it, and hands web addresses to the
 * desktop as a separate step. newWindowAction adjusts the answer of navigationAction, which in
 * turn asks isOnSite. openExternally tests scheme and host itself, so it relies on no earlier
 * call. The methods share only m_site.
 */
#include "app/quickweblinkpolicy.h"

#include "app/services/util.h"

#include <QDebug>
#include <QDesktopServices>

namespace {
bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

int portOf(const QUrl &url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}
} // namespace

QuickWebLinkPolicy::QuickWebLinkPolicy(QObject *parent) : QObject(parent), m_site(Util::helpSite())
{
}

bool QuickWebLinkPolicy::isOnSite(const QUrl &url) const
{
    // A missing port counts as the scheme's default, so an https address without a port matches a
    // site that names 443. A user name or password in the address puts it off the site.
    return url.isValid() && url.scheme() == m_site.scheme()
           && url.host().compare(m_site.host(), Qt::CaseInsensitive) == 0 && portOf(url) == portOf(m_site)
           && url.userInfo().isEmpty();
}

QuickWebLinkPolicy::Action QuickWebLinkPolicy::navigationAction(const QUrl &url, bool userInitiated) const
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("mailto") || scheme == QLatin1String("contactus"))
        return userInitiated ? ContactSupport : Refuse;
    if (isOnSite(url))
        return Load;
    if (userInitiated && isWebScheme(scheme) && !url.host().isEmpty())
        return OpenInBrowser;
    return Refuse;
}

QuickWebLinkPolicy::Action QuickWebLinkPolicy::newWindowAction(const QUrl &url, bool userInitiated) const
{
    const Action action = navigationAction(url, userInitiated);
    return action == Load ? (userInitiated ? OpenInBrowser : Refuse) : action;
}

bool QuickWebLinkPolicy::openExternally(const QUrl &url) const
{
    if (!isWebScheme(url.scheme()) || url.host().isEmpty())
        return false;
    qDebug().noquote() << "Web view opens in the browser" << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    return QDesktopServices::openUrl(url);
}

bool QuickWebLinkPolicy::isPageTitle(const QString &title) const
{
    const QString trimmed = title.trimmed();
    // In Qt every string contains the empty string, so without the size test a site with no host
    // would reject every title.
    return !trimmed.isEmpty() && trimmed != QLatin1String("Klipzar User Help")
           && !trimmed.startsWith(QLatin1String("http"), Qt::CaseInsensitive)
           && !(m_site.host().size() && trimmed.contains(m_site.host(), Qt::CaseInsensitive));
}
