// The segment inspector in the real application window, desktop layout: a project with a red picture over black and
// a title opens from the grid; a double click on the picture edits it and the inspector fades in at the right with
// the picture's rows; the transparency slider dragged with the mouse previews live (the engine moves, the model and
// the undo history do not) and its release is one undo step that halves the picture's red in the preview's pixels;
// a typed border width with a colour chosen in the colour grid draws a green border; a typed red adjustment of -80
// takes most of the red away; the preview's undo takes the last step back in model and engine; typed values outside the range
// are clamped, text that is no number refused; the wheel over the column scrolls it, a slider taking the wheel only
// once pressed and as long as the column has not moved it. The title's font row opens the font list, a system font chosen there
// changes the drawn glyphs, a damaged font file is refused with a message, and a font file imported after it is
// reported as the one font added, listed under My Fonts and draws the title. Escape ends the editing and the
// inspector fades out. The picture's keyframe span is then edited from the inspector's keyframe mode: its list, the
// side chosen, the twins of the rows editing that side's state as one undo step in model and engine, the span moved on
// the timeline as one step, and the ordinary rows back on Return. The transitions list's commands (a ready-made span added, its easing chosen, the span
// duplicated and removed) are one undo step each in model and engine; an undo keeps the keyframe mode, and a span added
// from the list outside it brings the mode with the span selected in the list. Grabs (inspector-*.png) land beside the
// executable.
#include "app/contextobjects.h"
#include "avframework/core/aveasing.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/inspectorwindow.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/dialogdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tools/editorprobe/probedump.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

const QString kProject = QStringLiteral("Inspector");

struct Mean {
    double red = 0, green = 0, blue = 0;
};

} // namespace

class TestInspector : public QObject
{
    Q_OBJECT

public:
    TestInspector(QQuickWindow *window, ContextObjects *objects)
        : m_window(window), m_objects(objects), m_w(window, objects), m_ui(m_w.ui())
    {
    }

private slots:
    void initTestCase();

    void theInspectorOpensWithThePicturesRows();
    void aDraggedTransparencyPreviewsLiveAndIsOneStep();
    void aTypedBorderWithAChosenColourIsDrawn();
    void aColourAdjustmentMovesTheMeanColour();
    void undoTakesTheLastStepBack();
    void typedValuesAreClampedOrRefused();
    void theWheelScrollsTheColumnNotItsSliders();
    void aPressThatMovesNothingLeavesNoStep();
    void aChosenFontChangesTheGlyphs();
    void aDamagedFontFileIsRefused();
    void anImportedFontIsListedAndDrawsTheTitle();
    void escapeEndsTheEditingAndTheInspectorFades();
    void aKeyframeSpansStateIsEditedInTheKeyframeMode();
    void placementCommandsActOnTheChosenState_data();
    void placementCommandsActOnTheChosenState();
    void theTransitionsListAddsEasesDuplicatesAndRemovesSpans();
    void aSpanAddedOutsideTheKeyframeModeIsTheListsSelection();
    void theInspectorKeepsItsWidthPerProject();

private:
    // The inspector tool bar's Transition command; at the inspector's narrowest it is in the overflow menu.
    bool enterKeyframeMode();
    // Opens the title's font list and imports that file through the import's file dialog, as the user does.
    bool importFont(const QString &path);
    // Escape until the font list is closed.
    bool closeFontList();
    QObject *screen() const { return m_w.screen(); }
    QuickMainController *controller() const { return m_w.controller(); }
    Segment *segment(const QString &uid) const { return m_w.segment(uid); }
    QuickSegment *handle(const QString &uid) const { return m_w.handle(uid); }
    QJsonObject engineValues(const QString &uid) const { return m_w.engineObject(uid).value("values").toObject(); }
    int undoPosition() const { return m_w.undoPosition(); }
    bool edit(const QString &uid) { return m_w.edit(uid); }
    // The inspector's row, scrolled into view.
    QQuickItem *inspectorRow(int contentId) const { return m_w.row(contentId); }
    QQuickItem *within(QQuickItem *row, const QString &name) const { return m_w.within(row, name); }
    // The preview's picture as shown, inside the picture segment's place.
    QImage preview() const;
    Mean meanOf(const QImage &image, const QRect &area) const;
    QRect pictureArea(const QImage &image) const;
    bool typeInto(QQuickItem *field, const QString &text) { return m_w.typeInto(field, text); }
    // Drags a slider's thumb from its left end to the given fraction of its width.
    void dragSlider(QQuickItem *slider, double fraction);
    // The screen's export command run while a span's popup is open (the item one of its cells): whether no export
    // popup came and the span's popup stayed.
    bool exportRefusedOverOpenPopup(QQuickItem *cell);
    QJsonObject engineSpan(const QString &uid, int index) const
    {
        return m_w.engineObject(uid).value("spans").toArray().at(index).toObject();
    }
    // The engine's span of that id, or an empty object.
    QJsonObject engineSpanWithId(const QString &uid, int id) const;
    int engineSpanCount(const QString &uid) const { return m_w.engineObject(uid).value("spans").toArray().size(); }
    int differingPixels(const QImage &before, const QImage &after) const;

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::InspectorWindow m_w;
    const KlzTest::WindowDriver &m_ui;
    Mean m_redBefore;
};

void TestInspector::initTestCase()
{
    // A red picture over the whole frame's middle on black, and a title on a track of its own.
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 4, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png"))));
    maps.back()->setText(QStringLiteral("UId"), QStringLiteral("picture"));
    maps.back()->setText(QStringLiteral("UserScale"), QStringLiteral("{0.5,0.5}"));
    // A keyframe span at 2.5-3.5 s, clear of the times the other cases look at (spans are stored as fractions).
    auto span = std::make_unique<TransitionMap>();
    span->setText(QStringLiteral("TStart"), QStringLiteral("0.625"));
    span->setText(QStringLiteral("TDuration"), QStringLiteral("0.25"));
    span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
    span->setStateMap(false, std::make_unique<SegmentPropertyMap>());
    maps.back()->appendTransition(std::move(span));
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("TEXT"), 0, 4, 2));
    maps.back()->setText(QStringLiteral("UId"), QStringLiteral("title"));
    maps.back()->setText(QStringLiteral("Text"), QStringLiteral("Wg"));
    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(kProject, maps));
    QVERIFY(m_w.openProject(kProject, int(maps.size())));
}

QImage TestInspector::preview() const
{
    QQuickItem *video = m_ui.find(QStringLiteral("playbackView"));
    QTest::qWait(400);
    const QImage window = m_window->grabWindow();
    const QRectF area = video->mapRectToScene(video->boundingRect());
    const qreal ratio = window.devicePixelRatio();
    return window.copy(QRect(int(area.x() * ratio), int(area.y() * ratio), int(area.width() * ratio),
                             int(area.height() * ratio)));
}

