// The editor's executable as a user starts it, under the test display: the window it opens (found through the X
// server with xwininfo, title and size as the window manager sees them) for a pad, a forced phone and a German
// system, and the answers of its command line.
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct SeenWindow
{
    QString title;
    QSize size;
};

// The top-level window of class "klipzar", waiting up to timeoutMs for it to be mapped.
SeenWindow waitForEditorWindow(int timeoutMs)
{
    static const QRegularExpression line(
        QStringLiteral(R"re(0x[0-9a-f]+ "(.*)": \("klipzar" "Klipzar"\)\s+(\d+)x(\d+))re"));
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const KlzTest::ToolRun tree =
            KlzTest::runTool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, 10000);
        const QStringList lines = QString::fromUtf8(tree.out).split(QLatin1Char('\n'));
        for (const QString &text : lines) {
            const QRegularExpressionMatch match = line.match(text);
            if (match.hasMatch() && match.captured(2).toInt() > 1)
                return {match.captured(1), QSize(match.captured(2).toInt(), match.captured(3).toInt())};
        }
        QTest::qWait(100);
    }
    return {};
}
} // namespace

class TestKlipzar : public QObject
{
    Q_OBJECT

private slots:
    void windowOfEachDeviceAndLanguage_data();
    void windowOfEachDeviceAndLanguage();
    void commandLineAnswers_data();
    void commandLineAnswers();

private:
    QProcessEnvironment freshUser(const QTemporaryDir &home) const;
};

QProcessEnvironment TestKlipzar::freshUser(const QTemporaryDir &home) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.remove(QStringLiteral("KLIPZAR_DEVICE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

void TestKlipzar::windowOfEachDeviceAndLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("a desktop is a pad") << QStringList() << "" << "" << "Movies" << QSize(1024, 800);
    QTest::newRow("--device phone") << QStringList{"--device", "phone"} << "" << "" << "Movies" << QSize(375, 667);
    QTest::newRow("KLIPZAR_DEVICE=small-phone") << QStringList() << "small-phone" << "" << "Movies"
                                                << QSize(375, 667);
    QTest::newRow("the command line wins") << QStringList{"--device=pad"} << "phone" << "" << "Movies"
                                           << QSize(1024, 800);
    QTest::newRow("auto language on a German system") << QStringList() << "" << "de_DE.UTF-8" << "Filme"
                                                      << QSize(1024, 800);
}

void TestKlipzar::windowOfEachDeviceAndLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, device);
    QFETCH(QString, locale);
    QTemporaryDir home;
    QProcessEnvironment environment = freshUser(home);
    if (!device.isEmpty())
        environment.insert(QStringLiteral("KLIPZAR_DEVICE"), device);
    if (!locale.isEmpty())
        environment.insert(QStringLiteral("LC_ALL"), locale);

    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setWorkingDirectory(home.path());
    editor.start(QStringLiteral(KLZ_KLIPZAR_PATH), arguments);
    QVERIFY(editor.waitForStarted(10000));
    const SeenWindow window = waitForEditorWindow(30000);
    const bool stillRunning = editor.state() == QProcess::Running;
    editor.terminate();
    if (!editor.waitForFinished(10000)) {
        editor.kill();
        editor.waitForFinished(5000);
    }
    QVERIFY2(stillRunning, editor.readAllStandardError().constData());
    QTEST(window.title, "title");
    QTEST(window.size, "size");
    QVERIFY2(QFileInfo::exists(home.filePath(QStringLiteral("Documents/Klipzar/Projects/Examples"))),
             "the examples are in the application's own folder of the documents");
    QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("config/Korvane/Klipzar.conf"))));
}

void TestKlipzar::commandLineAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Klipzar 2.6.2";
    QTest::newRow("--help names the device option") << QStringList{"--help"} << 0 << "pad|phone|small-phone";
    QTest::newRow("an unknown device") << QStringList{"--device", "tablet"} << 1
                                       << "--device tablet: expected pad, phone or small-phone";
    QTest::newRow("an unknown option") << QStringList{"--frobnicate"} << 1 << "frobnicate";
}

void TestKlipzar::commandLineAnswers()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir home;
    QProcess editor;
    editor.setProcessEnvironment(freshUser(home));
    editor.start(QStringLiteral(KLZ_KLIPZAR_PATH), arguments);
    QVERIFY(editor.waitForFinished(30000));
    QTEST(editor.exitCode(), "exitCode");
    QFETCH(QString, output);
    const QString printed = QString::fromUtf8(editor.readAllStandardOutput() + editor.readAllStandardError());
    QVERIFY2(printed.contains(output), qPrintable(printed));
}

KLZ_TEST_GUILESS_MAIN(TestKlipzar)
#include "tst_klipzar.moc"
