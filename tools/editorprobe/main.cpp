// klz_editorprobe: opens a project directory in a window with the preview item, the editing controller and the
// timeline harness (or, with --screen, in the application's window with the real editor screen), runs a JSON script
// of operations and writes a JSON dump of what the editor holds afterwards (tools/README.md).
//
//   usage: klz_editorprobe [--output <dump.json>] [--screen desktop|classic] <project directory> <script.json>
//
// Exit codes: 0 done, 1 wrong arguments, 2 the project cannot be opened, 3 the output cannot be written, 4 there is
// no display or no OpenGL ES 3.0 to show the preview with, 5 the script is not valid or one of its operations
// failed (the message names it).

#include "app/application.h"
#include "app/contextobjects.h"
#include "app/services/usersettings.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"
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
#include <QQmlApplicationEngine>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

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

// The application as main starts it, for the real editor screen, with preferences of the probe's own (a temporary
// store: the user's are neither read nor changed) and the layout asked for. The examples the application copies
// into its working directory go to a temporary one too; the projects tree is the probed project's.
struct ApplicationUnderProbe {
    QTemporaryDir home;
    std::unique_ptr<Application> application;
    std::unique_ptr<ContextObjects> objects;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    int argc = 1;
    char *argv[2] = {nullptr, nullptr};

    ApplicationUnderProbe(char *program, bool desktop)
    {
        argv[0] = program;
        prepareProcess();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        application = std::make_unique<Application>(argc, argv);
        installLanguageAndFont();
        UserSettings::instance()->setWorkingDir(home.filePath(QStringLiteral("work")));
        UserSettings::instance()->setVideoEditorUI(desktop ? 1 : 0);
        QDir().mkpath(home.filePath(QStringLiteral("work")));
        objects = std::make_unique<ContextObjects>();
        engine = std::make_unique<QQmlApplicationEngine>();
        window = startInterface(*application, *objects, *engine, rootDocumentUrl());
    }
};

// The arguments of the command line, read before any application object exists.
bool screenOption(int argc, char **argv, QString *layout)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--screen") && i + 1 < argc) {
            *layout = QString::fromLocal8Bit(argv[i + 1]);
            return true;
        }
        if (argument.startsWith(QLatin1String("--screen="))) {
            *layout = argument.mid(9);
            return true;
        }
    }
    return false;
}

} // namespace

static int runTool(int argc, char *argv[])
{
    QString layout;
    const bool onScreen = screenOption(argc, argv, &layout);
    if (onScreen && layout != QLatin1String("desktop") && layout != QLatin1String("classic"))
        return fail(1, QStringLiteral("--screen takes desktop or classic"));
    std::unique_ptr<ApplicationUnderProbe> underProbe;
    std::unique_ptr<QGuiApplication> plainApplication;
    if (onScreen)
        underProbe = std::make_unique<ApplicationUnderProbe>(argv[0], layout == QLatin1String("desktop"));
    else
        plainApplication = std::make_unique<QGuiApplication>(argc, argv);
    if (!onScreen)
        QCoreApplication::setApplicationName(QStringLiteral("klz_editorprobe"));
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs a script of editor operations on a project and dumps what the editor holds."));
    parser.addHelpOption();
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          QStringLiteral("Writes the dump to <file> instead of standard output."),
                                          QStringLiteral("file"));
    parser.addOption(outputOption);
    const QCommandLineOption screenOptionSpec(
        QStringLiteral("screen"),
        QStringLiteral("Opens the project in the application's real editor screen, desktop or classic layout."),
        QStringLiteral("layout"));
    parser.addOption(screenOptionSpec);
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project directory."));
    parser.addPositionalArgument(QStringLiteral("script"), QStringLiteral("The script of operations (JSON)."));
    parser.process(arguments);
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
    if (!onScreen) {
        registerControllerQmlTypes();
        registerViewsQmlTypes();
    }

    EditorProbe::stopOnTerminationSignals();
    int code = 0;
    QString error;
    QJsonObject dump;
    {
        EditorProbe probe(name, folder, outputDirectory, onScreen ? underProbe->window : nullptr);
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
    if (EditorProbe::terminationSignal() != 0)
        dump.insert("terminatedBy", EditorProbe::terminationSignal());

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

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTool(argc, argv));
}
