// The toolkit dialogs behind the bridge: which buttons a message shows and the code each answers, text entry with
// its preset, selection and cut, and the non-blocking twins calling back once with the user's choice.
#include "app/platform/nativedialogs.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/dialogdriver.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>

using KlzTest::buttonTexts;
using KlzTest::clickButton;
using KlzTest::whenDialogShows;

// The modal calls do not return until their dialog is closed. A test therefore hands
// whenDialogShows the steps to carry out first, then makes the call and compares what the steps
// recorded. The async calls return at once, so there the dialog is fetched and clicked afterwards.
class TestNativeDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageShowsItsButtonsAndAnswersTheirCodes_data();
    void messageShowsItsButtonsAndAnswersTheirCodes();
    void emptyConfirmTextStillGivesAConfirmButton();
    void escapeIsCancelOnlyWhenACancelButtonExists();
    void textEntryReturnsWhatWasTypedOrNothing();
    void textEntryIsCutToTheBuffer();
    void textEntrySelectsThePresetOnRequest_data();
    void textEntrySelectsThePresetOnRequest();
    void asyncMessageReturnsAtOnceAndCallsBackOnce();
    void asyncTextEntryAnswers_data();
    void asyncTextEntryAnswers();
    void multiLineEntryShowsABoxAndNoMessage();
};

// The codes are 1 for confirm, 0 for cancel and 2 for the other button. They belong to the role
// and not to the position: "Later" gives 2 with a cancel button next to it and without one.
void TestNativeDialogs::messageShowsItsButtonsAndAnswersTheirCodes_data()
{
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("code");
    QTest::newRow("only OK") << "" << "" << QStringList{"Sure"} << "Sure" << 1;
    QTest::newRow("OK and cancel: OK") << "Never" << "" << QStringList{"Never", "Sure"} << "Sure" << 1;
    QTest::newRow("OK and cancel: cancel") << "Never" << "" << QStringList{"Never", "Sure"} << "Never" << 0;
    QTest::newRow("three: other") << "Never" << "Later" << QStringList{"Later", "Never", "Sure"} << "Later" << 2;
    QTest::newRow("three: cancel") << "Never" << "Later" << QStringList{"Later", "Never", "Sure"} << "Never" << 0;
    QTest::newRow("OK and other: other") << "" << "Later" << QStringList{"Later", "Sure"} << "Later" << 2;
}

void TestNativeDialogs::messageShowsItsButtonsAndAnswersTheirCodes()
{
    QFETCH(QString, cancel);
    QFETCH(QString, other);
    QFETCH(QStringList, shown);
    QFETCH(QString, pressed);
    QStringList seen;
    QString text;
    // Registered before the call below, which blocks. Registered after it, the steps would come
    // too late and nobody would press a button.
    whenDialogShows([&](QDialog *dialog) {
        seen = buttonTexts(dialog);
        // Both lists are sorted before comparing, because the order of the buttons is up to the
        // toolkit's style and not under test.
        seen.sort();
        text = static_cast<QMessageBox *>(dialog)->text();
        QVERIFY(clickButton(dialog, pressed));
    });
    // The byte arrays made by toUtf8() live until the whole statement ends, so the pointers stay
    // valid while the dialog is open.
    const int code = nativeMessageDialogModal("Title", "The message", "Sure", cancel.toUtf8().constData(),
                                              other.toUtf8().constData());
    QTEST(code, "code");
    shown.sort();
    QCOMPARE(seen, shown);
    QCOMPARE(text, QStringLiteral("The message"));
}

void TestNativeDialogs::emptyConfirmTextStillGivesAConfirmButton()
{
    QStringList seen;
    whenDialogShows([&](QDialog *dialog) {
        seen = buttonTexts(dialog);
        // With no button at all, value(0) gives an empty string where first() would be invalid, so
        // the check fails in an orderly way.
        QVERIFY(clickButton(dialog, seen.value(0)));
    });
    // Null for the cancel and other texts means that these buttons are left out, so one button
    // remains.
    QCOMPARE(nativeMessageDialogModal("Title", "Message", "", nullptr, nullptr), 1);
    QCOMPARE(seen.size(), 1);
    QVERIFY2(!seen.first().isEmpty(), "the toolkit's own OK text stands in for an empty one");
}

