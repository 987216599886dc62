// The photo library's pickers, grids and media preview as the user meets them: a window under Xvfb with the real
// models over a dated library of the test's own, driven by the mouse on items found by objectName and checked by
// what the window shows and what the documents report: albums and the remembered album, rows newest first with
// their date label, the days menu, the press-and-hold preview, a tap handing the picture or video on, a drag out of
// the explorer's grid, a file copied in while open, a picker opened during the library's walk or on an empty
// library, a damaged file, and the preview playing a clip and a song; a turned video played upright; damaged files
// that say what is wrong and are never handed on; pictures whose headers declare billions of pixels, refused with
// the process's memory bounded.
#include "app/contextobjects.h"
#include "app/qmltypes.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"
#include "media/photolibrary.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "app/services/util.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/hostilepictures.h"
#include "tests/testkit/photolibraryfixture.h"
#include "tools/editorprobe/mediadrag.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMimeData>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestMediaPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pictureGridListsTheAlbumNewestFirstWithItsDates();
    void theDaysMenuJumpsToADay();
    void theAlbumMenuChangesAlbumAndIsRemembered();
    void aTapCopiesThePictureIntoTheProjectAndHandsItOn();
    void pressAndHoldShowsThePictureUntilReleased();
    void aFileCopiedInWhileOpenAppearsAndADamagedOneShowsUnavailable();
    void aPickerOpenedDuringTheWalkShowsTheWholeAlbumAtOnce();
    void theAlbumTabTappedDuringTheWalkOpensItsMenuWithoutMoving();
    void theStickersPageReopensAtItsScrollPosition();
    void aPickerOpenedOnAnEmptyLibraryShowsThePicturesCopiedIn();
    void aVideoTapOpensThePlayerAndChooseHandsItOn();
    void explorerCellsHandOnATapAndDragOutWithTheirAsset();
    void thePreviewPlaysAClipAndASongAndItsBarSeeks();
    void aTurnedVideoPlaysUprightInThePicker();
    void aDamagedFileSaysWhatIsWrongAndIsNeverHandedOn();
    void picturesDeclaringBillionsOfPixelsAreRefusedInBoundedMemory();

private:
    QQuickItem *open(const QString &name, const QVariantMap &properties = {});
    QVariantList log() const;
    QQuickItem *cellOf(const QString &id) const;
    QQuickItem *grid() const;
    // Many pictures older than the dated ones, so that the library's walk takes a while: their number.
    int placeManyOlderPictures();

    ContextObjects *m_objects = nullptr;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<KlzTest::WindowDriver> m_ui;
    QTemporaryDir m_project;
};

void TestMediaPickers::initTestCase()
{
    QVERIFY(m_project.isValid());
    registerQmlTypes();
    m_objects = new ContextObjects;
    m_objects->app.setAnimationEnabled(false);
    m_view = std::make_unique<QQuickView>();
    m_objects->publish(m_view->engine()->rootContext());
    installImageProviders(*m_view->engine(), m_objects->app);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setSource(QUrl::fromLocalFile(QStringLiteral(KLZ_PICKER_HOST)));
    QCOMPARE(m_view->status(), QQuickView::Ready);
    m_view->resize(1100, 900);
    m_objects->app.setRootView(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_ui = std::make_unique<KlzTest::WindowDriver>(m_view.get());
}

void TestMediaPickers::init()
{
    QVERIFY(KlzTest::makeDatedFixtureLibrary());
}

void TestMediaPickers::cleanup()
{
    QMetaObject::invokeMethod(m_view->rootObject(), "close");
    QTest::qWait(50);
    // Each case starts on the first album's page at its top, whatever the one before chose.
    for (const char *key : {"imagePickerMediaImagesFolderIndex", "imagePickerMediaImagesFolderName",
                            "imagePickerTabIndex", "imagePickerContentOffset"})
        QSettings().remove(key);
}

void TestMediaPickers::cleanupTestCase()
{
    m_objects->app.setRootView(nullptr);
    m_view.reset();
    delete m_objects;
}

QQuickItem *TestMediaPickers::open(const QString &name, const QVariantMap &properties)
{
    QVariant shown;
    QMetaObject::invokeMethod(m_view->rootObject(), "open", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, name),
                              Q_ARG(QVariant, properties));
    // Popups are no items: only the preview view comes back.
    return qobject_cast<QQuickItem *>(shown.value<QObject *>());
}

