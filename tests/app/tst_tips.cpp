// One-shot tips: shown until hidden for good, the flags saved in the group "Tip", old ungrouped keys migrated at
// the first request, delays, and delayed tips that are cancelled or whose views are gone.
#include "app/quicktipmanager.h"
#include "app/tipmanager.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/isolateduser.h"

#include <QQuickItem>
#include <QSettings>
#include <QtTest>

using Tip = QuickTipManager::Tip_Type_Id;
// Lets a QVariant carry the enumeration, which the Tip test columns and the value<Tip>() calls on
// recorded signals depend on.
Q_DECLARE_METATYPE(QuickTipManager::Tip_Type_Id)

class TestTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Must stay first: no request has made the flags yet.
    void hidingBeforeAnyRequestHidesNothingForGood();
    void tipKeys_data();
    void tipKeys();
    void tipIsShownUntilHiddenForGood();
    void oldUngroupedKeysHideEveryTip();
    void delays_data();
    void delays();
    void pendingTipIsCancelledByTheNextRequestOrAHide();
    void delayedTipWhoseViewIsGoneIsDropped();
    void tipsOutsideTheEnumerationArePassedOn();

private:
    // One manager serves all the tests, so each of them has to end with no tip pending, or that
    // tip would be shown in the middle of the next one.
    QuickTipManager m_tips;
};

void TestTips::initTestCase()
{
    // QSignalSpy looks argument types up at run time, and the declaration above does not register
    // the type there. Without this call the tip argument could not be recorded.
    qRegisterMetaType<QuickTipManager::Tip_Type_Id>();
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
}

void TestTips::init()
{
    QSettings().clear();
    // The flags are reloaded from the emptied store only if they already exist: the first test
    // depends on nothing having created them before its own request.
    if (TipManager::exists())
        TipManager::instance()->load();
}

void TestTips::hidingBeforeAnyRequestHidesNothingForGood()
{
    QSignalSpy hidden(&m_tips, &QuickTipManager::hideTipUI);
    m_tips.hideTipPermanently(QuickTipManager::Tip_Segment_Operation_Double_Tap);
    // The hide signal is sent even though there are no flags yet to mark.
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!TipManager::exists());
    QVERIFY(!QSettings().contains(QStringLiteral("Tip/SegmentOperationDoubleTapTip")));
    // This first request finds the tip still allowed, since the hide before it was recorded
    // nowhere.
    QVERIFY(m_tips.showTip(QuickTipManager::Tip_Segment_Operation_Double_Tap, nullptr, nullptr, 0, false));
}

void TestTips::tipKeys_data()
{
    QTest::addColumn<Tip>("tip");
    QTest::addColumn<QString>("key");
    // An empty key means that the tip has no flag in the store. That holds for Tip_None and for a
    // value beyond the enumeration, such as 9.
    QTest::newRow("none") << QuickTipManager::Tip_None << "";
    QTest::newRow("double tap") << QuickTipManager::Tip_Segment_Operation_Double_Tap << "SegmentOperationDoubleTapTip";
    QTest::newRow("press and drag") << QuickTipManager::Tip_Segment_Operation_Press_And_Drag
                                    << "SegmentOperationPressAndDragTip";
    QTest::newRow("tool button") << QuickTipManager::Tip_Tool_Button_Help << "ToolButtonHelpTip";
    QTest::newRow("explorer activation") << QuickTipManager::Tip_Media_Explorer_Activation
                                         << "MediaExplorerActivationTip";
    QTest::newRow("explorer help") << QuickTipManager::Tip_Media_Explorer_Help << "MediaExplorerHelpTip";
    QTest::newRow("outside") << Tip(9) << "";
}

void TestTips::tipKeys()
{
    QFETCH(Tip, tip);
    QTEST(QuickTipManager::tipKey(tip), "key");
}

