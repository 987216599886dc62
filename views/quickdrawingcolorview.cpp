/*
 * Holds the drawing paint that is chosen (a plain colour, a pattern picture, a linear or radial
 * gradient, or hollow, the rubber) and paints a rounded swatch of it. The constructor reads the
 * choice from the settings and the destructor writes it back. Pattern and gradients share one
 * pixmap, m_pattern, made for the canvas size, so it can be made only once setCanvasSize has given
 * a size. The functions that select a paint set the mode first, then prepare the picture it needs,
 * then ask for a repaint.
 */
#include "views/quickdrawingcolorview.h"

#include "app/services/util.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSettings>

#include <cmath>

namespace {

const QString kGroup = QStringLiteral("DrawingColorView");
const QString kDefaultPattern = QStringLiteral(":/images/texture/01");
constexpr qreal kCornerRadius = 10;
constexpr int kRubberSide = 30;

// The member's present value goes in as the default, so a key that was never stored leaves the
// member as it was.
QColor readColor(const QSettings &store, const QString &key, const QColor &current)
{
    // A stored value that is no colour gives an invalid colour, never the default.
    const QVariant value = store.value(key, current);
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

} // namespace

QuickDrawingColorView::QuickDrawingColorView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    m_hollowBackground = QBrush(QPixmap(QStringLiteral(":/images/drawing/hollow_back")));
    // The backdrop tile is drawn at half its size: one 32 pixels wide would repeat every 16 units.
    m_hollowBackground.setTransform(QTransform::fromScale(0.5, 0.5));
    load();
}

QuickDrawingColorView::~QuickDrawingColorView()
{
    save();
}

// Fills the members directly, so no change signal goes out, and makes no picture. QSettings finds
// its store by the application's organisation and name, which must be set before the first item is
// made.
void QuickDrawingColorView::load()
{
    QSettings store;
    store.beginGroup(kGroup);
    m_mode = store.value(QStringLiteral("Mode"), m_mode).toInt();
    m_modeBeforeHollow = store.value(QStringLiteral("ModeNonHollow"), m_modeBeforeHollow).toInt();
    m_color = readColor(store, QStringLiteral("Color"), m_color);
    m_patternFile = store.value(QStringLiteral("Pattern"), QString()).toString();
    m_linearStartColor = readColor(store, QStringLiteral("LinearStartColor"), m_linearStartColor);
    m_linearEndColor = readColor(store, QStringLiteral("LinearEndColor"), m_linearEndColor);
    m_radialStartColor = readColor(store, QStringLiteral("RadialStartColor"), m_radialStartColor);
    m_radialEndColor = readColor(store, QStringLiteral("RadialEndColor"), m_radialEndColor);
    m_linearStartLocation = store.value(QStringLiteral("LinearStartLocation"), m_linearStartLocation).toPointF();
    m_linearEndLocation = store.value(QStringLiteral("LinearEndLocation"), m_linearEndLocation).toPointF();
    m_radialStartLocation = store.value(QStringLiteral("RadialStartLocation"), m_radialStartLocation).toPointF();
    m_radialEndLocation = store.value(QStringLiteral("RadialEndLocation"), m_radialEndLocation).toPointF();
}

// The keys must match those in load(). Hardness and canvas size are not stored. With several items
// alive, the last one destroyed decides what the next one loads.
void QuickDrawingColorView::save() const
{
    QSettings store;
    store.beginGroup(kGroup);
    store.setValue(QStringLiteral("Mode"), m_mode);
    store.setValue(QStringLiteral("ModeNonHollow"), m_modeBeforeHollow);
    store.setValue(QStringLiteral("Color"), m_color);
    store.setValue(QStringLiteral("Pattern"), m_patternFile);
    store.setValue(QStringLiteral("LinearStartColor"), m_linearStartColor);
    store.setValue(QStringLiteral("LinearEndColor"), m_linearEndColor);
    store.setValue(QStringLiteral("RadialStartColor"), m_radialStartColor);
    store.setValue(QStringLiteral("RadialEndColor"), m_radialEndColor);
    store.setValue(QStringLiteral("LinearStartLocation"), m_linearStartLocation);
    store.setValue(QStringLiteral("LinearEndLocation"), m_linearEndLocation);
    store.setValue(QStringLiteral("RadialStartLocation"), m_radialStartLocation);
    store.setValue(QStringLiteral("RadialEndLocation"), m_radialEndLocation);
}

