// The frame memory a video stream and its segment pass round (avframememory.h): arrays come back for frames of
// their size only, and what is kept stays bounded, also when the frame size changes.
#include "avframework/media/avframememory.h"
#include "tests/testkit/testmain.h"

#include <QTest>

#include <set>
#include <vector>

class TestAVFrameMemory : public QObject
{
    Q_OBJECT

private slots:
    void arraysGoRoundForFramesOfTheirSize();
    void whatIsKeptStaysBoundedWhenTheSizeChanges();
};

void TestAVFrameMemory::arraysGoRoundForFramesOfTheirSize()
{
    AVFrameMemory memory;
    uint8_t *first = memory.take(1000);
    uint8_t *second = memory.take(1000);
    QVERIFY(first && second && first != second);
    memory.giveBack(first, 1000);
    uint8_t *other = memory.take(2000);
    QVERIFY(other != first);
    QCOMPARE(memory.take(1000), first);
    // A steady stream: two frames in turn, and no array made after the first two.
    std::set<uint8_t *> seen{first, second};
    for (int frame = 0; frame < 50; ++frame) {
        memory.giveBack(frame % 2 ? first : second, 1000);
        uint8_t *taken = memory.take(1000);
        QVERIFY(seen.count(taken));
        (frame % 2 ? first : second) = taken;
    }
    memory.giveBack(first, 1000);
    memory.giveBack(second, 1000);
    memory.giveBack(other, 2000);
    memory.giveBack(nullptr, 1000);
}

void TestAVFrameMemory::whatIsKeptStaysBoundedWhenTheSizeChanges()
{
    AVFrameMemory memory;
    std::vector<uint8_t *> small;
    for (size_t i = 0; i < AVFrameMemory::keptLimit + 4; ++i)
        small.push_back(memory.take(64));
    for (uint8_t *data : small)
        memory.giveBack(data, 64);
    // The frames grow: the arrays of the old size give way to those of the new one.
    std::vector<uint8_t *> large;
    for (size_t i = 0; i < AVFrameMemory::keptLimit; ++i)
        large.push_back(memory.take(4096));
    for (uint8_t *data : large)
        memory.giveBack(data, 4096);
    std::set<uint8_t *> kept(large.begin(), large.end());
    for (size_t i = 0; i < AVFrameMemory::keptLimit; ++i) {
        uint8_t *taken = memory.take(4096);
        QVERIFY(kept.count(taken));
        delete[] taken;
    }
}

KLZ_TEST_GUILESS_MAIN(TestAVFrameMemory)
#include "tst_avframememory.moc"
