// Files in and out through nativeUI as the user meets them: the import's file dialog (driven by typing the chosen
// names into it) copying several files into the working directory by the name-1 rule, a copy failing on a full
// file system with one alert and the files before it counted, cancelling, the export's save dialog; and the
// feedback mail's address, handed to the desktop only when it names a mail program.
#include "app/quicknative.h"
#include "app/services/nativefeedbackmail.h"
#include "avframework/platform/avprocessexit.h"
#include "project/storage/projectmanager.h"

#include "tests/testkit/dialogdriver.h"
#include "tests/project/support/treelisting.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/privatemounts.h"
#include "tests/testkit/urlrecorder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QUrlQuery>
#include <QtTest>

#include <sys/mount.h>
#include <sys/utsname.h>

namespace {
// Set in runTests() before the test object exists. Empty means the private mount namespace was
// entered; otherwise the test that mounts a small file system is skipped with this text.
QString s_namespaceProblem;

QStringList entries(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Types the names into the file dialog as the user does and confirms; an empty text cancels it with Escape.
void answerFileDialog(const QString &typed)
{
    // Armed before the action that opens the dialog, so the callback runs after this function has
    // returned and needs its own copy of the text. A failing check inside leaves the callback, not
    // the test.
    KlzTest::whenDialogShows([typed](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        if (typed.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // The object name Qt gives the name field of its own widget dialog; a native dialog has no
        // such child, and the check below would fail.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        // As a user does, once the folder shows the files; set at once rather than typed key by key, since the
        // name completer's popup would take the Return key.
        auto *model = dialog->findChild<QFileSystemModel *>();
        QVERIFY(model);
        // Splitting "clip.mov" "Title font.ttf" at the quote marks gives clip.mov, a blank and
        // Title font.ttf; the blank is passed over. So is a name with no file yet, as when
        // exporting, since the model would not show it.
        const QStringList names = typed.split(QLatin1Char('"'), Qt::SkipEmptyParts);
        for (const QString &name : names) {
            if (name.trimmed().isEmpty() || !QFileInfo::exists(files->directory().filePath(name)))
                continue;
            // The model reads the folder in the background and can have a row before the file's
            // details are there, so both are awaited.
            QTRY_VERIFY_WITH_TIMEOUT(model->index(files->directory().filePath(name)).isValid()
                                         && !model->fileInfo(model->index(files->directory().filePath(name))).fileName().isEmpty(),
                                     5000);
        }
        QTest::qWait(200);
        edit->setText(typed);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}
} // namespace

// The file tests arm answerFileDialog(), call QuickNative and then wait for
// cloudSpaceUploadDownloadComplete, which carries a direction (false for import, true for export)
// and the number of files. Chosen files and exported copies lie in the home directory, imported
// ones in the working directory. init() empties the working directory before each test and data
// row, whereas the home directory keeps its files, so a test must clear what would mislead it
// there. The mail tests check the built address and then, through a recorder set as URL handler,
// when it is handed over.
class TestFilesInOut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void importCopiesSeveralFilesByTheNameOneRule();
    void importStopsAtTheFirstFailedCopy_data();
    void importStopsAtTheFirstFailedCopy();
    void cancelledImportReportsNoFile();
    void exportSavesACopyOrReportsNone_data();
    void exportSavesACopyOrReportsNone();
    void feedbackMailHoldsSubjectAndBodyEncoded();
    void feedbackMailOnlyWithAMailProgram();

private:
    QString m_home;
    QString m_documents;
    QuickNative m_native;
};

void TestFilesInOut::initTestCase()
{
    m_home = QDir::homePath();
    m_documents = m_home + QStringLiteral("/Documents/Klipzar");
}

void TestFilesInOut::init()
{
    QDir(m_documents).removeRecursively();
    QVERIFY(QDir().mkpath(m_documents));
    ProjectManager::setWorkingDirectory(m_documents);
}

// Qt calls this after failed and skipped rows as well. Where nothing is mounted the call fails and
// its result is ignored. A mount left behind would stand in the way when init() deletes the
// directory.
void TestFilesInOut::cleanup()
{
    ::umount2(m_documents.toLocal8Bit().constData(), MNT_DETACH); // the small file system of a failing copy
}

// clip.mov and clip-1.mov are taken, so the third clip.mov becomes clip-2.mov, while "Title
// font.ttf" is free and keeps its name.
void TestFilesInOut::importCopiesSeveralFilesByTheNameOneRule()
{
    QVERIFY(writeFileContent(m_documents + QStringLiteral("/clip.mov"), "first"));
    QVERIFY(writeFileContent(m_documents + QStringLiteral("/clip-1.mov"), "second"));
    QVERIFY(writeFileContent(m_home + QStringLiteral("/clip.mov"), "third"));
    QVERIFY(writeFileContent(m_home + QStringLiteral("/Title font.ttf"), "font"));
    QSignalSpy shown(&m_native, &QuickNative::showWaitingHUD);
    QSignalSpy hidden(&m_native, &QuickNative::hideWaitingHUD);
    QSignalSpy complete(&m_native, &QuickNative::cloudSpaceUploadDownloadComplete);

    answerFileDialog(QStringLiteral("\"clip.mov\" \"Title font.ttf\""));
    m_native.importFromCloudSpace(0);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("Importing file..."));
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 10000);
    QCOMPARE(complete.at(0), (QVariantList{false, 2}));
    QCOMPARE(hidden.count(), 1);

    // "-" sorts before ".", so the numbered copies come ahead of clip.mov, and the capital T comes
    // before them.
    QCOMPARE(entries(m_documents), (QStringList{"Title font.ttf", "clip-1.mov", "clip-2.mov", "clip.mov"}));
    QCOMPARE(fileContent(m_documents + QStringLiteral("/clip.mov")), QByteArray("first"));
    QCOMPARE(fileContent(m_documents + QStringLiteral("/clip-2.mov")), QByteArray("third"));
    // A copy, not a move: the chosen file stays where it was.
    QCOMPARE(fileContent(m_home + QStringLiteral("/clip.mov")), QByteArray("third"));
}

// The two orders separate stopping from skipping: with big.mov first, small.mov would fit but must
// not be copied, so 0 are counted; with small.mov first, 1 is.
void TestFilesInOut::importStopsAtTheFirstFailedCopy_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<int>("copied");
    QTest::addColumn<QString>("failed");
    QTest::newRow("the first fails") << QStringList{"big.mov", "small.mov"} << 0 << "big.mov";
    QTest::newRow("the second fails") << QStringList{"small.mov", "big.mov"} << 1 << "big.mov";
}

