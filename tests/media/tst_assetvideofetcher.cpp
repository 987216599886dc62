// The video fetcher over the fixture library: tasks resolve one at a time in queue order with the caller's segment
// ids, the pending count falls as results come, unknown videos fail with -1 and the queue moves on, one overall
// progress spans every task ever queued, and a fetcher destroyed with a fetch in flight receives nothing.
#include "media/assetvideofetcher.h"
#include "tests/testkit/testmain.h"

#include "app/platform/nativephotolibraryfolders.h"

#include "tests/testkit/isolateduser.h"
#include "tests/testkit/photolibraryfixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using KlzTest::ScriptedLibrarySource;

class TestAssetVideoFetcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tasksResolveOneAtATimeInQueueOrder();
    void unknownVideosFailAndTheQueueMovesOn();
    void progressSpansEveryTaskEverQueued();
    void aDestroyedFetcherReceivesNothing();

private:
    std::shared_ptr<ScriptedLibrarySource> m_source;
};

void TestAssetVideoFetcher::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(KlzTest::makeFixtureLibrary());
}

void TestAssetVideoFetcher::init()
{
    m_source = std::make_shared<ScriptedLibrarySource>();
    PhotoLibrary_setSource(m_source);
}

void TestAssetVideoFetcher::cleanup()
{
    PhotoLibrary_setSource(nullptr);
}

void TestAssetVideoFetcher::tasksResolveOneAtATimeInQueueOrder()
{
    AssetVideoFetcher fetcher;
    QSignalSpy results(&fetcher, &AssetVideoFetcher::fetchVideoAssetPathComplete);
    QVector<int> pendingAtEachResult;
    connect(&fetcher, &AssetVideoFetcher::fetchVideoAssetPathComplete, this,
            [&] { pendingAtEachResult.append(fetcher.pendingTaskCount()); });
    // The first video takes a while to arrive: the others must wait for it.
    m_source->holdAtGate(QStringLiteral("Videos/clip.mp4"));
    fetcher.addVideoFetchTask(QStringLiteral("Videos/clip.mp4"), 11);
    fetcher.addVideoFetchTask(QStringLiteral("Videos/Trips/rotated.mp4"), 12);
    fetcher.addVideoFetchTask(QStringLiteral("Videos/clip.mp4"), 13);
    QCOMPARE(fetcher.pendingTaskCount(), 3);
    QTest::qWait(100);
    QCOMPARE(results.count(), 0);
    QCOMPARE(m_source->requests().size(), 1);
    m_source->openGate(QStringLiteral("Videos/clip.mp4"));

    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 3, 10000);
    QCOMPARE(m_source->mostAtOnce(), 1);
    QCOMPARE(pendingAtEachResult, (QVector<int>{2, 1, 0}));
    const QString videos = nativeVideosFolder();
    QCOMPARE(results.at(0), (QVariantList{videos + "/clip.mp4", "Videos/clip.mp4", 11, 0}));
    QCOMPARE(results.at(1), (QVariantList{videos + "/Trips/rotated.mp4", "Videos/Trips/rotated.mp4", 12, 0}));
    QCOMPARE(results.at(2), (QVariantList{videos + "/clip.mp4", "Videos/clip.mp4", 13, 0}));
    QCOMPARE(fetcher.pendingTaskCount(), 0);
}

