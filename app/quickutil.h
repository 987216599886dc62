#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUrl>

// The utilities for the QML, published as `util`: most calls go to Util; a few geometry and path helpers; and the
// slow media questions answered on a thread of their own. GUI thread; the duration threads touch only their own
// copy of the path.
class QuickUtil : public QObject
{
    Q_OBJECT

public:
    explicit QuickUtil(QObject *parent = nullptr);

    Q_INVOKABLE int compareTime(float t1, float t2, float waver) const;
    // Edges included.
    Q_INVOKABLE bool pointInRect(const QPointF &pt, const QRectF &rect) const;
    // x + dx1, y + dy1, width + dx2 - dx1, height + dy2 - dy1.
    Q_INVOKABLE QRectF adjustedRectF(const QRectF &rect, double dx1, double dy1, double dx2, double dy2) const;
    Q_INVOKABLE QRectF fitSizeInRect(float w, float h, const QRectF &rect) const;
    Q_INVOKABLE QString durationString(long duration) const;
    Q_INVOKABLE QString fileSizeString(qlonglong size) const;
    // The text after the last "/".
    Q_INVOKABLE QString getFileNameFromPath(const QString &path) const;
    // The file name's suffix after its last dot in upper case ("GIF"); empty without a suffix.
    Q_INVOKABLE QString getFileExtFromPath(const QString &path) const;
    Q_INVOKABLE bool isLocalFile(const QUrl &url) const;
    // The local path of a file URL, else the URL's full text.
    Q_INVOKABLE QString toLocalFile(const QUrl &url) const;
    // On the calling thread; 0 when the file does not open.
    Q_INVOKABLE float getMediaFileDuration(const QString &file) const;
    Q_INVOKABLE float getGifPictureDuration(const QString &file) const;
    // The same on a thread of their own: the answer arrives as the completion signal with the file it is for.
    Q_INVOKABLE void getMediaFileDurationInThread(const QString &file);
    Q_INVOKABLE void getGifPictureDurationInThread(const QString &file);
    Q_INVOKABLE float radiansToDegrees(float radians) const;
    Q_INVOKABLE float degreesToRadians(float angle) const;
    Q_INVOKABLE void showFileInExplorer(const QString &file);
    Q_INVOKABLE QString archiveProjectFileExtension() const;
    Q_INVOKABLE QString getUserHelpUrl(const QString &topic) const;
    Q_INVOKABLE QString getUserFeedbackUrl() const;
    Q_INVOKABLE QString getUsbTransferUrl() const;
    Q_INVOKABLE void openUrl(const QString &url);
    // True once per version: when "WhatsNewVer" is not this version, stores it and answers true.
    Q_INVOKABLE bool checkCanDisplayWhatsNewAndUpdateState();
    Q_INVOKABLE QString appVersionString() const;
    // The system's language (not the one chosen in the preferences).
    Q_INVOKABLE QString currentLanguage() const;
    Q_INVOKABLE int androidSDKVersion() const { return 0; }
    // The text after the last "/" of the URL text.
    Q_INVOKABLE QString getFileNameFromUrl(const QString &url) const;
    Q_INVOKABLE int getVideoOrientationFromFile(const QString &filePath) const;

signals:
    // A handler that takes only the duration keeps working.
    void getMediaFileDurationCompleted(float duration, const QString &file);
    void getGifPictureDurationCompleted(float duration, const QString &file);
};