// The picture stands scaled to half in the middle: its inner half.
QRect TestInspector::pictureArea(const QImage &image) const
{
    return QRect(image.width() * 3 / 8, image.height() * 3 / 8, image.width() / 4, image.height() / 4);
}

Mean TestInspector::meanOf(const QImage &image, const QRect &area) const
{
    Mean mean;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb pixel = image.pixel(x, y);
            mean.red += qRed(pixel);
            mean.green += qGreen(pixel);
            mean.blue += qBlue(pixel);
            ++count;
        }
    }
    if (count > 0) {
        mean.red /= count;
        mean.green /= count;
        mean.blue /= count;
    }
    return mean;
}

void TestInspector::dragSlider(QQuickItem *slider, double fraction)
{
    const QPointF from = slider->mapToScene(QPointF(9, slider->height() / 2));
    const QPointF to = slider->mapToScene(QPointF(slider->width() * fraction, slider->height() / 2));
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(m_window, (from + (to - from) * (i / 10.0)).toPoint());
        QTest::qWait(20);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to.toPoint());
}

bool TestInspector::exportRefusedOverOpenPopup(QQuickItem *cell)
{
    QMetaObject::invokeMethod(screen(), "shareCommand");
    // Nothing to wait for: the export popup would have been made within the call.
    QTest::qWait(300);
    return !m_ui.findObject(QStringLiteral("popupMovieExportingViewBox"), m_window) && cell->isVisible();
}

void TestInspector::theInspectorOpensWithThePicturesRows()
{
    m_redBefore = meanOf(preview(), pictureArea(preview()));
    QVERIFY2(m_redBefore.red > 200 && m_redBefore.green < 40, qPrintable(QString::number(m_redBefore.red)));
    QVERIFY(edit(QStringLiteral("picture")));
    QQuickItem *inspector = m_ui.waitFor(QStringLiteral("segmentInspectorView"));
    QVERIFY(inspector);
    QTRY_COMPARE(inspector->opacity(), 1.0);
    QTRY_VERIFY(screen()->property("inspectorWidth").toDouble() >= 285);
    // The picture's rows, in order; no sound, speed or text rows.
    const QList<int> shown = {20, 60, 70, 110, 130, 140, 150, 160, 180};
    double lastY = -1;
    for (int id : shown) {
        QQuickItem *row = inspectorRow(id);
        QVERIFY2(row && row->isVisible(), qPrintable(QString::number(id)));
        QVERIFY(row->y() > lastY);
        lastY = row->y();
    }
    for (int id : {30, 40, 50, 80, 81, 90, 100, 120, 170})
        QVERIFY2(!inspectorRow(id) || !inspectorRow(id)->isVisible(), qPrintable(QString::number(id)));
    // Opening the inspector records no undo step.
    QCOMPARE(controller()->projectManager()->isModified(), false);
    QVERIFY(m_ui.grab(QStringLiteral("inspector-picture")));
}

void TestInspector::aDraggedTransparencyPreviewsLiveAndIsOneStep()
{
    QQuickItem *row = inspectorRow(70);
    QQuickItem *slider = within(row, QStringLiteral("sliderViewMainSlider"));
    QVERIFY(slider);
    const int steps = undoPosition();
    // From the thumb at the left end (opaque) to the slider's middle.
    const float opaque = handle("picture")->userTransparency();
    QCOMPARE(opaque, 0.0f);
    const QPointF from = slider->mapToScene(QPointF(9, slider->height() / 2));
    const QPointF to = slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 2));
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(m_window, (from + (to - from) * (i / 10.0)).toPoint());
        QTest::qWait(20);
    }
    // Live: the engine follows, the model and the history do not.
    QTRY_VERIFY(engineValues("picture").value("transparency").toDouble() > 0.3);
    QCOMPARE(undoPosition(), steps);
    QCOMPARE(handle("picture")->userTransparency(), opaque);
    const Mean live = meanOf(preview(), pictureArea(preview()));
    QVERIFY2(live.red < m_redBefore.red * 0.7, qPrintable(QString::number(live.red)));
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    QTRY_COMPARE(undoPosition(), steps + 1);
    const float stored = handle("picture")->userTransparency();
    QVERIFY2(std::fabs(stored - 0.5f) < 0.1f, qPrintable(QString::number(stored)));
    QCOMPARE(float(engineValues("picture").value("transparency").toDouble()), stored);
    // Half the picture's contribution over black.
    const Mean after = meanOf(preview(), pictureArea(preview()));
    QVERIFY2(std::fabs(after.red - m_redBefore.red * (1 - stored)) < 25,
             qPrintable(QStringLiteral("%1 of %2").arg(after.red).arg(m_redBefore.red)));
    QVERIFY(m_ui.grab(QStringLiteral("inspector-transparency")));
}

void TestInspector::aTypedBorderWithAChosenColourIsDrawn()
{
    QQuickItem *row = inspectorRow(110);
    QVERIFY(row);
    QVERIFY(typeInto(within(row, QStringLiteral("sliderViewMainValue")), QStringLiteral("20")));
    QTRY_VERIFY(handle("picture")->borderWidthFraction() > 0);
    const double w = controller()->engine_getCompositionWidth();
    QVERIFY(std::fabs(handle("picture")->borderWidthFraction() - 20 / w) < 1e-4);
    QVERIFY(m_ui.click(within(row, QStringLiteral("sliderViewColorButton"))));
    QQuickItem *green = m_ui.waitFor(QStringLiteral("paletteColor14"));
    QVERIFY(green);
    QVERIFY(m_ui.click(green));
    QTRY_COMPARE(handle("picture")->borderColor(), QColor(Qt::green));
    const QJsonArray engineColour = engineValues("picture").value("borderColor").toArray();
    QCOMPARE(engineColour.at(1).toDouble(), 1.0);
    QCOMPARE(engineColour.at(0).toDouble(), 0.0);
    // A green band around the picture in the preview.
    const QImage shown = preview();
    int greenPixels = 0;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2)
            if (qGreen(shown.pixel(x, y)) > 90 && qRed(shown.pixel(x, y)) < 60)
                ++greenPixels;
    QVERIFY2(greenPixels > 50, qPrintable(QString::number(greenPixels)));
    QVERIFY(m_ui.grab(QStringLiteral("inspector-border")));
}

