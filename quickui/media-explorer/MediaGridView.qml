import QtQuick 2.15
import QtQuick.Controls 2.15
import "../customs"

// The grid of one photo-library album, newest first, that the picture and video grids specialise with their cells:
// square cells, a floating label with the dates of the visible rows that opens a menu of the album's days, the empty
// text or a spinner, and a scroll indicator. In the editor's pickers (usage 0) the cells fill the width, a row of
// cellNumberInLine; in the media explorer (usage 1) they are smaller, sized from defaultContentWidth, and can be
// dragged onto the timeline. Cells are recycled as they scroll out, and each one's thumbnail is made off the GUI
// thread (ImageView).
GridView {
    id: grid

    property int usage: 0
    property int defaultContentWidth: app.screenSizeRegardlessDeviceOrientation.width
    property string errMsg: ""
    property bool loading: false
    property int cellNumberInLine: app.devicePad ? 6 : (width > height ? 7 : 4)
    property var daysMenu: null
    property var daysList: null
    property string emptyText: ""

    readonly property bool _phoneMargins: usage === 0 && !app.devicePad
    readonly property int cellEdge: usage === 1
        ? Math.floor(defaultContentWidth / (app.devicePad ? 12 : 7))
        : Math.floor((width - leftMargin - rightMargin) / Math.max(1, cellNumberInLine))
    readonly property bool _dateLabelShown: usage === 0 && (count > 0 || loading)

    function leavePage() {
    }

    function scrollsToTop() {
        if (contentY <= originY - topMargin)
            return
        scrollToTop.from = contentY
        scrollToTop.to = originY - topMargin
        scrollToTop.restart()
    }

    function updateDateRangeText() {
        if (!_dateLabelShown)
            return
        var half = cellEdge / 2
        var first = indexAt(contentX + half + leftMargin, contentY + half)
        var last = indexAt(contentX + width - rightMargin - half, contentY + height - half)
        if (first < 0)
            first = 0
        if (last < 0)
            last = count - 1
        dateLabel.text = model ? model.getDisplayDateRangeString(last, first) : ""
        daysList = null
    }

    function _dismissDaysMenu() {
        if (daysMenu)
            daysMenu.close()
    }

    function _openDaysMenu() {
        if (!daysList)
            daysList = model.getDaysList()
        if (daysList.length === 0)
            return
        // The menu keeps the days it lists: the cache goes with the next refresh of the label, which a new listing
        // of the library brings while the menu is open.
        var menu = daysMenuComponent.createObject(grid, { days: daysList })
        for (var i = 0; i < daysList.length; ++i)
            menu.addCommand(i, daysList[i].dateString)
        var labelTop = dateLabel.mapToItem(grid, 0, 0).y
        var wanted = 10 + daysList.length * menu.itemHeight + 10
        menu.height = Math.min(wanted, labelTop - 10)
        var centre = dateLabel.mapToItem(grid, dateLabel.width / 2, 0)
        menu.x = centre.x - menu.width / 2
        menu.y = labelTop - 10 - menu.height
        daysMenu = menu
        menu.open()
    }

    function _chooseDay(day) {
        if (!day)
            return
        console.log("Selected date:", day.dateString)
        positionViewAtIndex(day.index, GridView.Beginning)
        updateDateRangeText()
    }

    clip: true
    reuseItems: true
    cacheBuffer: cellEdge * 2
    maximumFlickVelocity: 5000
    boundsBehavior: Flickable.StopAtBounds
    cellWidth: cellEdge
    cellHeight: cellEdge
    leftMargin: _phoneMargins ? screenObserver.safeAreaLeftMargin : 0
    rightMargin: _phoneMargins ? screenObserver.safeAreaRightMargin : 0
    bottomMargin: _phoneMargins ? screenObserver.safeAreaBottomMargin : 0

    onContentYChanged: {
        updateDateRangeText()
        _dismissDaysMenu()
    }
    onContentXChanged: updateDateRangeText()
    onWidthChanged: {
        _dismissDaysMenu()
        widthSettle.restart()
    }
    onCountChanged: Qt.callLater(updateDateRangeText)

    Timer {
        id: widthSettle

        interval: 200
        onTriggered: grid.updateDateRangeText()
    }

    NumberAnimation {
        id: scrollToTop

        target: grid
        property: "contentY"
        duration: 500
        easing.type: Easing.InOutQuad
    }

    ScrollIndicator.vertical: ScrollIndicator {
        minimumSize: 0.1
    }

    Rectangle {
        id: datePill

        objectName: "mediaGridDateLabel"
        parent: grid
        visible: grid._dateLabelShown && dateLabel.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: app.devicePad ? 10 : Math.max(10, screenObserver.safeAreaBottomMargin)
        width: dateLabel.implicitWidth + 24
        height: dateLabel.implicitHeight + 10
        radius: height / 2
        color: "#80000000"
        z: 2

        Text {
            id: dateLabel

            objectName: "mediaGridDateText"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 14
        }

        TapHandler {
            onTapped: grid._openDaysMenu()
        }
    }

    Text {
        objectName: "mediaGridEmpty"
        parent: grid
        anchors.centerIn: parent
        width: parent.width - 20
        visible: grid.count === 0 && !grid.loading
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: grid.emptyText + (grid.errMsg !== "" ? "\n<" + grid.errMsg + ">" : "")
        textFormat: Text.PlainText
        color: "#656565"
        font.pixelSize: 15
    }

    CocoaBusyIndicator {
        parent: grid
        anchors.centerIn: parent
        width: 40
        height: 40
        lines: 8
        running: grid.count === 0 && grid.loading
    }

    Component {
        id: daysMenuComponent

        TextPopupMenu {
            property var days: []

            objectName: "mediaGridDaysMenu"
            onCommandClicked: grid._chooseDay(days[cmdId])
            onClosed: if (grid.daysMenu === this) grid.daysMenu = null
        }
    }
}
