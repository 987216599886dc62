/*
 * Lets the user pick files to import or a place to export to, copies on a worker thread and
 * reports through callbacks. Both entry points pass a new dialog to beginRequest, which records it
 * in the single shared PickerRequest and returns a serial. Accepting the dialog starts runCopies,
 * whose result comes back to the GUI thread and ends in finishRequest; rejecting it goes there
 * directly. The shared request has no lock, so it must be touched on the GUI thread only; the
 * workers get copies of paths. Data goes to a temporary file first, so a partial copy never
 * appears under the final name.
 */
#include "app/services/nativedocumentpicker.h"

#include "app/platform/nativedialogs.h"
#include "app/platform/nativefilecopy.h"
#include "app/platform/nativenumberedfile.h"
#include "app/services/util.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>

namespace {
// The one request of the process. serial tells a finished piece of work whether its request is still the current
// one; a replaced request reports nothing.
struct PickerRequest
{
    // The dialog deletes itself on closing; QPointer then turns null, where a plain pointer would
    // dangle until the next beginRequest.
    QPointer<QFileDialog> dialog;
    NativeDocumentPickerBusyCallback busy = nullptr;
    NativeDocumentPickerCompletionCallback completion = nullptr;
    void *receiver = nullptr;
    quint64 serial = 0;
};

PickerRequest &currentRequest()
{
    static PickerRequest request;
    return request;
}

// A copy that failed: the name the alert is titled with and the system's reason.
struct CopyFailure
{
    QString name;
    QString reason;
};

void showFailure(const CopyFailure &failure)
{
    nativeMessageDialogAsync(failure.name.toUtf8().constData(), failure.reason.toUtf8().constData(),
                             QObject::tr("OK").toUtf8().constData(), "", "", nullptr, nullptr);
}

void finishRequest(quint64 serial, bool exported, int fileCount)
{
    PickerRequest &request = currentRequest();
    // Work of a replaced request arrives with an old serial and stops here, before it can reach
    // the callbacks of the newer one.
    if (request.serial != serial)
        return;
    // The callbacks are taken out of the shared request before either is called. Each therefore
    // runs at most once, and a callback that begins a new request does not have its freshly stored
    // callbacks cleared here.
    const auto busy = std::exchange(request.busy, nullptr);
    const auto completion = std::exchange(request.completion, nullptr);
    void *receiver = request.receiver;
    if (busy)
        busy(false, receiver);
    if (completion)
        completion(exported, fileCount, receiver);
}

// Runs work on a thread of its own and hands its result to done on the GUI thread.
template <typename Result>
void runCopies(std::function<Result()> work, std::function<void(const Result &)> done)
{
    // The worker owns its copies of work and done, so it can outlast the dialog that started it.
    // There is no way to cancel it: a replaced request still finishes its copying.
    QThread *thread = QThread::create([work = std::move(work), done = std::move(done)] {
        const Result result = work();
        // Queued to the application object, so done runs in the GUI thread's event loop, where the
        // shared request and the alerts may be used.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done, result] { done(result); },
                                  Qt::QueuedConnection);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

// Copies source into a hidden file of directory, with the permissions a new file of the user gets. The file stays
// for the caller: it is named in *written, and removed again when the copy fails.
bool copyToHiddenFile(const QString &source, const QString &directory, QString *written, QString *reason)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        *reason = input.errorString();
        return false;
    }
    // Created in the destination folder itself, so giving it the final name later is a move within
    // one folder.
    QTemporaryFile output(QDir(directory).filePath(QStringLiteral(".klipzar-copy-XXXXXX")));
    if (!output.open()) {
        *reason = output.errorString();
        return false;
    }
    if (!nativeCopyFileData(input, output, reason))
        return false;
    // QTemporaryFile creates its file for the owner alone; without this the imported file would
    // keep those narrow permissions.
    output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther);
    // Until here auto-removal is on, so the earlier returns delete the partial file as output goes
    // out of scope. From here the caller must move or remove it.
    output.setAutoRemove(false);
    *written = output.fileName();
    return true;
}

