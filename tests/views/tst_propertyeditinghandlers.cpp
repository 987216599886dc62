// The property editing handlers on a real project opened in the controller (offscreen engine, timeline harness):
// one table row per handler and property, run on every kind of segment that has the property. For each, the live
// call moves the engine only (no undo step, the model untouched), the commit sets the model, the engine's value (read
// from the editor probe's dump) and, with the preference on, the remembered style of that kind only, in exactly one
// undo step; the undo brings model and engine back. Then the cases around the table: no remembered style with the
// preference off, no border colour for a width of 0, a geometry drag undone to the state before the drag, keyframe
// span states edited alone, the span-only rows without a span, and the speed's one step.
#include "avframework/composition/avcomposition.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/segments/userhabits.h"
#include "project/storage/projectmanager.h"
#include "app/services/usersettings.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"
#include "tools/editorprobe/probedump.h"
#include "views/quickpropertyeditinghandlers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Upper bound in milliseconds for opening the project, for an undo and for settling. The waits end
// as soon as their condition holds, so a large value costs time only when something fails.
constexpr int kWaitMs = 60000;
using H = QuickPropertyEditingHandlers;

// These lists hold the uids that initTestCase gives to the segments, not segment types. The two
// segments with a keyframe span, "spanned" and "spannedMusic", are in none of them, so the table
// doesn't run on them.
const QStringList kVisual = {"movie", "picture", "drawing", "title"};
const QStringList kPictures = {"movie", "picture", "drawing"};
// The movie is in this list as well as in the visual ones, because it has both a picture and a
// sound. Rows for sounds set `sound`, so that they read the right engine object for it.
const QStringList kSounds = {"movie", "music", "voice"};
const QStringList kTitle = {"title"};

// The remembered-style key of a kind ("%1" in a key: "Movie", "Image", "Drawing" or "Text").
QString kindKey(const QString &uid)
{
    // Note that "picture" becomes "Image". A uid that matches none of the three tests falls
    // through to "Text", which is right only for the title; music and voice don't get here, since
    // their rows have no remembered style.
    if (uid == QLatin1String("movie"))
        return QStringLiteral("Movie");
    if (uid == QLatin1String("picture"))
        return QStringLiteral("Image");
    if (uid == QLatin1String("drawing"))
        return QStringLiteral("Drawing");
    return QStringLiteral("Text");
}

// One expected value: a path into an engine object's dumped values (or a name for the model), and the value.
struct Expect {
    // Path elements are separated by slashes, and a number picks a list element:
    // "text/backColor/3" is the fourth component of the text background colour.
    QString path;
    QVariant value;
};

// The rows are filled by position, so the order of these members is part of the format: a new
// member belongs at the end, with a default. Members left out of a row keep their defaults, but to
// reach a late one the earlier ones must be written out, as the corner offset row does with false
// and an empty QString before its last true.
struct Row {
    const char *name;
    // Each uid in this list becomes a test of its own for the row.
    QStringList uids;
    // The live part of the gesture (may be empty) and what the engine shows after it.
    std::function<void(H &)> live;
    std::vector<Expect> liveEngine;
    // The test runs this twice on the same segment, so it must not depend on being called only
    // once.
    std::function<void(H &)> commit;
    // Model values after the commit, by getter.
    std::function<QVariantMap(QuickSegment *)> model;
    // The keys must be spelled as in the map that `model` returns, since the comparison looks them
    // up by name. The map from `model` may hold more than these; all of it is compared when
    // checking that the live call and the undo leave the model as it was.
    QVariantMap modelValues;
    // The engine's values after the commit; `sound` reads the segment's sound object.
    std::vector<Expect> engine;
    bool sound = false;
    // The remembered-style key written by the commit ("%1" for the kind), empty when none.
    QString habit;
    // The live part moves the model too (a geometry drag, which the transform frame follows).
    bool liveMovesModel = false;
};

// The engine's dump gives a colour as a list of four components from 0 to 1, so expected engine
// colours are written the same way, while model colours are compared as QColor.
QVariantList rgba(double r, double g, double b, double a = 1)
{
    return QVariantList{r, g, b, a};
}

// Equal within single precision, element by element for lists; colours by their names.
bool same(const QVariant &actual, const QVariant &expected)
{
    // The type of the expected value picks the comparison, because the actual one often comes from
    // JSON, where colours, points and sizes are plain lists and numbers are doubles. The two
    // arguments are therefore not interchangeable.
    if (expected.type() == QVariant::List) {
        const QVariantList a = actual.toList(), e = expected.toList();
        // Without this check a longer actual list would pass on its first elements, and a shorter
        // one would be read past its end.
        if (a.size() != e.size())
            return false;
        // Each element chooses its comparison again by its own type, so a list of integers such as
        // the colour scheme's matches the doubles from the dump.
        for (int i = 0; i < a.size(); ++i)
            if (!same(a.at(i), e.at(i)))
                return false;
        return true;
    }
    // The names have the form #AARRGGBB, so alpha counts too, and two colours that differ only in
    // how QColor stores them are equal.
    if (expected.type() == QVariant::Color)
        return actual.value<QColor>().name(QColor::HexArgb) == expected.value<QColor>().name(QColor::HexArgb);
    if (expected.type() == QVariant::Bool)
        return actual.toBool() == expected.toBool();
    if (expected.type() == QVariant::String)
        return actual.toString() == expected.toString();
    // The tolerance is absolute here, which suits translations, scales and offsets, whose values
    // in these tests are at most 2.
    if (expected.type() == QVariant::PointF) {
        const QPointF a = actual.toPointF(), e = expected.toPointF();
        return std::fabs(a.x() - e.x()) < 1e-4 && std::fabs(a.y() - e.y()) < 1e-4;
    }
    if (expected.type() == QVariant::SizeF) {
        const QSizeF a = actual.toSizeF(), e = expected.toSizeF();
        return std::fabs(a.width() - e.width()) < 1e-4 && std::fabs(a.height() - e.height()) < 1e-4;
    }
    // The tolerance is relative above 1 and absolute below it: an expected 120 allows a difference
    // of 0.012, an expected 0.3 one of 0.0001. This absorbs the rounding of values that pass
    // through single precision, such as 0.3 kept as a float.
    return std::fabs(actual.toDouble() - expected.toDouble()) < 1e-4 * std::max(1.0, std::fabs(expected.toDouble()));
}

// Covers the types for which QVariant::toString() gives no useful text, so that a failure message
// shows both sides. An invalid value prints as nothing.
QString show(const QVariant &value)
{
    if (value.type() == QVariant::List) {
        QStringList parts;
        for (const QVariant &item : value.toList())
            parts << show(item);
        return QStringLiteral("[%1]").arg(parts.join(", "));
    }
    if (value.type() == QVariant::Color)
        return value.value<QColor>().name(QColor::HexArgb);
    if (value.type() == QVariant::PointF)
        return QStringLiteral("(%1, %2)").arg(value.toPointF().x()).arg(value.toPointF().y());
    if (value.type() == QVariant::SizeF)
        return QStringLiteral("(%1 x %2)").arg(value.toSizeF().width()).arg(value.toSizeF().height());
    return value.toString();
}

} // namespace

