#include "project/storage/projectundohistory.h"

#include <algorithm>

QString ProjectUndoHistory::stepBack()
{
    if (m_state.position < 0 || m_state.position >= count())
        return QString();
    const QString path = m_state.paths.at(m_state.position);
    --m_state.position;
    m_state.afterUndo = true;
    return path;
}

QString ProjectUndoHistory::stepForward()
{
    const int step = m_state.afterUndo ? 2 : 1;
    const int next = m_state.position + step;
    if (next >= count() || next < 0)
        return QString();
    m_state.position = next;
    m_state.afterUndo = false;
    return m_state.paths.at(next);
}

void ProjectUndoHistory::push(const QString &path)
{
    if (!m_state.basePath.isEmpty() && m_state.position + 1 == count()) {
        m_state.basePath.clear();
        return;
    }
    m_saved = m_state;
    while (count() > m_state.position + 1)
        m_state.paths.removeLast();
    m_state.paths.append(path);
    m_state.position = count() - 1;
    // A recording starts a new line of history: what was undone before it is gone, so is the redo step.
    m_state.afterUndo = false;
    m_state.basePath.clear();
}

void ProjectUndoHistory::pushBase(const QString &path)
{
    if (!m_state.basePath.isEmpty())
        return;
    push(path);
    m_state.basePath = path;
}

void ProjectUndoHistory::clear()
{
    m_state = State();
    m_saved = State();
}

void ProjectUndoHistory::restoreSaved()
{
    setState(m_saved);
}

void ProjectUndoHistory::setState(const State &state)
{
    m_state = state;
    m_state.position = std::max(-1, std::min(m_state.position, int(m_state.paths.size()) - 1));
    if (m_state.paths.isEmpty())
        m_state.basePath.clear();
}
