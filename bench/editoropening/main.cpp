// bench_editoropening: what the editor's controller takes, for projects of N picture segments, to open the project
// through its loader (until every segment has loaded, and until the loader's end), to record an undo snapshot, to
// make one undo step (the whole rebuild of model, engine and timeline from the snapshot), and to autosave.
//
//   usage: bench_editoropening [--counts 100,1000,5000]
//   (needs a display and OpenGL ES 3.0: bash scripts/with-test-env.sh build/bench/editoropening/bench_editoropening)

#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int kTracks = 10;
constexpr int kTimeoutMs = 600000;

// Answers the controller's timeline requests with plain items, as cheaply as a timeline can.
class Timeline : public QObject
{
public:
    explicit Timeline(QuickMainController *controller) : m_controller(controller)
    {
        connect(controller, &QuickMainController::editAreaScrollView_addEmpty, this, [this](float, float) {
            m_items.push_back(std::make_unique<QQuickItem>());
            m_controller->setReturnItem(m_items.back().get());
        });
        connect(controller, &QuickMainController::gutterAreaScrollView_addEmpty, this,
                [this] { m_controller->setReturnInt(++m_tags); });
        connect(controller, &QuickMainController::trackView_setTag, this,
                [](QQuickItem *track, int tag) { track->setProperty("tag", tag); });
        connect(controller, &QuickMainController::trackView_fetchTag, this,
                [this](QQuickItem *track) { m_controller->setReturnInt(track ? track->property("tag").toInt() : 0); });
        connect(controller, &QuickMainController::trackView_addSegment, this, [this](QQuickItem *, QuickSegment *) {
            m_items.push_back(std::make_unique<QQuickItem>());
            m_controller->setReturnItem(m_items.back().get());
        });
        connect(controller, &QuickMainController::editAreaScrollView_removeAllTracks, this, [this] { m_items.clear(); });
        connect(controller, &QuickMainController::transitionEditing, this, [this] { m_controller->setReturnBool(false); });
        connect(controller, &QuickMainController::editAreaScrollView_editingSegmentView, this,
                [this] { m_controller->setReturnItem(nullptr); });
        connect(controller, &QuickMainController::getPopupCmdId, this, [this] { m_controller->setReturnInt(0); });
        connect(controller, &QuickMainController::editAreaScrollView_contentOffset, this,
                [this] { m_controller->setReturnPoint(QPoint()); });
        connect(controller, &QuickMainController::currentPointerTime, this, [this] { m_controller->setReturnFloat(0); });
        connect(controller, &QuickMainController::hideWaitingHUD, this, [this] { m_finished = true; });
        connect(controller, &QuickMainController::setAnimationEnabled, this, [this](bool on) { m_rebuilt = on; });
    }

    bool m_finished = false;
    bool m_rebuilt = false;

private:
    QuickMainController *m_controller;
    std::vector<std::unique_ptr<QQuickItem>> m_items;
    int m_tags = 0;
};

std::unique_ptr<SegmentPropertyMap> segmentMap(const QString &picture, int index)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(QStringLiteral("Type"), QStringLiteral("IMAGE"));
    map->setText(QStringLiteral("UId"), QStringLiteral("picture-%1").arg(index));
    map->setText(QStringLiteral("RangeStart"), QString::number((index / kTracks) * 2));
    map->setText(QStringLiteral("RangeDuration"), QStringLiteral("2"));
    map->setText(QStringLiteral("TrackId"), QString::number(index % kTracks + 1));
    map->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.25"));
    map->setText(QStringLiteral("File"), picture);
    return map;
}

bool allLoaded(ProjectManager *manager)
{
    for (int index = 0; index < manager->segmentCount(); ++index) {
        const Segment *segment = manager->segmentAt(index);
        if (segment->state() != Segment::StateLoaded && segment->error() == Segment::NoLoadError)
            return false;
    }
    return true;
}

template <typename Condition>
bool processUntil(Condition done)
{
    const QDeadlineTimer deadline(kTimeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(200);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption countsOption(QStringLiteral("counts"), QStringLiteral("Segment counts."),
                                          QStringLiteral("list"), QStringLiteral("100,1000,5000"));
    parser.addOption(countsOption);
    parser.process(app);
    QTextStream out(stdout);

    QTemporaryDir root;
    ProjectManager::setWorkingDirectory(root.path());
    const QString picture = root.filePath(QStringLiteral("picture.png"));
    QImage image(640, 360, QImage::Format_ARGB32);
    image.fill(qRgb(200, 40, 40));
    if (!image.save(picture))
        return 1;

    out << QThread::idealThreadCount() << " processors\n";
    out << "segments  loaded ms  opened ms  addUndo ms  undo step ms  undo settled ms  autosave ms\n";
    for (const QString &text : parser.value(countsOption).split(QLatin1Char(','))) {
        const int count = text.toInt();
        const QString name = QStringLiteral("Bench%1").arg(count);
        QDir().mkpath(ProjectManager::projectDirectory(name, QString()));
        SegmentPropertyMapList maps;
        for (int index = 0; index < count; ++index)
            maps.push_back(segmentMap(picture, index));
        ProjectManager properties;
        if (properties.saveProperties(name, QString()) != 0
            || ProjectManager::writeSegmentList(ProjectManager::projectFilePath(name, QString()), maps) != 0)
            return 1;

        QuickMainController controller;
        Timeline timeline(&controller);
        if (!controller.init(name, QString()))
            return 1;
        controller.setupEngine(nullptr);
        if (!processUntil([&] { return controller.composition() && controller.composition()->glContext(); }))
            return 2;
        ProjectManager *manager = controller.projectManager();

        // Opening as the editor screen starts it: the loader reads, the timeline is built, every segment loads;
        // the loader then notices on its next once-a-second check.
        QElapsedTimer clock;
        clock.start();
        controller.openProject();
        if (!processUntil([&] { return manager->segmentCount() == count && allLoaded(manager); }))
            return 3;
        const qint64 loaded = clock.nsecsElapsed();
        if (!processUntil([&] { return timeline.m_finished; }))
            return 3;
        const qint64 opened = clock.nsecsElapsed();

        // One edit taken back: its snapshot, then the rebuild from it.
        clock.restart();
        controller.addUndo();
        const qint64 recorded = clock.nsecsElapsed();
        Segment *first = manager->segmentAt(0);
        {
            std::lock_guard<std::recursive_mutex> locker(first->propertiesMutex());
            first->properties()->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.75"));
        }
        controller.setSegmentAVProperties(first);
        timeline.m_rebuilt = false;
        clock.restart();
        controller.undoRedo(true);
        if (!processUntil([&] { return timeline.m_rebuilt; }))
            return 4;
        const qint64 undone = clock.nsecsElapsed();
        if (!processUntil([&] { return allLoaded(manager); }))
            return 4;
        const qint64 settled = clock.nsecsElapsed();

        // One autosave of the modified project.
        controller.setModified(true);
        clock.restart();
        controller.autoSave();
        const qint64 saved = clock.nsecsElapsed();
        if (manager->isModified())
            return 5;

        out << QString::asprintf("%8d  %9.1f  %9.1f  %10.1f  %12.1f  %15.1f  %11.1f\n", count, ms(loaded), ms(opened),
                                 ms(recorded), ms(undone), ms(settled), ms(saved));
        out.flush();
        controller.releaseEngine();
    }
    return 0;
}
