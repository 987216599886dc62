/*
 * Builds the snapshot from a default record or a copy of one.
 */
#include "controller/quicklayerproperties.h"

QuickLayerProperties::QuickLayerProperties(QObject *parent) : QObject(parent) {}

QuickLayerProperties::QuickLayerProperties(const LayerProperties &properties, QObject *parent)
    : QObject(parent), m_properties(properties)
{
}
