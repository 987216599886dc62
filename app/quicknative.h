#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QUrl>

// The QML face of the native bridge, published as `nativeUI`: blocking dialogs, the window features of a phone or
// tablet (status bar, orientation, haptics), keeping the screen awake, the camera, playing and sharing files, and
// the sound of a video as a file, files in and out (the file dialogs, the feedback mail, the Wi-Fi transfer
// server). No state of its own. A desktop window has no status bar, orientation or haptic
// engine: those calls are logged and change nothing on screen, and statusBarTapped is never emitted here. GUI
// thread; every signal is emitted on it, after the call that started the work has returned.
class QuickNative : public QObject
{
    Q_OBJECT

public:
    explicit QuickNative(QObject *parent = nullptr);
    // Stops the Wi-Fi transfer server.
    ~QuickNative() override;

    // Installs the status-bar tap catcher; the root window calls it once.
    Q_INVOKABLE void init();
    // Asks for one line of text and waits for it (the event loop keeps running meanwhile: expect re-entrance).
    // The entered text after OK, cut to 1023 bytes of UTF-8 at a character boundary; an empty text after Cancel,
    // so an empty entry and a cancel look the same. multiLine has no effect here: always one line.
    Q_INVOKABLE QString inputText(const QString &title, const QString &message, const QString &text,
                                  const QString &okText, const QString &cancelText, bool selectAll, bool multiLine);
    // The folder a dialog for a picture starts in: the user's Pictures folder, or the home folder while there is
    // none (a dialog told a folder that does not exist starts in the working folder).
    Q_INVOKABLE QUrl picturesFolder() const;
    // Plays the movie in the desktop's video player; false when the desktop has no player for it.
    Q_INVOKABLE bool openVideoFile(const QString &videoFile);
    // Offers the file to other applications: the file manager opens its folder. rect is where a tablet's menu would
    // point; unused here.
    Q_INVOKABLE void shareFile(const QString &file, const QRect &rect);
    Q_INVOKABLE void showHideStatusBar(bool show);
    // Asks and waits like inputText: 1 OK, 0 cancel, 2 other. The OK button is always there; cancel and other
    // only with a text.
    Q_INVOKABLE int showMessageDialog(const QString &title, const QString &message, const QString &okText,
                                      const QString &cancelText, const QString &otherText);
    Q_INVOKABLE void keepBacklightOn(bool on);
    Q_INVOKABLE void generateImpactFeedbackMedium();
    Q_INVOKABLE void generateImpactFeedbackLight();
    // Open the camera window for a photo or a video and return an empty text at once; the result arrives as
    // takePhotoVideoComplete, and nothing arrives when the user cancels or the machine has no camera.
    Q_INVOKABLE QString takePhoto();
    Q_INVOKABLE QString takeVideo();
    // 0 any, 1 portrait, 2 landscape.
    Q_INVOKABLE void requestScreenOrientation(int orientation);
    // Hands the feedback mail to the desktop's mail program; false when there is none (the caller shows the feedback
    // page instead).
    Q_INVOKABLE bool feedbackBySendingEmail();
    // Offers to save a copy of file where the user chooses; showWaitingHUD("Sending file...") until the dialog is
    // done, then cloudSpaceUploadDownloadComplete(true, 1), or (true, 0) when cancelled or failed.
    Q_INVOKABLE void uploadToCloudSpace(const QString &file);
    // Copies the files the user chooses into the working directory (filterType 2 fonts, 1 project archives, any
    // other value every kind the editor takes); showWaitingHUD("Importing file...") until the copies are done, then
    // cloudSpaceUploadDownloadComplete(false, files copied).
    Q_INVOKABLE void importFromCloudSpace(int filterType);
    // The Wi-Fi transfer server's address (with its token: show it, never log it), or an empty text when it could
    // not start; a second start stops the first server.
    Q_INVOKABLE QString startWebServer(bool transferArchives);
    Q_INVOKABLE void stopWebServer();
    // The sound of a video as an M4A file of its own: of the library video videoId, or with an empty videoId of the
    // local file videoPath. The result arrives as extractAudioComplete (an empty path when there is no sound or it
    // could not be written).
    Q_INVOKABLE void extractAudioFromVideo(const QString &videoPath, const QString &videoId);

signals:
    void takePhotoVideoComplete(const QString &path, bool isVideo);
    void extractAudioComplete(const QString &path, const QString &origVideoPath, const QString &videoId);
    void showWaitingHUD(const QString &text);
    void hideWaitingHUD();
    // uploadOrDownload is true for an export.
    void cloudSpaceUploadDownloadComplete(bool uploadOrDownload, int fileNum);
    void statusBarTapped();
};