// All tests share one open project and one handlers object, and Qt Test runs them in the order of
// declaration. Each test therefore has to undo the steps it recorded, or the next would start from
// edited segments.
class TestPropertyEditingHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test pairs this slot with the one below by its name and the _data suffix, and calls it
    // first to get the rows.
    void everyRowOfTheTable_data();
    void everyRowOfTheTable();
    void noStyleIsRememberedWithThePreferenceOff();
    void aTextBorderOfWidthZeroSendsNoColour();
    void aGeometryDragIsUndoneToTheStateBeforeIt();
    void aSpanStateIsEditedAloneAndOnlyWhenSelected();
    void theSpeedChangesInOneStepAndNotWhenEqual();

private:
    // Returns null when no segment has the uid, and so does handle(). After an undo the tests look
    // the handle up again instead of relying on the pointer they had.
    Segment *segment(const QString &uid) const;
    QuickSegment *handle(const QString &uid) const;
    // The dumped values of the segment's engine object (its sound object with `sound`).
    QJsonObject engineObject(const QString &uid, bool sound) const;
    // Takes a new dump of the engine at each call, so the value is the one at that moment and must
    // be read before the next edit if it is to be compared later.
    QVariant engineValue(const QString &uid, bool sound, const QString &path) const;
    // This is the position in the undo history, so it goes up by one with a recorded step and down
    // by one with an undo.
    int undoCount() const;
    // Returns true only if the undo ran through to the rebuilt state without a message to the
    // user, so callers wrap it in QVERIFY.
    bool undo();
    // The handlers aimed at the segment, with no span selected.
    void target(const QString &uid);
    // Needs m_width and m_height, so it can't be called before initTestCase has opened the
    // project. Qt Test calls the data slot after initTestCase, which makes that use valid too.
    std::vector<Row> rows() const;

    // Declared before the project, so it is destroyed after it: the directory with the project's
    // files stays until the project is gone.
    QTemporaryDir m_dir;
    std::unique_ptr<OpenedProject> m_project;
    H m_handlers;
    // The composition's size in pixels. Kept as double so that expressions such as 40 / W in the
    // rows are not integer divisions.
    double m_width = 0;
    double m_height = 0;
    // The stored styles before any edit, by key. The table finds out what a commit remembered by
    // comparing the store with this.
    QVariantMap m_defaultHabits;
};

void TestPropertyEditingHandlers::initTestCase()
{
    // This has to come first: the later steps save preferences and styles, which must go to the
    // test's own directories and not to the user's.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    SegmentPropertyMapList maps = ProjectFixtures::everyKind();
    const QStringList uids = {"movie", "picture", "drawing", "title", "music", "voice"};
    // Names are given by position, so the list above must follow the order in which everyKind()
    // returns its maps and be at least as long. A changed order would run the rows on the wrong
    // kind of segment.
    for (size_t index = 0; index < maps.size(); ++index)
        maps.at(index)->setText(QStringLiteral("UId"), uids.at(int(index)));
    // A picture with one keyframe span over its middle, and a music with one.
    for (const char *type : {"IMAGE", "MUSIC"}) {
        const bool picture = QLatin1String(type) == QLatin1String("IMAGE");
        auto map = ProjectFixtures::segmentMap(QString::fromLatin1(type), 0, 2, picture ? 7 : 8,
                                               KlzTest::fixturePath(picture ? "still_red.png" : "music_tagged.mp3"));
        map->setText(QStringLiteral("UId"), picture ? QStringLiteral("spanned") : QStringLiteral("spannedMusic"));
        if (!picture)
            map->setText(QStringLiteral("TrimDuration"), QStringLiteral("2"));
        // Starting at 0.5 and lasting 1, the span ends at 1.5 and leaves the same 0.5 free on both
        // sides of a segment of length 2.
        auto span = std::make_unique<TransitionMap>();
        span->setText(QStringLiteral("TStart"), QStringLiteral("0.5"));
        span->setText(QStringLiteral("TDuration"), QStringLiteral("1"));
        // Both states get an empty map of their own, so a later edit of one can be told from the
        // other, which has to keep its value.
        span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
        span->setStateMap(false, std::make_unique<SegmentPropertyMap>());
        map->appendTransition(std::move(span));
        // Added only after the naming loop, which would otherwise run past its six names and
        // replace the uids set here.
        maps.push_back(std::move(map));
    }
    // The project and its segments are written under the same name that is opened below, and
    // before it, since opening reads them from the working directory.
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Handlers"), ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Handlers"), maps));
    m_project = std::make_unique<OpenedProject>();
    QString error;
    QVERIFY2(m_project->start(QStringLiteral("Handlers"), &error), qPrintable(error));
    QVERIFY2(m_project->openWithLoader(&error, kWaitMs), qPrintable(error));
    // The controller is set once for all tests; target() changes only the segment and the selected
    // span.
    m_handlers.setMainController(m_project->controller());
    // Read only after the project is open, because the size comes from its composition.
    m_width = m_project->controller()->engine_getCompositionWidth();
    m_height = m_project->controller()->engine_getCompositionHeight();
    // The rows divide by the width to get fractions, so a zero would turn their expected values
    // into infinities.
    QVERIFY(m_width > 0);
    // The rows that name a remembered style count on this being on. The test that turns it off
    // turns it on again.
    UserSettings::instance()->setApplyUserHabits(true);
    // Every remembered value at its default, as the store holds it after a save.
    UserHabits::reset();
    UserHabits::instance()->putTextAlignment(1);
    UserHabits::instance()->save();
    QSettings store;
    store.beginGroup(QStringLiteral("User"));
    // Copies the whole group and not just the keys the rows use, so a commit that touches an
    // unexpected key shows up as a difference.
    for (const QString &key : store.childKeys())
        m_defaultHabits.insert(key, store.value(key));
    // Guards against an empty snapshot. With one, each stored key would differ from its missing
    // default, and the check that a commit remembered its style would pass without proving
    // anything.
    QVERIFY(m_defaultHabits.contains(QStringLiteral("ImageCornerRadiusFraction")));
}

void TestPropertyEditingHandlers::cleanupTestCase()
{
    // The handlers are a plain member and outlive the project, so they let go of the handle before
    // the project it was taken from is destroyed.
    m_handlers.setSegment(nullptr);
    m_project.reset();
}

