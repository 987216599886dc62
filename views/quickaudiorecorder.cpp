/*
 * Listens to a microphone, measures its level and records it into a WAV file in the temporary
 * directory. The input can be open without a recording, and its sound then moves the meter only;
 * toggleRecord adds the file writer, and startCapturing marks where the recording begins. All
 * sound goes through takeSound, which feeds the file and cuts the same bytes into level intervals.
 * Outside the destructor, a recording ends in finishRecording, which closes input and file and
 * posts the closing signals. It sets m_finished and leaves m_recording set, so a further toggle
 * does nothing.
 */
#include "views/quickaudiorecorder.h"

#include "views/audiobufferlevels.h"

#include <QAudioInput>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

constexpr int kSelectDelayMs = 100;
constexpr int kPreferredRate = 44100;
constexpr int kPreferredChannels = 1;
// How long a stop waits, at most, for the sound that the sound system still held at the press.
constexpr int kStopTailLimitMs = 1000;

QAudioFormat preferredFormat()
{
    QAudioFormat format;
    format.setSampleRate(kPreferredRate);
    format.setChannelCount(kPreferredChannels);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

// What the WAV writer takes: 16-bit signed little-endian PCM, at any rate and channel count.
bool isCapturable(const QAudioFormat &format)
{
    return format.isValid() && format.sampleSize() == 16 && format.sampleType() == QAudioFormat::SignedInt
           && format.byteOrder() == QAudioFormat::LittleEndian && format.codec() == QLatin1String("audio/pcm");
}

// The sound server names the input that hears an output after it, with this suffix.
bool isMonitorOfAnOutput(const QAudioDeviceInfo &device)
{
    return device.deviceName().endsWith(QLatin1String(".monitor"));
}

int bytesForMs(const QAudioFormat &format, int ms)
{
    // bytesForDuration takes microseconds. At 44100 Hz, mono, 16-bit, 100 ms are 8820 bytes.
    return format.bytesForDuration(qint64(ms) * 1000);
}

QString recordingFilePath()
{
    return QDir::tempPath() + QLatin1Char('/') + QString::number(QDateTime::currentMSecsSinceEpoch())
           + QStringLiteral(".wav");
}

QString secondsText(double seconds)
{
    return QString::number(seconds, 'f', 1);
}

} // namespace

QuickAudioRecorder::QuickAudioRecorder(QObject *parent)
    : QObject(parent)
{
    readInputs();
    qDebug().noquote() << "Microphones on device" << m_inputNames;
    if (!m_inputs.isEmpty())
        selectInput(0);
    updateInputName();
}

QuickAudioRecorder::~QuickAudioRecorder()
{
    // Nothing is reported from here: receivers may be going too.
    blockSignals(true);
    // Drops the reports that emitLater has queued; the blocked signals cover the meter levels that
    // the last read below would send.
    QCoreApplication::removePostedEvents(this);
    if (m_writer) {
        // The sound the input still holds belongs in the file, which is closed and kept, not
        // removed.
        if (m_inputDevice)
            takeSound(m_inputDevice->readAll());
        qInfo().noquote() << "Voice recording ended with the recorder, kept in" << m_writer->path() << "("
                          << m_writer->duration() << "s)";
        m_writer->close();
    }
    if (m_input) {
        // Disconnected before the stop, so that the state change it causes does not reach a
        // recorder half taken down.
        disconnect(m_input, nullptr, this, nullptr);
        m_input->stop();
        delete m_input;
        m_input = nullptr;
    }
    qDebug("QuickAudioRecorder deallocated");
}

