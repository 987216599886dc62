import QtQuick 2.15

// The grip of a pointer: the top of the pointer view, as high as the pointer strip and the ruler. A press and every
// move report the pointer's wanted centre (its centre at the press plus how far the mouse went since) with the
// global point; release and cancel both end the drag.
MouseArea {
    id: grip

    property Item pointerView: null
    property real _pressCentre: 0
    property real _pressX: 0

    signal gripPressed(point globalPoint)
    signal gripMoved(real centre, point globalPoint)
    signal gripReleased()

    preventStealing: true

    onPressed: {
        const global = mapToGlobal(mouse.x, mouse.y)
        _pressCentre = pointerView.centerX()
        _pressX = global.x
        gripPressed(Qt.point(global.x, global.y))
    }
    onPositionChanged: {
        const global = mapToGlobal(mouse.x, mouse.y)
        gripMoved(_pressCentre + global.x - _pressX, Qt.point(global.x, global.y))
    }
    onReleased: gripReleased()
    onCanceled: gripReleased()
}
