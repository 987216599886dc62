#pragma once

#include <QObject>
#include <QString>

class Segment;

// The QML face of one project segment ("AVSegment"). The controller makes one whenever it puts a segment on the
// timeline, with itself as parent; the timeline views keep it. It does not own its segment: when the controller
// deletes the segment it detaches the handle (clearSegment), which from then on answers neutral values.
//
// Threads: GUI thread.
class QuickSegment : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(int avId READ avId CONSTANT)
    Q_PROPERTY(int avId2 READ avId2 CONSTANT)
    Q_PROPERTY(QString uid READ uid CONSTANT)
    Q_PROPERTY(int trackId READ trackId)
    Q_PROPERTY(float rangeStart READ rangeStart)
    Q_PROPERTY(float rangeDuration READ rangeDuration)

public:
    // The constructor of the QML type registration: no segment.
    explicit QuickSegment(QObject *parent = nullptr);
    QuickSegment(Segment *segment, QObject *parent);

    Segment *segment() const { return m_segment; }
    void clearSegment() { m_segment = nullptr; }

    QString type() const;
    int avId() const;
    int avId2() const;
    QString uid() const;
    int trackId() const;
    float rangeStart() const;
    float rangeDuration() const;

private:
    Segment *m_segment = nullptr;
};