void TestFilesInOut::importStopsAtTheFirstFailedCopy()
{
    QFETCH(QStringList, chosen);
    QFETCH(int, copied);
    QFETCH(QString, failed);
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no private file system here: ") + s_namespaceProblem));
    // The working directory on a file system too small for the big file.
    QString why;
    // 256 KiB hold the 10 KiB file but not the one of 1 MiB. The mount covers the directory that
    // init() created and ends in cleanup().
    QVERIFY2(KlzTest::mountTmpfs(m_documents, 256 * 1024, &why), qPrintable(why));
    QVERIFY(writeFileContent(m_home + QStringLiteral("/big.mov"), QByteArray(1024 * 1024, 'b')));
    QVERIFY(writeFileContent(m_home + QStringLiteral("/small.mov"), QByteArray(10 * 1024, 's')));
    QSignalSpy complete(&m_native, &QuickNative::cloudSpaceUploadDownloadComplete);

    answerFileDialog(QStringLiteral("\"%1\" \"%2\"").arg(chosen.at(0), chosen.at(1)));
    m_native.importFromCloudSpace(0);
    // One alert, titled with the file's name.
    QDialog *alert = nullptr;
    // The cast gives null for any other kind of dialog, so the loop goes on until a message box
    // stands there.
    QTRY_VERIFY_WITH_TIMEOUT((alert = qobject_cast<QMessageBox *>(KlzTest::waitForDialog(100))), 10000);
    QCOMPARE(alert->windowTitle(), failed);
    QVERIFY(!static_cast<QMessageBox *>(alert)->text().isEmpty());
    QVERIFY(KlzTest::clickButton(alert, QStringLiteral("OK")));
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 10000);
    QCOMPARE(complete.at(0), (QVariantList{false, copied}));
    // Time for a second alert, which must not come, since the import ends with the first failure.
    QTest::qWait(200);
    QVERIFY(!KlzTest::waitForDialog(0));
    // Nothing half-written is left; what was copied before stays.
    QCOMPARE(entries(m_documents), copied ? QStringList{"small.mov"} : QStringList());
}

// A cancelled dialog still has to report completion, with 0 files, and take the waiting display
// down; a caller that waits for the signal would otherwise wait on.
void TestFilesInOut::cancelledImportReportsNoFile()
{
    QSignalSpy hidden(&m_native, &QuickNative::hideWaitingHUD);
    QSignalSpy complete(&m_native, &QuickNative::cloudSpaceUploadDownloadComplete);
    answerFileDialog(QString());
    m_native.importFromCloudSpace(1);
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 10000);
    QCOMPARE(complete.at(0), (QVariantList{false, 0}));
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(entries(m_documents), QStringList());
}

void TestFilesInOut::exportSavesACopyOrReportsNone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("fileNum");
    QTest::newRow("saved") << "Copy of Trip.klipzarproject" << 1;
    QTest::newRow("cancelled") << "" << 0;
}

void TestFilesInOut::exportSavesACopyOrReportsNone()
{
    QFETCH(QString, typed);
    QFETCH(int, fileNum);
    const QString archive = m_documents + QStringLiteral("/Trip.klipzarproject");
    QVERIFY(writeFileContent(archive, "archive bytes"));
    // The "saved" row runs first and leaves its copy in the home directory; without this the
    // "cancelled" row would find it and fail.
    QFile::remove(m_home + QStringLiteral("/Copy of Trip.klipzarproject"));
    QSignalSpy shown(&m_native, &QuickNative::showWaitingHUD);
    QSignalSpy complete(&m_native, &QuickNative::cloudSpaceUploadDownloadComplete);

    answerFileDialog(typed);
    m_native.uploadToCloudSpace(archive);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("Sending file..."));
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 10000);
    QCOMPARE(complete.at(0), (QVariantList{true, fileNum}));
    QCOMPARE(fileContent(m_home + QStringLiteral("/Copy of Trip.klipzarproject")),
             fileNum ? QByteArray("archive bytes") : QByteArray());
    QCOMPARE(fileContent(archive), QByteArray("archive bytes"));
}