// The import's copies, in order, up to the first that fails.
struct ImportResult
{
    int copied = 0;
    bool failed = false;
    CopyFailure failure;
};

ImportResult importFiles(const QStringList &paths, const QString &directory)
{
    ImportResult result;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        QString hidden;
        QString reason;
        // The second step runs only after a complete copy, and an empty name from it counts as
        // failure.
        if (copyToHiddenFile(path, directory, &hidden, &reason)
            && !nativeMoveIntoNumberedName(hidden, directory, name, &reason).isEmpty()) {
            ++result.copied;
            continue;
        }
        // hidden is set only when the copy succeeded and the move failed; a failed copy has
        // already removed its own file.
        if (!hidden.isEmpty())
            QFile::remove(hidden);
        // Files already imported stay. If the third of five fails, copied is 2, the failure names
        // the third, and the last two are not tried.
        result.failed = true;
        result.failure = CopyFailure{name, reason};
        break;
    }
    return result;
}

// The export's copy: written next to target and renamed over it when complete.
bool exportFile(const QString &source, const QString &target, QString *reason)
{
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true;
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        *reason = input.errorString();
        return false;
    }
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly)) {
        *reason = output.errorString();
        return false;
    }
    if (!nativeCopyFileData(input, output, reason)) {
        // Drops the temporary data, so a file already at target keeps its old content.
        output.cancelWriting();
        return false;
    }
    // Target is replaced only by this call, and it also fails for an earlier write error, so the
    // export counts as saved only once it succeeds.
    if (!output.commit()) {
        *reason = output.errorString();
        return false;
    }
    return true;
}

QStringList globsOfMimeTypes(const QStringList &prefixes)
{
    // The class holds no dot, so "*.mp4" passes while "*.tar.gz" and patterns with brackets are
    // left out.
    static const QRegularExpression plainSuffixGlob(QStringLiteral("^\\*\\.[A-Za-z0-9_+-]+$"));
    QStringList globs;
    const QList<QMimeType> types = QMimeDatabase().allMimeTypes();
    for (const QMimeType &type : types) {
        const QString name = type.name();
        const bool wanted = std::any_of(prefixes.cbegin(), prefixes.cend(),
                                        [&](const QString &prefix) { return name.startsWith(prefix); });
        if (!wanted)
            continue;
        // Plain suffixes only ("*.mov"): the dialog's filter text takes no other pattern characters.
        for (const QString &glob : type.globPatterns())
            if (plainSuffixGlob.match(glob).hasMatch())
                globs += glob;
    }
    // Several MIME types can share a suffix. Sorting makes the order independent of the
    // database's.
    globs.removeDuplicates();
    globs.sort();
    return globs;
}

QStringList fontGlobs()
{
    return {QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc")};
}

QString archiveGlob()
{
    return QStringLiteral("*.") + Util::archiveProjectFileExtension();
}

// Starts a request with a new dialog of that mode: closes the dialog of an earlier one, stores the callbacks and
// shows the busy state. The dialog starts in the home folder and deletes itself when closed.
quint64 beginRequest(QFileDialog *dialog, const char *objectName, const QString &title, QFileDialog::AcceptMode mode,
                     QFileDialog::FileMode fileMode, NativeDocumentPickerBusyCallback busy,
                     NativeDocumentPickerCompletionCallback completion, void *receiver)
{
    dialog->setObjectName(QLatin1String(objectName));
    dialog->setWindowTitle(title);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(fileMode);
    PickerRequest &request = currentRequest();
    if (request.dialog) {
        // Cut off before the deferred deletion: the serial is checked only at the end of a
        // request, so a late acceptance of the old dialog would still start copying files.
        request.dialog->disconnect();
        request.dialog->deleteLater();
    }
    request.dialog = dialog;
    request.busy = busy;
    request.completion = completion;
    request.receiver = receiver;
    // Raised for each request, which makes all earlier serials stale at once. The caller's
    // handlers must capture the returned value rather than read the shared one later.
    const quint64 serial = ++request.serial;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setDirectory(QDir::homePath());
    nativePlaceOverTopWindow(dialog);
    if (busy)
        busy(true, receiver);
    return serial;
}
} // namespace

