/*
 * Holds a title's text and style as properties of its segment and paints its label on the timeline
 * strip. The constructors fill the map first and then queue a loading task, which shares the guard
 * m_tasks with the segment so that the destructor and stopLoadingTasks can cancel it and wait.
 * Getters fall back to the defaults below when a property is absent. The font size is kept
 * relative to a video width and becomes pixels only in fontSize.
 */
#include "project/segments/textsegment.h"

#include "project/storage/projectmanager.h"
#include "project/segments/segmentcover.h"
#include "project/model/segmentkeys.h"
#include "project/model/segmentlistener.h"
#include "project/segments/segmentloadingtasks.h"
#include "project/model/segmenttaskguard.h"
#include "project/segments/userhabits.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace K = SegmentKeys;

namespace {

const QString kTextType = QStringLiteral("TEXT");
// These apply when a property is absent from the map. The table in UserHabits repeats the same
// size, font, alignment and colours for titles built with habits, so a change here must be made
// there too.
constexpr float kDefaultFontSize = 80;
constexpr QRgb kDefaultColor = 0xFFFFFFFF;
constexpr int kDefaultAlignment = 1;
constexpr QRgb kDefaultBackColor = 0x00FF00FF;
constexpr QRgb kDefaultBorderColor = 0xFFFFFF00;

// Aspect presets of the project (ProjectManager::resolution).
constexpr int kPreset16by9 = 1;
constexpr int kPresetSquare = 2;

} // namespace

const QString TextSegment::kDefaultFontName = QStringLiteral("Helvetica");

TextSegment::TextSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew)
    : LayerSegment(std::move(properties), listener)
    , m_tasks(SegmentTaskGuard::create())
{
    setNew(isNew);
    // Queued last, because the task receives this and may start on another thread at once.
    queueTextLoadingTask();
}

TextSegment::TextSegment(const QString &text, SegmentListener *listener, const UserHabits *habits, float start,
                         float length)
    : LayerSegment(listener)
    , m_tasks(SegmentTaskGuard::create())
{
    setText(text);
    setType(kTextType);
    setRangeStart(start);
    setDuration(length);
    // Without habits the style properties stay unset and the getters answer with their defaults.
    if (habits)
        habits->applyHabitsToTextSegment(this);
    queueTextLoadingTask();
}

TextSegment::TextSegment(const Segment *other, SegmentListener *listener, float start)
    : LayerSegment(other, listener, start)
    , m_tasks(SegmentTaskGuard::create())
{
    // The source may be any kind of Segment, so the type is set again after the copy.
    setType(kTextType);
    queueTextLoadingTask();
}

TextSegment::~TextSegment()
{
    // Must finish before any member is destroyed, since a running task still holds a pointer to
    // this segment.
    m_tasks->cancelAndWait();
}

bool TextSegment::stopLoadingTasks(int timeoutMs)
{
    return m_tasks->cancelAndWait(timeoutMs);
}

void TextSegment::queueTextLoadingTask()
{
    // A segment without a listener gets no task; isLoaded and isReady are true regardless.
    if (listener())
        SegmentLoadingTask::queue(new TextLoadingTask(this, m_tasks));
}

// ---- Values ----

QString TextSegment::text() const { return stringProperty(properties(), K::Text, QString()); }
void TextSegment::setText(const QString &text) { setStringProperty(properties(), K::Text, text); }

float TextSegment::referenceWidth(int aspectPreset, bool landscape)
{
    if (aspectPreset == kPresetSquare)
        return 640;
    if (aspectPreset == kPreset16by9)
        return landscape ? 1280 : 720;
    return landscape ? 640 : 480;
}

float TextSegment::fontSize(const QSizeF &videoSize) const
{
    float reference = referenceWidth(kPreset16by9, true);
    if (SegmentListener *listener = this->listener()) {
        if (ProjectManager *manager = listener->projectManager())
            reference = referenceWidth(manager->resolution(), manager->direction());
    }
    // The reference width is picked in three steps: 1280 by default, the project's width when a
    // manager is reachable, and the stored video width when there is one. A size of 80 chosen for
    // a 1280 wide video gives 1920 / 1280 * 80 = 120 at a width of 1920.
    const QSizeF chosenFor = sizeProperty(properties(), K::VideoSize, QSizeF(-1, -1));
    if (chosenFor.width() > 0 && chosenFor.height() > 0)
        reference = float(chosenFor.width());
    return float(videoSize.width()) / reference * floatProperty(properties(), K::FontSize, kDefaultFontSize);
}

void TextSegment::setFontSize(const QSizeF &videoSize, float size)
{
    // Size and video size belong together: replacing one alone would change the proportion that
    // fontSize computes.
    setSizeProperty(properties(), K::VideoSize, videoSize);
    setFloatProperty(properties(), K::FontSize, size);
}

