import QtQuick 2.15
import QtQuick.Controls 2.15

// The font chooser in a popup box standing on its anchor point: half the screen's shorter side wide on tablets,
// the shorter side in phone landscape, the full width in phone portrait; raised by offsetY on tablets and in phone
// portrait. The view's choice comes again with the box first.
PopupBox {
    id: box

    property string fontName: ""
    property string fontStyle: ""
    property color selectedBackColor: "#2C2E32"
    property real offsetY: 0

    signal fontsViewFontChanged(var popupBox, string name, string style)
    signal howToInstallUserFontsClicked(var popupBox)

    readonly property real _shorterSide: Math.min(app.screenSizeRegardlessDeviceOrientation.width,
                                                  app.screenSizeRegardlessDeviceOrientation.height)
    readonly property bool _landscape: parent && parent.width > parent.height

    function getFontsView() {
        return view
    }

    objectName: "popupFontsViewBox"
    roundCorners: app.devicePad ? 0x03 : (_landscape ? 0x0f : 0)
    width: app.devicePad ? _shorterSide / 2 : (_landscape ? _shorterSide : (parent ? parent.width : _shorterSide))
    height: metrics.popupFontsListViewHeight()
    x: !app.devicePad && !_landscape ? 0 : position.x - width / 2
    y: position.y - height - (app.devicePad || !_landscape ? offsetY : 0)

    contentItem: FontsView {
        id: view

        fontName: box.fontName
        fontStyle: box.fontStyle
        selectedBackColor: box.selectedBackColor
        popupParent: box.parent
        onFontSelected: box.fontsViewFontChanged(box, name, style)
        onHowToInstallUserFonts: box.howToInstallUserFontsClicked(box)
    }
}
