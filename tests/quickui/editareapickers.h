#pragma once

#include <QPointF>
#include <QString>

class QObject;
class QQuickItem;
class QQuickWindow;
class QuickMainController;
class Segment;

namespace KlzTest {

class WindowDriver;

// One of the edit area's pickers as a user meets it in the real window: the pointer put at a time, a track's
// header button pressed (the empty track's opens the media type menu, where the picker's entry is chosen), the
// picker standing open; then a tap in it that closes it and inserts one segment, settled in the model and the
// engine, in one undo step. Failures are told with a warning and a grab named grabPrefix-<what>-<layout>.png.
// GUI thread.
class EditAreaPickers
{
public:
    // pickerProperty: the edit area's property holding the picker ("musicPickerPopup"); menuCommand: the media type
    // menu's entry that opens it.
    EditAreaPickers(QQuickWindow *window, const WindowDriver &ui, const char *pickerProperty, int menuCommand,
                    const QString &grabPrefix);

    // Writes the project (one 8 s picture on its track), puts the help tips away for good, so that none comes over
    // the header buttons after an insertion, and opens it in the editor with its segment settled: false when that
    // fails.
    bool openEditorOn(const QString &project);
    // Closes the picker a failed case left open and waits for it to go: false when it stays.
    bool closePicker();

    QObject *editArea() const;
    QuickMainController *controller() const;
    QObject *picker() const;
    int undoPosition() const;
    // The header button of the timeline's track at that index (-1: the empty track at the bottom).
    QQuickItem *gutterButton(int trackIndex) const;
    // Puts the pointer at that time, presses the track's header button and waits for the picker to stand open:
    // false when it does not.
    bool openPicker(int trackIndex, double pointerTime);
    // Taps the picker's tab and waits for the picker to show that tab (its tabIndex): false when it does not. A tab
    // already selected is left alone, as a tap on it opens its menu.
    bool selectTab(QQuickItem *tab, int index);
    // Taps the item at that point and waits for the picker to go and the segment it inserts to be settled in the
    // model and the engine, one undo step later: that segment, or null.
    const Segment *tapAndAwaitInsertion(QQuickItem *item, QPointF at = QPointF(-1, -1));
    // The grab's name for that moment, with the layout's suffix.
    QString grabName(const char *what) const;

private:
    QQuickWindow *m_window;
    const WindowDriver &m_ui;
    const char *m_pickerProperty;
    int m_menuCommand;
    QString m_grabPrefix;
};

} // namespace KlzTest
