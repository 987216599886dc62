#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The folders at one level of the projects tree, by name (QML type "ProjectFoldersModel"), behind the destination
// picker of copy and move: newest directory first, equal times by name. Only real directories (no links) holding
// ".folder" are listed; a level the name gate refuses, or that is a link, lists nothing. GUI thread.
class ProjectFoldersModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { NameRole = Qt::UserRole };

    explicit ProjectFoldersModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString folder() const { return m_folder; }
    const QStringList &folders() const { return m_folders; }

public slots:
    // Empty for the "Projects" directory itself, else a folder directly inside it.
    void load(const QString &folder);
    void refresh();

private:
    void scanFolders();

    QString m_folder;
    QStringList m_folders;
};
