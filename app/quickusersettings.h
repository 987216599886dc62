#pragma once

#include <QObject>
#include <QString>

// The preferences for the QML, published as `settings`. No state: every property reads and writes the one
// UserSettings store. A setter compares first and, only for a real change, stores the value (in memory) and
// notifies; nothing reaches the settings file before save(). GUI thread.
class QuickUserSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float photoDuration READ photoDuration WRITE setPhotoDuration NOTIFY photoDurationChanged)
    Q_PROPERTY(float textDuration READ textDuration WRITE setTextDuration NOTIFY textDurationChanged)
    Q_PROPERTY(float drawingDuration READ drawingDuration WRITE setDrawingDuration NOTIFY drawingDurationChanged)
    Q_PROPERTY(bool applyUserHabits READ applyUserHabits WRITE setApplyUserHabits NOTIFY applyUserHabitsChanged)
    Q_PROPERTY(bool autoDragDropAlign READ autoDragDropAlign WRITE setAutoDragDropAlign
                   NOTIFY autoDragDropAlignChanged)
    Q_PROPERTY(bool hardwareCodec READ hardwareCodec WRITE setHardwareCodec NOTIFY hardwareCodecChanged)
    Q_PROPERTY(QString workingDir READ workingDir WRITE setWorkingDir NOTIFY workingDirChanged)
    Q_PROPERTY(bool autoCopyAssets READ autoCopyAssets WRITE setAutoCopyAssets NOTIFY autoCopyAssetsChanged)
    Q_PROPERTY(int videoEditorUI READ videoEditorUI WRITE setVideoEditorUI NOTIFY videoEditorUIChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    explicit QuickUserSettings(QObject *parent = nullptr);

    float photoDuration() const;
    void setPhotoDuration(float duration);
    float textDuration() const;
    void setTextDuration(float duration);
    float drawingDuration() const;
    void setDrawingDuration(float duration);
    bool applyUserHabits() const;
    void setApplyUserHabits(bool apply);
    bool autoDragDropAlign() const;
    void setAutoDragDropAlign(bool align);
    bool hardwareCodec() const;
    void setHardwareCodec(bool hw);
    QString workingDir() const;
    void setWorkingDir(const QString &dir);
    bool autoCopyAssets() const;
    void setAutoCopyAssets(bool copy);
    int videoEditorUI() const;
    void setVideoEditorUI(int editorUI);
    QString language() const;
    void setLanguage(const QString &language);

    // Forgets every remembered segment style (the settings group "User" is removed).
    Q_INVOKABLE void resetUserHabits();
    // Writes the preferences when they changed.
    Q_INVOKABLE void save();
    Q_INVOKABLE QString getLanguageDisplayText(const QString &languageCode) const;
    Q_INVOKABLE QString getCurrentLanguage() const;

signals:
    void photoDurationChanged(float duration);
    void textDurationChanged(float duration);
    void drawingDurationChanged(float duration);
    void applyUserHabitsChanged(bool apply);
    void autoDragDropAlignChanged(bool align);
    void hardwareCodecChanged(bool hw);
    void workingDirChanged(const QString &dir);
    void autoCopyAssetsChanged(bool copy);
    void videoEditorUIChanged(int editorUI);
    void languageChanged(const QString &language);
};