QVariantList TestMediaPickers::log() const
{
    return m_view->rootObject()->property("log").toList();
}

QQuickItem *TestMediaPickers::grid() const
{
    QQuickItem *images = m_ui->find(QStringLiteral("mediaImagesGrid"));
    return images ? images : m_ui->find(QStringLiteral("mediaVideosGrid"));
}

// The mouse area of the visible cell that shows that asset.
QQuickItem *TestMediaPickers::cellOf(const QString &id) const
{
    QQuickItem *view = grid();
    if (!view)
        return nullptr;
    const QList<QQuickItem *> cells = view->property("contentItem").value<QQuickItem *>()->childItems();
    for (QQuickItem *cell : cells) {
        if (cell->property("assetId").toString() == id && cell->isVisible())
            return m_ui->find(QStringLiteral("mediaCell"), cell);
    }
    return nullptr;
}

void TestMediaPickers::pictureGridListsTheAlbumNewestFirstWithItsDates()
{
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QQuickItem *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((view = grid()) && view->property("count").toInt() == 7, 5000);
    QCOMPARE(m_ui->find("pickerAlbumTab")->property("text").toString(), QString("All Photos"));
    // On a tablet six cells a row: the newest picture first, the oldest last; all seven fit.
    QCOMPARE(view->property("cellEdge").toInt(), int(view->width()) / 6);
    QQuickItem *first = cellOf("Pictures/Trips/turned.jpg");
    QQuickItem *last = cellOf("Pictures/Trips/photo.jpg");
    QVERIFY(first && last);
    QVERIFY(first->mapToScene(QPointF()).y() < last->mapToScene(QPointF()).y());
    QCOMPARE(m_ui->find("mediaGridDateText")->property("text").toString(), QString("Dec 31, 2023 - Jun 15, 2024"));
    QVERIFY(m_ui->grab("pickers-pictures"));
}

void TestMediaPickers::theDaysMenuJumpsToADay()
{
    // Enough pictures on other days that the grid scrolls: twenty a day on Jul 1, 2 and 3, the newest of Jul 2 being
    // Zoo/58 at row index 20.
    for (int i = 0; i < 60; ++i) {
        QVERIFY(KlzTest::placeInLibrary(QStringLiteral("Pictures/Zoo/%1.png").arg(i), "still_red.png",
                                        QDateTime(QDate(2024, 7, 1 + i % 3), QTime(12, i))));
    }
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QQuickItem *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((view = grid()) && view->property("count").toInt() == 67, 5000);
    QTRY_VERIFY(m_ui->find("mediaGridDateText")->property("text").toString().startsWith("Jul"));
    const auto topOf = [&](const QString &id) {
        QQuickItem *cell = cellOf(id);
        return cell ? cell->mapToItem(view, QPointF()).y() : qreal(-1e6);
    };

    // Days: Jul 3, Jul 2, Jul 1, Jun 15, Jun 14, Jun 12, Dec 31 2023. The second puts its newest picture in the top
    // row, the day before above the view.
    QVERIFY(m_ui->click(m_ui->find("mediaGridDateLabel")));
    QQuickItem *second = m_ui->waitFor("menuCommand1");
    QVERIFY(second);
    QCOMPARE(m_ui->findObject("mediaGridDaysMenu")->property("days").toList().size(), 7);
    QVERIFY(m_ui->click(second));
    QVERIFY(m_ui->waitUntilGone("menuCommand1"));
    const qreal edge = view->property("cellEdge").toReal();
    QTRY_VERIFY(qAbs(topOf("Pictures/Zoo/58.png")) < 1);
    QVERIFY(topOf("Pictures/Zoo/59.png") <= -edge);

    // The last day cannot come to the top: the grid stops at its end, with that day's picture in view.
    QVERIFY(m_ui->click(m_ui->find("mediaGridDateLabel")));
    QVERIFY(m_ui->click(m_ui->waitFor("menuCommand6")));
    QVERIFY(m_ui->waitUntilGone("menuCommand6"));
    QTRY_VERIFY(m_ui->find("mediaGridDateText")->property("text").toString().startsWith("Dec 31, 2023"));
    const qreal top = topOf("Pictures/Trips/photo.jpg");
    QVERIFY(top >= 0 && top + edge <= view->height() + 1);
}

