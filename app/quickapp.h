#pragma once

#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <atomic>
#include <memory>

// One registered user font: a family and style of a font file in the working directory.
struct UserFont
{
    int id = -1;          // the font database's id of the file
    QString fileName;
    QString family;
    QString style;
    QString path;         // absolute
};

// The one application-wide object of the interface, published as `app`: device facts the QML lays itself out by,
// requests for HUDs and messages that the root window shows, the application's state turned into two signals,
// files handed to the application, copying picked files into the working directory, the launch and export counters
// with the review rule, the recent colours, the user fonts, the colour-adjustment schemes, the language switch and
// synthetic mouse events for QML items. Its constructor does part of the start-up (see there).
//
// "Sent to background" is the root window minimised or hidden; losing the focus alone (every click into another
// window on X11) changes nothing.
//
// GUI thread, except the copy worker, which runs on the global thread pool and touches only its own arguments and
// the file system. Created once by main; instance() returns it until the process ends.
class QuickApp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool devicePad READ devicePad CONSTANT)
    Q_PROPERTY(QSize screenSizeRegardlessDeviceOrientation READ screenSizeRegardlessDeviceOrientation CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString defaultFontName READ defaultFontName CONSTANT)
    Q_PROPERTY(QString MovieSegmentTypeValue READ movieSegmentTypeValue CONSTANT)
    Q_PROPERTY(QString ImageSegmentTypeValue READ imageSegmentTypeValue CONSTANT)
    Q_PROPERTY(QString TextSegmentTypeValue READ textSegmentTypeValue CONSTANT)
    Q_PROPERTY(QString MusicSegmentTypeValue READ musicSegmentTypeValue CONSTANT)
    Q_PROPERTY(QString DrawingSegmentTypeValue READ drawingSegmentTypeValue CONSTANT)
    Q_PROPERTY(QString VoiceSegmentTypeValue READ voiceSegmentTypeValue CONSTANT)
    Q_PROPERTY(int SegmentDefaultChromaKeySensitivity READ segmentDefaultChromaKeySensitivity CONSTANT)
    Q_PROPERTY(int SegmentDefaultChromaKeySmoothing READ segmentDefaultChromaKeySmoothing CONSTANT)
    Q_PROPERTY(QColor SegmentDefaultChromaKeyColor READ segmentDefaultChromaKeyColor CONSTANT)
    // The stored recent colours, most recent first, as an array of colours (opaque).
    Q_PROPERTY(QVariantList recentColors READ recentColors WRITE setRecentColors NOTIFY recentColorsChanged)
    Q_PROPERTY(QQuickWindow *rootWindow READ rootWindow WRITE setRootWindow NOTIFY rootWindowChanged)
    Q_PROPERTY(QQuickItem *rootView READ rootView WRITE setRootView NOTIFY rootViewChanged)
    Q_PROPERTY(bool animationEnabled READ animationEnabled WRITE setAnimationEnabled NOTIFY animationEnabledChanged)
    Q_PROPERTY(int launch READ launch CONSTANT)

