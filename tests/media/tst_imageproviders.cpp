// The three image providers: library pictures through "ios-asset" with the progress HUD while they are brought
// here, picture files through "full-scrn", both capped at the screen's side; and the placeholders of "ios-artwork"
// by requested size and pixel ratio, with the edge the music library is asked for.
#include "media/artworkimageprovider.h"
#include "media/assetimageprovider.h"
#include "media/localfileimageprovider.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/photolibraryfixture.h"

#include <QtTest>

using KlzTest::ScriptedLibrarySource;

// Every test here builds its own provider, calls requestImage on it directly without a QML engine,
// and checks the returned image, in most cases against the size written through the pointer. A
// slot ending in _data fills a table first, and Qt Test then calls the slot of the same name once
// per row. initTestCase runs before them all and makes the fixture library that the "Pictures/..."
// ids are looked up in. The library source is state outside the providers, so the HUD test that
// swaps it also resets it. The artwork tests pass a lambda in place of the music library and need
// no songs.
class TestImageProviders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void libraryPicturesAreCappedAtTheScreen_data();
    void libraryPicturesAreCappedAtTheScreen();
    void libraryTransfersShowAndHideTheProgressHud();
    void pictureFilesAreCappedAtTheScreen_data();
    void pictureFilesAreCappedAtTheScreen();
    void artworkFallsBackToThePlaceholderOfItsSize_data();
    void artworkFallsBackToThePlaceholderOfItsSize();
    void artworkIsAskedAtTheLargerRequestedSide_data();
    void artworkIsAskedAtTheLargerRequestedSide();
};

void TestImageProviders::initTestCase()
{
    // A failed check in initTestCase returns at once and makes Qt Test skip the test functions, so
    // nothing runs against directories that were not isolated.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(KlzTest::makeFixtureLibrary());
}

void TestImageProviders::libraryPicturesAreCappedAtTheScreen_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("size");
    // The longer side meets the cap of 1280 and the other keeps the 4:3 shape: 1280 * 3 / 4 = 960.
    // The sideways photo is measured after turning, so there the height meets the cap.
    QTest::newRow("large photo") << "Pictures/Trips/photo.jpg" << QSize(1280, 960);
    QTest::newRow("large photo stored sideways") << "Pictures/Trips/turned.jpg" << QSize(960, 1280);
    QTest::newRow("small picture") << "Pictures/red.png" << QSize(64, 36);
    // The size is (0, 0) and not QSize(), because a null QImage reports 0 x 0 while a default
    // QSize is -1 x -1.
    QTest::newRow("unknown") << "Pictures/gone.png" << QSize(0, 0);
}

void TestImageProviders::libraryPicturesAreCappedAtTheScreen()
{
    QFETCH(QString, id);
    QFETCH(QSize, size);
    AssetImageProvider provider(1280, nullptr, nullptr);
    // No image has this size, so the comparison below proves that the provider wrote the value,
    // even for the unknown id.
    QSize reported(-5, -5);
    // The requested 50 x 50 has no effect: the large photo still comes back as 1280 x 960.
    const QImage image = provider.requestImage(id, &reported, QSize(50, 50));
    QCOMPARE(reported, size);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.isNull(), size.isEmpty());
}

void TestImageProviders::libraryTransfersShowAndHideTheProgressHud()
{
    auto source = std::make_shared<ScriptedLibrarySource>();
    source->setProgress(QStringLiteral("Pictures/red.png"), {0.25, 0.75});
    PhotoLibrary_setSource(source);
    // Declared before the provider because both callbacks hold a reference to it, so it outlives
    // them.
    QStringList hud;
    AssetImageProvider provider(
        1280,
        [&hud](const QString &message, float progress) {
            // 0.25 and 0.75 are exact in binary, so widening the float to double adds no stray
            // digits to the text.
            hud.append(QStringLiteral("%1 %2").arg(message).arg(double(progress)));
        },
        [&hud] { hud.append(QStringLiteral("hidden")); });
    QVERIFY(!provider.requestImage(QStringLiteral("Pictures/red.png"), nullptr, QSize()).isNull());
    PhotoLibrary_setSource(nullptr);
    // Nothing waits for events before this, so the callbacks must have run by the time
    // requestImage returned, with the hiding last.
    QCOMPARE(hud, (QStringList{"Reading from the library... 0.25", "Reading from the library... 0.75", "hidden"}));
}

