/*
 * Tests the audio session bridge in two ways. The rules that need no device, the port kind read
 * from a sink name and the reason worked out from two routes, run from data tables. The live calls
 * run against a private sound server: a test loads null sinks, changes the default sink and
 * compares what comes back through LogCapture, which collects the log lines, and RouteChanges,
 * which collects what the route callback receives. Since the monitor works on its own thread,
 * those tests wait or poll before comparing. A RouteChanges is registered by address, so it must
 * stay alive while monitoring runs.
 */
#include "app/platform/nativeaudiosession.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/testsoundserver.h"

#include <QMutex>
#include <QTest>

namespace {

// Collects the debug output, which is where the session reports what it did.
class LogCapture
{
public:
    LogCapture()
    {
        // Set before the handler is installed, because handle() finds its object through this
        // pointer alone.
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        // The earlier handler goes back first, so new messages no longer arrive here when the
        // pointer is cleared.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines() const
    {
        // The monitor can log from its own thread while a test reads, so the list is copied under
        // the lock and the caller works on that copy.
        QMutexLocker locker(&m_mutex);
        return m_lines;
    }
    // Compares whole lines, so a test has to give the full logged text, not a part of it.
    bool contains(const QString &line) const { return lines().contains(line); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_current) {
            QMutexLocker locker(&s_current->m_mutex);
            s_current->m_lines.append(message);
        }
        // The lock ended with the block above, so the earlier handler runs without it. Passing the
        // message on keeps it in the normal test output.
        if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, message);
    }

    // A Qt message handler is a plain function without a user pointer, so the active capture is
    // reached through this static. It has room for one: a second capture would replace the first
    // and leave null behind, so a test creates a single one.
    static LogCapture *s_current;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
LogCapture *LogCapture::s_current = nullptr;

// Receiver for the route callback. Both lists grow together, so the same index in each describes
// the same change.
struct RouteChanges
{
    QList<unsigned long> reasons;
    QStringList routes; // the route as the receiver reads it inside the callback

    // There is no lock here, unlike in LogCapture. That works as long as the callback arrives on
    // the thread that reads the lists.
    static void receive(void *userData, unsigned long reason)
    {
        auto *self = static_cast<RouteChanges *>(userData);
        self->reasons.append(reason);
        self->routes.append(nativeCurrentAudioRoute());
    }
};

NativeAudioRoute route(const QString &device, const QStringList &outputs)
{
    NativeAudioRoute r;
    r.deviceName = device;
    r.outputDevices = outputs;
    return r;
}

} // namespace

class TestNativeAudioSession : public QObject
{
    Q_OBJECT

private slots:
    // A failed check must not leave the monitor calling into a receiver that has gone.
    void cleanup() { nativeStopAudioRouteMonitoring(); }

    void portKindComesFromTheSinkName_data();
    void portKindComesFromTheSinkName();
    void changeReasonComparesTheDeviceLists_data();
    void changeReasonComparesTheDeviceLists();

    void sessionCallsLogAndAcceptPlayback();
    void currentRouteListsTheDefaultDevice();
    void pluggingUnpluggingAndSwitchingReachTheReceiver();
    void laterStartReplacesTheReceiver();

private:
    void requireSoundServer();
};

void TestNativeAudioSession::requireSoundServer()
{
    if (!KlzTest::hasTestSoundServer())
        QSKIP("needs the private sound server of scripts/with-test-env.sh");
}

void TestNativeAudioSession::portKindComesFromTheSinkName_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("kind");
    QTest::newRow("analog") << "alsa_output.pci-0000_00_1f.3.analog-stereo" << "Speaker";
    QTest::newRow("hdmi") << "alsa_output.pci-0000_01_00.1.hdmi-stereo-extra1" << "HDMI";
    // This name also ends in analog-stereo, like the Speaker row, so the USB part has to win over
    // the analog one.
    QTest::newRow("usb headset") << "alsa_output.usb-Logitech_USB_Headset-00.analog-stereo" << "USB";
    QTest::newRow("bluetooth headset") << "bluez_sink.00_1B_66_AA_BB_CC.headset_head_unit" << "Bluetooth";
    QTest::newRow("headphone port") << "alsa_output.platform-headphones" << "Headphones";
    QTest::newRow("null sink") << "klz_null" << "Virtual";
}