public:
    // Start-up work, in this order: the pad flag, the portrait screen size, the launch counter, the working
    // directory handed to the project store with the example projects copied in, the user fonts, the open-files
    // limit raised to 10240, touch delays off, and the export compatibility flags. Failures are logged and do not
    // stop start-up.
    explicit QuickApp(QObject *parent = nullptr);
    // Unregisters the user fonts; a copy still running reports nothing.
    ~QuickApp() override;

    // The object main made; null before its constructor ran.
    static QuickApp *instance();

    bool devicePad() const { return m_devicePad; }
    QSize screenSizeRegardlessDeviceOrientation() const { return m_portraitScreenSize; }
    QString name() const;
    QString defaultFontName() const;
    QString movieSegmentTypeValue() const;
    QString imageSegmentTypeValue() const;
    QString textSegmentTypeValue() const;
    QString musicSegmentTypeValue() const;
    QString drawingSegmentTypeValue() const;
    QString voiceSegmentTypeValue() const;
    int segmentDefaultChromaKeySensitivity() const { return 40; }
    int segmentDefaultChromaKeySmoothing() const { return 10; }
    QColor segmentDefaultChromaKeyColor() const { return QColor(0, 255, 0); }

    // Read from the settings array "RecentColors" on every call.
    QVariantList recentColors() const;
    // Writes the whole list (each colour opaque); an empty list writes nothing and the stored colours stay.
    void setRecentColors(const QVariantList &colors);

    QQuickWindow *rootWindow() const { return m_rootWindow; }
    // Also watches the window's visibility for the application's state.
    void setRootWindow(QQuickWindow *window);
    QQuickItem *rootView() const { return m_rootView; }
    void setRootView(QQuickItem *view);
    bool animationEnabled() const { return m_animationEnabled; }
    void setAnimationEnabled(bool enabled);
    int launch() const { return m_launchCount; }

    // The GL context's maximum texture size, set by the editing controller once the preview's context exists;
    // 8192 until then.
    void setMaxTextureSize(int size) { m_maxTextureSize = size; }
    int maxTextureSize() const { return m_maxTextureSize; }

    // The registered user fonts in registration order, and their families (duplicates kept).
    const QList<UserFont> &getUserFonts() const { return m_userFonts; }
    QStringList userFontFamilies() const;

    // The review rule with today's date from the caller: asks for the store's review prompt after every second
    // completed export, at most once in 14 days. True when the prompt was asked for.
    bool requestReviewOn(const QDate &today);

    // The copy of one batch of picked files: each local-file URL text of list is copied into directory under its
    // own name, or "<base> (<n>).<suffix>" with the first free n (no trailing dot without a suffix). Returns the
    // number copied; fontsCopied (may be null) gets how many of them were fonts. Any thread.
    static int copyFilesIntoAppWorker(const QVariantList &list, const QString &directory, int *fontsCopied);

    Q_INVOKABLE void processEvents();
    Q_INVOKABLE void postMousePressEventToItem(QObject *obj, float posX, float posY);
    Q_INVOKABLE void postMouseMoveEventToItem(QObject *obj, float posX, float posY);
    Q_INVOKABLE void postMouseReleaseEventToItem(QObject *obj, float posX, float posY);
    Q_INVOKABLE QPoint getGlobalMousePos() const;
    Q_INVOKABLE QObject *installMouseButtonPressFilter(QObject *obj);
    Q_INVOKABLE void uninstallMouseButtonPressFilter(QObject *obj, QObject *filter);
    // HSV components from 0 to 1; an achromatic colour has hue 0.
    Q_INVOKABLE double getHueF(const QColor &color) const;
    Q_INVOKABLE double getSaturationF(const QColor &color) const;
    Q_INVOKABLE double getBrightnessF(const QColor &color) const;

    // Colour-adjustment schemes: INI files "<name>.scheme" in the application data's "Colors" directory. Names
    // are cleaned as in saving ("/", "\" and ":" become spaces, white space is simplified); a name with a ".."
    // path part is refused everywhere, and loading and removing also refuse "/" and "\", so no name reaches a
    // file outside "Colors".
    Q_INVOKABLE QStringList loadColorSchemesArray() const;
    Q_INVOKABLE bool saveColorSchemeAsName(const QString &name, int saturation, int brightness, int contrast,
                                           int whiteBalance, int exposure, int hue, int red, int green, int blue);
    // saturation, brightness, contrast, whiteBalance, exposure, hue, red, green, blue; empty when the scheme is
    // missing or not of version 1.
    Q_INVOKABLE QList<int> loadColorSchemeByName(const QString &name) const;
    Q_INVOKABLE bool removeColorSchemeByName(const QString &name);

    Q_INVOKABLE QSize getImageSize(const QImage &image) const { return image.size(); }
    Q_INVOKABLE bool compatibleWith2160P() const;
    Q_INVOKABLE bool compatibleWith1080P() const;
    Q_INVOKABLE QString getMediaLayoutMobileConfigName() const;
    // Copies the files (URL texts) into the working directory on the global thread pool; the number copied
    // arrives as copyFilesIntoAppCompleted, after the user fonts were reloaded when fonts were among them.
    Q_INVOKABLE void copyFilesIntoApp(const QVariantList &fileList);
    // Installs the preferred language (the system's for "auto") with its reading direction, has the root window's
    // QML engine compute every translated text again, then emits languageChanged for what the QML keeps itself.
    Q_INVOKABLE void switchLanguage();
    // Registers every font file of the working directory (plain files with a font suffix).
    Q_INVOKABLE void loadUserFonts();
    // The font files of the working directory that the last loadUserFonts could not register (damaged, or no
    // font at all), by file name.
    Q_INVOKABLE QStringList rejectedUserFontFiles() const { return m_rejectedFontFiles; }
    Q_INVOKABLE void unloadUserFonts();
    // Fonts arrive through copyFilesIntoApp: copies nothing and answers 1.
    Q_INVOKABLE int copyUserFontsIntoApp(const QVariantList &fileList);
    // Counts a completed export ("ExportCount2") and returns the new count.
    Q_INVOKABLE int increaseExportCount();
    // The review rule with today's date.
    Q_INVOKABLE void requestReview();
    // Projects and colour schemes of earlier versions exist only on other platforms: nothing to migrate here.
    Q_INVOKABLE bool checkOldProjectsExists() const { return true; }
    Q_INVOKABLE void migrateOldProjects() {}
    Q_INVOKABLE void setDontAskMigrateOldProjects() {}
    Q_INVOKABLE bool checkOldColorSchemesExists() const { return false; }
    Q_INVOKABLE void migrateOldColorSchemes() {}
    Q_INVOKABLE void setDontAskMigrateOldColorSchemes() {}

