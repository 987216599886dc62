#pragma once

#include <QQuickPaintedItem>

#include <memory>

class QSvgRenderer;

// The input level meter of the microphone popup ("AudioLevelMeterView"): a grey meter picture over the whole item,
// and the coloured one over the part that `level` covers from the left.
//
// Threads: GUI thread; paint() runs on the scene graph's thread while the GUI thread waits, as for every painted
// item.
class QuickAudioLevelMeterView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(float level READ level WRITE setLevel NOTIFY levelChanged)

public:
    explicit QuickAudioLevelMeterView(QQuickItem *parent = nullptr);
    ~QuickAudioLevelMeterView() override;

    // The fraction of the width that is coloured, from 0 (the default).
    float level() const { return m_level; }
    // Repaints and signals unless the value is the same (as floats compare fuzzily).
    void setLevel(float level);

    void paint(QPainter *painter) override;

signals:
    void levelChanged();

private:
    float m_level = 0.0f;
    std::unique_ptr<QSvgRenderer> m_grey;
    std::unique_ptr<QSvgRenderer> m_coloured;
};
