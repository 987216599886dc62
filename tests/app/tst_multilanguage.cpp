// Installing and recognising translations: one at a time, regional Arabic codes take the one Arabic translation,
// a code without a file leaves English, and the language in effect is read back from the translation of "Classic".
#include "app/multilanguage.h"
#include "tests/testkit/testmain.h"

#include "app/services/usersettings.h"

#include "tests/testkit/isolateduser.h"

#include <QCoreApplication>
#include <QtTest>

// Installed translators belong to the whole process and not to one test, so what a test sets would
// reach the next one without init(). The helpers look at the result from outside, through
// QCoreApplication::translate, next to what MultiLanguage itself answers.
class TestMultiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void everyLanguageInstallsAndIsRecognised_data();
    void everyLanguageInstallsAndIsRecognised();
    void settingTheCurrentLanguageAgainDoesNothing();
    void englishRemovesTheTranslation();
    void regionalArabicTakesTheArabicTranslation();
    void codeWithoutATranslationLeavesEnglish();
    void untranslatedAnswerFollowsThePreference_data();
    void untranslatedAnswerFollowsThePreference();
    void displayTexts_data();
    void displayTexts();

private:
    // translate() gives back the source text when no installed translator knows it, so the answer
    // "Classic" means that no translation is in effect.
    static QString classic() { return QCoreApplication::translate("QObject", "Classic"); }
    // A translation answers this key with "LTR" or "RTL"; without one the key itself comes back.
    static QString direction() { return QCoreApplication::translate("QObject", "QT_LAYOUT_DIRECTION"); }
    // This text has a context of Qt's own, so it shows whether Qt's translation is installed
    // alongside the application's.
    static QString qtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }
};

void TestMultiLanguage::initTestCase()
{
    // Has to come before the first init(), which already stores a language preference through
    // UserSettings.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
}

// Runs before every test function and again before every data row. It resets both things that
// currentLanguage() can depend on: the installed translation and the stored preference.
void TestMultiLanguage::init()
{
    MultiLanguage().setLanguage(QStringLiteral("en_US"));
    UserSettings::instance()->setLanguage(QStringLiteral("auto"));
}

