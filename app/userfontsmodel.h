#pragma once

#include "app/quickapp.h"

#include <QAbstractListModel>
#include <QList>

// The QML list model "UserFontsModel": the fonts the user copied into the application (the application object's
// user fonts: one row per family and style of each font file in the working directory), in registration order.
// GUI thread.
class UserFontsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { FamilyNameRole = Qt::UserRole, StyleNameRole, FileNameRole };

    explicit UserFontsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // The row of a remembered family and style (fontrows.h); -1 when none holds them.
    int findFont(const QString &name, const QString &style) const;
    // Registers the user fonts again from the working directory (new files are picked up, removed ones dropped)
    // and lists them anew, in one model reset.
    void refresh();

private:
    QList<UserFont> m_fonts;
};
