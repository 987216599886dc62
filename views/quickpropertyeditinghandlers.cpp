/*
 * Carries the property panels' edits to the selected segment, the engine and, when the user
 * setting asks for it, the remembered styles. Slider and colour edits come in pairs: a live call
 * sends a value to the engine for preview, and a commit takes an undo step, writes the segment,
 * sends to the engine and refreshes. Geometry drags write the segment live as well, so they are
 * bracketed by a save and a restore. The controller and the segment must be set before an edit has
 * any effect. Colour and geometry edits go to a transition span's state instead when one is
 * selected.
 */
#include "views/quickpropertyeditinghandlers.h"

#include "app/services/usersettings.h"
#include "project/segments/userhabits.h"

#include <QTimer>

#include <cmath>

namespace {

using Prop = QuickMainController::Segment_Prop_Id;

// The colour adjustments' engine codes, in channel order.
const Prop kColorProperties[9] = {
    QuickMainController::SEGMENT_PROP_EFFECT_COLOR_SATURATION, QuickMainController::SEGMENT_PROP_EFFECT_COLOR_BRIGHTNESS,
    QuickMainController::SEGMENT_PROP_EFFECT_COLOR_CONTRAST,   QuickMainController::SEGMENT_PROP_EFFECT_COLOR_WHITW_BALANCE,
    QuickMainController::SEGMENT_PROP_EFFECT_COLOR_EXPOSURE,   QuickMainController::SEGMENT_PROP_EFFECT_COLOR_HUE,
    QuickMainController::SEGMENT_PROP_EFFECT_COLOR_RGB_RED,    QuickMainController::SEGMENT_PROP_EFFECT_COLOR_RGB_GREEN,
    QuickMainController::SEGMENT_PROP_EFFECT_COLOR_RGB_BLUE,
};

UserHabits *habits()
{
    return UserHabits::instance();
}

// The visual kinds that keep a remembered style of their own.
enum class Kind { Text, Image, Drawing, Movie, Other };

// Matches the type string exactly, including its case. Anything else, such as the empty string
// type() gives without a segment, becomes Other, for which rememberForKind stores nothing and
// isVisual is false.
Kind kindOf(const QString &type)
{
    if (type == QLatin1String("TEXT"))
        return Kind::Text;
    if (type == QLatin1String("IMAGE"))
        return Kind::Image;
    if (type == QLatin1String("DRAWING"))
        return Kind::Drawing;
    if (type == QLatin1String("MOVIE"))
        return Kind::Movie;
    return Kind::Other;
}

// Keeps a parameter out of template argument deduction. The callers pass nullptr for a kind
// without such a style, and no value type can be deduced from nullptr, so the picture's put alone
// decides it and the other parameters follow.
template <typename T>
struct NotDeduced {
    using type = T;
};

// The remembered style of the segment's kind, through that kind's put (null: the kind keeps no such style; every
// style has a picture's put, which gives the value's type).
template <typename Value, typename Arg>
void rememberForKind(Kind kind, typename NotDeduced<void (UserHabits::*)(Value)>::type text,
                     void (UserHabits::*image)(Value), typename NotDeduced<void (UserHabits::*)(Value)>::type drawing,
                     typename NotDeduced<void (UserHabits::*)(Value)>::type movie, const Arg &value)
{
    // The pointer to the put is picked by kind first; Other ends in null like a kind without this
    // style, so one test below covers both.
    void (UserHabits::*put)(Value) = kind == Kind::Text      ? text
                                     : kind == Kind::Image   ? image
                                     : kind == Kind::Drawing ? drawing
                                     : kind == Kind::Movie   ? movie
                                                             : nullptr;
    // The value has a template type of its own, so a put that takes a const reference can be given
    // a plain object without a deduction conflict.
    if (put)
        (habits()->*put)(value);
}

// The segment's own value of a colour channel, and its setter.
int colorOf(QuickSegment *s, int channel)
{
    // The default branch stands for Blue, the last channel. The callers pass a channel already
    // checked against 0 to Blue or a loop index from 0 to 8, so a bad index is not caught here.
    switch (channel) {
    case QuickPropertyEditingHandlers::Saturation: return s->colorSaturation();
    case QuickPropertyEditingHandlers::Brightness: return s->colorBrightness();
    case QuickPropertyEditingHandlers::Contrast: return s->colorContrast();
    case QuickPropertyEditingHandlers::WhiteBalance: return s->colorWhiteBalance();
    case QuickPropertyEditingHandlers::Exposure: return s->colorExposure();
    case QuickPropertyEditingHandlers::Hue: return s->colorHue();
    case QuickPropertyEditingHandlers::Red: return s->colorRed();
    case QuickPropertyEditingHandlers::Green: return s->colorGreen();
    default: return s->colorBlue();
    }
}

void setColorOf(QuickSegment *s, int channel, int value)
{
    // Has to pair the channels with the same properties as colorOf: a commit writes through this
    // function and sends the engine what colorOf then reads.
    switch (channel) {
    case QuickPropertyEditingHandlers::Saturation: s->setColorSaturation(value); break;
    case QuickPropertyEditingHandlers::Brightness: s->setColorBrightness(value); break;
    case QuickPropertyEditingHandlers::Contrast: s->setColorContrast(value); break;
    case QuickPropertyEditingHandlers::WhiteBalance: s->setColorWhiteBalance(value); break;
    case QuickPropertyEditingHandlers::Exposure: s->setColorExposure(value); break;
    case QuickPropertyEditingHandlers::Hue: s->setColorHue(value); break;
    case QuickPropertyEditingHandlers::Red: s->setColorRed(value); break;
    case QuickPropertyEditingHandlers::Green: s->setColorGreen(value); break;
    default: s->setColorBlue(value); break;
    }
}

// The same for a span's state.
int spanColorOf(QuickSegment *s, int t, bool b, int channel)
{
    // t is the span's id and b is true for its begin state, as the callers pass m_transitionId and
    // isBegin(). They check spanSelected() first.
    switch (channel) {
    case QuickPropertyEditingHandlers::Saturation: return s->transitionColorSaturation(t, b);
    case QuickPropertyEditingHandlers::Brightness: return s->transitionColorBrightness(t, b);
    case QuickPropertyEditingHandlers::Contrast: return s->transitionColorContrast(t, b);
    case QuickPropertyEditingHandlers::WhiteBalance: return s->transitionColorWhiteBalance(t, b);
    case QuickPropertyEditingHandlers::Exposure: return s->transitionColorExposure(t, b);
    case QuickPropertyEditingHandlers::Hue: return s->transitionColorHue(t, b);
    case QuickPropertyEditingHandlers::Red: return s->transitionColorRed(t, b);
    case QuickPropertyEditingHandlers::Green: return s->transitionColorGreen(t, b);
    default: return s->transitionColorBlue(t, b);
    }
}

void setSpanColorOf(QuickSegment *s, int t, bool b, int channel, int value)
{
    // Kept in step with spanColorOf for the same read-back after a write.
    switch (channel) {
    case QuickPropertyEditingHandlers::Saturation: s->setTransitionColorSaturation(t, b, value); break;
    case QuickPropertyEditingHandlers::Brightness: s->setTransitionColorBrightness(t, b, value); break;
    case QuickPropertyEditingHandlers::Contrast: s->setTransitionColorContrast(t, b, value); break;
    case QuickPropertyEditingHandlers::WhiteBalance: s->setTransitionColorWhiteBalance(t, b, value); break;
    case QuickPropertyEditingHandlers::Exposure: s->setTransitionColorExposure(t, b, value); break;
    case QuickPropertyEditingHandlers::Hue: s->setTransitionColorHue(t, b, value); break;
    case QuickPropertyEditingHandlers::Red: s->setTransitionColorRed(t, b, value); break;
    case QuickPropertyEditingHandlers::Green: s->setTransitionColorGreen(t, b, value); break;
    default: s->setTransitionColorBlue(t, b, value); break;
    }
}

QPointF cornerOffsetOf(QuickSegment *s, int index)
{
    // Corners are numbered 0 to 3 and the default branch is corner 3. The public corner methods
    // refuse other indices before they get here.
    switch (index) {
    case 0: return s->userPoint0Offset();
    case 1: return s->userPoint1Offset();
    case 2: return s->userPoint2Offset();
    default: return s->userPoint3Offset();
    }
}

void setCornerOffsetOf(QuickSegment *s, int index, const QPointF &offset)
{
    switch (index) {
    case 0: s->setUserPoint0Offset(offset); break;
    case 1: s->setUserPoint1Offset(offset); break;
    case 2: s->setUserPoint2Offset(offset); break;
    default: s->setUserPoint3Offset(offset); break;
    }
}

QPointF spanCornerOffsetOf(QuickSegment *s, int t, bool b, int index)
{
    // The corner numbers are those of cornerOffsetOf, so that a saved set of four offsets can be
    // put back by index for either target.
    switch (index) {
    case 0: return s->transitionPoint0Offset(t, b);
    case 1: return s->transitionPoint1Offset(t, b);
    case 2: return s->transitionPoint2Offset(t, b);
    default: return s->transitionPoint3Offset(t, b);
    }
}

void setSpanCornerOffsetOf(QuickSegment *s, int t, bool b, int index, const QPointF &offset)
{
    switch (index) {
    case 0: s->setTransitionPoint0Offset(t, b, offset); break;
    case 1: s->setTransitionPoint1Offset(t, b, offset); break;
    case 2: s->setTransitionPoint2Offset(t, b, offset); break;
    default: s->setTransitionPoint3Offset(t, b, offset); break;
    }
}

// The placement and geometry methods ask this before touching a segment; a type that kindOf does
// not know is left unchanged by them.
bool isVisual(const QString &type)
{
    return kindOf(type) != Kind::Other;
}

} // namespace

