// The timeline's keyframe span commands as the user meets them: the edit area in a window under Xvfb with the real
// controller, its engine and a project on disk; spans added from the ready-made transitions, duplicated, removed and
// given an easing through the popups, checked in the model, in the engine's spans and in the values the engine
// evaluates for a frame at a given time.
#include "app/contextobjects.h"
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avlayersegment.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/timelinehostwindow.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"
#include "tools/editorprobe/probedump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using TimelineHostWindow::descendant;
using TimelineHostWindow::near;

namespace {

const QString kProject = QStringLiteral("Spans");
const double kNone = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<SegmentPropertyMap> map(const QString &type, float start, float duration, int track,
                                        const QString &file, const QString &uid)
{
    auto segment = ProjectFixtures::segmentMap(type, start, duration, track, file);
    segment->setText(QStringLiteral("UId"), uid);
    return segment;
}

// A span of the given times (seconds) in a segment of the given length; spans are stored relative to it.
void appendSpan(SegmentPropertyMap *segment, double length, double start, double duration)
{
    auto span = std::make_unique<TransitionMap>();
    span->setText(QStringLiteral("TStart"), QString::number(start / length, 'g', 9));
    span->setText(QStringLiteral("TDuration"), QString::number(duration / length, 'g', 9));
    span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
    span->setStateMap(false, std::make_unique<SegmentPropertyMap>());
    segment->appendTransition(std::move(span));
}

// A picture P at 0-4 s on track 1 with the spans given as (start, duration), a music M at 0-3 s on track 2.
SegmentPropertyMapList spanSegments(const QList<QPair<double, double>> &pictureSpans = {})
{
    SegmentPropertyMapList maps;
    maps.push_back(map(QStringLiteral("IMAGE"), 0, 4, 1, KlzTest::fixturePath("still_red.png"), QStringLiteral("P")));
    for (const auto &span : pictureSpans)
        appendSpan(maps.back().get(), 4, span.first, span.second);
    maps.push_back(map(QStringLiteral("MUSIC"), 0, 3, 2, KlzTest::fixturePath("music_tagged.mp3"),
                       QStringLiteral("M")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    return maps;
}

// The segment's own value of a property, outside every span.
double restValue(const QString &property)
{
    return property == QLatin1String("scaleX") || property == QLatin1String("cropBottomRightX") ? 1.0 : 0.0;
}

} // namespace

class TestKeyframeSpans : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void presetsReachTheEngine_data();
    void presetsReachTheEngine();
    void popupOffersWhatFits_data();
    void popupOffersWhatFits();
    void takenHeadAndEndAddACustomSpanAtThePointer();
    void customSpanThatDoesNotFitIsRefused();
    void pairAddsOnlyTheSideThatFits();
    void enginesSpanIdsFollowTheModel();
    void easingFromThePopupChangesTheCurve();
    void duplicateAndRemove();
    void turningNeedsAStateUnderThePointer();

private:
    void openProject(const QList<QPair<double, double>> &pictureSpans = {});
    void editPicture();
    QQuickItem *editArea() const;
    Segment *segment(const QString &uid) const;
    QuickSegment *handle(const QString &uid) const;
    int undoCount() const;
    QJsonArray engineSpans(const QString &uid) const;
    QString spansDisagree(const QString &uid) const;
    double evaluated(const QString &property, double time);
    void call(const char *function, const QVariant &a = QVariant(), const QVariant &b = QVariant());
    QObject *openPopup(const char *function);
    void clickIn(QObject *popup, const QString &name);

    QTemporaryDir m_dir;
    ContextObjects *m_objects = nullptr;
    std::unique_ptr<QQuickView> m_view;
    QuickMainController *m_controller = nullptr;
};

void TestKeyframeSpans::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_objects = TimelineHostWindow::prepare(m_dir.filePath(QStringLiteral("work")));
    QVERIFY(m_objects);
}

void TestKeyframeSpans::cleanupTestCase()
{
    TimelineHostWindow::close(m_objects, m_view, m_controller);
    delete m_objects;
}

void TestKeyframeSpans::openProject(const QList<QPair<double, double>> &pictureSpans)
{
    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(kProject, spanSegments(pictureSpans)));
    QString error;
    QVERIFY2(TimelineHostWindow::open(m_objects, kProject, m_view, m_controller, &error), qPrintable(error));
    QMetaObject::invokeMethod(m_view->rootObject(), "zoom", Q_ARG(QVariant, 1.0));
}

