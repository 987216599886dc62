// The interface in other languages, in the real application window, switched while the editor is open as the
// settings switch it: German, Russian (the longest texts), Arabic (right to left), the other eight (Chinese, Japanese
// and Korean with their taller lines among them), then English again. After each
// switch the screens the user meets show the texts of the language in effect, at once: the editor's control bar, the
// segment inspector (desktop layout), the export popup, the projects grid and the settings; with Arabic the window
// reads right to left: the editor's inspector stands at the left of the preview, a settings row's title at the row's
// start (the right) and its value at its end. On every one of those screens each text item lies within its parent's
// bounds, is not cut, and has room for its text. ctest runs it in the desktop layout (a pad) and in the classic one
// (a phone). Each layout's languages are run in two halves side by side (KLZ_TEST_LANGUAGE_HALF 1 or 2), each half
// ending with English; without it, all of them.
#include "app/contextobjects.h"
#include "app/multilanguage.h"
#include "app/quickapp.h"
#include "app/services/usersettings.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/editorlookup.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/fixturepath.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>

namespace {

constexpr int kOpenMs = 30000;
const QString kProject = QStringLiteral("Languages");

using KlzTest::desktopLayout;

// A text a screen shows, by the context and the source it is looked up with.
struct Shown
{
    const char *context;
    const char *source;
};

QString translated(const Shown &text)
{
    return QCoreApplication::translate(text.context, text.source);
}

void collectItems(QQuickItem *item, QList<QQuickItem *> &items)
{
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    items << item;
    for (QQuickItem *child : item->childItems())
        collectItems(child, items);
}

// The visible text items below root (the screen's own items, popups it opened included when root is the overlay).
QList<QQuickItem *> textItems(QQuickItem *root)
{
    QList<QQuickItem *> items;
    collectItems(root, items);
    QList<QQuickItem *> texts;
    for (QQuickItem *item : items) {
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            texts << item;
    }
    return texts;
}

QStringList textsOf(QQuickItem *root)
{
    QStringList texts;
    for (QQuickItem *item : textItems(root))
        texts << item->property("text").toString();
    return texts;
}

// Where the text's glyphs stand inside its item: its painted width, placed by its effective alignment.
QRectF paintedRect(QQuickItem *text)
{
    const qreal width = std::min(text->property("contentWidth").toReal(), text->width());
    const qreal height = std::min(text->property("contentHeight").toReal(), text->height());
    const int alignment = text->property("effectiveHorizontalAlignment").toInt();
    qreal x = 0;
    if (alignment & Qt::AlignRight)
        x = text->width() - width;
    else if (alignment & Qt::AlignHCenter)
        x = (text->width() - width) / 2;
    return QRectF(x, 0, width, height);
}

// Where the item and its visible children paint, in its own coordinates; empty for a placeholder or a mouse area.
// A text paints its glyphs only.
QRectF drawnRect(QQuickItem *item)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return QRectF();
    if (item->inherits("QQuickText"))
        return item->property("text").toString().isEmpty() ? QRectF() : paintedRect(item);
    QRectF drawn = (item->flags() & QQuickItem::ItemHasContents) && item->width() > 0 && item->height() > 0
                       ? item->boundingRect()
                       : QRectF();
    for (QQuickItem *child : item->childItems()) {
        const QRectF inChild = drawnRect(child);
        if (!inChild.isEmpty())
            drawn |= child->mapRectToItem(item, inChild);
    }
    return drawn;
}

