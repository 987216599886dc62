// The editor's picture picker in the real application window, as a user adds a picture: the empty track's header
// button, "Photo" in its menu, the picker's three tabs (the library's album, "Stickers", "GIPHY") where the popup
// leaves room for them, above pages they do not cover. A tapped built-in sticker, and a GIF or a GIF sticker found
// against an HTTPS server of the test's own on the loopback address, is copied into the project and lands at the
// pointer at half scale: one segment in the model and the engine, one undo step. The tab, sticker category and
// GIF kind left open are where the picker reopens; the album tab, tapped again (even at once as the picker opens,
// while the library may still be being listed), opens the album menu, and the album chosen there is reopened.
//
// ctest runs it in the desktop layout (a pad: a popover at the button) and in the classic one (a phone: the whole
// screen). The grabs imagepicker-*-desktop.png and -classic.png land beside the executable.
#include "app/contextobjects.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "project/segments/imagesegment.h"
#include "project/storage/projectmanager.h"

#include "tests/project/support/treelisting.h"
#include "tests/quickui/editareapickers.h"
#include "tests/quickui/editorlookup.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/giphyreplies.h"
#include "tests/testkit/loopbackhttpsserver.h"
#include "tests/testkit/photolibraryfixture.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <cmath>

using KlzTest::LoopbackHttpsServer;

namespace {

const QString kProject = QStringLiteral("Pictures");

QString s_namespaceProblem;

} // namespace

class TestImagePicker : public QObject
{
    Q_OBJECT

public:
    TestImagePicker(QQuickWindow *window, ContextObjects *objects)
        : m_window(window), m_objects(objects), m_ui(window),
          m_pickers(window, m_ui, "imagePickerPopup", 2 /* "Photo" */, QStringLiteral("imagepicker"))
    {
    }

private slots:
    void initTestCase();
    void cleanup();

    void theTabsLeaveThePagesUncoveredAndSwitchThem();
    void theAlbumTabOpensItsMenuRightAfterOpening();
    void aStickerOrAGifLandsAtThePointerAtHalfScale_data();
    void aStickerOrAGifLandsAtThePointerAtHalfScale();

private:
    QuickMainController *controller() const { return m_pickers.controller(); }
    QObject *picker() const { return m_pickers.picker(); }
    // The album tab, "Stickers" or "GIPHY".
    QQuickItem *tab(int index) const
    {
        return m_ui.find(index == 0 ? QStringLiteral("pickerAlbumTab") : QStringLiteral("imagePickerTab%1").arg(index));
    }
    bool selectTab(int index);
    // The page of that tab, once made.
    QQuickItem *page(int index) const;
    // The sticker cell of that picture, in view.
    QQuickItem *stickerCell(const QString &resPath) const;

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
    KlzTest::EditAreaPickers m_pickers;
    LoopbackHttpsServer m_server;
    QByteArray m_gif;
};

void TestImagePicker::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    QVERIFY(KlzTest::makeDatedFixtureLibrary());

    const QString root = m_server.start();
    QVERIFY(!root.isEmpty());
    m_server.trust();
    m_gif = fileContent(KlzTest::fixturePath("anim_3frames.gif"));
    QVERIFY(!m_gif.isEmpty());
    m_server.setReply("/v1/gifs/trending", {200, KlzTest::giphyPage(root, "g", 0, 6, 6)});
    m_server.setReply("/v1/stickers/trending", {200, KlzTest::giphyPage(root, "s", 0, 3, 3)});
    for (const QString &id : QStringList{"g0", "g1", "g2", "g3", "g4", "g5", "s0", "s1", "s2"}) {
        m_server.setReply("/media/" + id + "/thumb.gif", {200, m_gif, "image/gif"});
        m_server.setReply("/media/" + id + "/original.gif", {200, m_gif, "image/gif"});
    }
    QSettings settings;
    settings.setValue(QStringLiteral("GiphyServiceUrl"), root + QStringLiteral("/v1/"));
    settings.setValue(QStringLiteral("GiphyApiKey"), QStringLiteral("Pk7TestKey0123456789abcdefABCDEF"));
    settings.setValue(QStringLiteral("GiphyRandomId"), QStringLiteral("picker-rid"));

    QVERIFY(m_pickers.openEditorOn(kProject));
}

