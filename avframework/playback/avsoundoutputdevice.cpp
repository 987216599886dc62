/*
 * Chooses where the mix is played: the system's default output when it takes the mix's samples as
 * they are, otherwise the silent device, so the caller gets a device object on each path. The
 * default is looked up once per call.
 */
#include "avframework/playback/avsoundoutputdevice.h"

#include "avframework/playback/avsoundoutputnulldevice.h"
#include "avframework/playback/avsoundoutputqtdevice.h"

#include <QAudioDeviceInfo>
#include <QDebug>

namespace {
// The mix is written as it is, so a device is only usable when its samples have the mix's layout and rate.
bool sameSampleLayout(const QAudioFormat &a, const QAudioFormat &b)
{
    return a.sampleRate() == b.sampleRate() && a.channelCount() == b.channelCount()
        && a.sampleSize() == b.sampleSize() && a.sampleType() == b.sampleType() && a.byteOrder() == b.byteOrder();
}
} // namespace

AVSoundOutputDevice *AVSoundOutputDevice::createDefault(const QAudioFormat &format, QObject *parent)
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    if (device.isNull() || device.deviceName().isEmpty()) {
        qWarning("No audio output device: playback goes on without sound");
        return new AVSoundOutputNullDevice(format, parent);
    }
    QAudioFormat used = format;
    if (!device.isFormatSupported(format)) {
        // The nearest format may differ in rate or layout, and nothing here converts: 44100 Hz
        // samples played at 48000 Hz would run about 9 percent fast, so such a match is refused
        // below.
        used = device.nearestFormat(format);
        if (!sameSampleLayout(used, format)) {
            qWarning().noquote() << "Audio device" << device.deviceName() << "cannot play 16-bit"
                                 << format.sampleRate() << "Hz sound with" << format.channelCount()
                                 << "channels: playback goes on without sound";
            return new AVSoundOutputNullDevice(format, parent);
        }
    }
    return new AVSoundOutputQtDevice(device, used, parent);
}