Segment *TestPropertyEditingHandlers::segment(const QString &uid) const
{
    ProjectManager *manager = m_project->controller()->projectManager();
    const int index = manager->indexOfSegmentWithUId(uid);
    // A negative index means that no segment has this uid.
    return index >= 0 ? manager->segmentAt(index) : nullptr;
}

QuickSegment *TestPropertyEditingHandlers::handle(const QString &uid) const
{
    for (QuickSegment *candidate : m_project->handles())
        if (candidate->uid() == uid)
            return candidate;
    return nullptr;
}

QJsonObject TestPropertyEditingHandlers::engineObject(const QString &uid, bool sound) const
{
    const Segment *s = segment(uid);
    if (!s)
        return QJsonObject();
    // A segment may have a second engine object, whose id is avId2() when that is above 0. The
    // movie's sound values are read there, while a segment without a second object has its sound
    // under serial(), the id that is also used when `sound` is false.
    const int id = sound && s->avId2() > 0 ? s->avId2() : s->serial();
    const QJsonObject dump = ProbeDump::engine(m_project->controller()).toObject();
    for (const QJsonValue &object : dump.value("segments").toArray())
        if (object.toObject().value("id").toInt() == id)
            return object.toObject();
    // An empty object stands for "no segment" as well as for "no engine object with this id".
    return QJsonObject();
}

// "a/b/2": key a, key b, element 2; "spans/0/properties/transparency/begin/0" reaches into keyframe spans.
QVariant TestPropertyEditingHandlers::engineValue(const QString &uid, bool sound, const QString &path) const
{
    // toVariant() turns JSON arrays into QVariantList and numbers into doubles, the forms that
    // same() accepts for an actual value.
    return ProbeDump::engineValueAt(engineObject(uid, sound), path).toVariant();
}

int TestPropertyEditingHandlers::undoCount() const
{
    return m_project->controller()->projectManager()->undoHistory().position();
}

bool TestPropertyEditingHandlers::undo()
{
    QuickMainController *controller = m_project->controller();
    // Both spies are connected before the undo starts, so signals sent from within undoRedo() are
    // counted as well.
    QSignalSpy rebuilt(controller, &QuickMainController::setAnimationEnabled);
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    // The argument true asks for an undo.
    controller->undoRedo(true);
    // Looks at the last setAnimationEnabled signal: one carrying false doesn't end the wait, which
    // goes on until one carrying true has come. A text message ends it at once, so a failed undo
    // is reported without waiting out the minute.
    const bool ended = QTest::qWaitFor(
        [&] { return messages.count() > 0 || (rebuilt.count() > 0 && rebuilt.last().at(0).toBool()); }, kWaitMs);
    // The order matters: settling is only worth waiting for once the undo has ended without a
    // message.
    return ended && messages.isEmpty() && m_project->settle(kWaitMs);
}

void TestPropertyEditingHandlers::target(const QString &uid)
{
    // The calls below clear what an earlier test may have left selected. Without them a row could
    // edit a keyframe span's state instead of the segment. For the state, 1 means begin, 0 end and
    // -1 none.
    m_handlers.setSegment(handle(uid));
    m_handlers.setTransitionId(0);
    m_handlers.setTransitionBeginOrEnd(-1);
    m_handlers.setTextTyping(false);
}