void QuickDrawingColorView::setCanvasSize(const QSize &size)
{
    if (size == m_canvasSize)
        return;
    m_canvasSize = size;
    // A remembered pattern or gradient is made at the canvas size, known only now.
    if (m_mode == ModePattern)
        readPatternFile();
    else if (m_mode == ModeLinearGradient || m_mode == ModeRadialGradient)
        renderGradientPattern();
    emit canvasSizeChanged();
}

void QuickDrawingColorView::setEmbed(bool embed)
{
    if (embed == m_embed)
        return;
    m_embed = embed;
    emit embedChanged();
}

// Only records the mode and signals it; preparing the picture and repainting are left to the
// caller.
void QuickDrawingColorView::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

// The mode stays as it is, so a colour set during another mode shows once the colour mode is
// selected.
void QuickDrawingColorView::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void QuickDrawingColorView::setPatternFile(const QString &file)
{
    m_patternFile = file;
    readPatternFile();
    update();
}

// Without a file or a canvas size the pattern becomes null, and in pattern mode paint() then shows
// just the backdrop.
void QuickDrawingColorView::readPatternFile()
{
    const int longer = qMax(m_canvasSize.width(), m_canvasSize.height());
    m_pattern = m_patternFile.isEmpty() || longer <= 0 ? QPixmap()
                                                       : QPixmap::fromImage(Util::loadImage(m_patternFile, longer));
}

// Hardness is applied as opacity while painting, so m_pattern need not be made again.
void QuickDrawingColorView::setHardness(float hardness)
{
    m_hardness = hardness;
    update();
}

void QuickDrawingColorView::setColorMode()
{
    setMode(ModeColor);
    update();
}

void QuickDrawingColorView::setPatternMode()
{
    setMode(ModePattern);
    // The default is kept as the chosen file, so it is also what save() stores.
    if (m_patternFile.isEmpty())
        m_patternFile = kDefaultPattern;
    readPatternFile();
    update();
}

void QuickDrawingColorView::setLinearGradientMode()
{
    setMode(ModeLinearGradient);
    // Needs the new mode in place, as renderGradientPattern() picks the kind of gradient from
    // m_mode.
    renderGradientPattern();
    update();
}

void QuickDrawingColorView::setRadialGradientMode()
{
    setMode(ModeRadialGradient);
    renderGradientPattern();
    update();
}

void QuickDrawingColorView::setHollowMode()
{
    // Hollow again keeps the paint to come back to.
    if (m_mode != ModeHollow)
        m_modeBeforeHollow = m_mode;
    setMode(ModeHollow);
    loadRubberPicture();
    update();
}

// Unlike setHollowMode(), leaves m_modeBeforeHollow alone. Going hollow from the colour mode while
// pattern is remembered, restoreNonHollowMode() returns to the pattern here, but to the colour
// after setHollowMode().
void QuickDrawingColorView::setHollowModeStatically()
{
    setMode(ModeHollow);
    loadRubberPicture();
    update();
}

void QuickDrawingColorView::restoreNonHollowMode()
{
    switch (m_modeBeforeHollow) {
    case ModePattern:
        setPatternMode();
        return;
    case ModeLinearGradient:
    case ModeRadialGradient:
        setMode(m_modeBeforeHollow);
        renderGradientPattern();
        break;
    // Takes the colour mode and also any other number read from the settings, so the result is a
    // mode that can be painted.
    default:
        setMode(ModeColor);
        break;
    }
    update();
}