void TestTips::tipIsShownUntilHiddenForGood()
{
    const Tip tip = QuickTipManager::Tip_Tool_Button_Help;
    QSignalSpy shown(&m_tips, &QuickTipManager::showTipUI);
    QSignalSpy hidden(&m_tips, &QuickTipManager::hideTipUI);
    QQuickItem pointer;
    QQuickItem container;
    QVERIFY(m_tips.showTip(tip, &pointer, &container, 0, true));
    // A request also sends one hide signal, even when no tip is on the screen.
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().at(0).value<Tip>(), tip);
    QCOMPARE(shown.first().at(1).value<QQuickItem *>(), &pointer);
    QCOMPARE(shown.first().at(2).value<QQuickItem *>(), &container);

    m_tips.hideTipPermanently(tip);
    // The flag is in the store right after the hide, with no separate save.
    QCOMPARE(QSettings().value(QStringLiteral("Tip/ToolButtonHelpTip")).toBool(), true);
    QVERIFY2(!QSettings().contains(QStringLiteral("Tip/MediaExplorerHelpTip")), "false flags are not written");
    QVERIFY(!m_tips.showTip(tip, &pointer, &container, 0, true));
    QCOMPARE(shown.count(), 1);

    // After a restart the flag is read back.
    TipManager::instance()->load();
    QVERIFY(!m_tips.showTip(tip, &pointer, &container, 0, true));
    // Hiding is kept per tip: another one is still shown after the reload.
    QVERIFY(m_tips.showTip(QuickTipManager::Tip_Media_Explorer_Help, &pointer, &container, 0, true));
}

void TestTips::oldUngroupedKeysHideEveryTip()
{
    // Two keys in the old place, one true and one false. The tips they name and the three without
    // any old key must all end up hidden.
    QSettings().setValue(QStringLiteral("SegmentOperationDoubleTapTip"), true);
    QSettings().setValue(QStringLiteral("ToolButtonHelpTip"), false);
    TipManager::instance()->load();
    // The real tips have the values 1 to 5. Tip_None is left out because it has no flag.
    for (int tip = 1; tip <= 5; ++tip)
        QVERIFY(!m_tips.showTip(Tip(tip), nullptr, nullptr, 0, false));
    QSettings store;
    QVERIFY(!store.contains(QStringLiteral("SegmentOperationDoubleTapTip")));
    QVERIFY(!store.contains(QStringLiteral("ToolButtonHelpTip")));
    // The migration also writes the result: every flag is stored as true in the new group, and the
    // old keys are removed.
    for (const QString &key : TipManager::tipKeys())
        QVERIFY2(store.value(QStringLiteral("Tip/") + key).toBool(), qPrintable(key));
}

void TestTips::delays_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("no delay") << 0 << true;
    // A delay below zero is treated as no delay.
    QTest::newRow("negative") << -5 << true;
    QTest::newRow("10 ms") << 10 << false;
}

void TestTips::delays()
{
    QFETCH(int, delay);
    QFETCH(bool, atOnce);
    QSignalSpy shown(&m_tips, &QuickTipManager::showTipUI);
    QSignalSpy pending(&m_tips, &QuickTipManager::tipPendingChanged);
    QVERIFY(m_tips.showTip(QuickTipManager::Tip_Segment_Operation_Press_And_Drag, nullptr, nullptr, delay, false));
    // Checked before the event loop runs again, so a tip counted here was shown inside the call
    // itself.
    QCOMPARE(shown.count(), atOnce ? 1 : 0);
    QCOMPARE(m_tips.isTipPending(), !atOnce);
    if (!atOnce)
        QVERIFY(shown.wait(1000));
    // Waits well past the 10 ms delay, so a second showing by a timer that kept running would be
    // counted.
    QTest::qWait(30);
    QCOMPARE(shown.count(), 1);
    // Pending from the request to the showing: a delayed tip changes the state twice.
    QVERIFY(!m_tips.isTipPending());
    QCOMPARE(pending.count(), atOnce ? 0 : 2);
}