// Builds the table anew at each call. The data slot passes only a row's index, which the test
// looks up in a table of its own, so the order must be the same each time. In each row the live
// and the committed value differ, so a commit that does nothing can't pass on what the live call
// left in the engine.
std::vector<Row> TestPropertyEditingHandlers::rows() const
{
    // Sliders that work in pixels are stored as a fraction of the width. At a width of 1280, for
    // example, a slider value of 40 is expected as 0.03125.
    const double W = m_width;
    // The lambdas capture these by value, because they are called after this function has
    // returned.
    const QColor red(Qt::red), green(Qt::green), blue(Qt::blue);
    std::vector<Row> list;
    list.push_back({"transparency", kVisual, [](H &h) { h.sliderValueChanging(H::TransparencyTag, 0.3, QColor()); },
                    {{"transparency", 0.3}}, [](H &h) { h.sliderValueChanged(H::TransparencyTag, 0.5, QColor()); },
                    [](QuickSegment *s) { return QVariantMap{{"transparency", s->userTransparency()}}; },
                    {{"transparency", 0.5}}, {{"transparency", 0.5}}});
    // The radius is kept as a fraction only: the absolute cornerRadius() is expected to be 0 after
    // the commit, so that there is a single value in force.
    list.push_back({"corner radius", kPictures,
                    [](H &h) { h.sliderValueChanging(H::CornerRadiusTag, 20, QColor()); }, {{"cornerRadius", 20 / W}},
                    [](H &h) { h.sliderValueChanged(H::CornerRadiusTag, 40, QColor()); },
                    [](QuickSegment *s) {
                        return QVariantMap{{"fraction", s->cornerRadiusFraction()}, {"radius", s->cornerRadius()}};
                    },
                    {{"fraction", 40 / W}, {"radius", 0.0}}, {{"cornerRadius", 40 / W}}, false,
                    "%1CornerRadiusFraction"});
    list.push_back({"shadow opacity", kVisual, [](H &h) { h.sliderValueChanging(H::ShadowTag, 0.2, QColor()); },
                    {{"shadow/opacity", 0.2}}, [](H &h) { h.sliderValueChanged(H::ShadowTag, 0.6, QColor()); },
                    [](QuickSegment *s) { return QVariantMap{{"opacity", s->shadowOpacity()}}; }, {{"opacity", 0.6}},
                    {{"shadow/opacity", 0.6}}, false, "%1ShadowOpacity"});
    // Unlike a picture's border, the outline of a text is passed on in pixels: 4 on the slider is
    // 4.0 in both model and engine. The width and the colour travel in one call and make one undo
    // step.
    list.push_back({"text border width", kTitle,
                    [red](H &h) { h.sliderValueChanging(H::TextBorderTag, 2, red); },
                    {{"text/outlineWidth", 2.0}, {"text/outlineColor", rgba(1, 0, 0)}},
                    [green](H &h) { h.sliderValueChanged(H::TextBorderTag, 4, green); },
                    [](QuickSegment *s) { return QVariantMap{{"width", s->borderWidth()}, {"color", s->borderColor()}}; },
                    {{"width", 4.0}, {"color", QColor(Qt::green)}},
                    {{"text/outlineWidth", 4.0}, {"text/outlineColor", rgba(0, 1, 0)}}, false, "TextBorderSize"});
    // Here the width becomes a fraction, and borderWidth(), the absolute one, is expected to be 0.
    // At a width of 1280 the slider's 16 would be 0.0125.
    list.push_back({"picture border width", kPictures,
                    [red](H &h) { h.sliderValueChanging(H::ImageBorderTag, 8, red); },
                    {{"borderWidth", 8 / W}, {"borderColor", rgba(1, 0, 0)}},
                    [blue](H &h) { h.sliderValueChanged(H::ImageBorderTag, 16, blue); },
                    [](QuickSegment *s) {
                        return QVariantMap{{"fraction", s->borderWidthFraction()}, {"width", s->borderWidth()},
                                           {"color", s->borderColor()}};
                    },
                    {{"fraction", 16 / W}, {"width", 0.0}, {"color", QColor(Qt::blue)}},
                    {{"borderWidth", 16 / W}, {"borderColor", rgba(0, 0, 1)}}, false, "%1BorderSizeFraction"});
    const QSizeF size(m_width, m_height);
    // The size is checked from both sides: the engine holds the fraction 120 / W, and the model
    // gives back the 120 when asked for the size in the composition's own dimensions.
    list.push_back({"text size", kTitle, [](H &h) { h.sliderValueChanging(H::FontSizeTag, 60, QColor()); },
                    {{"text/size", 60 / W}}, [](H &h) { h.sliderValueChanged(H::FontSizeTag, 120, QColor()); },
                    [size](QuickSegment *s) { return QVariantMap{{"size", s->fontSizeInVideoSize(size)}}; },
                    {{"size", 120.0}}, {{"text/size", 120 / W}}, false, "TextSize"});
    // Component 3 is the alpha, which the slider moves, and component 0 shows that the red passed
    // with the live call has arrived. The commit passes an invalid colour, so only the alpha is
    // checked after it.
    list.push_back({"text background opacity", kTitle,
                    [red](H &h) { h.sliderValueChanging(H::TextBackTag, 0.2, red); },
                    {{"text/backColor/0", 1.0}, {"text/backColor/3", 0.2}},
                    [](H &h) { h.sliderValueChanged(H::TextBackTag, 0.4, QColor()); },
                    [](QuickSegment *s) { return QVariantMap{{"alpha", s->textBackColorAlpha()}}; }, {{"alpha", 0.4}},
                    {{"text/backColor/3", 0.4}}, false, "TextBackColorAlpha"});
    // No live call for the sounds: the row starts with the commit. The true at the end makes the
    // engine value come from the sound object, for a movie a different one from its picture.
    list.push_back({"volume", kSounds, nullptr, {}, [](H &h) { h.sliderValueChanged(H::VolumeTag, 0.5, QColor()); },
                    [](QuickSegment *s) { return QVariantMap{{"volume", s->userMixVolume()}}; }, {{"volume", 0.5}},
                    {{"volume", 0.5}}, true});
    list.push_back({"pitch", kSounds, nullptr, {}, [](H &h) { h.sliderValueChanged(H::PitchTag, 1.5, QColor()); },
                    [](QuickSegment *s) { return QVariantMap{{"pitch", s->pitch()}}; }, {{"pitch", 1.5}},
                    {{"pitch", 1.5}}, true});
    // The second slider uses the same tag as the first but another function, so TextBackTag means
    // the opacity in sliderValueChanged and the inset here.
    list.push_back({"text background inset", kTitle, [](H &h) { h.sliderValue2Changing(H::TextBackTag, 10); },
                    {{"text/backInset", 10 / W}}, [](H &h) { h.sliderValue2Changed(H::TextBackTag, 20); },
                    [](QuickSegment *s) { return QVariantMap{{"inset", s->backInsetFraction()}}; },
                    {{"inset", 20 / W}}, {{"text/backInset", 20 / W}}, false, "TextBackInset"});
    // In the engine's borderStroke list element 0 is the switch, 1 the tolerance and 2 the
    // strength. The three have a row each.
    list.push_back({"border stroke tolerance", kPictures, [](H &h) { h.sliderValue2Changing(H::ImageBorderTag, 30); },
                    {{"borderStroke/1", 30}}, [](H &h) { h.sliderValue2Changed(H::ImageBorderTag, 60); },
                    [](QuickSegment *s) { return QVariantMap{{"tolerance", s->borderStrokeTolerance()}}; },
                    {{"tolerance", 60}}, {{"borderStroke/1", 60}}, false, "BorderStrokeTolerance"});
    // The style key has no "%1", so this style is shared by all kinds and the check that other
    // kinds stay untouched doesn't apply to it.
    list.push_back({"chroma key sensitivity", kVisual, [](H &h) { h.sliderValue2Changing(H::ChromaKeyTag, 20); },
                    {{"chromaKey/sensitivity", 20}}, [](H &h) { h.sliderValue2Changed(H::ChromaKeyTag, 70); },
                    [](QuickSegment *s) { return QVariantMap{{"sensitivity", s->chromaKeySensitivity()}}; },
                    {{"sensitivity", 70}}, {{"chromaKey/sensitivity", 70}}, false, "ChromaKeySensitivity"});
    list.push_back({"shadow radius", kVisual, [](H &h) { h.sliderValue2Changing(H::ShadowTag, 4); },
                    {{"shadow/radius", 4 / W}}, [](H &h) { h.sliderValue2Changed(H::ShadowTag, 8); },
                    [](QuickSegment *s) { return QVariantMap{{"radius", s->shadowRadiusFraction()}}; },
                    {{"radius", 8 / W}}, {{"shadow/radius", 8 / W}}, false, "%1ShadowRadiusFraction"});
    // The slider is a percentage: 50 is stored as 0.5. The width plays no part in this one.
    list.push_back({"text background corner", kTitle, [](H &h) { h.sliderValue3Changing(H::TextBackTag, 20); },
                    {{"text/backCornerRadius", 0.2}}, [](H &h) { h.sliderValue3Changed(H::TextBackTag, 50); },
                    [](QuickSegment *s) { return QVariantMap{{"corner", s->backCornerRadiusFraction()}}; },
                    {{"corner", 0.5}}, {{"text/backCornerRadius", 0.5}}, false, "TextBackCornerRadius"});
    list.push_back({"border stroke strength", kPictures, [](H &h) { h.sliderValue3Changing(H::ImageBorderTag, 10); },
                    {{"borderStroke/2", 10}}, [](H &h) { h.sliderValue3Changed(H::ImageBorderTag, 30); },
                    [](QuickSegment *s) { return QVariantMap{{"strength", s->borderStrokeStrength()}}; },
                    {{"strength", 30}}, {{"borderStroke/2", 30}}, false, "BorderStrokeStrength"});
    list.push_back({"chroma key smoothing", kVisual, [](H &h) { h.sliderValue3Changing(H::ChromaKeyTag, 5); },
                    {{"chromaKey/smoothing", 5}}, [](H &h) { h.sliderValue3Changed(H::ChromaKeyTag, 25); },
                    [](QuickSegment *s) { return QVariantMap{{"smoothing", s->chromaKeySmoothing()}}; },
                    {{"smoothing", 25}}, {{"chromaKey/smoothing", 25}}, false, "ChromaKeySmoothing"});
    list.push_back({"text border colour", kTitle, nullptr, {},
                    [green](H &h) { h.sliderColorChanged(H::TextBorderTag, green); },
                    [](QuickSegment *s) { return QVariantMap{{"color", s->borderColor()}}; },
                    {{"color", QColor(Qt::green)}}, {{"text/outlineColor", rgba(0, 1, 0)}}, false, "TextBorderColor"});
    list.push_back({"text colour", kTitle, nullptr, {}, [red](H &h) { h.sliderColorChanged(H::FontSizeTag, red); },
                    [](QuickSegment *s) { return QVariantMap{{"color", s->textColor()}}; },
                    {{"color", QColor(Qt::red)}}, {{"text/color", rgba(1, 0, 0)}}, false, "TextColor"});
    // Blue has 0 for its red component and 1 for its blue one, so elements 0 and 2 are enough to
    // tell it from another colour. The alpha is left out, as it belongs to the opacity slider.
    list.push_back({"text background colour", kTitle, nullptr, {},
                    [blue](H &h) { h.sliderColorChanged(H::TextBackTag, blue); },
                    [](QuickSegment *s) { return QVariantMap{{"color", s->textBackColor()}}; },
                    {{"color", QColor(Qt::blue)}}, {{"text/backColor/0", 0.0}, {"text/backColor/2", 1.0}}, false,
                    "TextBackColor"});
    list.push_back({"picture border colour", kPictures, nullptr, {},
                    [red](H &h) { h.sliderColorChanged(H::ImageBorderTag, red); },
                    [](QuickSegment *s) { return QVariantMap{{"color", s->borderColor()}}; },
                    {{"color", QColor(Qt::red)}}, {{"borderColor", rgba(1, 0, 0)}}, false, "%1BorderColor"});
    list.push_back({"chroma key colour", kVisual, nullptr, {},
                    [blue](H &h) { h.sliderColorChanged(H::ChromaKeyTag, blue); },
                    [](QuickSegment *s) { return QVariantMap{{"color", s->chromaKeyColor()}}; },
                    {{"color", QColor(Qt::blue)}}, {{"chromaKey/color", rgba(0, 0, 1)}}, false, "ChromaKeyColor"});
    list.push_back({"shadow colour", kVisual, nullptr, {}, [red](H &h) { h.sliderColorChanged(H::ShadowTag, red); },
                    [](QuickSegment *s) { return QVariantMap{{"color", s->shadowColor()}}; },
                    {{"color", QColor(Qt::red)}}, {{"shadow/color", rgba(1, 0, 0)}}, false, "%1ShadowColor"});
    list.push_back({"border stroke switch", kPictures, nullptr, {},
                    [](H &h) { h.sliderSwitchValueChanged(H::ImageBorderTag, true); },
                    [](QuickSegment *s) { return QVariantMap{{"stroke", s->borderStroke()}}; }, {{"stroke", true}},
                    {{"borderStroke/0", true}}, false, "%1BorderStroke"});
    list.push_back({"chroma key switch", kVisual, nullptr, {},
                    [](H &h) { h.sliderSwitchValueChanged(H::ChromaKeyTag, true); },
                    [](QuickSegment *s) { return QVariantMap{{"on", s->chromaKeyEnabled()}}; }, {{"on", true}},
                    {{"chromaKey/enabled", true}}});
    // Both components are divided by the width, the vertical one too: (-20, 10) becomes (-20 / W,
    // 10 / W). Dividing the second by the height would distort the direction of the shadow. The
    // offset in pixels is expected to be zero.
    list.push_back({"shadow offset", kVisual,
                    [](H &h) { h.sliderShadowOffsetChanging(H::ShadowTag, QSizeF(-10, 5)); },
                    {{"shadow/offset", QVariantList{-10 / W, 5 / W}}},
                    [](H &h) { h.sliderShadowOffsetChanged(H::ShadowTag, QSizeF(-20, 10)); },
                    [](QuickSegment *s) {
                        return QVariantMap{{"fraction", s->shadowOffsetFraction()}, {"pixels", s->shadowPixelOffset()}};
                    },
                    {{"fraction", QSizeF(-20 / W, 10 / W)}, {"pixels", QSizeF(0, 0)}},
                    {{"shadow/offset", QVariantList{-20 / W, 10 / W}}}, false, "%1ShadowOffsetFraction"});
    // One call sets three values and still has to make a single undo step. The row names one style
    // key, and the test asks only that this key is among the changed ones, so others may change
    // with it.
    list.push_back({"chroma key defaults at once", kVisual, nullptr, {},
                    [blue](H &h) { h.sliderValuesChanged(H::ChromaKeyTag, 55, 15, blue); },
                    [](QuickSegment *s) {
                        return QVariantMap{{"sensitivity", s->chromaKeySensitivity()},
                                           {"smoothing", s->chromaKeySmoothing()}, {"color", s->chromaKeyColor()}};
                    },
                    {{"sensitivity", 55}, {"smoothing", 15}, {"color", QColor(Qt::blue)}},
                    {{"chromaKey/sensitivity", 55}, {"chromaKey/smoothing", 15}, {"chromaKey/color", rgba(0, 0, 1)}},
                    false, "ChromaKeyColor"});
    // The order is that of the channel numbers, which are also the positions in the engine's
    // "effects" list, so hue is 5 and red is 6. The names, the getters below and the colour
    // scheme's list must keep to it.
    const char *channels[9] = {"saturation", "brightness", "contrast", "white balance", "exposure",
                               "hue",        "red",        "green",    "blue"};
    for (int channel = 0; channel < 9; ++channel) {
        const QString effect = QStringLiteral("effects/%1").arg(channel);
        // The channel is captured by value, since the loop variable is gone when the lambdas run.
        list.push_back({channels[channel], kVisual, [channel](H &h) { h.colorChanging(channel, -40); },
                        {{effect, -40}}, [channel](H &h) { h.colorChanged(channel, 30); },
                        [channel](QuickSegment *s) {
                            // All nine getters are read and one is picked, which keeps the channel
                            // numbers in one place for the model.
                            const int values[9] = {s->colorSaturation(), s->colorBrightness(), s->colorContrast(),
                                                   s->colorWhiteBalance(), s->colorExposure(), s->colorHue(),
                                                   s->colorRed(), s->colorGreen(), s->colorBlue()};
                            return QVariantMap{{"value", values[channel]}};
                        },
                        {{"value", 30}}, {{effect, 30}}});
    }
    // Nine values in the channel order, set in one step. The last three, 50, 50 and -100, are red,
    // green and blue, and the engine's whole list is compared, so the six zeros count as well.
    list.push_back({"colour scheme", kVisual, nullptr, {},
                    [](H &h) { h.colorSchemeChanged(QVariantList{0, 0, 0, 0, 0, 0, 50, 50, -100}); },
                    [](QuickSegment *s) {
                        return QVariantMap{{"red", s->colorRed()}, {"green", s->colorGreen()}, {"blue", s->colorBlue()}};
                    },
                    {{"red", 50}, {"green", 50}, {"blue", -100}},
                    {{"effects", QVariantList{0, 0, 0, 0, 0, 0, 50, 50, -100}}}});
    list.push_back({"font", kTitle, nullptr, {}, [](H &h) { h.fontChanged("DejaVu Serif", "Bold"); },
                    [](QuickSegment *s) { return QVariantMap{{"name", s->fontName()}, {"style", s->fontStyle()}}; },
                    {{"name", "DejaVu Serif"}, {"style", "Bold"}},
                    {{"text/font", "DejaVu Serif"}, {"text/style", "Bold"}}, false, "TextFont"});
    // AlignmentRight is 2 in model and engine. The row names no remembered style, so the test also
    // demands that this commit leaves the styles unchanged.
    list.push_back({"alignment set", kTitle, nullptr, {}, [](H &h) { h.setTextAlignment(H::AlignmentRight); },
                    [](QuickSegment *s) { return QVariantMap{{"alignment", s->alignment()}}; }, {{"alignment", 2}},
                    {{"text/alignment", 2}}});
    // The model holds radians and the engine degrees, hence M_PI / 2 against 90. A second commit
    // turns further, so the test treats it as a step of its own.
    list.push_back({"rotate clockwise", kVisual, nullptr, {}, [](H &h) { h.rotateClockwise(); },
                    [](QuickSegment *s) { return QVariantMap{{"rotation", s->userTransformRotation()}}; },
                    {{"rotation", M_PI / 2}}, {{"rotation", 90.0}}});
    list.push_back({"rotate counter-clockwise", kVisual, nullptr, {}, [](H &h) { h.rotateCounterClockwise(); },
                    [](QuickSegment *s) { return QVariantMap{{"rotation", s->userTransformRotation()}}; },
                    {{"rotation", -M_PI / 2}}, {{"rotation", -90.0}}});
    // A horizontal flip is a turn by 180 degrees about the vertical axis, so it shows in
    // rotationY; the vertical flip below shows in rotationX. Both toggle, so a second commit
    // brings back the unflipped state.
    list.push_back({"flip horizontally", kVisual, nullptr, {}, [](H &h) { h.flipHorizontally(); },
                    [](QuickSegment *s) { return QVariantMap{{"flip", s->userTransformHorizontalFlip()}}; },
                    {{"flip", true}}, {{"rotationY", 180.0}}});
    list.push_back({"flip vertically", kVisual, nullptr, {}, [](H &h) { h.flipVertically(); },
                    [](QuickSegment *s) { return QVariantMap{{"flip", s->userTransformVerticalFlip()}}; },
                    {{"flip", true}}, {{"rotationX", 180.0}}});
    list.push_back({"perspective", kVisual, nullptr, {}, [](H &h) { h.togglePerspective(); },
                    [](QuickSegment *s) { return QVariantMap{{"on", s->perspectiveEnabled()}}; }, {{"on", true}},
                    {{"perspective", true}}});
    list.push_back({"typed geometry", kVisual, nullptr, {},
                    [](H &h) {
                        // The keys x and y are the translation, w and h the scale, and r the
                        // rotation in radians: 0.5 is expected in the engine as about 28.65
                        // degrees.
                        h.setGeometry(QVariantMap{{"x", 0.1}, {"y", -0.2}, {"w", 0.5}, {"h", 0.75}, {"r", 0.5}});
                    },
                    [](QuickSegment *s) {
                        return QVariantMap{{"translation", s->userTransformTranslation()},
                                           {"scale", s->userTransformScale()}, {"rotation", s->userTransformRotation()}};
                    },
                    {{"translation", QPointF(0.1, -0.2)}, {"scale", QPointF(0.5, 0.75)}, {"rotation", 0.5}},
                    {{"translation", QVariantList{0.1, -0.2}}, {"scale", QVariantList{0.5, 0.75}},
                     {"rotation", 0.5 * 180 / M_PI}}});
    // A drag of a corner's step button: before, a live update, after, the commit.
    list.push_back({"corner offset", kVisual,
                    [](H &h) {
                        // This must come before the live update, as it saves the state that
                        // afterUpdateGeometry() brings back at the start of the commit.
                        h.beforeUpdateGeometry();
                        h.updateGeometryCornerOffset(2, 0.01, 0.02);
                    },
                    {{"pointOffsets/2", QVariantList{0.01, 0.02}}},
                    [](H &h) {
                        // Brings back the saved geometry first, so that the step recorded by the
                        // next call leads from the state before the drag and not from the last
                        // live value.
                        h.afterUpdateGeometry();
                        h.setGeometryCornerOffset(2, 0.05, 0.1);
                    },
                    [](QuickSegment *s) { return QVariantMap{{"offset", s->userPoint2Offset()}}; },
                    {{"offset", QPointF(0.05, 0.1)}}, {{"pointOffsets/2", QVariantList{0.05, 0.1}}}, false, QString(),
                    true});
    return list;
}