void TestMediaPickers::theAlbumMenuChangesAlbumAndIsRemembered()
{
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QTRY_VERIFY_WITH_TIMEOUT(grid() && grid()->property("count").toInt() == 7, 5000);
    QVERIFY(m_ui->click(m_ui->find("pickerAlbumTab")));
    QVERIFY(m_ui->click(m_ui->waitFor("menuCommand3")));
    QTRY_COMPARE(grid()->property("count").toInt(), 2);
    QCOMPARE(m_ui->find("pickerAlbumTab")->property("text").toString(), QString("Trips"));
    // Opened again: the same album.
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QTRY_VERIFY_WITH_TIMEOUT(grid() && grid()->property("count").toInt() == 2, 5000);
    QCOMPARE(m_ui->find("pickerAlbumTab")->property("text").toString(), QString("Trips"));
    QVERIFY(cellOf("Pictures/Trips/photo.jpg"));
}

void TestMediaPickers::aTapCopiesThePictureIntoTheProjectAndHandsItOn()
{
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QTRY_VERIFY_WITH_TIMEOUT(cellOf("Pictures/Trip 2/quadrants.png"), 5000);
    QVERIFY(m_ui->click(cellOf("Pictures/Trip 2/quadrants.png")));
    QTRY_COMPARE(log().size(), 1);
    const QVariantList chosen = log().at(0).toList();
    QCOMPARE(chosen.value(0).toString(), QString("didChooseImage"));
    QCOMPARE(chosen.value(1).toString(), m_project.filePath("albumPhoto-1.png"));
    QCOMPARE(chosen.value(2).toDouble(), 1.0);
    QCOMPARE(QImage(chosen.value(1).toString()).size(), QSize(64, 36));
}

void TestMediaPickers::pressAndHoldShowsThePictureUntilReleased()
{
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QTRY_VERIFY_WITH_TIMEOUT(cellOf("Pictures/Trips/turned.jpg"), 5000);
    QQuickItem *cell = cellOf("Pictures/Trips/turned.jpg");
    const QPoint at = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, at);
    QQuickItem *picture = m_ui->waitFor("mediaHoldPreviewPicture", 5000);
    QVERIFY(picture);
    QTRY_COMPARE(picture->property("status").toInt(), 1);
    // Upright by its orientation tag: taller than wide, within 70 % of the popup.
    QVERIFY(picture->height() > picture->width());
    QVERIFY(m_ui->grab("pickers-hold-preview"));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(m_ui->waitUntilGone("mediaHoldPreview"));
    QVERIFY(log().isEmpty());
}

void TestMediaPickers::aFileCopiedInWhileOpenAppearsAndADamagedOneShowsUnavailable()
{
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QTRY_VERIFY_WITH_TIMEOUT(cellOf("Pictures/broken.png"), 5000);
    QQuickItem *broken = cellOf("Pictures/broken.png")->parentItem();
    QTRY_VERIFY(m_ui->find("mediaCellUnavailable", broken));
    QVERIFY(!m_ui->find("mediaCellUnavailable", cellOf("Pictures/red.png")->parentItem()));

    QVERIFY(KlzTest::placeInLibrary("Pictures/new.png", "still_quadrants.png", QDateTime::currentDateTime()));
    QTRY_COMPARE_WITH_TIMEOUT(grid()->property("count").toInt(), 8, 5000);
    QTRY_VERIFY(cellOf("Pictures/new.png"));
}

// The picker starts the library's walk as it opens (no other lister holds one here), so it opens during the walk:
// until the walk ends it shows the spinner, and then the whole album, never a part of it. The many pictures are
// older than the dated ones, which stay on the first screen.
int TestMediaPickers::placeManyOlderPictures()
{
    const int many = 600;
    for (int i = 0; i < many; ++i) {
        if (!KlzTest::placeInLibrary(QStringLiteral("Pictures/Many/%1.png").arg(i), "still_red.png",
                                     QDateTime(QDate(2020, 1, 1), QTime(12, 0)).addSecs(-60 * i)))
            return 0;
    }
    return many;
}

