/*
 * Builds a "mailto:" address with the subject and body already filled in and passes it to the
 * desktop. Composing first asks xdg-mime whether a mail program is set, and only then builds the
 * address and opens it, so without a handler nothing is shown and the caller gets false.
 */
#include "app/services/nativefeedbackmail.h"

#include "app/platform/nativedevice.h"
#include "app/platform/nativedialogs.h"

#include <QDebug>
#include <QDesktopServices>
#include <QProcess>
#include <QSettings>

namespace {
constexpr int kHandlerQueryTimeoutMs = 3000;

QByteArray encoded(const QString &text)
{
    // Encodes reserved characters too, so an "&", "?" or "=" inside a value cannot end it early
    // and start another field of the address.
    return QUrl::toPercentEncoding(text);
}
} // namespace

QUrl nativeFeedbackMailUrl(const QString &version)
{
    const QString recipient =
        QSettings().value(QStringLiteral("FeedbackMailRecipient"), QStringLiteral("feedback@korvane.com")).toString();
    //: The subject of the feedback mail; %1 is the application's name.
    const QString subject = QObject::tr("%1 Feedback").arg(QStringLiteral("Klipzar"));
    //: The feedback mail's body the user writes into. The last line tells the maker the application's name (%1),
    //: its version (%2), the computer (%3) and the system's version (%4).
    QString body = QObject::tr("How do you think about Klipzar? What features do you want to see in the next "
                               "version of Klipzar? Or do you want to report a bug? All about Klipzar, please "
                               "tell us.\n\n\n\n<From %1 v%2 on %3 with Linux %4>")
                       .arg(nativeAppDisplayName(), version, nativeDeviceModel(), nativeSystemVersion());
    // Mail addresses write a line break as %0D%0A, so the pair has to be in place before the body
    // is encoded.
    body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray address = "mailto:" + encoded(recipient).replace("%40", "@") + "?subject=" + encoded(subject)
                               + "&body=" + encoded(body);
    // The parts are percent-encoded already; parsing them as encoded keeps a "%20" from becoming
    // "%2520".
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

bool nativeMailHandlerAvailable()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/mailto")});
    // Also false when xdg-mime could not be started; kill() then has nothing to do.
    if (!query.waitForFinished(kHandlerQueryTimeoutMs)) {
        query.kill();
        // Collects the killed process before query is destroyed.
        query.waitForFinished(kHandlerQueryTimeoutMs);
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
           && !query.readAllStandardOutput().trimmed().isEmpty();
}

bool nativeComposeFeedbackMail(const char *version)
{
    if (!nativeMailHandlerAvailable()) {
        qDebug() << "No mail program for the feedback mail";
        return false;
    }
    if (!QDesktopServices::openUrl(nativeFeedbackMailUrl(QString::fromUtf8(version ? version : ""))))
        nativeMessageDialogAsync("Send E-mail failed", "", "OK", "", "", nullptr, nullptr);
    // Reached after the alert as well: true means that a handler is named, not that the mail
    // opened.
    return true;
}
