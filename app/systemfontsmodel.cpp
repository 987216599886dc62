/*
 * Collects the rows once in the constructor and answers the view's and findFont's questions from
 * that list. Nothing changes the rows afterwards, so no reset or insert signals are sent.
 */
#include "app/systemfontsmodel.h"

#include "app/fontrows.h"
#include "app/quickapp.h"

#include <QFontDatabase>

SystemFontsModel::SystemFontsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Without a QuickApp instance no family counts as the user's own.
    const QStringList userFamilies = QuickApp::instance() ? QuickApp::instance()->userFontFamilies() : QStringList();
    const QFontDatabase database;
    for (const QString &family : database.families()) {
        // Rows are made per style, so a family with three styles gives three rows and one without
        // styles gives none.
        if (family.startsWith(QLatin1Char('.')) || database.isPrivateFamily(family) || userFamilies.contains(family))
            continue;
        for (const QString &style : database.styles(family))
            m_rows.append(qMakePair(family, style));
    }
}

int SystemFontsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant SystemFontsModel::data(const QModelIndex &index, int role) const
{
    // A valid index has a row of 0 or more, so only the upper end is checked.
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    switch (role) {
    case FamilyNameRole:
        return m_rows.at(index.row()).first;
    case StyleNameRole:
        return m_rows.at(index.row()).second;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SystemFontsModel::roleNames() const
{
    return {{FamilyNameRole, "familyName"}, {StyleNameRole, "styleName"}};
}

int SystemFontsModel::findFont(const QString &name, const QString &style) const
{
    return findFontRow(
        m_rows, name, style, [](const QPair<QString, QString> &row) { return row.first; },
        [](const QPair<QString, QString> &row) { return row.second; });
}
