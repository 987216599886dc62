// Every row of the segment inspector on every kind of segment, in the real application window (desktop layout): a
// project with a movie with sound, a silent movie, a picture, a drawing, a title, a music and a voice-over, all from
// the start of the timeline. For each kind, the rows it shows and those it hides; for each row and each kind that
// shows it, one mouse or key gesture on the row (the wheel, an arrow key, a step button, a typed value, a switch, a
// click) that reaches the model and the engine (the editor probe's dump) in exactly one undo step. In the keyframe
// mode, the twins each kind shows and one gesture on a twin editing a span's end state. The edit button's row
// starts the title's text entry and the picture's photo picker; the video utilities' row saves a still of a movie to
// the photo library.
#include "app/contextobjects.h"
#include "app/platform/nativephotolibraryfolders.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/inspectorwindow.h"
#include "tests/quickui/shellstartup.h"
#include "tests/testkit/fixturepath.h"

#include <QDir>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

namespace {

const QString kProject = QStringLiteral("InspectorRows");
const QStringList kKinds = {"movie", "silent", "picture", "drawing", "title", "music", "voice"};
const QStringList kVisual = {"movie", "silent", "picture", "drawing", "title"};
const QStringList kPictures = {"movie", "silent", "picture", "drawing"};
const QStringList kSounds = {"movie", "music", "voice"};
const QStringList kTimed = {"movie", "silent", "music", "voice"};
const QStringList kTitle = {"title"};

// The ordinary rows by contentId and the kinds that show them.
struct Shown {
    int contentId;
    QStringList kinds;
};

const std::vector<Shown> kRowsShown = {
    {20, {"picture", "drawing", "title"}}, {30, kTitle},     {40, kTitle},     {50, kTitle},
    {60, kVisual},                         {70, kVisual},    {80, kSounds},    {81, kSounds},
    {90, kTimed},                          {100, kTitle},    {110, kPictures}, {120, kTitle},
    {130, kPictures},                      {140, kVisual},   {150, kVisual},   {160, kVisual},
    {170, {"movie", "silent"}},            {180, kKinds}};

// The twins in the keyframe mode, by the kinds that show them.
const std::vector<Shown> kTwinsShown = {{190, kVisual}, {200, kVisual}, {210, kSounds}, {220, kVisual}};

bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-4 * std::max(1.0, std::fabs(b));
}

} // namespace

class TestInspectorRows : public QObject
{
    Q_OBJECT

public:
    TestInspectorRows(QQuickWindow *window, ContextObjects *objects) : m_w(window, objects) {}

private slots:
    void initTestCase();

    void eachKindShowsItsRows_data();
    void eachKindShowsItsRows();
    void aGestureOnARowReachesModelAndEngine_data();
    void aGestureOnARowReachesModelAndEngine();
    // With the pointer still at 0, inside every segment.
    void aStillOfTheMovieIsSavedToThePhotos_data();
    void aStillOfTheMovieIsSavedToThePhotos();
    void theEditButtonStartsTheKindsEditing();
    // Last: choosing a span's side moves the pointer.
    void theKeyframeModeShowsTheKindsTwins_data();
    void theKeyframeModeShowsTheKindsTwins();

private:
    // One gesture on a row: what the user does, the model value it changes and its value after, and the engine's
    // value that follows the model.
    struct Gesture {
        const char *name;
        int contentId;
        QStringList uids;
        std::function<bool(QQuickItem *row)> act;
        std::function<double(const QString &uid)> model;
        std::function<double(double before)> after;
        std::function<double(const QString &uid)> engine;
        std::function<double(const QString &uid, double model)> engineOf;
    };
    std::vector<Gesture> gestures();
    // The twin gesture of a kind in the keyframe mode, on its span's end state.
    Gesture twinGesture(const QString &uid);

