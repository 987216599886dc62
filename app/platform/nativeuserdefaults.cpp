/*
 * Keeps a lasting device identifier in QSettings and clears out old tip keys; each change is
 * followed by a sync.
 */
#include "app/platform/nativeuserdefaults.h"

#include <QSettings>
#include <QUuid>

QString nativeDeviceIdentifier()
{
    const QString key = QStringLiteral("Uid");
    QSettings store;
    // Presence decides, not content, so a stored empty value is returned rather than replaced.
    if (store.contains(key))
        return store.value(key).toString();
    const QString identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
    store.setValue(key, identifier);
    store.sync();
    return identifier;
}

bool nativeMigrateOldTipKeys()
{
    QSettings store;
    // This one key stands for the whole set: without it the other four stay, even if present.
    if (!store.contains(QStringLiteral("SegmentOperationDoubleTapTip")))
        return false;
    for (const char *key : {"SegmentOperationDoubleTapTip", "SegmentOperationPressAndDragTip", "ToolButtonHelpTip",
                            "MediaExplorerActivationTip", "MediaExplorerHelpTip"})
        store.remove(QLatin1String(key));
    store.sync();
    return true;
}