void TestMediaPickers::aPickerOpenedDuringTheWalkShowsTheWholeAlbumAtOnce()
{
    const int extra = placeManyOlderPictures();
    QVERIFY(extra > 0);
    const int whole = 7 + extra;
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QSet<int> counts;
    bool spinner = false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QQuickItem *view = grid();
        if (view) {
            counts.insert(view->property("count").toInt());
            spinner = spinner || view->property("loading").toBool();
            if (view->property("count").toInt() == whole)
                break;
        }
        QTest::qWait(2);
    }
    counts.remove(0);
    QCOMPARE(counts, QSet<int>{whole});
    QVERIFY(spinner);
    QTRY_VERIFY(cellOf("Pictures/Trips/turned.jpg"));
    QCOMPARE(m_ui->find("pickerAlbumTab")->property("text").toString(), QString("All Photos"));
}

// A tap on the album tab while the walk runs is kept until the albums are known: the menu opens then, with every
// album. The album's title arriving meanwhile moves no tab, so a tap aimed at one lands on it; the arrow on the album
// tab turns over while the menu is open and back once it has closed.
void TestMediaPickers::theAlbumTabTappedDuringTheWalkOpensItsMenuWithoutMoving()
{
    QVERIFY(placeManyOlderPictures() > 0);
    QSettings().setValue("imagePickerMediaImagesFolderName", "A title longer than the first album's");
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QObject *picker = m_view->rootObject()->property("shown").value<QObject *>();
    QVERIFY(picker);
    QTRY_VERIFY(picker->property("opened").toBool());
    QQuickItem *tab = m_ui->find("pickerAlbumTab");
    QVERIFY(tab);
    const auto tabRects = [&] {
        QList<QRectF> rects{tab->mapRectToScene(tab->boundingRect())};
        for (const char *name : {"imagePickerTab1", "imagePickerTab2"}) {
            QQuickItem *other = m_ui->find(name);
            rects << (other ? other->mapRectToScene(other->boundingRect()) : QRectF());
        }
        return rects;
    };
    const QList<QRectF> before = tabRects();
    QVERIFY(m_ui->click(tab));
    // The many pictures keep the walk running past the tap on any machine seen so far; should one walk them
    // sooner, the menu opens at once and the rest still holds.
    if (picker->property("albumsListed").toBool())
        qInfo("the walk ended before the tap: the menu kept for the albums is not exercised this run");

    QQuickItem *first = m_ui->waitFor("menuCommand0", 10000);
    QVERIFY(first);
    QVERIFY(picker->property("albumsListed").toBool());
    QStringList albums;
    QMetaObject::invokeMethod(picker->property("albumsModel").value<QObject *>(), "getFolderList",
                              Q_RETURN_ARG(QStringList, albums));
    QQuickItem *trips = m_ui->find(QStringLiteral("menuCommand%1").arg(albums.indexOf("Trips")));
    QVERIFY2(trips, qPrintable(albums.join(", ")));
    QCOMPARE(m_ui->findObject("pickerAlbumMenu")->property("opened").toBool(), true);
    QCOMPARE(tab->property("text").toString(), QString("All Photos"));
    QCOMPARE(tabRects(), before);
    QQuickItem *arrow = m_ui->find("pickerMenuArrow", tab);
    QVERIFY(arrow && arrow->isVisible());
    QTRY_COMPARE(arrow->rotation(), 180.0);

    QVERIFY(m_ui->click(trips));
    QTRY_COMPARE(grid()->property("count").toInt(), 2);
    QCOMPARE(tab->property("text").toString(), QString("Trips"));
    QCOMPARE(tabRects(), before);
    QTRY_COMPARE(arrow->rotation(), 0.0);
}

