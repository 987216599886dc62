#pragma once

#include <QObject>

// The drawing tool the tool strip has selected (QML type "DrawingToolsViewProperties"), kept across editing
// sessions in the preferences group "DrawingToolsView": read when the strip is made, written when it goes. GUI
// thread; the panel that makes it owns it.
class QuickDrawingToolsViewProperties : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectedCmdId READ selectedCmdId WRITE setSelectedCmdId NOTIFY selectedCmdIdChanged)

public:
    explicit QuickDrawingToolsViewProperties(QObject *parent = nullptr);
    ~QuickDrawingToolsViewProperties() override;

    // A command id of the canvas's tools; the pencil until one is chosen.
    int selectedCmdId() const { return m_selectedCmdId; }
    void setSelectedCmdId(int cmdId);

signals:
    void selectedCmdIdChanged();

private:
    int m_selectedCmdId;
};
