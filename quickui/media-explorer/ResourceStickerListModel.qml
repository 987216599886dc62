import QtQuick 2.15

// The built-in stickers by category: each row a tag (the category's title) and its items, each a resPath (the full
// picture, ":/stickers/<folder>/Content/NN.png") and a thumb (its small copy beside it, for the grids).
ListModel {
    id: stickers

    readonly property var _categories: [
        {tag: qsTr("Emoticons"), folder: "emoticons", count: 25},
        {tag: qsTr("Party"), folder: "party", count: 19},
        {tag: qsTr("Love"), folder: "love", count: 11},
        {tag: qsTr("Comic Words"), folder: "comic_words", count: 16}
    ]

    Component.onCompleted: {
        for (const category of _categories) {
            const items = []
            for (let n = 1; n <= category.count; ++n) {
                const name = (n < 10 ? "0" : "") + n + ".png"
                items.push({resPath: ":/stickers/" + category.folder + "/Content/" + name,
                            thumb: "qrc:/stickers/" + category.folder + "/" + name})
            }
            append({tag: category.tag, items: items})
        }
    }
}
