/*
 * Checks the sound mixer of a composition with segments whose deliveries are scripted, so that
 * mixed samples can be worked out by hand. A test queues deliveries on ScriptedSound objects, adds
 * them to a composition, runs mixAudio() once per round and reads the result through readAll().
 * Each segment has its own fill mark, the lowest mark limits what can be read, and the window ends
 * once the audible segments are done. A delivery and the done report take separate calls, so a
 * segment with one delivery needs two passes to finish. Sample scaling is tested apart, on plain
 * arrays.
 */
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avsoundsegment.h"
#include "tests/testkit/testmain.h"

#include "tests/avframework/support/tst_avmix_support.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// One sample frame is a left and a right 16-bit sample, 2 × 2 bytes.
constexpr int frameBytes = 4;
// Half a second of sound: 22050 frames, which take 88200 bytes.
constexpr int windowFrames = SoundTestComposition::sampleRate / 2;
constexpr int windowBytes = windowFrames * frameBytes;

// A loaded sound segment that hands the mixer a scripted series of deliveries, one a call. A delivery fills its
// frames with `value` on both channels, or, with value 0, with the frame's own position (mod 30000) so that order
// and gaps show.
class ScriptedSound : public AVSoundSegment
{
public:
    struct Delivery {
        qint64 firstFrame;
        int frames;
        qint16 value;
    };

    ScriptedSound(double start, double duration)
        : AVSoundSegment(start, duration)
    {
        // Status 0 means loaded, without which the mixer passes a segment over. Tests that need an
        // unloaded segment set the status again after construction.
        setLoadStatus(0);
    }

    void deliver(qint64 firstFrame, int frames, qint16 value = 0) { m_script.append({firstFrame, frames, value}); }
    // What the segment says when it has nothing to deliver: done with the window, or samples still to come.
    void setDoneWhenIdle(bool done) { m_doneWhenIdle = done; }

    // Calls are answered in script order whatever time is asked for, so updates, seeking and pitch
    // have nothing to do here.
    void updateAtTime(double, int, int) override {}
    void seek(int, double) override {}
    void setPitch(float) override {}
    int readAudio(uint8_t *buffer, int capacity, double *firstFrame, uint8_t *windowDone, double, double) override
    {
        // With no delivery left the call returns no bytes and does not touch *firstFrame, so a
        // caller must look at the returned size first.
        if (m_script.isEmpty()) {
            *windowDone = m_doneWhenIdle ? 1 : 0;
            return 0;
        }
        // The entry leaves the script even when the buffer is too small for it; frames beyond the
        // capacity are not offered again.
        const Delivery delivery = m_script.takeFirst();
        const int frames = std::min(delivery.frames, capacity / frameBytes);
        auto *samples = reinterpret_cast<qint16 *>(buffer);
        for (int i = 0; i < frames; ++i) {
            // The modulo keeps the position within 16 bits: frame 30000 gives 0 again. The tests
            // that compare positions stay below that.
            const qint16 value = delivery.value ? delivery.value : qint16((delivery.firstFrame + i) % 30000);
            samples[2 * i] = value;
            samples[2 * i + 1] = value;
        }
        *firstFrame = double(delivery.firstFrame);
        *windowDone = 0;
        // Brings the current volume up to date for the first frame of the delivery, such as 0.5 s
        // for frame 22050. Without it a volume set on the segment would not become its current
        // volume.
        applyTransitionsAtTime(delivery.firstFrame / double(SoundTestComposition::sampleRate));
        return frames * frameBytes;
    }

private:
    QList<Delivery> m_script;
    bool m_doneWhenIdle = true;
};

// Returns single samples, not frames, so sizes and indices in the tests are twice the frame
// numbers: frame n has its left sample at 2n and its right one at 2n + 1. The default capacity of
// two windows leaves the fill level as the limit. If position is given, it receives the frame at
// which the read begins.
QVector<qint16> readAll(AVComposition *composition, int capacity = windowBytes * 2, double *position = nullptr)
{
    QByteArray bytes(capacity, '\0');
    const int read = composition->readAudio(reinterpret_cast<uint8_t *>(bytes.data()), capacity, position);
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    return QVector<qint16>(samples, samples + read / 2);
}

} // namespace

class TestAVMix : public QObject
{
    Q_OBJECT

private slots:
    void samplesAreScaledWithSaturationAndKnee_data();
    void samplesAreScaledWithSaturationAndKnee();