void TestImagePicker::cleanup()
{
    // A failed case leaves no picker behind for the next.
    QVERIFY(m_pickers.closePicker());
}

bool TestImagePicker::selectTab(int index)
{
    return m_pickers.selectTab(tab(index), index) && QTest::qWaitFor([&] { return page(index); }, 20000);
}

QQuickItem *TestImagePicker::page(int index) const
{
    const QVariantList pages = picker()->property("pages").toList();
    auto *item = qvariant_cast<QQuickItem *>(pages.value(index));
    return item && item->isVisible() ? item : nullptr;
}

QQuickItem *TestImagePicker::stickerCell(const QString &resPath) const
{
    QQuickItem *grid = m_ui.find(QStringLiteral("resourceImagesGrid"), page(1));
    if (!grid)
        return nullptr;
    const QRectF shown = grid->mapRectToScene(grid->boundingRect());
    for (QQuickItem *cell : m_ui.findAll(QStringLiteral("stickerCell"), grid)) {
        if (cell->property("resPath").toString() == resPath && shown.contains(cell->mapRectToScene(cell->boundingRect())))
            return cell;
    }
    return nullptr;
}

void TestImagePicker::theTabsLeaveThePagesUncoveredAndSwitchThem()
{
    QVERIFY(m_pickers.openPicker(-1, 1.0));
    if (KlzTest::desktopLayout())
        QCOMPARE(QSizeF(picker()->property("width").toReal(), picker()->property("height").toReal()), QSizeF(500, 640));
    QCOMPARE(picker()->property("tabIndex").toInt(), 0);
    QStringList titles;
    for (QQuickItem *text : m_ui.findAll("imagePickerTabText"))
        titles << text->property("text").toString();
    QCOMPARE(titles.mid(1), QStringList({"Stickers", "GIPHY"}));
    // The album tab carries the album's title once the library is listed.
    QTRY_VERIFY(picker()->property("albumsListed").toBool());
    QTRY_VERIFY(!tab(0)->property("text").toString().isEmpty());

    // In the bar when the popup lies, under it when it stands; either way above every page, not over it. The popup
    // stands as it opens in both layouts; the desktop's popover is then laid down (a phone's fills its screen).
    auto *bar = m_ui.find("pickerBar");
    QVERIFY(bar);
    for (const bool lying : {false, true}) {
        if (lying && !KlzTest::desktopLayout())
            break;
        if (lying) {
            const qreal width = picker()->property("width").toReal(), height = picker()->property("height").toReal();
            picker()->setProperty("width", std::max(width, height));
            picker()->setProperty("height", std::min(width, height));
        }
        QCOMPARE(picker()->property("width").toReal() > picker()->property("height").toReal(), lying);
        for (int index = 0; index < 3; ++index) {
            QVERIFY(selectTab(index));
            // The bar and the tabs are measured together: the popup still opening, or laying itself out in its new
            // shape, moves both.
            QRectF barRect, tabRect;
            const auto misplaced = [&] {
                barRect = bar->mapRectToScene(bar->boundingRect());
                tabRect = tab(index)->mapRectToScene(tab(index)->boundingRect());
                if (barRect.contains(tabRect) == lying && (lying || tabRect.top() >= barRect.bottom()))
                    return QString();
                return QStringLiteral("tab %1 at y %2, bar %3-%4")
                    .arg(index).arg(tabRect.top()).arg(barRect.top()).arg(barRect.bottom());
            };
            QTRY_VERIFY2(misplaced().isEmpty(), qPrintable(misplaced()));
            QQuickItem *shown = page(index);
            QVERIFY(shown);
            const QRectF pageRect = shown->mapRectToScene(shown->boundingRect());
            QVERIFY2(pageRect.top() >= std::max(tabRect.bottom(), barRect.bottom()) - 0.5,
                     qPrintable(QStringLiteral("page %1 from y %2, tabs down to %3")
                                    .arg(index).arg(pageRect.top()).arg(tabRect.bottom())));
            // One page on show at a time.
            for (int other = 0; other < 3; ++other)
                QCOMPARE(page(other) != nullptr, other == index);
        }
        QVERIFY(m_ui.grab(m_pickers.grabName(lying ? "gifs-lying" : "gifs")));
    }

    // Back on the album tab, and tapped again: the album menu, under the tab.
    QVERIFY(selectTab(0));
    QVERIFY(m_ui.click(tab(0)));
    QObject *menu = nullptr;
    QTRY_VERIFY((menu = m_ui.findObject("pickerAlbumMenu", m_window)));
    QTRY_VERIFY(menu->property("opened").toBool());
    auto *menuItem = qobject_cast<QQuickItem *>(menu->property("contentItem").value<QObject *>());
    QVERIFY(menuItem);
    QVERIFY(menuItem->mapToScene(QPointF(0, 0)).y() >= tab(0)->mapToScene(QPointF(0, tab(0)->height())).y());
    QVERIFY(m_ui.grab(m_pickers.grabName("albums")));
    QMetaObject::invokeMethod(menu, "close");
    QVERIFY(m_ui.click(m_ui.find("pickerCancel")));
    QTRY_VERIFY(!picker());
}

