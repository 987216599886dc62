#include "project/legacy/plistconverter.h"

#include "project/legacy/legacykeyedarchive.h"
#include "project/model/projectxmlreader.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <unordered_map>

namespace {

// Larger magnitudes are damage in any property of a project (positions, times, colour fractions); written in
// fixed notation they would also fill hundreds of digits.
constexpr double kLargestReal = 1e12;

// What one conversion may produce and read. An archive names every object by reference, so a small file can name
// one segment of long texts a hundred thousand times and expand to gigabytes. A real project of the earlier
// format converts to a few megabytes at most (a thousand segments with their keyframes are about two); these
// bounds are far above that and refuse the rest before it takes the memory or the disk.
constexpr std::size_t kMaxOutputBytes = std::size_t(64) << 20;
// Text read while writing values counts too: escaping drops characters XML cannot carry, so output alone would
// not bound the work. (Beyond the output bound, so that text that is written meets that one first.)
constexpr std::size_t kMaxTextBytes = std::size_t(256) << 20;
// References followed: keys, values, segments, keyframes and their states.
constexpr std::size_t kMaxReferences = 4000000;

std::string mebibytes(std::size_t bytes)
{
    return std::to_string(bytes >> 20) + " MiB";
}

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Only plain ASCII names, never beginning with "xml" (reserved) and without ":" (an undeclared prefix is an
// error for a namespace-aware reader): legacy keys are all of this kind, and anything else would make the file
// unreadable as a whole.
bool isAttributeName(const std::string &key)
{
    if (key.empty() || (key.size() >= 3 && QByteArray::fromStdString(key.substr(0, 3)).toLower() == "xml"))
        return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && !(i > 0 && other))
            return false;
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%" and the hexadecimal number its next two characters begin with becomes that byte; a "%" without two
// characters after it, or whose next character is no hexadecimal digit, stays as it is.
std::string percentDecoded(const std::string &text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0) {
            int value = hexDigit(text[i + 1]);
            if (hexDigit(text[i + 2]) >= 0)
                value = value * 16 + hexDigit(text[i + 2]);
            result.push_back(static_cast<char>(value));
            i += 2;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

// Attribute text: the five entities and line feeds as the project files have them, tabs and carriage returns as
// character references (a reader would turn them into blanks), characters that XML cannot carry at all dropped,
// and bytes that are not UTF-8 replaced.
std::string escaped(const std::string &text)
{
    const QString decoded = QString::fromUtf8(text.data(), int(text.size()));
    QString result;
    result.reserve(decoded.size());
    for (const QChar c : decoded) {
        switch (c.unicode()) {
        case '&': result += QLatin1String("&amp;"); break;
        case '>': result += QLatin1String("&gt;"); break;
        case '<': result += QLatin1String("&lt;"); break;
        case '"': result += QLatin1String("&quot;"); break;
        case '\'': result += QLatin1String("&apos;"); break;
        case '\n': result += QLatin1String("&#10;"); break;
        case '\t': result += QLatin1String("&#9;"); break;
        case '\r': result += QLatin1String("&#13;"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
                break;
            result += c;
        }
    }
    return result.toStdString();
}

bool isUsableReal(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kLargestReal;
}

// One conversion's output and walk; all state is local to the call.
class Conversion
{
public:
    explicit Conversion(const std::string &inputPath) : m_archive(inputPath, kMaxReferences) {}

    LegacyKeyedArchive &archive() { return m_archive; }
    const std::string &output() const { return m_output; }

    void line(int tabs, const std::string &text)
    {
        if (m_output.size() + static_cast<std::size_t>(tabs) + text.size() + 1 > kMaxOutputBytes)
            throw Plist::Error("The project is too large to convert: it would take more than "
                               + mebibytes(kMaxOutputBytes));
        m_output.append(static_cast<std::size_t>(tabs), '\t');
        m_output += text;
        m_output += '\n';
    }

    // The key=value lines of one archived dictionary at the given depth, leaving out the keys in skip (their
    // value references go to remember). A key that occurs twice counts once, with its last value, where it
    // first stood: two attributes of one name would make the element unreadable. An element of more
    // attributes than a project file may hold is refused here, as its reader would refuse it.
    void writePairs(const boost::any &dictionary, const std::string &what, int tabs,
                    const std::function<bool(const std::string &, const boost::any *)> &remember = {})
    {
        std::vector<std::pair<std::string, const boost::any *>> kept;
        std::unordered_map<std::string, std::size_t> positions;
        for (const auto &pair : m_archive.pairs(dictionary, what)) {
            if (remember && remember(pair.first, pair.second))
                continue;
            if (!isAttributeName(pair.first))
                continue;
            const auto found = positions.emplace(pair.first, kept.size());
            if (!found.second) {
                kept[found.first->second].second = pair.second;
                continue;
            }
            if (kept.size() == static_cast<std::size_t>(ProjectXmlReader::kMaxAttributes))
                throw Plist::Error("The project is too large to convert: more than "
                                   + std::to_string(ProjectXmlReader::kMaxAttributes) + " keys in " + what);
            kept.push_back(pair);
        }
        for (const auto &pair : kept) {
            const boost::any &value = m_archive.object(*pair.second, "the value of " + pair.first);
            line(tabs, pair.first + '=' + writeArchiveValue(value, pair.first));
        }
    }

    // The value form of one object, quotes included; the key decides the percent-decoding of "URL".
    std::string writeArchiveValue(const boost::any &value, const std::string &key)
    {
        if (const std::string *text = boost::any_cast<std::string>(&value)) {
            m_textBytes += text->size();
            if (m_textBytes > kMaxTextBytes)
                throw Plist::Error("The project is too large to convert: its texts take more than "
                                   + mebibytes(kMaxTextBytes));
            return '"' + escaped(key == "URL" ? percentDecoded(*text) : *text) + '"';
        }
        if (const double *real = boost::any_cast<double>(&value)) {
            if (!isUsableReal(*real))
                return "\"\"";
            m_fixedReals = true;
            return '"' + QString::number(*real, 'f', 6).toStdString() + '"';
        }
        if (const bool *flag = boost::any_cast<bool>(&value))
            return *flag ? "\"1\"" : "\"0\"";
        if (const std::int64_t *integer = boost::any_cast<std::int64_t>(&value))
            return '"' + std::to_string(*integer) + '"';
        const Plist::Dictionary *dictionary = boost::any_cast<Plist::Dictionary>(&value);
        if (!dictionary || LegacyKeyedArchive::isReference(value))
            return "\"\"";
        for (const char *wrapper : {"NS.rectval", "NS.sizeval", "NS.string", "NS.pointval", "NS.relative"}) {
            const auto found = dictionary->find(wrapper);
            if (found == dictionary->end())
                continue;
            // One step only: a wrapper names a text, never another wrapper, so the walk cannot loop.
            const std::string *text = boost::any_cast<std::string>(&m_archive.resolved(found->second));
            if (!text)
                return "\"\"";
            return writeArchiveValue(*text, key);
        }
        const auto members = dictionary->find("NS.objects");
        if (members == dictionary->end())
            return "\"\"";
        const Plist::Array *list = boost::any_cast<Plist::Array>(&members->second);
        if (!list)
            return "\"\"";
        std::string joined;
        for (const boost::any &member : *list) {
            const double *real = boost::any_cast<double>(&m_archive.resolved(member));
            if (!real)
                continue;
            // A colour or a point with one absurd part is no value at all: the whole list takes the default.
            if (!isUsableReal(*real))
                return "\"\"";
            if (!joined.empty())
                joined += ',';
            joined += QString::number(*real, m_fixedReals ? 'f' : 'g', 6).toStdString();
        }
        return '"' + joined + '"';
    }

    void writeKeyframeState(const boost::any &reference, bool begin)
    {
        const char *name = begin ? "TBegin" : "TEnd";
        const boost::any &state = m_archive.object(reference, name);
        line(4, std::string("<") + name);
        writePairs(state, name, 5);
        line(4, "/>");
    }

private:
    LegacyKeyedArchive m_archive;
    std::string m_output;
    std::size_t m_textBytes = 0;
    bool m_fixedReals = false;
};

void copyMessage(const std::string &message, char *error, int capacity)
{
    if (message.empty() || !error || capacity < 1)
        return;
    std::size_t length = std::min(message.size(), static_cast<std::size_t>(capacity - 1));
    // Never half a character: back off over UTF-8 continuation bytes when the cut falls inside one.
    if (length < message.size()) {
        while (length > 0 && (static_cast<unsigned char>(message[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(error, message.data(), length);
    error[length] = '\0';
}

// Runs one conversion: the walk fills the text (or throws), and only a complete text reaches the output path.
int convert(const char *inputPath, const char *outputPath, char *error, int capacity,
            const std::function<void(Conversion &)> &walk)
{
    Q_ASSERT(capacity >= 1);
    std::string message;
    try {
        if (!inputPath || !outputPath)
            throw Plist::Error("Can't open file.");
        Conversion conversion{std::string(inputPath)};
        QSaveFile file(QString::fromUtf8(outputPath));
        if (!file.open(QIODevice::WriteOnly)) {
            copyMessage("Cannot create output file", error, capacity);
            return 1;
        }
        walk(conversion);
        const std::string &text = conversion.output();
        if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush() || !file.commit())
            throw Plist::Error("Cannot write output file: " + file.errorString().toStdString());
        return 0;
    } catch (const std::exception &failure) {
        message = failure.what();
    } catch (...) {
        message = "Legacy conversion failed";
    }
    if (message.empty())
        message = "Legacy conversion failed";
    copyMessage(message, error, capacity);
    return 1;
}

} // namespace

int convertPropertiesPlistToXml(const char *inputPath, const char *outputPath, char *error, int capacity)
{
    return convert(inputPath, outputPath, error, capacity, [](Conversion &conversion) {
        const Plist::Dictionary &root = conversion.archive().root();
        LegacyKeyedArchive::array(root, "NS.keys", "the properties");
        LegacyKeyedArchive::array(root, "NS.objects", "the properties");
        conversion.line(0, kDeclaration);
        conversion.line(0, "<Properties");
        conversion.writePairs(boost::any(root), "the properties", 1);
        conversion.line(0, "/>");
    });
}

int convertProjectPlistToXml(const char *inputPath, const char *outputPath, char *error, int capacity)
{
    return convert(inputPath, outputPath, error, capacity, [](Conversion &conversion) {
        LegacyKeyedArchive &archive = conversion.archive();
        const Plist::Array &segments = LegacyKeyedArchive::array(archive.root(), "NS.objects", "the segment list");
        conversion.line(0, kDeclaration);
        conversion.line(0, "<Project>");
        for (const boost::any &reference : segments) {
            const boost::any &segment = archive.object(reference, "a segment");
            const boost::any *transitions = nullptr;
            conversion.line(1, "<Segment");
            conversion.writePairs(segment, "a segment", 2, [&transitions](const std::string &key, const boost::any *value) {
                if (key != "Transition")
                    return false;
                transitions = value;
                return true;
            });
            if (!transitions) {
                conversion.line(1, "/>");
                continue;
            }
            conversion.line(1, ">");
            conversion.line(2, "<Transitions>");
            const boost::any &list = archive.object(*transitions, "the transitions");
            const Plist::Array &members = LegacyKeyedArchive::array(
                LegacyKeyedArchive::dictionary(list, "the transitions"), "NS.objects", "the transitions");
            for (const boost::any &member : members) {
                const boost::any &transition = archive.object(member, "a transition");
                const boost::any *begin = nullptr;
                const boost::any *end = nullptr;
                conversion.line(3, "<Transition");
                conversion.writePairs(transition, "a transition", 4,
                                      [&begin, &end](const std::string &key, const boost::any *value) {
                                          if (key == "TBegin")
                                              begin = value;
                                          else if (key == "TEnd")
                                              end = value;
                                          else
                                              return false;
                                          return true;
                                      });
                conversion.line(3, ">");
                if (begin)
                    conversion.writeKeyframeState(*begin, true);
                if (end)
                    conversion.writeKeyframeState(*end, false);
                conversion.line(3, "</Transition>");
            }
            conversion.line(2, "</Transitions>");
            conversion.line(1, "</Segment>");
        }
        conversion.line(0, "</Project>");
    });
}

int PlistConverter::convertProperties(const char *inputPath, const char *outputPath, char *error, int capacity) const
{
    return convertPropertiesPlistToXml(inputPath, outputPath, error, capacity);
}

int PlistConverter::convertProject(const char *inputPath, const char *outputPath, char *error, int capacity) const
{
    return convertProjectPlistToXml(inputPath, outputPath, error, capacity);
}

int AVEngine_ConvertLegacyPlistProperties(const char *inputPath, const char *outputPath, char *error, int capacity)
{
    return PlistConverter().convertProperties(inputPath, outputPath, error, capacity);
}

int AVEngine_ConvertLegacyPlistProject(const char *inputPath, const char *outputPath, char *error, int capacity)
{
    return PlistConverter().convertProject(inputPath, outputPath, error, capacity);
}
