/*
 * Loads the selected tool when constructed and writes it back when destroyed, so a choice made in
 * between reaches the preferences only then.
 */
#include "views/quickdrawingtoolsviewproperties.h"

#include "views/quickcanvasview.h"

#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("DrawingToolsView");
const QString kSelectedCmdId = QStringLiteral("SelectedCmdId");

} // namespace

QuickDrawingToolsViewProperties::QuickDrawingToolsViewProperties(QObject *parent)
    : QObject(parent)
    , m_selectedCmdId(QuickCanvasView::COMMAND_ID_CANVAS_TOOL_PENCIL)
{
    QSettings store;
    store.beginGroup(kGroup);
    // The member already holds the pencil, so it serves as the fallback for a missing key.
    m_selectedCmdId = store.value(kSelectedCmdId, m_selectedCmdId).toInt();
}

QuickDrawingToolsViewProperties::~QuickDrawingToolsViewProperties()
{
    QSettings store;
    store.beginGroup(kGroup);
    store.setValue(kSelectedCmdId, m_selectedCmdId);
}

void QuickDrawingToolsViewProperties::setSelectedCmdId(int cmdId)
{
    // Selecting the current tool again emits nothing.
    if (cmdId == m_selectedCmdId)
        return;
    m_selectedCmdId = cmdId;
    emit selectedCmdIdChanged();
}
