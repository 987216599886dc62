#pragma once

#include <QObject>
#include <QString>

// The drawing tuning strip's settings (QML type "DrawingTuningViewProperties"): line width and hardness, the same
// two for the rubber, the text tool's size, font and alignment, and the size of a placed picture. All but the
// picture size are kept across editing sessions in the preferences group "DrawingTuningView": read when the strip
// is made, written when it goes; every new strip starts with a picture size of 0.8. A setter notifies only a real
// change (floats within a relative 1e-5 count as equal). GUI thread; the panel that makes it owns it.
class QuickDrawingTuningViewProperties : public QObject
{
    Q_OBJECT
    // Pencil and shape line width, in canvas pixels.
    Q_PROPERTY(float lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    // Opacity of the paint, 0 to 1.
    Q_PROPERTY(float hardness READ hardness WRITE setHardness NOTIFY hardnessChanged)
    Q_PROPERTY(float rubberLineWidth READ rubberLineWidth WRITE setRubberLineWidth NOTIFY rubberLineWidthChanged)
    Q_PROPERTY(float rubberHardness READ rubberHardness WRITE setRubberHardness NOTIFY rubberHardnessChanged)
    // In canvas pixels.
    Q_PROPERTY(float textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged)
    Q_PROPERTY(QString textFont READ textFont WRITE setTextFont NOTIFY textFontChanged)
    // A style name of the font family ("Bold"); empty for the family's regular face.
    Q_PROPERTY(QString textStyle READ textStyle WRITE setTextStyle NOTIFY textStyleChanged)
    // Qt alignment flags: 1 left, 2 right, 4 centred.
    Q_PROPERTY(int textAlign READ textAlign WRITE setTextAlign NOTIFY textAlignChanged)
    // Relative to the picture fitted into the canvas.
    Q_PROPERTY(float pictureSize READ pictureSize WRITE setPictureSize NOTIFY pictureSizeChanged)

public:
    explicit QuickDrawingTuningViewProperties(QObject *parent = nullptr);
    ~QuickDrawingTuningViewProperties() override;

    float lineWidth() const { return m_lineWidth; }
    void setLineWidth(float value);
    float hardness() const { return m_hardness; }
    void setHardness(float value);
    float rubberLineWidth() const { return m_rubberLineWidth; }
    void setRubberLineWidth(float value);
    float rubberHardness() const { return m_rubberHardness; }
    void setRubberHardness(float value);
    float textSize() const { return m_textSize; }
    void setTextSize(float value);
    QString textFont() const { return m_textFont; }
    void setTextFont(const QString &value);
    QString textStyle() const { return m_textStyle; }
    void setTextStyle(const QString &value);
    int textAlign() const { return m_textAlign; }
    void setTextAlign(int value);
    float pictureSize() const { return m_pictureSize; }
    void setPictureSize(float value);

signals:
    void lineWidthChanged();
    void hardnessChanged();
    void rubberLineWidthChanged();
    void rubberHardnessChanged();
    void textSizeChanged();
    void textFontChanged();
    void textStyleChanged();
    void textAlignChanged();
    void pictureSizeChanged();

private:
    float m_lineWidth = 10.0f;
    float m_hardness = 1.0f;
    float m_rubberLineWidth = 15.0f;
    float m_rubberHardness = 1.0f;
    float m_textSize = 300.0f;
    QString m_textFont = QStringLiteral("Helvetica");
    QString m_textStyle;
    int m_textAlign = 4;
    float m_pictureSize = 0.8f;
};
