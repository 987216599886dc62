#pragma once

#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The property editing handlers of the timeline screen ("AVPropertyEditingHandlers"): the inspector's rows and the
// editing popups only report values; these apply them to the segment being edited. Each keeps three things in step:
// the segment's model value (through its handle), the engine's value (through the controller, by engine id) and,
// when the preference to apply remembered styles is on, the remembered style of new segments of its kind.
//
// Live calls (…Changing) preview a value in the engine only, with no undo step and no model change. Commit calls
// (…Changed and the named commands) record one undo step first, mark the project modified, set the model, send the
// model's value back to the engine (so the engine shows what is stored, after the model's own limits) and remember
// the style; the preview is then redrawn (sound properties seek again, so that the new sound is heard at once). A
// gesture is one live run and one commit: one undo step.
//
// The target is `segment`; for the span-aware calls it is the begin or end state of the selected keyframe span
// instead, whenever `transitionId` > 0 and `transitionBeginOrEnd` is 0 (end) or 1 (begin). The span-only slider
// rows (transition transparency and volume) change nothing without such a state, but still record their undo step.
// Sizes the engine takes as fractions are divided by the composition width W (both components of an offset too).
//
// The screen follows up on the signals: the text entry or the preview refreshed, the segment view re-laid, the
// transform frame animated, the inspector told. GUI thread.
class QuickPropertyEditingHandlers : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QuickMainController *mainController READ mainController WRITE setMainController NOTIFY mainControllerChanged)
    Q_PROPERTY(QuickSegment *segment READ segment WRITE setSegment NOTIFY segmentChanged)
    Q_PROPERTY(int transitionId READ transitionId WRITE setTransitionId NOTIFY transitionIdChanged)
    Q_PROPERTY(int transitionBeginOrEnd READ transitionBeginOrEnd WRITE setTransitionBeginOrEnd
                   NOTIFY transitionBeginOrEndChanged)
    // The title's text is being typed on the preview: text size and colour go to the text entry, not the engine.
    Q_PROPERTY(bool textTyping READ textTyping WRITE setTextTyping NOTIFY textTypingChanged)

