// The QML's dialogs as the user meets them: the non-blocking message and input types answering accepted,
// rejected or other for the buttons pressed, their defaults and text hand-back, answers that outlive the object,
// and the blocking calls of nativeUI.
#include "app/quicknative.h"
#include "app/quicknativeinputdialog.h"
#include "app/quicknativemessagedialog.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/dialogdriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>

using KlzTest::buttonTexts;
using KlzTest::clickButton;
using KlzTest::waitForDialog;

// The dialog types return from open() at once, so their tests look for the shown dialog and press
// its buttons afterwards. The calls of QuickNative block, so there the answer has to be arranged
// before the call.
class TestQuickNativeDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageAnswersByButton_data();
    void messageAnswersByButton();
    void messageWithOnlyAConfirmTextShowsOneButton();
    void answerAfterTheObjectIsGoneIsDropped();
    void freshInputDialogDefaults();
    void inputAnswers_data();
    void inputAnswers();
    void multiLineInputShowsNoMessage();
    void blockingCallsOfNativeUi();
};

void TestQuickNativeDialogs::messageAnswersByButton_data()
{
    // The text of the button to press. An empty one means the Escape key instead, which must
    // answer like Cancel.
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("signal");
    QTest::newRow("confirm") << "Unarchive" << "accepted";
    QTest::newRow("cancel") << "Cancel" << "rejected";
    QTest::newRow("other") << "Save" << "otherClicked";
    QTest::newRow("escape") << "" << "rejected";
}

void TestQuickNativeDialogs::messageAnswersByButton()
{
    QFETCH(QString, pressed);
    QFETCH(QString, signal);
    QuickNativeMessageDialog dialog;
    dialog.setTitle(QStringLiteral("Movie.klipzarproject"));
    dialog.setMessage(QStringLiteral("What do you want to do with this project file?"));
    dialog.setConfirmText(QStringLiteral("Unarchive"));
    dialog.setCancelText(QStringLiteral("Cancel"));
    dialog.setOtherText(QStringLiteral("Save"));
    QSignalSpy accepted(&dialog, &QuickNativeMessageDialog::accepted);
    QSignalSpy rejected(&dialog, &QuickNativeMessageDialog::rejected);
    QSignalSpy other(&dialog, &QuickNativeMessageDialog::otherClicked);

    dialog.open();
    QDialog *box = waitForDialog();
    QVERIFY(box);
    QStringList shown = buttonTexts(box);
    // The order of buttons in a message box depends on the platform's style, so the texts are
    // sorted before they are compared.
    shown.sort();
    QCOMPARE(shown, QStringList({"Cancel", "Save", "Unarchive"}));
    QCOMPARE(static_cast<QMessageBox *>(box)->text(), dialog.message());
    if (pressed.isEmpty())
        QTest::keyClick(box, Qt::Key_Escape);
    else
        QVERIFY(clickButton(box, pressed));
    // Waits for an answer of any kind and adds the three counts, so a wrong signal shows up at
    // once instead of as a timeout. The lookup below then checks that it was the expected one.
    QTRY_COMPARE(accepted.count() + rejected.count() + other.count(), 1);
    const QMap<QString, int> counts{{"accepted", accepted.count()}, {"rejected", rejected.count()},
                                    {"otherClicked", other.count()}};
    QCOMPARE(counts.value(signal), 1);
}