    void fillLevelIsTheLeastDelivery();
    void doneSegmentHoldsItsOwnMarkAndEndsTheWindow();
    void markStaysWithItsSegmentWhenAnotherFallsSilent();
    void passWithoutAudibleSegmentGivesSilenceAndEnd();
    void emptySoundListGivesSilenceAndEnd();
    void loadedSoundIsKnownOnceASegmentHasLoaded();
    void nothingIsMixedWithoutGlContext();
    void smallReadTakesWhatFitsAndKeepsTheRest();
    void deliveriesOutsideTheWindowAreClipped();
    void segmentsAddUpAtTheirPositions();
};

void TestAVMix::samplesAreScaledWithSaturationAndKnee_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("sample");
    QTest::addColumn<float>("volume");
    QTest::addColumn<int>("after");
    QTest::newRow("unity passes unchanged") << 0 << 12345 << 1.0f << 12345;
    // The full -32768 comes through intact, although 40000 is compressed to 29500 further down: at
    // unity volume the knee is not applied.
    QTest::newRow("unity negative") << 0 << -32768 << 1.0f << -32768;
    QTest::newRow("two full-scale positives saturate") << 32767 << 32767 << 1.0f << 32767;
    QTest::newRow("two full-scale negatives saturate") << -32768 << -32768 << 1.0f << -32768;
    QTest::newRow("double below the knee") << 0 << 10000 << 2.0f << 20000;
    // 2 × 20000 = 40000 would be cut to 32767 by saturation alone. The knee compresses it to 29500
    // instead, and the next row expects the mirror image for negative samples.
    QTest::newRow("double above the knee") << 0 << 20000 << 2.0f << 29500;
    QTest::newRow("double above the knee, negative") << 0 << -20000 << 2.0f << -29500;
    QTest::newRow("half truncates toward zero") << 0 << 3 << 0.5f << 1;
    // -1.5 becomes -1. A bare right shift would round down to -2 and treat the two halves of a
    // wave differently.
    QTest::newRow("half truncates toward zero, negative") << 0 << -3 << 0.5f << -1;
    QTest::newRow("0.999 counts as 127/128") << 0 << 128 << 0.999f << 127;
    QTest::newRow("silent volume adds nothing") << 777 << 30000 << 0.0f << 777;
    // The knee alone does not bound the result: 300 × 20000 = 6000000 is still beyond 16 bits
    // after compression, so clipping has to follow.
    QTest::newRow("knee result beyond 16 bits is clipped") << 0 << 20000 << 300.0f << 32767;
    QTest::newRow("sum with the knee saturates") << 10000 << 30000 << 2.0f << 32767;
}

void TestAVMix::samplesAreScaledWithSaturationAndKnee()
{
    QFETCH(int, before);
    QFETCH(int, sample);
    QFETCH(float, volume);
    QFETCH(int, after);
    // The mix is added to in place. The count is in samples, not frames: 3 samples are one and a
    // half frames, and the last is checked like the first.
    qint16 mix[3] = {qint16(before), qint16(before), qint16(before)};
    const qint16 samples[3] = {qint16(sample), qint16(sample), qint16(sample)};
    AVMix_AddSamples(mix, samples, 3, volume);
    for (qint16 value : mix)
        QCOMPARE(int(value), after);
}

// After one pass a stands at 1100 frames and b at 2205. Sound beyond frame 1100 still lacks the
// part of a, so no more than 1100 frames can be read. The window is not over, as neither segment
// has said that it is done.
void TestAVMix::fillLevelIsTheLeastDelivery()
{
    SoundTestComposition test;
    // A failed QVERIFY leaves the test function at once, so nothing below runs on a composition
    // that could not be set up.
    QVERIFY(test.isValid());
    auto *a = new ScriptedSound(0, 10);
    auto *b = new ScriptedSound(0, 10);
    a->deliver(0, 1100);
    b->deliver(0, 2205);
    test.composition()->addSegment(a, 1);
    test.composition()->addSegment(b, 2);
    test.composition()->mixAudio(1, 1, 0, 0);
    QVERIFY(!test.composition()->isAudioEnd());
    QCOMPARE(readAll(test.composition()).size(), 1100 * 2);
}

