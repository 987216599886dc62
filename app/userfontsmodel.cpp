/*
 * Serves QML a snapshot of the application's user fonts, taken at construction and replaced only
 * by refresh. Without an application object the list is empty.
 */
#include "app/userfontsmodel.h"

#include "app/fontrows.h"

UserFontsModel::UserFontsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    if (QuickApp::instance())
        m_fonts = QuickApp::instance()->getUserFonts();
}

int UserFontsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, itself a row, has no children.
    return parent.isValid() ? 0 : m_fonts.size();
}

QVariant UserFontsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_fonts.size())
        return QVariant();
    const UserFont &font = m_fonts.at(index.row());
    switch (role) {
    case FamilyNameRole:
        return font.family;
    case StyleNameRole:
        return font.style;
    case FileNameRole:
        return font.fileName;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> UserFontsModel::roleNames() const
{
    return {{FamilyNameRole, "familyName"}, {StyleNameRole, "styleName"}, {FileNameRole, "fileName"}};
}

int UserFontsModel::findFont(const QString &name, const QString &style) const
{
    // The lambdas tell the shared search which fields of a UserFont hold family and style.
    return findFontRow(
        m_fonts, name, style, [](const UserFont &font) { return font.family; },
        [](const UserFont &font) { return font.style; });
}

void UserFontsModel::refresh()
{
    // Views must drop their rows before m_fonts changes, and both branches reach endResetModel, so
    // the reset is always closed.
    beginResetModel();
    if (QuickApp *app = QuickApp::instance()) {
        app->unloadUserFonts();
        app->loadUserFonts();
        m_fonts = app->getUserFonts();
    } else {
        m_fonts.clear();
    }
    endResetModel();
}
