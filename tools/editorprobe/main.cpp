// klz_editorprobe: opens a project directory in a window with the preview item, the editing controller and the
// timeline harness, runs a JSON script of operations and writes a JSON dump of what the editor holds afterwards
// (tools/README.md).
//
//   usage: klz_editorprobe [--output <dump.json>] <project directory> <script.json>
//
// Exit codes: 0 done, 1 wrong arguments, 2 the project cannot be opened, 3 the output cannot be written, 4 there is
// no display or no OpenGL ES 3.0 to show the preview with, 5 the script is not valid or one of its operations
// failed (the message names it).

#include "controller/controllerqmltypes.h"
#include "project/storage/projectmanager.h"
#include "tools/editorprobe/editorprobe.h"
#include "views/viewsqmltypes.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

namespace {

int fail(int code, const QString &message)
{
    QTextStream(stderr) << "klz_editorprobe: " << message << '\n';
    return code;
}

// A project lies at <working directory>/Projects/[<folder>/]<name>.
bool locateProject(const QString &path, QString *workingDirectory, QString *name, QString *folder)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return false;
    QDir directory(info.absoluteFilePath());
    *name = directory.dirName();
    QDir parent = directory;
    parent.cdUp();
    if (parent.dirName() == QLatin1String("Projects")) {
        folder->clear();
    } else {
        *folder = parent.dirName();
        parent.cdUp();
        if (parent.dirName() != QLatin1String("Projects"))
            return false;
    }
    parent.cdUp();
    *workingDirectory = parent.absolutePath();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("klz_editorprobe"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs a script of editor operations on a project and dumps what the editor holds."));
    parser.addHelpOption();
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          QStringLiteral("Writes the dump to <file> instead of standard output."),
                                          QStringLiteral("file"));
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project directory."));
    parser.addPositionalArgument(QStringLiteral("script"), QStringLiteral("The script of operations (JSON)."));
    parser.process(app);
    if (parser.positionalArguments().size() != 2)
        return fail(1, QStringLiteral("a project directory and a script are needed (see --help)"));

    QString workingDirectory, name, folder;
    if (!locateProject(parser.positionalArguments().at(0), &workingDirectory, &name, &folder))
        return fail(2, QStringLiteral("%1 is not a project directory inside a \"Projects\" folder")
                           .arg(parser.positionalArguments().at(0)));
    ProjectManager::setWorkingDirectory(workingDirectory);

    QFile scriptFile(parser.positionalArguments().at(1));
    if (!scriptFile.open(QIODevice::ReadOnly))
        return fail(5, QStringLiteral("cannot read the script ") + scriptFile.fileName());
    QJsonParseError parseError;
    const QJsonDocument script = QJsonDocument::fromJson(scriptFile.readAll(), &parseError);
    if (script.isNull() || !script.object().value("operations").isArray())
        return fail(5, QStringLiteral("the script is not an object with \"operations\": %1")
                           .arg(script.isNull() ? parseError.errorString() : QStringLiteral("none found")));

    const QString output = parser.value(outputOption);
    const QString outputDirectory = output.isEmpty() ? QDir::currentPath() : QFileInfo(output).absolutePath();
    registerControllerQmlTypes();
    registerViewsQmlTypes();

    int code = 0;
    QString error;
    QJsonObject dump;
    {
        EditorProbe probe(name, folder, outputDirectory);
        code = probe.open(&error);
        // A project the controller refused at once has nothing to dump; any later failure has.
        if (code == EditorProbe::Done) {
            code = probe.run(script.object().value("operations").toArray(), &error);
            dump = probe.dump();
        }
        probe.close();
    }
    if (code != EditorProbe::Done)
        fail(code, error);
    if (dump.isEmpty())
        return code;
    if (code != EditorProbe::Done)
        dump.insert("error", error);

    const QByteArray text = QJsonDocument(dump).toJson(QJsonDocument::Indented);
    if (output.isEmpty()) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(text) != text.size())
            return fail(3, QStringLiteral("cannot write the dump"));
        return code;
    }
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return fail(3, QStringLiteral("cannot write the dump to ") + output);
    return code;
}