QuickPropertyEditingHandlers::QuickPropertyEditingHandlers(QObject *parent)
    : QObject(parent)
{
}

void QuickPropertyEditingHandlers::setMainController(QuickMainController *controller)
{
    if (m_controller == controller)
        return;
    m_controller = controller;
    emit mainControllerChanged();
}

void QuickPropertyEditingHandlers::setSegment(QuickSegment *segment)
{
    // Setting the same segment again must return before the reset below, or it would drop the
    // saved geometry of a drag that is still running.
    if (m_segment == segment)
        return;
    m_segment = segment;
    // A geometry drag belongs to the segment it began on.
    m_savedScale = QPointF(-1, -1);
    emit segmentChanged();
}

void QuickPropertyEditingHandlers::setTransitionId(int id)
{
    // The span id and its begin or end side are set separately, each with its own signal;
    // spanSelected() judges the two together.
    if (m_transitionId == id)
        return;
    m_transitionId = id;
    emit transitionIdChanged();
}

void QuickPropertyEditingHandlers::setTransitionBeginOrEnd(int beginOrEnd)
{
    if (m_beginOrEnd == beginOrEnd)
        return;
    m_beginOrEnd = beginOrEnd;
    emit transitionBeginOrEndChanged();
}

void QuickPropertyEditingHandlers::setTextTyping(bool typing)
{
    // While this is set, a live font size move goes to the segment instead of the engine.
    if (m_textTyping == typing)
        return;
    m_textTyping = typing;
    emit textTypingChanged();
}

// ---- helpers ----

bool QuickPropertyEditingHandlers::ready() const
{
    // A segment object with nothing behind it counts as not ready. The helpers below use the
    // controller and the segment without checks of their own, so the public methods test this
    // first.
    return m_controller && m_segment && m_segment->segment();
}

// A span is a target only with a positive id and a side of 0 or 1. With any other combination,
// colour and geometry edits fall back to the segment itself.
bool QuickPropertyEditingHandlers::spanSelected() const
{
    return m_transitionId > 0 && (m_beginOrEnd == 0 || m_beginOrEnd == 1);
}

// The composition width W, by which panel lengths are divided to get the fractions the engine
// takes. It is 0 without a controller, so the callers test it before dividing.
double QuickPropertyEditingHandlers::width() const
{
    return m_controller ? m_controller->engine_getCompositionWidth() : 0;
}

QSizeF QuickPropertyEditingHandlers::videoSize() const
{
    // Without a controller this is an invalid size, not an empty one of 0 by 0.
    return m_controller ? QSizeF(m_controller->engine_getCompositionWidth(), m_controller->engine_getCompositionHeight())
                        : QSizeF();
}

QString QuickPropertyEditingHandlers::type() const
{
    return m_segment ? m_segment->type() : QString();
}

// Used for volume and pitch, which go to this object, while picture properties go to avId(). Needs
// a segment.
int QuickPropertyEditingHandlers::soundId() const
{
    // A video's sound is its second engine object.
    return m_segment->avId2() > 0 ? m_segment->avId2() : m_segment->avId();
}

// Must run before the segment is changed, so that the undo step holds the old state; each commit
// calls it once, however many values it sets. The controller is captured by the timer and is also
// its context: a later setMainController does not redirect the check, and it is skipped if the
// controller is destroyed first.
void QuickPropertyEditingHandlers::beginCommit()
{
    m_controller->addUndo();
    m_controller->setModified(true);
    // Once the commit has run (its changes are made at once): a commit that changed nothing (a value set to what
    // it was, a press that moved nothing) leaves no step.
    QTimer::singleShot(0, m_controller, [controller = m_controller] {
        if (ProjectManager *manager = controller->projectManager())
            manager->dropUnchangedUndo();
    });
}

