#pragma once

#include "views/wavfilewriter.h"

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class QAudioInput;
class QIODevice;

// The voice-over recorder ("AudioRecorder"): records one narration from the microphone into a ".wav" file in the
// temporary directory and measures the input level while it runs. One object serves one recording: made when the
// microphone popup opens, it starts listening about 100 ms later, so that the meter shows the input before the user
// starts; the first toggleRecord() starts the recording, the second stops it and reports the file.
//
// The recording runs from the moment its start is reported (the "recording" the user sees) to the stop's press, and
// the file is that long: the sound system hands its sound over in pieces, so at the press it still holds the last
// moments the user was heard in, and the stop waits for them (a second at most) before it ends the file.
//
// Sound comes from the sound system's default input through Qt's QAudioInput, as 16-bit PCM (mono at 44100 Hz
// where the device takes it), and goes straight into a WavFileWriter, whose file is a valid WAV at every moment: a
// disk that fills up ends the recording with what reached the disk, and a recorder destroyed (or an application
// ended) in the middle of a recording leaves the file of what was captured. The level is measured on the captured
// samples themselves, one value for every 50 ms of sound: the values, taken while recording, are the voice
// segment's "MeterValues", spread evenly over its length.
//
// Microphones are the input devices of the sound system that holds the default input, without the monitors of its
// outputs (they hear what the computer plays, not the room): a computer without a microphone has no input here.
//
// Threads: GUI thread only. The input device delivers its sound on that thread (its own timer); state changes and
// the captured file are reported on a later turn of the event loop, never from inside toggleRecord(), so that a
// receiver may destroy the recorder.
class QuickAudioRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString audioInputName READ audioInputName WRITE setAudioInputName NOTIFY audioInputNameChanged)
    Q_PROPERTY(bool audioRecording READ audioRecording)
    // Whether the input's level is measured (the meter has something to show): always, on the samples themselves.
    Q_PROPERTY(bool probeEnabled READ probeEnabled CONSTANT)

public:
    // The recorder's states as recorderStateChanged reports them.
    // Paused: the sound system suspended the input in the middle of a recording; it records again (1) when the
    // input resumes.
    enum RecorderState { StoppedState = 0, RecordingState = 1, PausedState = 2 };
    Q_ENUM(RecorderState)

    // Each meter value covers this much sound.
    static constexpr int levelIntervalMs = 50;

    explicit QuickAudioRecorder(QObject *parent = nullptr);
    // A recording still running ends here: the file keeps what was captured (nothing is reported).
    ~QuickAudioRecorder() override;

    // The name of the input in use, "No microphone" when there is none. Writing the name of another input switches
    // to it (about 100 ms later; the name changes then); other names are ignored.
    QString audioInputName() const { return m_audioInputName; }
    void setAudioInputName(const QString &name);
    // Set once the recording has started; it stays set (one recording per object).
    bool audioRecording() const { return m_recording; }
    bool probeEnabled() const { return true; }

    // Starts the recording, or stops the one running. Starting returns false and changes nothing when there is no
    // microphone; it also returns false, telling why through errorOccurs, when the microphone has gone or cannot be
    // opened, or when the file cannot be created; then the user may try again. True otherwise: the state change follows (1 when the recording runs;
    // 0 and the captured file once the sound up to the stop's press is in it). While the stop waits for that sound,
    // and once the recording has ended, it does nothing but return true.
    Q_INVOKABLE bool toggleRecord();
    // The levels measured while recording, one a 50 ms, each a number from 0 to 1.
    Q_INVOKABLE QVariantList getMeterValues() const { return m_meterValues; }
    // Seconds of sound in the recording's file.
    Q_INVOKABLE float getDuration() const;

    // The microphones present now, by name (the default first when the system names one); reads the sound system's
    // device lists (a tenth of a second with ALSA present).
    static QList<QAudioDeviceInfo> microphones();

signals:
    void errorOccurs(QString errorMessage);
    // The first channel's level of the latest 50 ms of sound, from 0 to 1, while listening and while recording.
    void updateMeterLevel(float level);
    void recorderStateChanged(int state);
    // The recording has ended and its file (a local path) holds what was captured.
    void soundCaptured(QString fileName);
    void audioInputNameChanged();

private slots:
    void onInputReadyRead();
    void onInputStateChanged(QAudio::State state);

private:
    // Stops listening, then 100 ms later listens to that microphone.
    void selectInput(int index);
    // Opens the selected microphone and starts listening; false with the user's message in *error.
    bool startListening(QString *error);
    void stopListening();
    // Whether the selected microphone is still present; when it is not, the list is read again and the first
    // microphone left (if any) is selected.
    bool selectedInputPresent();
    void readInputs();
    // audioInputName from the selection, announced when it changes.
    void updateInputName();
    // The recording shows as running: from now on the sound goes into the file.
    void startCapturing();
    // The stop's press: ends the recording once the file reaches the moment of the press.
    void stopAtThePress();
    // Takes what the input holds; ends the recording when the file failed or a stop's moment is reached, and says so.
    bool takeInput();
    // Captured sound: into the file while recording, up to the moment of a stop (false when the file took less),
    // and into the levels.
    bool takeSound(QByteArray sound);
    void measureLevel(const char *data, int bytes);
    // Ends the recording: takes what the input still holds when `drain` (not after the file failed or the input
    // stopped), closes the file and reports it, after the message when there is one. When nothing was recorded, the
    // empty file goes and only the message and the stop are reported.
    void finishRecording(QString message, bool drain);
    // What the user is told when the file took less than the sound.
    QString writeFailureMessage() const;
    void emitLater(const std::function<void()> &emission);

    QAudioInput *m_input = nullptr;
    QIODevice *m_inputDevice = nullptr;
    QAudioFormat m_format;
    bool m_recording = false;
    bool m_finished = false;
    bool m_paused = false;
    // The recording is shown as running and its sound goes into the file.
    bool m_capturing = false;
    // Stopped by the user; the sound up to the press is still coming in.
    bool m_stopping = false;
    // Runs from the moment the recording was shown running; the file's length at the press.
    QElapsedTimer m_recordingClock;
    qint64 m_stopFrames = 0;
    // Of that clock: how long the input has been suspended (it records nothing then), and when the last suspension
    // began.
    qint64 m_suspendedNs = 0;
    qint64 m_suspendedAtNs = 0;
    QString m_audioInputName;
    QVariantList m_meterValues;
    QList<QAudioDeviceInfo> m_inputs;
    QStringList m_inputNames;
    int m_selectedInputIndex = -1;
    // Sound not yet measured: less than one level interval.
    QByteArray m_pendingLevel;
    // Bytes of the recording whose levels have been measured (the sound before m_pendingLevel).
    qint64 m_measuredBytes = 0;
    std::unique_ptr<WavFileWriter> m_writer;
    qint64 m_recordedFrames = 0;
    int m_recordedRate = 0;
};