    QuickSegment *handle(const QString &uid) const { return m_w.handle(uid); }
    std::function<double(const QString &)> engineAt(const QString &path, bool sound = false) const
    {
        return [this, path, sound](const QString &uid) { return m_w.engineValue(uid, path, sound).toDouble(); };
    }
    bool editWithControls(const QString &uid);
    bool enterKeyframeMode();
    bool leaveKeyframeMode();
    // The row's control of that name.
    QQuickItem *control(QQuickItem *row, const QString &name) const { return m_w.within(row, name); }
    bool wheel(QQuickItem *row, const QString &name, int notches) const;
    // A click on the slider's thumb (which moves nothing), then the key.
    bool keyOn(QQuickItem *row, const QString &slider, int key) const;
    bool click(QQuickItem *row, const QString &name) const { return m_w.ui().click(control(row, name)); }
    bool type(QQuickItem *row, const QString &name, const QString &text) const
    {
        return m_w.typeInto(control(row, name), text);
    }
    // Expands the colour adjustment's channel and types its value.
    bool typeColour(QQuickItem *row, int channel, const QString &text) const;
    // A gesture run and checked: the model moved as expected, the engine followed, one undo step.
    void runGesture(const Gesture &g, const QString &uid);

    KlzTest::InspectorWindow m_w;
    double m_width = 0;
    double m_height = 0;
};

void TestInspectorRows::initTestCase()
{
    SegmentPropertyMapList maps;
    struct Kind {
        const char *uid;
        const char *type;
        const char *file;
        float duration;
    };
    const Kind kinds[] = {{"movie", "MOVIE", "clip_25fps_gop25.mp4", 4},
                          {"silent", "MOVIE", "video_only.mp4", 1},
                          {"picture", "IMAGE", "still_red.png", 4},
                          {"drawing", "DRAWING", "still_quadrants.png", 4},
                          {"title", "TEXT", nullptr, 4},
                          {"music", "MUSIC", "music_tagged.mp3", 3},
                          {"voice", "VOICE", "tone_440_44100_mono.wav", 2}};
    int track = 1;
    for (const Kind &kind : kinds) {
        maps.push_back(ProjectFixtures::segmentMap(QString::fromLatin1(kind.type), 0, kind.duration, track++,
                                                   kind.file ? KlzTest::fixturePath(kind.file) : QString()));
        SegmentPropertyMap *map = maps.back().get();
        map->setText(QStringLiteral("UId"), QString::fromLatin1(kind.uid));
        if (QLatin1String(kind.type) == QLatin1String("TEXT"))
            map->setText(QStringLiteral("Text"), QStringLiteral("Wg"));
        else if (QLatin1String(kind.type) != QLatin1String("IMAGE") && QLatin1String(kind.type) != QLatin1String("DRAWING"))
            map->setText(QStringLiteral("TrimDuration"), QString::number(kind.duration));
        // One keyframe span near the end, clear of the pointer at 0; the picture gets its spans from the list.
        if (QLatin1String(kind.uid) == QLatin1String("picture"))
            continue;
        auto span = std::make_unique<TransitionMap>();
        span->setText(QStringLiteral("TStart"), QStringLiteral("0.7"));
        span->setText(QStringLiteral("TDuration"), QStringLiteral("0.25"));
        span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
        span->setStateMap(false, std::make_unique<SegmentPropertyMap>());
        map->appendTransition(std::move(span));
    }
    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(kProject, maps));
    QVERIFY(m_w.openProject(kProject, int(maps.size())));
    m_width = m_w.controller()->engine_getCompositionWidth();
    m_height = m_w.controller()->engine_getCompositionHeight();
    QVERIFY(m_width > 0);
}

bool TestInspectorRows::editWithControls(const QString &uid)
{
    if (!m_w.edit(uid))
        return false;
    QQuickItem *inspector = m_w.inspector();
    if (!inspector || !QTest::qWaitFor([inspector] { return inspector->isVisible() && inspector->opacity() == 1.0; }))
        return false;
    // The controls follow the pointer 200 ms after the inspector shows.
    QTest::qWait(400);
    return true;
}

// A slider takes the wheel once aimed at: its thumb pressed first, which changes nothing.
bool TestInspectorRows::wheel(QQuickItem *row, const QString &name, int notches) const
{
    QQuickItem *item = control(row, name);
    auto *thumb = item ? item->property("handle").value<QQuickItem *>() : nullptr;
    return thumb && m_w.ui().click(thumb) && m_w.ui().wheel(item, notches);
}

bool TestInspectorRows::keyOn(QQuickItem *row, const QString &slider, int key) const
{
    QQuickItem *item = control(row, slider);
    auto *thumb = item ? item->property("handle").value<QQuickItem *>() : nullptr;
    if (!thumb || !m_w.ui().click(thumb))
        return false;
    m_w.ui().key(key);
    return true;
}

