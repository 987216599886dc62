import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "../customs"
import "../later.js" as Later

// The nine colour adjustments of a visual segment (saturation, brightness, contrast, temperature, exposure, hue,
// red, green, blue), each -100 to 100 with 0 unchanged, and the named colour schemes. Each value's row collapses to
// its title and value and expands to a slider (a drag within -5 to 5 snaps to 0; the buttons step by 1). The view
// only reports: colorXChanging while a value moves, colorXChanged once per gesture (for the inspector: colorChanging
// and colorChanged with the channel, 0 saturation … 8 blue), colorSchemeChanged when a scheme is chosen. The options
// menu opens the schemes, saves the values as a scheme and asks to apply them to every segment.
Item {
    id: view

    property int saturation: 0
    property int brightness: 0
    property int contrast: 0
    property int whiteBalance: 0
    property int exposure: 0
    property int hue: 0
    property int red: 0
    property int green: 0
    property int blue: 0
    property bool editingSchemes: false
    readonly property bool displayingSchemes: schemesPage.visible
    property Item popupParent: null
    property bool embed: false
    readonly property real fitHeight: header.height + 6 + (displayingSchemes ? schemesPage.implicitHeight
                                                                              : rows.implicitHeight)
    readonly property var names: [qsTr("Saturation"), qsTr("Brightness"), qsTr("Contrast"), qsTr("Temperature"),
                                  qsTr("Exposure"), qsTr("Hue"), qsTr("Red"), qsTr("Green"), qsTr("Blue")]
    readonly property var keys: ["saturation", "brightness", "contrast", "whiteBalance", "exposure", "hue", "red",
                                 "green", "blue"]
    readonly property var builtInSchemes: [
        {name: QT_TR_NOOP("[None]"), values: [0, 0, 0, 0, 0, 0, 0, 0, 0]},
        {name: QT_TR_NOOP("[Mono]"), values: [-100, 0, 0, 0, 0, 0, 0, 0, 0]},
        {name: QT_TR_NOOP("[Cold]"), values: [0, 0, 0, -100, 0, 0, 0, 0, 0]},
        {name: QT_TR_NOOP("[Warm]"), values: [0, 0, 0, 100, 0, 0, 0, 0, 0]},
        {name: QT_TR_NOOP("[Yellow]"), values: [0, 0, 0, 0, 0, 0, 50, 50, -100]}]

    signal colorSaturationChanging(int value)
    signal colorBrightnessChanging(int value)
    signal colorContrastChanging(int value)
    signal colorWhiteBalanceChanging(int value)
    signal colorExposureChanging(int value)
    signal colorHueChanging(int value)
    signal colorRedChanging(int value)
    signal colorGreenChanging(int value)
    signal colorBlueChanging(int value)
    signal colorSaturationChanged(int value)
    signal colorBrightnessChanged(int value)
    signal colorContrastChanged(int value)
    signal colorWhiteBalanceChanged(int value)
    signal colorExposureChanged(int value)
    signal colorHueChanged(int value)
    signal colorRedChanged(int value)
    signal colorGreenChanged(int value)
    signal colorBlueChanged(int value)
    // The same, by channel.
    signal channelChanging(int channel, int value)
    signal channelChanged(int channel, int value)
    signal colorSchemeChanged(int saturation, int brightness, int contrast, int whiteBalance, int exposure, int hue,
                              int red, int green, int blue)
    signal colorApplyToAllSegmentsRequested(int saturation, int brightness, int contrast, int whiteBalance,
                                            int exposure, int hue, int red, int green, int blue)
    signal makeItemViewVisible(rect rect)

    property bool _loading: false
    readonly property var _signalNames: ["Saturation", "Brightness", "Contrast", "WhiteBalance", "Exposure", "Hue",
                                         "Red", "Green", "Blue"]

    function values() {
        return keys.map(function (key) { return view[key] })
    }

    // Silent: the values set, exactly the non-zero rows expanded.
    function setValues(s, b, c, w, e, h, r, g, bl) {
        _loading = true
        const list = [s, b, c, w, e, h, r, g, bl]
        for (let i = 0; i < 9; ++i) {
            view[keys[i]] = list[i]
            const row = repeater.itemAt(i)
            if (row) {
                row.expanded = list[i] !== 0
                row.slider.load(list[i])
            }
        }
        _loading = false
    }

    function hideLastItemSeparator() {
        const row = repeater.itemAt(8)
        if (row)
            row.separatorVisible = false
    }

    function setControlsEnabled(enabled) {
        view.enabled = enabled
    }

    function _report(channel, value, committed) {
        view[keys[channel]] = value
        if (_loading)
            return
        if (committed) {
            view["color" + _signalNames[channel] + "Changed"](value)
            channelChanged(channel, value)
        } else {
            view["color" + _signalNames[channel] + "Changing"](value)
            channelChanging(channel, value)
        }
    }

    function loadScheme(list) {
        if (!list || list.length < 9)
            return
        setValues(list[0], list[1], list[2], list[3], list[4], list[5], list[6], list[7], list[8])
        colorSchemeChanged(list[0], list[1], list[2], list[3], list[4], list[5], list[6], list[7], list[8])
    }

    function _chooseScheme(name, builtIn) {
        schemesPage.visible = false
        editingSchemes = false
        Later.after(view, 250, function () {
            if (builtIn) {
                for (const scheme of view.builtInSchemes)
                    if (scheme.name === name)
                        view.loadScheme(scheme.values)
            } else {
                view.loadScheme(app.loadColorSchemeByName(name))
            }
        })
    }

    function _saveScheme() {
        const dialog = saveDialogComponent.createObject(view)
        dialog.accepted.connect(function () {
            const v = view.values()
            if (app.saveColorSchemeAsName(dialog.editText, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8])) {
                app.showTextMessage(qsTr("Color scheme saved"))
                dialog.editText = ""
            } else {
                app.showTextMessage(qsTr("Cannot save the color scheme"))
            }
            dialog.destroy()
        })
        dialog.rejected.connect(function () { dialog.destroy() })
        dialog.open()
    }

    // A removed scheme's row fades out over 250 ms, then the rows below slide up over as long.
    function _removeScheme(name) {
        Qt.callLater(function () {
            const answer = nativeUI.showMessageDialog(qsTr("Remove Scheme"),
                                                      qsTr("Do you really want to remove scheme") + " \"" + name
                                                      + "\"?", qsTr("OK"), qsTr("Cancel"), "")
            if (answer !== 1)
                return
            if (!app.removeColorSchemeByName(name)) {
                app.showTextMessage(qsTr("Remove scheme failed"))
                return
            }
            for (let index = 0; index < schemeRows.count; ++index) {
                const row = schemeRows.itemAt(index)
                if (row && row.schemeName === name && !row.builtInScheme) {
                    row.fadeOut()
                    return
                }
            }
            schemesModel.reload()
        })
    }

    implicitWidth: 300
    implicitHeight: fitHeight

    Item {
        id: header

        width: parent.width
        height: 30

        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: view.displayingSchemes ? qsTr("Schemes") : qsTr("Colors")
            color: "#36C8FF"
            font.pixelSize: 14
        }
        CustomIconButton {
            id: optionsButton

            objectName: "colorsViewOptionsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !view.displayingSchemes
            iconSource: "qrc:/images/toolbar/more.svg"
            onClicked: {
                const root = view.popupParent ? view.popupParent : view
                const menu = optionsMenuComponent.createObject(root)
                menu.addCommand(1, qsTr("Schemes"))
                const save = menu.addCommand(2, qsTr("Save as Scheme..."))
                save.enabled = view.values().some(function (v) { return v !== 0 })
                menu.addSeparator()
                menu.addCommand(3, qsTr("Apply to all segments"))
                menu.commandClicked.connect(function (cmdId) {
                    if (cmdId === 1) {
                        schemesModel.reload()
                        schemesPage.visible = true
                    } else if (cmdId === 2) {
                        Later.after(view, 100, view._saveScheme)
                    } else if (cmdId === 3) {
                        const v = view.values()
                        view.colorApplyToAllSegmentsRequested(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8])
                    }
                })
                const at = optionsButton.mapToItem(root, optionsButton.width / 2, optionsButton.height)
                menu.x = at.x - menu.width / 2
                menu.y = at.y
                menu.open()
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            visible: view.displayingSchemes

            TextButton {
                objectName: "colorsViewEditSchemesButton"
                text: view.editingSchemes ? qsTr("Done") : qsTr("Edit")
                onClicked: view.editingSchemes = !view.editingSchemes
            }
            TextButton {
                objectName: "colorsViewBackButton"
                text: qsTr("Back")
                onClicked: {
                    view.editingSchemes = false
                    schemesPage.visible = false
                }
            }
        }
    }

    Column {
        id: rows

        y: header.height + 6
        width: parent.width
        visible: !view.displayingSchemes

        Repeater {
            id: repeater

            model: 9

            Item {
                id: item

                property bool expanded: view[view.keys[index]] !== 0
                property bool separatorVisible: true
                readonly property alias slider: slider

                objectName: "colorsRow" + index
                width: rows.width
                height: expanded ? metrics.popupColorsScrollViewExpandItemHeight()
                                 : metrics.popupColorsScrollViewCollapseItemHeight()
                clip: true

                Behavior on height {
                    NumberAnimation {
                        duration: app.animationEnabled ? 200 : 0
                        easing.type: Easing.InOutQuad
                    }
                }

                onHeightChanged: if (view.embed && expanded) Qt.callLater(function () {
                    view.makeItemViewVisible(item.mapToItem(view, 0, 0, item.width, item.height))
                })

                MouseArea {
                    objectName: "colorsRowHeader" + index
                    width: parent.width
                    height: metrics.popupColorsScrollViewCollapseItemHeight()
                    onClicked: item.expanded = !item.expanded

                    // It points at the name, and down while the row is open.
                    Text {
                        id: triangle

                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: triangle.LayoutMirroring.enabled ? "\u25C0" : "\u25B6"
                        color: "#8f8f8f"
                        font.pixelSize: 10
                        rotation: item.expanded ? (triangle.LayoutMirroring.enabled ? -90 : 90) : 0

                        Behavior on rotation {
                            NumberAnimation { duration: app.animationEnabled ? 200 : 0 }
                        }
                    }
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.names[index]
                        color: "white"
                        font.pixelSize: 13
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !item.expanded
                        text: view[view.keys[index]]
                        color: "#8f8f8f"
                        font.pixelSize: 13
                    }
                }

                SliderRow {
                    id: slider

                    objectPrefix: "colors" + index
                    y: metrics.popupColorsScrollViewCollapseItemHeight()
                    width: parent.width
                    visible: item.expanded
                    minValue: -100
                    maxValue: 100
                    step: 1
                    loading: view._loading
                    format: function (v) { return Math.round(v).toString() }
                    dragFilter: function (v) { return Math.abs(v) <= 5 ? 0 : Math.round(v) }
                    onChanging: view._report(index, Math.round(value), false)
                    onChanged: view._report(index, Math.round(value), true)
                    Component.onCompleted: load(view[view.keys[index]])
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#80656565"
                    visible: item.separatorVisible
                }
            }
        }
    }

    // The schemes page: the user's schemes, then the built-in ones (never deletable).
    Column {
        id: schemesPage

        y: header.height + 6
        width: parent.width
        visible: false

        move: Transition {
            NumberAnimation { properties: "y"; duration: app.animationEnabled ? 250 : 0 }
        }

        Repeater {
            id: schemeRows

            model: ListModel {
                id: schemesModel

                function reload() {
                    clear()
                    for (const name of app.loadColorSchemesArray())
                        append({name: name, builtIn: false})
                    for (const scheme of view.builtInSchemes)
                        append({name: scheme.name, builtIn: true})
                }
            }

            Item {
                id: schemeRow

                readonly property string schemeName: model.name
                readonly property bool builtInScheme: model.builtIn

                function fadeOut() {
                    fade.start()
                }

                objectName: "colorScheme_" + model.name
                width: schemesPage.width
                // Tablets 50; phones 40, 35 on screens 375 points wide or narrower.
                height: app.devicePad ? 50
                                      : Math.min(app.screenSizeRegardlessDeviceOrientation.width,
                                                 app.screenSizeRegardlessDeviceOrientation.height) > 375 ? 40 : 35

                NumberAnimation {
                    id: fade

                    target: schemeRow
                    property: "opacity"
                    to: 0
                    duration: app.animationEnabled ? 250 : 0
                    onFinished: schemesModel.remove(index)
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: view._chooseScheme(model.name, model.builtIn)
                }
                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    // A built-in scheme's name is its key; the user's schemes are shown as they were named.
                    text: model.builtIn ? qsTr(model.name) : model.name
                    color: "white"
                    font.pixelSize: 14
                }
                TextButton {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.editingSchemes && !model.builtIn
                    text: qsTr("Delete")
                    onClicked: view._removeScheme(model.name)
                }
            }
        }
    }

    Component {
        id: optionsMenuComponent

        TextPopupMenu {
            objectName: "colorsViewOptionsMenu"
            backColor: "#E6191A1C"
            selectedBackColor: "#2C2E32"
        }
    }

    Component {
        id: saveDialogComponent

        NativeInputDialog {
            title: qsTr("Save as Scheme")
            confirmText: qsTr("Save")
        }
    }
}