QQuickItem *TestKeyframeSpans::editArea() const
{
    return m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("editAreaView"));
}

// A double click on the picture's view starts editing it.
void TestKeyframeSpans::editPicture()
{
    QQuickItem *view = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("segmentView-P"));
    QVERIFY(view);
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                       view->mapToScene(QPointF(view->width() - 3, view->height() - 6)).toPoint());
    QTRY_VERIFY(m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("gutterAreaScrollView"))->opacity()
                == 0.0);
}

Segment *TestKeyframeSpans::segment(const QString &uid) const
{
    ProjectManager *manager = m_controller->projectManager();
    return manager->segmentAt(manager->indexOfSegmentWithUId(uid));
}

QuickSegment *TestKeyframeSpans::handle(const QString &uid) const
{
    QQuickItem *view = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("segmentView-") + uid);
    return view ? qvariant_cast<QuickSegment *>(view->property("segment")) : nullptr;
}

int TestKeyframeSpans::undoCount() const
{
    return ProbeDump::undo(m_controller).value("count").toInt();
}

// The spans of the segment's picture (or only) engine object, as the dump gives them.
QJsonArray TestKeyframeSpans::engineSpans(const QString &uid) const
{
    const int id = segment(uid)->serial();
    for (const QJsonValue &object : ProbeDump::engine(m_controller).toObject().value("segments").toArray()) {
        if (object.toObject().value("id").toInt() == id)
            return object.toObject().value("spans").toArray();
    }
    return QJsonArray();
}

// Empty when the engine holds the model's spans under the same ids with the same times (fractions of the segment).
QString TestKeyframeSpans::spansDisagree(const QString &uid) const
{
    const Segment *s = segment(uid);
    const QJsonArray spans = engineSpans(uid);
    if (spans.size() != s->transitionCount())
        return QStringLiteral("model %1 spans, engine %2").arg(s->transitionCount()).arg(spans.size());
    for (const QJsonValue &value : spans) {
        const QJsonObject span = value.toObject();
        const int id = span.value("id").toInt();
        if (id < 1 || id > s->transitionCount()
            || !near(span.value("start").toDouble(), s->transitionStart(id) / s->duration(), 1e-3)
            || !near(span.value("duration").toDouble(), s->transitionDuration(id) / s->duration(), 1e-3))
            return QStringLiteral("engine span %1 at %2+%3 against the model's %4+%5").arg(id)
                .arg(span.value("start").toDouble()).arg(span.value("duration").toDouble())
                .arg(id >= 1 && id <= s->transitionCount() ? s->transitionStart(id) / s->duration() : -1)
                .arg(id >= 1 && id <= s->transitionCount() ? s->transitionDuration(id) / s->duration() : -1);
    }
    return QString();
}

// The value of the picture's property as the engine evaluates it for a frame at the time. The render is left idle
// first, so that no frame it draws meanwhile changes the layer's current values.
double TestKeyframeSpans::evaluated(const QString &property, double time)
{
    m_controller->pauseIfPlaying();
    if (!QTest::qWaitFor([this] { return m_controller->isRenderIdle(); }, 5000))
        return kNone;
    AVComposition *composition = AVEngine_GetComposition(m_controller->engine());
    const int id = segment(QStringLiteral("P"))->serial();
    auto *layer = dynamic_cast<AVLayerSegment *>(composition->findSegment(id));
    if (!layer)
        return kNone;
    layer->updateAtTime(time, 0, 0);
    if (property == QLatin1String("transparency"))
        return layer->currentTransparency();
    if (property == QLatin1String("translationX"))
        return layer->currentTranslation().x;
    if (property == QLatin1String("translationY"))
        return layer->currentTranslation().y;
    if (property == QLatin1String("rotation"))
        return layer->currentRotation();
    if (property == QLatin1String("scaleX"))
        return layer->currentScale().x;
    if (property == QLatin1String("cropTopLeftX"))
        return layer->currentCropTopLeft().x;
    if (property == QLatin1String("cropBottomRightX"))
        return layer->currentCropBottomRight().x;
    return kNone;
}

void TestKeyframeSpans::call(const char *function, const QVariant &a, const QVariant &b)
{
    if (!b.isValid())
        QMetaObject::invokeMethod(editArea(), function, Q_ARG(QVariant, a));
    else
        QMetaObject::invokeMethod(editArea(), function, Q_ARG(QVariant, a), Q_ARG(QVariant, b));
    QTest::qWait(300);
}

