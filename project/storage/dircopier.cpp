/*
 * Wraps DirectoryTree::copyStaged in a thread, after checking that both paths belong to the
 * projects tree. The outcome and error text are stored before run() ends, for reading once the
 * thread has finished.
 */
#include "project/storage/dircopier.h"

#include "project/storage/directorytree.h"
#include "project/storage/projectmanager.h"

#include <QDebug>

DirCopier::DirCopier(QObject *parent, const QString &source, const QString &destination)
    : QThread(parent), m_source(source), m_destination(destination)
{
}

void DirCopier::run()
{
    if (!ProjectManager::isInProjectsTree(m_source) || !ProjectManager::isInProjectsTree(m_destination)) {
        m_errorText = QStringLiteral("Both directories must be projects of the tree");
        m_result = false;
    } else {
        m_result = DirectoryTree::copyStaged(m_source, m_destination, &m_errorText,
                                             [this](qint64 done, qint64 total) {
                                                 // A source without any bytes has a total of 0 and
                                                 // must not be divided by. Otherwise 3 of 4 MiB gives
                                                 // 0.75.
                                                 if (total > 0)
                                                     emit progressChanged(float(double(done) / double(total)));
                                             });
    }
    if (!m_result)
        qWarning().noquote() << "Duplicate copy failed:" << m_errorText;
    msleep(500);
}