void TestImageProviders::pictureFilesAreCappedAtTheScreen_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QSize>("size");
    // 4000 x 3000 under a cap of 800 is scaled by 0.2 to 800 x 600. Orientation 6 means a quarter
    // turn, which swaps the sides to 600 x 800.
    QTest::newRow("large photo") << "photo_4000x3000.jpg" << QSize(800, 600);
    QTest::newRow("large photo stored sideways") << "photo_4000x3000_orientation6.jpg" << QSize(600, 800);
    QTest::newRow("smaller than the screen: its own size") << "still_quadrants.png" << QSize(64, 36);
}

void TestImageProviders::pictureFilesAreCappedAtTheScreen()
{
    QFETCH(QString, fixture);
    QFETCH(QSize, size);
    LocalFileImageProvider provider(800);
    QSize reported(-5, -5);
    QCOMPARE(provider.requestImage(KlzTest::fixturePath(fixture), &reported, QSize(10, 10)).size(), size);
    QCOMPARE(reported, size);

    // An unreadable file gives nothing and leaves the size alone.
    reported = QSize(-5, -5);
    QVERIFY(provider.requestImage(KlzTest::fixturePath("corrupt.png"), &reported, QSize()).isNull());
    QCOMPARE(reported, QSize(-5, -5));
}

void TestImageProviders::artworkFallsBackToThePlaceholderOfItsSize_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    const QString small = QStringLiteral(":/images/media-explorer/audio_placeholder_dark");
    const QString large = QStringLiteral(":/images/media-explorer/music_preview_artwork_preview");
    // The small placeholder is 60 pixels times the ratio: 60, 120, 180. The large one takes over
    // when both sides reach 512, so 600 x 511 stays small.
    QTest::newRow("100 on a 1x screen") << 1.0 << QSize(100, 100) << small << QSize(60, 60);
    QTest::newRow("100 on a 2x screen") << 2.0 << QSize(100, 100) << small + "@2x" << QSize(120, 120);
    QTest::newRow("100 on a 3x screen") << 3.0 << QSize(100, 100) << small + "@3x" << QSize(180, 180);
    QTest::newRow("one side below 512") << 3.0 << QSize(600, 511) << small + "@3x" << QSize(180, 180);
    QTest::newRow("600 x 600") << 3.0 << QSize(600, 600) << large << QSize(600, 600);
    QTest::newRow("no requested size") << 1.0 << QSize() << small << QSize(60, 60);
}

void TestImageProviders::artworkFallsBackToThePlaceholderOfItsSize()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, requested);
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    // The lambda finds no cover for any id, which forces the placeholder.
    ArtworkImageProvider provider([](const QString &, int) { return QImage(); }, ratio);
    QSize reported;
    // Twice: the second answer comes from the placeholder loaded by the first.
    for (int round = 0; round < 2; ++round) {
        const QImage image = provider.requestImage(QStringLiteral("18446744073709551615"), &reported, requested);
        QCOMPARE(image.size(), size);
        QCOMPARE(reported, size);
        // QImage's comparison treats different formats as unequal, so both sides are converted to
        // one format first.
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), QImage(resource).convertToFormat(QImage::Format_ARGB32));
    }
}

void TestImageProviders::artworkIsAskedAtTheLargerRequestedSide_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<int>("edge");
    QTest::newRow("square") << QSize(300, 300) << 300;
    QTest::newRow("taller") << QSize(100, 240) << 240;
    // Without a usable side, whether the size is invalid or zero, the edge falls back to 128.
    QTest::newRow("none") << QSize() << 128;
    QTest::newRow("zero") << QSize(0, 0) << 128;
}

void TestImageProviders::artworkIsAskedAtTheLargerRequestedSide()
{
    QFETCH(QSize, requested);
    QFETCH(int, edge);
    QString askedId;
    int askedEdge = 0;
    QImage cover(32, 32, QImage::Format_RGB32);
    cover.fill(Qt::darkCyan);
    ArtworkImageProvider provider(
        [&](const QString &id, int side) {
            askedId = id;
            askedEdge = side;
            return cover;
        },
        1.0);
    QSize reported;
    // The 32 x 32 cover comes back unscaled even when 300 is requested: the edge is passed to the
    // library, not applied to its answer.
    QCOMPARE(provider.requestImage(QStringLiteral("42"), &reported, requested), cover);
    QCOMPARE(reported, QSize(32, 32));
    QCOMPARE(askedId, QStringLiteral("42"));
    QCOMPARE(askedEdge, edge);

    // Without a music library every item shows a placeholder.
    ArtworkImageProvider noLibrary(nullptr, 1.0);
    QVERIFY(!noLibrary.requestImage(QStringLiteral("42"), nullptr, requested).isNull());
}

KLZ_TEST_MAIN(TestImageProviders)
#include "tst_imageproviders.moc"
