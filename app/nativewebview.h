#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

// The help pages' web view, registered for QML as "NativeWebView": an item of the scene holding the web engine's
// view, which is drawn in the scene with everything else (there is no window of its own to place over it). The view
// itself, with its link policy, is the QML document quickui/WebEngineContent.qml, made as this item's only child
// when the item is complete and filling it; it reports back through the properties below.
//
// It shows only pages of the help site; a link the user follows away from it opens in the desktop's browser; a mail
// link and the application's "contactus:" link raise issueUserSupport with an empty subject (the link itself goes
// nowhere); nothing opens a second view, and local files are never reached. The view stays hidden until its first
// page has loaded, so no blank white page shows.
//
// Every property is readable and writable and signals its change only when it changes; all but url are set by the
// view. Setting url to a text loads it (setting the same text again does nothing: a caller that wants a reload sets
// an empty text first, or calls reload()). GUI thread.
class NativeWebView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    Q_PROPERTY(int loadProgress READ loadProgress WRITE setLoadProgress NOTIFY loadProgressChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage WRITE setErrorMessage NOTIFY errorMessageChanged)
    // The last page did not load (the site out of reach): the view is hidden until a page loads.
    Q_PROPERTY(bool loadFailed READ loadFailed WRITE setLoadFailed NOTIFY loadFailedChanged)
    // The address shown, after redirects on the site.
    Q_PROPERTY(QUrl pageUrl READ pageUrl WRITE setPageUrl NOTIFY pageUrlChanged)
    // There is a page to go back to (canGoBack()).
    Q_PROPERTY(bool hasHistory READ hasHistory WRITE setHasHistory NOTIFY hasHistoryChanged)
    // The policy deciding where each address goes (QuickWebLinkPolicy); null until the item is complete.
    Q_PROPERTY(QObject *linkPolicy READ linkPolicy NOTIFY linkPolicyChanged)

public:
    explicit NativeWebView(QQuickItem *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    int loadProgress() const { return m_loadProgress; }
    void setLoadProgress(int progress);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const QString &message);
    bool loadFailed() const { return m_loadFailed; }
    void setLoadFailed(bool failed);
    QUrl pageUrl() const { return m_pageUrl; }
    void setPageUrl(const QUrl &url);
    bool hasHistory() const { return m_hasHistory; }
    void setHasHistory(bool history);
    QObject *linkPolicy() const;

    // The view's history: whether there is a page to go back to, going back to it, and forgetting every page before
    // the one shown (going back then finds none).
    Q_INVOKABLE bool canGoBack() const;
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void clearHistory();
    // Loads the page shown again.
    Q_INVOKABLE void reload();
    // The view follows the item's geometry by itself, being part of the scene: nothing to place.
    Q_INVOKABLE void updateGeometry() {}
    // Fades the view out over a quarter of a second (before its popup closes).
    Q_INVOKABLE void fadeOutWebView();

signals:
    void urlChanged();
    void loadingChanged();
    void loadProgressChanged();
    void titleChanged();
    void errorMessageChanged();
    void issueUserSupport(QString subject);
    // A press outside a view placed over the scene; a view of the scene gets its presses as any item does, so this
    // is never emitted here.
    void pressedOutsideWebview(QPointF globalPt);
    void loadFailedChanged();
    void pageUrlChanged();
    void hasHistoryChanged();
    void linkPolicyChanged();

protected:
    void componentComplete() override;

private:
    QVariant callContent(const char *function, const QVariant &argument = QVariant()) const;

    QPointer<QQuickItem> m_content;
    QString m_url;
    bool m_loading = false;
    int m_loadProgress = 0;
    QString m_title;
    QString m_errorMessage;
    bool m_loadFailed = false;
    QUrl m_pageUrl;
    bool m_hasHistory = false;
};
