import QtQuick 2.15

// The column of track buttons left of the tracks, kept in step with their vertical scroll by its owner. Its buttons
// are the tracks' "add" functions; their tags are the tracks' numbers, handed out here and only ever increasing.
Flickable {
    id: gutter

    readonly property int buttonSize: app.devicePad ? 40 : 30
    readonly property real buttonInset: (metrics.segmentHeight - buttonSize) / 2
    property var buttons: []
    property int tagCount: 0

    signal functionButtonClicked(int tag)

    objectName: "gutterAreaScrollView"
    interactive: false
    clip: true
    width: metrics.rulerStartPosition

    function contentHeightFor(count) {
        return metrics.segmentHeight * count + 20 + metrics.toolbarHeight + screenObserver.safeAreaBottomMargin
    }

    function addEmpty() {
        tagCount += 1
        const button = buttonComponent.createObject(gutter.contentItem, {
            tag: tagCount, y: buttons.length * metrics.segmentHeight
        })
        buttons = buttons.concat([button])
        contentHeight = contentHeightFor(buttons.length)
        return tagCount
    }

    function buttonOfTag(tag) {
        for (const button of buttons) {
            if (button.tag === tag)
                return button
        }
        return null
    }

    function buttonCount() {
        return buttons.length
    }

    function isAddNewButton(tag) {
        return buttons.length > 0 && buttons[buttons.length - 1].tag === tag
    }

    function setButtonType(tag, type) {
        const button = buttonOfTag(tag)
        if (button)
            button.type = type
    }

    function removeButton(tag) {
        removeButtons([tag])
    }

    // The final place of every survivor is known before any moves, so each glides once, straight to it.
    function removeButtons(tags) {
        const survivors = []
        for (const button of buttons) {
            if (tags.indexOf(button.tag) >= 0)
                button.destroy()
            else
                survivors.push(button)
        }
        buttons = survivors
        for (let i = 0; i < survivors.length; ++i)
            survivors[i].moveToY(i * metrics.segmentHeight)
        contentHeight = contentHeightFor(buttons.length)
    }

    function removeAllButtons() {
        for (const button of buttons)
            button.destroy()
        buttons = []
        contentHeight = contentHeightFor(0)
    }

    // The i-th button takes the i-th tag and type; one button beyond the tags (the empty track) takes the next tag.
    function updateTagsAndTypes(tags, types) {
        for (let i = 0; i < buttons.length && i < tags.length; ++i) {
            buttons[i].tag = tags[i]
            buttons[i].type = types[i]
        }
        if (buttons.length === tags.length + 1 && tags.length > 0)
            buttons[buttons.length - 1].tag = tags[tags.length - 1] + 1
    }

    // Opacity over ms (at once when animations are off); hidden, and so deaf to presses, once fully transparent.
    function fadeOutAndHide(ms) {
        _fadeTo(0, ms, null)
    }

    // Shown, then opaque over ms; finishedFunc, if given, runs when the fade-in ends.
    function showAndFadeIn(ms, finishedFunc) {
        visible = true
        _fadeTo(1, ms, finishedFunc)
    }

    function hide() {
        _fadeTo(0, 0, null)
    }

    function show() {
        visible = true
        _fadeTo(1, 0, null)
    }

    function _fadeTo(value, ms, finishedFunc) {
        fade.stop()
        fade.finishedFunc = null
        if (!app.animationEnabled || ms <= 0) {
            opacity = value
            _faded(finishedFunc)
            return
        }
        fade.to = value
        fade.duration = ms
        fade.finishedFunc = finishedFunc || null
        fade.start()
    }

    function _faded(finishedFunc) {
        if (opacity === 0)
            visible = false
        if (finishedFunc)
            finishedFunc()
    }

    NumberAnimation {
        id: fade

        property var finishedFunc: null

        target: gutter
        property: "opacity"
        easing.type: Easing.InOutQuad
        onFinished: {
            const next = finishedFunc
            finishedFunc = null
            gutter._faded(next)
        }
    }

    Component {
        id: buttonComponent

        GutterButton {
            id: button

            function moveToY(newY) {
                glide.stop()
                if (!app.animationEnabled) {
                    y = newY
                    return
                }
                glide.to = newY
                glide.start()
            }

            width: gutter.width
            height: metrics.segmentHeight
            inset: gutter.buttonInset
            onClicked: gutter.functionButtonClicked(tag)

            NumberAnimation {
                id: glide

                target: button
                property: "y"
                duration: 200
                easing.type: Easing.InOutQuad
            }
        }
    }
}
