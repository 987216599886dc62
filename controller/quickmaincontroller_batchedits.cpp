// Batch edits: the colour adjustments of the edited segment given to every segment of its kind, and the look of the
// edited segment copied to the segments of a selection; each one undo step. And the one-time warning that a video of
// the photo library is kept only by its address.
#include "controller/quickmaincontroller.h"

#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "project/model/segment.h"
#include "project/segments/textsegment.h"
#include "project/storage/projectmanager.h"

#include <QSettings>

namespace {

// The messages of the batch edits, one per kind, so that each language words the kind as it needs; sounds have no
// colours.
struct KindMessages
{
    const char *type;
    // Null for the sound kinds; handleColorsApplyToAllSegmentsRequested() tests for it and falls
    // back to a general message.
    const char *colorsApplied;
    const char *propertiesApplied; // counted
};

// The macros only mark the texts for translation; the lookup happens later through tr(). Their
// context must stay "QuickMainController", the class whose tr() is called, or the translations are
// not found. The first column is compared with Segment::type() character by character, so a new
// kind needs its exact type string here.
const KindMessages kKindMessages[] = {
    {"MOVIE", QT_TRANSLATE_NOOP("QuickMainController", "Color settings applied to all video segments"),
     QT_TRANSLATE_N_NOOP("QuickMainController", "Editing properties applied to %n video segments")},
    {"IMAGE", QT_TRANSLATE_NOOP("QuickMainController", "Color settings applied to all image segments"),
     QT_TRANSLATE_N_NOOP("QuickMainController", "Editing properties applied to %n image segments")},
    {"DRAWING", QT_TRANSLATE_NOOP("QuickMainController", "Color settings applied to all self-draw segments"),
     QT_TRANSLATE_N_NOOP("QuickMainController", "Editing properties applied to %n self-draw segments")},
    {"TEXT", QT_TRANSLATE_NOOP("QuickMainController", "Color settings applied to all text segments"),
     QT_TRANSLATE_N_NOOP("QuickMainController", "Editing properties applied to %n text segments")},
    {"MUSIC", nullptr, QT_TRANSLATE_N_NOOP("QuickMainController", "Editing properties applied to %n music segments")},
    {"VOICE", nullptr, QT_TRANSLATE_N_NOOP("QuickMainController", "Editing properties applied to %n voice segments")},
};

// Returns a pointer into the static table, which the caller neither frees nor outlives, or null
// for a type without a row. Callers must test for null.
const KindMessages *kindMessages(const QString &type)
{
    for (const KindMessages &kind : kKindMessages) {
        if (type == QLatin1String(kind.type))
            return &kind;
    }
    return nullptr;
}

// Takes no lock itself: copyLook() calls it while applyPropertiesToSegments() holds the properties
// mutex of `to`.
void copyColorAdjustments(const Segment *from, Segment *to)
{
    to->setColorSaturation(from->colorSaturation());
    to->setColorBrightness(from->colorBrightness());
    to->setColorContrast(from->colorContrast());
    to->setColorWhiteBalance(from->colorWhiteBalance());
    to->setColorExposure(from->colorExposure());
    to->setColorHue(from->colorHue());
    to->setColorRed(from->colorRed());
    to->setColorGreen(from->colorGreen());
    to->setColorBlue(from->colorBlue());
}

void copyShadow(const Segment *from, Segment *to)
{
    to->setShadowOpacity(from->shadowOpacity());
    // The offset can exist as a fraction, in pixels or both. A fraction with both sides above zero
    // is enough alone: (0.1, 0.2) leaves the pixel offset of `to` as it was. With (0.1, 0) or a
    // negative side the pixel offset is copied as well.
    if (from->shadowOffsetFractionExists()) {
        const QSizeF fraction = from->shadowOffsetFraction();
        to->setShadowOffsetFraction(fraction);
        if (fraction.width() <= 0 || fraction.height() <= 0)
            to->setShadowPixelOffset(from->shadowPixelOffset());
    } else {
        to->setShadowPixelOffset(from->shadowPixelOffset());
    }
    to->setShadowRadiusFraction(from->shadowRadiusFraction());
    to->setShadowColor(from->shadowColor());
}

// The look of `from` on `to`, of the same visual kind: opacity, colours, chroma key, border and corners (or a
// title's styling), shadow and feathering.
void copyLook(const Segment *from, Segment *to, const QSizeF &videoSize)
{
    to->setUserTransparency(from->userTransparency());
    copyColorAdjustments(from, to);
    to->setChromaKeyEnabled(from->chromaKeyEnabled());
    to->setChromaKeySensitivity(from->chromaKeySensitivity());
    to->setChromaKeySmoothing(from->chromaKeySmoothing());
    to->setChromaKeyColor(from->chromaKeyColor());
    // Both casts give null for a segment that is not a TextSegment, so the title branch below runs
    // only when source and target really are titles.
    const auto *fromText = dynamic_cast<const TextSegment *>(from);
    auto *toText = dynamic_cast<TextSegment *>(to);
    // Titles keep border, background and corner in TextSegment's own properties, so the general
    // border and corner setters are left to the other kinds.
    if (from->type() != QLatin1String("TEXT")) {
        to->setBorderWidthFraction(from->borderWidthFraction());
        to->setBorderWidth(from->borderWidth());
        to->setBorderColor(from->borderColor());
        to->setBorderStroke(from->borderStroke());
        to->setBorderStrokeTolerance(from->borderStrokeTolerance());
        to->setBorderStrokeStrength(from->borderStrokeStrength());
        to->setCornerRadiusFraction(from->cornerRadiusFraction());
        to->setCornerRadius(from->cornerRadius());
    } else if (fromText && toText) {
        // The font size is read and written against the same video size, so both titles are
        // measured by one scale.
        toText->setFontSize(videoSize, fromText->fontSize(videoSize));
        toText->setFontName(fromText->fontName());
        toText->setFontStyle(fromText->fontStyle());
        toText->setColor(fromText->color());
        toText->setAlignment(fromText->alignment());
        toText->setBorderWidth(fromText->borderWidth());
        toText->setBorderColor(fromText->borderColor());
        toText->setBackColorRgb(fromText->backColorRgb());
        toText->setBackColorAlpha(fromText->backColorAlpha());
        toText->setBackInset(fromText->backInset());
        toText->setBackCorner(fromText->backCorner());
    }
    copyShadow(from, to);
    to->setFeatheringLeft(from->featheringLeft());
    to->setFeatheringTop(from->featheringTop());
    to->setFeatheringRight(from->featheringRight());
    to->setFeatheringBottom(from->featheringBottom());
}

} // namespace

