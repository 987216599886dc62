#include "avframework/segments/avtextsegment.h"

#include "avframework/core/avbitmap.h"
#include "avframework/segments/avframework_qt_imp_text.h"
#include "avframework/core/avmutex.h"
#include "avframework/core/avrect.h"
#include "avframework/core/avtime.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Load status of a text whose bitmap could not be made.
constexpr int kTextBitmapFailed = -113;

// What OpenGL ES 3.0 guarantees, for a render with no GL context current (the driver's limit is unknown then).
constexpr int kGuaranteedTextureSize = 2048;

int currentMaxTextureSize()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return kGuaranteedTextureSize;
    GLint size = 0;
    context->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size > 0 ? int(size) : kGuaranteedTextureSize;
}

// The pixel size of the bitmap for a box of `width` × `height` (absolute values): at most `maxSide` a side and
// AVTextSegment_MaxBitmapPixels in all, scaled down evenly so that the aspect stays.
void bitmapSize(float width, float height, int maxSide, int *bitmapWidth, int *bitmapHeight)
{
    double factor = 1.0;
    if (width > maxSide || height > maxSide)
        factor = double(maxSide) / double(std::max(width, height));
    const double pixels = double(width) * double(height) * factor * factor;
    if (pixels > double(AVTextSegment_MaxBitmapPixels))
        factor *= std::sqrt(double(AVTextSegment_MaxBitmapPixels) / pixels);
    // A thin box keeps at least one row or column.
    const auto side = [factor](float length) { return length > 0 ? std::max(1, int(length * factor)) : 0; };
    *bitmapWidth = side(width);
    *bitmapHeight = side(height);
}

char *copyText(const char *text)
{
    if (!text)
        return nullptr;
    const size_t length = std::strlen(text);
    auto *copy = static_cast<char *>(std::malloc(length + 1));
    if (copy)
        std::memcpy(copy, text, length + 1);
    return copy;
}

} // namespace

AVTextSegment::AVTextSegment(const char *text, int referenceWidth, int referenceHeight, int compositionWidth,
                             int compositionHeight, double rangeStart, double rangeDuration)
    : AVLayerSegment(compositionWidth, compositionHeight, rangeStart, rangeDuration),
      m_referenceWidth(referenceWidth),
      m_referenceHeight(referenceHeight),
      m_bitmapLock(AVMutex_Create()),
      m_propertyLock(AVMutex_Create())
{
    // Nothing to wait for: the text renders on the first resume in the composition's window.
    setLoadStatus(0);
    setText(text);
}

AVTextSegment::~AVTextSegment()
{
    std::free(m_text);
    AVMutex_Destroy(m_bitmapLock);
    AVMutex_Destroy(m_propertyLock);
}

bool AVTextSegment::isText() const
{
    return true;
}

void AVTextSegment::suspend(int mode)
{
    AVLayerSegment::suspend(mode);
    AVMutexLocker lock(m_bitmapLock);
    // The composition suspends every segment outside its window on every frame: only real work renews the
    // layer's change stamp.
    if (!bitmap() && !texture())
        return;
    AVLayerSegment::setBitmap(nullptr);
    uploadBitmap();
    m_textureStale = false;
}

void AVTextSegment::resume()
{
    AVLayerSegment::resume();
    AVMutexLocker lock(m_propertyLock);
    if (!m_lookChanged && (bitmap() || texture()))
        return;
    renderLocked();
}

void AVTextSegment::renderLocked()
{
    setBitmap(nullptr);
    if (m_text && *m_text) {
        // The bitmap follows the size of the scaled box whatever the sign of the scale (a mirrored text is still
        // drawn), within what the GPU and memory allow.
        const AVPoint scale = AVLayerSegment::scale();
        const float boxWidth = std::fabs(std::trunc(scale.x * float(m_referenceWidth.load())));
        const float boxHeight = std::fabs(std::trunc(scale.y * float(m_referenceHeight.load())));
        int width = 0, height = 0;
        bitmapSize(boxWidth, boxHeight, currentMaxTextureSize(), &width, &height);
        // The glyphs shrink with the bitmap when it is capped, so the text still fills the same part of the box.
        const double detail = boxWidth > 0 ? double(width) / double(boxWidth) : 1.0;
        const float cw = float(compositionWidth());
        const int fontPixelSize = int(std::trunc(m_fontSize * cw * detail));
        AVBitmap *rendered = AVTextBitmap_Create(
            width, height, m_text, fontPixelSize, m_fontFamily, m_fontStyleName, m_alignment, m_textColor,
            m_outlineWidth, m_outlineColor, m_backColor, float(m_backInset * cw * detail), m_backCornerRadius);
        setBitmap(rendered);
        setLoadStatus(rendered ? 0 : kTextBitmapFailed);
    }
    m_lookChanged = false;
    AVMutexLocker lock(m_bitmapLock);
    m_textureStale = true;
}

void AVTextSegment::handOverTexture()
{
    AVMutexLocker lock(m_bitmapLock);
    if (m_textureStale) {
        updateAVTextureWithData(nullptr, 0, 0, 0, 0);
        m_textureStale = false;
    }
    if (texture() || !bitmap())
        return;
    uploadBitmap();
    AVLayerSegment::setBitmap(nullptr);
}

