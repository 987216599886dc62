/*
 * Pins down the rules for project names in tables of cases: which names and folder paths are
 * accepted, which paths count as direct children of a directory, and how a free name is found when
 * the wanted one is taken. The slots ending in _data fill rows, and their partners fetch each row
 * and compare it with what ProjectName answers, so a new case is usually one more row. Lengths are
 * measured in UTF-8 bytes, not in characters. The cases share no state, and those that touch the
 * disk work in temporary directories of their own.
 */
#include "project/storage/projectname.h"
#include "tests/testkit/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row.
// Renaming only one of the two would leave the test without its rows.
class TestProjectName : public QObject
{
    Q_OBJECT

private slots:
    void namesAreJudgedByOneRule_data();
    void namesAreJudgedByOneRule();
    void foldersAreValidNamesJoinedBySlashes_data();
    void foldersAreValidNamesJoinedBySlashes();
    void directChildRefusesTheDirectoryItselfAndDeeperOrOuterEntries();
    void freeNameShortensTheBaseSoThatTheNumberFits_data();
    void freeNameShortensTheBaseSoThatTheNumberFits();
};

void TestProjectName::namesAreJudgedByOneRule_data()
{
    QTest::addColumn<QString>("name");
    // The verdict is stored as an int, so the enum needs no metatype declaration for addColumn and
    // QFETCH.
    QTest::addColumn<int>("verdict");

    QTest::newRow("plain") << QStringLiteral("Trip") << int(ProjectName::Valid);
    QTest::newRow("blanks and brackets") << QStringLiteral("Trip Copy (2)") << int(ProjectName::Valid);
    QTest::newRow("dot inside") << QStringLiteral("v1.2") << int(ProjectName::Valid);
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('x')) << int(ProjectName::Valid);
    // 127 letters of two bytes make 254 bytes and still fit. One letter more makes 256, which the
    // last row expects to be too long although it has only 128 characters.
    QTest::newRow("254 bytes of two-byte letters") << QString(127, QChar(0xe9)) << int(ProjectName::Valid);
    QTest::newRow("empty") << QString() << int(ProjectName::Empty);
    QTest::newRow("dot") << QStringLiteral(".") << int(ProjectName::DotOrDotDot);
    QTest::newRow("dot dot") << QStringLiteral("..") << int(ProjectName::DotOrDotDot);
    QTest::newRow("hidden") << QStringLiteral(".folder") << int(ProjectName::Hidden);
    // A leading dot is judged before the slash: this name has both and must come out as Hidden,
    // not as Separator.
    QTest::newRow("climbing") << QStringLiteral("../etc") << int(ProjectName::Hidden);
    QTest::newRow("slash") << QStringLiteral("a/b") << int(ProjectName::Separator);
    QTest::newRow("absolute") << QStringLiteral("/etc") << int(ProjectName::Separator);
    QTest::newRow("backslash") << QStringLiteral("a\\b") << int(ProjectName::Separator);
    // The length is passed explicitly because fromUtf16 would otherwise stop at the NUL and
    // deliver just "a", a valid name.
    QTest::newRow("nul") << QString::fromUtf16(u"a\u0000b", 3) << int(ProjectName::ControlCharacter);
    QTest::newRow("line feed") << QStringLiteral("a\nb") << int(ProjectName::ControlCharacter);
    QTest::newRow("tab") << QStringLiteral("\t") << int(ProjectName::ControlCharacter);
    QTest::newRow("delete") << QStringLiteral("a\x7f") << int(ProjectName::ControlCharacter);
    QTest::newRow("256 bytes") << QString(256, QLatin1Char('x')) << int(ProjectName::TooLong);
    QTest::newRow("256 bytes of two-byte letters") << QString(128, QChar(0xe9)) << int(ProjectName::TooLong);
}