// The popup a main view's button opens through the edit area, in the host, standing over its lower half.
QObject *TestKeyframeSpans::openPopup(const char *function)
{
    QMetaObject::invokeMethod(editArea(), function, Q_ARG(QVariant, QVariant()),
                              Q_ARG(QVariant, QPointF(450, 400)), Q_ARG(QVariant, 1),
                              Q_ARG(QVariant, QVariant()),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(m_view->rootObject())));
    QTest::qWait(300);
    return editArea()->property("spanEditing").value<QObject *>()->property("popupBox").value<QObject *>();
}

void TestKeyframeSpans::clickIn(QObject *popup, const QString &name)
{
    QQuickItem *content = popup->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    QQuickItem *target = descendant(content, name);
    QVERIFY2(target, qPrintable(name));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                      target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    QTest::qWait(300);
}

// ---- the ready-made transitions ----

// Each command's outer states (the head span's begin, the end span's end) in the engine's evaluation at the span's
// start, middle and end; the picture fills the preview, so a move of one whole width or height takes it just out.
void TestKeyframeSpans::presetsReachTheEngine_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("headProperty");
    QTest::addColumn<double>("headValue");
    QTest::addColumn<QString>("endProperty");
    QTest::addColumn<double>("endValue");
    const QString t = QStringLiteral("transparency"), x = QStringLiteral("translationX"),
                  y = QStringLiteral("translationY"), s = QStringLiteral("scaleX"),
                  tl = QStringLiteral("cropTopLeftX"), br = QStringLiteral("cropBottomRightX");
    QTest::newRow("fade in & out") << 10202 << t << 1.0 << t << 1.0;
    QTest::newRow("fade in") << 10203 << t << 1.0 << t << kNone;
    QTest::newRow("fade out") << 10204 << t << kNone << t << 1.0;
    QTest::newRow("left in & right out") << 10205 << x << -1.0 << x << 1.0;
    QTest::newRow("right in & left out") << 10206 << x << 1.0 << x << -1.0;
    QTest::newRow("left in") << 10207 << x << -1.0 << x << kNone;
    QTest::newRow("left out") << 10208 << x << kNone << x << -1.0;
    QTest::newRow("right in") << 10209 << x << 1.0 << x << kNone;
    QTest::newRow("right out") << 10210 << x << kNone << x << 1.0;
    QTest::newRow("up in & down out") << 10211 << y << -1.0 << y << 1.0;
    QTest::newRow("down in & up out") << 10212 << y << 1.0 << y << -1.0;
    QTest::newRow("up in") << 10213 << y << -1.0 << y << kNone;
    QTest::newRow("up out") << 10214 << y << kNone << y << -1.0;
    QTest::newRow("down in") << 10215 << y << 1.0 << y << kNone;
    QTest::newRow("down out") << 10216 << y << kNone << y << 1.0;
    QTest::newRow("shrink in & out") << 10217 << s << 5.0 << s << 0.2;
    QTest::newRow("grow in & out") << 10218 << s << 0.2 << s << 5.0;
    QTest::newRow("shrink in") << 10219 << s << 5.0 << s << kNone;
    QTest::newRow("shrink out") << 10220 << s << kNone << s << 0.2;
    QTest::newRow("grow in") << 10221 << s << 0.2 << s << kNone;
    QTest::newRow("grow out") << 10222 << s << kNone << s << 5.0;
    QTest::newRow("open in & close out") << 10223 << tl << 0.5 << tl << 0.5;
    QTest::newRow("open in") << 10224 << br << 0.5 << br << kNone;
    QTest::newRow("close out") << 10225 << tl << kNone << br << 0.5;
    QTest::newRow("wipe in & out") << 10226 << br << 0.0 << tl << 1.0;
    QTest::newRow("wipe in") << 10227 << br << 0.0 << tl << kNone;
    QTest::newRow("wipe out") << 10228 << br << kNone << tl << 1.0;
}

