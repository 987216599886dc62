// The editor probe's movie export: the check the export popup makes before it opens, and an export as the popup
// drives it (with pause, resume, cancel and a second request on the way when the script asks), watched through the
// controller's signals to the popup.
#include "tools/editorprobe/editorprobe.h"

#include "controller/quickmaincontroller.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QMetaObject>

#include <algorithm>

namespace {

constexpr double kDefaultExportTimeoutSeconds = 300;
// After the end: the composition is back with the preview and the paused frame drawn again.
constexpr double kRestoreSettleSeconds = 0.7;

} // namespace

// Runs the controller's check and appends its answer to m_exports as {"check": true or false}. A
// refusal is data for the dump, not a failure, so Done is returned either way and the script goes
// on.
EditorProbe::Code EditorProbe::beforeExport(const QJsonObject &, QString *)
{
    const bool allowed = m_controller->handleBeforeMovieExporting();
    m_exports.append(QJsonObject{{"check", allowed}});
    return Done;
}

// Listens to the controller's signals, sends the request, then polls until an end signal sets
// watch.ended. An export that ends with an error still gets its entry in m_exports and returns the
// settling wait's code; just a missing end within the timeout gives ScriptFailed, and then no
// entry is appended.
EditorProbe::Code EditorProbe::exportMovie(const QJsonObject &operation, QString *error)
{
    const int resolution = operation.value("resolution").toInt(QuickMainController::MOVIE_EXPORT_RESOLUTION_1080P);
    const float frameRate = float(operation.value("frameRate").toDouble(30));
    const QString codec = operation.value("codec").toString();
    const int timeoutMs = int(operation.value("seconds").toDouble(kDefaultExportTimeoutSeconds) * 1000);
    // -1 stands for "not asked". 0 is a real value: it cancels at the first poll that sees an
    // exporter.
    const double cancelAfter = operation.value("cancelAfter").toDouble(-1);
    const double pauseFor = operation.value("pauseFor").toDouble(-1);

    // The signal handlers below write into this struct and read the clock by reference, so both
    // must outlive the connections.
    struct Watch {
        bool ended = false;
        bool dismissed = false;
        int ends = 0;
        int starts = 0; // progress 0: an exporter started
        QJsonObject end;
        double maxBeforeDelivery = 0;
        double last = -1;
        int progressCount = 0;
        double firstProgressSeconds = -1; // the first progress above 0: the movie's first frames are written
    } watch;
    QElapsedTimer clock;
    QList<QMetaObject::Connection> connections;
    connections << QObject::connect(m_controller, &QuickMainController::popupMovieExportingView_updateProgress,
                                    m_controller, [&watch, &clock](float progress) {
                                        ++watch.progressCount;
                                        if (progress > 0.0f && watch.firstProgressSeconds < 0)
                                            watch.firstProgressSeconds = clock.elapsed() / 1000.0;
                                        if (progress == 0.0f)
                                            ++watch.starts;
                                        // Keeps the highest progress below 0.99 seen before the
                                        // first end signal: 0.4, 0.97, 0.995 leaves 0.97.
                                        if (!watch.ended && watch.end.isEmpty() && progress < 0.99f)
                                            watch.maxBeforeDelivery = std::max(watch.maxBeforeDelivery, double(progress));
                                        watch.last = progress;
                                    });
    connections << QObject::connect(
        m_controller, &QuickMainController::popupMovieExportingView_endWithError, m_controller,
        [&watch](QString message, int code, QString file, QImage picture, QString additional) {
            // Each end signal counts, so an export that ends twice before the handlers are cut
            // shows as 2, with the later signal's fields in the entry.
            ++watch.ends;
            watch.ended = true;
            watch.end = QJsonObject{{"error", message},
                                    {"code", code},
                                    {"file", file},
                                    {"thumbnail", QJsonArray{picture.width(), picture.height()}},
                                    {"additionalMessage", additional}};
        });
    // A dismissal carries no data and leaves watch.end as it was, normally empty; the entry then
    // has no error, code or file, and "dismissed" tells the two ends apart.
    connections << QObject::connect(m_controller, &QuickMainController::popupMovieExportingView_dismiss,
                                    m_controller, [&watch] {
                                        ++watch.ends;
                                        watch.ended = true;
                                        watch.dismissed = true;
                                    });

    // Started after the handlers are connected and before the request, so a signal sent from
    // within the request is caught and timed too.
    clock.start();
    const auto request = [&] {
        if (codec.isEmpty())
            m_controller->exportMovie(0, resolution, frameRate, m_projectName);
        else
            m_controller->exportMovieWithCodec(resolution, frameRate, m_projectName, codec);
    };
    request();
    // Sent straight after the first, without waiting for an exporter; "ends" and "exporterStarts"
    // in the entry show what came of the pair.
    if (operation.value("secondRequest").toBool())
        request();

    bool encoded = false;
    double encodeSeconds = -1;
    bool cancelled = false;
    double pausedProgressBefore = -1;
    double pausedProgressAfter = -1;
    const bool finished = waitFor(
        [&] {
            // Once an exporter has been seen, the first poll without one fixes encodeSeconds,
            // counted from the request. It stays -1 if no poll saw an exporter or it was still
            // there at the end.
            if (m_controller->exporter())
                encoded = true;
            else if (encoded && encodeSeconds < 0)
                encodeSeconds = clock.elapsed() / 1000.0;
            // Pauses once, and not before progress has passed 0. The stored progress is then above
            // 0, which makes the "< 0" test false for later polls.
            if (pauseFor >= 0 && pausedProgressBefore < 0 && m_controller->exporter() && watch.last > 0) {
                m_controller->pauseMovieExporting();
                pausedProgressBefore = watch.last;
                // A condition that is never true makes this a plain delay: pauseFor 2 waits 2000
                // ms inside the outer poll. Progress signalled meanwhile shows as a difference
                // between the two stored values.
                waitFor([] { return false; }, int(pauseFor * 1000));
                pausedProgressAfter = watch.last;
                m_controller->resumeMovieExporting();
            }
            // The time runs from the request, but an exporter must exist as well: with cancelAfter
            // 2 and an exporter first seen at 3 s, the cancel goes out at 3 s. The flag keeps it
            // to one call.
            if (cancelAfter >= 0 && !cancelled && m_controller->exporter() && clock.elapsed() >= cancelAfter * 1000) {
                m_controller->cancelMovieExporting();
                cancelled = true;
            }
            return watch.ended;
        },
        timeoutMs);
    // Must come before every return below, since the controller outlives the locals the handlers
    // refer to. It also means that signals during the restore wait no longer change the entry.
    for (const QMetaObject::Connection &connection : connections)
        QObject::disconnect(connection);
    const double seconds = clock.elapsed() / 1000.0;
    if (!finished) {
        *error = QStringLiteral("the export did not end within %1 s").arg(timeoutMs / 1000);
        return ScriptFailed;
    }
    // The code is kept rather than returned at once, so the entry is recorded even when this wait
    // fails.
    const Code settled = wait(QJsonObject{{"seconds", kRestoreSettleSeconds}}, error);
    QJsonObject entry = watch.end;
    entry.insert("resolution", resolution);
    entry.insert("frameRate", double(frameRate));
    entry.insert("dismissed", watch.dismissed);
    entry.insert("ends", watch.ends);
    entry.insert("encoded", encoded);
    entry.insert("exporterStarts", watch.starts);
    entry.insert("seconds", seconds);
    entry.insert("encodeSeconds", encodeSeconds);
    entry.insert("firstProgressSeconds", watch.firstProgressSeconds);
    entry.insert("progressCount", watch.progressCount);
    entry.insert("maxProgressBeforeDelivery", watch.maxBeforeDelivery);
    entry.insert("lastProgress", watch.last);
    // Stays [-1, -1] when a pause was asked for but the export ended before its condition was met.
    if (pauseFor >= 0)
        entry.insert("paused", QJsonArray{pausedProgressBefore, pausedProgressAfter});
    m_exports.append(entry);
    return settled;
}
