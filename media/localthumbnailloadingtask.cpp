/*
 * Loads one file's thumbnail and duration on a pool thread and reports them through the model's
 * signal. run() takes the gate twice, briefly before and after the slow loading, never during it.
 * The model is looked up anew each time, since it may be destroyed in between.
 */
#include "media/localthumbnailloadingtask.h"

#include "app/services/util.h"
#include "app/services/videoposterframe.h"
#include "avframework/media/avaudiostream.h"
#include "avframework/platform/boundedpicture.h"

#include <QMutexLocker>

namespace {
const int kEdge = 130;
} // namespace

LocalThumbnailLoadingTask::LocalThumbnailLoadingTask(std::shared_ptr<LocalFilesModel::TaskGate> gate,
                                                     const QString &path, int row, Kind kind, int number)
    : m_gate(std::move(gate)), m_path(path), m_row(row), m_kind(kind), m_number(number)
{
}

void LocalThumbnailLoadingTask::run()
{
    {
        // Holding the gate keeps the model alive during the call, as its destructor waits for the
        // same lock.
        QMutexLocker locker(&m_gate->lock);
        LocalFilesModel *model = m_gate->model;
        if (!model || !model->needsThumbnail(m_row, m_path))
            return;
    }
    if (m_number <= m_gate->cancelMark.load())
        return;

    QImage picture;
    double duration = 0;
    if (m_kind == Audio) {
        AVAudioStream stream(m_path.toUtf8().constData(), 44100, 2);
        if (stream.openFile() == 0) {
            duration = stream.duration();
            const QByteArray cover = stream.readCoverJpeg();
            if (!cover.isEmpty())
                picture = BoundedPicture_ReadData(cover, QSize(kEdge, kEdge), Qt::KeepAspectRatio);
            // A file without a usable cover still gets a picture; one that fails to open gets
            // neither picture nor duration and reports nothing.
            if (picture.isNull())
                picture = QImage(QStringLiteral(":/images/media-explorer/audio_placeholder_dark@3x"));
        }
    } else if (m_kind == Video) {
        double seconds = 0;
        if (Util::probeMediaFile(m_path, &seconds)) {
            duration = seconds;
            const QImage frame = videoPosterFrame(m_path, QSize(kEdge, kEdge), Qt::KeepAspectRatio);
            if (!frame.isNull())
                picture = frame.convertToFormat(QImage::Format_RGB16);
        }
    } else {
        picture = Util::loadImage(m_path, kEdge);
    }

    if (picture.isNull() && duration <= 0)
        return;
    // The model's own slot is connected queued, so emitting under the lock does not run it here.
    QMutexLocker locker(&m_gate->lock);
    if (m_gate->model)
        emit m_gate->model->thumbnailLoadCompleted(picture, duration, m_row, m_path);
}
