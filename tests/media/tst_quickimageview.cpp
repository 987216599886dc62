// The ImageView item: thumbnails fetched at the shown size, results of older identifiers never shown whatever order
// the jobs finish in, a view destroyed while its job runs, clearing, the colour picker, and the three fill modes
// painted.
#include "media/quickimageview.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/frameindex.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/photolibraryfixture.h"

#include <QPainter>
#include <QThreadPool>
#include <QtTest>

using KlzTest::ScriptedLibrarySource;

namespace {
// The fixture pictures of one colour each.
QColor colourOf(const QString &id)
{
    if (id == QLatin1String("Pictures/red.png"))
        return Qt::red;
    if (id == QLatin1String("Pictures/Trips/2024/green.jpg"))
        return Qt::green;
    return Qt::transparent;
}

// Which of those pictures an image is; empty for none.
QString idOfPicture(const QImage &image)
{
    // An empty string and not a marker text, so that a view without a picture compares equal to a
    // view without an identifier.
    if (image.isNull())
        return QString();
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    for (const char *id : {"Pictures/red.png", "Pictures/Trips/2024/green.jpg"}) {
        const QColor expected = colourOf(QString::fromLatin1(id));
        // The green picture is a JPEG, which need not give back exact values, so a channel may be
        // off by up to 15: (3, 250, 6) still counts as green.
        if (qAbs(centre.red() - expected.red()) < 16 && qAbs(centre.green() - expected.green()) < 16
            && qAbs(centre.blue() - expected.blue()) < 16)
            return QString::fromLatin1(id);
    }
    return QStringLiteral("(another picture)");
}

// Waits for the global thread pool, then processes events twice: results posted to this thread
// arrive only when events are processed, and the second pass takes what handlers of the first one
// posted. Returns false when jobs still run after 10 seconds.
bool settle()
{
    const bool done = QThreadPool::globalInstance()->waitForDone(10000);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return done;
}

// Calls paint() directly, so no window or scene is needed. The item must have its size by then,
// since the canvas takes its width and height from it. The transparent fill makes unpainted pixels
// recognisable.
QImage painted(QuickImageView &view)
{
    QImage canvas(int(view.width()), int(view.height()), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    view.paint(&painter);
    return canvas;
}
} // namespace

// Runs against a scripted library whose jobs can be stopped at a gate per identifier. Calling
// holdAtGate() before the identifier is set and openGate() afterwards fixes the order in which
// jobs finish.
class TestQuickImageView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void olderResultsNeverShowWhateverOrderTheyFinishIn_data();
    void olderResultsNeverShowWhateverOrderTheyFinishIn();
    void aViewDestroyedWhileItsJobRunsIsLeftAlone();
    void anEmptyIdentifierClearsThePicture();
    void clearingTheOtherKindOfIdentifierLeavesTheLoadAlone_data();
    void clearingTheOtherKindOfIdentifierLeavesTheLoadAlone();
    void thumbnailsAreFetchedAtTheShownSize();
    void videosShowTheirFirstFrame();
    void colourAtAPosition_data();
    void colourAtAPosition();
    void fillModesPaint_data();
    void fillModesPaint();

private:
    std::shared_ptr<ScriptedLibrarySource> m_source;
};

void TestQuickImageView::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(KlzTest::makeFixtureLibrary());
}

// Each test row gets a new source, so a gate held in one row has no effect on the next.
void TestQuickImageView::init()
{
    m_source = std::make_shared<ScriptedLibrarySource>();
    PhotoLibrary_setSource(m_source);
}

void TestQuickImageView::cleanup()
{
    PhotoLibrary_setSource(nullptr);
}

// The view gets ids in this order; held names those whose jobs wait at the gate, and releaseOrder
// is the order their gates open. In "slow old, fast new" red waits, green loads, then red finishes
// last and must not replace green.
void TestQuickImageView::olderResultsNeverShowWhateverOrderTheyFinishIn_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("releaseOrder");
    const QString red = QStringLiteral("Pictures/red.png");
    const QString green = QStringLiteral("Pictures/Trips/2024/green.jpg");
    QTest::newRow("slow old, fast new") << QStringList{red, green} << QStringList{red} << QStringList{red};
    QTest::newRow("fast old, slow new") << QStringList{red, green} << QStringList{green} << QStringList{green};
    QTest::newRow("both slow, new first") << QStringList{red, green} << QStringList{red, green}
                                          << QStringList{green, red};
    QTest::newRow("both slow, old first") << QStringList{red, green} << QStringList{red, green}
                                          << QStringList{red, green};
    // Red is wanted again by the time green is let go, so the view must end on red although
    // green's job finishes last.
    QTest::newRow("back to the first, the middle one slow")
        << QStringList{red, green, red} << QStringList{green} << QStringList{green};
}

