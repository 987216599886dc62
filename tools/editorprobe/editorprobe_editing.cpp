// The editor probe's timeline edits: each calls the controller as the timeline does, then waits until the segments
// it made have loaded and their reports have reached the timeline.
#include "tools/editorprobe/editorprobe.h"

#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QVariant>

namespace {

// Time limit handed to settle() after an edit or a reorder, in milliseconds.
constexpr int kEditSettleTimeoutMs = 30000;

} // namespace

// Walks the segment views of the tracks on show, not the project's own segments, so a segment that
// has no view yet is not found. The handle returned is the one the view holds; each operation
// looks it up anew instead of keeping it from an earlier edit.
QuickSegment *EditorProbe::handleWithUid(const QString &uid) const
{
    for (QQuickItem *track : trackItems()) {
        for (const QVariant &viewValue : track->property("segmentViews").toList()) {
            auto *handle = viewValue.value<QObject *>()->property("segment").value<QuickSegment *>();
            // A view without a handle, or with a handle that has no segment, is passed over before
            // the UId is compared.
            if (handle && handle->segment() && handle->uid() == uid)
                return handle;
        }
    }
    return nullptr;
}

QuickSegment *EditorProbe::handleAt(QQuickItem *track, float time) const
{
    for (const QVariant &viewValue : track->property("segmentViews").toList()) {
        auto *handle = viewValue.value<QObject *>()->property("segment").value<QuickSegment *>();
        const Segment *segment = handle ? handle->segment() : nullptr;
        // The end is exclusive: a segment starting at 2 s and lasting 3 s matches 2.0 but not 5.0,
        // which belongs to a neighbour starting there. Should segments overlap, the first in the
        // order of the views wins.
        if (segment && segment->rangeStart() <= time && time < segment->rangeStart() + segment->duration())
            return handle;
    }
    return nullptr;
}

QQuickItem *EditorProbe::trackAt(const QJsonObject &operation, QString *error) const
{
    const QList<QQuickItem *> tracks = trackItems();
    const int index = operation.value("track").toInt(-1);
    // Negative indices count from the end: with 4 tracks, -1 gives 3 and -4 gives 0, while -5
    // gives -1 and is refused below. Without tracks, the default -1 stays -1 and is refused too.
    // The message shows the index as the script gave it.
    const int resolved = index < 0 ? tracks.size() + index : index;
    if (resolved < 0 || resolved >= tracks.size()) {
        *error = QStringLiteral("there is no track %1 (%2 tracks)").arg(index).arg(tracks.size());
        return nullptr;
    }
    return tracks.at(resolved);
}