void TestPropertyEditingHandlers::everyRowOfTheTable_data()
{
    // The names and types of the columns must match the QFETCH lines of the test. The row is
    // passed as an index because Row holds functions and isn't declared as a metatype.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("uid");
    const std::vector<Row> table = rows();
    // Gives one test for each pair of row and uid, named for example "volume, music", which can be
    // used to run it alone.
    for (size_t index = 0; index < table.size(); ++index)
        for (const QString &uid : table.at(index).uids)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(table.at(index).name, uid))) << int(index) << uid;
}

void TestPropertyEditingHandlers::everyRowOfTheTable()
{
    QFETCH(int, row);
    QFETCH(QString, uid);
    // A copy, because the table returned by rows() is a temporary and a reference into it would
    // dangle after this line.
    const Row r = rows().at(size_t(row));
    target(uid);
    QuickSegment *s = handle(uid);
    QVERIFY(s);
    // The complete map, taken before any call, serves twice: to show that the live call leaves the
    // model alone and that the undo brings it back.
    const QVariantMap modelBefore = r.model(s);
    QVariantMap engineBefore;
    // Saves only the paths that are checked after the commit, since these are the ones compared
    // again after the undo.
    for (const Expect &e : r.engine)
        engineBefore.insert(e.path, engineValue(uid, r.sound, e.path));
    const int steps = undoCount();
    // Clears what earlier rows remembered, so isChanged() below speaks of this commit alone.
    UserHabits::reset();

    if (r.live) {
        r.live(m_handlers);
        QCOMPARE(undoCount(), steps);
        // The corner offset is left out, as its live updates move the model as well.
        if (!r.liveMovesModel)
            QCOMPARE(r.model(s), modelBefore);
        for (const Expect &e : r.liveEngine) {
            const QVariant actual = engineValue(uid, r.sound, e.path);
            QVERIFY2(same(actual, e.value), qPrintable(QStringLiteral("live %1: %2, expected %3")
                                                           .arg(e.path, show(actual), show(e.value))));
        }
    }

    r.commit(m_handlers);
    // Compared with the count before the live call, so a step recorded by either part would be
    // noticed.
    QCOMPARE(undoCount(), steps + 1);
    QVERIFY(m_project->controller()->projectManager()->isModified());
    const QVariantMap model = r.model(s);
    // Only the values the row names are compared, and with a tolerance, since fractions such as 40
    // / W don't survive single precision exactly.
    for (auto it = r.modelValues.cbegin(); it != r.modelValues.cend(); ++it)
        QVERIFY2(same(model.value(it.key()), it.value()),
                 qPrintable(QStringLiteral("model %1: %2, expected %3")
                                .arg(it.key(), show(model.value(it.key())), show(it.value()))));
    for (const Expect &e : r.engine) {
        const QVariant actual = engineValue(uid, r.sound, e.path);
        QVERIFY2(same(actual, e.value),
                 qPrintable(QStringLiteral("engine %1: %2, expected %3").arg(e.path, show(actual), show(e.value))));
    }
    // The remembered style: of this kind only.
    if (r.habit.isEmpty()) {
        // A row without a key is a check too: its commit must not remember anything.
        QVERIFY(!UserHabits::instance()->isChanged());
    } else {
        QVERIFY(UserHabits::instance()->isChanged());
        // Saving writes the styles to the store, where they can be compared key by key with the
        // defaults.
        UserHabits::instance()->save();
        QSettings store;
        store.beginGroup(QStringLiteral("User"));
        QStringList changed;
        // A key that was not in the snapshot counts as changed, since its default is then an
        // invalid value.
        for (const QString &key : store.childKeys())
            if (store.value(key) != m_defaultHabits.value(key))
                changed << key;
        // Fills in the kind: "%1BorderColor" with the picture gives "ImageBorderColor". A key
        // without "%1", such as "TextSize", comes back as it is; Qt only prints a warning about
        // the missing marker.
        const QString key = QString(r.habit).arg(kindKey(uid));
        QVERIFY2(changed.contains(key), qPrintable(QStringLiteral("%1 not in %2").arg(key, changed.join(", "))));
        // For a style kept by kind, the keys of the three other kinds must still be at their
        // defaults. With the picture's corner radius, for instance, these are the movie's, the
        // drawing's and the text's.
        for (const QString &other : {"Movie", "Image", "Drawing", "Text"})
            if (r.habit.contains("%1") && other != kindKey(uid))
                QVERIFY2(!changed.contains(QString(r.habit).arg(other)), qPrintable(changed.join(", ")));
    }

    // The same commit again: where it sets what is set already, it changes nothing and the step it recorded goes
    // once it has run (the undo below still takes back the first); a command that turns or flips again is a step
    // of its own, taken back here.
    const QVariantMap committedModel = r.model(s);
    // Includes the step of the first commit, so it is steps + 1.
    const int committed = undoCount();
    r.commit(m_handlers);
    // Decided by the model and not by a mark in the row: setting a transparency of 0.5 again
    // leaves the map equal, while a second clockwise turn goes from a quarter to a half and makes
    // it differ.
    if (r.model(s) == committedModel) {
        // Waits instead of comparing at once, because the empty step is removed only after the
        // commit has returned.
        QTRY_COMPARE(undoCount(), committed);
    } else {
        QCOMPARE(undoCount(), committed + 1);
        // Takes back the second step only, so that the undo further down meets the first commit in
        // both cases.
        QVERIFY(undo());
        QCOMPARE(r.model(handle(uid)), committedModel);
        s = handle(uid);
    }

    // One undo step takes model and engine back.
    QVERIFY(undo());
    QuickSegment *back = handle(uid);
    QVERIFY(back);
    // Compared exactly and not with same(): the undo has to restore the very values, not something
    // close to them.
    QCOMPARE(r.model(back), modelBefore);
    for (auto it = engineBefore.cbegin(); it != engineBefore.cend(); ++it) {
        // A border's colour is not sent while it has no width: the engine may keep the edited one, unseen.
        const bool colour = it.key() == QLatin1String("borderColor") || it.key() == QLatin1String("text/outlineColor");
        const QString width = it.key() == QLatin1String("borderColor") ? "borderWidth" : "text/outlineWidth";
        // Asks for the width after the undo. If the border had no width before the commit, it is 0
        // again and the colour is skipped; with a width the colour has to be back as well.
        if (colour && engineValue(uid, r.sound, width).toDouble() == 0)
            continue;
        QVERIFY2(same(engineValue(uid, r.sound, it.key()), it.value()), qPrintable(it.key()));
    }
    // Clears the mark, so that isModified() in the next row can be true only through that row's
    // own edits.
    m_project->controller()->setModified(false);
}