void TestProjectName::namesAreJudgedByOneRule()
{
    QFETCH(QString, name);
    QFETCH(int, verdict);
    QCOMPARE(int(ProjectName::check(name)), verdict);
    // isValid() must agree with check() on every row, so that callers of either one get the same
    // rule.
    QCOMPARE(ProjectName::isValid(name), verdict == ProjectName::Valid);
}

void TestProjectName::foldersAreValidNamesJoinedBySlashes_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("valid");
    // The empty folder stands for the top level and is valid, although an empty name is not.
    QTest::newRow("top level") << QString() << true;
    QTest::newRow("one folder") << QStringLiteral("Family") << true;
    QTest::newRow("nested") << QStringLiteral("Family/2026") << true;
    QTest::newRow("climbing") << QStringLiteral("Family/..") << false;
    QTest::newRow("leading slash") << QStringLiteral("/Family") << false;
    // A slash at the end leaves an empty last part, just as a double slash leaves an empty middle
    // one, and an empty part is no valid name.
    QTest::newRow("trailing slash") << QStringLiteral("Family/") << false;
    QTest::newRow("double slash") << QStringLiteral("a//b") << false;
    QTest::newRow("hidden part") << QStringLiteral("a/.b") << false;
}

void TestProjectName::foldersAreValidNamesJoinedBySlashes()
{
    QFETCH(QString, folder);
    QFETCH(bool, valid);
    QCOMPARE(ProjectName::isValidFolder(folder), valid);
}

void TestProjectName::directChildRefusesTheDirectoryItselfAndDeeperOrOuterEntries()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString base = root.path();
    QVERIFY(QDir(base).mkpath(QStringLiteral("tree/Trip/inner")));
    const QString tree = base + QStringLiteral("/tree");
    // The link gives the same directory a second path, so that comparing the two paths as plain
    // text would not be enough for the alias check below.
    QVERIFY(QFile::link(tree, base + QStringLiteral("/alias")));

    QVERIFY(ProjectName::isDirectChild(tree, tree + QStringLiteral("/Trip")));
    QVERIFY(ProjectName::isDirectChild(base + QStringLiteral("/alias"), tree + QStringLiteral("/Trip")));
    // The entry need not exist: a path about to be created has to pass as well.
    QVERIFY(ProjectName::isDirectChild(tree, tree + QStringLiteral("/NotYetThere")));
    QVERIFY(!ProjectName::isDirectChild(tree, tree));
    QVERIFY(!ProjectName::isDirectChild(tree, tree + QStringLiteral("/")));
    QVERIFY(!ProjectName::isDirectChild(tree, tree + QStringLiteral("/Trip/inner")));
    // Both climbing paths begin with the text of the tree's own path, so a mere prefix test would
    // let them through.
    QVERIFY(!ProjectName::isDirectChild(tree, tree + QStringLiteral("/..")));
    QVERIFY(!ProjectName::isDirectChild(tree, tree + QStringLiteral("/../outside")));
    QVERIFY(!ProjectName::isDirectChild(tree, tree + QStringLiteral("/.folder")));
}

