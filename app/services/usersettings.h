#pragma once

#include <QString>

// The user's preferences, one process-wide store in the settings group "UserSettings". Setters change the values in
// memory and mark the store modified; nothing reaches the settings store before save().
// Not locked: created and written on the GUI thread; other threads may only read values that no one is changing.
class UserSettings
{
public:
    // The one store; the first call creates it and loads it. Never destroyed; the caller does not own it.
    static UserSettings *instance();

    // Reads the ten values from the settings store (defaults for missing keys) and clears the modified flag.
    // A working directory that is empty or names no existing directory is replaced, for this run only, by the
    // default working directory.
    void load();
    // Writes all ten values when the modified flag is set, then clears it; otherwise does nothing.
    void save();
    bool isModified() const { return m_modified; }

    // The application's own folder in the user's documents: "<documents>/Klipzar", created when missing. Never
    // the documents folder itself, which the local files would list and the Wi-Fi transfer would serve whole.
    // Any thread.
    static QString defaultWorkingDirectory();

    float photoDuration() const { return m_photoDuration; }
    void setPhotoDuration(float seconds);
    float textDuration() const { return m_textDuration; }
    void setTextDuration(float seconds);
    float drawingDuration() const { return m_drawingDuration; }
    void setDrawingDuration(float seconds);
    bool applyUserHabits() const { return !m_dontApplyUserHabits; }
    void setApplyUserHabits(bool apply);
    bool autoDragDropAlign() const { return !m_dontAutoDragDropAlign; }
    void setAutoDragDropAlign(bool align);
    int videoEditorUI() const { return m_editorUI; }
    void setVideoEditorUI(int editorUI);
    bool hardwareCodec() const { return m_hardwareCodec; }
    void setHardwareCodec(bool on);
    QString workingDir() const { return m_workingDir; }
    void setWorkingDir(const QString &directory);
    bool autoCopyAssets() const { return m_autoCopyAssets; }
    void setAutoCopyAssets(bool copy);
    QString language() const { return m_language; }
    void setLanguage(const QString &language);

private:
    UserSettings();

    bool m_modified = false;
    float m_photoDuration = 2.0f;
    float m_textDuration = 2.0f;
    float m_drawingDuration = 2.0f;
    bool m_dontApplyUserHabits = false;
    bool m_dontAutoDragDropAlign = false;
    int m_editorUI = 1;
    bool m_hardwareCodec = true;
    QString m_workingDir;
    bool m_autoCopyAssets = false;
    QString m_language = QStringLiteral("auto");
};