// A tap on the album tab as soon as the picker stands open, while the library may still be being listed: the album
// menu opens under the tab with every album, the arrow on the tab turned over; the tab has stayed where the tap
// found it. Choosing an album puts its title on the tab, and the next picker opens on it.
void TestImagePicker::theAlbumTabOpensItsMenuRightAfterOpening()
{
    QSettings().setValue(QStringLiteral("imagePickerTabIndex"), 0);
    QVERIFY(m_pickers.openPicker(-1, 1.0));
    // Measured once the popup's opening has stopped moving it, however slowly a loaded machine draws it.
    QQuickItem *albumTab = m_ui.waitFor(QStringLiteral("pickerAlbumTab"));
    QVERIFY(albumTab);
    const QRectF tapped = albumTab->mapRectToScene(albumTab->boundingRect());
    QVERIFY(m_ui.click(albumTab));
    QObject *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((menu = m_ui.findObject("pickerAlbumMenu", m_window)) && menu->property("opened").toBool(),
                             10000);
    QStringList albums;
    QMetaObject::invokeMethod(picker()->property("albumsModel").value<QObject *>(), "getFolderList",
                              Q_RETURN_ARG(QStringList, albums));
    QVERIFY2(albums.size() > 2, qPrintable(albums.join(", ")));
    QCOMPARE(menu->property("model").value<QObject *>()->property("count").toInt(), albums.size());
    QCOMPARE(albumTab->mapRectToScene(albumTab->boundingRect()), tapped);
    QQuickItem *arrow = m_ui.find("pickerMenuArrow", albumTab);
    QVERIFY(arrow);
    QTRY_COMPARE(arrow->rotation(), 180.0);

    const int last = albums.size() - 1;
    QQuickItem *entry = m_ui.waitFor(QStringLiteral("menuCommand%1").arg(last));
    QVERIFY(entry);
    QVERIFY(m_ui.click(entry));
    QTRY_COMPARE(albumTab->property("text").toString(), albums.at(last));
    QTRY_COMPARE(arrow->rotation(), 0.0);
    QVERIFY(m_ui.click(m_ui.find("pickerCancel")));
    QTRY_VERIFY(!picker());
    QVERIFY(m_pickers.openPicker(-1, 1.0));
    QTRY_COMPARE(tab(0)->property("text").toString(), albums.at(last));
    QVERIFY(m_ui.click(m_ui.find("pickerCancel")));
    QTRY_VERIFY(!picker());
    // The next cases start on the first album.
    QSettings().remove(QStringLiteral("imagePickerMediaImagesFolderIndex"));
    QSettings().remove(QStringLiteral("imagePickerMediaImagesFolderName"));
}