void TestKeyframeSpans::presetsReachTheEngine()
{
    QFETCH(int, command);
    QFETCH(QString, headProperty);
    QFETCH(double, headValue);
    QFETCH(QString, endProperty);
    QFETCH(double, endValue);
    openProject();
    editPicture();
    const int undo = undoCount();
    call("addTransitionWithCommand", command);
    QCOMPARE(undoCount(), undo + 1);
    QVERIFY(m_controller->projectManager()->isModified());
    const int spans = int(!std::isnan(headValue)) + int(!std::isnan(endValue));
    QCOMPARE(segment(QStringLiteral("P"))->transitionCount(), spans);
    QVERIFY2(spansDisagree(QStringLiteral("P")).isEmpty(), qPrintable(spansDisagree(QStringLiteral("P"))));

    // (span start, outer value at its start, at its end) for each span added.
    struct Side { double start; QString property; double from; double to; };
    QList<Side> sides;
    if (!std::isnan(headValue))
        sides.append({0.0, headProperty, headValue, restValue(headProperty)});
    if (!std::isnan(endValue))
        sides.append({3.0, endProperty, restValue(endProperty), endValue});
    for (const Side &side : sides) {
        const double atStart = evaluated(side.property, side.start + 0.005);
        const double middle = evaluated(side.property, side.start + 0.5);
        const double atEnd = evaluated(side.property, side.start + 0.995);
        const double range = std::abs(side.to - side.from);
        const QString report = QStringLiteral("%1 from %2 to %3: %4, %5, %6").arg(side.property).arg(side.from)
                                   .arg(side.to).arg(atStart).arg(middle).arg(atEnd);
        QVERIFY2(near(atStart, side.from, 0.02 * range), qPrintable(report));
        QVERIFY2(near(atEnd, side.to, 0.02 * range), qPrintable(report));
        QVERIFY2(std::min(side.from, side.to) + 0.1 * range < middle
                 && middle < std::max(side.from, side.to) - 0.1 * range, qPrintable(report));
    }
    // The end span (or the only one) is selected.
    QQuickItem *view = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("segmentView-P"));
    QCOMPARE(view->property("transitionId").toInt(), spans);
}

// The popup's entries for a segment: its picture and its free head and end decide them; the music takes only fades.
void TestKeyframeSpans::popupOffersWhatFits_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<double>("spanStart");
    QTest::addColumn<QList<int>>("commands");
    QTest::newRow("music") << "M" << -1.0 << QList<int>{10201, 10202, 10203, 10204};
    QTest::newRow("picture with its end taken") << "P" << 3.2
        << QList<int>{10201, 10203, 10207, 10209, 10213, 10215, 10219, 10221, 10224, 10227};
}

void TestKeyframeSpans::popupOffersWhatFits()
{
    QFETCH(QString, uid);
    QFETCH(double, spanStart);
    QFETCH(QList<int>, commands);
    openProject(spanStart >= 0 ? QList<QPair<double, double>>{{spanStart, 0.5}} : QList<QPair<double, double>>{});
    QQuickItem *view = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("segmentView-") + uid);
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                       view->mapToScene(QPointF(view->width() - 3, view->height() - 6)).toPoint());
    QTest::qWait(300);
    QObject *popup = openPopup("addTransitionAndShowPopupOnButton");
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), QStringLiteral("popupTransitionsViewBox"));
    QList<int> offered;
    for (const QVariant &entry : popup->property("listData").toList())
        offered.append(entry.toMap().value(QStringLiteral("cmdId")).toInt());
    QCOMPARE(offered, commands);
    // The popup as the user sees it lands beside the executable.
    const QImage grab = m_view->grabWindow();
    QVERIFY(grab.save(QCoreApplication::applicationDirPath()
                      + QStringLiteral("/keyframespans-popup-%1.png").arg(uid)));

    // A tap on "Fade In" adds it at the head and closes the popup.
    const int spans = segment(uid)->transitionCount();
    clickIn(popup, QStringLiteral("transitionPreset10203"));
    QCOMPARE(segment(uid)->transitionCount(), spans + 1);
    QCOMPARE(segment(uid)->transitionStart(1), 0.0f);
    QCOMPARE(segment(uid)->transitionTransparency(1, true), 1.0f);
    if (uid == QLatin1String("M"))
        QCOMPARE(segment(uid)->transitionMixVolume(1, true), 0.0f);
    QTRY_VERIFY(!editArea()->property("spanEditing").value<QObject *>()->property("popupBox").value<QObject *>());
}

