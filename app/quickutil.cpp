#include "app/quickutil.h"

#include "app/services/util.h"

#include <QSettings>
#include <QThread>

#include <cmath>
#include <memory>

namespace {
// Runs compute(file) on a new thread that deletes itself; the answer reaches receiver's signal on the GUI thread,
// and not at all once the receiver is gone (the queued connection goes with it).
template<typename Signal>
void answerOnThread(QuickUtil *receiver, const QString &file, float (*compute)(const QString &), Signal signal)
{
    auto answer = std::make_shared<float>(0.0f);
    QThread *thread = QThread::create([file, answer, compute] { *answer = compute(file); });
    QObject::connect(thread, &QThread::finished, receiver,
                     [receiver, file, answer, signal] { emit(receiver->*signal)(*answer, file); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
} // namespace

QuickUtil::QuickUtil(QObject *parent)
    : QObject(parent)
{
}

int QuickUtil::compareTime(float t1, float t2, float waver) const
{
    return Util::compareTime(t1, t2, waver);
}

bool QuickUtil::pointInRect(const QPointF &pt, const QRectF &rect) const
{
    const QRectF normalized = rect.normalized();
    return pt.x() >= normalized.left() && pt.x() <= normalized.right() && pt.y() >= normalized.top()
           && pt.y() <= normalized.bottom();
}

QRectF QuickUtil::adjustedRectF(const QRectF &rect, double dx1, double dy1, double dx2, double dy2) const
{
    return rect.adjusted(dx1, dy1, dx2, dy2);
}

QRectF QuickUtil::fitSizeInRect(float w, float h, const QRectF &rect) const
{
    return Util::fitSizeInRect(rect, w, h);
}

QString QuickUtil::durationString(long duration) const
{
    return Util::durationString(int(duration));
}

QString QuickUtil::fileSizeString(qlonglong size) const
{
    return Util::fileSizeString(size);
}

QString QuickUtil::getFileNameFromPath(const QString &path) const
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString QuickUtil::getFileExtFromPath(const QString &path) const
{
    const QString name = getFileNameFromPath(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toUpper();
}

bool QuickUtil::isLocalFile(const QUrl &url) const
{
    return url.isLocalFile();
}

QString QuickUtil::toLocalFile(const QUrl &url) const
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

float QuickUtil::getMediaFileDuration(const QString &file) const
{
    return Util::mediaFileDuration(file);
}

float QuickUtil::getGifPictureDuration(const QString &file) const
{
    return Util::gifPictureDuration(file);
}

void QuickUtil::getMediaFileDurationInThread(const QString &file)
{
    answerOnThread(this, file, &Util::mediaFileDuration, &QuickUtil::getMediaFileDurationCompleted);
}

void QuickUtil::getGifPictureDurationInThread(const QString &file)
{
    answerOnThread(this, file, &Util::gifPictureDuration, &QuickUtil::getGifPictureDurationCompleted);
}

float QuickUtil::radiansToDegrees(float radians) const
{
    return float(double(radians) * 57.29577951308232);
}

float QuickUtil::degreesToRadians(float angle) const
{
    return float(double(angle) / 180.0 * M_PI);
}

void QuickUtil::showFileInExplorer(const QString &file)
{
    Util::showFileInExplorer(file);
}

QString QuickUtil::archiveProjectFileExtension() const
{
    return Util::archiveProjectFileExtension();
}

QString QuickUtil::getUserHelpUrl(const QString &topic) const
{
    return Util::userHelpUrl(topic);
}

QString QuickUtil::getUserFeedbackUrl() const
{
    return Util::userFeedbackUrl();
}

QString QuickUtil::getUsbTransferUrl() const
{
    return Util::usbTransferUrl();
}

void QuickUtil::openUrl(const QString &url)
{
    Util::openUrl(url);
}

bool QuickUtil::checkCanDisplayWhatsNewAndUpdateState()
{
    QSettings store;
    const QString key = QStringLiteral("WhatsNewVer");
    const QString version = Util::appVersionString();
    if (store.value(key, QString()).toString() == version)
        return false;
    store.setValue(key, version);
    return true;
}

QString QuickUtil::appVersionString() const
{
    return Util::appVersionString();
}

QString QuickUtil::currentLanguage() const
{
    return Util::systemLanguage();
}

QString QuickUtil::getFileNameFromUrl(const QString &url) const
{
    return getFileNameFromPath(url);
}

int QuickUtil::getVideoOrientationFromFile(const QString &filePath) const
{
    return Util::videoOrientationFromFile(filePath);
}