void TestQuickNativeDialogs::messageWithOnlyAConfirmTextShowsOneButton()
{
    QuickNativeMessageDialog dialog;
    // A fresh message dialog has a confirm text but no cancel text. A button without a text is
    // left out, which is why only OK appears.
    QCOMPARE(dialog.confirmText(), QStringLiteral("OK"));
    QCOMPARE(dialog.cancelText(), QString());
    dialog.setTitle(QStringLiteral("Open Movie Failed"));
    QSignalSpy accepted(&dialog, &QuickNativeMessageDialog::accepted);
    dialog.open();
    QDialog *box = waitForDialog();
    QVERIFY(box);
    QCOMPARE(buttonTexts(box), QStringList{"OK"});
    QVERIFY(clickButton(box, QStringLiteral("OK")));
    QTRY_COMPARE(accepted.count(), 1);

    // Opened again: a new alert with the current texts.
    dialog.setConfirmText(QStringLiteral("Fine"));
    dialog.open();
    box = waitForDialog();
    QVERIFY(box);
    QCOMPARE(buttonTexts(box), QStringList{"Fine"});
    QVERIFY(clickButton(box, QStringLiteral("Fine")));
    // The spy counts over both openings, so the second answer brings it to 2.
    QTRY_COMPARE(accepted.count(), 2);
}

void TestQuickNativeDialogs::answerAfterTheObjectIsGoneIsDropped()
{
    auto *message = new QuickNativeMessageDialog;
    message->open();
    QDialog *box = waitForDialog();
    QVERIFY(box);
    // Deleting the object does not close its box. The user can still press a button, and the
    // answer must then find no receiver without doing harm.
    delete message;
    QVERIFY(clickButton(box, QStringLiteral("OK")));
    // The first box has to be gone before the next part, or waitForDialog could return it instead
    // of the input dialog.
    QTRY_VERIFY(!waitForDialog(0));

    auto *input = new QuickNativeInputDialog;
    input->open();
    box = waitForDialog();
    QVERIFY(box);
    delete input;
    QVERIFY(clickButton(box, QStringLiteral("Cancel")));
    QTRY_VERIFY(!waitForDialog(0));
}

void TestQuickNativeDialogs::freshInputDialogDefaults()
{
    // Unlike the message dialog, the input dialog starts with a cancel text and without a confirm
    // text.
    const QuickNativeInputDialog dialog;
    QVERIFY(!dialog.multilines());
    QVERIFY(!dialog.selectAll());
    QCOMPARE(dialog.cancelText(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.confirmText(), QString());
    QCOMPARE(dialog.editText(), QString());
}

void TestQuickNativeDialogs::inputAnswers_data()
{
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("typed"); // null: the preset is left as it is
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("textChanges");
    QTest::addColumn<QString>("editText");
    // Confirming the preset as it stands is accepted but is no change, so editTextChanged is not
    // emitted.
    QTest::newRow("confirmed unchanged, preset selected") << true << QString() << "Save" << true << 0 << "Holiday";
    // The empty literal gives a string that is empty but not null, so the field really is cleared.
    // A null string, as in the row above, leaves the preset alone.
    QTest::newRow("confirmed empty") << false << "" << "Save" << true << 1 << "";
    QTest::newRow("confirmed changed") << false << "Winter" << "Save" << true << 1 << "Winter";
    // Typed text reaches the object only on confirming. After Cancel, editText is still the preset
    // and no change is signalled.
    QTest::newRow("cancelled after typing") << true << "Changed" << "Cancel" << false << 0 << "Holiday";
}

void TestQuickNativeDialogs::inputAnswers()
{
    QFETCH(bool, selectAll);
    QFETCH(QString, typed);
    QFETCH(QString, pressed);
    QFETCH(bool, accepted);
    QuickNativeInputDialog dialog;
    dialog.setTitle(QStringLiteral("Rename"));
    dialog.setEditText(QStringLiteral("Holiday"));
    dialog.setSelectAll(selectAll);
    dialog.setConfirmText(QStringLiteral("Save"));
    // Created after the preset is set, so it counts only the changes that the answer causes.
    QSignalSpy textChanged(&dialog, &QuickNativeInputDialog::editTextChanged);
    QSignalSpy acceptedSpy(&dialog, &QuickNativeInputDialog::accepted);
    QSignalSpy rejectedSpy(&dialog, &QuickNativeInputDialog::rejected);
    dialog.open();
    QDialog *box = waitForDialog();
    QVERIFY(box);
    // The single line form is recognised by its QLineEdit. The multi-line form uses a
    // QPlainTextEdit instead.
    auto *field = box->findChild<QLineEdit *>();
    QVERIFY(field);
    // The selection may be made only after the dialog is shown, so it is polled for.
    if (selectAll)
        QTRY_COMPARE(field->selectedText(), QStringLiteral("Holiday"));
    if (!typed.isNull())
        field->setText(typed);
    QVERIFY(clickButton(box, pressed));
    QTRY_COMPARE(acceptedSpy.count() + rejectedSpy.count(), 1);
    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    // QTEST compares with the column of that name in the current row.
    QTEST(int(textChanged.count()), "textChanges");
    QTEST(dialog.editText(), "editText");
}

void TestQuickNativeDialogs::multiLineInputShowsNoMessage()
{
    QuickNativeInputDialog dialog;
    dialog.setMessage(QStringLiteral("Type the title"));
    dialog.setMultilines(true);
    dialog.setEditText(QStringLiteral("First line"));
    dialog.setConfirmText(QStringLiteral("Done"));
    QSignalSpy accepted(&dialog, &QuickNativeInputDialog::accepted);
    dialog.open();
    QDialog *box = waitForDialog();
    QVERIFY(box);
    QVERIFY(box->findChild<QPlainTextEdit *>());
    // The message is set but must not appear in any label of the multi-line form.
    for (QLabel *label : box->findChildren<QLabel *>())
        QVERIFY(!label->text().contains(QStringLiteral("Type the title")));
    box->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("First line\nSecond line"));
    QVERIFY(clickButton(box, QStringLiteral("Done")));
    QTRY_COMPARE(accepted.count(), 1);
    // The line break must survive the way back from the field to the property.
    QCOMPARE(dialog.editText(), QStringLiteral("First line\nSecond line"));
}