// What is wrong with the texts below root, one line each: cut with an ellipsis, running out of their own box,
// standing outside their parent's or under a sibling.
QStringList clippedTexts(QQuickItem *root)
{
    QStringList faults;
    for (QQuickItem *text : textItems(root)) {
        const QString shown = text->property("text").toString();
        const QString where =
            text->objectName().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(text->objectName());
        if (text->property("truncated").toBool()) {
            faults << QStringLiteral("\"%1\"%2 is cut").arg(shown, where);
            continue;
        }
        if (text->property("contentWidth").toReal() > text->width() + 1) {
            faults << QStringLiteral("\"%1\"%2 needs %3 of its %4 points")
                          .arg(shown, where)
                          .arg(text->property("contentWidth").toReal())
                          .arg(text->width());
            continue;
        }
        QQuickItem *parent = text->parentItem();
        if (!parent || parent->width() <= 0 || parent->height() <= 0)
            continue;
        const QRectF inParent = text->mapRectToItem(parent, paintedRect(text));
        if (!parent->boundingRect().adjusted(-1, -1, 1, 1).contains(inParent)) {
            faults << QStringLiteral("\"%1\"%2 at (%3, %4, %5 x %6) leaves its parent %7 (%8 x %9)")
                          .arg(shown, where)
                          .arg(inParent.x())
                          .arg(inParent.y())
                          .arg(inParent.width())
                          .arg(inParent.height())
                          .arg(parent->objectName().isEmpty() ? QString::fromLatin1(parent->metaObject()->className())
                                                              : parent->objectName())
                          .arg(parent->width())
                          .arg(parent->height());
            continue;
        }
        // A sibling that draws something where the glyphs stand hides them or is hidden by them; only a background
        // (painted before the text, holding all of it) may.
        const QList<QQuickItem *> siblings = parent->childItems();
        const int textIndex = siblings.indexOf(text);
        for (int i = 0; i < siblings.size(); ++i) {
            QQuickItem *sibling = siblings.at(i);
            const QRectF drawn = sibling == text ? QRectF() : drawnRect(sibling);
            if (drawn.isEmpty())
                continue;
            const QRectF siblingRect = sibling->mapRectToItem(parent, drawn);
            const bool paintedBefore = sibling->z() < text->z() || (sibling->z() == text->z() && i < textIndex);
            if (paintedBefore && siblingRect.contains(inParent))
                continue;
            const QRectF common = siblingRect.intersected(inParent);
            if (common.width() > 1 && common.height() > 1) {
                faults << QStringLiteral("\"%1\"%2 at (%3, %4, %5 x %6) lies under %7 at (%8, %9, %10 x %11)")
                              .arg(shown, where)
                              .arg(inParent.x())
                              .arg(inParent.y())
                              .arg(inParent.width())
                              .arg(inParent.height())
                              .arg(sibling->objectName().isEmpty()
                                       ? QString::fromLatin1(sibling->metaObject()->className())
                                       : sibling->objectName())
                              .arg(siblingRect.x())
                              .arg(siblingRect.y())
                              .arg(siblingRect.width())
                              .arg(siblingRect.height());
                break;
            }
        }
    }
    return faults;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

public:
    TestLanguages(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();

    void switchingWhileTheEditorIsOpenChangesEveryScreen_data();
    void switchingWhileTheEditorIsOpenChangesEveryScreen();

private:
    // Installs the language as the settings panel does: the preference, then the switch.
    void switchTo(const QString &code);
    // Each of the texts is on show below root in the language in effect; with another language than English, it
    // differs from its English source. Fails the test with the missing ones.
    void expectShown(QQuickItem *root, const QList<Shown> &texts, const char *screen);
    // Nothing below root is cut or out of its box.
    void expectNothingClipped(QQuickItem *root, const char *screen);
    bool openEditor();
    // Presses Escape until closed() holds: a key pressed while the window is busy may come before the popup
    // has the focus.
    bool escape(const std::function<bool()> &closed);
    // Clicks the item until opened() holds: on a busy machine a help tip may show itself late, under the pointer,
    // and take the click.
    bool clickUntil(QQuickItem *item, const std::function<bool()> &opened);
    bool leaveEditor();
    // The item a popup shows itself in: its background and content.
    static QQuickItem *popupItem(QObject *popup)
    {
        QQuickItem *content = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
        return content ? content->parentItem() : nullptr;
    }
    QQuickItem *root() const { return m_window->contentItem(); }
    // The popups on show and the item with the focus, to tell what took a click.
    QString openPopups() const
    {
        QStringList popups;
        std::function<void(QObject *)> collect = [&](QObject *object) {
            if (object->inherits("QQuickPopup") && object->property("visible").toBool())
                popups << object->objectName() + QLatin1Char('/')
                              + QString::fromLatin1(object->metaObject()->className());
            for (QObject *child : object->children())
                collect(child);
        };
        collect(m_window);
        QQuickItem *focus = m_window->activeFocusItem();
        return QStringLiteral("popups on show: %1; focus %2, window active %3")
            .arg(popups.join(QLatin1String(", ")), focus ? focus->objectName() : QStringLiteral("none"))
            .arg(m_window->isActive());
    }

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
    QString m_language;
};

void TestLanguages::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 4, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png"))));
    maps.back()->setText(QStringLiteral("UId"), QStringLiteral("picture"));
    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(kProject, maps));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    QVERIFY(openEditor());
}