// Called after the engine has its new values, once per edit even when several properties were
// sent.
void QuickPropertyEditingHandlers::refreshPicture()
{
    m_controller->preparePlay(0);
}

// The counterpart of refreshPicture for volume and pitch; those commits return early and so do not
// run both.
void QuickPropertyEditingHandlers::refreshSound()
{
    m_controller->seekToTime(true);
}

// The engine takes four floats for any property; the model's doubles are narrowed here. Addresses
// the segment's main engine object.
void QuickPropertyEditingHandlers::send(int property, double v1, double v2, double v3, double v4)
{
    m_controller->engine_setSegmentProperty(m_segment->avId(), Prop(property), float(v1), float(v2), float(v3),
                                            float(v4));
}

// Components go out in the range 0 to 1, so pure red is 1, 0, 0. The colour's own alpha is ignored
// and the fourth value is the alpha argument, which lets the title background carry its opacity
// separately.
void QuickPropertyEditingHandlers::sendColor(int property, const QColor &color, double alpha)
{
    send(property, color.redF(), color.greenF(), color.blueF(), alpha);
}

// For a property of a given engine object, needed for sound, whose object may differ from the one
// send() uses.
void QuickPropertyEditingHandlers::sendTo(int id, int property, double v1)
{
    m_controller->engine_setSegmentProperty(id, Prop(property), float(v1), 0, 0, 0);
}

// Uses the currently selected span and side, so spanSelected() has to hold when it is called. The
// id is a parameter because span volume goes to the sound's object.
void QuickPropertyEditingHandlers::sendSpan(int id, int property, double v1, double v2)
{
    m_controller->engine_setSegmentTransitionProperty(id, m_transitionId, isBegin(), Prop(property), float(v1),
                                                      float(v2), 0, 0);
}

// Read anew at each commit, so switching the setting takes effect with the next edit.
bool QuickPropertyEditingHandlers::remembering() const
{
    return UserSettings::instance()->applyUserHabits();
}

// ---- slider views ----

void QuickPropertyEditingHandlers::sliderValueChanging(int tag, double v, const QColor &sliderColor)
{
    // A live move leaves the segment's stored value alone, so the undo step taken at the commit
    // still holds the value from before the drag. The font size while typing is the exception.
    if (!ready())
        return;
    const double w = width();
    switch (tag) {
    case TransparencyTag:
        send(QuickMainController::SEGMENT_PROP_TRANSPARENCY, v);
        break;
    case TransitionTransparencyTag:
        // Without a span there is no target, and returning skips a pointless refresh.
        if (!spanSelected())
            return;
        sendSpan(m_segment->avId(), QuickMainController::SEGMENT_PROP_TRANSPARENCY, v);
        break;
    case CornerRadiusTag:
        // The slider gives a length in canvas pixels: 64 on a canvas 1280 wide is sent as 0.05.
        // Without a known width the radius is 0 rather than a division by zero.
        send(QuickMainController::SEGMENT_PROP_CORNER_RADIUS, w > 0 ? v / w : 0);
        break;
    case ShadowTag:
        send(QuickMainController::SEGMENT_PROP_SHADOW_OPACITY, v);
        break;
    case TextBorderTag:
    case ImageBorderTag:
        // A title's outline goes as it is stored; a picture's border as a fraction of W.
        send(QuickMainController::SEGMENT_PROP_BORDER_WIDTH, tag == TextBorderTag ? v : (w > 0 ? v / w : 0));
        // At width 0 there is no border to colour, so the colour is sent once the border has a
        // width.
        if (v > 0)
            sendColor(QuickMainController::SEGMENT_PROP_BORDER_COLOR, sliderColor);
        break;
    case FontSizeTag:
        // During typing the size is written to the segment and announced through textLookChanged
        // for whoever shows the text. Nothing is sent to the engine, so the picture refresh is
        // skipped too.
        if (m_textTyping) {
            m_segment->setFontSize(float(v), videoSize());
            emit textLookChanged();
            return;
        }
        // A size of 300 on a canvas 1920 wide goes out as 0.15625.
        send(QuickMainController::SEGMENT_PROP_TEXT_SIZE, w > 0 ? v / w : 0);
        break;
    case TextBackTag:
        // The slider is the background's opacity, so the colour is sent along with it as the
        // fourth component.
        sendColor(QuickMainController::SEGMENT_PROP_TEXT_BACK_COLOR, sliderColor, v);
        break;
    default:
        // Volume, pitch and speed are heard or laid out only when committed.
        return;
    }
    refreshPicture();
}