void TestInspector::aColourAdjustmentMovesTheMeanColour()
{
    QQuickItem *row = inspectorRow(150);
    QVERIFY(row);
    const Mean before = meanOf(preview(), pictureArea(preview()));
    QVERIFY(m_ui.click(within(row, QStringLiteral("colorsRowHeader6"))));
    QQuickItem *value = m_ui.waitFor(QStringLiteral("colors6Value"), 5000, row);
    QVERIFY(typeInto(value, QStringLiteral("-80")));
    QTRY_COMPARE(handle("picture")->colorRed(), -80);
    QCOMPARE(engineValues("picture").value("effects").toArray().at(6).toInt(), -80);
    const Mean after = meanOf(preview(), pictureArea(preview()));
    QVERIFY2(after.red < before.red - 20, qPrintable(QStringLiteral("%1 -> %2").arg(before.red).arg(after.red)));
}

void TestInspector::undoTakesTheLastStepBack()
{
    const int steps = undoPosition();
    // The column scrolled down to the colour adjustments stays where it was.
    const auto scroller = [this] { return m_ui.find(QStringLiteral("segmentInspectorScroller")); };
    const double offset = scroller()->property("contentY").toDouble();
    QVERIFY2(offset > 50, qPrintable(QString::number(offset)));
    // The preview's undo button.
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewUndoButton"))));
    QTRY_VERIFY2_WITH_TIMEOUT(undoPosition() == steps - 1 && m_w.settled(),
                              qPrintable(QStringLiteral("position %1 of %2").arg(undoPosition()).arg(steps)), 10000);
    QTRY_COMPARE(handle("picture")->colorRed(), 0);
    QTRY_COMPARE(engineValues("picture").value("effects").toArray().at(6).toInt(), 0);
    const auto kept = [&] {
        QQuickItem *column = scroller();
        const double lowest = column->property("contentHeight").toDouble() - column->height();
        return std::fabs(column->property("contentY").toDouble() - std::min(offset, lowest)) < 1;
    };
    QTRY_VERIFY2(kept(), qPrintable(QString::number(scroller()->property("contentY").toDouble())));
    // The border stays.
    QCOMPARE(handle("picture")->borderColor(), QColor(Qt::green));
}

void TestInspector::typedValuesAreClampedOrRefused()
{
    if (!screen()->property("segmentInspectorView").value<QQuickItem *>()->isVisible())
        QVERIFY(edit(QStringLiteral("picture")));
    QQuickItem *row = inspectorRow(70);
    QTRY_VERIFY(row && row->isVisible());
    QQuickItem *value = within(row, QStringLiteral("sliderViewMainValue"));
    QVERIFY(typeInto(value, QStringLiteral("7")));
    QTRY_COMPARE(handle("picture")->userTransparency(), 1.0f);
    QCOMPARE(value->property("text").toString(), QStringLiteral("1.00"));
    const int steps = undoPosition();
    QSignalSpy messages(&m_objects->app, SIGNAL(showTextMessage(QString,int)));
    QVERIFY(typeInto(value, QStringLiteral("abc")));
    QCOMPARE(undoPosition(), steps);
    QCOMPARE(value->property("text").toString(), QStringLiteral("1.00"));
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.takeFirst().at(0).toString(), QStringLiteral("Please enter a number"));
    // Geometry: outside the range clamped, no number refused, empty is 0.
    QQuickItem *geometry = inspectorRow(60);
    QVERIFY(typeInto(within(geometry, QStringLiteral("geometryWInput")), QStringLiteral("-50")));
    QTRY_COMPARE(handle("picture")->userTransformScale().x(), 0.0);
    QVERIFY(typeInto(within(geometry, QStringLiteral("geometryXInput")), QStringLiteral("x1")));
    QCOMPARE(handle("picture")->userTransformTranslation().x(), 0.0);
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.takeFirst().at(0).toString(), QStringLiteral("Please enter a number"));
    const QString shown = within(geometry, QStringLiteral("geometryXInput"))->property("text").toString();
    QVERIFY2(shown.startsWith(QLatin1String("0.0")), qPrintable(shown));
    QVERIFY(typeInto(within(geometry, QStringLiteral("geometryXInput")), QStringLiteral("25")));
    QTRY_VERIFY(std::fabs(handle("picture")->userTransformTranslation().x() - 0.25) < 1e-4);
    QVERIFY(typeInto(within(geometry, QStringLiteral("geometryXInput")), QString()));
    QTRY_COMPARE(handle("picture")->userTransformTranslation().x(), 0.0);
}

// The wheel over the inspector scrolls its column. A slider under the pointer, or passing under it while the column
// scrolls, takes none of it until the user has pressed it; pressed, it takes the wheel (one undo step), and once the
// column has moved it away it leaves the wheel to the column again.
void TestInspector::theWheelScrollsTheColumnNotItsSliders()
{
    auto *inspector = screen()->property("segmentInspectorView").value<QQuickItem *>();
    QQuickItem *scroller = m_ui.find(QStringLiteral("segmentInspectorScroller"), inspector);
    QVERIFY(scroller);
    const auto settle = [&] { return QTest::qWaitFor([&] { return !scroller->property("moving").toBool(); }, 5000); };
    const auto offset = [&] { return scroller->property("contentY").toDouble(); };
    // A notch that can move the column: up unless it is at its top.
    const auto movable = [&] { return offset() > 1 ? 2 : -2; };
    QVERIFY2(scroller->property("contentHeight").toDouble() > scroller->height() + 100,
             qPrintable(QStringLiteral("%1 in %2").arg(scroller->property("contentHeight").toDouble())
                            .arg(scroller->height())));
    const QJsonObject values = engineValues(QStringLiteral("picture"));
    const int steps = undoPosition();
    const double border = handle("picture")->borderWidthFraction();
    const float transparency = handle("picture")->userTransparency();
    const auto untouched = [&] {
        return undoPosition() == steps && engineValues(QStringLiteral("picture")) == values
               && handle("picture")->borderWidthFraction() == border
               && handle("picture")->userTransparency() == transparency;
    };

    // Ten notches down over the column from its top and ten back up: sliders pass under the pointer.
    QMetaObject::invokeMethod(inspector, "setContentOffset", Q_ARG(QVariant, 0.0));
    QTRY_COMPARE(offset(), 0.0);
    QVERIFY(m_ui.wheel(scroller, -10));
    QVERIFY(settle());
    const double down = offset();
    QVERIFY(down > 0);
    QVERIFY(untouched());
    QVERIFY(m_ui.wheel(scroller, 10));
    QVERIFY(settle());
    QVERIFY(offset() < down);
    QVERIFY(untouched());

    // Over the border's slider itself, never pressed: the column scrolls.
    QQuickItem *row = inspectorRow(110);
    QQuickItem *slider = within(row, QStringLiteral("sliderViewMainSlider"));
    QVERIFY(slider && settle());
    double before = offset();
    QVERIFY(m_ui.wheel(slider, movable()));
    QVERIFY(settle());
    QVERIFY(offset() != before);
    QVERIFY(untouched());

    // Pressed on its thumb, it takes the wheel: one notch, one step.
    row = inspectorRow(110);
    QVERIFY(settle());
    QVERIFY(m_ui.click(slider->property("handle").value<QQuickItem *>()));
    QTRY_VERIFY(slider->hasActiveFocus());
    before = offset();
    QVERIFY(m_ui.wheel(slider, 1));
    QTRY_COMPARE(undoPosition(), steps + 1);
    QTRY_VERIFY(handle("picture")->borderWidthFraction() > border);
    const double turned = handle("picture")->borderWidthFraction();
    QCOMPARE(offset(), before);

    // The column wheeled over the row's edge carries the slider away; the wheel over it then scrolls the column.
    QVERIFY(m_ui.wheel(row, movable(), QPointF(row->width() / 2, 4)));
    QVERIFY(settle());
    QVERIFY(offset() != before);
    QVERIFY(slider->hasActiveFocus());
    before = offset();
    QVERIFY(m_ui.wheel(slider, movable()));
    QVERIFY(settle());
    QVERIFY(offset() != before);
    QCOMPARE(undoPosition(), steps + 1);
    QCOMPARE(handle("picture")->borderWidthFraction(), turned);

    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewUndoButton"))));
    QTRY_VERIFY(untouched());
}