bool TestInspectorRows::typeColour(QQuickItem *row, int channel, const QString &text) const
{
    if (!click(row, QStringLiteral("colorsRowHeader%1").arg(channel)))
        return false;
    QQuickItem *value = m_w.ui().waitFor(QStringLiteral("colors%1Value").arg(channel), 5000, row);
    return m_w.typeInto(value, text);
}

std::vector<TestInspectorRows::Gesture> TestInspectorRows::gestures()
{
    const double W = m_width;
    const QSizeF size(m_width, m_height);
    const auto same = [](const QString &, double m) { return m; };
    const auto overW = [W](const QString &, double m) { return m / W; };
    std::vector<Gesture> list;
    list.push_back({"text size by the wheel", 30, kTitle,
                    [this](QQuickItem *row) { return wheel(row, "sliderViewMainSlider", 1); },
                    [this, size](const QString &uid) { return double(handle(uid)->fontSizeInVideoSize(size)); },
                    [](double before) { return std::round(before) + 1; }, engineAt("text/size"), overW});
    list.push_back({"alignment by a click", 50, kTitle, [this](QQuickItem *row) { return click(row, "textAlignment2"); },
                    [this](const QString &uid) { return double(handle(uid)->alignment()); },
                    [](double) { return 2.0; }, engineAt("text/alignment"), same});
    list.push_back({"geometry X typed", 60, kVisual,
                    [this](QQuickItem *row) { return type(row, "geometryXInput", "25"); },
                    [this](const QString &uid) { return handle(uid)->userTransformTranslation().x(); },
                    [](double) { return 0.25; }, engineAt("translation/0"), same});
    list.push_back({"transparency by an arrow key", 70, kVisual,
                    [this](QQuickItem *row) { return keyOn(row, "sliderViewMainSlider", Qt::Key_Right); },
                    [this](const QString &uid) { return double(handle(uid)->userTransparency()); },
                    [](double before) { return before + 0.05; }, engineAt("transparency"), same});
    list.push_back({"volume by the step button", 80, kSounds,
                    [this](QQuickItem *row) { return click(row, "sliderViewMainIncrease"); },
                    [this](const QString &uid) { return double(handle(uid)->userMixVolume()); },
                    [](double before) { return before + 0.05; }, engineAt("volume", true), same});
    list.push_back({"pitch by the wheel", 81, kSounds,
                    [this](QQuickItem *row) { return wheel(row, "sliderViewMainSlider", -1); },
                    [this](const QString &uid) { return double(handle(uid)->pitch()); },
                    [](double before) { return before - 0.01; }, engineAt("pitch", true), same});
    // A quarter faster: the engine's duration is the model's new one.
    list.push_back({"speed by the wheel", 90, kTimed,
                    [this](QQuickItem *row) { return wheel(row, "sliderViewMainSlider", 1); },
                    [this](const QString &uid) { return double(handle(uid)->speed()); },
                    [](double before) { return before + 0.25; }, engineAt("duration"),
                    [this](const QString &uid, double) { return double(handle(uid)->rangeDuration()); }});
    list.push_back({"text border by the wheel", 100, kTitle,
                    [this](QQuickItem *row) { return wheel(row, "sliderViewMainSlider", 1); },
                    [this](const QString &uid) { return double(handle(uid)->borderWidth()); },
                    [](double before) { return before + 0.5; }, engineAt("text/outlineWidth"), same});
    list.push_back({"picture border typed", 110, kPictures,
                    [this](QQuickItem *row) { return type(row, "sliderViewMainValue", "8"); },
                    [this](const QString &uid) { return double(handle(uid)->borderWidthFraction()); },
                    [W](double) { return 8 / W; }, engineAt("borderWidth"), same});
    // The band's opacity is kept in its colour's eight bits.
    list.push_back({"text background by the wheel", 120, kTitle,
                    [this](QQuickItem *row) { return wheel(row, "sliderViewMainSlider", 1); },
                    [this](const QString &uid) { return double(handle(uid)->textBackColorAlpha()); },
                    [](double before) { return std::floor((before + 0.05) * 255) / 255; },
                    engineAt("text/backColor/3"), same});
    list.push_back({"round corner by an arrow key", 130, kPictures,
                    [this](QQuickItem *row) { return keyOn(row, "sliderViewMainSlider", Qt::Key_Up); },
                    [this](const QString &uid) { return double(handle(uid)->cornerRadiusFraction()); },
                    [W](double before) { return (std::round(before * W) + 1) / W; }, engineAt("cornerRadius"), same});
    list.push_back({"shadow by the step button", 140, kVisual,
                    [this](QQuickItem *row) { return click(row, "sliderViewMainIncrease"); },
                    [this](const QString &uid) { return double(handle(uid)->shadowOpacity()); },
                    [](double before) { return std::min(1.0, before + 0.05); }, engineAt("shadow/opacity"), same});
    list.push_back({"saturation typed", 150, kVisual, [this](QQuickItem *row) { return typeColour(row, 0, "30"); },
                    [this](const QString &uid) { return double(handle(uid)->colorSaturation()); },
                    [](double) { return 30.0; }, engineAt("effects/0"), same});
    list.push_back({"chroma key switched on", 160, kVisual,
                    [this](QQuickItem *row) { return click(row, "sliderViewSwitch"); },
                    [this](const QString &uid) { return handle(uid)->chromaKeyEnabled() ? 1.0 : 0.0; },
                    [](double) { return 1.0; }, engineAt("chromaKey/enabled"), same});
    return list;
}