public:
    // The slider tags: which property a slider view edits.
    enum SliderTag {
        TransparencyTag = 1,
        SpeedTag = 2,
        VolumeTag = 3,
        CornerRadiusTag = 4,
        PitchTag = 5,
        TransitionTransparencyTag = 6,
        TransitionVolumeTag = 7,
        FontSizeTag = 10,
        TextBorderTag = 11,
        TextBackTag = 20,
        ImageBorderTag = 30,
        ChromaKeyTag = 40,
        ShadowTag = 50,
    };
    Q_ENUM(SliderTag)

    // The nine colour adjustments in the order of the colour adjustment view.
    enum ColorChannel { Saturation, Brightness, Contrast, WhiteBalance, Exposure, Hue, Red, Green, Blue };
    Q_ENUM(ColorChannel)

    enum TextAlignment { AlignmentLeft = 0, AlignmentCenter = 1, AlignmentRight = 2 };
    Q_ENUM(TextAlignment)

    explicit QuickPropertyEditingHandlers(QObject *parent = nullptr);

    QuickMainController *mainController() const { return m_controller; }
    void setMainController(QuickMainController *controller);
    QuickSegment *segment() const { return m_segment; }
    void setSegment(QuickSegment *segment);
    int transitionId() const { return m_transitionId; }
    void setTransitionId(int id);
    int transitionBeginOrEnd() const { return m_beginOrEnd; }
    void setTransitionBeginOrEnd(int beginOrEnd);
    bool textTyping() const { return m_textTyping; }
    void setTextTyping(bool typing);

    // ---- Slider views, by tag; `sliderColor` is the slider view's colour button ----

    Q_INVOKABLE void sliderValueChanging(int tag, double value, const QColor &sliderColor);
    // The speed (tag 2) is the screen's own (it moves the timeline); false for it, true when handled here.
    Q_INVOKABLE bool sliderValueChanged(int tag, double value, const QColor &sliderColor);
    Q_INVOKABLE void sliderValue2Changing(int tag, double value);
    Q_INVOKABLE void sliderValue2Changed(int tag, double value);
    Q_INVOKABLE void sliderValue3Changing(int tag, double value);
    Q_INVOKABLE void sliderValue3Changed(int tag, double value);
    Q_INVOKABLE void sliderColorChanged(int tag, const QColor &color);
    Q_INVOKABLE void sliderSwitchValueChanged(int tag, bool on);
    // The shadow's offset in composition pixels.
    Q_INVOKABLE void sliderShadowOffsetChanging(int tag, const QSizeF &offset);
    Q_INVOKABLE void sliderShadowOffsetChanged(int tag, const QSizeF &offset);
    // The chroma key's three values at once (its "restore default values").
    Q_INVOKABLE void sliderValuesChanged(int tag, double value2, double value3, const QColor &color);
    // The speed for a slider position (0 … 15: 0.25 … 4 in quarters); true when the segment's speed changed (then
    // one undo step is recorded, which the screen drops when the timeline did not change).
    Q_INVOKABLE bool changeSpeed(double position);

    // ---- Colour adjustments (span-aware), -100 … 100 ----

    Q_INVOKABLE void colorChanging(int channel, int value);
    Q_INVOKABLE void colorChanged(int channel, int value);
    // The nine values in channel order, one undo step.
    Q_INVOKABLE void colorSchemeChanged(const QVariantList &values);

    // ---- Text ----

    Q_INVOKABLE void fontChanged(const QString &name, const QString &style);
    // Left → right → centre → left (any other value → left); remembered.
    Q_INVOKABLE void changeTextAlignment();
    // Not remembered.
    Q_INVOKABLE void setTextAlignment(int alignment);

    // ---- Placement commands on the segment's own state ----

    Q_INVOKABLE void rotateClockwise();
    Q_INVOKABLE void rotateCounterClockwise();
    Q_INVOKABLE void flipHorizontally();
    Q_INVOKABLE void flipVertically();
    // True when perspective is now on.
    Q_INVOKABLE bool togglePerspective();

    // ---- The geometry view (span-aware; visual segments only). Maps of "x", "y" (translation, fractions of the
    // picture), "w", "h" (scale) and "r" (rotation, radians). One drag: before, updates, after, then set. ----

    // Saves the target's placement once, before the first live update.
    Q_INVOKABLE void beforeUpdateGeometry();
    // Live: the model and, so that the preview follows the drag, the engine (no undo step).
    Q_INVOKABLE void updateGeometry(const QVariantMap &values);
    // Puts the saved placement back into the model and the engine, so that the commit's undo step holds the state
    // from before the drag.
    Q_INVOKABLE void afterUpdateGeometry();
    Q_INVOKABLE void setGeometry(const QVariantMap &values);
    // A corner offset 0 … 3, as fractions; anything else is ignored.
    Q_INVOKABLE void updateGeometryCornerOffset(int index, double x, double y);
    Q_INVOKABLE void setGeometryCornerOffset(int index, double x, double y);

signals:
    void mainControllerChanged();
    void segmentChanged();
    void transitionIdChanged();
    void transitionBeginOrEndChanged();
    void textTypingChanged();
    // The title's look changed: the preview, or the text entry while typing, shows it again.
    void textLookChanged();
    // The title's font changed (after textLookChanged): its segment view is re-laid, the inspector told.
    void textFontChanged();
    // A placement command or a geometry commit changed the target's placement (live updates too, with committed
    // false): the transform frame follows, the inspector's geometry rows are refreshed.
    void geometryChanged(bool committed);

private:
    bool ready() const;
    bool spanSelected() const;
    bool isBegin() const { return m_beginOrEnd > 0; }
    double width() const;
    QSizeF videoSize() const;
    QString type() const;
    int soundId() const;
    // The shadow's offset in composition pixels as the shadow row shows it, from whichever form the segment stores.
    QSizeF shownShadowOffset() const;
    // The undo step and the modified flag of a commit; the step goes again once the commit has run when it changed
    // nothing.
    void beginCommit();
    // The preview redrawn (pictures) or the play head sought again (sounds).
    void refreshPicture();
    void refreshSound();
    void send(int property, double v1, double v2 = 0, double v3 = 0, double v4 = 0);
    void sendColor(int property, const QColor &color, double alpha = 1.0);
    void sendTo(int id, int property, double v1);
    void sendSpan(int id, int property, double v1, double v2 = 0);
    bool remembering() const;
    void applyGeometry(const QVariantMap &values);
    void applyCornerOffset(int index, const QPointF &offset);

    QuickMainController *m_controller = nullptr;
    QPointer<QuickSegment> m_segment;
    int m_transitionId = 0;
    int m_beginOrEnd = -1;
    bool m_textTyping = false;

    // The placement saved for a geometry drag; scale x of -1: nothing saved.
    QPointF m_savedTranslation;
    QPointF m_savedScale{-1, -1};
    double m_savedRotation = 0;
    QPointF m_savedCornerOffsets[4];
};