// With spans at both ends, the add button puts a custom span at the pointer at once, without a popup.
void TestKeyframeSpans::takenHeadAndEndAddACustomSpanAtThePointer()
{
    openProject({{0, 1}, {3, 1}});
    editPicture();
    const int undo = undoCount();
    QVERIFY(!openPopup("addTransitionAndShowPopupOnButton"));
    QCOMPARE(segment(QStringLiteral("P"))->transitionCount(), 3);
    QCOMPARE(undoCount(), undo + 1);
    QVERIFY2(spansDisagree(QStringLiteral("P")).isEmpty(), qPrintable(spansDisagree(QStringLiteral("P"))));
}

// A custom span with no room: the message, and no undo step left behind.
void TestKeyframeSpans::customSpanThatDoesNotFitIsRefused()
{
    openProject({{0, 1.8}, {2.1, 1.9}});
    editPicture();
    const int undo = undoCount();
    QSignalSpy messages(&m_objects->app, &QuickApp::showTextMessage);
    call("addTransitionWithCommand", 10201);
    QCOMPARE(segment(QStringLiteral("P"))->transitionCount(), 2);
    QCOMPARE(undoCount(), undo);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("No enough space for another transition"));
}

// "Fade In & Fade Out" with neither 1 s nor 0.5 s free at the end adds only the fade-in, as one undo step.
void TestKeyframeSpans::pairAddsOnlyTheSideThatFits()
{
    openProject({{3.2, 0.6}});
    editPicture();
    const int undo = undoCount();
    call("addTransitionWithCommand", 10202);
    Segment *picture = segment(QStringLiteral("P"));
    QCOMPARE(picture->transitionCount(), 2);
    QCOMPARE(picture->transitionStart(1), 0.0f);
    QCOMPARE(picture->transitionDuration(1), 1.0f);
    QCOMPARE(undoCount(), undo + 1);
    QVERIFY2(spansDisagree(QStringLiteral("P")).isEmpty(), qPrintable(spansDisagree(QStringLiteral("P"))));
}

// A span added before two others moves their engine ids up first; removing one moves the later ones down.
void TestKeyframeSpans::enginesSpanIdsFollowTheModel()
{
    openProject({{1.5, 0.5}, {2.5, 0.5}});
    editPicture();
    call("addTransitionWithCommand", 10203);
    QCOMPARE(segment(QStringLiteral("P"))->transitionCount(), 3);
    QVERIFY2(spansDisagree(QStringLiteral("P")).isEmpty(), qPrintable(spansDisagree(QStringLiteral("P"))));
    // The fade-in is the engine's span 1 as drawn: the picture starts transparent.
    QVERIFY(near(evaluated(QStringLiteral("transparency"), 0.005), 1.0, 0.02));

    call("segmentTransitionEditingRemove", QVariant::fromValue(handle(QStringLiteral("P"))), 2);
    QCOMPARE(segment(QStringLiteral("P"))->transitionCount(), 2);
    QVERIFY2(spansDisagree(QStringLiteral("P")).isEmpty(), qPrintable(spansDisagree(QStringLiteral("P"))));
}

// The easing chosen in the popup reaches the engine: linear puts a "Left In" a quarter of the way in after a quarter
// of its span, where the smooth default is still slower; "Apply to all" sets every span in one undo step.
// (Transparency and volume always blend linearly in the engine, so a move shows the curve.)
void TestKeyframeSpans::easingFromThePopupChangesTheCurve()
{
    openProject({{2, 1}});
    editPicture();
    call("addTransitionWithCommand", 10207);
    QQuickItem *view = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("segmentView-P"));
    QCOMPARE(view->property("transitionId").toInt(), 1);
    const double smooth = evaluated(QStringLiteral("translationX"), 0.25);

    int undo = undoCount();
    QObject *popup = openPopup("popupEasingFunctionViewOnButton");
    QVERIFY(popup);
    QCOMPARE(popup->property("easingFunction").toInt(), 4);
    clickIn(popup, QStringLiteral("easingCell1"));
    QCOMPARE(undoCount(), ++undo);
    QCOMPARE(segment(QStringLiteral("P"))->transitionEasingFunction(1), 1);
    const double linear = evaluated(QStringLiteral("translationX"), 0.25);
    QVERIFY2(near(linear, -0.75, 0.02) && !near(linear, smooth, 0.05),
             qPrintable(QStringLiteral("smooth %1, linear %2").arg(smooth).arg(linear)));

    // Apply to all: the popup's easing on both spans, one step.
    QSignalSpy messages(&m_objects->app, &QuickApp::showTextMessage);
    popup = openPopup("popupEasingFunctionViewOnButton");
    QVERIFY(popup);
    QMetaObject::invokeMethod(popup, "applyToAllTransitionsRequested");
    QTest::qWait(300);
    QCOMPARE(undoCount(), ++undo);
    QCOMPARE(segment(QStringLiteral("P"))->transitionEasingFunction(2), 1);
    QVERIFY(!editArea()->property("spanEditing").value<QObject *>()->property("popupBox").value<QObject *>());
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Easing type applied to all transitions"));
}