bool QuickPropertyEditingHandlers::sliderValueChanged(int tag, double v, const QColor &sliderColor)
{
    // Speed is not committed here; false tells the caller so, before an undo step is taken.
    // changeSpeed does that work from a slider position.
    if (tag == SpeedTag)
        return false;
    // True although nothing was done: the result separates speed from the other tags and does not
    // report success.
    if (!ready())
        return true;
    const double w = width();
    const Kind kind = kindOf(type());
    const bool remember = remembering();
    // Taken before the switch, so a branch that returns without changing anything still adds a
    // step, which the check queued by beginCommit deals with.
    beginCommit();
    switch (tag) {
    case TransparencyTag:
        m_segment->setUserTransparency(float(v));
        // The value is read back from the segment, so the engine gets what the segment now holds,
        // whatever the setter made of v.
        send(QuickMainController::SEGMENT_PROP_TRANSPARENCY, m_segment->userTransparency());
        break;
    case TransitionTransparencyTag:
        // No span, no change; the value still counts as handled.
        if (!spanSelected())
            return true;
        m_segment->setTransitionTransparency(m_transitionId, isBegin(), float(v));
        sendSpan(m_segment->avId(), QuickMainController::SEGMENT_PROP_TRANSPARENCY,
                 m_segment->transitionTransparency(m_transitionId, isBegin()));
        break;
    case CornerRadiusTag: {
        // Stored as a fraction of W so that the radius keeps its proportion to the picture: 64 of
        // 1280 is 0.05, which is 96 on a canvas 1920 wide.
        const double fraction = w > 0 ? v / w : 0;
        m_segment->setCornerRadiusFraction(float(fraction));
        // The absolute radius is cleared so that the fraction is the one value left to describe
        // the corner.
        m_segment->setCornerRadius(0);
        send(QuickMainController::SEGMENT_PROP_CORNER_RADIUS, fraction);
        // Titles have no remembered corner radius, hence the null for text.
        if (remember)
            rememberForKind(kind, nullptr, &UserHabits::putImageCornerRadiusFraction,
                            &UserHabits::putDrawingCornerRadiusFraction, &UserHabits::putMovieCornerRadiusFraction,
                            float(fraction));
        break;
    }
    case ShadowTag:
        m_segment->setShadowOpacity(float(v));
        send(QuickMainController::SEGMENT_PROP_SHADOW_OPACITY, m_segment->shadowOpacity());
        if (remember)
            rememberForKind(kind, &UserHabits::putTextShadowOpacity, &UserHabits::putImageShadowOpacity,
                            &UserHabits::putDrawingShadowOpacity, &UserHabits::putMovieShadowOpacity, float(v));
        break;
    case TextBorderTag:
        // A title's outline is kept in slider units, unlike the border of a picture below, so
        // there is no division by W here.
        m_segment->setBorderWidth(float(v));
        send(QuickMainController::SEGMENT_PROP_BORDER_WIDTH, m_segment->borderWidth());
        // The segment takes the colour even at width 0, while the engine gets it only for a
        // visible border. The stored colour is then already right when the width is raised.
        m_segment->setBorderColor(sliderColor);
        if (v > 0)
            sendColor(QuickMainController::SEGMENT_PROP_BORDER_COLOR, m_segment->borderColor());
        if (remember)
            habits()->putTextBorderSize(float(v));
        break;
    case ImageBorderTag: {
        // Same conversion as for the corner radius, again with the absolute width cleared so that
        // two border widths cannot disagree.
        const double fraction = w > 0 ? v / w : 0;
        m_segment->setBorderWidthFraction(float(fraction));
        m_segment->setBorderWidth(0);
        send(QuickMainController::SEGMENT_PROP_BORDER_WIDTH, fraction);
        m_segment->setBorderColor(sliderColor);
        if (v > 0)
            sendColor(QuickMainController::SEGMENT_PROP_BORDER_COLOR, m_segment->borderColor());
        if (remember)
            rememberForKind(kind, nullptr, &UserHabits::putImageBorderSizeFraction,
                            &UserHabits::putDrawingBorderSizeFraction, &UserHabits::putMovieBorderSizeFraction,
                            float(fraction));
        break;
    }
    case FontSizeTag:
        // The segment and the remembered style are given the size together with the video size;
        // the engine gets the plain fraction of W.
        m_segment->setFontSize(float(v), videoSize());
        if (remember)
            habits()->putTextSize(float(v), videoSize());
        send(QuickMainController::SEGMENT_PROP_TEXT_SIZE, w > 0 ? v / w : 0);
        // Lets anything that mirrors the title's look follow the committed size too, as during
        // typing.
        emit textLookChanged();
        break;
    case TextBackTag:
        // Changes the opacity and leaves the background colour as stored; both are then sent,
        // because the engine takes them as one property.
        m_segment->setTextBackColorAlpha(float(v));
        sendColor(QuickMainController::SEGMENT_PROP_TEXT_BACK_COLOR, m_segment->textBackColor(),
                  m_segment->textBackColorAlpha());
        if (remember)
            habits()->putTextBackColorAlpha(float(v));
        break;
    case VolumeTag:
        m_segment->setUserMixVolume(float(v));
        // Goes to soundId(), not through send(), because the sound of a video with a second engine
        // object is controlled there.
        sendTo(soundId(), QuickMainController::SEGMENT_PROP_VOLUME, m_segment->userMixVolume());
        refreshSound();
        // Returns past the picture refresh at the end, since a sound change leaves the picture as
        // it was.
        return true;
    case PitchTag:
        m_segment->setPitch(float(v));
        sendTo(soundId(), QuickMainController::SEGMENT_PROP_PITCH, m_segment->pitch());
        refreshSound();
        return true;
    case TransitionVolumeTag:
        if (!spanSelected())
            return true;
        // The span volume is stored per side, so the begin and the end of one transition keep
        // separate values.
        m_segment->setTransitionMixVolume(m_transitionId, isBegin(), float(v));
        sendSpan(soundId(), QuickMainController::SEGMENT_PROP_VOLUME,
                 m_segment->transitionMixVolume(m_transitionId, isBegin()));
        refreshSound();
        return true;
    default:
        // A tag without a first slider value, such as the chroma key, ends here: handled, with no
        // refresh.
        return true;
    }
    refreshPicture();
    return true;
}

void QuickPropertyEditingHandlers::sliderValue2Changing(int tag, double v)
{
    // The second slider follows the same split as the first: this live call reaches the engine,
    // and sliderValue2Changed writes the segment.
    if (!ready())
        return;
    const double w = width();
    switch (tag) {
    case TextBackTag:
        // The inset is a length and becomes a fraction of W, while the tolerance and sensitivity
        // below go out in slider units.
        send(QuickMainController::SEGMENT_PROP_TEXT_BACK_INSET, w > 0 ? v / w : 0);
        break;
    case ImageBorderTag:
        send(QuickMainController::SEGMENT_PROP_BORDER_STROKE_TOLERANCE, v);
        break;
    case ChromaKeyTag:
        send(QuickMainController::SEGMENT_PROP_CHROMA_KEY_SENSITIVITY, v);
        break;
    case ShadowTag:
        send(QuickMainController::SEGMENT_PROP_SHADOW_RADIUS, w > 0 ? v / w : 0);
        break;
    default:
        return;
    }
    refreshPicture();
}

void QuickPropertyEditingHandlers::sliderValue2Changed(int tag, double v)
{
    if (!ready())
        return;
    const double w = width();
    const Kind kind = kindOf(type());
    const bool remember = remembering();
    switch (tag) {
    case TextBackTag: {
        // Taken inside each branch here, so an unknown tag returns without an undo step.
        beginCommit();
        // An inset of 32 on a canvas 1280 wide is stored as 0.025, and the stored fraction is what
        // the engine and the remembered style receive.
        m_segment->setBackInsetFraction(float(w > 0 ? v / w : 0));
        send(QuickMainController::SEGMENT_PROP_TEXT_BACK_INSET, m_segment->backInsetFraction());
        if (remember)
            habits()->putTextBackInsetFraction(m_segment->backInsetFraction());
        break;
    }
    case ImageBorderTag:
        beginCommit();
        // The segment keeps whole numbers, so 12.6 is committed as 13 although the live preview
        // was sent 12.6. The engine then gets the rounded value and agrees with the segment.
        m_segment->setBorderStrokeTolerance(int(std::lround(v)));
        send(QuickMainController::SEGMENT_PROP_BORDER_STROKE_TOLERANCE, m_segment->borderStrokeTolerance());
        if (remember)
            habits()->putBorderStrokeTolerance(m_segment->borderStrokeTolerance());
        break;
    case ChromaKeyTag:
        beginCommit();
        m_segment->setChromaKeySensitivity(int(std::lround(v)));
        send(QuickMainController::SEGMENT_PROP_CHROMA_KEY_SENSITIVITY, m_segment->chromaKeySensitivity());
        if (remember)
            habits()->putChromaKeySensitivity(m_segment->chromaKeySensitivity());
        break;
    case ShadowTag: {
        beginCommit();
        // The segment does the division by W itself; the resulting fraction is read back, so
        // engine, segment and remembered style share one value.
        m_segment->setShadowRadiusWithVideoWidth(float(v), float(w));
        const float fraction = m_segment->shadowRadiusFraction();
        send(QuickMainController::SEGMENT_PROP_SHADOW_RADIUS, fraction);
        if (remember)
            rememberForKind(kind, &UserHabits::putTextShadowRadiusFraction, &UserHabits::putImageShadowRadiusFraction,
                            &UserHabits::putDrawingShadowRadiusFraction, &UserHabits::putMovieShadowRadiusFraction,
                            fraction);
        break;
    }
    default:
        return;
    }
    refreshPicture();
}

