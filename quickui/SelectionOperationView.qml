import QtQuick 2.15

// The command bar of range selection: Cancel selection, Insert blank and Delete, always offered.
SelectionCommandBar {
    enum Command {
        SELECTION_OPERATION_CMD_CANCEL = 0,
        SELECTION_OPERATION_CMD_INSERT = 1,
        SELECTION_OPERATION_CMD_DELETE = 2
    }

    objectName: "selectionOperationView"
    commands: [
        {cmdId: SelectionOperationView.SELECTION_OPERATION_CMD_CANCEL, text: qsTr("Cancel selection")},
        {cmdId: SelectionOperationView.SELECTION_OPERATION_CMD_INSERT, text: qsTr("Insert blank")},
        {cmdId: SelectionOperationView.SELECTION_OPERATION_CMD_DELETE, text: qsTr("Delete")}
    ]
}
