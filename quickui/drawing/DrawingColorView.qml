import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "../popups"

// The drawing paint swatch: a tap opens the paint popup (nothing in hollow mode, the eraser's), anchored at the
// swatch's top centre, or its left middle when the popup's parent is wider than high, on popupParentView (the
// swatch's parent when null). The choice is written into the swatch and reported: colorChanged with the colour, or
// patternChanged with the pattern picture (a pattern or a rendered gradient), which the playback view hands to the
// canvas. A chosen colour or pattern closes the popup; a change of paint or of a gradient leaves it open.
AVDrawingColorView {
    id: swatch

    property Item popupParentView: null
    property rect playbackViewRect
    // Copies a custom pattern picture into the cache.
    property var mainController: null
    property var _popup: null

    signal colorChanged(var colorView, color color)
    signal patternChanged(var colorView, var pattern)

    function geometry() {
        return Qt.rect(x, y, width, height)
    }

    function setGeometry(rect) {
        x = rect.x
        y = rect.y
        width = rect.width
        height = rect.height
    }

    function _host() {
        return popupParentView ? popupParentView : parent
    }

    function _anchor(withEmbedOffset) {
        var host = _host()
        var p = host.width > host.height ? Qt.point(0, height / 2) : Qt.point(width / 2, 0)
        if (withEmbedOffset && embed)
            p.y += height / 2
        return mapToItem(host, p.x, p.y)
    }

    function openPopup() {
        if (getMode() === AVDrawingColorView.ModeHollow || _popup)
            return
        _popup = popupComponent.createObject(_host(), {
            position: _anchor(true),
            mode: getMode(),
            color: getColor(),
            linearStartColor: getLinearGradientStartColor(),
            linearEndColor: getLinearGradientEndColor(),
            linearStartLocation: getLinearGradientStartLocation(),
            linearEndLocation: getLinearGradientEndLocation(),
            radialStartColor: getRadialGradientStartColor(),
            radialEndColor: getRadialGradientEndColor(),
            radialStartLocation: getRadialGradientStartLocation(),
            radialEndLocation: getRadialGradientEndLocation(),
            playbackViewRect: playbackViewRect,
            fromSegmentInspector: embed,
            mainController: mainController
        })
        _popup.open()
    }

    function _closePopup() {
        var popup = _popup
        _popup = null
        if (popup) {
            popup.close()
            popup.destroy()
        }
    }

    function _modeChosen(mode) {
        if (mode === AVDrawingColorView.ModeColor) {
            setColorMode()
            colorChanged(swatch, getColor())
            return
        }
        if (mode === AVDrawingColorView.ModePattern)
            setPatternMode()
        else if (mode === AVDrawingColorView.ModeLinearGradient)
            setLinearGradientMode()
        else
            setRadialGradientMode()
        patternChanged(swatch, getPattern())
    }

    function _gradientChosen(radial, startColor, endColor, startLocation, endLocation) {
        // The end location last: it renders the pattern with all four values.
        if (radial) {
            setRadialGradientStartColor(startColor)
            setRadialGradientEndColor(endColor)
            setRadialGradientStartLocation(startLocation)
            setRadialGradientEndLocation(endLocation)
        } else {
            setLinearGradientStartColor(startColor)
            setLinearGradientEndColor(endColor)
            setLinearGradientStartLocation(startLocation)
            setLinearGradientEndLocation(endLocation)
        }
        patternChanged(swatch, getPattern())
    }

    objectName: "drawingColorView"
    onXChanged: if (_popup) _popup.position = _anchor(false)
    onYChanged: if (_popup) _popup.position = _anchor(false)
    onPlaybackViewRectChanged: if (_popup) _popup.playbackViewRect = playbackViewRect
    Component.onDestruction: _closePopup()

    TapHandler {
        onTapped: swatch.openPopup()
    }

    Component {
        id: popupComponent

        PopupDrawingModeViewBox {
            id: modePopup

            onModeSelected: swatch._modeChosen(mode)
            onColorSelected: {
                swatch.setColor(color)
                swatch._closePopup()
                swatch.colorChanged(swatch, swatch.getColor())
            }
            onPatternSelected: {
                swatch.setPatternFile(imgPath)
                swatch._closePopup()
                swatch.patternChanged(swatch, swatch.getPattern())
            }
            onGradientValueChanged: swatch._gradientChosen(radialOrLinearGradient, startColor, endColor,
                                                           startLocation, endLocation)
            onClosed: if (swatch._popup === modePopup) Qt.callLater(swatch._closePopup)
        }
    }
}