void TestQuickImageView::olderResultsNeverShowWhateverOrderTheyFinishIn()
{
    QFETCH(QStringList, ids);
    QFETCH(QStringList, held);
    QFETCH(QStringList, releaseOrder);
    QuickImageView view;
    // Each picture shown, and the identifier the view had at that moment.
    QStringList mismatches;
    // Runs at each change, so a wrong picture shown for a moment is caught even when the final one
    // is right. A change to no picture while an identifier is set counts as a mismatch too, since
    // the empty string differs from it.
    connect(&view, &QuickImageView::imageChanged, this, [&] {
        if (idOfPicture(view.image()) != view.imgId().toString())
            mismatches.append(idOfPicture(view.image()) + QStringLiteral(" shown for ") + view.imgId().toString());
    });
    // The gates close before the first identifier is set; a job started earlier could run past
    // them.
    for (const QString &id : held)
        m_source->holdAtGate(id);
    for (const QString &id : ids) {
        view.setImgId(id);
        // Give a job that is not held the time to finish before the identifier moves on.
        QTest::qWait(held.contains(id) ? 20 : 200);
    }
    for (const QString &id : releaseOrder) {
        m_source->openGate(id);
        QTest::qWait(100);
    }
    QVERIFY(settle());
    QCOMPARE(idOfPicture(view.image()), ids.last());
    QCOMPARE(mismatches, QStringList());
}

void TestQuickImageView::aViewDestroyedWhileItsJobRunsIsLeftAlone()
{
    m_source->holdAtGate(QStringLiteral("Pictures/red.png"));
    auto *view = new QuickImageView;
    view->setImgId(QStringLiteral("Pictures/red.png"));
    QTest::qWait(20);
    delete view;
    m_source->openGate(QStringLiteral("Pictures/red.png"));
    // The job ends after the view is gone. A touch of the deleted view would show as a crash here,
    // not as a failed comparison.
    QVERIFY(settle());
}

void TestQuickImageView::anEmptyIdentifierClearsThePicture()
{
    QuickImageView view;
    view.setImgId(QStringLiteral("Pictures/red.png"));
    QTRY_VERIFY_WITH_TIMEOUT(!view.image().isNull(), 10000);
    // Set up after the load, so it counts the clearing alone. The checks follow without processing
    // events: the picture has to be gone when setImgId() returns.
    QSignalSpy cleared(&view, &QuickImageView::imageChanged);
    view.setImgId(QString());
    QVERIFY(view.image().isNull());
    QCOMPARE(cleared.count(), 1);
}

void TestQuickImageView::clearingTheOtherKindOfIdentifierLeavesTheLoadAlone_data()
{
    // A menu row sets one identifier and empties the other, in either order, as album covers of both kinds do.
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("otherFirst");
    QTest::newRow("a picture, then no video") << true << false;
    QTest::newRow("no video, then a picture") << true << true;
    QTest::newRow("a video, then no picture") << false << false;
}

void TestQuickImageView::clearingTheOtherKindOfIdentifierLeavesTheLoadAlone()
{
    QFETCH(bool, picture);
    QFETCH(bool, otherFirst);
    const QString id = picture ? QStringLiteral("Pictures/red.png") : QStringLiteral("Videos/clip.mp4");
    // The thumbnail's job is still on its way when the other identifier is emptied.
    m_source->holdAtGate(id);
    QuickImageView view;
    const auto setOther = [&] { picture ? view.setVideoId(QString()) : view.setImgId(QString()); };
    if (otherFirst)
        setOther();
    picture ? view.setImgId(id) : view.setVideoId(id);
    if (!otherFirst)
        setOther();
    QTest::qWait(50);
    m_source->openGate(id);
    QVERIFY(settle());
    // For the video it is enough that some picture arrived, as idOfPicture() knows just the two
    // one-colour pictures.
    QVERIFY(!view.image().isNull());
    if (picture)
        QCOMPARE(idOfPicture(view.image()), id);
}