void QuickPropertyEditingHandlers::sliderValue3Changing(int tag, double v)
{
    if (!ready())
        return;
    switch (tag) {
    case TextBackTag:
        // The slider is in percent, so 25 is sent as 0.25. This one does not depend on W.
        send(QuickMainController::SEGMENT_PROP_TEXT_BACK_CORNER_RADIUS, v / 100);
        break;
    case ImageBorderTag:
        send(QuickMainController::SEGMENT_PROP_BORDER_STROKE_STRENGTH, v);
        break;
    case ChromaKeyTag:
        send(QuickMainController::SEGMENT_PROP_CHROMA_KEY_SMOOTHING, v);
        break;
    default:
        return;
    }
    refreshPicture();
}

void QuickPropertyEditingHandlers::sliderValue3Changed(int tag, double v)
{
    if (!ready())
        return;
    const bool remember = remembering();
    switch (tag) {
    case TextBackTag:
        beginCommit();
        // The same percent conversion as in the live call; a mismatch would make the corner jump
        // when the slider is released.
        m_segment->setBackCornerRadiusFraction(float(v / 100));
        send(QuickMainController::SEGMENT_PROP_TEXT_BACK_CORNER_RADIUS, m_segment->backCornerRadiusFraction());
        if (remember)
            habits()->putTextBackCornerRadiusFraction(m_segment->backCornerRadiusFraction());
        break;
    case ImageBorderTag:
        beginCommit();
        m_segment->setBorderStrokeStrength(int(std::lround(v)));
        send(QuickMainController::SEGMENT_PROP_BORDER_STROKE_STRENGTH, m_segment->borderStrokeStrength());
        if (remember)
            habits()->putBorderStrokeStrength(m_segment->borderStrokeStrength());
        break;
    case ChromaKeyTag:
        beginCommit();
        // Rounded to a whole number like the sensitivity, and read back before it is sent and
        // remembered.
        m_segment->setChromaKeySmoothing(int(std::lround(v)));
        send(QuickMainController::SEGMENT_PROP_CHROMA_KEY_SMOOTHING, m_segment->chromaKeySmoothing());
        if (remember)
            habits()->putChromaKeySmoothing(m_segment->chromaKeySmoothing());
        break;
    default:
        return;
    }
    refreshPicture();
}

void QuickPropertyEditingHandlers::sliderColorChanged(int tag, const QColor &c)
{
    // Colours have no live counterpart here: each accepted call is a commit with an undo step of
    // its own.
    if (!ready())
        return;
    const Kind kind = kindOf(type());
    const bool remember = remembering();
    switch (tag) {
    case TextBorderTag:
        beginCommit();
        m_segment->setBorderColor(c);
        sendColor(QuickMainController::SEGMENT_PROP_BORDER_COLOR, m_segment->borderColor());
        // rgb() carries an opaque alpha whatever c has, so transparency is not remembered with the
        // colour.
        if (remember)
            habits()->putTextBorderColor(c.rgb());
        break;
    case FontSizeTag:
        beginCommit();
        // The font size slider's colour is the title's text colour.
        m_segment->setTextColor(c);
        sendColor(QuickMainController::SEGMENT_PROP_TEXT_COLOR, m_segment->textColor());
        if (remember)
            habits()->putTextColor(c.rgb());
        emit textLookChanged();
        break;
    case TextBackTag:
        beginCommit();
        m_segment->setTextBackColor(c);
        // The stored opacity is sent with the new colour; without it, picking a colour would also
        // change how transparent the background looks.
        sendColor(QuickMainController::SEGMENT_PROP_TEXT_BACK_COLOR, c, m_segment->textBackColorAlpha());
        if (remember)
            habits()->putTextBackColor(c.rgb());
        break;
    case ImageBorderTag:
        beginCommit();
        m_segment->setBorderColor(c);
        sendColor(QuickMainController::SEGMENT_PROP_BORDER_COLOR, m_segment->borderColor());
        // A title's border has its own tag above, so text has no put here.
        if (remember)
            rememberForKind(kind, nullptr, &UserHabits::putImageBorderColor,
                            &UserHabits::putDrawingBorderColor, &UserHabits::putMovieBorderColor, c.rgb());
        break;
    case ChromaKeyTag:
        beginCommit();
        m_segment->setChromaKeyColor(c);
        sendColor(QuickMainController::SEGMENT_PROP_CHROMA_KEY_COLOR, m_segment->chromaKeyColor());
        if (remember)
            habits()->putChromaKeyColor(c.rgb());
        break;
    case ShadowTag:
        beginCommit();
        m_segment->setShadowColor(c);
        sendColor(QuickMainController::SEGMENT_PROP_SHADOW_COLOR, m_segment->shadowColor());
        if (remember)
            rememberForKind(kind, &UserHabits::putTextShadowColor, &UserHabits::putImageShadowColor,
                            &UserHabits::putDrawingShadowColor, &UserHabits::putMovieShadowColor, c.rgb());
        break;
    default:
        return;
    }
    refreshPicture();
}