void TestTips::pendingTipIsCancelledByTheNextRequestOrAHide()
{
    QSignalSpy shown(&m_tips, &QuickTipManager::showTipUI);
    QVERIFY(m_tips.showTip(QuickTipManager::Tip_Segment_Operation_Double_Tap, nullptr, nullptr, 30, false));
    m_tips.hideTip();
    QVERIFY(!m_tips.isTipPending());
    // The 80 ms are longer than the 30 ms delay: a timer that survived the hide would have shown
    // its tip by now.
    QTest::qWait(80);
    QCOMPARE(shown.count(), 0);

    QVERIFY(m_tips.showTip(QuickTipManager::Tip_Segment_Operation_Double_Tap, nullptr, nullptr, 30, false));
    // A request without delay replaces the waiting one, so of the two accepted tips only the later
    // is shown.
    QVERIFY(m_tips.showTip(QuickTipManager::Tip_Media_Explorer_Help, nullptr, nullptr, 0, false));
    QVERIFY(!m_tips.isTipPending());
    QTest::qWait(80);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().value<Tip>(), QuickTipManager::Tip_Media_Explorer_Help);

    QVERIFY(m_tips.showTip(QuickTipManager::Tip_Media_Explorer_Activation, nullptr, nullptr, 30, false));
    QVERIFY(m_tips.isTipPending());
    // Hiding for good also stops the tip that is still waiting, besides setting its flag.
    m_tips.hideTipPermanently(QuickTipManager::Tip_Media_Explorer_Activation);
    QVERIFY(!m_tips.isTipPending());
    QTest::qWait(80);
    QCOMPARE(shown.count(), 1);
}

void TestTips::delayedTipWhoseViewIsGoneIsDropped()
{
    QSignalSpy shown(&m_tips, &QuickTipManager::showTipUI);
    auto *pointer = new QQuickItem;
    QQuickItem container;
    QVERIFY(m_tips.showTip(QuickTipManager::Tip_Segment_Operation_Double_Tap, pointer, &container, 20, false));
    // The view dies during the delay, so the manager has to notice this and not send a dangling
    // pointer. A view that was null from the start is a different case: delays() shows such a tip
    // after its delay.
    delete pointer;
    QTest::qWait(80);
    QCOMPARE(shown.count(), 0);

    auto *lostContainer = new QQuickItem;
    QQuickItem target;
    // The same with the container: losing either view is enough to drop the tip.
    QVERIFY(m_tips.showTip(QuickTipManager::Tip_Segment_Operation_Double_Tap, &target, lostContainer, 20, false));
    delete lostContainer;
    QTest::qWait(80);
    QCOMPARE(shown.count(), 0);

    // With both views alive the same tip is shown, so the two dropped requests left nothing behind
    // that blocks it.
    QVERIFY(m_tips.showTip(QuickTipManager::Tip_Segment_Operation_Double_Tap, &target, &container, 20, false));
    QVERIFY(shown.wait(1000));
    QCOMPARE(shown.first().at(1).value<QQuickItem *>(), &target);
}

void TestTips::tipsOutsideTheEnumerationArePassedOn()
{
    QSignalSpy shown(&m_tips, &QuickTipManager::showTipUI);
    // Without a key there is no flag to look up, so these tips cannot be refused.
    QVERIFY(m_tips.showTip(QuickTipManager::Tip_None, nullptr, nullptr, 0, false));
    QVERIFY(m_tips.showTip(Tip(42), nullptr, nullptr, 0, false));
    QCOMPARE(shown.count(), 2);
    m_tips.hideTipPermanently(Tip(42));
    // Hiding 42 for good writes nothing, as it has no key: the group "Tip" does not even come into
    // being.
    QCOMPARE(QSettings().childGroups(), QStringList());
}

KLZ_TEST_MAIN(TestTips)
#include "tst_tips.moc"