// The values come from the arguments; the edited segment only decides which kind is changed. It is
// not left out of the loop, so it receives the values too.
void QuickMainController::handleColorsApplyToAllSegmentsRequested(int saturation, int brightness, int contrast,
                                                                  int whiteBalance, int exposure, int hue, int red,
                                                                  int green, int blue)
{
    ProjectManager *manager = projectManager();
    // Two questions in a row: first which view shows the edited segment, then which segment handle
    // that view holds. If either has no answer, the method returns before the undo step, with the
    // project untouched.
    QQuickItem *view =
        requestItem("editAreaScrollView_editingSegmentView", [this] { emit editAreaScrollView_editingSegmentView(); });
    QuickSegment *handle =
        view ? requestQSegment("segmentView_getQSegment", [this, view] { emit segmentView_getQSegment(view); })
             : nullptr;
    if (!manager || !handle || !handle->segment())
        return;
    // Playback is paused before any segment changes. Without an engine the edit still goes ahead.
    if (AVEngine *engine = this->engine())
        AVEngine_Pause(engine);
    const QString type = handle->segment()->type();
    // Called once and ahead of the loop, so that the whole batch is undone in one go; inside the
    // loop it would make a step per segment.
    addUndo();
    manager->setModified(true);
    for (int index = 0; index < manager->segmentCount(); ++index) {
        Segment *segment = manager->segmentAt(index);
        if (segment->type() != type)
            continue;
        {
            // Held over all nine setters, so that a thread taking the same mutex sees the old set
            // of colours or the new one, not a mixture. The block ends before the push to the
            // engine, which runs with this lock released.
            std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
            segment->setColorSaturation(saturation);
            segment->setColorBrightness(brightness);
            segment->setColorContrast(contrast);
            segment->setColorWhiteBalance(whiteBalance);
            segment->setColorExposure(exposure);
            segment->setColorHue(hue);
            segment->setColorRed(red);
            segment->setColorGreen(green);
            segment->setColorBlue(blue);
        }
        pushColorAdjustments(segment);
    }
    emit issueUpdate();
    // Both a type missing from the table and a row without a colour text end in the general
    // message: for "MUSIC" it reads "Color settings applied to all MUSIC segments".
    const KindMessages *kind = kindMessages(type);
    //: Only for a kind without colours; %1 is its name as the project file writes it ("MUSIC").
    emit showTextMessage(kind && kind->colorsApplied ? tr(kind->colorsApplied)
                                                     : tr("Color settings applied to all %1 segments").arg(type));
}

