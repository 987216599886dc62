// The font models of the text inspector: the installed families and styles, a font the user imports (a copy of
// DejaVu Sans) listed by the user model, first, and no longer by the system model, and the look-up both share.
#include "app/fontrows.h"
#include "app/quickapp.h"
#include "app/systemfontsmodel.h"
#include "app/userfontsmodel.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/isolateduser.h"

#include <QAbstractItemModelTester>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using Rows = QVector<QPair<QString, QString>>;

// The models hold one row per font style, so a family with Book and Bold comes up twice here;
// removing the duplicates leaves each family once, in the order of its first row.
QStringList familiesOf(const QAbstractItemModel &model)
{
    QStringList families;
    for (int row = 0; row < model.rowCount(); ++row)
        families.append(model.index(row, 0).data(SystemFontsModel::FamilyNameRole).toString());
    families.removeDuplicates();
    return families;
}
} // namespace

// Qt Test runs the slots in the order they are declared, and the import test leaves its font
// registered for the rest of the process. The count of system rows therefore has to run first:
// afterwards the font database still names DejaVu Sans, while a new system model leaves it out.
class TestFontModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void systemFontsListEveryInstalledFamilyAndStyle();
    void anImportedFontIsListedByTheUserModelOnly();
    void lookUpFindsTheRememberedRow_data();
    void lookUpFindsTheRememberedRow();

private:
    // Created once in initTestCase and kept for all tests; the import test copies its font through
    // it.
    std::unique_ptr<QuickApp> m_app;
};

void TestFontModels::initTestCase()
{
    // The directories are redirected before the application object exists, and an empty answer
    // stops the run here. The two names below become part of Qt's per-application paths, so they
    // too are set before QuickApp is made.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
    m_app = std::make_unique<QuickApp>();
}

void TestFontModels::systemFontsListEveryInstalledFamilyAndStyle()
{
    SystemFontsModel model;
    // The tester checks the model's indexes, parents and row counts by itself and reports a broken
    // rule as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QFontDatabase database;
    int expectedRows = 0;
    // The expected count comes straight from the font database: a family with four styles adds
    // four rows, while private families and those whose name starts with a dot add none.
    for (const QString &family : database.families()) {
        if (!family.startsWith(QLatin1Char('.')) && !database.isPrivateFamily(family))
            expectedRows += database.styles(family).size();
    }
    QCOMPARE(model.rowCount(), expectedRows);
    QVERIFY(familiesOf(model).contains(QStringLiteral("DejaVu Serif")));
    const int bold = model.findFont(QStringLiteral("DejaVu Serif"), QStringLiteral("Bold"));
    // A miss is -1, so the row is checked before an index is built from it.
    QVERIFY(bold >= 0);
    QCOMPARE(model.index(bold, 0).data(SystemFontsModel::StyleNameRole).toString(), QStringLiteral("Bold"));
    QCOMPARE(model.roleNames().value(SystemFontsModel::FamilyNameRole), QByteArray("familyName"));
    QCOMPARE(model.roleNames().value(SystemFontsModel::StyleNameRole), QByteArray("styleName"));
    QVERIFY(!model.index(0, 0).data(Qt::UserRole + 2).isValid());
}

void TestFontModels::anImportedFontIsListedByTheUserModelOnly()
{
    UserFontsModel user;
    QCOMPARE(user.rowCount(), 0);
    // Shows that the system model lists the family before the import, so its absence further down
    // can only come from the import.
    QVERIFY(familiesOf(SystemFontsModel()).contains(QStringLiteral("DejaVu Sans")));

    QTemporaryDir picked;
    // The file name differs from the family name, so the checks below can tell the two roles
    // apart.
    const QString font = picked.filePath(QStringLiteral("MySans.ttf"));
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), font));
    // The spy is connected before the copy is requested. Its wait() succeeds only for a signal
    // that arrives while it waits, so the completion has to come through the event loop.
    QSignalSpy copied(m_app.get(), &QuickApp::copyFilesIntoAppCompleted);
    m_app->copyFilesIntoApp({QUrl::fromLocalFile(font).toString()});
    QVERIFY(copied.wait(10000));

    // Spying starts only after the copy, so the count of one belongs to refresh() alone.
    QSignalSpy reset(&user, &QAbstractItemModel::modelReset);
    user.refresh();
    QCOMPARE(reset.count(), 1);
    // One row per style the family has in the font database (the system's DejaVu Sans lends the file its styles).
    QCOMPARE(user.rowCount(), QFontDatabase().styles(QStringLiteral("DejaVu Sans")).size());
    for (int row = 0; row < user.rowCount(); ++row) {
        const QModelIndex index = user.index(row, 0);
        QCOMPARE(index.data(UserFontsModel::FamilyNameRole).toString(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(index.data(UserFontsModel::FileNameRole).toString(), QStringLiteral("MySans.ttf"));
    }
    QCOMPARE(user.roleNames().value(UserFontsModel::FileNameRole), QByteArray("fileName"));
    const int book = user.findFont(QStringLiteral("DejaVu Sans"), QStringLiteral("Book"));
    QVERIFY(book >= 0);
    QCOMPARE(user.index(book, 0).data(UserFontsModel::StyleNameRole).toString(), QStringLiteral("Book"));

    // A system model made now leaves the family to the user model; other DejaVu families stay.
    SystemFontsModel system;
    QVERIFY(!familiesOf(system).contains(QStringLiteral("DejaVu Sans")));
    // The list is searched for whole names, so this also shows that hiding DejaVu Sans does not
    // hide families that merely begin with it.
    QVERIFY(familiesOf(system).contains(QStringLiteral("DejaVu Sans Mono")));
    QCOMPARE(system.findFont(QStringLiteral("DejaVu Sans"), QStringLiteral("Book")), -1);

    // A new user model starts with what the application has registered.
    QCOMPARE(UserFontsModel().rowCount(), user.rowCount());
}

void TestFontModels::lookUpFindsTheRememberedRow_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("row");
    QTest::newRow("a named style") << "Sans" << "Bold" << 1;
    // An empty style stands for Regular: Sans has Light at row 0, Bold at 1 and Regular at 2, so
    // the answer is 2. Mono in the next case has only Book and Bold, which gives -1 and not its
    // first row, 3.
    QTest::newRow("no style finds Regular, not the first row") << "Sans" << "" << 2;
    QTest::newRow("no style and no Regular") << "Mono" << "" << -1;
    // Bold occurs at row 1 for Sans and at row 4 for Mono; family and style have to match in the
    // same row.
    QTest::newRow("the family's own row, not another's") << "Mono" << "Bold" << 4;
    QTest::newRow("family case matters") << "sans" << "Bold" << -1;
    QTest::newRow("style case matters") << "Sans" << "bold" << -1;
    QTest::newRow("unknown family") << "Serif" << "Regular" << -1;
}

void TestFontModels::lookUpFindsTheRememberedRow()
{
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(int, row);
    // The row numbers expected by the data function are positions in this list, counted from 0, so
    // a change of its order changes them too.
    const Rows rows{{"Sans", "Light"}, {"Sans", "Bold"}, {"Sans", "Regular"}, {"Mono", "Book"}, {"Mono", "Bold"}};
    // findFontRow reads a row only through these two functions, which lets plain pairs stand in
    // for the rows of a model.
    const auto familyOf = [](const QPair<QString, QString> &r) { return r.first; };
    const auto styleOf = [](const QPair<QString, QString> &r) { return r.second; };
    QCOMPARE(findFontRow(rows, family, style, familyOf, styleOf), row);
}

KLZ_TEST_MAIN(TestFontModels)
#include "tst_fontmodels.moc"