void TestNativeAudioSession::portKindComesFromTheSinkName()
{
    QFETCH(QString, device);
    QFETCH(QString, kind);
    QCOMPARE(nativeAudioPortKind(device), kind);
}

// A device found in the later list alone gives 1 and one found in the earlier list alone gives 2.
// When both lists are equal and just the current device differs, as with speaker to hdmi, the
// reason is 8.
void TestNativeAudioSession::changeReasonComparesTheDeviceLists_data()
{
    QTest::addColumn<QString>("beforeDevice");
    QTest::addColumn<QStringList>("beforeOutputs");
    QTest::addColumn<QString>("nowDevice");
    QTest::addColumn<QStringList>("nowOutputs");
    QTest::addColumn<qulonglong>("reason");
    QTest::newRow("headphones plugged and chosen")
        << "speaker" << QStringList{"speaker"} << "phones" << QStringList{"speaker", "phones"} << 1ull;
    QTest::newRow("headphones unplugged")
        << "phones" << QStringList{"speaker", "phones"} << "speaker" << QStringList{"speaker"} << 2ull;
    QTest::newRow("last device gone")
        << "speaker" << QStringList{"speaker"} << "" << QStringList{} << 2ull;
    QTest::newRow("first device arrives")
        << "" << QStringList{} << "speaker" << QStringList{"speaker"} << 1ull;
    QTest::newRow("user picks another present device")
        << "speaker" << QStringList{"speaker", "hdmi"} << "hdmi" << QStringList{"speaker", "hdmi"} << 8ull;
}

void TestNativeAudioSession::changeReasonComparesTheDeviceLists()
{
    QFETCH(QString, beforeDevice);
    QFETCH(QStringList, beforeOutputs);
    QFETCH(QString, nowDevice);
    QFETCH(QStringList, nowOutputs);
    QFETCH(qulonglong, reason);
    QCOMPARE(qulonglong(nativeAudioRouteChangeReason(route(beforeDevice, beforeOutputs), route(nowDevice, nowOutputs))),
             reason);
}

void TestNativeAudioSession::sessionCallsLogAndAcceptPlayback()
{
    requireSoundServer();
    LogCapture log;
    nativeSetAudioSessionPlayback();
    nativeDeactivateAudioSession();
    // The setter's result is not looked at, so acceptance shows as the absence of a line with the
    // error prefix.
    for (const QString &line : log.lines())
        QVERIFY2(!line.startsWith("AVAudioSession setCategory error"), qPrintable(line));
    QVERIFY(log.contains("AVAudioSession deactivated, other apps can resume playback"));
}

void TestNativeAudioSession::currentRouteListsTheDefaultDevice()
{
    requireSoundServer();
    LogCapture log;
    // An entry is the sink name, its kind in brackets and "; ", which follows the last entry too.
    const QString expected = KlzTest::testSinkName() + " (Virtual); ";
    QCOMPARE(nativeCurrentAudioRoute(), expected);
    QVERIFY(log.contains("Current audio route: " + expected));
}

