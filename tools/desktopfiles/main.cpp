// klz_desktopfiles: makes, at build time, what the editor installs for the desktop from what the repository keeps:
// the PNG sizes of an SVG icon (drawn by Qt's own SVG renderer), and the desktop entry and the archive's MIME type
// with the translations of their texts taken from the interface's translation files.
//
//   usage: klz_desktopfiles icon <icon.svg> <size> <output.png>
//          klz_desktopfiles translate <template> <output> <translation.ts>...
//
// translate copies the template line by line. In a desktop entry (a template whose output ends in ".desktop") each
// "GenericName=" and "Comment=" line is followed by its "Key[language]=" lines; in a MIME type (".xml") each
// "<comment>" line by its "<comment xml:lang=...>" lines. The language is the translation file's name ("de_DE.ts"
// gives "de"; Portuguese of Brazil and both Chinese keep their region). A text must be one of kTexts below, the
// context "DesktopEntry" of the translation files, so that a text nobody translates fails the build; a language
// without a finished translation of it gets no line. Exit codes: 0 written, 1 wrong arguments, 2 an input cannot be
// read, is not valid or holds a text not listed, 3 the output cannot be written.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <map>

namespace {

constexpr char kContext[] = "DesktopEntry";

// Every text of the templates, here for the translation tools to find.
const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Video Editor"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Make movies of clips, photos, titles and music on a multi-track timeline"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Klipzar project archive"),
};

int fail(int code, const QString &message)
{
    QTextStream(stderr) << "klz_desktopfiles: " << message << '\n';
    return code;
}

int renderIcon(const QString &svg, int size, const QString &output)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return fail(2, QStringLiteral("%1 is not an SVG picture").arg(svg));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return fail(3, QStringLiteral("cannot write %1").arg(output));
    return 0;
}

// "de_DE" -> "de"; the regions that name a language of their own stay.
QString localeOfTranslation(const QString &tsFile)
{
    const QString name = QFileInfo(tsFile).completeBaseName();
    if (name == QLatin1String("pt_BR") || name == QLatin1String("zh_CN") || name == QLatin1String("zh_TW"))
        return name;
    return name.section(QLatin1Char('_'), 0, 0);
}

// The finished translations of the context, by source text.
bool readTranslations(const QString &tsFile, QHash<QString, QString> *translations)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // A counted text's translation holds its plural forms as elements: none of ours is one.
            const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            if (context == QLatin1String(kContext) && finished && !text.trimmed().isEmpty())
                translations->insert(source, text);
        }
    }
    if (xml.hasError())
        QTextStream(stderr) << tsFile << ":" << xml.lineNumber() << ": " << xml.errorString() << '\n';
    return !xml.hasError();
}

int translate(const QString &templatePath, const QString &output, const QStringList &tsFiles)
{
    std::map<QString, QHash<QString, QString>> byLocale;
    for (const QString &ts : tsFiles) {
        if (!readTranslations(ts, &byLocale[localeOfTranslation(ts)]))
            return fail(2, QStringLiteral("%1 cannot be read as a translation file").arg(ts));
    }
    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(2, QStringLiteral("cannot read %1").arg(templatePath));
    const bool desktopEntry = output.endsWith(QLatin1String(".desktop"));
    static const QRegularExpression entryLine(QStringLiteral("^(GenericName|Comment)=(.*)$"));
    static const QRegularExpression commentLine(QStringLiteral("^(\\s*)<comment>(.*)</comment>$"));
    QString text;
    QTextStream lines(&in);
    lines.setCodec("UTF-8");
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        text += line + QLatin1Char('\n');
        const QRegularExpressionMatch match = (desktopEntry ? entryLine : commentLine).match(line);
        if (!match.hasMatch())
            continue;
        const QString source = match.captured(2);
        const bool listed = std::any_of(std::begin(kTexts), std::end(kTexts),
                                        [&](const char *known) { return source == QLatin1String(known); });
        if (!listed)
            return fail(2, QStringLiteral("\"%1\" in %2 is not a text of this tool").arg(source, templatePath));
        for (const auto &[locale, translations] : byLocale) {
            const QString translated = translations.value(source);
            if (translated.isEmpty())
                continue;
            if (desktopEntry)
                text += QStringLiteral("%1[%2]=%3\n").arg(match.captured(1), locale, translated);
            else
                text += QStringLiteral("%1<comment xml:lang=\"%2\">%3</comment>\n")
                            .arg(match.captured(1), locale, translated.toHtmlEscaped());
        }
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return fail(3, QStringLiteral("cannot write %1").arg(output));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Pictures without text draw on an image without a display, or a platform at all.
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 4 && arguments.at(0) == QLatin1String("icon")) {
        bool ok = false;
        const int size = arguments.at(2).toInt(&ok);
        if (!ok || size < 1 || size > 4096)
            return fail(1, QStringLiteral("the size must be a number of pixels"));
        return renderIcon(arguments.at(1), size, arguments.at(3));
    }
    if (arguments.size() >= 3 && arguments.at(0) == QLatin1String("translate"))
        return translate(arguments.at(1), arguments.at(2), arguments.mid(3));
    return fail(1, QStringLiteral("usage: klz_desktopfiles icon <icon.svg> <size> <output.png>\n"
                                  "       klz_desktopfiles translate <template> <output> <translation.ts>..."));
}
