import QtQuick 2.15
import QtQuick.Controls 2.15

// A scrollable menu of commands with an icon before the text. addCommand gives a handle through which the row's
// text and icon can be changed later.
PopupListMenu {
    id: menu

    property int iconSize: app.devicePad ? 15 : 13

    function addCommand(cmdId, icon, text) {
        model.append({ cmdId: cmdId, icon: String(icon), text: text })
        var index = model.count - 1
        _measure()
        return {
            setItemText: function (value) { model.setProperty(index, "text", value); menu._measure() },
            getItemText: function () { return model.get(index).text },
            setItemIcon: function (value) { model.setProperty(index, "icon", String(value)) },
            getItemIcon: function () { return model.get(index).icon }
        }
    }

    function _measure() {
        var widest = 0
        for (var i = 0; i < model.count; ++i)
            widest = Math.max(widest, textAdvance(model.get(i).text, fontSize) + iconSize + 30)
        maxItemWidth = widest
    }

    delegate: PopupMenuItem {
        id: row

        objectName: "menuCommand" + model.cmdId
        cmdId: model.cmdId
        width: ListView.view.width
        height: menu.itemHeight
        selectedBackColor: menu.selectedBackColor
        onClicked: menu.chooseCommand(cmdId)
        onActiveFocusChanged: if (activeFocus) ListView.view.currentIndex = index

        contentItem: Row {
            leftPadding: 10
            spacing: 10

            Image {
                objectName: "menuCommandIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: menu.iconSize
                height: menu.iconSize
                sourceSize: Qt.size(menu.iconSize, menu.iconSize)
                source: model.icon
                fillMode: Image.PreserveAspectFit
            }

            Text {
                objectName: "menuCommandText"
                anchors.verticalCenter: parent.verticalCenter
                text: model.text
                textFormat: Text.PlainText
                color: row.enabled ? "white" : "#66ffffff"
                font.pixelSize: menu.fontSize
            }
        }
    }
}