// A press on the shadow's square that moves nothing records no undo step: the next undo takes back the change
// made before it (the shadow's opacity typed).
void TestInspector::aPressThatMovesNothingLeavesNoStep()
{
    QQuickItem *row = inspectorRow(140);
    QVERIFY(row);
    const float opacity = handle("picture")->shadowOpacity();
    QVERIFY(typeInto(within(row, QStringLiteral("sliderViewMainValue")), QStringLiteral("0.5")));
    QTRY_COMPARE(handle("picture")->shadowOpacity(), 0.5f);
    const int steps = undoPosition();
    const QSizeF offset = handle("picture")->shadowOffsetFraction();
    row = inspectorRow(140);
    QQuickItem *square = within(row, QStringLiteral("shadowOffsetSquare"));
    QTRY_VERIFY(square && square->parentItem()->isEnabled());
    QVERIFY(m_ui.click(square));
    QTRY_VERIFY(square->parentItem()->hasActiveFocus());
    QCOMPARE(handle("picture")->shadowOffsetFraction(), offset);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewUndoButton"))));
    QTRY_COMPARE(handle("picture")->shadowOpacity(), opacity);
    QCOMPARE(undoPosition(), steps - 1);
}

void TestInspector::aChosenFontChangesTheGlyphs()
{
    m_ui.key(Qt::Key_Escape);
    QTest::qWait(600);
    QVERIFY(edit(QStringLiteral("title")));
    QQuickItem *row = inspectorRow(40);
    QTRY_VERIFY(row && row->isVisible());
    const QImage before = preview();
    QVERIFY(m_ui.click(within(row, QStringLiteral("inspectorFontButton"))));
    QQuickItem *list = m_ui.waitFor(QStringLiteral("systemFontsList"));
    QVERIFY(list);
    // Scrolled to the family as the user scrolls to it.
    QObject *model = list->property("model").value<QObject *>();
    int index = -1;
    QMetaObject::invokeMethod(model, "findFont", Q_RETURN_ARG(int, index), Q_ARG(QString, QStringLiteral("DejaVu Serif")),
                              Q_ARG(QString, QStringLiteral("Bold")));
    QVERIFY(index >= 0);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
    QQuickItem *serif = m_ui.waitFor(QStringLiteral("systemFont_DejaVu Serif_Bold"));
    QVERIFY(serif);
    const int steps = undoPosition();
    QVERIFY(m_ui.click(serif));
    QTRY_COMPARE(handle("title")->fontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(engineValues("title").value("text").toObject().value("font").toString(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(undoPosition(), steps + 1);
    m_ui.key(Qt::Key_Escape);
    QTest::qWait(400);
    const int differing = differingPixels(before, preview());
    QVERIFY2(differing > 20, qPrintable(QString::number(differing)));
    QVERIFY(m_ui.grab(QStringLiteral("inspector-font")));
}

int TestInspector::differingPixels(const QImage &before, const QImage &after) const
{
    int differing = 0;
    for (int y = 0; y < std::min(before.height(), after.height()); y += 2)
        for (int x = 0; x < std::min(before.width(), after.width()); x += 2)
            if (before.pixel(x, y) != after.pixel(x, y))
                ++differing;
    return differing;
}

void TestInspector::aDamagedFontFileIsRefused()
{
    // A file that is no font, chosen in the import's file dialog as the user does.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString path = elsewhere.filePath(QStringLiteral("damaged.ttf"));
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("this is no font");
    damaged.close();
    QSignalSpy alerts(&m_objects->app, SIGNAL(showAlertMessage(QString,QString)));
    QVERIFY(importFont(path));
    QTRY_VERIFY_WITH_TIMEOUT(alerts.count() == 1, 10000);
    QVERIFY(alerts.first().at(0).toString().contains(QStringLiteral("damaged.ttf")));
    QVERIFY(!m_ui.find(QStringLiteral("userFont_this is no font_")));
    // The message read and dismissed, the window has the keyboard again; Escape closes the list.
    if (QDialog *message = KlzTest::waitForDialog(3000)) {
        const QStringList buttons = KlzTest::buttonTexts(message);
        QVERIFY(!buttons.isEmpty());
        QVERIFY(KlzTest::clickButton(message, buttons.last()));
    }
    QVERIFY(QTest::qWaitFor([] { return !KlzTest::waitForDialog(0); }, 5000));
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QVERIFY(closeFontList());
}

// A font file chosen in the import's file dialog after a damaged one was refused: the import reports its own font
// only, the font is listed under My Fonts and, chosen there, draws the title.
void TestInspector::anImportedFontIsListedAndDrawsTheTitle()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString path = elsewhere.filePath(QStringLiteral("DejaVuSansMono-Bold.ttf"));
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"), path));
    const QImage before = preview();
    QSignalSpy texts(&m_objects->app, SIGNAL(showTextMessage(QString,int)));
    QSignalSpy alerts(&m_objects->app, SIGNAL(showAlertMessage(QString,QString)));
    QVERIFY(importFont(path));
    QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty(), 10000);
    QCOMPARE(texts.first().at(0).toString(), QStringLiteral("1 font(s) added"));
    QCOMPARE(alerts.count(), 0);
    // The file dialog gone, the window has the keyboard again.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const QDir working(ProjectManager::workingDirectory());
    QVERIFY(QFile::exists(working.filePath(QStringLiteral("DejaVuSansMono-Bold.ttf"))));

    QQuickItem *font = m_ui.waitFor(QStringLiteral("userFont_DejaVu Sans Mono_Bold"), 5000,
                                    m_ui.find(QStringLiteral("userFontsList")));
    QVERIFY(font);
    const int steps = undoPosition();
    QVERIFY(m_ui.click(font));
    QTRY_COMPARE(handle("title")->fontName(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(engineValues("title").value("text").toObject().value("font").toString(),
             QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(undoPosition(), steps + 1);
    QVERIFY(closeFontList());
    const int differing = differingPixels(before, preview());
    QVERIFY2(differing > 20, qPrintable(QString::number(differing)));
    QVERIFY(m_ui.grab(QStringLiteral("inspector-imported-font")));
}

bool TestInspector::closeFontList()
{
    return QTest::qWaitFor([this] {
        QObject *box = m_ui.findObject(QStringLiteral("popupFontsViewBox"), m_window);
        if (!box || !box->property("visible").toBool())
            return true;
        m_ui.key(Qt::Key_Escape);
        return false;
    }, 5000);
}

bool TestInspector::importFont(const QString &path)
{
    QQuickItem *row = inspectorRow(40);
    if (!m_ui.click(within(row, QStringLiteral("inspectorFontButton"))) || !m_ui.waitFor(QStringLiteral("systemFontsList"))
        || !m_ui.click(m_ui.find(QStringLiteral("fontsTab1"))))
        return false;
    KlzTest::whenDialogShows([path](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        QTest::qWait(300);
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    return m_ui.click(m_ui.waitFor(QStringLiteral("importFontsButton")));
}

void TestInspector::escapeEndsTheEditingAndTheInspectorFades()
{
    auto *inspector = screen()->property("segmentInspectorView").value<QQuickItem *>();
    QVERIFY(inspector->isVisible());
    m_ui.key(Qt::Key_Escape);
    QTRY_VERIFY(!inspector->isVisible());
    QVERIFY(m_ui.waitFor(QStringLiteral("noEditingSegmentText")));
}

void TestInspector::aKeyframeSpansStateIsEditedInTheKeyframeMode()
{
    QVERIFY(edit(QStringLiteral("picture")));
    auto *inspector = screen()->property("segmentInspectorView").value<QQuickItem *>();
    QTRY_VERIFY(inspector->isVisible());
    QQuickItem *list = inspectorRow(180);
    QVERIFY(list && list->isVisible());
    QVERIFY(within(list, QStringLiteral("transitionRow0")));
    QQuickItem *hint = within(list, QStringLiteral("transitionsHint"));
    QVERIFY(!hint || !hint->isVisible());
    QQuickItem *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segment("picture")));
    const int steps = undoPosition();

    // The tool bar's Transition command: only the list stays, and after a moment the first span is selected with the
    // twins of the picture's rows (no volume: the picture has no sound), not editable before a side is chosen.
    QVERIFY(enterKeyframeMode());
    QVERIFY(m_ui.waitFor(QStringLiteral("inspectorReturnButton")));
    for (int id : {20, 60, 70, 110, 130, 140, 150, 160})
        QVERIFY2(!inspectorRow(id)->isVisible(), qPrintable(QString::number(id)));
    QTRY_COMPARE(view->property("transitionId").toInt(), 1);
    for (int id : {190, 200, 220})
        QTRY_VERIFY2(inspectorRow(id) && inspectorRow(id)->isVisible(), qPrintable(QString::number(id)));
    QVERIFY(!inspectorRow(210));
    QQuickItem *twin = inspectorRow(200);
    QCOMPARE(twin->property("editingEnabled").toBool(), false);
    QVERIFY(within(list, QStringLiteral("transitionEasingButton"))->isVisible());

    QObject *editArea = screen()->property("editAreaView").value<QObject *>();
    const auto pointerTime = [this] { return m_w.pointerTime(); };
    // "End": the preview goes to the span's end state and the twins edit it.
    QVERIFY(m_ui.click(within(inspectorRow(180), QStringLiteral("transitionEndButton"))));
    QTRY_COMPARE(editArea->property("editingTransitionBeginOrEnd").toInt(), 0);
    QTRY_VERIFY(twin->property("editingEnabled").toBool());
    QTRY_VERIFY(std::fabs(pointerTime() - (segment("picture")->rangeStart() + 3.5)) < 0.05);

    // A drag of the twin's slider is one step that changes the end state only, in model and engine.
    const float own = handle("picture")->userTransparency();
    const float beginBefore = handle("picture")->transitionTransparency(1, true);
    dragSlider(within(inspectorRow(200), QStringLiteral("sliderViewMainSlider")), 0.5);
    QTRY_COMPARE(undoPosition(), steps + 1);
    const float stored = handle("picture")->transitionTransparency(1, false);
    QVERIFY2(std::fabs(stored - 0.5f) < 0.1f, qPrintable(QString::number(stored)));
    QCOMPARE(handle("picture")->transitionTransparency(1, true), beginBefore);
    QCOMPARE(handle("picture")->userTransparency(), own);
    const QJsonArray engineEnd = engineSpan("picture", 0).value("properties").toObject().value("transparency")
                                     .toObject().value("end").toArray();
    QVERIFY2(std::fabs(engineEnd.at(0).toDouble() - stored) < 1e-4, qPrintable(QString::number(engineEnd.at(0).toDouble())));
    QVERIFY(m_ui.grab(QStringLiteral("inspector-keyframes")));

    // "Start": the twin shows the begin state's own value.
    QVERIFY(m_ui.click(within(inspectorRow(180), QStringLiteral("transitionStartButton"))));
    QTRY_COMPARE(editArea->property("editingTransitionBeginOrEnd").toInt(), 1);
    QQuickItem *value = within(inspectorRow(200), QStringLiteral("sliderViewMainValue"));
    QTRY_COMPARE(value->property("text").toString(), QString::number(beginBefore, 'f', 2));

    // The span grabbed on the timeline and moved half a second earlier: one step, the engine's span with it.
    const double pointsPerSecond = editArea->property("pointsPerSecond").toDouble();
    const QPointF inside = view->mapToScene(QPointF(view->width() * 3.0 / 4.0, view->height() - 6));
    m_ui.drag(inside, inside - QPointF(0.5 * pointsPerSecond, 0));
    QTRY_VERIFY2(std::fabs(segment("picture")->transitionStart(1) - 2.0f) < 0.1f,
                 qPrintable(QString::number(segment("picture")->transitionStart(1))));
    QCOMPARE(undoPosition(), steps + 2);
    QVERIFY(std::fabs(segment("picture")->transitionDuration(1) - 1.0f) < 0.01f);
    QVERIFY(std::fabs(engineSpan("picture", 0).value("start").toDouble() - segment("picture")->transitionStart(1) / 4)
            < 1e-3);

    // Return: the ordinary rows are back, the twins gone, no span selected.
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("inspectorReturnButton"), inspector)));
    QTRY_VERIFY(!inspector->property("transitionEditing").toBool());
    QCOMPARE(view->property("transitionId").toInt(), 0);
    for (int id : {20, 60, 70, 110, 130, 140, 150, 160, 180})
        QTRY_VERIFY2(inspectorRow(id)->isVisible(), qPrintable(QString::number(id)));
    for (int id : {190, 200, 220})
        QVERIFY2(!inspectorRow(id)->isVisible(), qPrintable(QString::number(id)));
    QCOMPARE(undoPosition(), steps + 2);
}

void TestInspector::placementCommandsActOnTheChosenState_data()
{
    QTest::addColumn<QString>("command");
    // In the order run: the end state is turned and flipped, made unequal in width and height, fitted back to the
    // picture's ratio, then restored.
    QTest::newRow("rotate clockwise") << QStringLiteral("rotateClockwise");
    QTest::newRow("rotate counterclockwise") << QStringLiteral("rotateCounterClockwise");
    QTest::newRow("flip horizontally") << QStringLiteral("flipHorizontal");
    QTest::newRow("flip vertically") << QStringLiteral("flipVertical");
    QTest::newRow("maintain aspect ratio") << QStringLiteral("maintainAspectRatio");
    QTest::newRow("restore the default") << QStringLiteral("restoreDefault");
    QTest::newRow("perspective") << QStringLiteral("perspective");
}

// In the keyframe mode with the span's end chosen, the geometry twin's commands change that state, one undo step
// each, and leave the segment's own placement as it was; the twin shows the state's new rotation. Perspective is the
// segment's own switch, turned on and off again.
void TestInspector::placementCommandsActOnTheChosenState()
{
    QFETCH(QString, command);
    auto *inspector = screen()->property("segmentInspectorView").value<QQuickItem *>();
    if (!inspector || !inspector->isVisible())
        QVERIFY(edit(QStringLiteral("picture")));
    inspector = screen()->property("segmentInspectorView").value<QQuickItem *>();
    QTRY_VERIFY(inspector->isVisible());
    QQuickItem *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segment("picture")));
    if (!inspector->property("transitionEditing").toBool())
        QVERIFY(enterKeyframeMode());
    QTRY_COMPARE(view->property("transitionId").toInt(), 1);
    QObject *editArea = screen()->property("editAreaView").value<QObject *>();
    if (editArea->property("editingTransitionBeginOrEnd").toInt() != 0)
        QVERIFY(m_ui.click(within(inspectorRow(180), QStringLiteral("transitionEndButton"))));
    QTRY_COMPARE(editArea->property("editingTransitionBeginOrEnd").toInt(), 0);
    QQuickItem *twin = inspectorRow(190);
    QTRY_VERIFY(twin && twin->isVisible() && twin->property("editingEnabled").toBool());

    QuickSegment *picture = handle(QStringLiteral("picture"));
    const double ownRotation = picture->userTransformRotation();
    const QPointF ownScale = picture->userTransformScale();
    const bool ownHorizontal = picture->userTransformHorizontalFlip(), ownVertical = picture->userTransformVerticalFlip();
    const float rotation = picture->transitionRotation(1, false);
    const bool horizontal = picture->transitionHorizontalFlip(1, false);
    const bool vertical = picture->transitionVerticalFlip(1, false);
    const bool perspective = picture->perspectiveEnabled();
    const float beginRotation = picture->transitionRotation(1, true);
    if (command == QLatin1String("maintainAspectRatio")) {
        // The end state half as wide first (typed into the twin's W): one step of its own.
        const int before = undoPosition();
        QVERIFY(typeInto(within(twin, QStringLiteral("geometryWInput")), QStringLiteral("50")));
        QTRY_COMPARE(undoPosition(), before + 1);
        QTRY_VERIFY(std::fabs(picture->transitionScale(1, false).x() * 2 - picture->transitionScale(1, false).y())
                    < 1e-3);
    }
    const int steps = undoPosition();
    QVERIFY(m_ui.click(within(twin, QStringLiteral("geometry_") + command)));
    QTRY_COMPARE(undoPosition(), steps + 1);
    picture = handle(QStringLiteral("picture"));
    constexpr float quarter = float(M_PI / 2);
    if (command == QLatin1String("rotateClockwise") || command == QLatin1String("rotateCounterClockwise")) {
        const float turned = picture->transitionRotation(1, false) - rotation;
        QVERIFY2(std::fabs(std::fabs(turned) - quarter) < 1e-3, qPrintable(QString::number(turned)));
        // A clockwise turn adds a quarter, as it does to the segment's own rotation.
        QVERIFY((turned > 0) == (command == QLatin1String("rotateClockwise")));
        // The twin shows the state's rotation in degrees.
        const QString shown = QString::number(double(picture->transitionRotation(1, false)) * 180 / M_PI, 'f', 1);
        QTRY_COMPARE(within(twin, QStringLiteral("geometryRInput"))->property("text").toString().remove(QChar(0xB0)),
                     shown);
    } else if (command == QLatin1String("flipHorizontal")) {
        QCOMPARE(picture->transitionHorizontalFlip(1, false), !horizontal);
    } else if (command == QLatin1String("flipVertical")) {
        QCOMPARE(picture->transitionVerticalFlip(1, false), !vertical);
    } else if (command == QLatin1String("maintainAspectRatio")) {
        const QPointF scale = picture->transitionScale(1, false);
        QTRY_VERIFY2(std::fabs(handle(QStringLiteral("picture"))->transitionScale(1, false).x()
                               - handle(QStringLiteral("picture"))->transitionScale(1, false).y()) < 1e-3,
                     qPrintable(QStringLiteral("%1 %2").arg(scale.x()).arg(scale.y())));
    } else if (command == QLatin1String("restoreDefault")) {
        QCOMPARE(picture->transitionRotation(1, false), 0.0f);
        QCOMPARE(picture->transitionHorizontalFlip(1, false), false);
        QCOMPARE(picture->transitionVerticalFlip(1, false), false);
    } else {
        QCOMPARE(picture->perspectiveEnabled(), !perspective);
        const int on = undoPosition();
        QVERIFY(m_ui.click(within(inspectorRow(190), QStringLiteral("geometry_perspective"))));
        QTRY_COMPARE(undoPosition(), on + 1);
        QCOMPARE(handle(QStringLiteral("picture"))->perspectiveEnabled(), perspective);
    }
    picture = handle(QStringLiteral("picture"));
    // The engine's span has the model's end state; the begin state and the segment's own placement are untouched.
    if (command != QLatin1String("perspective")) {
        const QJsonArray end = engineSpan(QStringLiteral("picture"), 0).value("properties").toObject()
                                   .value("rotation").toObject().value("end").toArray();
        const double modelEnd = picture->transitionRotation(1, false);
        QVERIFY2(end.isEmpty() ? std::fabs(modelEnd) < 1e-4
                               : std::fabs(end.at(0).toDouble() - modelEnd) < 1e-3
                                     || std::fabs(end.at(0).toDouble() - modelEnd * 180 / M_PI) < 1e-2,
                 qPrintable(QJsonDocument(engineSpan(QStringLiteral("picture"), 0)).toJson(QJsonDocument::Compact)));
    }
    QCOMPARE(picture->transitionRotation(1, true), beginRotation);
    QCOMPARE(picture->userTransformRotation(), ownRotation);
    QCOMPARE(picture->userTransformScale(), ownScale);
    QCOMPARE(picture->userTransformHorizontalFlip(), ownHorizontal);
    QCOMPARE(picture->userTransformVerticalFlip(), ownVertical);
    QVERIFY(inspector->property("transitionEditing").toBool());
    // After the last command, back to the ordinary rows for the cases that follow.
    if (command == QLatin1String("perspective")) {
        QVERIFY(m_ui.click(m_ui.find(QStringLiteral("inspectorReturnButton"), inspector)));
        QTRY_VERIFY(!inspector->property("transitionEditing").toBool());
    }
}

