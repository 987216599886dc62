import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import com.korvane.qml.avtypes 1.0
import "help-tips"
import "later.js" as Later

// The application's one window. appView holds the frame: the navigation bar and the page stack
// that starts at the projects grid of the root folder and grows into folders; the side menu slides in beside it
// (from the reading direction's leading edge) by the menu button, an edge swipe or a drag of the mask. The window
// owns the application-wide HUDs and messages, reacts to every `app` request, and takes the files handed to the
// application: from the command line, from a later launch, from the desktop, or dropped on the window. A project
// opens into the editor (from its cell, or its folder handed over):
// the desktop layout (DesktopMainView) as a full-window popup over the frame, or the classic layout (MainView) as a
// page of the stack with the editor's tools in the navigation bar; leaving it refreshes the project's cover in the
// grid. Closing the window while the editor is open leaves the editor first (the project is saved), then closes.
//
// Keyboard: F10 opens and closes the side menu (where its button shows); Escape closes the side menu, else leaves
// the editing mode, else goes back one folder; Ctrl+E switches the editing mode (Edit and Done); Alt+Left goes back.
// The editor has keys of its own (EditorKeys).
Window {
    id: window

    readonly property bool mirrored: Qt.application.layoutDirection === Qt.RightToLeft
    property bool leftSideExpanded: false
    property var currentSettingsPopup: null
    property var projectSettingsPopup: null
    property var userFeedbackPopup: null
    property var localFilesPopup: null
    // Stops the work the progress HUD shows, for work other than the projects list's archive jobs: a function set by
    // whoever shows such a progress, for as long as it runs (the GIF search's downloads).
    property var progressCancel: null
    property string newProjectName: ""
    property string newProjectFolder: ""
    // The open editor of the desktop layout, or null.
    property var desktopMainView: null
    // The window was asked to close while the editor was open: it closes once the editor has been left.
    property bool _closeWhenEditorLeft: false

    property bool _menuAnimated: true
    property int _textMessageCount: 0
    // The archive file whose question is open; the question's answer acts once on it.
    property string _armedArchiveUrl: ""
    // Archives handed over that wait for their question, in the order they came: one question at a time.
    property var _waitingArchiveUrls: []
    readonly property real _menuWidth: leftSideView.width
    readonly property real _menuOpenX: mirrored ? -_menuWidth : _menuWidth
    readonly property var _currentPage: stackView.currentItem

    objectName: "rootWindow"
    visible: true
    width: app.devicePad ? 1024 : 375
    height: app.devicePad ? 800 : 667
    title: qsTr("Movies")
    color: "#1f2023"
    flags: Qt.Window | Qt.MaximizeUsingFullscreenGeometryHint

    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: mirrored

    function setTimeout(callback, timeout) {
        return Later.after(window, timeout, callback)
    }

    // A page of the stack is a projects list when it offers the list's functions.
    function _isProjectsList(page) {
        return page !== null && page !== undefined && typeof page.refreshProjectFoldersPopup === "function"
    }

    // The classic layout's editor is the top page while it is open.
    function _isEditorPage(page) {
        return page !== null && page !== undefined && page.objectName === "mainView"
    }

    function _openProject(name, folder) {
        if (app.devicePad && settings.videoEditorUI === 1) {
            nativeUI.requestScreenOrientation(2)
            desktopMainView = desktopMainViewComponent.createObject(window.contentItem,
                                                                    {projectName: name, projectFolder: folder})
            desktopMainView.open()
            title = name
            return
        }
        stackView.push(mainViewComponent, {projectName: name, projectFolder: folder})
        title = ""
        naviBar.changeTitle("", true)
        naviBar.showLeftItemAsBack(true)
        naviBar.showRightItemAsEditorTools(true)
    }

    // The desktop editor's back: its leaving sequence while the preview shows, then it closes.
    function _leaveDesktopEditor() {
        if (!desktopMainView.canBack())
            desktopMainView.issueBack()
        else
            desktopMainView.close()
    }

    function _desktopEditorClosed() {
        var editor = desktopMainView
        desktopMainView = null
        if (_isProjectsList(_currentPage))
            _currentPage.returnFromPopupEditor()
        editor.destroy()
        nativeUI.requestScreenOrientation(0)
        app.rootView = appView
        title = _currentPage.title
        _currentPage.forceActiveFocus()
        _editorLeft()
    }

    // A tip shown in the editor goes with it.
    function _editorLeft() {
        tipManagerUI.hideTip()
        if (_closeWhenEditorLeft)
            Qt.callLater(window.close)
    }

    function _forwardToEditorPage(command) {
        if (_isEditorPage(_currentPage))
            command(_currentPage)
    }

    function _toggleEdit() {
        var page = _currentPage
        if (!_isProjectsList(page))
            return
        page.editing = !page.editing
        if (page.editing) {
            naviBar.showLeftItemAsArchiveFolder(true)
            naviBar.showRightItemAsDone(true)
        } else {
            _showDefaultLeftItem(true)
            naviBar.showRightItemAsEdit(true)
        }
    }

    function _showDefaultLeftItem(animated) {
        if (stackView.depth > 1)
            naviBar.showLeftItemAsBack(animated)
        else
            naviBar.showLeftItemAsDefault(animated)
    }

    function _back() {
        var page = _currentPage
        if (stackView.depth <= 1)
            return
        var editor = _isEditorPage(page)
        if (editor && !page.canBack()) {
            page.issueBack()
            return
        }
        if (_isProjectsList(page) && page.modified)
            stackView.get(stackView.depth - 2).refreshItem = page.folder
        stackView.pop()
        title = _currentPage.title
        naviBar.changeTitle(title, true)
        _showDefaultLeftItem(true)
        naviBar.showRightItemAsEdit(true)
        if (editor)
            _editorLeft()
    }

    // The projects page an archive is unarchived into: the current one, else the one below the editor.
    function _importPage() {
        var page = _isProjectsList(_currentPage) ? _currentPage
                 : stackView.depth > 1 ? stackView.get(stackView.depth - 2, StackView.DontLoad) : null
        return _isProjectsList(page) ? page : null
    }

    // Waits while the page runs another operation on its rows (the import is one of them).
    function _importProject(archiveFile) {
        var page = _importPage()
        if (!page)
            return
        if (page.operationRunning) {
            setTimeout(function () { window._importProject(archiveFile) }, 200)
            return
        }
        page.importProject(archiveFile)
    }

    function _issueShowLocalFilesPopup() {
        if (leftSideExpanded)
            _setMenuOpen(false)
        _showLocalFilesPopup()
    }

    function _showLocalFilesPopup() {
        if (localFilesPopup)
            return
        localFilesPopup = localFilesComponent.createObject(app.rootView)
        localFilesPopup.open()
    }

    // The feedback mail when the desktop has a mail program, else the feedback page.
    function _feedback() {
        if (!nativeUI.feedbackBySendingEmail())
            _showUserFeedback()
    }

    function _showUserFeedback() {
        userFeedbackPopup = feedbackComponent.createObject(app.rootView)
        userFeedbackPopup.open()
    }

    function _showSettings() {
        currentSettingsPopup = settingsComponent.createObject(window.contentItem)
        currentSettingsPopup.open()
    }

    // A menu opened from the keyboard takes the keyboard; a closing menu gives it back to the page.
    function _setMenuOpen(open, fromKeyboard) {
        var wasOpen = leftSideExpanded
        leftSideExpanded = open
        appView.x = open ? _menuOpenX : 0
        if (open && fromKeyboard)
            leftSideView.takeKeyboard()
        else if (!open && wasOpen && _currentPage)
            _currentPage.forceActiveFocus()
    }

    function _onSideCommand(cmdId) {
        _setMenuOpen(false)
        setTimeout(function () {
            switch (cmdId) {
            case LeftSideView.SettingsCommandId:
                window._showSettings()
                break
            case LeftSideView.HelpCommandId:
                app.showUserHelp("")
                break
            case LeftSideView.FeedbackCommandId:
                window._feedback()
                break
            case LeftSideView.LocalFilesCommandId:
                window._showLocalFilesPopup()
                break
            }
        }, 250)
    }

    function _showAlert(message, title, buttonText) {
        nativeMessageDialog.title = title
        nativeMessageDialog.message = message
        nativeMessageDialog.confirmText = buttonText
        nativeMessageDialog.cancelText = ""
        nativeMessageDialog.otherText = ""
        nativeMessageDialog.open()
    }

    function _showTextMessage(message, timeout) {
        textHUD.text = message
        textHUD.open()
        var shown = ++_textMessageCount
        setTimeout(function () {
            if (shown === window._textMessageCount)
                textHUD.close()
        }, timeout > 0 ? timeout : 2000)
    }

    // A file or document handed to the application: a project's folder opens in the editor, an archive (its name
    // holds the archive extension anywhere) is unarchived or kept on request, any other file goes to the local files.
    function _openUrl(url) {
        console.log("To open url", url)
        setTimeout(function () {
            if (util.isFolderUrl(url)) {
                window._openHandedOverProject(url)
                return
            }
            var fileName = util.getFileNameFromUrl(url)
            if (fileName.indexOf(util.archiveProjectFileExtension()) >= 0) {
                window._waitingArchiveUrls = window._waitingArchiveUrls.concat([url])
                window._askAboutNextArchive()
            } else {
                window._keepInLocalFiles(url)
            }
        }, 200)
    }

    // The editor that is open (the desktop layout's popup or the classic layout's page), or null.
    function _openEditor() {
        return desktopMainView ? desktopMainView : _isEditorPage(_currentPage) ? _currentPage : null
    }

    // A project of the projects tree opens in the editor. While another one is open there, the user is asked to
    // leave it first: leaving saves it, which is the user's step to take.
    function _openHandedOverProject(url) {
        var project = util.projectOfFolderUrl(url)
        if (project.name === undefined) {
            _showAlert(qsTr("The folder \"%1\" is not a project in the projects folder.")
                       .arg(util.getFileNameFromUrl(url)), qsTr("Open Movie Failed"), qsTr("OK"))
            return
        }
        var editor = _openEditor()
        if (!editor) {
            _openProject(project.name, project.folder)
        } else if (editor.projectName !== project.name || editor.projectFolder !== project.folder) {
            _showAlert(qsTr("Leave the project \"%1\" first, then open \"%2\".").arg(editor.projectName)
                       .arg(project.name), qsTr("Open Movie Failed"), qsTr("OK"))
        }
    }

    function _keepInLocalFiles(url) {
        _issueShowLocalFilesPopup()
        setTimeout(function () {
            if (window.localFilesPopup)
                window.localFilesPopup.openExternalUrl(url)
        }, 300)
    }

    // The question for the next waiting archive, once no question is open and no operation runs on the page.
    function _askAboutNextArchive() {
        if (_armedArchiveUrl !== "" || _waitingArchiveUrls.length === 0)
            return
        var page = _importPage()
        if (page && page.operationRunning) {
            setTimeout(_askAboutNextArchive, 200)
            return
        }
        var url = _waitingArchiveUrls[0]
        _waitingArchiveUrls = _waitingArchiveUrls.slice(1)
        _armedArchiveUrl = url
        archiveQuestion.title = util.getFileNameFromUrl(url)
        archiveQuestion.open()
    }

    // The open question's archive, taken once by its answer; the next archive's question follows.
    function _takeArmedArchiveUrl() {
        var url = _armedArchiveUrl
        _armedArchiveUrl = ""
        setTimeout(_askAboutNextArchive, 0)
        return url
    }

    function _openProjectSettings(folder, name) {
        newProjectFolder = folder
        newProjectName = name
        projectSettingsPopup = projectSettingsComponent.createObject(window.contentItem, {
            resolution: 1, landscape: true, frameRate: 30.0, fixCoverImage: false, backgroundColor: "black"
        })
        projectSettingsPopup.open()
    }

    // A popup that closes leaves the keyboard on the window's root: it goes back to the open menu or the page.
    function _giveKeyboardBack() {
        if (activeFocusItem !== contentItem)
            return
        if (desktopMainView)
            desktopMainView.forceActiveFocus()
        else if (leftSideExpanded)
            leftSideView.takeKeyboard()
        else if (_currentPage)
            _currentPage.forceActiveFocus()
    }

    onActiveFocusItemChanged: if (activeFocusItem === contentItem) Qt.callLater(_giveKeyboardBack)
    onClosing: {
        if (!desktopMainView && !_isEditorPage(_currentPage))
            return
        close.accepted = false
        _closeWhenEditorLeft = true
        if (desktopMainView)
            _leaveDesktopEditor()
        else
            _back()
    }
    onWidthChanged: if (mirrored && leftSideExpanded) {
        _menuAnimated = false
        appView.x = _menuOpenX
        _menuAnimated = true
    }

    LeftSideView {
        id: leftSideView

        objectName: "leftSideView"
        width: (app.devicePad ? 0.4 : 0.7) * app.screenSizeRegardlessDeviceOrientation.width
        x: window.mirrored ? appView.x + appView.width : appView.x - width
        onCommandTriggered: window._onSideCommand(cmdId)
        Keys.onEscapePressed: window._setMenuOpen(false)
        Keys.onPressed: if (event.key === Qt.Key_F10) {
            window._setMenuOpen(false)
            event.accepted = true
        }
    }

    Rectangle {
        id: appView

        objectName: "appView"
        width: window.width
        height: window.height
        color: "#1f2023"
        focus: true

        Behavior on x {
            enabled: window._menuAnimated
            NumberAnimation { duration: app.animationEnabled ? 250 : 0; easing.type: Easing.InOutQuad }
        }

        Keys.onEscapePressed: {
            if (window.leftSideExpanded)
                window._setMenuOpen(false)
            else if (window._isProjectsList(window._currentPage) && window._currentPage.editing)
                window._toggleEdit()
            else
                window._back()
        }
        Keys.onPressed: {
            if (window._isEditorPage(window._currentPage) && window._currentPage.handleKeyEvent(event)) {
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier)) {
                window._back()
            } else if (event.key === Qt.Key_F10) {
                // Where the menu button shows: the root page outside the editing mode.
                if (window.leftSideExpanded || (stackView.depth === 1 && !window._currentPage.editing))
                    window._setMenuOpen(!window.leftSideExpanded, true)
            } else if (event.key === Qt.Key_E && (event.modifiers & Qt.ControlModifier)) {
                window._toggleEdit()
            } else {
                return
            }
            event.accepted = true
        }

        Component.onCompleted: {
            app.rootView = appView
            nativeUI.init()
        }

        AppNaviBar {
            id: naviBar

            objectName: "naviBar"
            onNaviBarMenuButtonClicked: window._setMenuOpen(!window.leftSideExpanded)
            onNaviBarBackButtonClicked: window._back()
            onNaviBarEditButtonClicked: window._toggleEdit()
            onNaviBarDoneButtonClicked: {
                if (window._isEditorPage(window._currentPage))
                    window._currentPage.doneCommand()
                else
                    window._toggleEdit()
            }
            onNaviBarPlayPauseButtonClicked: window._forwardToEditorPage(function (page) { page.playPauseCommand() })
            onNaviBarShareButtonClicked: window._forwardToEditorPage(function (page) { page.shareCommand() })
            onNaviBarSettingsButtonClicked: window._forwardToEditorPage(function (page) { page.settingsCommand(button) })
            onNaviBarUndoButtonClicked: window._forwardToEditorPage(function (page) { page.undoCommand() })
            onNaviBarArchiveFolderButtonClicked: if (window._isProjectsList(window._currentPage))
                                                     window._currentPage.showArchivesPopup()
            onNaviBarClicked: if (window._isProjectsList(window._currentPage)) window._currentPage.scrollsToTop()
            Component.onCompleted: {
                changeTitle(window.title, false)
                showLeftItemAsDefault(false)
                showRightItemAsEdit(false)
            }
        }

        StackView {
            id: stackView

            objectName: "stackView"
            anchors.top: naviBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            initialItem: projectsPageComponent
        }

        // The edge swipe: a drag that starts in a strip along the leading edge pulls the frame open (on the root
        // page only, and not under the desktop editor, which covers the frame and owns the drags that start in the
        // strip). Taps in the strip still reach the grid below: the handler takes over only once it drags.
        Item {
            objectName: "edgeSwipe"
            anchors.top: naviBar.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 44 + screenObserver.safeAreaBottomMargin
            anchors.left: parent.left
            width: 50

            DragHandler {
                id: edgeDrag

                target: null
                yAxis.enabled: false
                enabled: stackView.depth === 1 && !window.leftSideExpanded && !window.desktopMainView
                onActiveChanged: {
                    if (active) {
                        window._menuAnimated = false
                    } else {
                        window._menuAnimated = true
                        window._setMenuOpen(window.mirrored ? appView.x < 0 : appView.x > 0)
                    }
                }
                onCentroidChanged: if (active) {
                    // In window coordinates: the strip itself moves with the frame.
                    var x = centroid.scenePosition.x - centroid.scenePressPosition.x
                    appView.x = window.mirrored ? Math.max(-window._menuWidth, Math.min(0, x))
                                                : Math.max(0, Math.min(window._menuWidth, x))
                }
            }
        }

        // While the menu is open: a tap on the frame closes it, a drag moves it and closes it unless it ends fully
        // open.
        MouseArea {
            id: mask

            property real _startX: 0
            property real _startFrameX: 0
            property bool _dragged: false

            objectName: "sideMenuMask"
            anchors.fill: parent
            visible: window.leftSideExpanded
            preventStealing: true
            onPressed: {
                window._menuAnimated = false
                _dragged = false
                _startX = mapToItem(null, mouse.x, mouse.y).x
                _startFrameX = appView.x
            }
            onPositionChanged: {
                var dx = mapToItem(null, mouse.x, mouse.y).x - _startX
                if (Math.abs(dx) > 3)
                    _dragged = true
                var x = _startFrameX + dx
                appView.x = window.mirrored ? Math.max(-window._menuWidth, Math.min(0, x))
                                            : Math.max(0, Math.min(window._menuWidth, x))
            }
            onReleased: {
                window._menuAnimated = true
                var fullyOpen = window.mirrored ? appView.x <= -window._menuWidth : appView.x >= window._menuWidth
                window._setMenuOpen(_dragged && fullyOpen)
            }
            onCanceled: {
                window._menuAnimated = true
                window._setMenuOpen(false)
            }
        }

        // Files dropped on the frame; the editor's timeline takes its own.
        DropArea {
            objectName: "fileDropArea"
            anchors.fill: parent
            enabled: !window._isEditorPage(window._currentPage)
            keys: ["text/uri-list"]
            onDropped: {
                if (!drop.hasUrls)
                    return
                for (var i = 0; i < drop.urls.length; ++i)
                    app.openExternalUrl(drop.urls[i])
                drop.acceptProposedAction()
            }
        }
    }

    WaitHUD {
        id: waitHUD

        objectName: "waitHUD"
        onOpened: nativeUI.keepBacklightOn(true)
        onClosed: nativeUI.keepBacklightOn(false)
    }

    ProgressHUD {
        id: progressHUD

        readonly property var cancelTarget: window._isProjectsList(window._currentPage)
                                            ? window._currentPage.runningArchiveJob : null

        objectName: "progressHUD"
        // Work that can be stopped and superseded (a GIF download: another GIF tapped takes over) leaves the screen
        // usable around the HUD.
        modal: !window.progressCancel
        yOffset: waitHUD.visible ? waitHUD.height : 0
        cancelText: cancelTarget || window.progressCancel ? qsTr("Cancel") : ""
        onCancelClicked: {
            if (cancelTarget)
                cancelTarget.cancel()
            else if (window.progressCancel)
                window.progressCancel()
        }
        onOpened: nativeUI.keepBacklightOn(true)
        onClosed: nativeUI.keepBacklightOn(false)
    }

    TextHUD {
        id: textHUD

        objectName: "textHUD"
        anchors.centerIn: undefined
        x: (window.width - width) / 2
        y: window.height - 100 - height / 2 - screenObserver.safeAreaBottomMargin
    }

    NativeMessageDialog {
        id: nativeMessageDialog

        objectName: "nativeMessageDialog"
    }

    // The question for an archive handed to the application.
    NativeMessageDialog {
        id: archiveQuestion

        objectName: "archiveQuestion"
        message: qsTr("What do you want to do with this project file?")
        confirmText: qsTr("Unarchive")
        cancelText: qsTr("Cancel")
        otherText: qsTr("Save")
        onAccepted: {
            var url = window._takeArmedArchiveUrl()
            if (url !== "")
                window._importProject(url)
        }
        onRejected: window._takeArmedArchiveUrl()
        onOtherClicked: {
            var url = window._takeArmedArchiveUrl()
            if (url !== "")
                window._keepInLocalFiles(url)
        }
    }

    TipManagerUI {
        id: tipManagerUI

        objectName: "tipManagerUI"
        parent: appView
    }

    Connections {
        target: tipManager

        function onShowTipUI(tipType, pointerToView, containerView) {
            tipManagerUI.showTip(tipType, pointerToView, containerView)
        }
        function onHideTipUI() {
            tipManagerUI.hideTip()
        }
    }

    Connections {
        target: nativeUI

        function onStatusBarTapped() {
            if (window.localFilesPopup)
                window.localFilesPopup.scrollsToTop()
            else if (window._isProjectsList(window._currentPage))
                window._currentPage.scrollsToTop()
        }
    }

    Connections {
        target: app

        function onShowWaitingHUD(message) {
            waitHUD.text = message
            waitHUD.open()
        }
        function onHideWaitingHUD() {
            waitHUD.close()
        }
        function onShowProgressHUD(message, progress) {
            progressHUD.text = message
            progressHUD.progress = progress
            if (!progressHUD.visible)
                progressHUD.open()
        }
        function onHideProgressHUD() {
            progressHUD.close()
        }
        function onShowTextMessage(message, timeout) {
            window._showTextMessage(message, timeout)
        }
        function onShowAlertMessage(message, title) {
            window._showAlert(message, title, qsTr("OK"))
        }
        function onShowAlertMessageWithButtonText(message, title, buttonText) {
            window._showAlert(message, title, buttonText)
        }
        function onWorkingDirectoryChanged(workingDir) {
            if (window._isProjectsList(window._currentPage))
                window._currentPage.refresh()
        }
        function onShowUserHelp(topic) {
            var help = helpComponent.createObject(app.rootView, { topic: topic })
            help.open()
        }
        function onOldProjectsMigrated(err) {
            if (window._isProjectsList(window._currentPage))
                window._currentPage.refresh()
        }
        function onOpenUrl(url) {
            window._openUrl(url)
        }
        function onLanguageChanged() {
            window.title = qsTr("Movies")
            naviBar.changeTitle(window.title, false)
            naviBar.updateRightItemAsEdit()
        }
    }

    Component {
        id: projectsPageComponent

        ProjectsListView {
            id: page

            objectName: "projectsListView"
            onNewProjectClicked: page.newProject()
            onFolderClicked: {
                var opened = name
                if (folder !== "")
                    return
                window.setTimeout(function () {
                    stackView.push(projectsPageComponent, { folder: opened })
                    window.title = opened
                    naviBar.changeTitle(opened, true)
                    naviBar.showLeftItemAsBack(true)
                    naviBar.showRightItemAsEdit(true)
                }, 50)
            }
            onProjectClicked: {
                if (damaged) {
                    app.showAlertMessage(qsTr("This movie is damaged, you cannot open it."), qsTr("Open Movie Failed"))
                    return
                }
                page.openingProject = name
                window._openProject(name, folder)
            }
            onNewFolderInProjectsDirectory: stackView.get(0).newFolder()
            onNewFolderCreated: if (window._isProjectsList(window._currentPage))
                                    window._currentPage.refreshProjectFoldersPopup()
            onNewProjectCreated: window._openProjectSettings(folder, name)
            onProjectLongPressed: if (!page.editing) window._toggleEdit()
            onToggleEdit: window._toggleEdit()
        }
    }

    Component {
        id: mainViewComponent

        MainView {
            findUndoButton: function () { return naviBar.editorUndoButton() }
            onUpdatePlayPauseButton: naviBar.updatePlayPauseToolButton(playing)
            onSetPlayPauseButtonEnabled: naviBar.setPlayPauseToolButtonEnabled(enabled)
            onSetUndoButtonEnabled: naviBar.setUndoToolButtonEnabled(enabled)
            onSetNavigationRightBarButtonItemAsDone: naviBar.showRightItemAsDone(true)
            onSetNavigationRightBarButtonItemAsEditorTools: naviBar.showRightItemAsEditorTools(false)
            onGoBack: window._back()
            onLeavingAbandoned: window._closeWhenEditorLeft = false
        }
    }

    Component {
        id: desktopMainViewComponent

        DesktopMainView {
            onGoBack: window._leaveDesktopEditor()
            onLeavingAbandoned: window._closeWhenEditorLeft = false
            onClosed: window._desktopEditorClosed()
        }
    }

    Component {
        id: projectSettingsComponent

        ProjectSettingsPopup {
            id: settingsOfNewProject

            objectName: "projectSettingsPopup"
            // The delayed step outlives this popup: it keeps what it needs in its own variables.
            onFinished: {
                var frame = window
                var page = frame._currentPage
                var name = frame.newProjectName, folder = frame.newProjectFolder
                close()
                if (!frame._isProjectsList(page))
                    return
                page.saveProjectProperties(name, folder, resolution, landscape, frameRate, fixCoverImage,
                                           backgroundColor)
                frame.setTimeout(function () {
                    if (!frame._isProjectsList(frame._currentPage))
                        return
                    frame._currentPage.openingProject = name
                    frame._openProject(name, folder)
                }, 250)
            }
            onClosed: destroy()
            Component.onDestruction: window.projectSettingsPopup = null
        }
    }

    Component {
        id: settingsComponent

        SettingsPopup {
            objectName: "settingsPopup"
            onFinished: close()
            onClosed: destroy()
            Component.onDestruction: window.currentSettingsPopup = null
        }
    }

    Component {
        id: localFilesComponent

        LocalFilesPopup {
            id: localFiles

            objectName: "localFilesPopup"
            onUnarchiveProject: {
                var frame = window, archive = file
                frame.setTimeout(function () { frame._importProject(archive) }, 200)
                close()
            }
            onReadMoreAboutLocalFiles: app.showUserHelp("local_files")
            onCanceled: close()
            onClosed: destroy()
            Component.onDestruction: window.localFilesPopup = null
        }
    }

    Component {
        id: helpComponent

        UserHelpPopup {
            overlapped: window.userFeedbackPopup !== null
            onNeedUserSupport: {
                var frame = window
                frame.setTimeout(function () { frame._feedback() }, 250)
            }
            onClosed: destroy()
        }
    }

    Component {
        id: feedbackComponent

        UserFeedbackPopup {
            onClosed: destroy()
            Component.onDestruction: window.userFeedbackPopup = null
        }
    }
}