void TestPropertyEditingHandlers::noStyleIsRememberedWithThePreferenceOff()
{
    // Starts from unchanged styles, as the check at the end asks whether anything was remembered
    // at all.
    UserHabits::reset();
    UserSettings::instance()->setApplyUserHabits(false);
    target(QStringLiteral("picture"));
    m_handlers.sliderValueChanged(H::CornerRadiusTag, 40, QColor());
    m_handlers.sliderColorChanged(H::ShadowTag, Qt::red);
    // Turned on again before the first check: a failing QVERIFY leaves the function at once, and
    // the tests after it would then run with the preference off.
    UserSettings::instance()->setApplyUserHabits(true);
    QVERIFY(!UserHabits::instance()->isChanged());
    // One undo for each of the two commits, the corner radius and the shadow colour.
    QVERIFY(undo());
    QVERIFY(undo());
}

void TestPropertyEditingHandlers::aTextBorderOfWidthZeroSendsNoColour()
{
    target(QStringLiteral("title"));
    const QVariant before = engineValue("title", false, "borderColor");
    m_handlers.sliderValueChanging(H::TextBorderTag, 0, Qt::red);
    m_handlers.sliderValueChanged(H::TextBorderTag, 0, Qt::red);
    QVERIFY(same(engineValue("title", false, "borderColor"), before));
    // The model takes the colour even though the width is 0, so it is there when the border gets a
    // width later.
    QCOMPARE(handle("title")->borderColor(), QColor(Qt::red));
    // One undo is enough, since the live call records no step.
    QVERIFY(undo());
}