bool TestInspector::enterKeyframeMode()
{
    auto *inspector = screen()->property("segmentInspectorView").value<QQuickItem *>();
    QQuickItem *transitionTool = m_ui.find(QStringLiteral("inspectorTool5"), inspector);
    const bool chosen = transitionTool && transitionTool->isVisible()
                            ? m_ui.click(transitionTool)
                            : m_ui.click(m_ui.find(QStringLiteral("inspectorToolMore"), inspector))
                                  && m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand5")));
    return chosen && QTest::qWaitFor([inspector] { return inspector->property("transitionEditing").toBool(); }, 5000);
}

QJsonObject TestInspector::engineSpanWithId(const QString &uid, int id) const
{
    for (const QJsonValue &span : m_w.engineObject(uid).value("spans").toArray())
        if (span.toObject().value("id").toInt() == id)
            return span.toObject();
    return QJsonObject();
}

// The list's four commands on the picture in the keyframe mode, each one undo step in model and engine: Fade In
// from the ready-made spans at the head (and selected), an easing chosen for it, the span duplicated with its easing
// and look, the copy removed; the preview's undo brings the copy back. No export opens over either popup.
void TestInspector::theTransitionsListAddsEasesDuplicatesAndRemovesSpans()
{
    auto *inspector = screen()->property("segmentInspectorView").value<QQuickItem *>();
    QTRY_VERIFY(inspector->isVisible());
    QQuickItem *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segment("picture")));
    QVERIFY(enterKeyframeMode());
    QTRY_COMPARE(view->property("transitionId").toInt(), 1);
    QQuickItem *list = inspectorRow(180);
    QVERIFY(list && list->isVisible());
    QuickSegment *picture = handle("picture");
    const int spans = picture->transitionCount();
    QCOMPARE(engineSpanCount("picture"), spans);
    int steps = undoPosition();

    // At the inspector's narrowest the list's buttons still lie within it.
    QQuickItem *add = within(list, QStringLiteral("addTransitionButton"));
    QVERIFY(add);
    const QRectF panel = inspector->mapRectToScene(inspector->boundingRect());
    for (QQuickItem *button : {add, within(list, QStringLiteral("removeTransitionButton")),
                               within(list, QStringLiteral("duplicateTransitionButton"))}) {
        const QRectF place = button->mapRectToScene(button->boundingRect());
        QVERIFY2(panel.contains(place), qPrintable(QStringLiteral("%1 at %2..%3 of %4..%5").arg(button->objectName())
                                                       .arg(place.left()).arg(place.right())
                                                       .arg(panel.left()).arg(panel.right())));
    }
    QVERIFY(m_ui.click(add));
    QQuickItem *fadeIn = m_ui.waitFor(QStringLiteral("transitionPreset10203"));
    QVERIFY(fadeIn);
    // While the ready-made spans are open the screen's export command opens nothing over them.
    QVERIFY(exportRefusedOverOpenPopup(fadeIn));
    QVERIFY(m_ui.click(fadeIn));
    QTRY_COMPARE(picture->transitionCount(), spans + 1);
    QCOMPARE(undoPosition(), ++steps);
    QCOMPARE(picture->transitionStart(1), 0.0f);
    QCOMPARE(picture->transitionTransparency(1, true), 1.0f);
    QCOMPARE(engineSpanCount("picture"), spans + 1);
    QCOMPARE(engineSpanWithId("picture", 1).value("start").toDouble(), 0.0);
    QCOMPARE(engineSpanWithId("picture", 1).value("properties").toObject().value("transparency").toObject()
                 .value("begin").toArray().at(0).toDouble(), 1.0);
    QTRY_COMPARE(view->property("transitionId").toInt(), 1);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("transitionPresetsList")));
    // The transparency twin shows the new span's state (the begin state where no side is chosen), not the values
    // of the span selected before under the same id.
    QObject *editArea = screen()->property("editAreaView").value<QObject *>();
    const int side = editArea->property("editingTransitionBeginOrEnd").toInt();
    QQuickItem *twin = inspectorRow(200);
    QVERIFY(twin && twin->isVisible());
    QCOMPARE(twin->property("editingEnabled").toBool(), side >= 0);
    QTRY_COMPARE(within(twin, QStringLiteral("sliderViewMainValue"))->property("text").toString(),
                 QString::number(picture->transitionTransparency(1, side != 0), 'f', 2));

    // In Bounce from the easing grid (the list scrolled into view again).
    QVERIFY(inspectorRow(180) == list);
    QQuickItem *easingButton = m_ui.waitFor(QStringLiteral("transitionEasingButton"), 5000, list);
    QVERIFY(easingButton);
    QVERIFY(m_ui.click(easingButton));
    QQuickItem *bounce = m_ui.waitFor(QStringLiteral("easingCell14"));
    QVERIFY(bounce);
    QVERIFY(exportRefusedOverOpenPopup(bounce));
    QVERIFY(m_ui.click(bounce));
    QTRY_COMPARE(picture->transitionEasingFunction(1), 14);
    QCOMPARE(undoPosition(), ++steps);
    // The engine has easing codes of its own.
    QCOMPARE(engineSpanWithId("picture", 1).value("easing").toInt(), int(AVEasing_BounceIn));
    // The choice closes the grid; the keyframe mode stays.
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("easingCell14")));
    // With no span popup open the export command opens the export popup, closed unused.
    QMetaObject::invokeMethod(screen(), "shareCommand");
    QObject *exporting = nullptr;
    QTRY_VERIFY((exporting = m_ui.findObject(QStringLiteral("popupMovieExportingViewBox"), m_window))
                && exporting->property("opened").toBool());
    QMetaObject::invokeMethod(exporting, "close");
    QTRY_VERIFY(!m_ui.findObject(QStringLiteral("popupMovieExportingViewBox"), m_window));
    QVERIFY(inspector->property("transitionEditing").toBool());

    // The list grew with the selection: scrolled into view again.
    list = inspectorRow(180);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("duplicateTransitionButton"), 5000, list)));
    QTRY_COMPARE(picture->transitionCount(), spans + 2);
    QCOMPARE(undoPosition(), ++steps);
    const int copy = view->property("transitionId").toInt();
    QVERIFY2(copy > 1, qPrintable(QString::number(copy)));
    QCOMPARE(picture->transitionEasingFunction(copy), 14);
    QCOMPARE(picture->transitionTransparency(copy, true), 1.0f);
    QCOMPARE(engineSpanCount("picture"), spans + 2);
    QCOMPARE(engineSpanWithId("picture", copy).value("easing").toInt(), int(AVEasing_BounceIn));
    QVERIFY(within(list, QStringLiteral("transitionRow%1").arg(spans + 1)));

    list = inspectorRow(180);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("removeTransitionButton"), 5000, list)));
    QTRY_COMPARE(picture->transitionCount(), spans + 1);
    QCOMPARE(undoPosition(), ++steps);
    QCOMPARE(engineSpanCount("picture"), spans + 1);
    QCOMPARE(view->property("transitionId").toInt(), 0);
    QCOMPARE(picture->transitionEasingFunction(1), 14);

    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewUndoButton"))));
    QTRY_VERIFY_WITH_TIMEOUT(undoPosition() == steps - 1 && m_w.settled(), 10000);
    QTRY_COMPARE(handle("picture")->transitionCount(), spans + 2);
    QTRY_COMPARE(engineSpanCount("picture"), spans + 2);
    // The undo, taken with no span selected, leaves the inspector in its keyframe mode: the list alone.
    QTest::qWait(300);
    QVERIFY(inspector->property("transitionEditing").toBool());
    for (int id : {20, 60, 70, 110})
        QVERIFY2(!inspectorRow(id)->isVisible(), qPrintable(QString::number(id)));
    QVERIFY(inspectorRow(180)->isVisible());
    QVERIFY(m_ui.grab(QStringLiteral("inspector-transitions")));
}

