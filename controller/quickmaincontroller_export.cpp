// The running export: pause, resume and cancel, and its progress for the export popup.
#include "controller/quickmaincontroller.h"

#include "avframework/export/avexporter.h"

#include <QDebug>

void QuickMainController::cancelMovieExporting()
{
    if (AVExporter *exporter = this->exporter())
        exporter->cancel();
}

void QuickMainController::pauseMovieExporting()
{
    if (AVExporter *exporter = this->exporter())
        exporter->pause();
}

void QuickMainController::resumeMovieExporting()
{
    if (AVExporter *exporter = this->exporter())
        exporter->resume();
}

void QuickMainController::onAVExporterUpdateProgressValue(float percent)
{
    qDebug() << "Export progress " << percent;
    // The bar reaches its end only when the movie has been delivered.
    emit popupMovieExportingView_updateProgress(percent * 0.99f);
}

void QuickMainController::onAVExporterUpdateRemainingTime(float time)
{
    qDebug().nospace() << "Export remaining time " << time << " seconds";
    emit popupMovieExportingView_updateRemainingTime(time);
}
