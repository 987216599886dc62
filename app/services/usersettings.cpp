/*
 * Keeps the preferences in memory between one load and explicit saves. The first instance() call
 * loads them, with unreadable entries falling back to defaults; setters change a member and raise
 * the modified flag; save() writes the whole group if the flag is up and lowers it. Callers
 * therefore have to call save() after their setters, or the changes end with the process.
 */
#include "app/services/usersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace {
// The group and key names are the stored format: after renaming one, the value users saved under
// the old name is no longer found and the default applies.
const QString kGroup = QStringLiteral("UserSettings");
const QString kPhotoDuration = QStringLiteral("PhotoDuration");
const QString kTextDuration = QStringLiteral("TextDuration");
const QString kDrawingDuration = QStringLiteral("DrawingDuration");
const QString kDontApplyUserHabits = QStringLiteral("DontApplyUserHabits");
const QString kDontAutoDragDropAlign = QStringLiteral("DontAutoDragDropAlign");
const QString kEditorUI = QStringLiteral("EditorUI");
const QString kHardwareCodec = QStringLiteral("HardwareCodec");
const QString kWorkingDir = QStringLiteral("WorkingDir");
const QString kAutoCopyAssets = QStringLiteral("AutoCopyAssets");
const QString kLanguage = QStringLiteral("Language");

// A stored value that does not read as its type counts as missing: it gives the key's default.
float readFloat(const QSettings &store, const QString &key, float defaultValue)
{
    // toFloat() gives 0 for text it cannot read, so only ok tells a stored 0 from a broken entry
    // such as "abc". The range is not checked: a negative number is returned as stored.
    bool ok = false;
    const float value = store.value(key, defaultValue).toFloat(&ok);
    return ok ? value : defaultValue;
}

int readInt(const QSettings &store, const QString &key, int defaultValue)
{
    bool ok = false;
    const int value = store.value(key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

bool readBool(const QSettings &store, const QString &key, bool defaultValue)
{
    const QVariant value = store.value(key, defaultValue);
    // A value set in this process can come back as a bool, while one read from an INI file comes
    // back as text; both forms are handled. " TRUE " and "1" read as true, "yes" or "2" give the
    // default.
    if (value.type() == QVariant::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return defaultValue;
}
} // namespace

UserSettings::UserSettings() = default;

UserSettings *UserSettings::instance()
{
    // Initialising a local static runs once even if threads race for it, and load() is finished
    // before any caller gets the pointer.
    static UserSettings *const settings = [] {
        auto *created = new UserSettings;
        created->load();
        return created;
    }();
    return settings;
}

void UserSettings::load()
{
    QSettings store;
    store.beginGroup(kGroup);
    // The defaults here repeat the member initialisers in the class; change both together.
    m_photoDuration = readFloat(store, kPhotoDuration, 2.0f);
    m_textDuration = readFloat(store, kTextDuration, 2.0f);
    m_drawingDuration = readFloat(store, kDrawingDuration, 2.0f);
    m_dontApplyUserHabits = readBool(store, kDontApplyUserHabits, false);
    m_dontAutoDragDropAlign = readBool(store, kDontAutoDragDropAlign, false);
    m_editorUI = readInt(store, kEditorUI, 1);
    m_hardwareCodec = readBool(store, kHardwareCodec, true);
    m_workingDir = store.value(kWorkingDir, QString()).toString();
    m_autoCopyAssets = readBool(store, kAutoCopyAssets, false);
    m_language = store.value(kLanguage, QStringLiteral("auto")).toString();
    store.endGroup();

    // isDir() also fails for a folder since deleted or a path that now names a plain file.
    if (m_workingDir.isEmpty() || !QFileInfo(m_workingDir).isDir())
        m_workingDir = defaultWorkingDirectory();
    // Lowered after the fallback above, so replacing the working directory does not by itself
    // cause a write.
    m_modified = false;
}

QString UserSettings::defaultWorkingDirectory()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString directory = QDir(documents).filePath(QStringLiteral("Klipzar"));
    // Does nothing when the folder exists. The path is returned whether or not it could be
    // created.
    QDir().mkpath(directory);
    return directory;
}

void UserSettings::save()
{
    // Keeps a run without changes from writing the defaults into the store.
    if (!m_modified)
        return;
    QSettings store;
    store.beginGroup(kGroup);
    // One changed value writes the others too, so defaults in use become stored values, and a
    // default changed later in the code no longer reaches that user.
    store.setValue(kPhotoDuration, m_photoDuration);
    store.setValue(kTextDuration, m_textDuration);
    store.setValue(kDrawingDuration, m_drawingDuration);
    store.setValue(kDontApplyUserHabits, m_dontApplyUserHabits);
    store.setValue(kDontAutoDragDropAlign, m_dontAutoDragDropAlign);
    store.setValue(kEditorUI, m_editorUI);
    store.setValue(kHardwareCodec, m_hardwareCodec);
    store.setValue(kWorkingDir, m_workingDir);
    store.setValue(kAutoCopyAssets, m_autoCopyAssets);
    store.setValue(kLanguage, m_language);
    store.endGroup();
    m_modified = false;
}

void UserSettings::setPhotoDuration(float seconds)
{
    // Like the other setters, this neither checks the range nor compares with the old value:
    // setting the same number again still leads to a write.
    m_photoDuration = seconds;
    m_modified = true;
}

void UserSettings::setTextDuration(float seconds)
{
    m_textDuration = seconds;
    m_modified = true;
}

void UserSettings::setDrawingDuration(float seconds)
{
    m_drawingDuration = seconds;
    m_modified = true;
}

void UserSettings::setApplyUserHabits(bool apply)
{
    // Held and stored inverted, so a missing key, read as false, means that habits are applied.
    // The key and the member must keep the same sense.
    m_dontApplyUserHabits = !apply;
    m_modified = true;
}

void UserSettings::setAutoDragDropAlign(bool align)
{
    // Inverted in the same way: align true is stored as DontAutoDragDropAlign false.
    m_dontAutoDragDropAlign = !align;
    m_modified = true;
}

void UserSettings::setVideoEditorUI(int editorUI)
{
    m_editorUI = editorUI;
    m_modified = true;
}

void UserSettings::setHardwareCodec(bool on)
{
    m_hardwareCodec = on;
    m_modified = true;
}

void UserSettings::setWorkingDir(const QString &directory)
{
    // Taken as given, without checking that the folder exists; that test is made in load().
    m_workingDir = directory;
    m_modified = true;
}

void UserSettings::setAutoCopyAssets(bool copy)
{
    m_autoCopyAssets = copy;
    m_modified = true;
}

void UserSettings::setLanguage(const QString &language)
{
    m_language = language;
    m_modified = true;
}
