/*
 * Holds properties as a tree: texts by key, an optional list of transitions, and optional begin
 * and end states that are maps themselves. Each map owns its nested maps through unique pointers,
 * so copying and comparing recurse through the tree, while the accessors hand out raw pointers
 * that stay owned here. A missing list or state is distinct from an empty one.
 */
#include "project/model/segmentpropertymap.h"

#include "project/model/segmentkeys.h"

#include <QDebug>

#include <algorithm>

namespace {

std::unique_ptr<SegmentPropertyMap> cloneMap(const std::unique_ptr<SegmentPropertyMap> &map)
{
    return map ? std::make_unique<SegmentPropertyMap>(*map) : nullptr;
}

bool sameMap(const std::unique_ptr<SegmentPropertyMap> &a, const std::unique_ptr<SegmentPropertyMap> &b)
{
    // Null equals only null: a missing state differs from one that is present without texts.
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

} // namespace

SegmentPropertyMap::SegmentPropertyMap() = default;

SegmentPropertyMap::SegmentPropertyMap(const SegmentPropertyMap &other)
    : m_texts(other.m_texts)
    , m_begin(cloneMap(other.m_begin))
    , m_end(cloneMap(other.m_end))
{
    if (other.m_transitions) {
        m_transitions = std::make_unique<TransitionList>();
        m_transitions->reserve(other.m_transitions->size());
        for (const auto &transition : *other.m_transitions)
            m_transitions->push_back(std::make_unique<TransitionMap>(*transition));
    }
}

SegmentPropertyMap &SegmentPropertyMap::operator=(const SegmentPropertyMap &other)
{
    if (this != &other) {
        // The copy is complete before anything here is replaced, so other may be a map nested in
        // this one, such as its own begin state, which the move then frees.
        SegmentPropertyMap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

SegmentPropertyMap::SegmentPropertyMap(SegmentPropertyMap &&other) noexcept = default;
SegmentPropertyMap &SegmentPropertyMap::operator=(SegmentPropertyMap &&other) noexcept = default;
SegmentPropertyMap::~SegmentPropertyMap() = default;

bool SegmentPropertyMap::operator==(const SegmentPropertyMap &other) const
{
    if (m_texts != other.m_texts || !sameMap(m_begin, other.m_begin) || !sameMap(m_end, other.m_end))
        return false;
    if (!m_transitions || !other.m_transitions)
        return !m_transitions && !other.m_transitions;
    // The four-iterator form also compares lengths, and the lambda compares the maps themselves,
    // since equal transitions sit at different addresses. Order counts.
    return std::equal(m_transitions->begin(), m_transitions->end(), other.m_transitions->begin(),
                      other.m_transitions->end(),
                      [](const auto &a, const auto &b) { return *a == *b; });
}

bool SegmentPropertyMap::isReservedKey(const QString &key)
{
    return key == SegmentKeys::Transition || key == SegmentKeys::TBegin || key == SegmentKeys::TEnd;
}

bool SegmentPropertyMap::setText(const QString &key, const QString &text)
{
    if (isReservedKey(key)) {
        qWarning().noquote() << "Segment property" << key << "holds keyframes, not text; text ignored";
        return false;
    }
    m_texts.insert(key, text);
    return true;
}

bool SegmentPropertyMap::isEmpty() const
{
    return m_texts.isEmpty() && !m_transitions && !m_begin && !m_end;
}

void SegmentPropertyMap::clear()
{
    m_texts.clear();
    m_transitions.reset();
    m_begin.reset();
    m_end.reset();
}

void SegmentPropertyMap::ensureTransitionList()
{
    if (!m_transitions)
        m_transitions = std::make_unique<TransitionList>();
}

void SegmentPropertyMap::resetTransitionList()
{
    // Frees the old transitions, so pointers got earlier from transitionAt or appendTransition are
    // dead after this.
    m_transitions = std::make_unique<TransitionList>();
}

int SegmentPropertyMap::transitionCount() const
{
    return m_transitions ? int(m_transitions->size()) : 0;
}

TransitionMap *SegmentPropertyMap::transitionAt(int index)
{
    // Without a list the count is 0, so this check also guards the dereference below.
    if (index < 0 || index >= transitionCount())
        return nullptr;
    return (*m_transitions)[size_t(index)].get();
}

const TransitionMap *SegmentPropertyMap::transitionAt(int index) const
{
    if (index < 0 || index >= transitionCount())
        return nullptr;
    return (*m_transitions)[size_t(index)].get();
}

TransitionMap *SegmentPropertyMap::insertTransition(int index, std::unique_ptr<TransitionMap> transition)
{
    Q_ASSERT(transition);
    ensureTransitionList();
    // Positions out of range go to the nearest end: with three transitions, -2 inserts at 0 and 9
    // appends at 3.
    const int position = std::clamp(index, 0, transitionCount());
    // Taken before the move empties the argument. It stays valid when later inserts shift the
    // list, since only the owning pointers move.
    TransitionMap *stored = transition.get();
    m_transitions->insert(m_transitions->begin() + position, std::move(transition));
    return stored;
}

TransitionMap *SegmentPropertyMap::appendTransition(std::unique_ptr<TransitionMap> transition)
{
    return insertTransition(transitionCount(), std::move(transition));
}

void SegmentPropertyMap::removeTransitionAt(int index)
{
    if (index < 0 || index >= transitionCount())
        return;
    // Removing the last transition leaves an empty list, not a missing one, so isEmpty stays
    // false.
    m_transitions->erase(m_transitions->begin() + index);
}

SegmentPropertyMap *SegmentPropertyMap::stateMap(bool begin)
{
    return begin ? m_begin.get() : m_end.get();
}

const SegmentPropertyMap *SegmentPropertyMap::stateMap(bool begin) const
{
    return begin ? m_begin.get() : m_end.get();
}

SegmentPropertyMap *SegmentPropertyMap::setStateMap(bool begin, std::unique_ptr<SegmentPropertyMap> state)
{
    std::unique_ptr<SegmentPropertyMap> &slot = begin ? m_begin : m_end;
    // Frees the slot's former state; a null argument just empties the slot.
    slot = std::move(state);
    return slot.get();
}
