// What the utilities ask of the desktop and the device: the folder and URL openers (seen through Qt's URL handler
// seam, so nothing is really opened), the system language and country (ctest runs this with a German locale), and
// the font suffix rule.
#include "app/services/util.h"

#include <QDesktopServices>
#include <QDir>
#include <QtTest>

class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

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

private:
    UrlRecorder m_recorder;
};

void TestUtilDesktop::initTestCase()
{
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

QTEST_MAIN(TestUtilDesktop)
#include "tst_utildesktop.moc"