// Duplicate puts a copy in the first free place after the span and selects it; remove takes the span out of the
// model and the engine; each one undo step, and undo brings the spans back.
void TestKeyframeSpans::duplicateAndRemove()
{
    openProject();
    editPicture();
    call("addTransitionWithCommand", 10215);
    QuickSegment *picture = handle(QStringLiteral("P"));
    int undo = undoCount();
    call("segmentTransitionEditingDuplicate", QVariant::fromValue(picture), 1);
    Segment *s = segment(QStringLiteral("P"));
    QCOMPARE(s->transitionCount(), 2);
    QVERIFY(s->transitionStart(2) >= 1.0f);
    QCOMPARE(s->transitionTranslation(2, true), s->transitionTranslation(1, true));
    QCOMPARE(undoCount(), ++undo);
    QQuickItem *view = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("segmentView-P"));
    QCOMPARE(view->property("transitionId").toInt(), 2);
    QVERIFY2(spansDisagree(QStringLiteral("P")).isEmpty(), qPrintable(spansDisagree(QStringLiteral("P"))));
    // The copy moves the picture in from below as the original does.
    QVERIFY(near(evaluated(QStringLiteral("translationY"), s->transitionStart(2) + 0.005), 1.0, 0.02));

    call("segmentTransitionEditingRemove", QVariant::fromValue(picture), 1);
    QCOMPARE(s->transitionCount(), 1);
    QCOMPARE(undoCount(), ++undo);
    QCOMPARE(view->property("transitionId").toInt(), 0);
    QVERIFY2(spansDisagree(QStringLiteral("P")).isEmpty(), qPrintable(spansDisagree(QStringLiteral("P"))));

    // Without a selected span neither records anything.
    call("segmentTransitionEditingRemove", QVariant::fromValue(picture), 0);
    call("segmentTransitionEditingDuplicate", QVariant::fromValue(picture), 0);
    QCOMPARE(undoCount(), undo);

    m_controller->undoRedo(true);
    QTRY_VERIFY_WITH_TIMEOUT(segment(QStringLiteral("P")) && segment(QStringLiteral("P"))->transitionCount() == 2,
                             5000);
}

// A turn goes to the state under the pointer; between the states nothing changes and nothing is recorded.
void TestKeyframeSpans::turningNeedsAStateUnderThePointer()
{
    openProject({{1, 1}});
    editPicture();
    QuickSegment *picture = handle(QStringLiteral("P"));
    QQuickItem *view = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("segmentView-P"));
    QMetaObject::invokeMethod(view, "setTransitionId", Q_ARG(QVariant, 1), Q_ARG(QVariant, true));
    editArea()->setProperty("editingTransitionBeginOrEnd", -1);
    const int undo = undoCount();
    call("segmentTransitionEditingRotateClockwise", QVariant::fromValue(picture), 1);
    QCOMPARE(undoCount(), undo);
    QCOMPARE(segment(QStringLiteral("P"))->transitionRotation(1, true), 0.0f);

    QMetaObject::invokeMethod(editArea(), "seekToTransition", Q_ARG(QVariant, 1), Q_ARG(QVariant, false));
    QTest::qWait(300);
    QCOMPARE(editArea()->property("editingTransitionBeginOrEnd").toInt(), 0);
    call("segmentTransitionEditingRotateClockwise", QVariant::fromValue(picture), 1);
    QCOMPARE(undoCount(), undo + 1);
    QCOMPARE(segment(QStringLiteral("P"))->transitionRotation(1, false), float(M_PI / 2));
    QCOMPARE(segment(QStringLiteral("P"))->transitionRotation(1, true), 0.0f);
    // The engine draws the end state a quarter turn round (it reports degrees).
    const double drawn = evaluated(QStringLiteral("rotation"), 1.995);
    QVERIFY2(near(std::abs(drawn), 90, 1), qPrintable(QString::number(drawn)));
}

KLZ_TEST_MAIN(TestKeyframeSpans)
#include "tst_keyframespans.moc"