void TestQuickImageView::thumbnailsAreFetchedAtTheShownSize()
{
    QuickImageView view;
    // 128 points unless told otherwise, times the screen's ratio (1 on the test display).
    view.setImgId(QStringLiteral("Pictures/Trips/photo.jpg"));
    // The requested size is that of the shorter side: 170 x 128 here for a wide picture, 80 x 106
    // below for a tall one.
    QTRY_COMPARE_WITH_TIMEOUT(view.image().size(), QSize(170, 128), 10000);
    view.setRequestThumbnailSize(80);
    // Zero and negative sizes are ignored, so 80 stays in force for the next picture.
    view.setRequestThumbnailSize(0);
    view.setRequestThumbnailSize(-3);
    QCOMPARE(view.requestThumbnailSize(), 80);
    view.setImgId(QStringLiteral("Pictures/Trips/turned.jpg"));
    QTRY_COMPARE_WITH_TIMEOUT(view.image().size(), QSize(80, 106), 10000);
}

void TestQuickImageView::videosShowTheirFirstFrame()
{
    QuickImageView view;
    view.setRequestThumbnailSize(90);
    view.setVideoId(QStringLiteral("Videos/clip.mp4"));
    QTRY_VERIFY_WITH_TIMEOUT(!view.image().isNull(), 10000);
    QCOMPARE(view.image().size(), QSize(160, 90));
    QCOMPARE(KlzTest::readFrameIndex(view.image()), 0);
}

void TestQuickImageView::colourAtAPosition_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QColor>("colour");
    // Positions run from 0 to 1 and are scaled by width - 1 and height - 1, then cut to whole
    // pixels. On the 100 x 50 picture 0.999 gives 98.9 and 48.95, thus (98, 48), while 1.0 reaches
    // the last pixel.
    QTest::newRow("far corner reads pixel (99, 49)") << 1.0f << 1.0f << QColor(Qt::blue);
    QTest::newRow("origin") << 0.0f << 0.0f << QColor(Qt::red);
    QTest::newRow("truncated to (98, 48)") << 0.999f << 0.999f << QColor(Qt::green);
    QTest::newRow("outside") << 1.5f << 0.0f << QColor();
}

void TestQuickImageView::colourAtAPosition()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QColor, colour);
    QuickImageView view;
    QVERIFY(!view.getColorAtPosition(0.5f, 0.5f).isValid());
    QImage picture(100, 50, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(99, 49, Qt::blue);
    view.setImage(picture);
    QCOMPARE(view.getColorAtPosition(x, y), colour);
}

void TestQuickImageView::fillModesPaint_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    // A 400 x 100 picture of four bands (red, green, blue, white) in a 100 x 100 item.
    const int stretch = QuickImageView::FILLMODE_STRETCH;
    const int fit = QuickImageView::FILLMODE_PRESERVE_ASPECT_FIT;
    const int crop = QuickImageView::FILLMODE_PRESERVE_ASPECT_CROP;
    // Each band of 100 pixels shrinks to 25, so x = 12 lies in the middle of red and x = 88 in the
    // middle of white.
    QTest::newRow("stretch: all four bands, full height") << stretch << QPoint(12, 5) << QColor(Qt::red);
    QTest::newRow("stretch: white at the right") << stretch << QPoint(88, 95) << QColor(Qt::white);
    // Scaled by a quarter the picture is 100 x 25 and covers about y = 37 to 62, so rows 20 and 80
    // keep the canvas's transparent fill.
    QTest::newRow("fit: empty above") << fit << QPoint(50, 20) << QColor(Qt::transparent);
    QTest::newRow("fit: 100 x 25 in the middle") << fit << QPoint(12, 50) << QColor(Qt::red);
    QTest::newRow("fit: empty below") << fit << QPoint(50, 80) << QColor(Qt::transparent);
    // At full height the picture stays 400 wide and the item shows its middle, x = 150 to 250:
    // item x = 25 is picture x = 175, green, and 75 is 225, blue.
    QTest::newRow("crop: the central part, green on the left") << crop << QPoint(25, 10) << QColor(Qt::green);
    QTest::newRow("crop: blue on the right") << crop << QPoint(75, 90) << QColor(Qt::blue);
}

void TestQuickImageView::fillModesPaint()
{
    QFETCH(int, mode);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QImage picture(400, 100, QImage::Format_ARGB32);
    const QColor bands[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    for (int band = 0; band < 4; ++band) {
        for (int x = band * 100; x < band * 100 + 100; ++x) {
            for (int y = 0; y < 100; ++y)
                picture.setPixelColor(x, y, bands[band]);
        }
    }
    QuickImageView view;
    view.setSize(QSizeF(100, 100));
    view.setImage(picture);
    view.setMode(QuickImageView::ImageView_FillMode(mode));
    // An exact comparison works because the sample points keep away from the band edges, where
    // smooth scaling could mix two colours.
    QCOMPARE(painted(view).pixelColor(at), colour);
}

KLZ_TEST_MAIN(TestQuickImageView)
#include "tst_quickimageview.moc"
