/*
 * Builds one page of search results as compact JSON whose picture links lead back to the given
 * root.
 */
#include "tests/testkit/giphyreplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace KlzTest {

QByteArray giphyPage(const QString &root, const QString &prefix, int first, int count, int total)
{
    QJsonArray data;
    // Only first and count decide the items: first 20 and count 2 with prefix "a" give a20 and
    // a21. The total is merely reported and does not cut the page short.
    for (int i = first; i < first + count; ++i) {
        const QString id = prefix + QString::number(i);
        data.append(QJsonObject{{"id", id},
                                {"images", QJsonObject{
                                    {"fixed_width_small", QJsonObject{{"url", root + "/media/" + id + "/thumb.gif"}}},
                                    {"original", QJsonObject{{"url", root + "/media/" + id + "/original.gif"}}}}}});
    }
    return QJsonDocument(QJsonObject{{"data", data},
                                     {"pagination", QJsonObject{{"offset", first}, {"count", count},
                                                                {"total_count", total}}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace KlzTest