QStringList nativeDocumentPickerNameFilters(int filterType)
{
    const auto filter = [](const QString &label, const QStringList &globs) {
        // Gives for example "Fonts (*.ttf *.otf *.ttc)". The two-argument arg() replaces both
        // places in one pass, so a "%2" inside a translated label stays as it is.
        return QStringLiteral("%1 (%2)").arg(label, globs.join(QLatin1Char(' ')));
    };
    if (filterType == NativeDocumentPickerFonts)
        return {filter(QObject::tr("Fonts"), fontGlobs())};
    if (filterType == NativeDocumentPickerArchives)
        return {filter(QObject::tr("Project archives"), {archiveGlob()})};
    // Any other filterType ends here, unknown values included.
    QStringList all = globsOfMimeTypes({QStringLiteral("video/"), QStringLiteral("image/"), QStringLiteral("audio/")});
    all += fontGlobs();
    all += archiveGlob();
    all.removeDuplicates();
    return {filter(QObject::tr("Movies, pictures, sounds, fonts and project archives"), all)};
}

void nativeImportWithDocumentPicker(int filterType, const QString &directory,
                                    NativeDocumentPickerBusyCallback busy,
                                    NativeDocumentPickerCompletionCallback completion, void *receiver)
{
    auto *dialog = new QFileDialog;
    dialog->setNameFilters(nativeDocumentPickerNameFilters(filterType));
    const quint64 serial = beginRequest(dialog, "documentPickerImport", QObject::tr("Select file(s)"),
                                        QFileDialog::AcceptOpen, QFileDialog::ExistingFiles, busy, completion, receiver);
    // The busy state lasts beyond the dialog's closing, until the copies are done.
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog, [serial, directory](const QStringList &files) {
        qDebug().noquote() << "Documents picked:" << files.join(QStringLiteral(", "));
        runCopies<ImportResult>([files, directory] { return importFiles(files, directory); },
                                [serial](const ImportResult &result) {
                                    // Shown before the serial is checked, so the user hears of a
                                    // failed copy even when a newer request has replaced this one.
                                    if (result.failed)
                                        showFailure(result.failure);
                                    finishRequest(serial, false, result.copied);
                                });
    });
    QObject::connect(dialog, &QDialog::rejected, dialog, [serial] { finishRequest(serial, false, 0); });
    // Returns without waiting for the user; the outcome arrives through the callbacks.
    dialog->open();
}

void nativeExportWithDocumentPicker(const QString &path, NativeDocumentPickerBusyCallback busy,
                                    NativeDocumentPickerCompletionCallback completion, void *receiver)
{
    auto *dialog = new QFileDialog;
    const quint64 serial = beginRequest(dialog, "documentPickerExport", QObject::tr("Save a Copy"),
                                        QFileDialog::AcceptSave, QFileDialog::AnyFile, busy, completion, receiver);
    dialog->selectFile(QFileInfo(path).fileName());
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [serial, path](const QString &target) {
        qDebug().noquote() << "Document exported to" << target;
        runCopies<CopyFailure>(
            [path, target] {
                QString reason;
                // An empty CopyFailure stands for success, which the handler below recognises by
                // its empty name.
                return exportFile(path, target, &reason) ? CopyFailure{} : CopyFailure{QFileInfo(path).fileName(), reason};
            },
            [serial](const CopyFailure &failure) {
                const bool saved = failure.name.isEmpty();
                if (!saved)
                    showFailure(failure);
                // A failed export and a cancelled one both report 0 files; only the failure also
                // shows an alert.
                finishRequest(serial, true, saved ? 1 : 0);
            });
    });
    QObject::connect(dialog, &QDialog::rejected, dialog, [serial] { finishRequest(serial, true, 0); });
    dialog->open();
}