void QuickPropertyEditingHandlers::sliderSwitchValueChanged(int tag, bool on)
{
    if (!ready())
        return;
    const Kind kind = kindOf(type());
    const bool remember = remembering();
    switch (tag) {
    case ImageBorderTag:
        beginCommit();
        // The engine has no boolean properties, so a switch goes out as 1 or 0, taken from the
        // segment after it is set.
        m_segment->setBorderStroke(on);
        send(QuickMainController::SEGMENT_PROP_BORDER_STROKE, m_segment->borderStroke() ? 1 : 0);
        if (remember)
            rememberForKind(kind, nullptr, &UserHabits::putImageBorderStroke,
                            &UserHabits::putDrawingBorderStroke, &UserHabits::putMovieBorderStroke, on);
        break;
    case ChromaKeyTag:
        beginCommit();
        // The chroma key's switch is not remembered, unlike its colour and its two sliders.
        m_segment->setChromaKeyEnabled(on);
        send(QuickMainController::SEGMENT_PROP_CHROMA_KEY_ENABLED, m_segment->chromaKeyEnabled() ? 1 : 0);
        break;
    default:
        return;
    }
    refreshPicture();
}

void QuickPropertyEditingHandlers::sliderShadowOffsetChanging(int tag, const QSizeF &offset)
{
    // Both components are divided by the width, so the direction of the shadow is kept on a canvas
    // of any shape: (64, 32) at a width of 1280 becomes (0.05, 0.025). Without a width the call is
    // ignored.
    const double w = width();
    if (tag != ShadowTag || !ready() || w <= 0)
        return;
    send(QuickMainController::SEGMENT_PROP_SHADOW_OFFSET, offset.width() / w, offset.height() / w);
    refreshPicture();
}

void QuickPropertyEditingHandlers::sliderShadowOffsetChanged(int tag, const QSizeF &offset)
{
    const double w = width();
    if (tag != ShadowTag || !ready() || w <= 0)
        return;
    // The offset the pad showed (a press that moved nothing): no commit, not even the older forms of the offset
    // rewritten as a fraction.
    if (std::abs(offset.width() - shownShadowOffset().width()) < 1e-6
        && std::abs(offset.height() - shownShadowOffset().height()) < 1e-6)
        return;
    // Reached only when the offset differs from the shown one by at least 1e-6 pixel on one axis.
    beginCommit();
    const QSizeF fraction(offset.width() / w, offset.height() / w);
    m_segment->setShadowOffsetFraction(fraction);
    // The pixel form is cleared once the fraction is set, leaving the fraction as the form to
    // read.
    m_segment->setShadowPixelOffset(QSizeF(0, 0));
    const QSizeF stored = m_segment->shadowOffsetFraction();
    send(QuickMainController::SEGMENT_PROP_SHADOW_OFFSET, stored.width(), stored.height());
    if (remembering())
        rememberForKind(kindOf(type()), &UserHabits::putTextShadowOffsetFraction,
                        &UserHabits::putImageShadowOffsetFraction, &UserHabits::putDrawingShadowOffsetFraction,
                        &UserHabits::putMovieShadowOffsetFraction, stored);
    refreshPicture();
}

// Gives the shadow offset in canvas pixels from whichever of three stored forms applies, looking
// at the fraction first, then the pixel offset, then the oldest form. Needs a segment.
QSizeF QuickPropertyEditingHandlers::shownShadowOffset() const
{
    const double w = width();
    // Existence is asked separately because a fraction of (0, 0) is a valid choice and must not
    // fall through to the older forms.
    if (m_segment->shadowOffsetFractionExists()) {
        const QSizeF fraction = m_segment->shadowOffsetFraction();
        return QSizeF(fraction.width() * w, fraction.height() * w);
    }
    QSizeF pixels = m_segment->shadowPixelOffset();
    // Null means that both components are 0, in which case the oldest form is used.
    if (pixels.isNull()) {
        const QSizeF legacy = m_segment->shadowOffset();
        // That form has a different unit per axis, 100 pixels across and 80 down, so (0.1, 0.1)
        // becomes (10, 8).
        pixels = QSizeF(legacy.width() * 100, legacy.height() * 80);
    }
    // Pixel offsets refer to a canvas 1280 wide, for both axes: (10, 8) on a canvas 1920 wide is
    // shown as (15, 12).
    return QSizeF(pixels.width() / 1280 * w, pixels.height() / 1280 * w);
}

void QuickPropertyEditingHandlers::sliderValuesChanged(int tag, double value2, double value3, const QColor &color)
{
    if (tag != ChromaKeyTag || !ready())
        return;
    // One step for the three chroma key values, so a single undo takes them back together. The
    // key's on or off state is left as it is.
    beginCommit();
    m_segment->setChromaKeySensitivity(int(std::lround(value2)));
    m_segment->setChromaKeySmoothing(int(std::lround(value3)));
    m_segment->setChromaKeyColor(color);
    send(QuickMainController::SEGMENT_PROP_CHROMA_KEY_SENSITIVITY, m_segment->chromaKeySensitivity());
    send(QuickMainController::SEGMENT_PROP_CHROMA_KEY_SMOOTHING, m_segment->chromaKeySmoothing());
    sendColor(QuickMainController::SEGMENT_PROP_CHROMA_KEY_COLOR, m_segment->chromaKeyColor());
    // The remembered values are the ones read back from the segment, so they are rounded like
    // those sent to the engine.
    if (remembering()) {
        habits()->putChromaKeySensitivity(m_segment->chromaKeySensitivity());
        habits()->putChromaKeySmoothing(m_segment->chromaKeySmoothing());
        habits()->putChromaKeyColor(m_segment->chromaKeyColor().rgb());
    }
    refreshPicture();
}

// Writes the speed to the segment without sending the engine anything; true tells the caller that
// the speed is new, false that nothing changed or nothing was ready.
bool QuickPropertyEditingHandlers::changeSpeed(double position)
{
    if (!ready())
        return false;
    // Slider positions count quarters starting at 0.25: position 0 gives 0.25, 3 gives normal
    // speed and 7 gives 2.
    const float speed = float(0.25 + 0.25 * position);
    // Compared with a tolerance because the stored speed is a float; returning to the present
    // speed must not take an undo step.
    if (std::fabs(speed - m_segment->speed()) < 1e-6f)
        return false;
    beginCommit();
    m_segment->setSpeed(speed);
    return true;
}

// ---- colour adjustments ----

void QuickPropertyEditingHandlers::colorChanging(int channel, int value)
{
    // The upper bound protects the lookup in kColorProperties, which is indexed by the channel.
    if (!ready() || channel < 0 || channel > Blue)
        return;
    // The property code is the same for both targets; the span's id and side make the difference.
    if (spanSelected())
        sendSpan(m_segment->avId(), kColorProperties[channel], value);
    else
        send(kColorProperties[channel], value);
    refreshPicture();
}