void QuickDrawingColorView::loadRubberPicture()
{
    if (m_rubberPicture.isNull())
        m_rubberPicture = QPixmap(QStringLiteral(":/images/drawing/color_rubber"));
}

void QuickDrawingColorView::setLinearGradientEndLocation(const QPointF &location)
{
    m_linearEndLocation = location;
    renderGradientPattern();
    update();
}

void QuickDrawingColorView::setRadialGradientEndLocation(const QPointF &location)
{
    m_radialEndLocation = location;
    renderGradientPattern();
    update();
}

void QuickDrawingColorView::renderGradientPattern()
{
    if (m_canvasSize.width() <= 0 || m_canvasSize.height() <= 0) {
        m_pattern = QPixmap();
        return;
    }
    const qreal w = m_canvasSize.width();
    const qreal h = m_canvasSize.height();
    QPixmap pattern(m_canvasSize);
    // A new pixmap's content is undefined, and gradient colours with alpha blend with what lies
    // beneath.
    pattern.fill(Qt::transparent);
    QPainter painter(&pattern);
    if (m_mode == ModeRadialGradient) {
        // Locations are fractions of the canvas. At 1920 by 1080, a start of (0.5, 0.5) and an end
        // of (1, 0.5) give the centre (960, 540) and a radius of 960; beyond it the end colour
        // goes on, so the corners are filled too.
        const QPointF centre(m_radialStartLocation.x() * w, m_radialStartLocation.y() * h);
        const QPointF end(m_radialEndLocation.x() * w, m_radialEndLocation.y() * h);
        QRadialGradient gradient(centre, std::hypot(end.x() - centre.x(), end.y() - centre.y()));
        gradient.setColorAt(0, m_radialStartColor);
        gradient.setColorAt(1, m_radialEndColor);
        painter.fillRect(pattern.rect(), gradient);
    } else {
        QLinearGradient gradient(QPointF(m_linearStartLocation.x() * w, m_linearStartLocation.y() * h),
                                 QPointF(m_linearEndLocation.x() * w, m_linearEndLocation.y() * h));
        gradient.setColorAt(0, m_linearStartColor);
        gradient.setColorAt(1, m_linearEndColor);
        painter.fillRect(pattern.rect(), gradient);
    }
    // Ended before the assignment, so that m_pattern shares the pixels; a pixmap still being
    // painted on would be copied whole.
    painter.end();
    m_pattern = pattern;
}

void QuickDrawingColorView::paint(QPainter *painter)
{
    const int w = int(width());
    const int h = int(height());
    const QRectF item(0, 0, w, h);
    painter->save();
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(item, kCornerRadius, kCornerRadius);
    painter->setClipPath(rounded);
    painter->fillPath(rounded, m_hollowBackground);
    // Set after the backdrop is filled, which therefore stays opaque and shows through the paint:
    // at hardness 0.25 an opaque colour covers it by a quarter.
    painter->setOpacity(double(m_hardness));
    if ((m_mode == ModePattern || m_mode == ModeLinearGradient || m_mode == ModeRadialGradient)
        && !m_pattern.isNull() && w > 0 && h > 0) {
        // The largest part of the pattern with the swatch's shape, from its middle: no distortion.
        const QRectF source = Util::fitSizeInRect(QRectF(m_pattern.rect()), float(w), float(h));
        painter->drawPixmap(item, m_pattern, source);
    } else if (m_mode == ModeColor) {
        painter->setPen(Qt::NoPen);
        painter->fillRect(item, m_color);
    } else if (m_mode == ModeHollow && !m_rubberPicture.isNull()) {
        // Centred at a fixed size: an item 50 wide puts the picture at x 10, one 20 wide at -5,
        // where the clip cuts off what sticks out.
        painter->drawPixmap(QRect((w - kRubberSide) / 2, (h - kRubberSide) / 2, kRubberSide, kRubberSide),
                            m_rubberPicture);
    }
    painter->restore();
}