// The page on show when the picker closes keeps its scroll position, here the stickers' (the first category is
// taller than the popup), not the album grid's.
void TestMediaPickers::theStickersPageReopensAtItsScrollPosition()
{
    QSettings().setValue("imagePickerTabIndex", 1);
    const auto stickersGrid = [this] {
        QQuickItem *page = m_ui->find("stickersPage");
        return page && page->isVisible() ? m_ui->find("resourceImagesGrid", page) : nullptr;
    };
    QQuickItem *list = nullptr;
    for (const bool reopened : {false, true}) {
        open("ImagePickerPopup", {{"projectDir", m_project.path()}});
        QObject *picker = m_view->rootObject()->property("shown").value<QObject *>();
        QTRY_VERIFY(picker->property("opened").toBool());
        QTRY_VERIFY((list = stickersGrid()) && list->property("contentHeight").toReal() > list->height());
        const qreal origin = list->property("originY").toReal();
        const qreal top = origin - list->property("topMargin").toReal();
        const qreal end = origin + list->property("contentHeight").toReal() + list->property("bottomMargin").toReal()
                          - list->height();
        if (reopened) {
            QTRY_COMPARE(list->property("contentY").toReal(), end);
        } else {
            QCOMPARE(list->property("contentY").toReal(), top);
            list->setProperty("contentY", end);
        }
        QMetaObject::invokeMethod(picker, "close");
        QTRY_VERIFY(!picker->property("visible").toBool());
    }
    QCOMPARE(QSettings().value("imagePickerContentOffset").toDouble(), 1.0);
}

// A library with no picture yet lists no album; the first picture copied in brings one, and the grid shows it.
void TestMediaPickers::aPickerOpenedOnAnEmptyLibraryShowsThePicturesCopiedIn()
{
    const QString pictures = PhotoLibrary::folders().value(0);
    QVERIFY(QDir(pictures).removeRecursively() && QDir().mkpath(pictures));
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QVERIFY(m_ui->waitFor("mediaGridEmpty", 5000));
    QVERIFY(KlzTest::placeInLibrary("Pictures/first.png", "still_quadrants.png", QDateTime::currentDateTime()));
    QTRY_VERIFY_WITH_TIMEOUT(cellOf("Pictures/first.png"), 5000);
    QCOMPARE(grid()->property("count").toInt(), 1);
    QVERIFY(KlzTest::placeInLibrary("Pictures/second.png", "still_red.png", QDateTime::currentDateTime()));
    QTRY_COMPARE_WITH_TIMEOUT(grid()->property("count").toInt(), 2, 5000);
    QCOMPARE(m_ui->find("pickerAlbumTab")->property("text").toString(), QString("All Photos"));
}

void TestMediaPickers::aVideoTapOpensThePlayerAndChooseHandsItOn()
{
    open("VideoPickerPopup");
    QTRY_VERIFY_WITH_TIMEOUT(grid() && grid()->property("count").toInt() == 5, 5000);
    QCOMPARE(m_ui->find("pickerAlbumTab")->property("text").toString(), QString("All Photos"));
    QQuickItem *cell = nullptr;
    QTRY_VERIFY((cell = cellOf("Videos/clip.mp4")));
    QTRY_COMPARE(m_ui->find("mediaCellDuration", cell->parentItem())->property("text").toString(), QString("00:04"));
    QVERIFY(m_ui->click(cell));
    QVERIFY(m_ui->waitFor("videoPickerPlayer"));
    QVERIFY(m_ui->click(m_ui->waitFor("videoPickerChoose")));
    QTRY_COMPARE(log().size(), 1);
    const QString path = PhotoLibrary::pathForLocalIdentifier("Videos/clip.mp4");
    QCOMPARE(log().at(0).toList(), QVariantList({"didChooseVideo", path, "Videos/clip.mp4", false}));
    QVERIFY(m_ui->waitUntilGone("videoPickerPlayer"));
}