void TestAssetVideoFetcher::unknownVideosFailAndTheQueueMovesOn()
{
    AssetVideoFetcher fetcher;
    QSignalSpy results(&fetcher, &AssetVideoFetcher::fetchVideoAssetPathComplete);
    QSignalSpy hidden(&fetcher, &AssetVideoFetcher::hideProgressHUD);
    m_source->setFailing(QStringLiteral("Videos/Trips/rotated.mp4"));
    fetcher.addVideoFetchTask(QStringLiteral("Videos/gone.mp4"), 1);
    fetcher.addVideoFetchTask(QStringLiteral("Pictures/red.png"), 2);
    fetcher.addVideoFetchTask(QStringLiteral("Videos/Trips/rotated.mp4"), 3);
    fetcher.addVideoFetchTask(QStringLiteral("Videos/clip.mp4"), 4);
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 4, 10000);
    QCOMPARE(results.at(0), (QVariantList{QString(), "Videos/gone.mp4", 1, -1}));
    QCOMPARE(results.at(1), (QVariantList{QString(), "Pictures/red.png", 2, -1}));
    QCOMPARE(results.at(2), (QVariantList{QString(), "Videos/Trips/rotated.mp4", 3, -3}));
    QCOMPARE(results.at(3).at(3).toInt(), 0);
    // Every task ended with its end mark, so the HUD is hidden once, by the last.
    QCOMPARE(hidden.count(), 1);
}

void TestAssetVideoFetcher::progressSpansEveryTaskEverQueued()
{
    AssetVideoFetcher fetcher;
    QVector<float> shown;
    int hiddenAfter = -1;
    connect(&fetcher, &AssetVideoFetcher::showProgressHUD, this, [&](const QString &message, float progress) {
        QCOMPARE(message, QStringLiteral("Reading from the library..."));
        shown.append(progress);
    });
    connect(&fetcher, &AssetVideoFetcher::hideProgressHUD, this, [&] { hiddenAfter = shown.size(); });
    QSignalSpy results(&fetcher, &AssetVideoFetcher::fetchVideoAssetPathComplete);

    // A batch of two that need no transfer: only the end marks, the last hiding the HUD.
    fetcher.addVideoFetchTask(QStringLiteral("Videos/clip.mp4"), 1);
    fetcher.addVideoFetchTask(QStringLiteral("Videos/clip.mp4"), 2);
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 2, 10000);
    QVERIFY(shown.isEmpty());
    QCOMPARE(hiddenAfter, 0);

    // A third task transfers: its progress counts over all three (a report of 0 shows nothing).
    hiddenAfter = -1;
    m_source->setProgress(QStringLiteral("Videos/Trips/rotated.mp4"), {0.0, 0.3, 0.9});
    fetcher.addVideoFetchTask(QStringLiteral("Videos/Trips/rotated.mp4"), 3);
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 3, 10000);
    QCOMPARE(shown.size(), 2);
    QVERIFY(qAbs(shown.at(0) - 2.3f / 3) < 1e-5f);
    QVERIFY(qAbs(shown.at(1) - 2.9f / 3) < 1e-5f);
    QCOMPARE(hiddenAfter, 2);
}

void TestAssetVideoFetcher::aDestroyedFetcherReceivesNothing()
{
    m_source->holdAtGate(QStringLiteral("Videos/clip.mp4"));
    auto *fetcher = new AssetVideoFetcher;
    int results = 0;
    connect(fetcher, &AssetVideoFetcher::fetchVideoAssetPathComplete, this, [&results] { ++results; });
    fetcher->addVideoFetchTask(QStringLiteral("Videos/clip.mp4"), 1);
    fetcher->addVideoFetchTask(QStringLiteral("Videos/clip.mp4"), 2);
    delete fetcher;
    m_source->openGate(QStringLiteral("Videos/clip.mp4"));

    // A second fetcher's work after it shows the first one's result has come and gone unseen.
    AssetVideoFetcher next;
    QSignalSpy nextResults(&next, &AssetVideoFetcher::fetchVideoAssetPathComplete);
    next.addVideoFetchTask(QStringLiteral("Videos/Trips/rotated.mp4"), 3);
    QTRY_COMPARE_WITH_TIMEOUT(nextResults.count(), 1, 10000);
    QTest::qWait(50);
    QCOMPARE(results, 0);
    QCOMPARE(m_source->requests().size(), 2);
}

KLZ_TEST_MAIN(TestAssetVideoFetcher)
#include "tst_assetvideofetcher.moc"
