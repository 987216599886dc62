import QtQuick 2.15

// The help centre on a topic; its left item, while a page shows no title of its own, opens what is new.
WebBrowserPopup {
    id: popup

    property string topic: ""

    function _showTopic(newTopic) {
        topic = newTopic
        url = ""
        url = util.getUserHelpUrl(topic)
    }

    defaultTitle: qsTr("Help Center")
    emptyLeftItem: whatsNewButton

    Component.onCompleted: {
        url = util.getUserHelpUrl(topic)
        console.log("Open user help", url)
    }

    Component {
        id: whatsNewButton

        NaviIconButton {
            objectName: "webWhatsNewButton"
            icon.source: "qrc:/images/navi_whatsnew.svg"
            onClicked: popup._showTopic("whats_new")
        }
    }
}