void TestLanguages::switchTo(const QString &code)
{
    UserSettings::instance()->setLanguage(code);
    m_objects->app.switchLanguage();
    m_language = code;
    // The new texts' layouts settle in the next frame; clicks before it would aim at the old places.
    QVERIFY(m_ui.waitForNextFrame(5000));
    QVERIFY(KlzTest::putAwayTips(m_ui));
}

void TestLanguages::expectShown(QQuickItem *below, const QList<Shown> &texts, const char *screen)
{
    const QStringList shown = textsOf(below);
    QStringList missing;
    for (const Shown &text : texts) {
        const QString wanted = translated(text);
        if (m_language != QLatin1String("en_US") && wanted == QLatin1String(text.source))
            missing << QStringLiteral("%1 \"%2\" has no translation").arg(QLatin1String(text.context), wanted);
        else if (!shown.contains(wanted))
            missing << QStringLiteral("\"%1\" not shown").arg(wanted);
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 in %2: %3; shown: %4")
                            .arg(QLatin1String(screen), m_language, missing.join(QLatin1String(", ")),
                                 shown.join(QLatin1String(" | ")))));
}

void TestLanguages::expectNothingClipped(QQuickItem *below, const char *screen)
{
    // Items a popup made while opening are placed in the next frame.
    QVERIFY(m_ui.waitForNextFrame(5000));
    QStringList faults = clippedTexts(below);
    faults.removeDuplicates();
    for (const QString &fault : faults)
        qWarning().noquote() << screen << m_language << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 in %2: %3")
                                              .arg(QLatin1String(screen), m_language,
                                                   faults.join(QLatin1String("; ")))));
}

bool TestLanguages::openEditor()
{
    QQuickItem *page = KlzTest::currentPage(m_ui);
    QMetaObject::invokeMethod(page, "refresh");
    return KlzTest::openProjectInEditor(
        m_ui, kProject, [this] { return KlzTest::editorController(m_ui) != nullptr; },
        [this] {
            QuickMainController *controller = KlzTest::editorController(m_ui);
            ProjectManager *manager = controller ? controller->projectManager() : nullptr;
            return manager && manager->segmentCount() == 1
                   && manager->segmentAt(0)->state() == Segment::StateLoaded;
        });
}

bool TestLanguages::escape(const std::function<bool()> &closed)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_window->requestActivate();
        if (!QTest::qWaitForWindowActive(m_window))
            return false;
        m_ui.key(Qt::Key_Escape);
        if (QTest::qWaitFor(closed, 3000))
            return true;
    }
    return false;
}

bool TestLanguages::clickUntil(QQuickItem *item, const std::function<bool()> &opened)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!KlzTest::putAwayTips(m_ui) || !m_ui.click(item))
            return false;
        if (QTest::qWaitFor(opened, 3000))
            return true;
    }
    return false;
}

bool TestLanguages::leaveEditor()
{
    const bool clicked = desktopLayout() ? m_ui.click(m_ui.find(QStringLiteral("previewHideButton")))
                                         : m_ui.click(m_ui.find(QStringLiteral("naviBackButton")));
    return clicked && QTest::qWaitFor([this] { return !KlzTest::openEditor(m_ui); }, kOpenMs)
           && m_ui.waitFor(QStringLiteral("projectsGrid"), kOpenMs);
}

void TestLanguages::switchingWhileTheEditorIsOpenChangesEveryScreen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightToLeft");
    const struct {
        const char *name;
        const char *code;
        bool rightToLeft;
        int half;
    } languages[] = {{"German", "de_DE", false, 1},
                     {"Russian", "ru_RU", false, 1},
                     {"Arabic", "ar", true, 1},
                     {"French", "fr_FR", false, 1},
                     {"Spanish", "es_ES", false, 1},
                     {"Italian", "it_IT", false, 1},
                     {"Portuguese", "pt_BR", false, 2},
                     {"Japanese", "ja_JP", false, 2},
                     {"Korean", "ko_KR", false, 2},
                     {"Simplified Chinese", "zh_CN", false, 2},
                     {"Traditional Chinese", "zh_TW", false, 2},
                     {"English", "en_US", false, 0}};
    const int half = qEnvironmentVariableIntValue("KLZ_TEST_LANGUAGE_HALF");
    for (const auto &language : languages) {
        if (half == 0 || language.half == 0 || language.half == half)
            QTest::newRow(language.name) << QString::fromLatin1(language.code) << language.rightToLeft;
    }
}

