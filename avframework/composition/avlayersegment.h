#pragma once

#include "avframework/core/avcolor.h"
#include "avframework/core/avpoint.h"
#include "avframework/composition/avsegment.h"

#include <atomic>
#include <cstdint>

struct AVBitmap;
struct AVTexture2D;
class AVLayerPlanes;

constexpr int AVLayerSegment_EffectCount = 20;

// Colour-effect indices of a layer; the composition passes 0..8 on to the renderer.
enum AVLayerEffectIndex {
    AVLayerEffectIndex_Saturation = 0,
    AVLayerEffectIndex_Brightness,
    AVLayerEffectIndex_Contrast,
    AVLayerEffectIndex_WhiteBalance,
    AVLayerEffectIndex_Exposure,
    AVLayerEffectIndex_Hue,
    AVLayerEffectIndex_Red,
    AVLayerEffectIndex_Green,
    AVLayerEffectIndex_Blue,
};

// Feathering edges: X0 (left), Y0 (top), X1 (right), Y1 (bottom).
enum AVFeatheringEdge {
    AVFeathering_X0 = 0,
    AVFeathering_Y0,
    AVFeathering_X1,
    AVFeathering_Y1,
};

// How a text box of the layer's reference size, at the layer's set scale, fits the composition. The scale and
// anchor transitions of text layers and the text segment's own placement use it.
struct AVTextBoxFit {
    bool valid;            // false when a side is 0, so that there is nothing to fit
    float referenceWidth;  // Rw: the text box at scale 1, pixels
    float referenceHeight; // Rh
    float width;           // w = trunc(set scale x · Rw), negative when mirrored
    float height;          // h = trunc(set scale y · Rh), negative when mirrored
    float fittedWidth;     // Fw: |w| × |h| fitted into the composition keeping its aspect
    float fittedHeight;    // Fh
};

// Every engine segment that is drawn. Each animatable property exists twice: the set value, which the facade
// writes, and the current value, which updateAtTime recomputes for the time being drawn.
//
// Threads and locks:
// - Set values of animatable properties, the composition size and the transition sets: written on the GUI thread
//   under the segment's mutex (each setter takes it); read under it by updateAtTime. Their getters do not lock:
//   call them on the thread that sets them or with the mutex held (transitions do).
// - Current values: the drawing (or export) thread only; written under the mutex by updateAtTime.
// - Single-word look values (border width, radii, opacities, flags, integers, the change stamp): atomics, any
//   thread.
// - Colours and the shadow offset: more than one word, so setters and getters take the mutex. Never call these
//   getters with the mutex held.
class AVLayerSegment : public AVSegment
{
public:
    AVLayerSegment(int compositionWidth, int compositionHeight, double rangeStart, double rangeDuration = 0.0);
    ~AVLayerSegment() override;

    bool isVisual() const override;
    void seek(int reset, double time) override;
    // Drawing thread: nothing unless the layer covers t and has a picture; then, under the mutex, every current
    // value is reset to its set value and the transition sets are applied at t - start.
    void updateAtTime(double time, int passFlag, int playing) override;

    // Any thread, under the subclass's own lock. Takes ownership of `bitmap` (null drops the current one) and
    // records its size as the picture size; uploading is the drawing thread's.
    virtual void setBitmap(AVBitmap *bitmap);
    AVBitmap *bitmap() const { return m_bitmap; }
    int pictureWidth() const { return m_pictureWidth.load(std::memory_order_acquire); }
    int pictureHeight() const { return m_pictureHeight.load(std::memory_order_acquire); }
    bool hasPicture() const { return pictureWidth() != 0 && pictureHeight() != 0; }

    // Orientation of the source in degrees; 0 unless the source is turned (pictures and videos).
    virtual int rotation() const;

    // The composition's size in pixels, as given at construction and by AVComposition::setSize; takes the mutex.
    void setCompositionSize(int width, int height);
    int compositionWidth() const { return m_compositionWidth; }
    int compositionHeight() const { return m_compositionHeight; }
    // GUI thread, after setCompositionSize from AVComposition::setSize: subclasses that lay out or decode for the
    // composition's size (text, video) follow it here. The base layer has nothing to follow.
    virtual void compositionResized(int width, int height);
    // GUI thread, from AVComposition::setOutputFrameRate: video layers fit their frame skipping to the rate the
    // composition is drawn at (an export's rate, or the preview's). The base layer has nothing to follow.
    virtual void compositionFrameRateChanged(int framesPerSecond);
    // GUI thread, from AVComposition::setSize and when the segment joins the composition: whether an export owns
    // the composition. Video layers stop skipping frames while it does. The base layer has nothing to follow.
    virtual void compositionExportingChanged(bool exporting);