void QuickPropertyEditingHandlers::colorChanged(int channel, int value)
{
    if (!ready() || channel < 0 || channel > Blue)
        return;
    beginCommit();
    // The target is chosen at the time of the commit, so the span selection has to be the one the
    // live calls used.
    if (spanSelected()) {
        setSpanColorOf(m_segment, m_transitionId, isBegin(), channel, value);
        sendSpan(m_segment->avId(), kColorProperties[channel],
                 spanColorOf(m_segment, m_transitionId, isBegin(), channel));
    } else {
        setColorOf(m_segment, channel, value);
        // The read-back sends the value the segment kept rather than the one passed in.
        send(kColorProperties[channel], colorOf(m_segment, channel));
    }
    refreshPicture();
}

void QuickPropertyEditingHandlers::colorSchemeChanged(const QVariantList &values)
{
    // A list that is too short is refused as a whole, before the undo step, so a scheme is never
    // applied in part. Entries past the ninth are ignored.
    if (!ready() || values.size() < 9)
        return;
    beginCommit();
    // Asked once so that the nine channels go to the same target.
    const bool span = spanSelected();
    for (int channel = 0; channel < 9; ++channel) {
        // The list is in channel order; an entry that is not a number becomes 0.
        const int value = values.at(channel).toInt();
        if (span) {
            setSpanColorOf(m_segment, m_transitionId, isBegin(), channel, value);
            sendSpan(m_segment->avId(), kColorProperties[channel],
                     spanColorOf(m_segment, m_transitionId, isBegin(), channel));
        } else {
            setColorOf(m_segment, channel, value);
            send(kColorProperties[channel], colorOf(m_segment, channel));
        }
    }
    // After the loop, so that the picture is prepared once, with the whole scheme in place.
    refreshPicture();
}

// ---- text ----

void QuickPropertyEditingHandlers::fontChanged(const QString &name, const QString &style)
{
    if (!ready())
        return;
    beginCommit();
    m_segment->setFontName(name);
    m_segment->setFontStyle(style);
    // The font goes through a call of its own because engine properties are numbers. Name and
    // style are sent together, as one face.
    m_controller->engine_setTextSegmentFontNameStyle(m_segment->avId(), m_segment->fontName(), m_segment->fontStyle());
    if (remembering())
        habits()->putTextFont(name, style);
    refreshPicture();
    // Two signals: the first is shared with size, colour and alignment changes, the second tells
    // that the font itself changed.
    emit textLookChanged();
    emit textFontChanged();
}

void QuickPropertyEditingHandlers::changeTextAlignment()
{
    if (!ready())
        return;
    int next = AlignmentLeft;
    // Steps left, right, centre and back to left. The default branch also brings an unexpected
    // stored value back to left.
    switch (m_segment->alignment()) {
    case AlignmentLeft: next = AlignmentRight; break;
    case AlignmentRight: next = AlignmentCenter; break;
    default: next = AlignmentLeft; break;
    }
    beginCommit();
    m_segment->setAlignment(next);
    if (remembering())
        habits()->putTextAlignment(next);
    send(QuickMainController::SEGMENT_PROP_TEXT_ALIGNMENT, m_segment->alignment());
    refreshPicture();
}

// Takes the alignment as given instead of stepping it, does not store it among the remembered
// styles, and emits textLookChanged, which changeTextAlignment does not.
void QuickPropertyEditingHandlers::setTextAlignment(int alignment)
{
    if (!ready())
        return;
    beginCommit();
    m_segment->setAlignment(alignment);
    send(QuickMainController::SEGMENT_PROP_TEXT_ALIGNMENT, m_segment->alignment());
    refreshPicture();
    emit textLookChanged();
}

// ---- placement commands ----

void QuickPropertyEditingHandlers::rotateClockwise()
{
    // The rotate and flip commands act on the segment's own placement, even while a transition
    // span is selected.
    if (!ready() || !isVisual(type()))
        return;
    beginCommit();
    m_segment->setUserTransformClockwiseRotation();
    // The segment works out the new angle, and the engine is sent that total rather than the step.
    send(QuickMainController::SEGMENT_PROP_ROTATE, m_segment->userTransformRotation());
    refreshPicture();
    // True marks a committed change; the live geometry calls emit false.
    emit geometryChanged(true);
}

void QuickPropertyEditingHandlers::rotateCounterClockwise()
{
    if (!ready() || !isVisual(type()))
        return;
    beginCommit();
    // The opposite step of rotateClockwise; the resulting angle goes out through the same
    // property.
    m_segment->setUserTransformCounterclockwiseRotation();
    send(QuickMainController::SEGMENT_PROP_ROTATE, m_segment->userTransformRotation());
    refreshPicture();
    emit geometryChanged(true);
}

void QuickPropertyEditingHandlers::flipHorizontally()
{
    if (!ready() || !isVisual(type()))
        return;
    beginCommit();
    m_segment->setUserTransformHorizontalFlip(!m_segment->userTransformHorizontalFlip());
    // A left-right mirror is expressed as a turn about the vertical axis, hence the Y rotation,
    // whose value the segment derives from the flip.
    send(QuickMainController::SEGMENT_PROP_ROTATE_Y, m_segment->userTransformRotationY());
    refreshPicture();
    emit geometryChanged(true);
}

void QuickPropertyEditingHandlers::flipVertically()
{
    if (!ready() || !isVisual(type()))
        return;
    beginCommit();
    m_segment->setUserTransformVerticalFlip(!m_segment->userTransformVerticalFlip());
    // A top-bottom mirror is a turn about the horizontal axis, so this one uses the X rotation.
    send(QuickMainController::SEGMENT_PROP_ROTATE_X, m_segment->userTransformRotationX());
    refreshPicture();
    emit geometryChanged(true);
}

// Returns the state after the toggle. False can therefore also mean that the call was refused and
// nothing changed.
bool QuickPropertyEditingHandlers::togglePerspective()
{
    if (!ready() || !isVisual(type()))
        return false;
    beginCommit();
    m_segment->setPerspectiveEnabled(!m_segment->perspectiveEnabled());
    send(QuickMainController::SEGMENT_PROP_PERSPECTIVE_ENABLED, m_segment->perspectiveEnabled() ? 1 : 0);
    refreshPicture();
    emit geometryChanged(true);
    return m_segment->perspectiveEnabled();
}

// ---- the geometry view ----