void TestNativeDialogs::escapeIsCancelOnlyWhenACancelButtonExists()
{
    whenDialogShows([](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QCOMPARE(nativeMessageDialogModal("Title", "Message", "OK", "Cancel", "Other"), 0);

    whenDialogShows([](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    // With a single button, Escape has the same answer as pressing it: 1, not 0.
    QCOMPARE(nativeMessageDialogModal("Title", "Message", "OK", "", ""), 1);

    // OK and other without cancel: Escape answers nothing, the user must choose.
    bool stillShown = false;
    whenDialogShows([&](QDialog *dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Gives a close that Escape might have set off time to take effect before visibility is
        // read.
        QTest::qWait(50);
        stillShown = dialog->isVisible();
        // Closes the dialog in the end, as the modal call could not return otherwise.
        clickButton(dialog, QStringLiteral("Other"));
    });
    QCOMPARE(nativeMessageDialogModal("Title", "Message", "OK", "", "Other"), 2);
    QVERIFY(stillShown);
}

void TestNativeDialogs::textEntryReturnsWhatWasTypedOrNothing()
{
    // The marker text makes it visible whether a call wrote to the buffer.
    char buffer[1024] = "untouched";
    whenDialogShows([](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>();
        QVERIFY(field);
        QCOMPARE(dialog->findChild<QLabel *>()->text(), QStringLiteral("Name it"));
        // The field opens with the preset "old", which would otherwise stay in front of or around
        // the typed text.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("Sommer "));
        field->insert(QString::fromUtf8("☀")); // key clicks type ASCII only
        QVERIFY(clickButton(dialog, QStringLiteral("Save")));
    });
    QCOMPARE(nativeInputTextModal("Title", "Name it", "old", "Save", "Drop", false, buffer, sizeof buffer), 1);
    QCOMPARE(QString::fromUtf8(buffer), QString::fromUtf8("Sommer ☀"));

    qstrcpy(buffer, "untouched");
    whenDialogShows([](QDialog *dialog) { QVERIFY(clickButton(dialog, QStringLiteral("Drop"))); });
    // Cancel returns 0 and leaves the caller's buffer as it was, so a caller can keep its old text
    // there.
    QCOMPARE(nativeInputTextModal("Title", "Name it", "old", "Save", "Drop", false, buffer, sizeof buffer), 0);
    QCOMPARE(QString::fromUtf8(buffer), QStringLiteral("untouched"));
}

void TestNativeDialogs::textEntryIsCutToTheBuffer()
{
    // 1000 two-byte characters: 2000 bytes into a buffer of 1024 keep 511 whole characters (1022 bytes).
    const QString entry(1000, QChar(0x00e9));
    char buffer[1024];
    whenDialogShows([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>()->setText(entry);
        QVERIFY(clickButton(dialog, QStringLiteral("OK")));
    });
    QCOMPARE(nativeInputTextModal("Title", "", "", "OK", "Cancel", false, buffer, sizeof buffer), 1);
    // 1023 bytes are free beside the closing zero. The last one stays unused, since half a
    // character may not be written.
    QCOMPARE(qstrlen(buffer), 1022u);
    QCOMPARE(QString::fromUtf8(buffer), entry.left(511));
}

void TestNativeDialogs::textEntrySelectsThePresetOnRequest_data()
{
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("selected");
    QTest::newRow("select all") << true << "Holiday";
    QTest::newRow("cursor at the end") << false << "";
}

void TestNativeDialogs::textEntrySelectsThePresetOnRequest()
{
    QFETCH(bool, selectAll);
    // A start value that neither row expects, so the test fails if the dialog steps never ran.
    QString selected = QStringLiteral("not read");
    int cursor = -1;
    whenDialogShows([&](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>();
        // Lets the dialog finish showing first, so that the selection and the cursor are read in
        // their settled state.
        QTest::qWait(50);
        selected = field->selectedText();
        cursor = field->cursorPosition();
        QVERIFY(clickButton(dialog, QStringLiteral("OK")));
    });
    char buffer[64];
    QCOMPARE(nativeInputTextModal("Title", "", "Holiday", "OK", "Cancel", selectAll, buffer, sizeof buffer), 1);
    QTEST(selected, "selected");
    // The length of "Holiday". It holds for both rows: selecting everything leaves the cursor at
    // the end as well.
    QCOMPARE(cursor, 7);
    QCOMPARE(QString::fromUtf8(buffer), QStringLiteral("Holiday"));
}

namespace {
// Record of the callback answers, passed as user data. Messages fill codes, while text entry fills
// accepted and texts in step. It must live until the callback has run.
struct Answers
{
    QVector<int> codes;
    QVector<bool> accepted;
    QStringList texts;
};

void messageAnswer(int code, void *userData)
{
    static_cast<Answers *>(userData)->codes.append(code);
}

void textAnswer(bool accepted, const char *text, void *userData)
{
    auto *answers = static_cast<Answers *>(userData);
    answers->accepted.append(accepted);
    // A null pointer gets a text of its own, because fromUtf8 would turn it into a string that
    // compares equal to an empty entry.
    answers->texts.append(text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
}
} // namespace

void TestNativeDialogs::asyncMessageReturnsAtOnceAndCallsBackOnce()
{
    Answers answers;
    nativeMessageDialogAsync("Title", "Message", "OK", "Cancel", "Other", &messageAnswer, &answers);
    QDialog *dialog = KlzTest::waitForDialog();
    QVERIFY(dialog);
    // The call has returned with the dialog open, and no answer may exist before a button is
    // pressed.
    QVERIFY(answers.codes.isEmpty());
    QVERIFY(clickButton(dialog, QStringLiteral("Other")));
    QTRY_COMPARE(answers.codes, QVector<int>{2});
    // Leaves time for a wrong second callback, which would make the list {2, 2}.
    QTest::qWait(50);
    QCOMPARE(answers.codes, QVector<int>{2});
    // Waits until the dialog is really gone, so that the next test does not pick it up as its own.
    QTRY_VERIFY(!KlzTest::waitForDialog(0));
}

void TestNativeDialogs::asyncTextEntryAnswers_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("text");
    QTest::newRow("confirm") << "Keep" << true << "Preset";
    // A cancelled entry hands the callback a null text and not the preset.
    QTest::newRow("cancel") << "Cancel" << false << "<null>";
}

void TestNativeDialogs::asyncTextEntryAnswers()
{
    QFETCH(QString, pressed);
    Answers answers;
    nativeInputTextAsync("Title", "Message", "Preset", "Keep", "Cancel", false, false, &textAnswer, &answers);
    QDialog *dialog = KlzTest::waitForDialog();
    QVERIFY(dialog);
    QVERIFY(clickButton(dialog, pressed));
    QTRY_COMPARE(answers.accepted.size(), 1);
    QTEST(answers.accepted.first(), "accepted");
    QTEST(answers.texts.first(), "text");
}

void TestNativeDialogs::multiLineEntryShowsABoxAndNoMessage()
{
    Answers answers;
    nativeInputTextAsync("Title", "Hidden message", "line one", "OK", "Cancel", true, true, &textAnswer, &answers);
    QDialog *dialog = KlzTest::waitForDialog();
    QVERIFY(dialog);
    auto *box = dialog->findChild<QPlainTextEdit *>();
    QVERIFY(box && box->isVisible());
    // The box may come with labels of its own, so they are all searched for the message.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        QVERIFY(!label->text().contains(QStringLiteral("Hidden message")));
    // Typing goes in at the cursor and replaces a selection. Moving to the end first makes the new
    // line follow the preset.
    box->moveCursor(QTextCursor::End);
    // In the box, Return starts a new line and must not confirm the dialog. The expected text with
    // its line break depends on that.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("line two"));
    QVERIFY(clickButton(dialog, QStringLiteral("OK")));
    QTRY_COMPARE(answers.texts, QStringList{QStringLiteral("line one\nline two")});
}

KLZ_TEST_MAIN(TestNativeDialogs)
#include "tst_nativedialogs.moc"
