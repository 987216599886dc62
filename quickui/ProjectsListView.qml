import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "customs"
import "later.js" as Later

// The grid page of one folder of the projects tree, a page of the root window's stack: the new-project tile, the
// projects and folders newest first, and an editing mode (switched by the frame) in which items are selected and
// renamed, duplicated, removed, copied or moved into a folder, and projects archived. Archives are unpacked into
// the folder this page lists. Every file operation is a call on the projects model, which decides and reports its
// failure text; the page only asks, shows and offers the input again.
//
// Keyboard: the arrows move through the grid, Enter opens the item (or toggles it while editing), Space does what a
// long press does (outside editing it switches editing on with the item selected) and toggles the item while
// editing, the menu key opens its menu, Delete removes the selection (after asking). A right click opens an item's
// menu at once; the wheel scrolls, and so do Home, End, Page Up and Page Down.
FocusScope {
    id: page

    property string folder: ""
    property string title: folder !== "" ? folder : qsTr("Movies")
    property bool editing: false
    property var editSelectedItems: []
    property bool modified: false
    property string openingProject: ""
    property string refreshItem: ""
    property bool returnFromEditor: false
    property string inputBackupText: ""
    property var currentProjectFoldersPopup: null
    property var archivesPopup: null
    // The archive export or import that runs now (the frame offers to cancel it), or null.
    property var runningArchiveJob: null
    // A duplicate, copy, move or archive job runs: no other operation on the rows starts meanwhile, from any input
    // (the HUD keeps the mouse off; keys, menus and deferred calls are turned away here).
    readonly property bool operationRunning: projectsModel.busy || runningArchiveJob !== null

    readonly property alias projectsModel: projectsModel
    readonly property alias grid: grid

    signal newProjectClicked()
    signal folderClicked(string folder, string name)
    signal projectClicked(string folder, string name, bool damaged)
    signal newFolderInProjectsDirectory()
    signal newFolderCreated()
    signal newProjectCreated(string folder, string name)
    signal projectLongPressed(string folder, string name)
    signal toggleEdit()

    property var _selected: ({})
    readonly property bool _landscape: width > height
    readonly property int _columns: app.devicePad ? (_landscape ? 5 : 4) : (_landscape ? 4 : 2)

    onEditingChanged: editSelectedItems = []
    onEditSelectedItemsChanged: {
        var selected = {}
        for (var i = 0; i < editSelectedItems.length; ++i)
            selected[editSelectedItems[i]] = true
        _selected = selected
    }

    function refresh() {
        projectsModel.refresh()
    }

    function refreshAndKeepItemVisible(item) {
        var row = projectsModel.refreshAndKeepItemVisible(item)
        if (row >= 0)
            grid.positionViewAtIndex(row, GridView.Center)
    }

    function scrollsToTop() {
        scrollAnimation.to = grid.originY
        scrollAnimation.restart()
    }

    function handleCancelOperation() {
        if (editing) {
            toggleEdit()
            return true
        }
        return false
    }

    function saveProjectProperties(projectName, projectFolder, resolution, landscape, frameRate, fixCoverImage,
                                   backgroundColor) {
        projectsModel.saveProjectProperties(projectName, projectFolder, resolution, landscape, frameRate,
                                            fixCoverImage, backgroundColor)
    }

    function refreshProjectFoldersPopup() {
        if (currentProjectFoldersPopup)
            currentProjectFoldersPopup.refresh()
    }

    function returnFromPopupEditor() {
        refreshAndKeepItemVisible(openingProject)
        openingProject = ""
        modified = true
    }

    function _toggleSelection(name) {
        var list = editSelectedItems.slice()
        var at = list.indexOf(name)
        if (at >= 0)
            list.splice(at, 1)
        else
            list.push(name)
        editSelectedItems = list
    }

    function _alert(title, message) {
        nativeUI.showMessageDialog(title, message, qsTr("OK"), "", "")
    }

    // ---- Taps ----

    function _activate(row, name, isFolder, damaged) {
        if (operationRunning)
            return
        if (row === 0) {
            if (!editing)
                newProjectClicked()
        } else if (editing) {
            _toggleSelection(name)
        } else if (isFolder) {
            folderClicked(folder, name)
        } else {
            projectClicked(folder, name, damaged)
        }
    }

    function _longPress(name) {
        if (operationRunning)
            return
        var wasEditing = editing
        projectLongPressed(folder, name)
        if (!wasEditing && editing)
            _toggleSelection(name)
    }

    // ---- The input flows: new project, new folder, rename, duplicate ----

    function _inputFlow(flow) {
        if (operationRunning)
            return
        var dialog = inputComponent.createObject(page, {
            title: flow.title,
            message: flow.label,
            confirmText: flow.confirm,
            editText: inputBackupText !== "" ? inputBackupText : flow.proposal,
            selectAll: flow.selectAll
        })
        // The model is called once the dialog has gone: a duplicate or copy waits for its worker in an event loop of
        // its own, which must not run inside the dialog's answer.
        dialog.accepted.connect(function () {
            var text = dialog.editText
            dialog.destroy()
            Qt.callLater(page._finishInputFlow, flow, text)
        })
        dialog.rejected.connect(function () {
            inputBackupText = ""
            dialog.destroy()
        })
        dialog.open()
    }

    function _finishInputFlow(flow, text) {
        var result = flow.call(text)
        if (result === true || (typeof result === "number" && result >= 0)) {
            inputBackupText = ""
            flow.succeeded(text, result)
            return
        }
        inputBackupText = text
        var failure = projectsModel.lastError()
        Later.after(page, 200, function () {
            var box = failureComponent.createObject(page, { title: flow.failureTitle, message: failure })
            var again = function () {
                box.destroy()
                Later.after(page, 200, function () { page._inputFlow(flow) })
            }
            box.accepted.connect(again)
            box.rejected.connect(again)
            box.open()
        })
    }

    function newProject() {
        _inputFlow({
            title: qsTr("New Project"), confirm: qsTr("Create"), label: qsTr("Enter project name"),
            proposal: projectsModel.nextNewProjectName(), selectAll: false, failureTitle: qsTr("New Project Failed"),
            call: function (name) { return projectsModel.newProject(name) },
            succeeded: function (name) {
                page.scrollsToTop()
                page.newProjectCreated(page.folder, name)
            }
        })
    }

    function newFolder() {
        _inputFlow({
            title: qsTr("New Folder"), confirm: qsTr("OK"), label: qsTr("Enter folder name"),
            proposal: "", selectAll: false, failureTitle: qsTr("New Folder Failed"),
            call: function (name) { return projectsModel.newFolder(name) },
            succeeded: function (name, row) {
                grid.positionViewAtIndex(row, GridView.Contain)
                page.modified = true
                if (page.currentProjectFoldersPopup)
                    page.refreshProjectFoldersPopup()
                else
                    page.newFolderCreated()
            }
        })
    }

    function renameProject(item) {
        _inputFlow({
            title: qsTr("Rename Item"), confirm: qsTr("Rename"), label: qsTr("Enter item name"),
            proposal: item, selectAll: true, failureTitle: qsTr("Rename Failed"),
            call: function (name) { return projectsModel.renameProject(item, name) },
            succeeded: function (name) {
                var list = page.editSelectedItems.slice()
                var at = list.indexOf(item)
                if (at >= 0) {
                    list[at] = name
                    page.editSelectedItems = list
                }
                page.modified = true
            }
        })
    }

    function duplicateProject(project) {
        _inputFlow({
            title: qsTr("Duplicate Movie"), confirm: qsTr("Duplicate"), label: qsTr("Enter movie name"),
            proposal: projectsModel.nextCopyProjectNameOfProject(project), selectAll: false,
            failureTitle: qsTr("Duplicate Failed"),
            call: function (name) { return projectsModel.duplicateProject(project, name) },
            succeeded: function (name, row) {
                grid.positionViewAtIndex(row, GridView.Contain)
                page.modified = true
            }
        })
    }

    // ---- Delete, copy and move ----

    function deleteProjects(items, multipleItems) {
        if (items.length === 0 || operationRunning)
            return
        var answer = multipleItems
            ? nativeUI.showMessageDialog(qsTr("Remove Item(s)"),
                                         qsTr("Do you really want to remove %n item(s)?", "", items.length),
                                         qsTr("Remove"), qsTr("Cancel"), "")
            : nativeUI.showMessageDialog(qsTr("Remove Item"),
                                         qsTr("Do you really want to remove item \"%1\"?").arg(items[0]),
                                         qsTr("Remove"), qsTr("Cancel"), "")
        if (answer !== 1)
            return
        var removed = projectsModel.deleteProjects(items)
        if (removed.length < items.length) {
            var failure = projectsModel.lastError()
            Later.after(page, 200, function () { page._alert(qsTr("Error Occurs"), failure) })
        }
        if (removed.length > 0) {
            editSelectedItems = editSelectedItems.filter(function (name) { return removed.indexOf(name) < 0 })
            modified = true
        }
    }

    function _deleteSelection() {
        deleteProjects(editSelectedItems.slice(), true)
    }

    function copyOrMoveProjectsToFolder(items, destFolder, copyOrMove) {
        var done = projectsModel.copyOrMoveProjectsToFolder(items, destFolder, copyOrMove)
        if (!done) {
            var failure = projectsModel.lastError()
            Later.after(page, 200, function () {
                page._alert(copyOrMove ? qsTr("Copy Items Failed") : qsTr("Move Items Failed"), failure)
            })
        }
        editSelectedItems = []
        var top = grid.contentY
        projectsModel.refresh()
        grid.contentY = Math.max(grid.originY, Math.min(top, grid.originY + grid.contentHeight - grid.height))
        modified = true
    }

    function _openFoldersPopup(operation) {
        if (operationRunning)
            return
        var picker = foldersPopupComponent.createObject(app.rootView, { operation: operation })
        currentProjectFoldersPopup = picker
        picker.open()
    }

    // ---- Archives ----

    function exportProject(project) {
        if (operationRunning)
            return
        var answer = nativeUI.showMessageDialog(qsTr("Archive Project"),
            qsTr("Do you want to archive the project \"%1\" and send it to the Archives library?").arg(project),
            qsTr("Archive"), qsTr("Cancel"), "")
        if (answer !== 1)
            return
        var exporter = exporterComponent.createObject(page)
        runningArchiveJob = exporter
        exporter.exportProject(project, folder)
    }

    function _exportMessage(message, data) {
        switch (message) {
        case ArchiveExporter.EXPORT_ARCHIVE_MSG_TYPE_START:
            app.showProgressHUD(qsTr("Archiving project..."), 0)
            return
        case ArchiveExporter.EXPORT_ARCHIVE_MSG_TYPE_PROGRESS:
            app.showProgressHUD(qsTr("Archiving project..."), data / 100)
            return
        }
        app.hideProgressHUD()
        runningArchiveJob = null
        switch (message) {
        case ArchiveExporter.EXPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE:
            _alert(qsTr("Insufficient Space"),
                   qsTr("There's not enough storage space to archive this project. About %1 more space is needed.")
                       .arg(util.fileSizeString(data)))
            break
        case ArchiveExporter.EXPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER:
            break
        case ArchiveExporter.EXPORT_ARCHIVE_MSG_TYPE_COMPLETE:
            _archiveCompleted(String(data))
            break
        default:
            var text = qsTr("Archive project error occurs (%1)").arg(message)
            if (typeof data === "string" && data !== "")
                text += "\n" + data
            _alert(qsTr("Archive Project Failed"), text)
            break
        }
    }

    // On a desktop the completion is the title as a text message and the archive shown in the file manager.
    function _archiveCompleted(path) {
        app.showTextMessage(qsTr("Archive Project Completed"), 2000)
        util.showFileInExplorer(path)
    }

    function showArchivesPopup() {
        if (archivesPopup)
            return
        archivesPopup = archivesComponent.createObject(app.rootView)
        archivesPopup.open()
    }

    function importProject(archiveFile) {
        var importer = importerComponent.createObject(page)
        runningArchiveJob = importer
        importer.importProject(archiveFile, projectsModel.currentProjectDirectory())
    }

    function _importMessage(message, data) {
        switch (message) {
        case ArchiveImporter.IMPORT_ARCHIVE_MSG_TYPE_START:
            app.showProgressHUD(qsTr("Importing archive..."), 0)
            return
        case ArchiveImporter.IMPORT_ARCHIVE_MSG_TYPE_PROGRESS:
            app.showProgressHUD(qsTr("Importing archive..."), data / 100)
            return
        }
        app.hideProgressHUD()
        runningArchiveJob = null
        switch (message) {
        case ArchiveImporter.IMPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE:
            _alert(qsTr("Insufficient Space"),
                   qsTr("There's not enough storage space to import this archive. About %1 more space is needed.")
                       .arg(util.fileSizeString(data)))
            break
        case ArchiveImporter.IMPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER:
            break
        case ArchiveImporter.IMPORT_ARCHIVE_MSG_TYPE_COMPLETE:
            app.showTextMessage(qsTr("Import Completed"), 2000)
            projectsModel.refresh()
            scrollsToTop()
            modified = true
            break
        default:
            var text = qsTr("Import archive error occurs (%1)").arg(message)
            if (typeof data === "string" && data !== "")
                text += "\n" + data
            _alert(qsTr("Import Failed"), text)
            break
        }
    }

    // ---- The item menu ----

    function _openItemMenu(anchor, name, isFolder, damaged) {
        if (operationRunning)
            return
        var menu = itemMenuComponent.createObject(page, { title: name, isFolder: isFolder, damaged: damaged })
        menu.commandClicked.connect(function (cmdId) {
            switch (cmdId) {
            case 1: page.deleteProjects([name], false); break
            case 2: page.renameProject(name); break
            case 3: page.duplicateProject(name); break
            case 4: page.exportProject(name); break
            }
        })
        var p = anchor.mapToItem(page, anchor.width / 2, anchor.height)
        menu.x = Math.max(0, Math.min(page.width - menu.width, p.x - menu.width / 2))
        menu.y = Math.min(page.height - menu.height, p.y)
        menu.open()
    }

    StackView.onActivating: {
        if (refreshItem !== "") {
            refreshAndKeepItemVisible(refreshItem)
            refreshItem = ""
        }
        returnFromEditor = false
        if (openingProject !== "") {
            refreshAndKeepItemVisible(openingProject)
            openingProject = ""
            returnFromEditor = true
        }
    }
    StackView.onActivated: modified = returnFromEditor

    Component.onCompleted: projectsModel.load(folder)

    ProjectsListModel {
        id: projectsModel
    }

    Connections {
        target: projectsModel

        function onShowWaitingHUD(text) { app.showWaitingHUD(text) }
        function onHideWaitingHUD() { app.hideWaitingHUD() }
        function onShowProgressHUD(text, progress) { app.showProgressHUD(text, progress) }
        function onHideProgressHUD() { app.hideProgressHUD() }
        function onShowTextMessage(text) { app.showTextMessage(text, 2000) }
    }

    NumberAnimation {
        id: scrollAnimation

        target: grid
        property: "contentY"
        duration: 500
        easing.type: Easing.InOutQuad
    }

    GridView {
        id: grid

        objectName: "projectsGrid"
        anchors.top: parent.top
        anchors.bottom: toolbar.top
        anchors.left: parent.left
        anchors.leftMargin: screenObserver.deviceSafeAreaLeftMargin
        anchors.right: parent.right
        anchors.rightMargin: screenObserver.deviceSafeAreaRightMargin
        clip: true
        focus: true
        model: projectsModel
        cellWidth: Math.floor(width / page._columns)
        cellHeight: Math.round((cellWidth - 2 * (app.devicePad ? 8 : 6)) * 3 / 4) + (app.devicePad ? 8 : 6) * 2 + 44
        reuseItems: true
        cacheBuffer: cellHeight
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { objectName: "projectsScrollBar" }

        header: Item {
            width: grid.width
            height: 44

            Text {
                anchors.centerIn: parent
                text: app.name
                color: "#6d6f75"
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
        }

        delegate: ProjectCell {
            id: cellItem

            width: grid.cellWidth
            height: grid.cellHeight
            editing: page.editing
            selected: page._selected[name] === true
            current: GridView.isCurrentItem
            onTapped: {
                grid.currentIndex = index
                page._activate(index, name, folder, damaged)
            }
            onLongPressed: page._longPress(name)
            onMenuRequested: page._openItemMenu(anchor, name, folder, damaged)
        }

        Keys.onReturnPressed: _activateCurrent()
        Keys.onEnterPressed: _activateCurrent()
        Keys.onSpacePressed: {
            if (page.editing)
                _activateCurrent()
            else if (currentItem && currentIndex > 0)
                page._longPress(currentItem.name)
        }
        // Home and End (as a tap on the bar scrolls to the top), Page Up and Page Down: a screen of rows at a time.
        Keys.onPressed: {
            var step = Math.max(1, Math.floor(height / cellHeight)) * page._columns
            var from = Math.max(0, currentIndex)
            var target
            switch (event.key) {
            case Qt.Key_Home: target = 0; break
            case Qt.Key_End: target = count - 1; break
            case Qt.Key_PageUp: target = from >= step ? from - step : from % page._columns; break
            case Qt.Key_PageDown: target = Math.min(count - 1, from + step); break
            default: return
            }
            currentIndex = target
            if (target === 0)
                page.scrollsToTop()
            else
                positionViewAtIndex(target, GridView.Contain)
            event.accepted = true
        }
        Keys.onDeletePressed: if (page.editing && page.editSelectedItems.length > 0) Qt.callLater(page._deleteSelection)
        Keys.onMenuPressed: {
            var item = currentItem
            if (item && currentIndex > 0)
                page._openItemMenu(item, item.name, item.folder, item.damaged)
        }

        function _activateCurrent() {
            var item = currentItem
            if (item)
                page._activate(currentIndex, item.name, item.folder, item.damaged)
        }

        add: Transition {
            NumberAnimation { properties: "opacity,scale"; from: 0; to: 1; duration: app.animationEnabled ? 250 : 0 }
        }
        remove: Transition {
            NumberAnimation { properties: "opacity,scale"; to: 0; duration: app.animationEnabled ? 250 : 0 }
        }
        displaced: Transition {
            NumberAnimation { properties: "x,y"; duration: app.animationEnabled ? 250 : 0; easing.type: Easing.InOutQuad }
        }
    }

    // The editing toolbar: it rises from the bottom edge while editing.
    Rectangle {
        id: toolbar

        objectName: "projectsToolbar"
        anchors.left: parent.left
        anchors.right: parent.right
        y: page.height - height
        height: page.editing ? 56 + screenObserver.safeAreaBottomMargin : 0
        clip: true
        color: "#18191b"

        Behavior on height {
            NumberAnimation { duration: app.animationEnabled ? 200 : 0; easing.type: Easing.InOutQuad }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 3
            spacing: app.devicePad ? 40 : 6

            ProjectEditToolButton {
                objectName: "toolNewFolder"
                text: qsTr("New Folder")
                iconSource: "qrc:/images/project_tool_new_folder.svg"
                enabled: page.folder === ""
                onClicked: Qt.callLater(page.newFolder)
            }
            ProjectEditToolButton {
                objectName: "toolCopy"
                text: qsTr("Copy")
                iconSource: "qrc:/images/project_tool_copy.svg"
                enabled: page.editSelectedItems.length > 0
                onClicked: page._openFoldersPopup(0)
            }
            ProjectEditToolButton {
                objectName: "toolMove"
                text: qsTr("Move")
                iconSource: "qrc:/images/project_tool_move.svg"
                enabled: page.editSelectedItems.length > 0
                onClicked: page._openFoldersPopup(1)
            }
            ProjectEditToolButton {
                objectName: "toolDelete"
                text: qsTr("Delete")
                iconSource: "qrc:/images/project_tool_delete.svg"
                enabled: page.editSelectedItems.length > 0
                onClicked: Qt.callLater(page._deleteSelection)
            }
        }
    }

    Component {
        id: inputComponent

        NativeInputDialog {}
    }

    Component {
        id: failureComponent

        NativeMessageDialog {
            confirmText: qsTr("OK")
        }
    }

    Component {
        id: itemMenuComponent

        PopupMenuFrame {
            id: itemMenu

            property string title: ""
            property bool isFolder: false
            property bool damaged: false

            objectName: "projectItemMenu"
            padding: 10
            contentWidth: Math.max(160, menuTitle.implicitWidth)

            contentItem: Column {
                focus: true
                Keys.onDownPressed: removeCommand.forceActiveFocus(Qt.TabFocusReason)

                Text {
                    id: menuTitle

                    width: parent.width
                    height: app.devicePad ? 40 : 34
                    text: itemMenu.title
                    textFormat: Text.PlainText
                    color: "#36C8FF"
                    font.pixelSize: app.devicePad ? 15 : 13
                    font.italic: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideMiddle
                    leftPadding: 10
                    rightPadding: 10
                }
                ProjectEditMenuItem {
                    id: removeCommand

                    objectName: "menuRemove"
                    width: parent.width
                    text: qsTr("Remove")
                    destructive: true
                    onClicked: itemMenu.chooseCommand(1)
                }
                ProjectEditMenuItem {
                    objectName: "menuRename"
                    width: parent.width
                    text: qsTr("Rename")
                    onClicked: itemMenu.chooseCommand(2)
                }
                ProjectEditMenuItem {
                    objectName: "menuDuplicate"
                    width: parent.width
                    visible: !itemMenu.isFolder
                    text: qsTr("Duplicate")
                    onClicked: itemMenu.chooseCommand(3)
                }
                ProjectEditMenuItem {
                    objectName: "menuArchive"
                    width: parent.width
                    visible: !itemMenu.isFolder && !itemMenu.damaged
                    text: qsTr("Archive")
                    onClicked: itemMenu.chooseCommand(4)
                }
            }
        }
    }

    Component {
        id: foldersPopupComponent

        ProjectFoldersPopup {
            objectName: "projectFoldersPopup"
            onNewFolder: page.newFolderInProjectsDirectory()
            onCanceled: close()
            // The delayed steps outlive the popups: they keep what they need in their own variables.
            onFolderSelected: {
                var owner = page, chosen = folder, copying = operation === 0
                var items = owner.editSelectedItems.slice()
                close()
                Later.after(owner, 200, function () { owner.copyOrMoveProjectsToFolder(items, chosen, copying) })
            }
            onClosed: {
                page.currentProjectFoldersPopup = null
                destroy()
            }
        }
    }

    Component {
        id: archivesComponent

        ArchivesPopup {
            onCanceled: close()
            onReadMoreAboutArchives: app.showUserHelp("archives")
            onUnarchiveProject: {
                var owner = page, archive = file
                close()
                Later.after(owner, 200, function () { owner.importProject(archive) })
            }
            onClosed: {
                page.archivesPopup = null
                destroy()
            }
        }
    }

    Component {
        id: exporterComponent

        ArchiveExporter {
            id: exportFront

            onMessage: {
                page._exportMessage(message, data)
                if (message >= ArchiveExporter.EXPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL) {
                    var front = exportFront
                    Later.after(page, 500, function () { front.destroy() })
                }
            }
            onShowProgressHUD: app.showProgressHUD(message, progress)
            onHideProgressHUD: app.hideProgressHUD()
            onShowTextMessage: app.showTextMessage(message, 2000)
        }
    }

    Component {
        id: importerComponent

        ArchiveImporter {
            id: importFront

            onMessage: {
                page._importMessage(message, data)
                if (message >= ArchiveImporter.IMPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL) {
                    var front = importFront
                    Later.after(page, 500, function () { front.destroy() })
                }
            }
        }
    }
}