void TestMultiLanguage::everyLanguageInstallsAndIsRecognised_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("direction");
    // Arabic stands apart from the loop because it is the one right-to-left language here.
    QTest::newRow("ar") << "ar" << "RTL";
    for (const char *code : {"de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "pt_BR", "ru_RU", "zh_CN", "zh_TW"})
        QTest::newRow(code) << QString::fromLatin1(code) << "LTR";
}

void TestMultiLanguage::everyLanguageInstallsAndIsRecognised()
{
    QFETCH(QString, code);
    MultiLanguage language;
    language.setLanguage(code);
    // The code has to come back exactly as set, which also keeps near neighbours such as zh_CN and
    // zh_TW apart.
    QCOMPARE(language.currentLanguage(), code);
    // Shows that a translation is really in effect, since currentLanguage() can also answer from
    // the preference.
    QVERIFY(classic() != QLatin1String("Classic"));
    QTEST(direction(), "direction");
}

void TestMultiLanguage::settingTheCurrentLanguageAgainDoesNothing()
{
    MultiLanguage language;
    language.setLanguage(QStringLiteral("fr_FR"));
    QCOMPARE(classic(), QStringLiteral("Classique"));
    // A repeat that took the translation away without putting it back would show here as
    // "Classic".
    language.setLanguage(QStringLiteral("fr_FR"));
    QCOMPARE(classic(), QStringLiteral("Classique"));
    QCOMPARE(language.currentLanguage(), QStringLiteral("fr_FR"));
}

void TestMultiLanguage::englishRemovesTheTranslation()
{
    MultiLanguage language;
    language.setLanguage(QStringLiteral("de_DE"));
    QCOMPARE(classic(), QStringLiteral("Klassisch"));
    // Qt's own texts (a message box's standard button, the file dialog's) come in German too.
    QCOMPARE(qtCancel(), QStringLiteral("Abbrechen"));
    // Going back to English has to undo both translations, the application's and Qt's; one left
    // behind would keep "Klassisch" or "Abbrechen".
    language.setLanguage(QStringLiteral("en_US"));
    QCOMPARE(classic(), QStringLiteral("Classic"));
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
    QCOMPARE(language.currentLanguage(), QStringLiteral("en_US"));
}

void TestMultiLanguage::regionalArabicTakesTheArabicTranslation()
{
    MultiLanguage language;
    language.setLanguage(QStringLiteral("ar_SA"));
    // The answer is the code of the translation and not the one asked for: "ar_SA" comes back as
    // "ar".
    QCOMPARE(language.currentLanguage(), QStringLiteral("ar"));
    QCOMPARE(direction(), QStringLiteral("RTL"));
    // ar_SA differs from the current "ar": removed and installed again, still Arabic.
    language.setLanguage(QStringLiteral("ar_SA"));
    QCOMPARE(language.currentLanguage(), QStringLiteral("ar"));
    QCOMPARE(classic(), QString::fromUtf8("كلاسيك"));
    language.setLanguage(QStringLiteral("ar_EG"));
    QCOMPARE(direction(), QStringLiteral("RTL"));
}

void TestMultiLanguage::codeWithoutATranslationLeavesEnglish()
{
    MultiLanguage language;
    language.setLanguage(QStringLiteral("nl_NL"));
    QCOMPARE(classic(), QStringLiteral("Classic"));
    QCOMPARE(language.currentLanguage(), QStringLiteral("en_US"));

    // The same code again, this time from German: the old translation has to go even though no new
    // one takes its place, or "Klassisch" would stay.
    language.setLanguage(QStringLiteral("de_DE"));
    language.setLanguage(QStringLiteral("nl_NL"));
    QCOMPARE(classic(), QStringLiteral("Classic"));
    // The bare key shows that no translator answers any more, so the layout direction of the
    // earlier language is gone as well.
    QCOMPARE(direction(), QStringLiteral("QT_LAYOUT_DIRECTION"));
    QCOMPARE(language.currentLanguage(), QStringLiteral("en_US"));

    // "ar" itself is not a regional code: "arx" has no file and is not taken for Arabic.
    language.setLanguage(QStringLiteral("arx"));
    QCOMPARE(classic(), QStringLiteral("Classic"));
}

void TestMultiLanguage::untranslatedAnswerFollowsThePreference_data()
{
    QTest::addColumn<QString>("preference");
    QTest::addColumn<QString>("current");
    // With English texts in effect, a preference that names a language is the answer, here
    // "es_ES". "auto" and an empty preference name none and give "en_US".
    QTest::newRow("a language whose file did not load") << "es_ES" << "es_ES";
    QTest::newRow("auto") << "auto" << "en_US";
    QTest::newRow("empty") << "" << "en_US";
}

void TestMultiLanguage::untranslatedAnswerFollowsThePreference()
{
    QFETCH(QString, preference);
    // Only the preference changes; no translation is installed, so the texts stay as init() left
    // them.
    UserSettings::instance()->setLanguage(preference);
    QTEST(MultiLanguage().currentLanguage(), "current");
}

void TestMultiLanguage::displayTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("ar") << "ar" << QString::fromUtf8("العربية");
    // A regional Arabic code gets the same name as plain "ar".
    QTest::newRow("regional Arabic") << "ar_EG" << QString::fromUtf8("العربية");
    QTest::newRow("de_DE") << "de_DE" << "Deutsch";
    QTest::newRow("en_US") << "en_US" << "English";
    QTest::newRow("ja_JP") << "ja_JP" << QString::fromUtf8("日本語");
    QTest::newRow("zh_TW") << "zh_TW" << QString::fromUtf8("繁體中文");
    // A code the table does not hold comes back unchanged, so the caller still has something to
    // show.
    QTest::newRow("outside the table") << "nl_NL" << "nl_NL";
}

void TestMultiLanguage::displayTexts()
{
    QFETCH(QString, code);
    // init() has left English in effect, so a name such as "Deutsch" does not depend on the
    // language being installed.
    QTEST(MultiLanguage::languageDisplayText(code), "text");
}

KLZ_TEST_GUILESS_MAIN(TestMultiLanguage)
#include "tst_multilanguage.moc"