void TestQuickNativeDialogs::blockingCallsOfNativeUi()
{
    QuickNative native;
    // Arranged first, because showMessageDialog returns only after the box is closed. Pressing the
    // third button gives 2.
    KlzTest::whenDialogShows([](QDialog *box) { QVERIFY(clickButton(box, QStringLiteral("Later"))); });
    QCOMPARE(native.showMessageDialog(QStringLiteral("Title"), QStringLiteral("Message"), QStringLiteral("OK"),
                                      QStringLiteral("Cancel"), QStringLiteral("Later")),
             2);

    const QString long2000(2000, QLatin1Char('x'));
    // The lambda may capture by reference, since it runs while inputText below is still blocking
    // and the long text is alive.
    KlzTest::whenDialogShows([&](QDialog *box) {
        box->findChild<QLineEdit *>()->setText(long2000);
        QVERIFY(clickButton(box, QStringLiteral("OK")));
    });
    const QString entered = native.inputText(QStringLiteral("Name"), QString(), QString(), QStringLiteral("OK"),
                                             QStringLiteral("Cancel"), false, true);
    // The returned text is cut to 1023 characters, so 977 of the 2000 are dropped without an
    // error.
    QCOMPARE(entered, long2000.left(1023));

    KlzTest::whenDialogShows([](QDialog *box) {
        box->findChild<QLineEdit *>()->setText(QStringLiteral("typed"));
        QVERIFY(clickButton(box, QStringLiteral("Cancel")));
    });
    // Cancel gives an empty string, neither the typed text nor the preset. A caller cannot tell
    // this from an empty text by comparing the strings.
    QCOMPARE(native.inputText(QStringLiteral("Name"), QString(), QStringLiteral("preset"), QStringLiteral("OK"),
                              QStringLiteral("Cancel"), true, false),
             QString());
}

KLZ_TEST_MAIN(TestQuickNativeDialogs)
#include "tst_quicknativedialogs.moc"
