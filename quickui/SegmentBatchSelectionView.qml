import QtQuick 2.15

// The command bar of batch selection: the count of chosen segments over Cancel, All, None and Apply. All is offered
// while some candidate is not chosen, None and Apply while one is.
SelectionCommandBar {
    id: bar

    enum Command {
        BATCH_SELECTION_CMD_CANCEL = 0,
        BATCH_SELECTION_CMD_SELECT_ALL = 1,
        BATCH_SELECTION_CMD_DESELECT_ALL = 2,
        BATCH_SELECTION_CMD_CONFIRM = 3
    }

    property int selectedCount: 0
    property int candidateCount: 0

    objectName: "segmentBatchSelectionView"
    //: %1 of the %n segments of the edited kind are chosen.
    title: qsTr("Selected %1/%n segments", "", candidateCount).arg(selectedCount)
    commands: [
        {cmdId: SegmentBatchSelectionView.BATCH_SELECTION_CMD_CANCEL, text: qsTr("Cancel")},
        {cmdId: SegmentBatchSelectionView.BATCH_SELECTION_CMD_SELECT_ALL, text: qsTr("All")},
        {cmdId: SegmentBatchSelectionView.BATCH_SELECTION_CMD_DESELECT_ALL, text: qsTr("None")},
        {cmdId: SegmentBatchSelectionView.BATCH_SELECTION_CMD_CONFIRM, text: qsTr("Apply"), bold: true}
    ]
    enabledCommands: {
        const enabled = {}
        enabled[SegmentBatchSelectionView.BATCH_SELECTION_CMD_SELECT_ALL] = selectedCount < candidateCount
        enabled[SegmentBatchSelectionView.BATCH_SELECTION_CMD_DESELECT_ALL] = selectedCount > 0
        enabled[SegmentBatchSelectionView.BATCH_SELECTION_CMD_CONFIRM] = selectedCount > 0
        return enabled
    }
}
