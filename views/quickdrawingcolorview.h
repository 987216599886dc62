#pragma once

#include <QBrush>
#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSize>
#include <QString>

// The paint of the drawing tools, shown as a swatch (QML type "AVDrawingColorView"): hollow (the eraser), a solid
// colour, a pattern picture, a linear or a radial gradient. For the pattern and gradient modes it holds the picture
// (the pattern) that the canvas textures its strokes with; gradients are rendered at the canvas size, between two
// points given in fractions of it. The choice is kept in the preferences group "DrawingColorView": loaded when the
// panel is made, saved when it goes. GUI thread.
class QuickDrawingColorView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QSize canvasSize READ canvasSize WRITE setCanvasSize NOTIFY canvasSizeChanged)
    Q_PROPERTY(int mode READ getMode NOTIFY modeChanged)
    Q_PROPERTY(bool embed READ embed WRITE setEmbed NOTIFY embedChanged)

public:
    enum Mode { ModeHollow = 0, ModeColor = 1, ModePattern = 2, ModeLinearGradient = 3, ModeRadialGradient = 4 };
    Q_ENUM(Mode)

    explicit QuickDrawingColorView(QQuickItem *parent = nullptr);
    ~QuickDrawingColorView() override;

    QSize canvasSize() const { return m_canvasSize; }
    // The screens give it before anything renders or reads a pattern; a remembered pattern or gradient is made
    // then. The same size again changes nothing.
    void setCanvasSize(const QSize &size);
    bool embed() const { return m_embed; }
    void setEmbed(bool embed);

    Q_INVOKABLE int getMode() const { return m_mode; }
    Q_INVOKABLE QColor getColor() const { return m_color; }
    Q_INVOKABLE QPixmap getPattern() const { return m_pattern; }
    Q_INVOKABLE QString getPatternFile() const { return m_patternFile; }

    // These leave the mode as it is.
    Q_INVOKABLE void setColor(const QColor &color);
    // Reads the picture, at most the canvas's longer side on its own longer side; an unreadable file gives no
    // pattern.
    Q_INVOKABLE void setPatternFile(const QString &file);
    Q_INVOKABLE void setHardness(float hardness);

    Q_INVOKABLE void setColorMode();
    // The first built-in pattern when none was chosen.
    Q_INVOKABLE void setPatternMode();
    Q_INVOKABLE void setLinearGradientMode();
    Q_INVOKABLE void setRadialGradientMode();
    // Hollow, remembering the mode to come back to; setHollowModeStatically leaves that mode alone (for a panel
    // that starts in hollow mode).
    Q_INVOKABLE void setHollowMode();
    Q_INVOKABLE void setHollowModeStatically();
    Q_INVOKABLE void restoreNonHollowMode();

    Q_INVOKABLE QColor getLinearGradientStartColor() const { return m_linearStartColor; }
    Q_INVOKABLE QColor getLinearGradientEndColor() const { return m_linearEndColor; }
    Q_INVOKABLE QColor getRadialGradientStartColor() const { return m_radialStartColor; }
    Q_INVOKABLE QColor getRadialGradientEndColor() const { return m_radialEndColor; }
    Q_INVOKABLE QPointF getLinearGradientStartLocation() const { return m_linearStartLocation; }
    Q_INVOKABLE QPointF getLinearGradientEndLocation() const { return m_linearEndLocation; }
    Q_INVOKABLE QPointF getRadialGradientStartLocation() const { return m_radialStartLocation; }
    Q_INVOKABLE QPointF getRadialGradientEndLocation() const { return m_radialEndLocation; }
    // The colours and start locations are only stored; the end location is set last and renders the pattern of
    // the current mode (the linear gradient in any mode but the radial one).
    Q_INVOKABLE void setLinearGradientStartColor(const QColor &color) { m_linearStartColor = color; }
    Q_INVOKABLE void setLinearGradientEndColor(const QColor &color) { m_linearEndColor = color; }
    Q_INVOKABLE void setRadialGradientStartColor(const QColor &color) { m_radialStartColor = color; }
    Q_INVOKABLE void setRadialGradientEndColor(const QColor &color) { m_radialEndColor = color; }
    Q_INVOKABLE void setLinearGradientStartLocation(const QPointF &location) { m_linearStartLocation = location; }
    Q_INVOKABLE void setRadialGradientStartLocation(const QPointF &location) { m_radialStartLocation = location; }
    Q_INVOKABLE void setLinearGradientEndLocation(const QPointF &location);
    Q_INVOKABLE void setRadialGradientEndLocation(const QPointF &location);

    void paint(QPainter *painter) override;

signals:
    void canvasSizeChanged();
    void modeChanged();
    void embedChanged();

private:
    void setMode(int mode);
    void renderGradientPattern();
    void readPatternFile();
    void loadRubberPicture();
    void load();
    void save() const;

    int m_mode = ModeColor;
    float m_hardness = 1.0f;
    int m_modeBeforeHollow = ModeColor;
    QSize m_canvasSize = QSize(-1, -1);
    QColor m_color = QColor(0, 255, 0);
    QPixmap m_pattern;
    QString m_patternFile;
    QColor m_linearStartColor = QColor(0, 255, 0);
    QColor m_linearEndColor = QColor(255, 255, 0);
    QColor m_radialStartColor = QColor(0, 255, 0);
    QColor m_radialEndColor = QColor(255, 255, 0);
    QPointF m_linearStartLocation = QPointF(0.15, 0.5);
    QPointF m_linearEndLocation = QPointF(0.85, 0.5);
    QPointF m_radialStartLocation = QPointF(0.5, 0.5);
    QPointF m_radialEndLocation = QPointF(0.85, 0.85);
    QBrush m_hollowBackground;
    QPixmap m_rubberPicture;
    bool m_embed = false;
};