void QuickMainController::applyPropertiesToSegments(QVariantList segments, QuickSegment *currentSegment)
{
    Segment *source = currentSegment ? currentSegment->segment() : nullptr;
    ProjectManager *manager = projectManager();
    // Checked before anything else, so that an empty selection neither pauses playback nor leaves
    // an undo step that changes nothing.
    if (!source || segments.isEmpty() || !manager)
        return;
    AVEngine *engine = this->engine();
    if (engine)
        AVEngine_Pause(engine);
    const QString type = source->type();
    addUndo();
    manager->setModified(true);
    AVComposition *composition = this->composition();
    const QSizeF videoSize = composition ? QSizeF(composition->width(), composition->height()) : QSizeF();
    // Sounds have no look: for them only volume and pitch are copied, and copyLook() is skipped.
    const bool sound = type == QLatin1String("MUSIC") || type == QLatin1String("VOICE");
    for (const QVariant &entry : segments) {
        // The entries arrive as untyped variants. One that holds no object, or an object of
        // another class, becomes null here and is skipped below.
        auto *handle = qobject_cast<QuickSegment *>(entry.value<QObject *>());
        Segment *target = handle ? handle->segment() : nullptr;
        if (!target || target == source || target->type() != type)
            continue;
        {
            std::lock_guard<std::recursive_mutex> locker(target->propertiesMutex());
            // A MOVIE target with audio gets volume and pitch and then the look; one without audio
            // gets only the look. The target is asked, not the source.
            if (sound || (type == QLatin1String("MOVIE") && target->hasAudio())) {
                target->setUserMixVolume(source->userMixVolume());
                target->setPitch(source->pitch());
            }
            if (!sound)
                copyLook(source, target, videoSize);
        }
        // Every value goes to the engine in the forms of the full push; what was not copied is sent unchanged.
        setSegmentAVProperties(target);
    }
    emit issueUpdate();
    // A type without a row gets no message, though its edits are done. The number passed to tr()
    // replaces %n and also picks the plural form of the language.
    if (const KindMessages *kind = kindMessages(type))
        emit showTextMessage(tr(kind->propertiesApplied, nullptr, segments.size()));
}

void QuickMainController::showVideoAddressWarningIfPossible()
{
    QSettings settings;
    // A missing key reads as false, so the warning appears on the first call.
    if (settings.value(QStringLiteral("SaveVideoAddressWarning"), false).toBool())
        return;
    emit showAlertMessageWithButtonText(tr("Klipzar only saves the address of the selected video, so the removal of "
                                           "the video in the future could result in project loading error."),
                                        tr("For Your Attention"), tr("Got it"));
    // Stored in the settings, so it also holds for later runs. It is set once the signal has been
    // emitted, without waiting for an answer from the user.
    settings.setValue(QStringLiteral("SaveVideoAddressWarning"), true);
}
