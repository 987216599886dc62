#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>

// Decides whether a requested help tip is shown, and when: published as `tipManager`, and registered as the QML
// type "TipManager" for its enumeration. The tip layer of the root window shows what showTipUI asks for.
//
// At most one tip is on screen or on its way: every request first hides the current one, and a delayed tip still
// pending is cancelled by a later request, by hideTip and by hiding it for good. A delayed tip whose pointed-at view
// or container was destroyed meanwhile is dropped. The flags are loaded at the first request of a run. GUI thread.
class QuickTipManager : public QObject
{
    Q_OBJECT
    // A delayed tip is on its way: asked for, not shown yet.
    Q_PROPERTY(bool tipPending READ isTipPending NOTIFY tipPendingChanged)

public:
    enum Tip_Type_Id {
        Tip_None = 0,
        Tip_Segment_Operation_Double_Tap = 1,
        Tip_Segment_Operation_Press_And_Drag = 2,
        Tip_Tool_Button_Help = 3,
        Tip_Media_Explorer_Activation = 4,
        Tip_Media_Explorer_Help = 5,
    };
    Q_ENUM(Tip_Type_Id)

    explicit QuickTipManager(QObject *parent = nullptr);

    // The settings key of a tip; empty for Tip_None and values outside the enumeration.
    static QString tipKey(Tip_Type_Id tipType);

    bool isTipPending() const { return m_delay.isActive(); }

public slots:
    // True when the tip will be shown (at once for a delay of 0 or less, else after delay ms), false when it is
    // hidden for good. lanscape is not used: the tip layer follows its own orientation.
    bool showTip(QuickTipManager::Tip_Type_Id tipType, QQuickItem *pointerToView, QQuickItem *containerView,
                 int delay, bool lanscape);
    void hideTip();
    // Hides the tip and, once the flags are loaded in this run, never shows it again (saved at once).
    void hideTipPermanently(QuickTipManager::Tip_Type_Id tipType);

signals:
    void showTipUI(QuickTipManager::Tip_Type_Id tipType, QQuickItem *pointerToView, QQuickItem *containerView);
    void hideTipUI();
    void tipPendingChanged();

private:
    void showPendingTip();
    // Starts (delay > 0) or stops the delay of the pending tip.
    void setDelay(int delay);

    QTimer m_delay;
    Tip_Type_Id m_pendingType = Tip_None;
    QPointer<QQuickItem> m_pendingPointer;
    QPointer<QQuickItem> m_pendingContainer;
    bool m_pendingHadPointer = false;
    bool m_pendingHadContainer = false;
};
