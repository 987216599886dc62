#pragma once

#include <QUrl>

class Application;
class ContextObjects;
class EditorInstance;
class QQmlApplicationEngine;
class QQmlEngine;
class QQuickWindow;
class QuickApp;

// The steps of start-up around the application object, in the order main takes them. GUI thread.

// Before the application object exists: the organisation and application names (they choose the settings file of
// every QSettings), high-DPI scaling, Qt's run-time QML cache switched off (a cache file cut short cannot break a
// start), and the web view's set-up (its engine shares GL contexts, which must be arranged before the application
// object).
void prepareProcess();

// Once the application object exists and before any QML text is made: installs the preferred translation (the
// system language for "auto"), makes the system font's family the application font, switches to right-to-left
// layout when the translation says so ("QT_LAYOUT_DIRECTION" = "RTL"), and logs the device facts.
void installLanguageAndFont();

// The root document: "qrc:/quickui/app.qml".
QUrl rootDocumentUrl();

// Loads the document synchronously and returns its window. A document without a root object, or whose root object
// is not a window, stops the process with "Error: Your root item has to be a window.". A document that yields no
// object for its URL once the event loop runs ends the event loop with exit code -1.
QQuickWindow *loadRootWindow(QQmlApplicationEngine &engine, const QUrl &url);

// The media library's image providers, in this order: "ios-asset" (library pictures, with the application object's
// progress HUD), "ios-artwork" (music covers) and "full-scrn" (picture files), the first and last scaled to the
// screen's longer side. The engine owns them.
void installImageProviders(QQmlEngine &engine, QuickApp &app);

// The interface on an engine: publishes the context objects, installs the image providers, routes files handed to
// the application to the application object (queued), registers the module's types, starts the photo library's
// walk that every picker shares (kept while the application lives), loads the root document (loadRootWindow) and
// hands its window to the application object.
QQuickWindow *startInterface(Application &application, ContextObjects &objects, QQmlApplicationEngine &engine,
                             const QUrl &rootDocument);

// SIGTERM and SIGHUP end the event loop with exit code 0 once every receiver of the signal has run (an open
// editor saves its project first, QuickMainController::saveBeforeTermination), so that the process ends as after
// its window was closed. Before this call, and when the handlers cannot be installed, they end the process at once.
void quitOnTerminationSignals();

// The first editor of a session takes what later launches hand over (EditorInstance::listen): their files go
// through the application object as the command line's do, and the window comes to the front (out of its minimised
// state, raised and activated; a window manager may still ask the user first).
void acceptLaterLaunches(EditorInstance &instance, Application &application, QQuickWindow *window);
