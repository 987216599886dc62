import QtQuick 2.15

// The feedback page.
WebBrowserPopup {
    defaultTitle: qsTr("Feedback")

    Component.onCompleted: {
        url = util.getUserFeedbackUrl()
        console.log("Open user feedback", url)
    }
}