void TestInspectorRows::runGesture(const Gesture &g, const QString &uid)
{
    QQuickItem *row = m_w.row(g.contentId);
    QVERIFY2(row && row->isVisible(), g.name);
    QTRY_VERIFY2(row->property("editingEnabled").toBool(), g.name);
    const double before = g.model(uid);
    const double expected = g.after(before);
    QVERIFY2(!near(before, expected), qPrintable(QStringLiteral("already %1").arg(before)));
    const int steps = m_w.undoPosition();
    QVERIFY(g.act(row));
    QTRY_VERIFY2_WITH_TIMEOUT(near(g.model(uid), expected),
                              qPrintable(QStringLiteral("model %1, expected %2").arg(g.model(uid)).arg(expected)),
                              10000);
    const double model = g.model(uid);
    QTRY_VERIFY2(near(g.engine(uid), g.engineOf(uid, model)),
                 qPrintable(QStringLiteral("engine %1, expected %2").arg(g.engine(uid)).arg(g.engineOf(uid, model))));
    // Exactly one step, also once any delayed commit would have come.
    QTest::qWait(500);
    QCOMPARE(m_w.undoPosition(), steps + 1);
}

void TestInspectorRows::eachKindShowsItsRows_data()
{
    QTest::addColumn<QString>("uid");
    for (const QString &uid : kKinds)
        QTest::newRow(qPrintable(uid)) << uid;
}

void TestInspectorRows::eachKindShowsItsRows()
{
    QFETCH(QString, uid);
    const int steps = m_w.undoPosition();
    QVERIFY(editWithControls(uid));
    double lastY = -1;
    for (const Shown &shown : kRowsShown) {
        const bool expected = shown.kinds.contains(uid);
        QQuickItem *row = m_w.row(shown.contentId);
        const bool seen = row && row->isVisible();
        QVERIFY2(seen == expected, qPrintable(QStringLiteral("row %1 %2").arg(shown.contentId)
                                                  .arg(expected ? "hidden" : "shown")));
        // In ascending contentId down the column.
        if (seen) {
            QVERIFY2(row->y() > lastY, qPrintable(QString::number(shown.contentId)));
            lastY = row->y();
        }
    }
    // Neither the twins nor the done row outside their modes.
    for (int id : {10, 190, 200, 210, 220})
        QVERIFY2(!m_w.rowShown(id), qPrintable(QString::number(id)));
    // Loading a kind's values records nothing.
    QCOMPARE(m_w.undoPosition(), steps);
}

void TestInspectorRows::aGestureOnARowReachesModelAndEngine_data()
{
    QTest::addColumn<int>("gesture");
    QTest::addColumn<QString>("uid");
    const std::vector<Gesture> table = gestures();
    for (size_t index = 0; index < table.size(); ++index)
        for (const QString &uid : table.at(index).uids)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(table.at(index).name, uid))) << int(index) << uid;
}