void QuickPropertyEditingHandlers::beforeUpdateGeometry()
{
    // A saved scale x of -1 means that nothing is saved. A repeated call during one drag is
    // ignored, so the values from its very start are the ones kept.
    if (!ready() || !isVisual(type()) || m_savedScale.x() != -1)
        return;
    QuickSegment *s = m_segment;
    // The snapshot comes from the target the live updates will write to, the span's state or the
    // segment's own.
    if (spanSelected()) {
        const int t = m_transitionId;
        const bool b = isBegin();
        m_savedTranslation = s->transitionTranslation(t, b);
        m_savedScale = s->transitionScale(t, b);
        m_savedRotation = s->transitionRotation(t, b);
        for (int i = 0; i < 4; ++i)
            m_savedCornerOffsets[i] = spanCornerOffsetOf(s, t, b, i);
    } else {
        m_savedTranslation = s->userTransformTranslation();
        m_savedScale = s->userTransformScale();
        m_savedRotation = s->userTransformRotation();
        for (int i = 0; i < 4; ++i)
            m_savedCornerOffsets[i] = cornerOffsetOf(s, i);
    }
}

// A live step writes the segment and the engine without an undo step, so beforeUpdateGeometry has
// to be called first if the start values are to be put back.
void QuickPropertyEditingHandlers::updateGeometry(const QVariantMap &values)
{
    if (!ready() || !isVisual(type()))
        return;
    applyGeometry(values);
    emit geometryChanged(false);
}

// Puts the geometry from before the drag back into the segment and the engine, so that a following
// setGeometry takes its undo step from the old state. The restore goes to the target selected now,
// so the span selection must be unchanged since beforeUpdateGeometry. Without a snapshot it does
// nothing, and it emits no signal.
void QuickPropertyEditingHandlers::afterUpdateGeometry()
{
    if (!ready() || m_savedScale.x() == -1)
        return;
    // The keys are those applyGeometry reads; all five are given, so no value from the drag
    // survives.
    const QVariantMap saved{{"x", m_savedTranslation.x()}, {"y", m_savedTranslation.y()},
                            {"w", m_savedScale.x()},       {"h", m_savedScale.y()},
                            {"r", m_savedRotation}};
    applyGeometry(saved);
    for (int i = 0; i < 4; ++i)
        applyCornerOffset(i, m_savedCornerOffsets[i]);
    // Marks the snapshot as used, which lets the next drag take a new one.
    m_savedScale = QPointF(-1, -1);
}

// The commit of a drag or of a typed value. After a drag it belongs after afterUpdateGeometry;
// otherwise the undo step would record the dragged position as the old one.
void QuickPropertyEditingHandlers::setGeometry(const QVariantMap &values)
{
    if (!ready() || !isVisual(type()))
        return;
    beginCommit();
    applyGeometry(values);
    refreshPicture();
    emit geometryChanged(true);
}

// Live move of one corner. The bounds matter because the helpers treat an unknown index as corner
// 3, and the property code is computed from it.
void QuickPropertyEditingHandlers::updateGeometryCornerOffset(int index, double x, double y)
{
    if (!ready() || !isVisual(type()) || index < 0 || index > 3)
        return;
    applyCornerOffset(index, QPointF(x, y));
    emit geometryChanged(false);
}

void QuickPropertyEditingHandlers::setGeometryCornerOffset(int index, double x, double y)
{
    if (!ready() || !isVisual(type()) || index < 0 || index > 3)
        return;
    // As with setGeometry, the start offsets should be back in the segment before this step is
    // taken.
    beginCommit();
    applyCornerOffset(index, QPointF(x, y));
    refreshPicture();
    emit geometryChanged(true);
}

// Each entry into the target's model, then its engine value; a live update moves the engine too, so that the
// preview follows the drag (the commit sends the same values again).
void QuickPropertyEditingHandlers::applyGeometry(const QVariantMap &values)
{
    QuickSegment *s = m_segment;
    const bool span = spanSelected();
    const int t = m_transitionId;
    const bool b = isBegin();
    // One key of a pair is enough: the engine takes x and y together, so the missing half is
    // filled from the segment.
    const bool hasTranslation = values.contains("x") || values.contains("y");
    const bool hasScale = values.contains("w") || values.contains("h");
    if (hasTranslation) {
        QPointF p = span ? s->transitionTranslation(t, b) : s->userTransformTranslation();
        // With {x: 0.2} and a stored position of (0.1, 0.3), the result is (0.2, 0.3).
        p.setX(values.value("x", p.x()).toDouble());
        p.setY(values.value("y", p.y()).toDouble());
        if (span) {
            s->setTransitionTranslation(t, b, p);
            // Read back so that the engine follows what the segment holds.
            p = s->transitionTranslation(t, b);
            sendSpan(s->avId(), QuickMainController::SEGMENT_PROP_TRANSLATION, p.x(), p.y());
        } else {
            s->setUserTransformTranslation(p);
            p = s->userTransformTranslation();
            send(QuickMainController::SEGMENT_PROP_TRANSLATION, p.x(), p.y());
        }
    }
    if (hasScale) {
        QPointF p = span ? s->transitionScale(t, b) : s->userTransformScale();
        // w and h are scale factors of the target, not lengths, and are not divided by W.
        p.setX(values.value("w", p.x()).toDouble());
        p.setY(values.value("h", p.y()).toDouble());
        if (span) {
            s->setTransitionScale(t, b, p);
            p = s->transitionScale(t, b);
            sendSpan(s->avId(), QuickMainController::SEGMENT_PROP_SCALE, p.x(), p.y());
        } else {
            s->setUserTransformScale(p);
            p = s->userTransformScale();
            send(QuickMainController::SEGMENT_PROP_SCALE, p.x(), p.y());
        }
    }
    if (values.contains("r")) {
        const double r = values.value("r").toDouble();
        if (span) {
            // The rotation has a single component, so it needs no merging with the stored value;
            // without the key it is left untouched.
            s->setTransitionRotation(t, b, float(r));
            sendSpan(s->avId(), QuickMainController::SEGMENT_PROP_ROTATE, s->transitionRotation(t, b));
        } else {
            s->setUserTransformRotation(r);
            send(QuickMainController::SEGMENT_PROP_ROTATE, s->userTransformRotation());
        }
    }
}

void QuickPropertyEditingHandlers::applyCornerOffset(int index, const QPointF &offset)
{
    QuickSegment *s = m_segment;
    // Relies on the engine codes of the four corners being consecutive: index 2 gives the code of
    // corner 0 plus 2.
    const int property = QuickMainController::SEGMENT_PROP_POINT_0_OFFSET + index;
    if (spanSelected()) {
        setSpanCornerOffsetOf(s, m_transitionId, isBegin(), index, offset);
        // The offset is sent as the target stored it, in the same write and read-back order as
        // applyGeometry.
        const QPointF stored = spanCornerOffsetOf(s, m_transitionId, isBegin(), index);
        sendSpan(s->avId(), property, stored.x(), stored.y());
    } else {
        setCornerOffsetOf(s, index, offset);
        const QPointF stored = cornerOffsetOf(s, index);
        send(property, stored.x(), stored.y());
    }
}
