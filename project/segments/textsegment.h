#pragma once

#include "project/model/layersegment.h"

#include <memory>

class SegmentTaskGuard;
class UserHabits;

namespace SegmentKeys {
inline const QString Text = QStringLiteral("Text");
inline const QString FontSize = QStringLiteral("FontSize");
inline const QString VideoSize = QStringLiteral("VideoSize");
inline const QString FontName = QStringLiteral("FontName");
inline const QString FontStyle = QStringLiteral("FontStyle");
inline const QString Color = QStringLiteral("Color");
inline const QString Alignment = QStringLiteral("Alignment");
inline const QString BackColor = QStringLiteral("BackColor");
inline const QString BackInset = QStringLiteral("BackInset");
inline const QString BackCorner = QStringLiteral("BackCorner");
} // namespace SegmentKeys

// The timeline item of a title: a text layer that the engine draws over the video. Text and styling live in the
// map; the font size is stored with the video size it was chosen for, so that a title keeps its proportion when the
// project's output size changes. There is no media, so loading is immediate and cannot fail.
//
// Threads: constructed and used on the GUI thread; its task reports states 1 and 4 from a pool thread. No lock of
// its own (Segment). The destructor waits for a running task (SegmentTaskGuard).
class TextSegment final : public LayerSegment
{
public:
    // The family used when "FontName" is absent.
    static const QString kDefaultFontName;

    TextSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew);
    TextSegment(const QString &text, SegmentListener *listener, const UserHabits *habits, float start, float length);
    TextSegment(const Segment *other, SegmentListener *listener, float start);
    ~TextSegment() override;

    QString text() const;
    void setText(const QString &text);
    // The font size in pixels for a video of that size: the stored size scaled by the width against the width it
    // was chosen for ("VideoSize" when both sides are above 0, else the project's reference width).
    float fontSize(const QSizeF &videoSize) const;
    void setFontSize(const QSizeF &videoSize, float size);
    void setStoredFontSize(float size);
    QString fontName() const;
    void setFontName(const QString &name);
    QString fontStyle() const;
    void setFontStyle(const QString &style);
    QRgb color() const;
    void setColor(QRgb color);
    int alignment() const;
    void setAlignment(int alignment);

    // The back plate: its colour's alpha is the plate's opacity.
    QRgb backColor() const;
    void setBackColor(int red, int green, int blue, int alpha);
    QRgb backColorRgb() const;
    // New red, green and blue; the stored alpha stays.
    void setBackColorRgb(QRgb rgb);
    // 0 to 1.
    float backColorAlpha() const;
    // alpha = (integer)(a x 255), kept within 0 to 255; red, green and blue stay.
    void setBackColorAlpha(float alpha);
    float backInset() const;
    void setBackInset(float inset);
    float backCorner() const;
    void setBackCorner(float corner);

    // The width that a "FontSize" refers to when no "VideoSize" is stored: 640 for a square project, 1280 (720
    // in portrait) for 16:9, else 640 (480 in portrait).
    static float referenceWidth(int aspectPreset, bool landscape);

    bool isLoaded() const override;
    QRgb borderColor() const override;
    bool isReady() const override;
    void drawThumbnail(QPainter *painter, const QRect &rect, int option, float pixelsPerSecond) override;
    LayerProperties defaultLayerProperties(const QSizeF &destinationSize) const override;
    bool stopLoadingTasks(int timeoutMs) override;

private:
    void queueTextLoadingTask();

    std::shared_ptr<SegmentTaskGuard> m_tasks;
};