void TestPropertyEditingHandlers::aGeometryDragIsUndoneToTheStateBeforeIt()
{
    target(QStringLiteral("picture"));
    QuickSegment *s = handle("picture");
    // Copied as a value, because the live updates may move what the handle reports.
    const QPointF before = s->userTransformTranslation();
    const int steps = undoCount();
    // A held step button: before, live updates, after, then the commit of the last value.
    m_handlers.beforeUpdateGeometry();
    // Several updates in a row, as from a button held down, each of which must reach the engine
    // right away.
    for (double x : {0.1, 0.2, 0.3}) {
        m_handlers.updateGeometry(QVariantMap{{"x", x}});
        QVERIFY(same(engineValue("picture", false, "translation/0"), x));
        // Only the first call saves.
        m_handlers.beforeUpdateGeometry();
    }
    // Neither the three updates nor the repeated calls that save the state may record a step.
    QCOMPARE(undoCount(), steps);
    m_handlers.afterUpdateGeometry();
    // The model is back at the start although the engine was last given 0.3. Otherwise the commit
    // would find 0.3 already set, and its undo would lead back there instead of to the state
    // before the drag.
    QVERIFY(same(s->userTransformTranslation(), before));
    m_handlers.setGeometry(QVariantMap{{"x", 0.3}});
    QCOMPARE(undoCount(), steps + 1);
    // The map held only x, so the vertical position has to stay as it was.
    QVERIFY(same(s->userTransformTranslation(), QPointF(0.3, before.y())));
    QVERIFY(undo());
    QVERIFY(same(handle("picture")->userTransformTranslation(), before));
    QVERIFY(same(engineValue("picture", false, "translation/0"), before.x()));
}

