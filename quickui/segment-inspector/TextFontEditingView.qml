import QtQuick 2.15
import QtQuick.Controls 2.15
import "../popups"

// A title's font: a button showing the name and style, drawn in that font, which opens the font popup over the
// inspector's popup parent at the row's centre. A chosen font updates the button and is reported as
// textFontChanged(fontsView, name, style); the popup's help opens the page about installing fonts.
CommonEditingView {
    id: row

    property string fontName: ""
    property string fontStyle: ""
    property var _popup: null

    signal textFontChanged(var fontsView, string name, string style)

    function updateValues(segment) {
        fontName = segment.fontName()
        fontStyle = segment.fontStyle()
    }

    function updateControls(frameShown, timeInRange) {
        editingEnabled = timeInRange
    }

    function openFonts() {
        if (!popupParent || _popup)
            return
        const component = Qt.createComponent("../popups/PopupFontsViewBox.qml")
        if (component.status !== Component.Ready) {
            console.warn("TextFontEditingView:", component.errorString())
            return
        }
        const centre = row.mapToItem(popupParent, row.width / 2, row.height / 2)
        _popup = component.createObject(popupParent, {fontName: fontName, fontStyle: fontStyle,
                                                      backgroundColor: "#f42c2e32", selectedBackColor: "#1c1d20",
                                                      roundCorners: 0x0f})
        _popup.position = Qt.point(centre.x, centre.y + _popup.height / 2)
        _popup.fontsViewFontChanged.connect(function (box, name, style) {
            row.fontName = name
            row.fontStyle = style
            row.textFontChanged(box.getFontsView(), name, style)
        })
        _popup.howToInstallUserFontsClicked.connect(function () { app.showUserHelp("my_fonts") })
        _popup.closed.connect(function () {
            const popup = row ? row._popup : null
            if (!popup)
                return
            row._popup = null
            popup.destroy()
        })
        _popup.open()
    }

    contentId: 40
    contentComponent: Item {
        implicitHeight: 40

        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Font")
            color: "#36C8FF"
            font.pixelSize: 14
        }
        Button {
            objectName: "inspectorFontButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.7
            height: 34
            enabled: row.editingEnabled
            onClicked: row.openFonts()
            background: Rectangle {
                color: parent.down ? "#3a3c41" : "#2c2e32"
                radius: 4
                opacity: parent.enabled ? 1 : 0.4
            }
            contentItem: Text {
                text: (row.fontStyle.length ? row.fontName + " - " + row.fontStyle : row.fontName) + "  \u25B8"
                textFormat: Text.PlainText
                color: "white"
                elide: Text.ElideRight
                font.family: row.fontName
                font.styleName: row.fontStyle
                font.pixelSize: 14
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
