#pragma once

#include "tests/quickui/windowdriver.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

class ContextObjects;
class QObject;
class QQuickItem;
class QQuickWindow;
class QuickMainController;
class QuickSegment;
class Segment;

namespace KlzTest {

// The desktop editor screen of the real window as the inspector's tests meet it: a project opened from the grid,
// its segments found by UId in the model, through their handles and in the engine (the editor probe's dump), a
// segment edited by a double click on its timeline view, the inspector's rows by contentId scrolled into view.
// GUI thread.
class InspectorWindow
{
public:
    InspectorWindow(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window) {}

    QQuickWindow *window() const { return m_window; }
    const WindowDriver &ui() const { return m_ui; }

    // Opens the project from the projects grid and waits until `segments` segments have loaded and the tips are gone;
    // a project opened for the first time gets its media area collapsed.
    bool openProject(const QString &name, int segments);
    // The preview's leave button; true once the projects grid is back (the project saved).
    bool leaveEditor();
    QObject *screen() const;
    QuickMainController *controller() const;
    QQuickItem *inspector() const;
    QObject *editArea() const;
    Segment *segment(const QString &uid) const;
    QuickSegment *handle(const QString &uid) const;
    // The segment's engine object (its sound object with `sound`, where it has one), as the probe dumps it.
    QJsonObject engineObject(const QString &uid, bool sound = false) const;
    // "a/b/2" into the object's values: key a, key b, element 2; a path starting "spans" or "duration" reads the
    // object itself.
    QVariant engineValue(const QString &uid, const QString &path, bool sound = false) const;
    int undoPosition() const;
    bool settled() const;
    // A double click on the segment's timeline view, scrolled into view first with the wheel; true once it edits.
    bool edit(const QString &uid);
    // Escape until no segment is edited.
    bool endEditing();
    // The inspector's row, scrolled into view when it shows; null before it was ever made.
    QQuickItem *row(int contentId) const;
    bool rowShown(int contentId) const;
    // The row's control of that name.
    QQuickItem *within(QQuickItem *row, const QString &name) const;
    // A double click on a text field, its text replaced by `text`, Return.
    bool typeInto(QQuickItem *field, const QString &text) const;
    double pointerTime() const;

private:
    QQuickItem *page() const;

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    WindowDriver m_ui;
    int m_segments = 0;
};

} // namespace KlzTest