QList<QAudioDeviceInfo> QuickAudioRecorder::microphones()
{
    // Without a default input the list is empty, whatever else might be listed.
    const QAudioDeviceInfo preferred = QAudioDeviceInfo::defaultInputDevice();
    if (preferred.isNull())
        return {};
    QList<QAudioDeviceInfo> found;
    for (const QAudioDeviceInfo &device : QAudioDeviceInfo::availableDevices(QAudio::AudioInput)) {
        // Qt can list the same hardware once per audio backend; only the default input's backend
        // is kept.
        if (device.realm() != preferred.realm() || isMonitorOfAnOutput(device))
            continue;
        // The default input goes to the front, so that index 0 means the default microphone
        // wherever it is used as the first choice or the fallback.
        if (device.deviceName() == preferred.deviceName())
            found.prepend(device);
        else
            found.append(device);
    }
    return found;
}

void QuickAudioRecorder::readInputs()
{
    // m_inputs and m_inputNames are parallel lists and must be rebuilt together. A selected index
    // from before may now point at another device; selectedInputPresent corrects it by name.
    m_inputs = microphones();
    m_inputNames.clear();
    for (const QAudioDeviceInfo &device : qAsConst(m_inputs))
        m_inputNames.append(device.deviceName());
}

void QuickAudioRecorder::updateInputName()
{
    const QString name = m_selectedInputIndex < 0 ? tr("No microphone") : m_inputNames.at(m_selectedInputIndex);
    if (name == m_audioInputName)
        return;
    m_audioInputName = name;
    emit audioInputNameChanged();
}

void QuickAudioRecorder::setAudioInputName(const QString &name)
{
    const int index = m_inputNames.indexOf(name);
    // A switch would close the input that a running recording reads from.
    if (m_recording || index < 0 || index == m_selectedInputIndex)
        return;
    selectInput(index);
}

// Closes the present input at once and opens the new one after a delay. The index must be valid in
// the current list.
void QuickAudioRecorder::selectInput(int index)
{
    stopListening();
    m_selectedInputIndex = index;
    const QString name = m_inputNames.at(index);
    // The name is captured and not the index, because the list may be read again during the delay.
    // If the user picks A and then B quickly, the timer for A finds another name selected and
    // gives up. An input that toggleRecord has opened meanwhile is left alone too.
    QTimer::singleShot(kSelectDelayMs, this, [this, name] {
        if (m_recording || m_input || m_inputNames.value(m_selectedInputIndex) != name)
            return;
        QString error;
        // If the microphone has gone, the selection has already moved to another one. That one is
        // only named here; toggleRecord opens it when a recording is asked for.
        if (!selectedInputPresent())
            qWarning().noquote() << "The microphone" << name << "has gone before it was opened";
        else if (!startListening(&error))
            qWarning().noquote() << error;
        updateInputName();
    });
}

// Changes state as well as answering: it reads the devices again and carries the selection over by
// name. With B selected out of A and B, a new list of only B gives index 0 and true. A list of
// only A gives index 0 and false, and an empty list gives -1 and false.
bool QuickAudioRecorder::selectedInputPresent()
{
    const QString name = m_inputNames.value(m_selectedInputIndex);
    readInputs();
    const int index = m_inputNames.indexOf(name);
    m_selectedInputIndex = index >= 0 ? index : (m_inputs.isEmpty() ? -1 : 0);
    return index >= 0;
}

// Needs a valid selected index and no open input. On failure *error is set and no input stays
// open.
bool QuickAudioRecorder::startListening(QString *error)
{
    const QAudioDeviceInfo device = m_inputs.at(m_selectedInputIndex);
    QAudioFormat format = preferredFormat();
    // The nearest format may differ in rate and channel count, which the file can follow, but also
    // in sample type or size, which isCapturable then refuses.
    if (!device.isFormatSupported(format))
        format = device.nearestFormat(format);
    if (!isCapturable(format)) {
        *error = tr("The microphone \"%1\" does not deliver 16-bit sound.").arg(device.deviceName());
        return false;
    }
    m_format = format;
    m_input = new QAudioInput(device, format, this);
    // Asked for before start(), as the buffer size cannot be changed afterwards.
    m_input->setBufferSize(bytesForMs(format, levelIntervalMs));
    connect(m_input, &QAudioInput::stateChanged, this, &QuickAudioRecorder::onInputStateChanged);
    // m_inputDevice is still null while this runs, so onInputStateChanged ignores the state
    // changes that opening causes.
    QIODevice *sound = m_input->start();
    if (!sound || m_input->error() != QAudio::NoError) {
        // The error is read before stopListening lets go of the input.
        qWarning() << "The microphone" << device.deviceName() << "refused to open:" << m_input->error();
        stopListening();
        *error = tr("The microphone \"%1\" cannot be opened.").arg(device.deviceName());
        return false;
    }
    m_inputDevice = sound;
    connect(m_inputDevice, &QIODevice::readyRead, this, &QuickAudioRecorder::onInputReadyRead);
    // Bytes left from an earlier input may be in another format and would be measured wrongly.
    m_pendingLevel.clear();
    return true;
}

