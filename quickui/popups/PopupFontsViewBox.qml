import QtQuick 2.15
import QtQuick.Controls 2.15

// The font chooser in a popup box (top corners rounded on tablets, all in phone landscape, none in portrait),
// raised by offsetY. A chosen font comes as fontsViewFontChanged(box, name, style); the box stays open.
PopupBox {
    id: box

    property string fontName: ""
    property string fontStyle: ""
    property color selectedBackColor: "#2C2E32"
    property real offsetY: 0

    signal fontsViewFontChanged(var popupBox, string name, string style)
    signal howToInstallUserFontsClicked(var popupBox)
    signal layoutNaviLeftAreaClicked()

    readonly property real _shorterSide: Math.min(app.screenSizeRegardlessDeviceOrientation.width,
                                                  app.screenSizeRegardlessDeviceOrientation.height)
    readonly property bool _landscape: parent && parent.width > parent.height

    function getFontsView() {
        return fontsView
    }

    objectName: "popupFontsViewBox"
    width: app.devicePad ? _shorterSide / 2 : _shorterSide
    height: metrics.popupFontsListViewHeight()
    x: app.devicePad || _landscape ? position.x - width / 2 : 0
    y: position.y - height - (app.devicePad || !_landscape ? offsetY : 0)
    roundCorners: app.devicePad ? 0x03 : _landscape ? 0x0f : 0

    contentItem: FontsView {
        id: fontsView

        fontName: box.fontName
        fontStyle: box.fontStyle
        selectedBackColor: box.selectedBackColor
        popupParent: box.parent
        onFontSelected: box.fontsViewFontChanged(box, name, style)
        onHowToInstallUserFonts: box.howToInstallUserFontsClicked(box)
    }

    NaviLeftAreaWatch {
        box: box
        onClicked: box.layoutNaviLeftAreaClicked()
    }
}
