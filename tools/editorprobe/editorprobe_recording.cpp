// The editor probe's voice-over: a recording from the default microphone, made and handed to the controller as the
// edit area's microphone box makes and hands it; on the real editor screen, through that box itself.
#include "tools/editorprobe/editorprobe.h"

#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "views/quickaudiorecorder.h"

#include <QJsonArray>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

namespace {

constexpr int kRecorderTimeoutMs = 10000;
constexpr int kListeningTimeoutMs = 5000;
// The edit area hands the file over 100 ms after it came and gives the sound output back 250 ms after the box has
// gone.
constexpr double kHandOverSeconds = 0.1;
constexpr double kAfterRecordingSeconds = 0.25;
constexpr int kRecordSettleTimeoutMs = 30000;

// What one recorder told: its messages, whether its meter moved, its stop and its file with the length and the
// number of levels it had then. The connections go with the watch.
struct RecorderWatch {
    QObject context;
    QJsonArray messages;
    bool heard = false;
    bool stopped = false;
    QString captured;
    double duration = 0;
    int meterValues = 0;

    void watch(QuickAudioRecorder *recorder)
    {
        QObject::connect(recorder, &QuickAudioRecorder::errorOccurs, &context,
                         [this](const QString &message) { messages.append(message); });
        QObject::connect(recorder, &QuickAudioRecorder::updateMeterLevel, &context, [this] { heard = true; });
        QObject::connect(recorder, &QuickAudioRecorder::recorderStateChanged, &context,
                         [this](int state) { stopped = stopped || state == QuickAudioRecorder::StoppedState; });
        QObject::connect(recorder, &QuickAudioRecorder::soundCaptured, &context, [this, recorder](const QString &fileName) {
            captured = fileName;
            duration = recorder->getDuration();
            meterValues = recorder->getMeterValues().size();
        });
    }

    QJsonObject entry(const QString &input, double start, bool added) const
    {
        return QJsonObject{{"input", input},       {"start", start},     {"duration", duration},
                           {"meterValues", meterValues}, {"captured", captured}, {"added", added},
                           {"messages", messages}};
    }
};

int voiceCount(QuickMainController *controller)
{
    ProjectManager *manager = controller->projectManager();
    int count = 0;
    for (int index = 0; manager && index < manager->segmentCount(); ++index)
        count += manager->segmentAt(index)->type() == QLatin1String("VOICE") ? 1 : 0;
    return count;
}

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
    if (onScreen())
        return recordVoiceOnScreen(track, seconds, error);

    // Pressing the track's header button makes it the target (the empty track's asks for the media menu, whose
    // "Voice" opens the box; a voice track's opens it at once).
    m_controller->handleFunctionButtonClicked(track->property("tag").toInt());
    const float start = m_controller->newVoiceStartTime();
    m_controller->beforeVoiceRecording();
    {
        RecorderWatch watch;
        QuickAudioRecorder recorder;
        watch.watch(&recorder);
        // As a user starts once the meter moves (the box listens about 100 ms after it opens).
        waitFor([&watch] { return watch.heard; }, kListeningTimeoutMs);
        // A refusal (no microphone, ...) is no failure of the script: its message goes into the dump.
        if (recorder.toggleRecord()) {
            wait(QJsonObject{{"seconds", seconds}}, error);
            recorder.toggleRecord();
            waitFor([&watch] { return watch.stopped; }, kRecorderTimeoutMs);
            waitFor([&watch] { return !watch.captured.isEmpty(); }, kRecorderTimeoutMs / 10);
        }
        const bool add = !watch.captured.isEmpty() && !m_harness->property("editing").toBool();
        if (add) {
            wait(QJsonObject{{"seconds", kHandOverSeconds}}, error);
            m_controller->handleCapturedSound(watch.captured, start, recorder.getDuration(), recorder.getMeterValues());
        }
        m_recordings.append(watch.entry(recorder.audioInputName(), start, add));
    }
    wait(QJsonObject{{"seconds", kAfterRecordingSeconds}}, error);
    m_controller->afterVoiceRecording();
    return settle(kRecordSettleTimeoutMs, error);
}

EditorProbe::Code EditorProbe::recordVoiceOnScreen(QQuickItem *track, double seconds, QString *error)
{
    const auto clickOn = [this, error](const QString &name) { return click(QJsonObject{{"name", name}}, error); };
    Code code = clickOn(QStringLiteral("gutterButton-%1").arg(track->property("tag").toInt()));
    if (code == Done && track->property("type").toString().isEmpty()) {
        waitFor([this] { return screenItem(QStringLiteral("menuCommand6")) != nullptr; }, kRecorderTimeoutMs);
        code = clickOn(QStringLiteral("menuCommand6"));
    }
    if (code != Done)
        return code;
    QQuickItem *editArea = screenItem(QStringLiteral("editAreaView"));
    QPointer<QObject> box;
    waitFor([&] {
        box = editArea->property("popupMicrophoneViewBox").value<QObject *>();
        return box && box->property("opened").toBool();
    }, kRecorderTimeoutMs);
    auto *recorder = box ? box->findChild<QuickAudioRecorder *>() : nullptr;
    if (!recorder) {
        *error = QStringLiteral("the microphone box did not open");
        return ScriptFailed;
    }
    RecorderWatch watch;
    watch.watch(recorder);
    const QString input = recorder->audioInputName();
    const double start = box->property("recordStartTime").toDouble();
    const int voices = voiceCount(m_controller);
    waitFor([&watch] { return watch.heard; }, kListeningTimeoutMs);
    // A refusal (no microphone, ...) leaves the box open, its message in the dump, and is no failure of the script.
    code = clickOn(QStringLiteral("microphoneRecordButton"));
    if (code == Done && waitFor([&box] { return box && box->property("recording").toBool(); }, kRecorderTimeoutMs / 10)) {
        wait(QJsonObject{{"seconds", seconds}}, error);
        code = clickOn(QStringLiteral("microphoneRecordButton"));
    } else if (code == Done) {
        code = clickOn(QStringLiteral("microphoneCancelButton"));
    }
    if (code != Done)
        return code;
    waitFor([&box] { return box.isNull(); }, kRecorderTimeoutMs);
    wait(QJsonObject{{"seconds", kHandOverSeconds + kAfterRecordingSeconds}}, error);
    code = settle(kRecordSettleTimeoutMs, error);
    m_recordings.append(watch.entry(input, start, voiceCount(m_controller) > voices));
    return code;
}
