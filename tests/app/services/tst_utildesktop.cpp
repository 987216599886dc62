// What the utilities ask of the desktop and the device: the folder and URL openers (seen through Qt's URL handler
// seam, so nothing is really opened), the system language and country (ctest runs this with a German locale), and
// the font suffix rule, and the help addresses with their site setting and query.
#include "app/services/util.h"
#include "tests/testkit/testmain.h"

#include "app/platform/nativedevice.h"

#include "tests/testkit/isolateduser.h"
#include "tests/testkit/urlrecorder.h"

#include <QDesktopServices>
#include <QDir>
#include <QSettings>
#include <QUrlQuery>
#include <QtTest>

class TestUtilDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void showFileInExplorerOpensTheContainingFolder();
    void openUrlParsesTolerantly();
    void systemLanguageAndCountryFollowTheLocale();
    void fontSuffixes_data();
    void fontSuffixes();
    void helpSiteSetting_data();
    void helpSiteSetting();
    void helpAddressesCarryTheirQuery_data();
    void helpAddressesCarryTheirQuery();
    void everyQueryValueIsEncodedOnItsOwn();

private:
    KlzTest::UrlRecorder m_recorder;
};

void TestUtilDesktop::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_recorder, "open");
}

void TestUtilDesktop::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestUtilDesktop::showFileInExplorerOpensTheContainingFolder()
{
    m_recorder.urls.clear();
    Util::showFileInExplorer(QStringLiteral("/home/someone/Videos/Klipzar/Movie 1.mp4"));
    QCOMPARE(m_recorder.urls, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/home/someone/Videos/Klipzar"))});
}

void TestUtilDesktop::openUrlParsesTolerantly()
{
    m_recorder.urls.clear();
    Util::openUrl(QStringLiteral("https://example.com/a page?q=x y"));
    QCOMPARE(m_recorder.urls.size(), 1);
    QCOMPARE(m_recorder.urls.first().toString(QUrl::FullyEncoded),
             QStringLiteral("https://example.com/a%20page?q=x%20y"));
}

void TestUtilDesktop::systemLanguageAndCountryFollowTheLocale()
{
    QCOMPARE(Util::systemLanguage(), QStringLiteral("de_DE"));
    QCOMPARE(Util::systemCountry(), QStringLiteral("DE"));
}

void TestUtilDesktop::fontSuffixes_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("font");
    for (const char *suffix : {"ttf", "otf", "ttc", "TTF", "OTF", "TTC"})
        QTest::newRow(suffix) << QString::fromLatin1(suffix) << true;
    QTest::newRow("mixed case Ttf") << "Ttf" << false;
    QTest::newRow("woff") << "woff" << false;
    QTest::newRow("with the dot") << ".ttf" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUtilDesktop::fontSuffixes()
{
    QFETCH(QString, suffix);
    QTEST(Util::isFontFile(suffix), "font");
}

void TestUtilDesktop::helpSiteSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("site");
    const QString fallback = QStringLiteral("https://www.korvane.com");
    QTest::newRow("unset") << "" << fallback;
    QTest::newRow("https host, path dropped") << "https://help.example.org/some/path?x=1" << "https://help.example.org";
    QTest::newRow("https with a port") << "https://help.example.org:8443" << "https://help.example.org:8443";
    QTest::newRow("user info dropped") << "https://me:secret@help.example.org" << "https://help.example.org";
    QTest::newRow("plain http to a remote host") << "http://help.example.org" << fallback;
    QTest::newRow("plain http to loopback (tests)") << "http://127.0.0.1:8123" << "http://127.0.0.1:8123";
    QTest::newRow("plain http to localhost") << "http://localhost:8123/" << "http://localhost:8123";
    QTest::newRow("a local file") << "file:///etc/passwd" << fallback;
    QTest::newRow("no host") << "https://" << fallback;
    QTest::newRow("another scheme") << "ftp://help.example.org" << fallback;
}

void TestUtilDesktop::helpSiteSetting()
{
    QFETCH(QString, setting);
    QSettings store;
    if (setting.isEmpty())
        store.remove(QStringLiteral("HelpSite"));
    else
        store.setValue(QStringLiteral("HelpSite"), setting);
    QTEST(Util::helpSite().toString(), "site");
    store.remove(QStringLiteral("HelpSite"));
}

void TestUtilDesktop::helpAddressesCarryTheirQuery_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<bool>("hasTopic");
    QTest::newRow("help") << Util::userHelpUrl(QStringLiteral("whats_new")) << "help" << true;
    QTest::newRow("help without a topic") << Util::userHelpUrl(QString()) << "help" << true;
    QTest::newRow("feedback") << Util::userFeedbackUrl() << "feedback" << false;
    QTest::newRow("transfer guide") << Util::usbTransferUrl() << "usb-transfer-guide" << false;
}

void TestUtilDesktop::helpAddressesCarryTheirQuery()
{
    QFETCH(QString, url);
    QFETCH(QString, branch);
    QFETCH(bool, hasTopic);
    const QUrl parsed(url, QUrl::StrictMode);
    QVERIFY(parsed.isValid());
    QCOMPARE(parsed.scheme(), QStringLiteral("https"));
    QCOMPARE(parsed.host(), QStringLiteral("www.korvane.com"));
    QCOMPARE(parsed.path(), QStringLiteral("/klipzar2/user-help/index.html"));

    QStringList keys{"product", "branch", "dev", "os", "ver", "from", "lang", "platform", "end"};
    if (hasTopic)
        keys.insert(2, QStringLiteral("topic"));
    QStringList found;
    const QUrlQuery query(parsed);
    for (const auto &item : query.queryItems())
        found.append(item.first);
    QCOMPARE(found, keys);
    QCOMPARE(query.queryItemValue(QStringLiteral("product")), QStringLiteral("qzk"));
    QCOMPARE(query.queryItemValue(QStringLiteral("branch")), branch);
    QCOMPARE(query.queryItemValue(QStringLiteral("dev"), QUrl::FullyDecoded), nativeDeviceModel());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$")).match(
        query.queryItemValue(QStringLiteral("os"))).hasMatch());
    QCOMPARE(query.queryItemValue(QStringLiteral("ver")), QStringLiteral("2.6.2"));
    QCOMPARE(query.queryItemValue(QStringLiteral("from")), QStringLiteral("DE"));
    QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("de_DE"));
    QCOMPARE(query.queryItemValue(QStringLiteral("platform")), QStringLiteral("linux"));
    QCOMPARE(query.queryItemValue(QStringLiteral("end")), QStringLiteral("1"));
}

void TestUtilDesktop::everyQueryValueIsEncodedOnItsOwn()
{
    const QString topic = QString::fromUtf8("a&b=c, d/é#x");
    const QString url = Util::userHelpUrl(topic);
    QVERIFY2(url.contains(QStringLiteral("&topic=a%26b%3Dc%2C%20d%2F%C3%A9%23x&dev=")), qPrintable(url));
    QCOMPARE(QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("topic"), QUrl::FullyDecoded), topic);
}

KLZ_TEST_MAIN(TestUtilDesktop)
#include "tst_utildesktop.moc"