void TestProjectName::freeNameShortensTheBaseSoThatTheNumberFits_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<int>("taken"); // the plain name and this many numbered ones exist
    QTest::addColumn<QString>("expected");

    const QString e = QString(QChar(0xe9));                        // two bytes in UTF-8
    const QString face = QString::fromUcs4(U"\U0001F600", 1);     // four bytes, a surrogate pair
    // With -1 nothing exists, not even the plain name; 0 means that only the plain name is taken.
    QTest::newRow("free") << QStringLiteral("Trip") << QString() << 255 << -1 << QStringLiteral("Trip");
    QTest::newRow("taken") << QStringLiteral("Trip") << QString() << 255 << 0 << QStringLiteral("Trip (1)");
    QTest::newRow("two numbers taken") << QStringLiteral("Trip") << QString() << 255 << 2
                                       << QStringLiteral("Trip (3)");
    // The ending " (1)" takes 4 bytes, so 255 - 4 = 251 bytes are left for the base, which loses
    // two letters.
    QTest::newRow("253 bytes, taken") << QString(253, QLatin1Char('x')) << QString() << 255 << 0
                                      << QString(251, QLatin1Char('x')) + QStringLiteral(" (1)");
    // Again 251 bytes are left, but the letters take two each: 125 of them make 250, and the
    // result is 254 bytes long, one under the limit.
    QTest::newRow("cut between two-byte letters") << e.repeated(127) << QString() << 255 << 0
                                                  << e.repeated(125) + QStringLiteral(" (1)");
    // 251 bytes hold 62 whole faces (248 bytes). Cutting by UTF-16 units could leave half a pair,
    // which is no valid text.
    QTest::newRow("never inside a surrogate pair") << face.repeated(63) << QString() << 255 << 0
                                                   << face.repeated(62) + QStringLiteral(" (1)");
    // The plain name and numbers 1 to 9 are taken. " (10)" has 5 bytes, so the base shrinks to 250
    // where the earlier numbers left it 251.
    QTest::newRow("tenth number needs a byte more") << QString(253, QLatin1Char('x')) << QString() << 255 << 9
                                                    << QString(250, QLatin1Char('x')) + QStringLiteral(" (10)");
    // The ending has 15 bytes and is never cut: 248 - 15 = 233 are left for the base, so it is
    // shortened even though no name is taken.
    QTest::newRow("archive name") << QString(240, QLatin1Char('x')) << QStringLiteral(".klipzarproject") << 248
                                  << -1 << QString(233, QLatin1Char('x')) + QStringLiteral(".klipzarproject");
    QTest::newRow("archive name, taken") << QString(240, QLatin1Char('x')) << QStringLiteral(".klipzarproject")
                                         << 248 << 0
                                         << QString(229, QLatin1Char('x')) + QStringLiteral(" (1).klipzarproject");
    // The plain name still fits as "Tri" plus 252 bytes, but it is taken. The number and the
    // ending alone need 4 + 252 = 256 bytes, so the answer is an empty string.
    QTest::newRow("no room at all") << QStringLiteral("Trip") << QString(252, QLatin1Char('e')) << 255 << 0
                                    << QString();
}

void TestProjectName::freeNameShortensTheBaseSoThatTheNumberFits()
{
    QFETCH(QString, base);
    QFETCH(QString, ending);
    QFETCH(int, maxBytes);
    QFETCH(int, taken);
    QFETCH(QString, expected);
    QStringList existing;
    // The taken names go through fitted() too, since a long base exists only in its shortened
    // form; otherwise the search would never meet them.
    if (taken >= 0)
        existing << ProjectName::fitted(base, ending, maxBytes);
    for (int n = 1; n <= taken; ++n)
        existing << ProjectName::fitted(base, QStringLiteral(" (%1)").arg(n) + ending, maxBytes);
    const QString name =
        ProjectName::firstFree(base, ending, [&existing](const QString &candidate) { return existing.contains(candidate); },
                               maxBytes);
    QCOMPARE(name, expected);
    QVERIFY(name.toUtf8().size() <= maxBytes);
    // An ending is left out here because its rows test the byte limit of the whole, not the rule
    // for bare names.
    if (!name.isEmpty() && ending.isEmpty())
        QVERIFY(ProjectName::isValid(name));

    // The same rule on disk, for the directory names of imports and copies.
    if (ending.isEmpty() && maxBytes == ProjectName::kMaxBytes && !expected.isEmpty()) {
        QTemporaryDir directory;
        // The fresh directory holds exactly the taken names, so looking on disk must lead to the
        // same answer as the list did.
        for (const QString &entry : qAsConst(existing))
            QVERIFY(QDir(directory.path()).mkdir(entry));
        QCOMPARE(ProjectName::firstFreeIn(directory.path(), base), expected);
    }
}

KLZ_TEST_GUILESS_MAIN(TestProjectName)
#include "tst_projectname.moc"