    // Text layers: the text box at scale 1, pixels. The facade gives every text layer the composition's width and
    // half its height, which is what the base answers; call with the mutex held or on the GUI thread.
    virtual AVPoint textReferenceSize() const;
    AVTextBoxFit textBoxFit() const;

    // Set values (each takes the mutex).
    void setAnchor(float x, float y);
    void setTranslation(float x, float y);
    virtual void setScale(float x, float y);
    void setRotation(float degrees);
    void setRotationX(float degrees);
    void setRotationY(float degrees);
    // Stored clamped to [0, 1].
    void setTransparency(float value);
    void setCropTopLeft(float x, float y);
    void setCropBottomRight(float x, float y);
    void setFeathering(int edge, float value);
    void setPointOffset(int corner, float x, float y);
    // Indices outside 0..19 are ignored.
    void setEffectColor(int index, int value);

    AVPoint anchor() const { return m_set.anchor; }
    AVPoint translation() const { return m_set.translation; }
    AVPoint scale() const { return m_set.scale; }
    float rotationDegrees() const { return m_set.rotation; }
    float rotationXDegrees() const { return m_set.rotationX; }
    float rotationYDegrees() const { return m_set.rotationY; }
    float transparency() const { return m_set.transparency; }
    AVPoint cropTopLeft() const { return m_set.cropTopLeft; }
    AVPoint cropBottomRight() const { return m_set.cropBottomRight; }
    // 0 for an edge outside 0..3, a corner outside 0..3 or an index outside 0..19.
    float feathering(int edge) const;
    AVPoint pointOffset(int corner) const;
    int effectColor(int index) const;

    // Look values.
    virtual void setBorderWidth(float width);
    virtual void setBorderColor(AVColor color);
    virtual void setCornerRadius(float radius);
    virtual void setShadowOpacity(float opacity);
    virtual void setShadowOffset(float x, float y);
    void setBorderStroke(bool enabled);
    void setBorderStrokeTolerance(int tolerance);
    void setBorderStrokeStrength(int strength);
    void setShadowRadius(float radius);
    void setShadowColor(AVColor color);
    void setPerspectiveEnabled(bool enabled);
    // The chroma-key setters renew the change stamp: the renderer rebuilds its keyed masks.
    void setChromaKeyEnabled(bool enabled);
    void setChromaKeySensitivity(int sensitivity);
    void setChromaKeySmoothing(int smoothing);
    void setChromaKeyColor(AVColor color);

    float borderWidth() const { return m_borderWidth.load(std::memory_order_relaxed); }
    AVColor borderColor() const;
    bool borderStroke() const { return m_borderStroke.load(std::memory_order_relaxed); }
    int borderStrokeTolerance() const { return m_borderStrokeTolerance.load(std::memory_order_relaxed); }
    int borderStrokeStrength() const { return m_borderStrokeStrength.load(std::memory_order_relaxed); }
    float cornerRadius() const { return m_cornerRadius.load(std::memory_order_relaxed); }
    float shadowOpacity() const { return m_shadowOpacity.load(std::memory_order_relaxed); }
    AVPoint shadowOffset() const;
    float shadowRadius() const { return m_shadowRadius.load(std::memory_order_relaxed); }
    AVColor shadowColor() const;
    bool perspectiveEnabled() const { return m_perspectiveEnabled.load(std::memory_order_relaxed); }
    bool chromaKeyEnabled() const { return m_chromaKeyEnabled.load(std::memory_order_relaxed); }
    int chromaKeySensitivity() const { return m_chromaKeySensitivity.load(std::memory_order_relaxed); }
    int chromaKeySmoothing() const { return m_chromaKeySmoothing.load(std::memory_order_relaxed); }
    AVColor chromaKeyColor() const;

    // Current values: drawing thread (transitions write them while updateAtTime holds the mutex).
    void setCurrentAnchor(float x, float y) { m_current.anchor = AVPoint{x, y}; }
    void setCurrentTranslation(float x, float y) { m_current.translation = AVPoint{x, y}; }
    void setCurrentScale(float x, float y) { m_current.scale = AVPoint{x, y}; }
    void setCurrentRotation(float degrees) { m_current.rotation = degrees; }
    void setCurrentRotationX(float degrees) { m_current.rotationX = degrees; }
    void setCurrentRotationY(float degrees) { m_current.rotationY = degrees; }
    void setCurrentTransparency(float value);
    void setCurrentCropTopLeft(float x, float y) { m_current.cropTopLeft = AVPoint{x, y}; }
    void setCurrentCropBottomRight(float x, float y) { m_current.cropBottomRight = AVPoint{x, y}; }
    void setCurrentFeathering(int edge, float value);
    void setCurrentPointOffset(int corner, float x, float y);
    void setCurrentEffectColor(int index, int value);