void TestNativeAudioSession::pluggingUnpluggingAndSwitchingReachTheReceiver()
{
    requireSoundServer();
    LogCapture log;
    RouteChanges changes;
    // Loaded before monitoring starts, so it belongs to the first device list. Loaded later,
    // choosing it would count as a new device, reason 1 instead of 8.
    KlzTest::ScopedNullSink hdmi("klz_hdmi");
    QVERIFY(hdmi.isLoaded());
    nativeStartAudioRouteMonitoring(&RouteChanges::receive, &changes);
    QVERIFY(log.contains("Audio route change monitoring started"));
    // Let the monitor list the devices before anything changes (it does so on its own thread).
    QTest::qWait(1000);

    // Choosing a device that was present when the route was last read: a reason beyond the four named ones, logged
    // as such, and it still reaches the receiver.
    QVERIFY(KlzTest::setDefaultSink("klz_hdmi"));
    QTRY_COMPARE_WITH_TIMEOUT(changes.reasons.size(), 1, 5000);
    QCOMPARE(changes.reasons.at(0), 8ul);
    QCOMPARE(changes.routes.at(0), QString("klz_hdmi (HDMI); "));
    QVERIFY(log.contains("Audio route changed, reason: 8"));
    QVERIFY(log.contains("Audio route changed for other reason: 8"));
    QVERIFY(KlzTest::setDefaultSink(KlzTest::testSinkName()));
    // The switch back must have arrived before the unplug below, or the sink would go away while
    // it is still the default.
    QTRY_COMPARE_WITH_TIMEOUT(changes.reasons.size(), 2, 5000);

    // A device that goes away without being the default is no route change.
    QVERIFY(hdmi.unplug());
    // An event that must not come cannot be polled for, so the test gives the monitor two poll
    // intervals to notice the removal.
    QTest::qWait(2 * NativeAudioRouteMonitor::pollIntervalMs);
    QCOMPARE(changes.reasons.size(), 2);

    // Headphones plugged in and chosen, then unplugged: the server falls back to the test sink.
    KlzTest::ScopedNullSink phones("klz_phones");
    QVERIFY(phones.isLoaded());
    QVERIFY(KlzTest::setDefaultSink("klz_phones"));
    QTRY_COMPARE_WITH_TIMEOUT(changes.reasons.size(), 3, 5000);
    // Index 2 is the third change: hdmi chosen, back to the test sink, now phones. This sink was
    // loaded after the last change, hence reason 1.
    QCOMPARE(changes.reasons.at(2), 1ul);
    // The word "phones" in a sink name is not enough for the Headphones kind.
    QCOMPARE(changes.routes.at(2), QString("klz_phones (Speaker); "));
    QVERIFY(log.contains("New audio device available"));
    QVERIFY(phones.unplug());
    QTRY_COMPARE_WITH_TIMEOUT(changes.reasons.size(), 4, 5000);
    QCOMPARE(changes.reasons.at(3), 2ul);
    QCOMPARE(changes.routes.at(3), KlzTest::testSinkName() + " (Virtual); ");
    QVERIFY(log.contains("Old audio device unavailable"));

    nativeStopAudioRouteMonitoring();
    QVERIFY(log.contains("Audio route change monitoring stopped"));
    KlzTest::ScopedNullSink later("klz_later");
    QVERIFY(KlzTest::setDefaultSink("klz_later"));
    // A new default sink would have been reported within this time, as above, so an unchanged
    // count of 4 shows that the stop took effect.
    QTest::qWait(4 * NativeAudioRouteMonitor::pollIntervalMs);
    QCOMPARE(changes.reasons.size(), 4);
}

void TestNativeAudioSession::laterStartReplacesTheReceiver()
{
    requireSoundServer();
    RouteChanges first;
    RouteChanges second;
    nativeStartAudioRouteMonitoring(&RouteChanges::receive, &first);
    // Started again without a stop in between: the second receiver takes over from the first.
    nativeStartAudioRouteMonitoring(&RouteChanges::receive, &second);
    QTest::qWait(2 * NativeAudioRouteMonitor::pollIntervalMs);

    KlzTest::ScopedNullSink phones("klz_phones");
    QVERIFY(phones.isLoaded());
    QVERIFY(KlzTest::setDefaultSink("klz_phones"));
    QTRY_COMPARE_WITH_TIMEOUT(second.reasons.size(), 1, 5000);
    // Checked after the second receiver has its event, so an empty list means replaced and not
    // merely late.
    QVERIFY(first.reasons.isEmpty());
    // Stops while the second receiver still exists, as monitoring was given just its address.
    nativeStopAudioRouteMonitoring();
}

KLZ_TEST_GUILESS_MAIN(TestNativeAudioSession)
#include "tst_nativeaudiosession.moc"