void TestImagePicker::aStickerOrAGifLandsAtThePointerAtHalfScale_data()
{
    QTest::addColumn<int>("tabIndex");
    // The sticker category, or the GIF kind (0 GIFs, 1 stickers).
    QTest::addColumn<int>("choice");
    // The sticker's picture, or the GIF's id.
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("pointer");
    QTest::newRow("sticker of a later category") << 1 << 2 << ":/stickers/love/Content/03.png" << 2.0;
    QTest::newRow("GIF") << 2 << 0 << "g4" << 3.0;
    QTest::newRow("GIF sticker") << 2 << 1 << "s1" << 4.0;
}

void TestImagePicker::aStickerOrAGifLandsAtThePointerAtHalfScale()
{
    QFETCH(int, tabIndex);
    QFETCH(int, choice);
    QFETCH(QString, item);
    QFETCH(double, pointer);
    QVERIFY(m_pickers.openPicker(-1, pointer));
    QVERIFY(selectTab(tabIndex));
    QQuickItem *target = nullptr;
    QByteArray expected;
    if (tabIndex == 1) {
        QQuickItem *chips = m_ui.waitFor("stickerTags");
        QVERIFY(chips);
        QMetaObject::invokeMethod(chips, "positionViewAtIndex", Q_ARG(int, choice), Q_ARG(int, 2 /* Contain */));
        QList<QQuickItem *> tags;
        QTRY_VERIFY((tags = m_ui.findAll("stickerTag", chips)).size() > choice);
        QTest::qWait(100);
        QVERIFY(m_ui.click(tags[choice]));
        QTRY_VERIFY((target = stickerCell(item)));
        QTRY_COMPARE(m_ui.find("stickerThumbnail", target)->property("status").toInt(), 1 /* Image.Ready */);
        expected = fileContent(item);
    } else {
        QQuickItem *view = m_ui.waitFor("giphyGifsView");
        QVERIFY(view);
        if (view->property("activeType").toInt() != choice)
            QVERIFY(m_ui.click(m_ui.find(choice == 1 ? "giphyStickersButton" : "giphyGifsButton", view)));
        QTRY_VERIFY((target = m_ui.find("gifCell-" + item, view)));
        QTRY_COMPARE_WITH_TIMEOUT(m_ui.find("gifThumbnail", target)->property("status").toInt(), 1, 10000);
        expected = m_gif;
    }
    QVERIFY(!expected.isEmpty());
    QVERIFY(m_ui.grab(m_pickers.grabName(tabIndex == 1 ? "stickers" : "giphy")));
    m_server.clearRequests();

    const auto *inserted = dynamic_cast<const ImageSegment *>(m_pickers.tapAndAwaitInsertion(target));
    QVERIFY(inserted);
    QVERIFY(std::fabs(inserted->rangeStart() - pointer) < 0.05);
    QCOMPARE(inserted->userTransformScale(), QPointF(0.5, 0.5));
    // An exact copy inside the project: the built-in picture, or the GIF downloaded once.
    QCOMPARE(QFileInfo(inserted->filePath()).path(), controller()->getCurrentProjectDirectory());
    QCOMPARE(fileContent(inserted->filePath()), expected);
    if (tabIndex == 2)
        QCOMPARE(m_server.requests().filter("/media/" + item + "/original.gif").size(), 1);

    // The picker reopens on that tab, with that category or kind.
    QVERIFY(m_pickers.openPicker(-1, pointer));
    QCOMPARE(picker()->property("tabIndex").toInt(), tabIndex);
    QTRY_VERIFY(page(tabIndex));
    QCOMPARE(page(tabIndex)->property(tabIndex == 1 ? "tagIndex" : "activeType").toInt(), choice);
}

static int runTests(int argc, char *argv[])
{
    return runInApplicationWindow<TestImagePicker>(argc, argv, &s_namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_imagepicker.moc"
