/*
 * Builds the GIF service's configuration from the application settings and the environment, and
 * strips the key from texts. read starts from an empty object and fills in each value that passes
 * its check or has a default. It also has an effect beyond its result: certificates named in the
 * settings are added to the process-wide TLS configuration, guarded by a lock and done once per
 * path.
 */
#include "media/giphyservicesettings.h"

#include "media/securedownload.h"

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

constexpr qint64 kDefaultMaxDownloadBytes = 20 * 1024 * 1024;
constexpr int kDefaultTimeoutMs = 30000;
constexpr int kDefaultListDeadlineMs = 60000;
constexpr int kDefaultDownloadDeadlineMs = 300000;

// A positive number of milliseconds from the settings, else the default.
int millisecondsOf(const QSettings &store, const QString &key, int fallback)
{
    // A missing or non-numeric value reads as 0, so it gets the default just as a negative one
    // does.
    const int value = store.value(key).toInt();
    return value > 0 ? value : fallback;
}

// The certificates of the PEM file are trusted by the process's TLS from now on, beside the system's: peers are still
// verified, against these too. Each file once.
void trustCertificatesOf(const QString &path)
{
    static QMutex lock;
    static QSet<QString> trusted;
    const QMutexLocker locker(&lock);
    if (trusted.contains(path))
        return;
    // Noted before the file is read, so a path that gave no certificate is not tried again in this
    // process. The lock is held to the end, because the default configuration is copied, extended
    // and set back, and two overlapping calls could lose one's additions.
    trusted.insert(path);
    QFile file(path);
    const QList<QSslCertificate> certificates = file.open(QIODevice::ReadOnly)
                                                    ? QSslCertificate::fromData(file.readAll(), QSsl::Pem)
                                                    : QList<QSslCertificate>();
    if (certificates.isEmpty()) {
        qWarning().noquote() << "No certificate to trust in" << path;
        return;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace

GiphyServiceSettings GiphyServiceSettings::read()
{
    const QSettings store;
    GiphyServiceSettings settings;
    QUrl base(store.value(QStringLiteral("GiphyServiceUrl"), QStringLiteral("https://api.giphy.com/v1/")).toString(),
              QUrl::StrictMode);
    // A query here would be lost, as each list request sets its own.
    if (SecureDownload_IsSecureUrl(base) && !base.hasQuery() && !base.hasFragment()) {
        // Resolving a relative path replaces whatever follows the last slash: "gifs/search"
        // against "/v1" gives "/gifs/search", against "/v1/" it gives "/v1/gifs/search".
        if (!base.path().endsWith(QLatin1Char('/')))
            base.setPath(base.path() + QLatin1Char('/'));
        settings.baseUrl = base;
    }
    // The environment wins over the settings; a variable holding only blanks counts as unset.
    const QByteArray fromEnvironment = qgetenv("KLIPZAR_GIPHY_API_KEY").trimmed();
    settings.apiKey = !fromEnvironment.isEmpty() ? QString::fromUtf8(fromEnvironment)
                                                 : store.value(QStringLiteral("GiphyApiKey")).toString().trimmed();
    const qint64 limit = store.value(QStringLiteral("GiphyMaxDownloadSize")).toLongLong();
    settings.maxDownloadBytes = limit > 0 ? limit : kDefaultMaxDownloadBytes;
    settings.timeoutMs = millisecondsOf(store, QStringLiteral("GiphyTransferTimeout"), kDefaultTimeoutMs);
    settings.listDeadlineMs = millisecondsOf(store, QStringLiteral("GiphyRequestDeadline"), kDefaultListDeadlineMs);
    settings.downloadDeadlineMs =
        millisecondsOf(store, QStringLiteral("GiphyDownloadDeadline"), kDefaultDownloadDeadlineMs);
    const QString trusted = store.value(QStringLiteral("GiphyTrustedCertificates")).toString();
    if (!trusted.isEmpty())
        trustCertificatesOf(trusted);
    return settings;
}

QString GiphyServiceSettings::redacted(const QString &text) const
{
    // Replacing an empty string would insert the mark between all characters.
    if (apiKey.isEmpty())
        return text;
    QString result = text;
    result.replace(apiKey, QStringLiteral("<key>"));
    // Addresses hold the key percent-encoded: "a+b" appears there as "a%2Bb", which the plain
    // replacement misses.
    result.replace(QString::fromLatin1(QUrl::toPercentEncoding(apiKey)), QStringLiteral("<key>"));
    return result;
}
