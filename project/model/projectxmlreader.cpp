#include "project/model/projectxmlreader.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace {

// Index of the first occurrence of needle at or after from; text.size() when there is none.
int find(const QString &text, const QLatin1String &needle, int from)
{
    const int at = text.indexOf(needle, from);
    return at < 0 ? text.size() : at;
}

// The end of a run of markup that may hold quoted text (a start tag, a document type declaration): the index of
// the first of the stop characters outside quotes, or text.size(). Counts the "=" outside quotes on the way.
int scanMarkup(const QString &text, int from, const char *stops, int *equals)
{
    QChar quote;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('=')) {
            ++*equals;
        } else if (c.unicode() != 0 && c.unicode() < 0x80 && std::strchr(stops, char(c.unicode()))) {
            return i;
        }
    }
    return text.size();
}

int lineAt(const QString &text, int index)
{
    return int(std::count(text.cbegin(), text.cbegin() + index, QLatin1Char('\n'))) + 1;
}

// Empty when the document may be read; else why not.
QString refusal(const QString &text)
{
    int i = text.indexOf(QLatin1Char('<'));
    while (i >= 0 && i < text.size()) {
        const QStringRef rest = text.midRef(i);
        int end;
        if (rest.startsWith(QLatin1String("<!--"))) {
            end = find(text, QLatin1String("-->"), i + 4);
        } else if (rest.startsWith(QLatin1String("<![CDATA["))) {
            end = find(text, QLatin1String("]]>"), i + 9);
        } else if (rest.startsWith(QLatin1String("<?"))) {
            end = find(text, QLatin1String("?>"), i + 2);
        } else if (rest.startsWith(QLatin1String("<!"))) {
            int unused = 0;
            end = scanMarkup(text, i + 2, ">[", &unused);
            if (end < text.size() && text.at(end) == QLatin1Char('['))
                return QStringLiteral("A document type declaration with declarations of its own at line %1: project "
                                      "files have none")
                    .arg(lineAt(text, i));
        } else {
            // A start or end tag; every attribute of a start tag has one "=" outside its quoted value.
            int equals = 0;
            end = scanMarkup(text, i + 1, ">", &equals);
            if (equals > ProjectXmlReader::kMaxAttributes)
                return QStringLiteral("An element at line %1 has more than %2 attributes")
                    .arg(lineAt(text, i))
                    .arg(ProjectXmlReader::kMaxAttributes);
        }
        i = text.indexOf(QLatin1Char('<'), end);
    }
    return QString();
}

} // namespace

ProjectXmlReader::ProjectXmlReader(const QByteArray &content) : ProjectXmlReader(QString::fromUtf8(content)) {}

ProjectXmlReader::ProjectXmlReader(const QString &text) : QXmlStreamReader(text)
{
    const QString why = refusal(text);
    if (!why.isEmpty())
        raiseError(why);
}
