#pragma once

#include "media/localfilesmodel.h"

#include <QRunnable>
#include <QString>

#include <memory>

// One thumbnail and duration of a local file, made on the global thread pool for the row a view asked for: a
// picture scaled to a 130-pixel edge, a video's first frame in a 130 × 130 box (16-bit), an audio file's embedded
// cover (else the audio placeholder) with its duration. Skips the work when the row already has its thumbnail, shows
// another file now, or when a rescan came after the job was made. Deleted by the pool.
class LocalThumbnailLoadingTask : public QRunnable
{
public:
    enum Kind { Picture = 0, Video = 1, Audio = 2 };

    LocalThumbnailLoadingTask(std::shared_ptr<LocalFilesModel::TaskGate> gate, const QString &path, int row,
                              Kind kind, int number);

    void run() override;

private:
    std::shared_ptr<LocalFilesModel::TaskGate> m_gate;
    QString m_path;
    int m_row;
    Kind m_kind;
    int m_number;
};
