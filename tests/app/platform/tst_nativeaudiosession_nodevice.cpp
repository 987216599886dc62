#include "app/platform/nativeaudiosession.h"
#include "tests/testkit/testmain.h"

#include <QTest>

// Runs with PULSE_SERVER pointing nowhere (see CMakeLists.txt): the system has no output device at all.
class TestNativeAudioSessionNoDevice : public QObject
{
    Q_OBJECT

private slots:
    void playbackIsRefusedAndTheRouteIsEmpty();
};

void TestNativeAudioSessionNoDevice::playbackIsRefusedAndTheRouteIsEmpty()
{
    QTest::ignoreMessage(QtDebugMsg, "AVAudioSession setCategory error: no audio output device");
    nativeSetAudioSessionPlayback();
    QTest::ignoreMessage(QtDebugMsg, "Current audio route: ");
    QCOMPARE(nativeCurrentAudioRoute(), QString());
}

KLZ_TEST_GUILESS_MAIN(TestNativeAudioSessionNoDevice)
#include "tst_nativeaudiosession_nodevice.moc"