// A span added from the list outside the keyframe mode is the one selected, on the timeline and in the list, with
// Remove and Duplicate acting on it: the keyframe mode comes with it, as with any span selected on the timeline.
void TestInspector::aSpanAddedOutsideTheKeyframeModeIsTheListsSelection()
{
    auto *inspector = screen()->property("segmentInspectorView").value<QQuickItem *>();
    if (inspector->property("transitionEditing").toBool())
        QVERIFY(m_ui.click(m_ui.find(QStringLiteral("inspectorReturnButton"), inspector)));
    QTRY_VERIFY(!inspector->property("transitionEditing").toBool());
    QQuickItem *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segment("picture")));
    QCOMPARE(view->property("transitionId").toInt(), 0);
    QuickSegment *picture = handle("picture");
    const int spans = picture->transitionCount();
    const int steps = undoPosition();

    // The head is taken; the last half second is free for a fade-out.
    QVERIFY(m_ui.click(within(inspectorRow(180), QStringLiteral("addTransitionButton"))));
    QQuickItem *fadeOut = m_ui.waitFor(QStringLiteral("transitionPreset10204"));
    QVERIFY(fadeOut);
    QVERIFY(m_ui.click(fadeOut));
    QTRY_COMPARE(picture->transitionCount(), spans + 1);
    QCOMPARE(undoPosition(), steps + 1);
    const int added = spans + 1;
    QCOMPARE(picture->transitionIdAtIndex(spans), added);
    QTRY_COMPARE(view->property("transitionId").toInt(), added);
    QTRY_VERIFY(inspector->property("transitionEditing").toBool());
    QQuickItem *list = inspectorRow(180);
    QTRY_COMPARE(list->property("selectedTransitionId").toInt(), added);
    QTRY_VERIFY(within(list, QStringLiteral("transitionRow%1").arg(spans)));
    QVERIFY(within(list, QStringLiteral("transitionRow%1").arg(spans))->property("marked").toBool());
    QQuickItem *remove = m_ui.waitFor(QStringLiteral("removeTransitionButton"), 5000, list);
    QVERIFY(remove && remove->isEnabled());
    QVERIFY(within(list, QStringLiteral("duplicateTransitionButton"))->isEnabled());
    // A moment later the preview stands on one of the span's states.
    QTRY_VERIFY(screen()->property("editAreaView").value<QObject *>()->property("editingTransitionBeginOrEnd").toInt() >= 0);

    QVERIFY(m_ui.click(remove));
    QTRY_COMPARE(picture->transitionCount(), spans);
    QCOMPARE(undoPosition(), steps + 2);
    QCOMPARE(engineSpanCount("picture"), spans);
}

