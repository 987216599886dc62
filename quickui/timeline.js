.pragma library

// The timeline's geometry and labels, shared by the ruler, the tracks, the segment views and the scroll view.
// Plain functions of their arguments.

// One second of the timeline at zoom 1, in points.
var pointsPerSecond = 24

// The x of a time in the scroll content (tracks add the screen width back inside themselves).
function timeToX(time, scale, rulerStart) {
    return rulerStart + pointsPerSecond * scale * time
}

function xToTime(x, scale, rulerStart) {
    return (x - rulerStart) / (pointsPerSecond * scale)
}

// The ruler's width for a project of `duration` seconds: a minute and two seconds more than the project, and at small
// zoom a further stretch that grows as the zoom falls, so the end of the project can always be scrolled to the pointer.
function rulerWidth(scale, duration, rulerStart, portraitScreenWidth) {
    var seconds = duration + 62
    if (scale < 1)
        seconds += (20 / scale) * (portraitScreenWidth / 768)
    return seconds * pointsPerSecond * scale + rulerStart
}

// "2X", "1.5X", "0.25X"; empty for speed 1.
function speedLabel(speed) {
    if (speed === 1)
        return ""
    var p = Math.floor(speed * 100)
    if (p % 100 === 0)
        return Math.floor(speed) + "X"
    if (p % 50 === 0)
        return speed.toFixed(1) + "X"
    return speed.toFixed(2) + "X"
}

// Minutes, a colon and two-digit seconds: 65 reads 1:05.
function rulerLabel(second) {
    var minutes = Math.floor(second / 60)
    var seconds = second - minutes * 60
    return minutes + ":" + (seconds < 10 ? "0" : "") + seconds
}

// The first edge (start, else end, of each range in order) within `tolerance` of the time: {time, snapped}.
function snapToRanges(time, ranges, tolerance) {
    for (var i = 0; i < ranges.length; ++i) {
        if (Math.abs(time - ranges[i].start) <= tolerance)
            return {time: ranges[i].start, snapped: true}
        if (Math.abs(time - ranges[i].end) <= tolerance)
            return {time: ranges[i].end, snapped: true}
    }
    return {time: time, snapped: false}
}

// The next step's speed factor of an edge auto-scroll: grown by `step` up to `limit` (the zoom factor), and never
// lower than it was, so that a scroll that started faster than the limit (below zoom 1) keeps its speed.
function grownAcceleration(acceleration, step, limit) {
    return Math.max(acceleration, Math.min(limit, acceleration + step))
}

// Opens `length` seconds at `time` on the track `tag` (the controller's timeline calls): its segments after the time
// move right by the length, and a segment covering the time moves whole so that it begins after the opening.
function openTimeOnTrack(controller, time, length, tag) {
    var covering = controller.segmentViewContainsTime(time, tag)
    if (covering && covering.segment) {
        var start = covering.segment.rangeStart
        controller.addTimeToSegmentsInTrack(length + (time - start), start - 1 / 30, tag, true)
    } else {
        controller.addTimeToSegmentsInTrack(length, time, tag, true)
    }
}