// Leaves any stored "VideoSize" in place, so the new number is then read against that earlier
// width.
void TextSegment::setStoredFontSize(float size) { setFloatProperty(properties(), K::FontSize, size); }
QString TextSegment::fontName() const { return stringProperty(properties(), K::FontName, kDefaultFontName); }
void TextSegment::setFontName(const QString &name) { setStringProperty(properties(), K::FontName, name); }
QString TextSegment::fontStyle() const { return stringProperty(properties(), K::FontStyle, QString()); }
void TextSegment::setFontStyle(const QString &style) { setStringProperty(properties(), K::FontStyle, style); }
QRgb TextSegment::color() const { return colorProperty(properties(), K::Color, kDefaultColor); }
void TextSegment::setColor(QRgb color) { setColorProperty(properties(), K::Color, color); }
int TextSegment::alignment() const { return intProperty(properties(), K::Alignment, kDefaultAlignment); }
void TextSegment::setAlignment(int alignment) { setIntProperty(properties(), K::Alignment, alignment); }

QRgb TextSegment::backColor() const { return colorProperty(properties(), K::BackColor, kDefaultBackColor); }

void TextSegment::setBackColor(int red, int green, int blue, int alpha)
{
    // Out-of-range channels are clamped before packing, so 300 becomes 255 and cannot spill into a
    // neighbouring byte.
    setColorProperty(properties(), K::BackColor,
                     qRgba(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255), qBound(0, alpha, 255)));
}

// Forces the colour opaque: the default 0x00FF00FF is returned as 0xFFFF00FF.
QRgb TextSegment::backColorRgb() const { return backColor() | 0xFF000000u; }

void TextSegment::setBackColorRgb(QRgb rgb)
{
    // With no stored plate colour the alpha kept here is the default's 0, so setting a colour
    // alone leaves the plate transparent.
    setBackColor(qRed(rgb), qGreen(rgb), qBlue(rgb), qAlpha(backColor()));
}

float TextSegment::backColorAlpha() const { return float(qAlpha(backColor())) / 255.0f; }

void TextSegment::setBackColorAlpha(float alpha)
{
    const QRgb current = backColor();
    // The product is truncated: 0.5 becomes 127 and reads back as about 0.498. An alpha of 1.2
    // gives 306, which setBackColor clamps to 255.
    setBackColor(qRed(current), qGreen(current), qBlue(current), int(alpha * 255));
}

float TextSegment::backInset() const { return floatProperty(properties(), K::BackInset, 0); }
void TextSegment::setBackInset(float inset) { setFloatProperty(properties(), K::BackInset, inset); }
float TextSegment::backCorner() const { return floatProperty(properties(), K::BackCorner, 0); }
void TextSegment::setBackCorner(float corner) { setFloatProperty(properties(), K::BackCorner, corner); }

// ---- Answers ----

bool TextSegment::isLoaded() const { return true; }
bool TextSegment::isReady() const { return true; }

QRgb TextSegment::borderColor() const
{
    // The base class is asked only when a colour is stored, so that its own fallback cannot
    // replace the title's.
    if (!properties()->contains(K::BorderColor))
        return kDefaultBorderColor;
    return LayerSegment::borderColor();
}

LayerProperties TextSegment::defaultLayerProperties(const QSizeF &destinationSize) const
{
    LayerProperties placement;
    // The layer's position is the middle of the destination, (640, 360) for 1280 x 720.
    placement.position = QPointF(destinationSize.width() * 0.5, destinationSize.height() * 0.5);
    placement.xscale = 1.0f;
    placement.yscale = 0.5f;
    return placement;
}

void TextSegment::drawThumbnail(QPainter *painter, const QRect &rect, int, float)
{
    SegmentListener *listener = this->listener();
    if (rect.isEmpty() || !listener)
        return;
    painter->save();
    const int margin = int(listener->coverLabelMargin());
    const QRect area = rect.adjusted(margin, 0, -margin, 0);
    // The margins can use up a narrow strip. The painter is already saved here, so this exit has
    // to restore it.
    if (area.isEmpty()) {
        painter->restore();
        return;
    }

    QString label = text();
    if (label.isEmpty())
        label = listener->noTextPlaceholderText();

    QFont font;
    font.setStyleHint(QFont::System, QFont::PreferDefault);
    if (!fontName().isEmpty())
        font.setFamily(fontName());
    if (!fontStyle().isEmpty())
        font.setStyleName(fontStyle());
    // At least 1, because a pixel size must be above 0.
    int size = std::max(int(listener->coverLabelFontSize()), 1);
    font.setPixelSize(size);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    // Shrink to fit the width, but never below a fifth of the strip's height.
    while (QFontMetrics(font).boundingRect(area, flags, label).width() > area.width()
           && size - 1 > 0.2 * rect.height()) {
        // For a strip 50 high the bound is 10, so shrinking stops at size 11, the last one whose
        // next step is not above 10.
        --size;
        font.setPixelSize(size);
    }

    // Taken after the loop, so that the cut lines are measured at the final size. Each line is
    // elided by itself, since elidedText treats its input as a single line.
    const QFontMetrics metrics(font);
    QStringList lines = label.split(QRegularExpression(QStringLiteral("[\\r\\n]")));
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, area.width());
    const QString shown = lines.join(QLatin1Char('\n'));

    painter->setFont(font);
    // The callback only draws the text, so the font must already be set; it captures locals by
    // reference and is valid only during this call.
    SegmentCover::drawTwoToneLabel(this, painter, [&] { painter->drawText(area, flags, shown); });
    painter->restore();
}