void TestMediaPickers::explorerCellsHandOnATapAndDragOutWithTheirAsset()
{
    open("MediaImagesPicker", {{"usage", 1}});
    QVERIFY(m_ui->click(m_ui->waitFor("mediaAlbumRow")));
    QTRY_VERIFY_WITH_TIMEOUT(cellOf("Pictures/red.png"), 5000);
    QVERIFY(m_ui->click(cellOf("Pictures/red.png")));
    QTRY_COMPARE(log().size(), 1);
    QCOMPARE(log().at(0).toList(), QVariantList({"imageClicked", "Pictures/red.png", false}));
    // An animated picture is copied into the cache first.
    QVERIFY(m_ui->click(cellOf("Pictures/Trip 10/party.gif")));
    QTRY_COMPARE(log().size(), 2);
    QVERIFY(log().at(1).toList().value(1).toString().endsWith("Pictures_Trip 10_party.gif"));
    QCOMPARE(log().at(1).toList().value(2).toBool(), true);

    // Held until armed, then moved: the drag carries the asset.
    QQuickItem *cell = cellOf("Pictures/red.png");
    const QPoint at = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
    const std::unique_ptr<QMimeData> carried = MediaDrag_carry(m_view.get(), cell->parentItem(), at);
    QVERIFY(carried);
    QCOMPARE(QString::fromUtf8(carried->data("media/asset-id")), QString("Pictures/red.png"));
    QCOMPARE(QString::fromUtf8(carried->data("media/asset-type")), QString("2"));
    QCOMPARE(QString::fromUtf8(carried->data("media/asset-length")), QString("0"));
    QCOMPARE(log().size(), 2);
}

void TestMediaPickers::thePreviewPlaysAClipAndASongAndItsBarSeeks()
{
    QQuickItem *preview = open("MediaPreviewView");
    QVERIFY(preview);
    QObject *player = m_ui->findObject("mediaPreviewPlayer");
    QVERIFY(player);
    const QString clip = PhotoLibrary::pathForLocalIdentifier("Videos/clip.mp4");
    QMetaObject::invokeMethod(preview, "openMedia", Q_ARG(QVariant, "Videos/clip.mp4"), Q_ARG(QVariant, 1),
                              Q_ARG(QVariant, clip), Q_ARG(QVariant, ""), Q_ARG(QVariant, ""));
    QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toInt() > 300, 10000);
    QVERIFY(preview->property("playing").toBool());
    // The clip's frames are on screen: its grey background, not the black of the view.
    QImage shot = m_view->grabWindow();
    const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    QVERIFY2(centre.value() > 20, qPrintable(centre.name()));
    QVERIFY(m_ui->grab("preview-clip"));

    // A press on the preview shows the play bar, whose slider seeks: moved to 3 s.
    QVERIFY(m_ui->click(m_ui->find("mediaPreviewArea")));
    QQuickItem *slider = m_ui->waitFor("mediaPreviewSlider", 3000);
    QVERIFY(slider);
    QMetaObject::invokeMethod(slider, "moved");
    slider->setProperty("value", 3000);
    QMetaObject::invokeMethod(slider, "moved");
    QTRY_VERIFY(player->property("position").toInt() >= 3000);

    // A song replaces the clip, over the built-in artwork.
    const QString song = KlzTest::fixturePath("music_tagged.mp3");
    QMetaObject::invokeMethod(preview, "openMedia", Q_ARG(QVariant, song), Q_ARG(QVariant, 3),
                              Q_ARG(QVariant, song), Q_ARG(QVariant, ""), Q_ARG(QVariant, ""));
    QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toInt() > 300, 10000);
    QVERIFY(m_ui->find("mediaPreviewArtwork"));
    QVERIFY(!m_ui->find("mediaPreviewOutput"));

    QVERIFY(m_ui->click(m_ui->find("mediaPreviewClose")));
    QCOMPARE(log(), QVariantList({QVariantList({"closePressed"})}));
    QMetaObject::invokeMethod(preview, "closeMedia");
    QCOMPARE(preview->property("currentMediaId").toString(), QString());
    QTRY_COMPARE(player->property("playbackState").toInt(), 0);
}

void TestMediaPickers::aTurnedVideoPlaysUprightInThePicker()
{
    // Turned back by what its metadata asks, as its thumbnail and the explorer's preview are.
    const QString path = PhotoLibrary::pathForLocalIdentifier("Videos/Trips/rotated.mp4");
    const int turn = Util::videoOrientationFromFile(path);
    QVERIFY(turn != 0);
    open("VideoPickerPopup");
    QQuickItem *cell = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((cell = cellOf("Videos/Trips/rotated.mp4")), 5000);
    QVERIFY(m_ui->click(cell));
    QVERIFY(m_ui->waitFor("videoPickerPlayer"));
    // The output shows once the video plays; its turn is set from the start.
    QObject *output = m_ui->findObject("videoPickerOutput");
    QVERIFY(output);
    QCOMPARE(output->property("orientation").toInt(), -turn);
}