void QuickAudioRecorder::stopListening()
{
    if (!m_input)
        return;
    // The input deletes its sound device when it stops.
    if (m_inputDevice)
        disconnect(m_inputDevice, nullptr, this, nullptr);
    m_inputDevice = nullptr;
    disconnect(m_input, nullptr, this, nullptr);
    m_input->stop();
    // Not at once: the input may be what called us, and destroying one runs the event loop.
    m_input->deleteLater();
    m_input = nullptr;
}

// The first call starts a recording, a later one stops it. False means that none began;
// errorOccurs gives the reason, except when there is no microphone at all.
bool QuickAudioRecorder::toggleRecord()
{
    if (m_recording) {
        // A further press while the stop waits for its last sound, or after the end, changes
        // nothing.
        if (!m_finished && !m_stopping)
            stopAtThePress();
        return true;
    }
    if (m_inputs.isEmpty())
        return false;

    // Kept from before the check, which may move the selection: the message must name the
    // microphone that went.
    const QString name = m_audioInputName;
    if (!selectedInputPresent()) {
        stopListening();
        updateInputName();
        // The replacement is made ready, but the recording does not start on it unasked; that
        // takes another press.
        if (m_selectedInputIndex >= 0)
            selectInput(m_selectedInputIndex);
        emit errorOccurs(tr("The microphone \"%1\" is not connected any more.").arg(name));
        return false;
    }
    QString error;
    // The input is normally open since its selection. It is opened here when the press came within
    // the delay or an earlier opening failed.
    if (!m_input && !startListening(&error)) {
        emit errorOccurs(error);
        return false;
    }
    // Stays local until the file exists, so that a failure leaves no writer behind and the next
    // press can try again.
    auto writer = std::make_unique<WavFileWriter>();
    const QString path = recordingFilePath();
    if (!writer->create(path, m_format.sampleRate(), m_format.channelCount())) {
        emit errorOccurs(tr("The recording cannot be written to \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path), writer->errorString()));
        return false;
    }
    m_writer = std::move(writer);
    m_recording = true;
    qDebug().noquote() << "Voice recording started into" << path;
    // Posted, so that the caller has its true before RecordingState is signalled. Until then
    // m_capturing is unset and sound reaches the meter only.
    emitLater([this] { startCapturing(); });
    return true;
}

void QuickAudioRecorder::startCapturing()
{
    // The input may have failed between the press and this event.
    if (m_finished)
        return;
    // The recording runs from the moment it is shown: what the input holds now was heard before, and moves the
    // meter only.
    if (m_inputDevice)
        takeSound(m_inputDevice->readAll());
    m_pendingLevel.clear();
    m_measuredBytes = 0;
    m_meterValues.clear();
    // Set only after the old sound is read away, or that sound would go into the file.
    m_capturing = true;
    m_recordingClock.start();
    m_suspendedNs = 0;
    // An input suspended before this point counts as suspended from the clock's start.
    m_suspendedAtNs = 0;
    emit recorderStateChanged(RecordingState);
}

void QuickAudioRecorder::stopAtThePress()
{
    // The sound system hands the input its sound in pieces, so at the press it still holds the last moments the
    // user was heard in. The recording goes on until the file is as long as the time it was shown recording, then
    // ends there; an input that stalls (or has been suspended) does not hold the stop longer than the limit.
    if (!m_capturing || m_paused || !m_inputDevice) {
        finishRecording(QString(), true);
        return;
    }
    m_stopping = true;
    // Nanoseconds become microseconds: 2.5 s on the clock with 0.5 s suspended are 2000000 µs,
    // which is 88200 frames at 44100 Hz.
    m_stopFrames = m_format.framesForDuration((m_recordingClock.nsecsElapsed() - m_suspendedNs) / 1000);
    // True when the sound at hand already completes the file or could not be written. Otherwise
    // onInputReadyRead goes on until the frame count is reached.
    if (takeInput())
        return;
    QTimer::singleShot(kStopTailLimitMs, this, [this] {
        // Usually the recording has ended before the timer fires, and there is nothing left to do.
        if (m_stopping && !m_finished) {
            qDebug() << "The microphone did not deliver the end of the recording in time";
            finishRecording(QString(), true);
        }
    });
}

// Taken from the writer while there is one, and after it from the counts that finishRecording
// saved; 0 before any recording.
float QuickAudioRecorder::getDuration() const
{
    if (m_writer)
        return float(m_writer->duration());
    return m_recordedRate > 0 ? float(double(m_recordedFrames) / m_recordedRate) : 0.0f;
}

void QuickAudioRecorder::onInputReadyRead()
{
    if (!m_inputDevice)
        return;
    takeInput();
}

// Needs an open input device. True means that the recording ended in this call: the input and the
// writer are then gone, and the caller must not touch them.
bool QuickAudioRecorder::takeInput()
{
    if (!takeSound(m_inputDevice->readAll())) {
        finishRecording(writeFailureMessage(), false);
        return true;
    }
    // takeSound cuts the sound at m_stopFrames, so the file ends exactly there. What the input
    // still holds is later than the press and is not drained.
    if (m_stopping && !m_finished && m_writer->frameCount() >= m_stopFrames) {
        finishRecording(QString(), false);
        return true;
    }
    return false;
}

void QuickAudioRecorder::onInputStateChanged(QAudio::State state)
{
    if (!m_input || !m_inputDevice)
        return;
    const bool recordingNow = m_recording && !m_finished;
    if (state == QAudio::SuspendedState && recordingNow && !m_paused) {
        qDebug() << "The microphone's input was suspended";
        m_paused = true;
        m_suspendedAtNs = m_capturing ? m_recordingClock.nsecsElapsed() : 0;
        emitLater([this] { emit recorderStateChanged(PausedState); });
        return;
    }
    if (state == QAudio::ActiveState && m_paused) {
        qDebug() << "The microphone's input goes on";
        m_paused = false;
        // A pause from 3 s to 5 s adds 2 s, which stopAtThePress takes off the clock time.
        if (m_capturing)
            m_suspendedNs += m_recordingClock.nsecsElapsed() - m_suspendedAtNs;
        if (recordingNow)
            emitLater([this] { emit recorderStateChanged(RecordingState); });
        return;
    }
    // A stop without an error needs no report.
    if (state != QAudio::StoppedState || m_input->error() == QAudio::NoError)
        return;
    qWarning() << "The microphone stopped:" << m_input->error();
    if (m_recording && !m_finished) {
        // Not drained, so that the file stays as long as the message says.
        finishRecording(tr("The microphone stopped. The recording was kept up to %1 s.")
                            .arg(secondsText(m_writer->duration())),
                        false);
    } else {
        stopListening();
    }
}

// Takes its own copy, because the end may be cut off. False only when the file refused the sound;
// sound outside a recording is measured and dropped.
bool QuickAudioRecorder::takeSound(QByteArray sound)
{
    const bool recording = m_writer && m_capturing && !m_finished;
    // After a stop, the sound past the moment of the press is no part of the recording.
    if (recording && m_stopping) {
        // With 88200 frames wanted and 88000 written, 200 frames are left, which is 400 bytes in
        // mono.
        const qint64 left = (m_stopFrames - m_writer->frameCount()) * m_format.bytesPerFrame();
        sound.truncate(int(qBound<qint64>(0, left, sound.size())));
    }
    if (sound.isEmpty())
        return true;
    const bool written = !recording || m_writer->append(sound.constData(), sound.size());
    m_pendingLevel += sound;
    if (!written) {
        // The part of the sound that did reach the file is sound of the recording: the meter values go as far as
        // the file, not a piece further or shorter.
        const qint64 inFile = m_writer->frameCount() * m_format.bytesPerFrame() - m_measuredBytes;
        m_pendingLevel.truncate(int(qBound<qint64>(0, inFile, m_pendingLevel.size())));
    }
    const int interval = bytesForMs(m_format, levelIntervalMs);
    int offset = 0;
    for (; m_pendingLevel.size() - offset >= interval; offset += interval)
        measureLevel(m_pendingLevel.constData() + offset, interval);
    // A remainder shorter than an interval waits for the next sound.
    m_pendingLevel.remove(0, offset);
    // Counts recorded sound only, so that it can be compared with the file's length.
    if (recording)
        m_measuredBytes += offset;
    return written;
}

void QuickAudioRecorder::measureLevel(const char *data, int bytes)
{
    const QVector<double> levels = audioBufferLevels(m_format, data, bytes);
    if (levels.isEmpty())
        return;
    // The first channel stands for the whole sound, both in the signal and in the kept values.
    emit updateMeterLevel(float(levels.first()));
    if (m_writer && m_capturing && !m_finished)
        m_meterValues.append(levels.first());
}

QString QuickAudioRecorder::writeFailureMessage() const
{
    const QString kept = secondsText(m_writer->duration());
    if (m_writer->diskFull())
        return tr("The disk is full. The recording was kept up to %1 s.").arg(kept);
    return tr("The recording cannot be written any further (%1). It was kept up to %2 s.")
        .arg(m_writer->errorString(), kept);
}

// With drain set, the sound still in the input is taken first, and a write failure there replaces
// the given message. Needs a writer; the input may be gone already.
void QuickAudioRecorder::finishRecording(QString message, bool drain)
{
    if (drain && m_inputDevice && !takeSound(m_inputDevice->readAll())) {
        message = writeFailureMessage();
        drain = false;
    }
    // The last piece, shorter than an interval, is sound of the recording too.
    if (!m_pendingLevel.isEmpty())
        measureLevel(m_pendingLevel.constData(), m_pendingLevel.size());
    m_pendingLevel.clear();
    m_finished = true;
    m_stopping = false;
    stopListening();

    // Path, frame count and rate are copied out before the writer goes; getDuration uses the last
    // two from then on.
    const QString path = m_writer->path();
    m_recordedFrames = m_writer->frameCount();
    m_recordedRate = m_writer->sampleRate();
    m_writer->close();
    m_writer.reset();
    if (m_recordedFrames == 0) {
        // A file without a frame is not kept, and soundCaptured is not sent for it.
        QFile::remove(path);
        if (message.isEmpty())
            message = tr("Nothing was recorded.");
        emitLater([this, message] { emit errorOccurs(message); });
        emitLater([this] { emit recorderStateChanged(StoppedState); });
        return;
    }
    qDebug().noquote() << "Voice recording of" << getDuration() << "s kept in" << path;
    if (!message.isEmpty())
        emitLater([this, message] { emit errorOccurs(message); });
    // Posted events arrive in the order posted: an error first, then the stopped state, then the
    // path of the closed file.
    emitLater([this] { emit recorderStateChanged(StoppedState); });
    emitLater([this, path] { emit soundCaptured(path); });
}

// Receivers are called from the event loop and not from inside the reporting method, so a slot
// finds the recorder's state settled.
void QuickAudioRecorder::emitLater(const std::function<void()> &emission)
{
    // Each report is an event of its own, posted to this object: once it is destroyed, the rest are dropped.
    QMetaObject::invokeMethod(this, emission, Qt::QueuedConnection);
}