void TestInspectorRows::aGestureOnARowReachesModelAndEngine()
{
    QFETCH(int, gesture);
    QFETCH(QString, uid);
    QVERIFY(editWithControls(uid));
    runGesture(gestures().at(size_t(gesture)), uid);
}

bool TestInspectorRows::enterKeyframeMode()
{
    QQuickItem *inspector = m_w.inspector();
    QQuickItem *tool = m_w.ui().find(QStringLiteral("inspectorTool5"), inspector);
    if (tool && tool->isVisible()) {
        if (!m_w.ui().click(tool))
            return false;
    } else if (!m_w.ui().click(m_w.ui().find(QStringLiteral("inspectorToolMore"), inspector))
               || !m_w.ui().click(m_w.ui().waitFor(QStringLiteral("menuCommand5")))) {
        return false;
    }
    return QTest::qWaitFor([inspector] { return inspector->property("transitionEditing").toBool(); }, 5000);
}

bool TestInspectorRows::leaveKeyframeMode()
{
    QQuickItem *inspector = m_w.inspector();
    if (!m_w.ui().click(m_w.ui().find(QStringLiteral("inspectorReturnButton"), inspector)))
        return false;
    return QTest::qWaitFor([inspector] { return !inspector->property("transitionEditing").toBool(); }, 5000);
}

TestInspectorRows::Gesture TestInspectorRows::twinGesture(const QString &uid)
{
    const auto same = [](const QString &, double m) { return m; };
    if (uid == QLatin1String("title"))
        return {"span saturation typed", 220, kTitle, [this](QQuickItem *row) { return typeColour(row, 0, "30"); },
                [this](const QString &u) { return double(handle(u)->transitionColorSaturation(1, false)); },
                [](double) { return 30.0; }, engineAt("spans/0/properties/effect0/end/0"), same};
    if (uid == QLatin1String("drawing"))
        return {"span X typed", 190, {uid}, [this](QQuickItem *row) { return type(row, "geometryXInput", "25"); },
                [this](const QString &u) { return handle(u)->transitionTranslation(1, false).x(); },
                [](double) { return 0.25; }, engineAt("spans/0/properties/translation/end/0"), same};
    if (uid == QLatin1String("silent"))
        return {"span transparency by the wheel", 200, {uid},
                [this](QQuickItem *row) { return wheel(row, "sliderViewMainSlider", 1); },
                [this](const QString &u) { return double(handle(u)->transitionTransparency(1, false)); },
                [](double before) { return before + 0.05; }, engineAt("spans/0/properties/transparency/end/0"), same};
    return {"span volume by the step button", 210, {uid},
            [this](QQuickItem *row) { return click(row, "sliderViewMainIncrease"); },
            [this](const QString &u) { return double(handle(u)->transitionMixVolume(1, false)); },
            [](double before) { return before + 0.05; }, engineAt("spans/0/properties/volume/end/0", true), same};
}

void TestInspectorRows::theKeyframeModeShowsTheKindsTwins_data()
{
    QTest::addColumn<QString>("uid");
    for (const QString &uid : kKinds)
        if (uid != QLatin1String("picture"))
            QTest::newRow(qPrintable(uid)) << uid;
}

void TestInspectorRows::theKeyframeModeShowsTheKindsTwins()
{
    QFETCH(QString, uid);
    QVERIFY(editWithControls(uid));
    QVERIFY(enterKeyframeMode());
    QObject *view = m_w.controller()->projectManager()->itemForSegment(m_w.segment(uid));
    QTRY_COMPARE(view->property("transitionId").toInt(), 1);
    for (const Shown &shown : kTwinsShown)
        QTRY_VERIFY2(m_w.rowShown(shown.contentId) == shown.kinds.contains(uid),
                     qPrintable(QString::number(shown.contentId)));
    for (const Shown &shown : kRowsShown)
        if (shown.contentId != 180)
            QVERIFY2(!m_w.rowShown(shown.contentId), qPrintable(QString::number(shown.contentId)));
    // The span's end state chosen, a twin edits it.
    QVERIFY(click(m_w.row(180), QStringLiteral("transitionEndButton")));
    QTRY_COMPARE(m_w.editArea()->property("editingTransitionBeginOrEnd").toInt(), 0);
    runGesture(twinGesture(uid), uid);
    QVERIFY(leaveKeyframeMode());
}

