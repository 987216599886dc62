#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class SegmentPropertyMap;

// One keyframe span: texts ("TStart", "TDuration", "TEasingFunction", any other key read from a file) plus the
// begin and end state maps. A map of the same kind as the segment's own.
using TransitionMap = SegmentPropertyMap;

// The whole persistent state of a segment: texts under case-sensitive keys, plus the structured values that the
// three reserved keys stand for. "Transition" is the segment's list of keyframe spans (absent until the segment
// has had one; an empty list is allowed); "TBegin" and "TEnd" are a span's state maps (texts only).
//
// The structured values are kept apart from the texts: a reserved key can never hold a text, so a stray text cannot
// take the place of a list or a state map. Copies are deep; the map owns everything it holds.
// No lock: a map belongs to one segment, whose loading task and the GUI thread take turns with it.
class SegmentPropertyMap
{
public:
    SegmentPropertyMap();
    SegmentPropertyMap(const SegmentPropertyMap &other);
    SegmentPropertyMap &operator=(const SegmentPropertyMap &other);
    SegmentPropertyMap(SegmentPropertyMap &&other) noexcept;
    SegmentPropertyMap &operator=(SegmentPropertyMap &&other) noexcept;
    ~SegmentPropertyMap();

    // Same texts, same spans in the same order, same state maps.
    bool operator==(const SegmentPropertyMap &other) const;
    bool operator!=(const SegmentPropertyMap &other) const { return !(*this == other); }

    // "Transition", "TBegin" and "TEnd": the keys that hold structured values, never texts.
    static bool isReservedKey(const QString &key);

    // Texts.
    bool contains(const QString &key) const { return m_texts.contains(key); }
    // The text under key; a null text when absent.
    QString text(const QString &key) const { return m_texts.value(key); }
    // Replaces the text under key. A reserved key is refused (with a warning) and changes nothing.
    bool setText(const QString &key, const QString &text);
    void removeText(const QString &key) { m_texts.remove(key); }
    const QHash<QString, QString> &texts() const { return m_texts; }

    // No texts, no span list, no state maps.
    bool isEmpty() const;
    // Frees every value: texts, the span list with its spans, the state maps.
    void clear();

    // The span list ("Transition").
    bool hasTransitionList() const { return m_transitions != nullptr; }
    // Creates an empty list when there is none; an existing list stays as it is.
    void ensureTransitionList();
    // Replaces the list, and every span in it, by an empty one.
    void resetTransitionList();
    void removeTransitionList() { m_transitions.reset(); }
    // 0 without a list.
    int transitionCount() const;
    // The span at a list index (0-based), null outside the list. Owned by this map.
    TransitionMap *transitionAt(int index);
    const TransitionMap *transitionAt(int index) const;
    // Inserts a span at a list index clamped to 0..count, creating the list when missing; returns it (owned here).
    TransitionMap *insertTransition(int index, std::unique_ptr<TransitionMap> transition);
    TransitionMap *appendTransition(std::unique_ptr<TransitionMap> transition);
    // Takes the span at a list index out and frees it; an index outside the list changes nothing.
    void removeTransitionAt(int index);

    // A span's state maps ("TBegin" when begin is true, else "TEnd"); null when absent. Owned by this map.
    SegmentPropertyMap *stateMap(bool begin);
    const SegmentPropertyMap *stateMap(bool begin) const;
    // Replaces the state map (a null one removes it); returns the stored map.
    SegmentPropertyMap *setStateMap(bool begin, std::unique_ptr<SegmentPropertyMap> state);

private:
    using TransitionList = std::vector<std::unique_ptr<TransitionMap>>;

    QHash<QString, QString> m_texts;
    std::unique_ptr<TransitionList> m_transitions;
    std::unique_ptr<SegmentPropertyMap> m_begin;
    std::unique_ptr<SegmentPropertyMap> m_end;
};
