#pragma once

#include <QByteArray>
#include <QString>

namespace KlzTest {

// A page of the GIF search service's answer as the loopback server gives it: items prefix + first ..
// prefix + (first + count - 1), each with a small thumbnail at root + "/media/<id>/thumb.gif" and its original at
// root + "/media/<id>/original.gif", and the pagination's offset, count and total.
QByteArray giphyPage(const QString &root, const QString &prefix, int first, int count, int total);

} // namespace KlzTest