void TestPropertyEditingHandlers::aSpanStateIsEditedAloneAndOnlyWhenSelected()
{
    target(QStringLiteral("spanned"));
    QuickSegment *s = handle("spanned");
    // The id of the first span. Valid ids are above 0, which is why target() uses 0 for "no span".
    const int span = s->transitionIdAtIndex(0);
    QVERIFY(span > 0);
    const int steps = undoCount();
    // In the getters of a span's state, true means the begin and false the end.
    const float begin = s->transitionTransparency(span, true), end = s->transitionTransparency(span, false);
    const float own = s->userTransparency();
    // No state selected: the span-only row changes nothing, and the step it recorded goes once the commit has run.
    m_handlers.setTransitionId(span);
    // The span is chosen, but target() left the state at -1, so there is nothing this value could
    // apply to.
    m_handlers.sliderValueChanged(H::TransitionTransparencyTag, 0.25, QColor());
    QVERIFY(same(s->transitionTransparency(span, true), begin));
    QTRY_COMPARE(undoCount(), steps);
    // The begin state: transparency and a colour channel there, the segment's own values untouched.
    m_handlers.setTransitionBeginOrEnd(1);
    m_handlers.sliderValueChanged(H::TransitionTransparencyTag, 0.25, QColor());
    m_handlers.colorChanged(H::Red, 60);
    QVERIFY(same(s->transitionTransparency(span, true), 0.25));
    QVERIFY(same(s->transitionTransparency(span, false), end));
    QCOMPARE(s->transitionColorRed(span, true), 60);
    // Guards against an edit that lands on the segment as well as on the span; the transparency is
    // checked for the same two lines below.
    QCOMPARE(s->colorRed(), 0);
    QVERIFY(same(s->userTransparency(), own));
    QVERIFY(same(engineValue("spanned", false, "spans/0/properties/transparency/begin/0"), 0.25));
    // H::Red is channel 6, so the value appears as effect6 in the span's properties. Each property
    // holds a list for begin and one for end.
    QVERIFY(same(engineValue("spanned", false, "spans/0/properties/effect6/begin/0"), 60));
    // The end state's geometry.
    m_handlers.setTransitionBeginOrEnd(0);
    // With the state at 0 the same call that sets the segment's geometry elsewhere goes to the end
    // of the span, and the segment's own scale stays at 1.
    m_handlers.setGeometry(QVariantMap{{"w", 2.0}, {"h", 2.0}});
    QVERIFY(same(s->transitionScale(span, false), QPointF(2, 2)));
    QVERIFY(same(s->userTransformScale(), QPointF(1, 1)));
    QVERIFY(same(engineValue("spanned", false, "spans/0/properties/scale/end"), QVariantList{2.0, 2.0}));
    // The transparency, the red channel and the scale make one step each. The first attempt
    // without a state doesn't count, as its step is gone.
    QCOMPARE(undoCount(), steps + 3);

    // A sound's span volume goes to its sound object.
    target(QStringLiteral("spannedMusic"));
    // Span ids are asked for again on each segment, as target() has just cleared the selection.
    const int musicSpan = handle("spannedMusic")->transitionIdAtIndex(0);
    m_handlers.setTransitionId(musicSpan);
    m_handlers.setTransitionBeginOrEnd(0);
    m_handlers.sliderValueChanged(H::TransitionVolumeTag, 0.2, QColor());
    QVERIFY(same(handle("spannedMusic")->transitionMixVolume(musicSpan, false), 0.2));
    // Read with `sound` set, so from the object that carries the segment's sound.
    QVERIFY(same(engineValue("spannedMusic", true, "spans/0/properties/volume/end/0"), 0.2));
    // The four steps back: the music's volume, then the spanned picture's three.
    for (int i = 0; i < 4; ++i)
        QVERIFY(undo());
    // The handle is looked up again after the undos, while the span's id from the start is still
    // used to find the span.
    QVERIFY(same(handle("spanned")->transitionTransparency(span, true), begin));
    QCOMPARE(handle("spanned")->transitionColorRed(span, true), 0);
}

void TestPropertyEditingHandlers::theSpeedChangesInOneStepAndNotWhenEqual()
{
    target(QStringLiteral("music"));
    const int steps = undoCount();
    // Position 3 is the speed the segment has: nothing.
    QVERIFY(!m_handlers.changeSpeed(3));
    QCOMPARE(undoCount(), steps);
    // The speed is not set through the general slider function, which returns false for this tag.
    // The count after the next call shows that it recorded no step either.
    QVERIFY(!m_handlers.sliderValueChanged(H::SpeedTag, 7, QColor()));
    QVERIFY(m_handlers.changeSpeed(7));
    QCOMPARE(undoCount(), steps + 1);
    // The positions stand for speeds: 3 is 1.0, which the segment starts with, and 7 is 2.0.
    QVERIFY(same(handle("music")->speed(), 2.0));
    QVERIFY(undo());
    QVERIFY(same(handle("music")->speed(), 1.0));
}

// The moc file is included below because the class with Q_OBJECT is defined in a .cpp file;
// without it the class's meta-object, and with it the test slots, would be missing at link time.
KLZ_TEST_MAIN(TestPropertyEditingHandlers)
#include "tst_propertyeditinghandlers.moc"
