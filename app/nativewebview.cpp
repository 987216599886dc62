/*
 * A Quick item that creates a QML document as its child and stands in front of it: commands go to
 * the document by function name through callContent, while the setters keep the state and signal
 * its changes. The document exists only after componentComplete; until then commands do nothing,
 * and a URL set early waits in m_url to be loaded at the end of that method.
 */
#include "app/nativewebview.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtDebug>

namespace {
const char kContentDocument[] = "qrc:/quickui/WebEngineContent.qml";

// Tells whether the value differed, so that setting the same one again emits no signal.
template <class T>
bool change(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
} // namespace

NativeWebView::NativeWebView(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void NativeWebView::componentComplete()
{
    QQuickItem::componentComplete();
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    QQmlComponent component(engine, QUrl(QString::fromLatin1(kContentDocument)));
    QObject *made = component.beginCreate(qmlContext(this));
    auto *content = qobject_cast<QQuickItem *>(made);
    if (!content) {
        qWarning().noquote() << "NativeWebView:" << component.errorString();
        delete made;
        return;
    }
    // Set between beginCreate and completeCreate, so that the document's completion handlers
    // already find the host and the parent.
    content->setProperty("host", QVariant::fromValue<QObject *>(this));
    content->setParentItem(this);
    // The parent item only places the content in the scene; this parent owns it and deletes it.
    content->setParent(this);
    component.completeCreate();
    m_content = content;
    // linkPolicy is null until m_content is set, so bindings must read it again now.
    emit linkPolicyChanged();
    if (!m_url.isEmpty())
        callContent("load", m_url);
}

QVariant NativeWebView::callContent(const char *function, const QVariant &argument) const
{
    if (!m_content)
        return QVariant();
    QVariant result;
    // An invalid argument stands for none. Functions written in QML take and return QVariant, so
    // both are passed as that type.
    if (argument.isValid())
        QMetaObject::invokeMethod(m_content, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(m_content, function, Q_RETURN_ARG(QVariant, result));
    return result;
}

void NativeWebView::setUrl(const QString &url)
{
    if (!change(m_url, url))
        return;
    emit urlChanged();
    // An empty URL is stored and signalled but not loaded.
    if (!m_url.isEmpty())
        callContent("load", m_url);
}

void NativeWebView::setLoading(bool loading)
{
    if (change(m_loading, loading))
        emit loadingChanged();
}

void NativeWebView::setLoadProgress(int progress)
{
    if (change(m_loadProgress, progress))
        emit loadProgressChanged();
}

void NativeWebView::setTitle(const QString &title)
{
    if (change(m_title, title))
        emit titleChanged();
}

void NativeWebView::setErrorMessage(const QString &message)
{
    if (change(m_errorMessage, message))
        emit errorMessageChanged();
}

void NativeWebView::setLoadFailed(bool failed)
{
    if (change(m_loadFailed, failed))
        emit loadFailedChanged();
}

void NativeWebView::setPageUrl(const QUrl &url)
{
    if (change(m_pageUrl, url))
        emit pageUrlChanged();
}

void NativeWebView::setHasHistory(bool history)
{
    if (change(m_hasHistory, history))
        emit hasHistoryChanged();
}

QObject *NativeWebView::linkPolicy() const
{
    return m_content ? m_content->property("linkPolicy").value<QObject *>() : nullptr;
}

bool NativeWebView::canGoBack() const
{
    // Without content the variant is invalid and converts to false.
    return callContent("canGoBack").toBool();
}

void NativeWebView::goBack()
{
    callContent("goBack");
}

void NativeWebView::clearHistory()
{
    callContent("clearHistory");
}

void NativeWebView::reload()
{
    callContent("reload");
}

void NativeWebView::fadeOutWebView()
{
    callContent("fadeOutWebView");
}
