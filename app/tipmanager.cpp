/*
 * Keeps the tip flags in a map that load() fills with an entry per known key. Tips are hidden in
 * that map alone, so a caller must follow hideTip() with save() for the change to outlast the
 * process.
 */
#include "app/tipmanager.h"

#include "app/platform/nativeuserdefaults.h"

#include <QSettings>

namespace {
TipManager *theInstance = nullptr;
const QString kGroup = QStringLiteral("Tip");
} // namespace

TipManager *TipManager::instance()
{
    if (!theInstance) {
        theInstance = new TipManager;
        theInstance->load();
    }
    return theInstance;
}

bool TipManager::exists()
{
    return theInstance != nullptr;
}

QStringList TipManager::tipKeys()
{
    return {QStringLiteral("SegmentOperationDoubleTapTip"), QStringLiteral("SegmentOperationPressAndDragTip"),
            QStringLiteral("ToolButtonHelpTip"), QStringLiteral("MediaExplorerActivationTip"),
            QStringLiteral("MediaExplorerHelpTip")};
}

void TipManager::load()
{
    QSettings store;
    store.beginGroup(kGroup);
    for (const QString &key : tipKeys())
        m_hidden[key] = store.value(key, false).toBool();
    store.endGroup();

    // Runs after the read, so it overrides the stored flags; the result is saved at once, as the
    // old keys that trigger it are then gone.
    if (nativeMigrateOldTipKeys()) {
        for (const QString &key : tipKeys())
            m_hidden[key] = true;
        save();
    }
}

void TipManager::save() const
{
    QSettings store;
    store.beginGroup(kGroup);
    for (const QString &key : tipKeys()) {
        if (m_hidden.value(key))
            store.setValue(key, true);
    }
    store.endGroup();
}

bool TipManager::isTipHidden(const QString &key) const
{
    return m_hidden.value(key, false);
}

void TipManager::hideTip(const QString &key)
{
    // Only keys entered by load() are present, so an unknown key is ignored.
    if (m_hidden.contains(key))
        m_hidden[key] = true;
}
