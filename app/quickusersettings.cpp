/*
 * Exposes the preferences in UserSettings to the QML as properties with change signals. The
 * setters share one pattern: compare with the store, return if equal, store, then emit. Segment
 * styles and language names come from UserHabits and MultiLanguage instead, so resetUserHabits and
 * the language look-ups bypass the store.
 */
#include "app/quickusersettings.h"

#include "app/multilanguage.h"
#include "app/services/usersettings.h"
#include "project/segments/userhabits.h"

namespace {
UserSettings *store()
{
    return UserSettings::instance();
}
} // namespace

QuickUserSettings::QuickUserSettings(QObject *parent)
    : QObject(parent)
{
}

float QuickUserSettings::photoDuration() const
{
    return store()->photoDuration();
}

void QuickUserSettings::setPhotoDuration(float duration)
{
    // The comparison is exact, with no tolerance: the smallest difference counts as a change. It
    // also ends a binding loop, because writing back the value just announced emits nothing.
    if (store()->photoDuration() == duration)
        return;
    // Stored before the signal goes out, so a handler that reads the property again already sees
    // the new value.
    store()->setPhotoDuration(duration);
    emit photoDurationChanged(duration);
}

float QuickUserSettings::textDuration() const
{
    return store()->textDuration();
}

void QuickUserSettings::setTextDuration(float duration)
{
    if (store()->textDuration() == duration)
        return;
    store()->setTextDuration(duration);
    emit textDurationChanged(duration);
}

float QuickUserSettings::drawingDuration() const
{
    return store()->drawingDuration();
}

void QuickUserSettings::setDrawingDuration(float duration)
{
    if (store()->drawingDuration() == duration)
        return;
    store()->setDrawingDuration(duration);
    emit drawingDurationChanged(duration);
}

bool QuickUserSettings::applyUserHabits() const
{
    return store()->applyUserHabits();
}

void QuickUserSettings::setApplyUserHabits(bool apply)
{
    // Switching this flag leaves the remembered styles alone; resetUserHabits is the call that
    // drops them.
    if (store()->applyUserHabits() == apply)
        return;
    store()->setApplyUserHabits(apply);
    emit applyUserHabitsChanged(apply);
}

bool QuickUserSettings::autoDragDropAlign() const
{
    return store()->autoDragDropAlign();
}

void QuickUserSettings::setAutoDragDropAlign(bool align)
{
    if (store()->autoDragDropAlign() == align)
        return;
    store()->setAutoDragDropAlign(align);
    emit autoDragDropAlignChanged(align);
}

bool QuickUserSettings::hardwareCodec() const
{
    return store()->hardwareCodec();
}

void QuickUserSettings::setHardwareCodec(bool hw)
{
    if (store()->hardwareCodec() == hw)
        return;
    store()->setHardwareCodec(hw);
    emit hardwareCodecChanged(hw);
}

QString QuickUserSettings::workingDir() const
{
    return store()->workingDir();
}

void QuickUserSettings::setWorkingDir(const QString &dir)
{
    // Paths are compared as text, so "/a" and "/a/" count as different folders and would notify.
    if (store()->workingDir() == dir)
        return;
    store()->setWorkingDir(dir);
    emit workingDirChanged(dir);
}

bool QuickUserSettings::autoCopyAssets() const
{
    return store()->autoCopyAssets();
}

void QuickUserSettings::setAutoCopyAssets(bool copy)
{
    if (store()->autoCopyAssets() == copy)
        return;
    store()->setAutoCopyAssets(copy);
    emit autoCopyAssetsChanged(copy);
}

int QuickUserSettings::videoEditorUI() const
{
    return store()->videoEditorUI();
}

void QuickUserSettings::setVideoEditorUI(int editorUI)
{
    // The value is a bare int and is stored without a range check.
    if (store()->videoEditorUI() == editorUI)
        return;
    store()->setVideoEditorUI(editorUI);
    emit videoEditorUIChanged(editorUI);
}

QString QuickUserSettings::language() const
{
    return store()->language();
}

void QuickUserSettings::setLanguage(const QString &language)
{
    if (store()->language() == language)
        return;
    store()->setLanguage(language);
    emit languageChanged(language);
}

void QuickUserSettings::resetUserHabits()
{
    // Takes effect without a later save() on this object, and emits no property signal.
    UserHabits::reset();
}

void QuickUserSettings::save()
{
    store()->save();
}

QString QuickUserSettings::getLanguageDisplayText(const QString &languageCode) const
{
    return MultiLanguage::languageDisplayText(languageCode);
}

QString QuickUserSettings::getCurrentLanguage() const
{
    // Asks a temporary MultiLanguage, not the stored preference that language() returns.
    return MultiLanguage().currentLanguage();
}