void TestLanguages::switchingWhileTheEditorIsOpenChangesEveryScreen()
{
    QFETCH(QString, code);
    QFETCH(bool, rightToLeft);
    QVERIFY(KlzTest::openEditor(m_ui));
    switchTo(code);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(MultiLanguage().currentLanguage(), code);
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QTRY_COMPARE(m_window->property("mirrored").toBool(), rightToLeft);

    if (desktopLayout()) {
        // The control bar's scale menu, from its button once the new texts' layout has put it in its place.
        QObject *menu = nullptr;
        QVERIFY2(clickUntil(m_ui.waitFor(QStringLiteral("previewScaleButton")),
                            [this, &menu] {
                                menu = m_ui.findObject(QStringLiteral("previewScaleMenu"), m_window);
                                return menu && menu->property("opened").toBool();
                            }),
                 qPrintable(openPopups()));
        expectShown(popupItem(menu), {{"PreviewControlBar", "Preview Scale"}}, "the control bar's scale menu");
        expectNothingClipped(popupItem(menu), "the control bar's scale menu");
        QVERIFY2(escape([this] {
                     QObject *shown = m_ui.findObject(QStringLiteral("previewScaleMenu"), m_window);
                     return !shown || !shown->property("visible").toBool();
                 }),
                 qPrintable(openPopups()));

        // The picture edited: the inspector's rows.
        QQuickItem *segmentView = m_ui.find(QStringLiteral("segmentView-picture"));
        QVERIFY(segmentView);
        const QPointF at = segmentView->mapToScene(QPointF(segmentView->width() / 2, segmentView->height() / 2));
        QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        QQuickItem *inspector = m_ui.waitFor(QStringLiteral("segmentInspectorView"));
        QVERIFY(inspector);
        QTRY_COMPARE(inspector->opacity(), 1.0);
        expectShown(inspector, {{"TransparencyEditingView", "Transparency"}, {"GeometryView", "Geometry"},
                                {"EditButtonEditingView", "Change Photo"}},
                    "the inspector");
        expectNothingClipped(inspector, "the inspector");
        // The editor's areas read in the language's direction: the inspector at the end, after the preview.
        QQuickItem *inspectorArea = m_ui.find(QStringLiteral("inspectorArea"));
        QQuickItem *previewArea = m_ui.find(QStringLiteral("previewArea"));
        QVERIFY(inspectorArea && previewArea);
        const qreal inspectorX = inspectorArea->mapToScene(QPointF(0, 0)).x();
        const qreal previewX = previewArea->mapToScene(QPointF(0, 0)).x();
        QVERIFY2(rightToLeft ? inspectorX + inspectorArea->width() <= previewX
                             : inspectorX >= previewX + previewArea->width(),
                 qPrintable(QStringLiteral("inspector at %1, preview at %2").arg(inspectorX).arg(previewX)));
        // Its tool bar's buttons, the overflow button among them, each in a place of its own.
        QList<QQuickItem *> tools;
        QList<QQuickItem *> below;
        collectItems(m_window->contentItem(), below);
        for (QQuickItem *item : below) {
            if (item->objectName().startsWith(QLatin1String("inspectorTool")) && item->width() > 0)
                tools << item;
        }
        QVERIFY(tools.size() > 1);
        for (int i = 0; i < tools.size(); ++i) {
            for (int j = i + 1; j < tools.size(); ++j) {
                const QRectF a = tools[i]->mapRectToScene(tools[i]->boundingRect());
                const QRectF b = tools[j]->mapRectToScene(tools[j]->boundingRect());
                QVERIFY2(a.intersected(b).width() < 1,
                         qPrintable(QStringLiteral("%1 at %2 and %3 at %4 overlap")
                                        .arg(tools[i]->objectName()).arg(a.x())
                                        .arg(tools[j]->objectName()).arg(b.x())));
            }
        }
        QVERIFY2(escape([inspector] { return inspector->opacity() == 0 || !inspector->isVisible(); }),
                 qPrintable(openPopups()));
    }

    // The export popup, before an export starts.
    QVERIFY(desktopLayout() ? m_ui.click(m_ui.find(QStringLiteral("previewShareButton")))
                            : m_ui.click(m_ui.find(QStringLiteral("naviShareButton"))));
    QVERIFY2(m_ui.waitFor(QStringLiteral("exportStartButton")), qPrintable(openPopups()));
    QObject *exportPopup = m_ui.findObject(QStringLiteral("popupMovieExportingViewBox"), m_window);
    QVERIFY(exportPopup);
    QQuickItem *exportContent = popupItem(exportPopup);
    QVERIFY(exportContent);
    expectShown(exportContent,
                {{"PopupMovieExportingViewBox", "Resolution"}, {"PopupMovieExportingViewBox", "Frame Rate"},
                 {"PopupMovieExportingViewBox", "Export"}},
                "the export popup");
    expectNothingClipped(exportContent, "the export popup");
    // The resolution slider's ticks read in its direction: the smallest where the slider starts.
    QQuickItem *smallest = m_ui.find(QStringLiteral("exportTick540P"));
    QQuickItem *largest = m_ui.find(QStringLiteral("exportTick1080P"));
    QVERIFY(smallest && largest);
    const qreal smallestX = smallest->mapToScene(QPointF(0, 0)).x();
    const qreal largestX = largest->mapToScene(QPointF(0, 0)).x();
    QVERIFY2(rightToLeft ? smallestX > largestX : smallestX < largestX,
             qPrintable(QStringLiteral("540P at %1, 1080P at %2").arg(smallestX).arg(largestX)));
    QVERIFY2(escape([this] { return !m_ui.find(QStringLiteral("exportStartButton")); }),
             qPrintable(openPopups()));

    // The projects grid under the editor, and the settings over it.
    QVERIFY(leaveEditor());
    QQuickItem *grid = KlzTest::currentPage(m_ui);
    QVERIFY(grid);
    expectShown(root(), {{"app", "Movies"}}, "the projects grid");
    expectNothingClipped(grid, "the projects grid");
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("naviMenuButton"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("leftSideEntry101"))));
    QQuickItem *settings = m_ui.waitFor(QStringLiteral("settingsScroll"));
    QVERIFY(settings);
    QQuickItem *settingsPanel = settings->parentItem();
    expectShown(settingsPanel,
                {{"SettingsPopup", "Settings"}, {"SettingsPopup", "Language"},
                 {"SettingsPopup", "Default Photo Duration"}},
                "the settings");
    expectNothingClipped(settingsPanel, "the settings");
    // A row's title stands at its start, its value at its end.
    QQuickItem *durationRow = m_ui.find(QStringLiteral("photoDuration"));
    QVERIFY(durationRow);
    QQuickItem *title = nullptr;
    QQuickItem *value = nullptr;
    for (QQuickItem *text : textItems(durationRow)) {
        if (text->property("text").toString() == translated({"SettingsPopup", "Default Photo Duration"}))
            title = text;
        else
            value = text;
    }
    QVERIFY(title && value);
    const QRectF titleAt = title->mapRectToItem(durationRow, paintedRect(title));
    const QRectF valueAt = value->mapRectToItem(durationRow, paintedRect(value));
    if (rightToLeft) {
        QVERIFY2(titleAt.right() > durationRow->width() - 40 && valueAt.left() < 40,
                 qPrintable(QStringLiteral("title %1-%2, value %3-%4 in a row of %5")
                                .arg(titleAt.left()).arg(titleAt.right()).arg(valueAt.left()).arg(valueAt.right())
                                .arg(durationRow->width())));
    } else {
        QVERIFY(titleAt.left() < 40 && valueAt.right() > durationRow->width() - 40);
    }
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("settingsDone"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("settingsScroll")));
    QVERIFY(openEditor());
}

static int runTests(int argc, char *argv[])
{
    QString namespaceProblem;
    return runInApplicationWindow<TestLanguages>(argc, argv, &namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_languages.moc"