EditorProbe::Code EditorProbe::editTimeline(const QJsonObject &operation, QString *error)
{
    const QString op = operation.value("op").toString();
    QuickSegment *handle = nullptr;
    // The segment is resolved before the operation is looked at, so a "uid" or "at" that finds
    // nothing fails even an operation that needs no segment. "uid" takes precedence when both are
    // given.
    if (operation.contains("uid")) {
        handle = handleWithUid(operation.value("uid").toString());
        if (!handle) {
            *error = QStringLiteral("no segment view shows the segment \"%1\"").arg(operation.value("uid").toString());
            return ScriptFailed;
        }
    } else if (operation.contains("at")) {
        // {"track": index, "time": t}: the segment of that track lying at that time.
        const QJsonObject at = operation.value("at").toObject();
        // The track comes from the nested object, which keeps the source apart from the target: a
        // "move" with "at": {"track": 0, "time": 1}, "track": 1 and "time": 5 takes the segment
        // lying at 1 s on track 0 to 5 s on track 1.
        QQuickItem *track = trackAt(at, error);
        handle = track ? handleAt(track, float(at.value("time").toDouble())) : nullptr;
        if (!handle) {
            // Without a track, trackAt has already written its own message, which must stay.
            if (track)
                *error = QStringLiteral("no segment lies at %1 s on track %2")
                             .arg(at.value("time").toDouble())
                             .arg(at.value("track").toInt());
            return ScriptFailed;
        }
    }
    // A failed lookup has returned above, so a null handle here means that the operation named no
    // segment at all.
    const auto needHandle = [&handle, error]() {
        if (!handle)
            *error = QStringLiteral("\"uid\" or \"at\" names the segment");
        return handle != nullptr;
    };
    const float time = float(operation.value("time").toDouble());

    if (op == QLatin1String("copy")) {
        if (!needHandle())
            return ScriptFailed;
        m_controller->copySegment(handle);
    } else if (op == QLatin1String("split")) {
        if (!needHandle())
            return ScriptFailed;
        // "shorten": the keyframe spans shrink with the parts, as the timeline's "Duplicate and shorten" does.
        if (operation.value("shorten").toBool())
            m_controller->splitSegment_Old(handle, time);
        else
            m_controller->splitSegment_New(handle, time);
    } else if (op == QLatin1String("remove")) {
        if (!needHandle())
            return ScriptFailed;
        m_controller->removeSegment(handle);
    } else if (op == QLatin1String("move")) {
        // A null track stands for either failure, a missing segment or a missing track; whichever
        // came first has set the message.
        QQuickItem *track = needHandle() ? trackAt(operation, error) : nullptr;
        if (!track)
            return ScriptFailed;
        m_controller->moveSegmentToTrack(handle, track, time);
    } else if (op == QLatin1String("removeTrack")) {
        QQuickItem *track = trackAt(operation, error);
        if (!track)
            return ScriptFailed;
        m_controller->removeTrack(track);
    } else if (op == QLatin1String("shift")) {
        QQuickItem *track = trackAt(operation, error);
        if (!track)
            return ScriptFailed;
        // The controller is given the track's "tag" property here, not its index in the script.
        m_controller->addTimeToSegmentsInTrack(float(operation.value("duration").toDouble()),
                                               float(operation.value("after").toDouble()),
                                               track->property("tag").toInt(), false);
    } else if (op == QLatin1String("overwrite")) {
        QQuickItem *track = trackAt(operation, error);
        if (!track)
            return ScriptFailed;
        QuickSegment *ignore = nullptr;
        // Without "ignore" the pointer stays null. A UId that is given but not found stops the
        // operation before anything is overwritten.
        if (operation.contains("ignore") && !(ignore = handleWithUid(operation.value("ignore").toString()))) {
            *error = QStringLiteral("no segment view shows the segment \"%1\"").arg(operation.value("ignore").toString());
            return ScriptFailed;
        }
        m_controller->overwriteStartFromTime(time, float(operation.value("length").toDouble()), track, ignore);
    } else if (op == QLatin1String("drop")) {
        // As the timeline's drop area lands a file: one undo step, room by the mode for the item's `length`, then the
        // segment.
        QQuickItem *track = trackAt(operation, error);
        if (!track)
            return ScriptFailed;
        const QString file = operation.value("file").toString();
        const float length = float(operation.value("length").toDouble());
        const QString kind = m_controller->determineMediaTypeForFile(file);
        const QuickMainController::Media_Asset_Type type =
            kind == QLatin1String("MOVIE")   ? QuickMainController::MEDIA_ASSET_TYPE_VIDEO
            : kind == QLatin1String("IMAGE") ? QuickMainController::MEDIA_ASSET_TYPE_PICTURE
            : kind == QLatin1String("MUSIC") ? QuickMainController::MEDIA_ASSET_TYPE_AUDIO
                                             : QuickMainController::MEDIA_ASSET_TYPE_UNKNOWN;
        // Checked before addUndo, so a refused file or length leaves no undo step and no gap on
        // the track. The negated comparison also turns away a missing length, which reads as 0.
        if (type == QuickMainController::MEDIA_ASSET_TYPE_UNKNOWN || !(length > 0.0f)) {
            *error = QStringLiteral("\"file\" names a picture, video or sound and \"length\" its seconds (%1, %2 s)")
                         .arg(file)
                         .arg(length);
            return ScriptFailed;
        }
        m_controller->addUndo();
        m_controller->makeRoomOnTrack(time, length, track, false);
        if (!m_controller->handleDidDropAssetOnTrack(file, type, QVariantMap(), time, track)) {
            *error = QStringLiteral("the controller refused the dropped file %1").arg(file);
            return ScriptFailed;
        }
    } else if (op == QLatin1String("setMode")) {
        const int mode = operation.value("mode").toInt(-1);
        if (mode != 0 && mode != 1) {
            *error = QStringLiteral("\"mode\" is 0 (insert) or 1 (overwrite)");
            return ScriptFailed;
        }
        // The controller call is a toggle, so it is made only when the mode differs; asking for
        // overwrite twice leaves overwrite on.
        if (m_controller->getSegmentOverwriteMode() != (mode == 1))
            m_controller->toggleInsertOverwriteMode();
    } else if (op == QLatin1String("pointer")) {
        setPointerTime(time);
    }
    // Shared by the branches that did not return early: the operation counts as done only once
    // settle() reports so.
    return settle(kEditSettleTimeoutMs, error);
}

// The whole order is checked before anything is restacked, so a bad list leaves the tracks and
// header buttons as they were.
EditorProbe::Code EditorProbe::reorderTracks(const QJsonObject &operation, QString *error)
{
    // As a track drag leaves them: the tracks and their header buttons in the new order, then the end of the drag.
    if (onScreen()) {
        *error = QStringLiteral("the real timeline reorders its tracks by a drag of their header buttons (\"drag\")");
        return ScriptFailed;
    }
    const QList<QQuickItem *> tracks = trackItems();
    const QJsonArray order = operation.value("order").toArray();
    QList<QQuickItem *> reordered;
    QVariantList buttons;
    const QVariantList oldButtons = m_harness->property("gutterButtons").toList();
    for (const QJsonValue &value : order) {
        const int index = value.toInt(-1);
        // Refuses an index that is out of range, not a whole number, or already used, such as the
        // second 0 in [0, 0, 1].
        if (index < 0 || index >= tracks.size() || reordered.contains(tracks.at(index))) {
            *error = QStringLiteral("\"order\" lists every track index once");
            return ScriptFailed;
        }
        reordered.append(tracks.at(index));
        // The harness may hold fewer header buttons than tracks; a track without one adds nothing
        // to the new list.
        if (index < oldButtons.size())
            buttons.append(oldButtons.at(index));
    }
    // Repeats are already excluded, so an equal count proves that every track is listed: of 3
    // tracks, [2, 0] fails here and [2, 0, 1] passes.
    if (reordered.size() != tracks.size()) {
        *error = QStringLiteral("\"order\" lists every track index once");
        return ScriptFailed;
    }
    // Going from front to back puts each track directly behind its predecessor. For tracks A, B, C
    // and the order [2, 0, 1], A goes after C (B, C, A), then B after A (C, A, B).
    for (int index = 1; index < reordered.size(); ++index)
        reordered.at(index)->stackAfter(reordered.at(index - 1));
    m_harness->setProperty("gutterButtons", buttons);
    // `tracks` still holds the order from before the restacking, so the comparison tells the
    // controller whether anything moved. With no tracks at all, value(0) yields null where at(0)
    // would be out of range.
    m_controller->doEndDraggingTrackView(reordered.value(0), reordered != tracks);
    return settle(kEditSettleTimeoutMs, error);
}
