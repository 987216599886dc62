#pragma once

#include <QAbstractListModel>
#include <QPair>
#include <QVector>

// The QML list model "SystemFontsModel": every installed font family and style the user may pick for a title, one
// row per (family, style), families and styles in the font database's order. Hidden families (a name beginning
// with "."), the platform's private ones and the families the user's own fonts provide (those are listed by
// UserFontsModel) are left out. Built once, when the model is made. GUI thread.
class SystemFontsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { FamilyNameRole = Qt::UserRole, StyleNameRole };

    explicit SystemFontsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // The row of a remembered family and style (fontrows.h); -1 when none holds them.
    int findFont(const QString &name, const QString &style) const;

private:
    QVector<QPair<QString, QString>> m_rows;
};