void TestInspectorRows::theEditButtonStartsTheKindsEditing()
{
    // The title's text entry: the done row stands in for the others until Done.
    QVERIFY(m_w.endEditing());
    QVERIFY(editWithControls(QStringLiteral("title")));
    const int steps = m_w.undoPosition();
    QVERIFY(click(m_w.row(20), QStringLiteral("inspectorEditButton")));
    QTRY_VERIFY(m_w.rowShown(10));
    QCOMPARE(m_w.inspector()->property("donePurpose").toInt(), 1);
    QVERIFY(m_w.rowShown(30));
    QVERIFY(!m_w.rowShown(60));
    QVERIFY(click(m_w.row(10), QStringLiteral("inspectorDoneButton")));
    QTRY_VERIFY(!m_w.rowShown(10));
    QTRY_VERIFY(m_w.rowShown(60));
    QCOMPARE(m_w.inspector()->property("donePurpose").toInt(), -1);
    QCOMPARE(m_w.undoPosition(), steps);

    // The picture's "Change Photo": the photo picker opens; Escape closes it.
    QVERIFY(m_w.endEditing());
    QVERIFY(editWithControls(QStringLiteral("picture")));
    QVERIFY(click(m_w.row(20), QStringLiteral("inspectorEditButton")));
    const auto pickerOpen = [this] {
        QObject *picker = m_w.ui().findObject(QStringLiteral("imagePickerPopup"), m_w.window());
        return picker && picker->property("visible").toBool();
    };
    QTRY_VERIFY(pickerOpen());
    m_w.ui().key(Qt::Key_Escape);
    QTRY_VERIFY(!pickerOpen());
}

void TestInspectorRows::aStillOfTheMovieIsSavedToThePhotos_data()
{
    QTest::addColumn<QString>("uid");
    QTest::newRow("movie") << QStringLiteral("movie");
    QTest::newRow("silent") << QStringLiteral("silent");
}

// The frame under the pointer goes to the photo library, shown as a splash; the project is left as it was.
void TestInspectorRows::aStillOfTheMovieIsSavedToThePhotos()
{
    QFETCH(QString, uid);
    QVERIFY(editWithControls(uid));
    const int saved = QDir(nativeSavedPicturesFolder()).entryList(QDir::Files).size();
    const int steps = m_w.undoPosition();
    QSignalSpy messages(m_w.controller(), &QuickMainController::showTextMessage);
    QQuickItem *row = m_w.row(170);
    QVERIFY(row && row->isVisible());
    QTRY_VERIFY(row->property("editingEnabled").toBool());
    // The splash lives for 1.2 s of animation, which a loaded machine may run through between two looks: it is
    // looked for, and measured, as the picture is handed to it, after the interface has made it.
    bool splashMade = false;
    QSizeF splashShown;
    QSize splashSize;
    const QMetaObject::Connection shown = connect(m_w.controller(), &QuickMainController::showSegmentScreenSplash,
                                                  this, [&](const QImage &, QSize size) {
                                                      const auto *splash = qobject_cast<QQuickItem *>(
                                                          m_w.ui().findObject(QStringLiteral("segmentScreenSplash")));
                                                      splashMade = splash != nullptr;
                                                      if (splash)
                                                          splashShown = QSizeF(splash->width(), splash->height());
                                                      splashSize = size;
                                                  });
    QVERIFY(click(row, QStringLiteral("inspectorGrabImageButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!splashSize.isEmpty(), 10000);
    disconnect(shown);
    QVERIFY(splashMade);
    QCOMPARE(splashShown, QSizeF(splashSize));
    QTRY_VERIFY_WITH_TIMEOUT(messages.count() > 0, 10000);
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Image saved to Photos successfully"));
    QCOMPARE(QDir(nativeSavedPicturesFolder()).entryList(QDir::Files).size(), saved + 1);
    QCOMPARE(m_w.undoPosition(), steps);
    QVERIFY(m_w.ui().waitUntilGone(QStringLiteral("segmentScreenSplash")));
}

static int runTests(int argc, char *argv[])
{
    QString namespaceProblem;
    return runInApplicationWindow<TestInspectorRows>(argc, argv, &namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_inspectorrows.moc"
