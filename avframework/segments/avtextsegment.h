#pragma once

#include "avframework/core/avcolor.h"
#include "avframework/composition/avlayersegment.h"

#include <atomic>
#include <string>

struct AVMutex;

// Largest text bitmap in pixels (64 MB at four bytes a pixel), whatever the scale; larger boxes are rendered at a
// lower resolution with the same aspect and stretched by the renderer, so the text keeps its place and size.
constexpr long long AVTextSegment_MaxBitmapPixels = 4096LL * 4096LL;

// The engine's text layer: a layer whose picture is a text it renders itself (AVTextBitmap_Create). The bitmap's
// pixel size follows the layer's set scale so that text stays sharp at any size; evaluation then undoes the
// renderer's fit into the composition so that one bitmap pixel covers one output pixel.
//
// Threads and locks:
// - Setters: GUI thread (facade). Each takes the property lock and marks the look changed.
// - resume / suspend / updateAtTime: the drawing or export thread. resume renders under the property lock;
//   updateAtTime hands the bitmap to the texture under the bitmap lock and evaluates under the layer's mutex.
// - Lock order: property lock, then the layer's mutex (setScale); the bitmap lock is taken alone or inside the
//   property lock (resume drops the bitmap through setBitmap).
class AVTextSegment : public AVLayerSegment
{
public:
    // The text box at scale 1 is referenceWidth × referenceHeight pixels (the facade passes the composition's
    // width and half its height). `text` is UTF-8 or null, copied.
    AVTextSegment(const char *text, int referenceWidth, int referenceHeight, int compositionWidth,
                  int compositionHeight, double rangeStart, double rangeDuration);
    ~AVTextSegment() override;

    bool isText() const override;
    void suspend(int mode) override;
    void resume() override;
    void updateAtTime(double time, int passFlag, int playing) override;

    // Takes the bitmap lock around the layer's own hand-over.
    void setBitmap(AVBitmap *bitmap) override;
    // The layer's set scale; the bitmap is rendered again at the new size.
    void setScale(float x, float y) override;
    // A text layer's border is the glyph outline: the width counts in hundredths of the font's pixel size.
    void setBorderWidth(float width) override;
    void setBorderColor(AVColor color) override;
    // Text layers have no rounded picture corners; ignored.
    void setCornerRadius(float radius) override;
    // Follows AVComposition::setSize: the new width and half the new height become the reference size.
    void compositionResized(int width, int height) override;
    AVPoint textReferenceSize() const override;

    // UTF-8 or null (null or empty shows nothing). Copied.
    void setText(const char *text);
    // Nothing for a null family. A family of 128 bytes or more leaves both names as they are; a style of more
    // than 31 bytes is ignored while the family still changes. `style` may be empty, not null.
    void setFontNameStyle(const char *family, const char *style);
    // Font pixel size as a fraction of the composition width.
    void setFontSize(float size);
    void setTextColor(float red, float green, float blue, float alpha);
    // 1 centred, 2 right, anything else left.
    void setAlignment(int alignment);
    // The band behind each line; invisible while alpha is 0.
    void setBackColor(float red, float green, float blue, float alpha);
    // Margin of the band around each line, as a fraction of the composition width.
    void setBackInset(float inset);
    // Rounding of the band, as a fraction of half the band's height.
    void setBackCornerRadius(float radius);
    // The text box at scale 1, pixels.
    void setReferenceSize(int width, int height);

    // Readers; each takes the property lock.
    std::string text() const;
    float fontSize() const;
    AVColor textColor() const;
    int alignment() const;
    AVColor backColor() const;
    float backInset() const;
    float backCornerRadius() const;
    float outlineWidth() const;
    AVColor outlineColor() const;
    std::string fontFamily() const;
    std::string fontStyleName() const;
    int referenceWidth() const;
    int referenceHeight() const;
    bool lookChanged() const;

private:
    // Renders the bitmap for the current look; property lock held.
    void renderLocked();
    // First step of every evaluation: replaces the texture after a render and uploads a waiting bitmap.
    void handOverTexture();
    // Marks the look changed; property lock held.
    void markLookChangedLocked() { m_lookChanged = true; }

    // Atomics: the scale and anchor transitions read them with the layer's mutex held, which must not wait for
    // the property lock (that order would invert setScale's).
    std::atomic<int> m_referenceWidth;
    std::atomic<int> m_referenceHeight;
    AVMutex *m_bitmapLock;
    char *m_text = nullptr;
    float m_fontSize = 0.09375f;
    AVColor m_textColor{1.0f, 1.0f, 1.0f, 1.0f};
    char m_fontFamily[128] = {};
    char m_fontStyleName[32] = {};
    int m_alignment = 0;
    float m_outlineWidth = 0.0f;
    AVColor m_outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    AVColor m_backColor{0.0f, 0.0f, 0.0f, 0.0f};
    float m_backInset = 0.0f;
    float m_backCornerRadius = 0.0f;
    bool m_lookChanged = false;
    bool m_textureStale = false; // under the bitmap lock
    AVMutex *m_propertyLock;
};