public slots:
    // Emits openUrl with the URL's full text. Main delivers files handed to the application here, queued.
    void openExternalUrl(const QUrl &url);
    // Inactive emits appSentToBackground, active appBringToForeground; other states emit nothing.
    void onApplicationStateChanged(Qt::ApplicationState state);

signals:
    void showWaitingHUD(const QString &text);
    void hideWaitingHUD();
    void showProgressHUD(const QString &text, float progress);
    void hideProgressHUD();
    void showTextMessage(const QString &text, int timeout = 2000);
    void showAlertMessage(const QString &message, const QString &title);
    void showAlertMessageWithButtonText(const QString &message, const QString &title, const QString &buttonText);
    void workingDirectoryChanged(const QString &workingDir);
    void recentColorsChanged();
    void rootWindowChanged();
    void mousePressEventFilterMouseButtonPressed(QPointF pos);
    void rootViewChanged();
    void animationEnabledChanged();
    void appSentToBackground();
    void appBringToForeground();
    void showUserHelp(const QString &topic);
    void oldProjectsMigrated(int err);
    void oldColorSchemesMigrated(int err);
    void openUrl(const QString &url);
    void copyFilesIntoAppCompleted(int n);
    void languageChanged();

private:
    friend class CopyFileInfoAppTask;

    void increaseLaunchCount();
    void onRootWindowVisibilityChanged(QWindow::Visibility visibility);
    void finishCopyFilesIntoApp(int copied, int fontsCopied);
    void postMouseEvent(QObject *obj, QEvent::Type type, float posX, float posY);

    bool m_devicePad = false;
    QSize m_portraitScreenSize;
    QPointer<QQuickWindow> m_rootWindow;
    QPointer<QQuickItem> m_rootView;
    bool m_animationEnabled = true;
    int m_launchCount = 0;
    int m_exportCount = 0;
    int m_maxTextureSize = 8192;
    QList<UserFont> m_userFonts;
    QStringList m_rejectedFontFiles;
    Qt::ApplicationState m_applicationState = Qt::ApplicationActive;
    // Cleared by the destructor: a copy on the thread pool stops at the next file and reports nothing.
    std::shared_ptr<std::atomic<bool>> m_alive;
};