// Once a has run dry its mark stays at 1100 while b goes on to 4410, and the smaller mark still
// decides the length. The end is reached when both are done, not with the first.
void TestAVMix::doneSegmentHoldsItsOwnMarkAndEndsTheWindow()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    auto *a = new ScriptedSound(0, 10);
    auto *b = new ScriptedSound(0, 10);
    a->deliver(0, 1100);
    b->deliver(0, 2205);
    b->deliver(2205, 2205);
    test.composition()->addSegment(a, 1);
    test.composition()->addSegment(b, 2);
    test.composition()->mixAudio(1, 1, 0, 0); // a: 1100, b: 2205
    test.composition()->mixAudio(1, 1, 0, 0); // a done at its mark, b: 4410
    QVERIFY(!test.composition()->isAudioEnd());
    test.composition()->mixAudio(1, 1, 0, 0); // both done
    QVERIFY(test.composition()->isAudioEnd());
    double position = -1;
    const QVector<qint16> mixed = readAll(test.composition(), windowBytes * 2, &position);
    QCOMPARE(position, 0.0);
    QCOMPARE(mixed.size(), 1100 * 2);
    // Both segments' samples of the first 1100 frames are in it: the sum of the two position ramps.
    QCOMPARE(int(mixed.at(2 * 1000)), 2 * 1000);
    // The read also takes back the end mark, since a new window begins.
    QVERIFY(!test.composition()->isAudioEnd());
}

void TestAVMix::markStaysWithItsSegmentWhenAnotherFallsSilent()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    auto *first = new ScriptedSound(0, 10);
    auto *second = new ScriptedSound(0, 10);
    first->deliver(0, 1000);
    second->deliver(0, 3000);
    test.composition()->addSegment(first, 1);
    test.composition()->addSegment(second, 2);
    test.composition()->mixAudio(1, 1, 0, 0);
    // The first segment goes silent; the second, now the only audible one, is done with the window. Its own mark
    // (3000 frames) decides the fill level, not the mark of the segment that stood first before.
    first->setEnabled(false);
    test.composition()->mixAudio(1, 1, 0, 0);
    QVERIFY(test.composition()->isAudioEnd());
    QCOMPARE(readAll(test.composition()).size(), 3000 * 2);
}

// One segment is not loaded, the other is disabled. Both have deliveries of 5000 queued, so a
// mixer that asked them anyway would fail the check for zeros. The result is a full window of
// silence, 22050 frames, and its end.
void TestAVMix::passWithoutAudibleSegmentGivesSilenceAndEnd()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    auto *loading = new ScriptedSound(0, 10);
    loading->setLoadStatus(AVSegment_StatusNotLoaded);
    loading->deliver(0, 1000, 5000);
    auto *disabled = new ScriptedSound(0, 10);
    disabled->setEnabled(false);
    disabled->deliver(0, 1000, 5000);
    test.composition()->addSegment(loading, 1);
    test.composition()->addSegment(disabled, 2);
    test.composition()->mixAudio(1, 1, 0, 0);
    QVERIFY(test.composition()->isAudioEnd());
    const QVector<qint16> mixed = readAll(test.composition());
    QCOMPARE(mixed.size(), windowFrames * 2);
    QVERIFY(std::all_of(mixed.begin(), mixed.end(), [](qint16 s) { return s == 0; }));
}

// With no segment at all the outcome is the same as with inaudible ones: a full window and its
// end, not an empty read.
void TestAVMix::emptySoundListGivesSilenceAndEnd()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    test.composition()->mixAudio(1, 1, 0, 0);
    QVERIFY(test.composition()->isAudioEnd());
    QCOMPARE(readAll(test.composition()).size(), windowFrames * 2);
}

void TestAVMix::loadedSoundIsKnownOnceASegmentHasLoaded()
{
    AVComposition composition(64, 36, 44100, 2);
    QVERIFY(!composition.hasLoadedSound());
    auto *loading = new ScriptedSound(0, 10);
    loading->setLoadStatus(AVSegment_StatusNotLoaded);
    composition.addSegment(loading, 1);
    QVERIFY(!composition.hasLoadedSound());
    // The status changes after the segment was added, so the answer has to follow the segment's
    // present status, not the one it had in addSegment().
    loading->setLoadStatus(0);
    QVERIFY(composition.hasLoadedSound());
}

// The composition is made directly instead of through SoundTestComposition, and mixAudio() does
// nothing. Unlike a pass without an audible segment this gives neither silence nor an end: the
// read returns 0 samples.
void TestAVMix::nothingIsMixedWithoutGlContext()
{
    AVComposition composition(64, 36, 44100, 2);
    auto *segment = new ScriptedSound(0, 10);
    segment->deliver(0, 1000, 5000);
    composition.addSegment(segment, 1);
    composition.mixAudio(1, 1, 0, 0);
    QVERIFY(!composition.isAudioEnd());
    QCOMPARE(readAll(&composition).size(), 0);
}