void TestMediaPickers::aDamagedFileSaysWhatIsWrongAndIsNeverHandedOn()
{
    QSignalSpy messages(&m_objects->app, &QuickApp::showTextMessage);
    const auto lastMessage = [&] { return messages.isEmpty() ? QString() : messages.last().value(0).toString(); };

    // A tap on the damaged picture hands nothing on.
    const QStringList copied = QDir(m_project.path()).entryList(QDir::Files);
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    QTRY_VERIFY_WITH_TIMEOUT(cellOf("Pictures/broken.png"), 5000);
    QVERIFY(m_ui->click(cellOf("Pictures/broken.png")));
    QTRY_COMPARE(lastMessage(), QString("\"broken.png\" is not a picture that can be read"));
    QTest::qWait(300);
    QVERIFY(log().isEmpty());
    QCOMPARE(QDir(m_project.path()).entryList(QDir::Files), copied);

    // Nor does the damaged video open a player that plays nothing.
    open("VideoPickerPopup");
    QTRY_VERIFY_WITH_TIMEOUT(cellOf("Videos/broken.mp4"), 5000);
    QVERIFY(m_ui->click(cellOf("Videos/broken.mp4")));
    QTRY_COMPARE(lastMessage(), QString("\"broken.mp4\" cannot be played"));
    QVERIFY(!m_ui->find("videoPickerPlayer"));

    // Dragged out of the explorer's grid, the damaged cell says why nothing comes with it.
    open("MediaImagesPicker", {{"usage", 1}});
    QVERIFY(m_ui->click(m_ui->waitFor("mediaAlbumRow")));
    QTRY_VERIFY_WITH_TIMEOUT(cellOf("Pictures/broken.png"), 5000);
    QTRY_VERIFY(m_ui->find("mediaCellUnavailable", cellOf("Pictures/broken.png")->parentItem()));
    messages.clear();
    QQuickItem *cell = cellOf("Pictures/broken.png");
    const QPoint at = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
    QVERIFY(!MediaDrag_carry(m_view.get(), cell->parentItem(), at, 3000));
    QTRY_COMPARE_WITH_TIMEOUT(lastMessage(), QString("\"broken.png\" is not a picture that can be read"), 3000);

    // The preview of either says so in place of a black picture.
    QQuickItem *preview = open("MediaPreviewView");
    QVERIFY(preview);
    const struct
    {
        const char *id;
        int type;
        QString problem;
    } damaged[] = {
        {"Pictures/broken.png", 2, "\"broken.png\" is not a picture that can be read"},
        {"Videos/broken.mp4", 1, "\"broken.mp4\" cannot be played"},
    };
    for (const auto &file : damaged) {
        const QString path = PhotoLibrary::pathForLocalIdentifier(QString::fromLatin1(file.id));
        QMetaObject::invokeMethod(preview, "openMedia", Q_ARG(QVariant, file.id), Q_ARG(QVariant, file.type),
                                  Q_ARG(QVariant, path), Q_ARG(QVariant, ""), Q_ARG(QVariant, ""));
        QQuickItem *problem = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((problem = m_ui->find("mediaPreviewProblem")), 5000);
        QTRY_COMPARE(problem->property("text").toString(), file.problem);
    }
    QMetaObject::invokeMethod(preview, "closeMedia");
}

