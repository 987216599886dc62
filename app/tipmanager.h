#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Which one-shot help tips are hidden for good: a flag per tip key in the settings group "Tip" (only true flags
// are written). One instance per process, created and loaded by the first instance() and never destroyed.
// GUI thread.
class TipManager
{
public:
    static TipManager *instance();
    // Whether the first instance() has run in this process.
    static bool exists();

    // The five tip keys, in the order they are written.
    static QStringList tipKeys();

    // Reads the flags, default false. An installation that still has the old ungrouped tip keys saw its tips
    // already: the old keys are removed and every tip is hidden for good.
    void load();
    // Writes the flags that are true.
    void save() const;

    // False for an unknown or empty key.
    bool isTipHidden(const QString &key) const;
    // In memory; save() writes it.
    void hideTip(const QString &key);

private:
    TipManager() = default;

    QMap<QString, bool> m_hidden;
};