void TestFilesInOut::feedbackMailHoldsSubjectAndBodyEncoded()
{
    QSettings().setValue(QStringLiteral("FeedbackMailRecipient"), QStringLiteral("help+app@example.org"));
    const QUrl url = nativeFeedbackMailUrl(QStringLiteral("2.6.2"));
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QStringLiteral("help+app@example.org"));
    // A blank has to become %20 rather than a plus sign, which in a mailto address stands for
    // itself.
    const QByteArray encoded = url.toEncoded();
    QVERIFY2(encoded.contains("?subject=Klipzar%20Feedback&body=How%20do%20you%20think%20about%20Klipzar%3F%20"),
             encoded.constData());
    QVERIFY(!encoded.contains(' ') && !encoded.contains('\n'));

    const QString body = QUrlQuery(url).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    utsname system;
    QVERIFY(uname(&system) == 0);
    QVERIFY(body.startsWith(QStringLiteral("How do you think about Klipzar? What features do you want to see in the "
                                           "next version of Klipzar? Or do you want to report a bug? All about "
                                           "Klipzar, please tell us.\r\n\r\n\r\n\r\n")));
    // Machine and release are asked of the running system, since they differ between computers.
    // The two-value arg() fills both places in one pass, so a percent sign in the first value is
    // not taken for a place.
    QVERIFY2(body.endsWith(QStringLiteral("<From Klipzar v2.6.2 on %1 with Linux %2>")
                               .arg(QString::fromUtf8(system.machine), QString::fromUtf8(system.release))),
             qPrintable(body));
    QSettings().remove(QStringLiteral("FeedbackMailRecipient"));
}

void TestFilesInOut::feedbackMailOnlyWithAMailProgram()
{
    // The desktop's own handlers stay out of sight: only those the test names count.
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    const QByteArray configDirs = qgetenv("XDG_CONFIG_DIRS");
    const QString empty = m_home + QStringLiteral("/no-system-data");
    QVERIFY(QDir().mkpath(empty));
    qputenv("XDG_DATA_DIRS", empty.toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", empty.toLocal8Bit());
    KlzTest::UrlRecorder recorder;
    // Qt keeps a pointer to the local recorder, so unsetUrlHandler() has to come before it goes
    // out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
    // Without a mail program: nothing is handed over, the caller is told to show the feedback page.
    QVERIFY(!m_native.feedbackBySendingEmail());
    QVERIFY(recorder.urls.isEmpty());

    // With one named for "mailto:" addresses (whose program exists), the mail goes to it.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
    QVERIFY(!config.isEmpty() && QDir().mkpath(applications));
    // The entry offers the program, and mimeapps.list names the entry, by its file name, as the
    // default for mailto.
    QVERIFY(writeFileContent(applications + QStringLiteral("/klz-mailer.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Mailer\nExec=/bin/true %u\n"
                      "MimeType=x-scheme-handler/mailto;\n"));
    QVERIFY(writeFileContent(config + QStringLiteral("/mimeapps.list"),
                      "[Default Applications]\nx-scheme-handler/mailto=klz-mailer.desktop\n"));
    QVERIFY(m_native.feedbackBySendingEmail());
    // The version is part of the mail's last line, so this one has to equal the version
    // QuickNative puts there.
    QCOMPARE(recorder.urls, QList<QUrl>{nativeFeedbackMailUrl(QStringLiteral("2.6.2"))});
    QFile::remove(config + QStringLiteral("/mimeapps.list"));
    QFile::remove(applications + QStringLiteral("/klz-mailer.desktop"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    qputenv("XDG_DATA_DIRS", dataDirs);
    qputenv("XDG_CONFIG_DIRS", configDirs);
}

// Order matters here: the namespace first, then the redirected directories, and the application
// object last, as it reads the environment when it is built. A failure that gives no reason is
// recorded as "unknown", because an empty text would mean success.
static int runTests(int argc, char *argv[])
{
    // Before any thread exists.
    if (!KlzTest::enterPrivateMountNamespace(&s_namespaceProblem) && s_namespaceProblem.isEmpty())
        s_namespaceProblem = QStringLiteral("unknown");
    KlzTest::isolateUserDirectories();
    // Qt picks its platform theme from these variables, and a desktop's theme can bring its own
    // file dialog, which answerFileDialog() could not drive.
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("DESKTOP_SESSION");
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Klipzar"));
    TestFilesInOut test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    // runTests() returns first, so the application and the test object are destroyed before the
    // process is ended with the result.
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_filesinout.moc"