void TestMediaPickers::picturesDeclaringBillionsOfPixelsAreRefusedInBoundedMemory()
{
    using KlzTest::hostileGif;
    using KlzTest::hostileJpeg;
    using KlzTest::hostilePng;
    // Files of a few dozen bytes, newest of all so that they share the first screen of the grid.
    const QDateTime now = QDateTime::currentDateTime();
    const struct
    {
        const char *id;
        QByteArray bytes;
        QString size;
    } hostile[] = {
        {"Pictures/Hostile/screen.gif", hostileGif({16000, 16000}, {1, 1}), "16000 x 16000"},
        {"Pictures/Hostile/widest.gif", hostileGif({65535, 65535}, {1, 1}), "65535 x 65535"},
        {"Pictures/Hostile/frame.gif", hostileGif({0, 0}, {16000, 16000}), "16000 x 16000"},
        {"Pictures/Hostile/reach.gif", hostileGif({10, 10}, {12000, 9000}), "12000 x 9000"},
        {"Pictures/Hostile/animated.gif", hostileGif({5000, 5000}, {5000, 5000}, 3), "5000 x 5000"},
        {"Pictures/Hostile/again.gif", hostileGif({16000, 16000}, {1, 1}), "16000 x 16000"},
        {"Pictures/Hostile/large.png", hostilePng({16000, 16000}, false), "16000 x 16000"},
        {"Pictures/Hostile/interlaced.png", hostilePng({10000, 10000}, true), "10000 x 10000"},
        {"Pictures/Hostile/progressive.jpg", hostileJpeg({12000, 12000}, true), "12000 x 12000"},
    };
    for (const auto &file : hostile)
        QVERIFY(KlzTest::placeBytesInLibrary(QString::fromLatin1(file.id), file.bytes, now));
    const qint64 peakBefore = KlzTest::peakResidentMegabytes();
    QSignalSpy messages(&m_objects->app, &QuickApp::showTextMessage);
    const auto lastMessage = [&] { return messages.isEmpty() ? QString() : messages.last().value(0).toString(); };

    // Their thumbnails are refused, the cells marked, on one screen of the grid.
    open("ImagePickerPopup", {{"projectDir", m_project.path()}});
    for (const auto &file : hostile) {
        QTRY_VERIFY_WITH_TIMEOUT(cellOf(QString::fromLatin1(file.id)), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(m_ui->find("mediaCellUnavailable", cellOf(QString::fromLatin1(file.id))->parentItem()),
                                  file.id, 10000);
    }
    QVERIFY(m_ui->grab("pickers-hostile-grid"));
    // Held, the preview says why it does not show; tapped, nothing is handed on.
    for (const auto &file : hostile) {
        const QString name = QString::fromLatin1(file.id).section('/', -1);
        const QString expected = QString("\"%1\" is too large to open: %2 pixels").arg(name, file.size);
        QQuickItem *cell = cellOf(QString::fromLatin1(file.id));
        const QPoint at = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
        messages.clear();
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE_WITH_TIMEOUT(lastMessage(), expected, 5000);
        QVERIFY(!m_ui->find("mediaHoldPreviewPicture"));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, at);
        messages.clear();
        QVERIFY(m_ui->click(cellOf(QString::fromLatin1(file.id))));
        QTRY_COMPARE(lastMessage(), expected);
    }
    QTest::qWait(300);
    QVERIFY(log().isEmpty());

    // The explorer's preview of each, still or animated, says so in place of a black picture.
    QQuickItem *preview = open("MediaPreviewView");
    QVERIFY(preview);
    for (const auto &file : hostile) {
        const QString id = QString::fromLatin1(file.id);
        const QString name = id.section('/', -1);
        const int type = id.endsWith(".gif") ? 4 : 2;
        QMetaObject::invokeMethod(preview, "openMedia", Q_ARG(QVariant, id), Q_ARG(QVariant, type),
                                  Q_ARG(QVariant, PhotoLibrary::pathForLocalIdentifier(id)), Q_ARG(QVariant, ""),
                                  Q_ARG(QVariant, ""));
        QQuickItem *problem = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((problem = m_ui->find("mediaPreviewProblem")), 5000);
        QCOMPARE(problem->property("text").toString(),
                 QString("\"%1\" is too large to open: %2 pixels").arg(name, file.size));
    }
    QVERIFY(m_ui->grab("preview-hostile"));
    QMetaObject::invokeMethod(preview, "closeMedia");

    // Believing one of these headers takes a gigabyte at least; all of them together took nothing of the kind.
    const qint64 peakAfter = KlzTest::peakResidentMegabytes();
    qInfo("peak memory: %lld MB before the hostile pictures, %lld MB after", peakBefore, peakAfter);
    QVERIFY2(peakAfter - peakBefore < 150, qPrintable(QString("%1 MB -> %2 MB").arg(peakBefore).arg(peakAfter)));
}

static int runTests(int argc, char *argv[])
{
    ShellStartUp startUp(argv[0]);
    TestMediaPickers test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_mediapickers.moc"
