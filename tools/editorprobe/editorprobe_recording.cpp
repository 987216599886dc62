// The editor probe's voice-over: a recording from the default microphone, made and handed to the controller as the
// edit area's microphone box makes and hands it.
#include "tools/editorprobe/editorprobe.h"

#include "controller/quickmaincontroller.h"
#include "views/quickaudiorecorder.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QVariant>

namespace {

constexpr int kRecorderTimeoutMs = 10000;
// The edit area hands the file over 100 ms after it came and gives the sound output back 250 ms after the box has
// gone.
constexpr int kListeningTimeoutMs = 5000;
constexpr double kHandOverSeconds = 0.1;
constexpr double kAfterRecordingSeconds = 0.25;
constexpr int kRecordSettleTimeoutMs = 30000;

} // namespace

EditorProbe::Code EditorProbe::recordVoice(const QJsonObject &operation, QString *error)
{
    QQuickItem *track = trackAt(operation, error);
    if (!track)
        return ScriptFailed;
    const QString type = track->property("type").toString();
    if (!type.isEmpty() && type != QLatin1String("VOICE")) {
        *error = QStringLiteral("a voice goes on the empty track or on a voice track, not on a %1 track").arg(type);
        return ScriptFailed;
    }
    const double seconds = operation.value("seconds").toDouble(3);
    // Pressing the track's header button makes it the target (the empty track's asks for the media menu, whose
    // "Voice" opens the box; a voice track's opens it at once).
    m_controller->handleFunctionButtonClicked(track->property("tag").toInt());
    const float start = m_controller->newVoiceStartTime();
    m_controller->beforeVoiceRecording();

    QJsonObject entry{{"start", double(start)}};
    QJsonArray messages;
    QString captured;
    bool stopped = false;
    {
        QuickAudioRecorder recorder;
        QObject::connect(&recorder, &QuickAudioRecorder::errorOccurs,
                         [&messages](const QString &message) { messages.append(message); });
        QObject::connect(&recorder, &QuickAudioRecorder::recorderStateChanged,
                         [&stopped](int state) { stopped = stopped || state == QuickAudioRecorder::StoppedState; });
        QObject::connect(&recorder, &QuickAudioRecorder::soundCaptured,
                         [&captured](const QString &fileName) { captured = fileName; });
        bool heard = false;
        QObject::connect(&recorder, &QuickAudioRecorder::updateMeterLevel, [&heard] { heard = true; });
        entry.insert("input", recorder.audioInputName());
        // As a user starts once the meter moves (the box listens about 100 ms after it opens).
        waitFor([&heard] { return heard; }, kListeningTimeoutMs);
        // A refusal (no microphone, ...) is no failure of the script: its message goes into the dump.
        if (recorder.toggleRecord()) {
            wait(QJsonObject{{"seconds", seconds}}, error);
            recorder.toggleRecord();
            waitFor([&stopped] { return stopped; }, kRecorderTimeoutMs);
            waitFor([&captured] { return !captured.isEmpty(); }, kRecorderTimeoutMs / 10);
        }
        entry.insert("duration", double(recorder.getDuration()));
        entry.insert("meterValues", recorder.getMeterValues().size());
        entry.insert("captured", captured);
        const bool editing = m_harness->property("editing").toBool();
        entry.insert("added", !captured.isEmpty() && !editing);
        if (!captured.isEmpty() && !editing) {
            wait(QJsonObject{{"seconds", kHandOverSeconds}}, error);
            m_controller->handleCapturedSound(captured, start, recorder.getDuration(), recorder.getMeterValues());
        }
    }
    entry.insert("messages", messages);
    m_recordings.append(entry);
    wait(QJsonObject{{"seconds", kAfterRecordingSeconds}}, error);
    m_controller->afterVoiceRecording();
    return settle(kRecordSettleTimeoutMs, error);
}