void AVTextSegment::updateAtTime(double time, int, int)
{
    handOverTexture();
    const double start = rangeStart();
    if (!texture() || time < start || time >= start + rangeDuration() || !hasPicture())
        return;

    AVMutexLocker lock(mutex());
    resetCurrentValues();
    const AVPoint b = AVLayerSegment::scale();
    const float cw = float(compositionWidth());
    const float ch = float(compositionHeight());
    const float w = std::trunc(b.x * float(m_referenceWidth.load()));
    const float h = std::trunc(b.y * float(m_referenceHeight.load()));
    if (w != 0 && h != 0 && cw > 0 && ch > 0) {
        // The renderer fits every picture into the composition; this scale undoes that fit so that the box is
        // drawn at its own pixel size. The fit is the picture's: a bitmap capped below the box's size has (nearly)
        // its aspect, and fitting the exact picture keeps the box's size on screen exact. A negative set scale
        // keeps mirroring.
        const AVRect fitted = AVRect_FitSize(float(pictureWidth()), float(pictureHeight()), 0, 0, cw, ch);
        setCurrentScale(w / fitted.width, h / fitted.height);
        // Keeps the anchor at its place in the text box rather than in the fitted picture. The y term uses half
        // the composition height: the box's own reference height.
        const AVPoint a = anchor();
        const AVPoint t0 = translation();
        setCurrentTranslation(t0.x - ((0.5f - a.x) * cw - (0.5f - a.x) * fitted.width) / cw,
                              t0.y - ((0.5f - a.y) * ch * 0.5f - (0.5f - a.y) * fitted.height) / ch);
    }
    applyTransitionSetsLocked(time - start);
}

void AVTextSegment::setBitmap(AVBitmap *newBitmap)
{
    AVMutexLocker lock(m_bitmapLock);
    AVLayerSegment::setBitmap(newBitmap);
}

void AVTextSegment::setScale(float x, float y)
{
    AVMutexLocker lock(m_propertyLock);
    AVLayerSegment::setScale(x, y);
    markLookChangedLocked();
}

void AVTextSegment::setBorderWidth(float width)
{
    AVMutexLocker lock(m_propertyLock);
    m_outlineWidth = width;
    markLookChangedLocked();
}

void AVTextSegment::setBorderColor(AVColor color)
{
    AVMutexLocker lock(m_propertyLock);
    m_outlineColor = color;
    markLookChangedLocked();
}

void AVTextSegment::setCornerRadius(float)
{
}

void AVTextSegment::compositionResized(int width, int height)
{
    setReferenceSize(width, height / 2);
}

AVPoint AVTextSegment::textReferenceSize() const
{
    return AVPoint{float(m_referenceWidth.load()), float(m_referenceHeight.load())};
}

void AVTextSegment::setText(const char *text)
{
    char *copy = copyText(text);
    if (text && !copy)
        qWarning() << "Text segment" << id() << ": out of memory for its text; it shows nothing";
    AVMutexLocker lock(m_propertyLock);
    std::free(m_text);
    m_text = copy;
    markLookChangedLocked();
}

void AVTextSegment::setFontNameStyle(const char *family, const char *style)
{
    if (!family)
        return;
    const size_t familyLength = std::strlen(family);
    if (familyLength >= sizeof(m_fontFamily))
        return;
    AVMutexLocker lock(m_propertyLock);
    std::memcpy(m_fontFamily, family, familyLength + 1);
    if (style) {
        const size_t styleLength = std::strlen(style);
        if (styleLength < sizeof(m_fontStyleName))
            std::memcpy(m_fontStyleName, style, styleLength + 1);
    }
    markLookChangedLocked();
}

void AVTextSegment::setFontSize(float size)
{
    AVMutexLocker lock(m_propertyLock);
    m_fontSize = size;
    markLookChangedLocked();
}

void AVTextSegment::setTextColor(float red, float green, float blue, float alpha)
{
    AVMutexLocker lock(m_propertyLock);
    m_textColor = AVColor{red, green, blue, alpha};
    markLookChangedLocked();
}

void AVTextSegment::setAlignment(int alignment)
{
    AVMutexLocker lock(m_propertyLock);
    m_alignment = alignment;
    markLookChangedLocked();
}

void AVTextSegment::setBackColor(float red, float green, float blue, float alpha)
{
    AVMutexLocker lock(m_propertyLock);
    m_backColor = AVColor{red, green, blue, alpha};
    markLookChangedLocked();
}

void AVTextSegment::setBackInset(float inset)
{
    AVMutexLocker lock(m_propertyLock);
    m_backInset = inset;
    markLookChangedLocked();
}

void AVTextSegment::setBackCornerRadius(float radius)
{
    AVMutexLocker lock(m_propertyLock);
    m_backCornerRadius = radius;
    markLookChangedLocked();
}

void AVTextSegment::setReferenceSize(int width, int height)
{
    AVMutexLocker lock(m_propertyLock);
    m_referenceWidth.store(width);
    m_referenceHeight.store(height);
    markLookChangedLocked();
}

std::string AVTextSegment::text() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_text ? std::string(m_text) : std::string();
}

float AVTextSegment::fontSize() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_fontSize;
}

AVColor AVTextSegment::textColor() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_textColor;
}

int AVTextSegment::alignment() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_alignment;
}

AVColor AVTextSegment::backColor() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_backColor;
}

float AVTextSegment::backInset() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_backInset;
}

float AVTextSegment::backCornerRadius() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_backCornerRadius;
}

float AVTextSegment::outlineWidth() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_outlineWidth;
}

AVColor AVTextSegment::outlineColor() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_outlineColor;
}

std::string AVTextSegment::fontFamily() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_fontFamily;
}

std::string AVTextSegment::fontStyleName() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_fontStyleName;
}

int AVTextSegment::referenceWidth() const
{
    return m_referenceWidth.load();
}

int AVTextSegment::referenceHeight() const
{
    return m_referenceHeight.load();
}

bool AVTextSegment::lookChanged() const
{
    AVMutexLocker lock(m_propertyLock);
    return m_lookChanged;
}