// The inspector widened with its splitter keeps that width in its project: another project opens it at the default
// width, the first one again at the width it was left with.
void TestInspector::theInspectorKeepsItsWidthPerProject()
{
    QVERIFY(m_w.endEditing());
    const double before = screen()->property("inspectorWidth").toDouble();
    QVERIFY2(before >= 285, qPrintable(QString::number(before)));
    QQuickItem *splitter = m_ui.find(QStringLiteral("mainSplitter"));
    QVERIFY(splitter);
    const QPointF edge = splitter->mapToScene(QPointF(15, splitter->height() / 2));
    m_ui.drag(edge, edge - QPointF(80, 0));
    QTRY_VERIFY2(std::fabs(screen()->property("inspectorWidth").toDouble() - (before + 80)) <= 1,
                 qPrintable(QStringLiteral("%1 from %2").arg(screen()->property("inspectorWidth").toDouble()).arg(before)));
    const double widened = screen()->property("savedInspectorWidth").toDouble();
    QVERIFY(m_w.leaveEditor());

    const QString other = QStringLiteral("Inspector Other");
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 2, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png"))));
    QVERIFY(ProjectFixtures::writeProject(other, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(other, maps));
    QVERIFY(m_w.openProject(other, 1));
    QCOMPARE(screen()->property("savedInspectorWidth").toDouble(), 285.0);
    QVERIFY(m_w.leaveEditor());

    QVERIFY(m_w.openProject(kProject, 2));
    QCOMPARE(screen()->property("savedInspectorWidth").toDouble(), widened);
    QVERIFY(edit(QStringLiteral("picture")));
    QTRY_COMPARE(screen()->property("inspectorWidth").toDouble(), widened);
}

static int runTests(int argc, char *argv[])
{
    QString namespaceProblem;
    return runInApplicationWindow<TestInspector>(argc, argv, &namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_inspector.moc"
