#include "project/model/projectxmlreader.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace {

// Index of the first occurrence of needle at or after from; text.size() when there is none.
int find(const QByteArray &text, const char *needle, int from)
{
    const int at = text.indexOf(needle, from);
    return at < 0 ? text.size() : at;
}

// The end of a run of markup that may hold quoted text (a start tag, a document type declaration): the index of
// the first of the stop characters outside quotes, or text.size(). Counts the "=" outside quotes on the way.
// Every byte of a multi-byte UTF-8 character is above 0x7f, so no part of one is taken for markup.
int scanMarkup(const QByteArray &text, int from, const char *stops, int *equals)
{
    char quote = 0;
    for (int i = from; i < text.size(); ++i) {
        const char c = text.at(i);
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=') {
            ++*equals;
        } else if (c != 0 && static_cast<unsigned char>(c) < 0x80 && std::strchr(stops, c)) {
            return i;
        }
    }
    return text.size();
}

int lineAt(const QByteArray &text, int index)
{
    return int(std::count(text.cbegin(), text.cbegin() + index, '\n')) + 1;
}

// Empty when the document (as UTF-8) may be read; else why not.
QString refusal(const QByteArray &text)
{
    int i = text.indexOf('<');
    while (i >= 0 && i < text.size()) {
        const char *rest = text.constData() + i;
        const int left = text.size() - i;
        const auto startsWith = [rest, left](const char *prefix) {
            const int length = int(std::strlen(prefix));
            return left >= length && std::memcmp(rest, prefix, size_t(length)) == 0;
        };
        int end;
        if (startsWith("<!--")) {
            end = find(text, "-->", i + 4);
        } else if (startsWith("<![CDATA[")) {
            end = find(text, "]]>", i + 9);
        } else if (startsWith("<?")) {
            end = find(text, "?>", i + 2);
        } else if (startsWith("<!")) {
            int unused = 0;
            end = scanMarkup(text, i + 2, ">[", &unused);
            if (end < text.size() && text.at(end) == '[')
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
        i = text.indexOf('<', end);
    }
    return QString();
}

// Whether the bytes are UTF-8 that decodes without a replacement: well-formed sequences of the shortest form, no
// surrogate, nothing above U+10FFFF, and (to stay clear of any decoder's doubt) no noncharacter and no NUL.
bool isCleanUtf8(const QByteArray &bytes)
{
    const auto *at = reinterpret_cast<const unsigned char *>(bytes.constData());
    const unsigned char *end = at + bytes.size();
    while (at < end) {
        const unsigned char lead = *at;
        if (lead != 0 && lead < 0x80) {
            ++at;
            continue;
        }
        int trailing;
        char32_t code;
        if (lead >= 0xc2 && lead <= 0xdf) {
            trailing = 1;
            code = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            trailing = 2;
            code = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            trailing = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (end - at <= trailing)
            return false;
        for (int i = 1; i <= trailing; ++i) {
            if ((at[i] & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (at[i] & 0x3f);
        }
        const char32_t shortest = trailing == 1 ? 0x80 : trailing == 2 ? 0x800 : 0x10000;
        if (code < shortest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)
            || (code >= 0xfdd0 && code <= 0xfdef) || (code & 0xfffe) == 0xfffe)
            return false;
        at += trailing + 1;
    }
    return true;
}

// The bytes the toolkit's reader takes from text it is given: the text's UTF-8, which are the same bytes when they
// are clean UTF-8 without a byte order mark. Then a document that may run to megabytes is neither made into text
// nor encoded again.
QByteArray utf8Of(const QByteArray &content)
{
    if (!content.startsWith("\xef\xbb\xbf") && isCleanUtf8(content))
        return content;
    return QString::fromUtf8(content).toUtf8();
}

} // namespace

// Given text, the reader decodes it as UTF-8 whatever its declaration says; given the empty text and then the bytes,
// it does the same without the text.
ProjectXmlReader::ProjectXmlReader(const QByteArray &content) : QXmlStreamReader(QString())
{
    const QByteArray bytes = utf8Of(content);
    addData(bytes);
    const QString why = refusal(bytes);
    if (!why.isEmpty())
        raiseError(why);
}
