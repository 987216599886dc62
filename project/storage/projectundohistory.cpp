#include "project/storage/projectundohistory.h"

#include <algorithm>

bool ProjectUndoHistory::positionHoldsCurrentState() const
{
    return !m_state.basePath.isEmpty() && !m_state.afterUndo && m_state.position >= 0
           && m_state.position < count();
}

QString ProjectUndoHistory::stepBack()
{
    if (m_state.position < 0 || m_state.position >= count())
        return QString();
    const QString path = m_state.paths.at(m_state.position);
    --m_state.position;
    m_state.afterUndo = true;
    m_restorable = false;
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
    m_restorable = false;
    return m_state.paths.at(next);
}

void ProjectUndoHistory::push(const QString &path)
{
    m_saved = m_state;
    m_restorable = true;
    if (positionHoldsCurrentState()) {
        // A redo brought the state back from this entry: recorded again in its place, not as a second entry that
        // would make an undo step change nothing.
        m_state.paths[m_state.position] = path;
    } else {
        ++m_state.position;
        m_state.paths.insert(m_state.position, path);
    }
    while (count() > m_state.position + 1)
        m_state.paths.removeLast();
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
    m_restorable = false;
}

void ProjectUndoHistory::clear()
{
    m_state = State();
    m_saved = State();
    m_restorable = false;
}

void ProjectUndoHistory::restoreSaved()
{
    if (m_restorable)
        setState(m_saved);
    m_restorable = false;
}

void ProjectUndoHistory::setState(const State &state)
{
    m_state = state;
    m_state.position = std::max(-1, std::min(m_state.position, int(m_state.paths.size()) - 1));
    if (m_state.paths.isEmpty())
        m_state.basePath.clear();
}