void TestAVMix::smallReadTakesWhatFitsAndKeepsTheRest()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    auto *segment = new ScriptedSound(0, 10);
    segment->deliver(0, 3000);
    segment->deliver(3000, 3000);
    test.composition()->addSegment(segment, 1);
    test.composition()->mixAudio(1, 1, 0, 0);

    // Must come before the read that warns. Qt Test also fails the test if the expected message
    // does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Mix: read of 4002 bytes is smaller than"));
    double position = -1;
    // 4002 / 4 gives 1000 whole frames; the 2 bytes left over stay unused.
    const QVector<qint16> head = readAll(test.composition(), 4002, &position);
    QCOMPARE(position, 0.0);
    QCOMPARE(head.size(), 1000 * 2); // whole sample frames only

    // Adds frames 3000 to 5999 behind the 2000 that are still unread, so the next read starts at
    // frame 1000 and returns 5000 frames.
    test.composition()->mixAudio(1, 1, 0, 0);
    const QVector<qint16> rest = readAll(test.composition(), windowBytes * 2, &position);
    QCOMPARE(position, 1000.0);
    QCOMPARE(rest.size(), 5000 * 2);
    // Nothing lost or repeated at the seam.
    const QVector<qint16> all = head + rest;
    for (int frame = 0; frame < 6000; ++frame)
        QCOMPARE(int(all.at(2 * frame)), frame);
}

void TestAVMix::deliveriesOutsideTheWindowAreClipped()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    auto *segment = new ScriptedSound(0, 10);
    // Frames 21950 to 22949: the first 100 fit into the window of 22050 frames, the other 900 are
    // dropped with a warning.
    segment->deliver(windowFrames - 100, 1000, 1234);
    test.composition()->addSegment(segment, 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Mix: segment 1 delivered 900 sample frames past"));
    test.composition()->mixAudio(1, 1, 0, 0);
    const QVector<qint16> mixed = readAll(test.composition());
    QCOMPARE(mixed.size(), windowFrames * 2);
    // Nothing was delivered for the frames before 21950, so the gap is filled with silence.
    QCOMPARE(int(mixed.at(2 * (windowFrames - 101))), 0);
    QCOMPARE(int(mixed.at(2 * (windowFrames - 100))), 1234);
    QCOMPARE(int(mixed.last()), 1234);

    // The window now starts at frame 22050; a delivery that begins before it keeps only its part inside.
    segment->deliver(windowFrames - 10, 110, 4321);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Mix: segment 1 delivered 10 sample frames before"));
    test.composition()->mixAudio(1, 1, 0, 0);
    const QVector<qint16> next = readAll(test.composition());
    QCOMPARE(next.size(), 100 * 2);
    QCOMPARE(int(next.first()), 4321);
}

// Pass 1 takes a to 4000 frames and b to 1000. In pass 2 a is done while b adds frames 1000 to
// 2999, and in pass 3 b is done too. The lower mark, 3000, is the length of the mix.
void TestAVMix::segmentsAddUpAtTheirPositions()
{
    SoundTestComposition test;
    QVERIFY(test.isValid());
    auto *a = new ScriptedSound(0, 10);
    auto *b = new ScriptedSound(0, 10);
    a->deliver(0, 4000, 1000);
    b->deliver(0, 1000, 20);
    b->deliver(1000, 2000, 300);
    test.composition()->addSegment(a, 1);
    test.composition()->addSegment(b, 2);
    b->setVolume(0.5f);
    for (int pass = 0; pass < 3; ++pass)
        test.composition()->mixAudio(1, 1, 0, 0);
    QVERIFY(test.composition()->isAudioEnd());
    const QVector<qint16> mixed = readAll(test.composition());
    QCOMPARE(mixed.size(), 3000 * 2);
    // 20 × 0.5 = 10 from b on top of 1000 from a, which keeps its full volume.
    QCOMPARE(int(mixed.at(2 * 500)), 1000 + 10);
    // The right sample of frame 1500, which lies in the second delivery of b: 300 × 0.5 = 150.
    QCOMPARE(int(mixed.at(2 * 1500 + 1)), 1000 + 150);
}

KLZ_TEST_MAIN(TestAVMix)
#include "tst_avmix.moc"