    AVPoint currentAnchor() const { return m_current.anchor; }
    AVPoint currentTranslation() const { return m_current.translation; }
    AVPoint currentScale() const { return m_current.scale; }
    float currentRotation() const { return m_current.rotation; }
    float currentRotationX() const { return m_current.rotationX; }
    float currentRotationY() const { return m_current.rotationY; }
    float currentTransparency() const { return m_current.transparency; }
    AVPoint currentCropTopLeft() const { return m_current.cropTopLeft; }
    AVPoint currentCropBottomRight() const { return m_current.cropBottomRight; }
    float currentFeathering(int edge) const;
    AVPoint currentPointOffset(int corner) const;
    // 0 for an index outside 0..19.
    int currentEffectColor(int index) const;

    // With the mutex held: copies every set value into its current value (the text segment places itself first).
    void resetCurrentValues();

    // The stamp moves whenever the picture or the chroma key changes, so that the renderer can keep work derived
    // from the picture until then. 0 stamps now (monotonic microseconds).
    void markChanged(int64_t stamp = 0);
    int64_t changeStamp() const { return m_changeStamp.load(std::memory_order_acquire); }
    void setHasAlpha(bool hasAlpha) { m_hasAlpha.store(hasAlpha, std::memory_order_relaxed); }
    bool hasAlpha() const { return m_hasAlpha.load(std::memory_order_relaxed); }

    // --- Texture (avlayersegment_texture.cpp) ------------------------------------------------------------------
    // Drawing thread, with its GL context current. The picture's texture, owned by the layer; null while none.
    AVTexture2D *texture() const { return m_texture; }
    // Uploads `pixels` (4 bytes a pixel, blue, green, red, alpha, premultiplied, rows tightly packed) as a
    // width x height picture, creating the texture when missing; null pixels destroy the texture and clear the
    // picture size. The change stamp becomes `stamp`, or now when it is 0; the colour flag is the video frame's,
    // unused here. Video segments override it with their plane uploads.
    virtual void updateAVTextureWithData(const uint8_t *pixels, int width, int height, int colorFlag,
                                         int64_t stamp);
    // Uploads the bitmap at the picture size, creating the texture when missing; without a bitmap destroys the
    // texture and clears the picture size. Stamps now.
    virtual void uploadBitmap();
    // The planes the renderer draws: plane 0 is the texture; video segments add their chroma planes.
    virtual const AVTexture2D *texturePlane(int plane) const;
    // The part of the plane textures that holds the picture; 0 x 0 means the whole texture.
    virtual void planeSourceSize(int *width, int *height) const;
    // Video segments: the plane textures they fill frame after frame; null for other layers.
    virtual AVLayerPlanes *videoPlanes() { return nullptr; }

protected:
    // The size of the picture last set or uploaded; 0 × 0 when there is none.
    void setPictureSize(int width, int height);

private:
    // Every animatable property, once as set and once as current.
    struct Values {
        AVPoint anchor{0.5f, 0.5f};
        AVPoint pointOffsets[4] = {};
        AVPoint translation{0.0f, 0.0f};
        AVPoint scale{1.0f, 1.0f};
        float rotation = 0.0f;
        float rotationX = 0.0f;
        float rotationY = 0.0f;
        float transparency = 0.0f;
        AVPoint cropTopLeft{0.0f, 0.0f};
        AVPoint cropBottomRight{1.0f, 1.0f};
        float feathering[4] = {};
        int effects[AVLayerSegment_EffectCount] = {};
    };

    static Values zeroValues();
    // Destroys the texture (GL thread); without a current GL context it is left to the context, with a log line.
    void releaseTexture();

    Values m_set;
    Values m_current; // all 0 until the first updateAtTime; a layer is never drawn before it

    int m_compositionWidth;
    int m_compositionHeight;

    AVBitmap *m_bitmap = nullptr;
    AVTexture2D *m_texture = nullptr; // drawing thread
    std::atomic<int> m_pictureWidth{0};
    std::atomic<int> m_pictureHeight{0};

    std::atomic<bool> m_perspectiveEnabled{false};
    std::atomic<float> m_borderWidth{0.0f};
    AVColor m_borderColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::atomic<bool> m_borderStroke{false};
    std::atomic<int> m_borderStrokeTolerance{0};
    std::atomic<int> m_borderStrokeStrength{0};
    std::atomic<float> m_cornerRadius{0.0f};
    std::atomic<float> m_shadowOpacity{0.0f};
    AVPoint m_shadowOffset{0.0f, 0.0f};
    std::atomic<float> m_shadowRadius{0.0f};
    AVColor m_shadowColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::atomic<bool> m_chromaKeyEnabled{false};
    std::atomic<int> m_chromaKeySensitivity{0};
    std::atomic<int> m_chromaKeySmoothing{0};
    AVColor m_chromaKeyColor{0.0f, 0.0f, 0.0f, 1.0f};

    std::atomic<int64_t> m_changeStamp{0};
    std::atomic<bool> m_hasAlpha{false};
};
