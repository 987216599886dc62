#pragma once

#include "project/model/layerproperties.h"

#include <QObject>
#include <QPointF>

// One snapshot of a visual segment's placement for the QML ("AVLayerProperties"): the transform frame and the text
// overlay on the preview read it. A value object: it copies the record when it is made and never changes; a new
// one is asked of the segment handle whenever the placement may have changed. Made by the QML type registration
// with the neutral placement, or by a QuickSegment, which is then its parent.
//
// Threads: GUI thread.
class QuickLayerProperties : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF position READ position CONSTANT)
    Q_PROPERTY(float xscale READ xscale CONSTANT)
    Q_PROPERTY(float yscale READ yscale CONSTANT)
    Q_PROPERTY(float xrotation READ xrotation CONSTANT)
    Q_PROPERTY(float yrotation READ yrotation CONSTANT)
    Q_PROPERTY(float zrotation READ zrotation CONSTANT)
    Q_PROPERTY(float transparency READ transparency CONSTANT)
    Q_PROPERTY(QPointF anchorPoint READ anchorPoint CONSTANT)
    Q_PROPERTY(QPointF point0Offset READ point0Offset CONSTANT)
    Q_PROPERTY(QPointF point1Offset READ point1Offset CONSTANT)
    Q_PROPERTY(QPointF point2Offset READ point2Offset CONSTANT)
    Q_PROPERTY(QPointF point3Offset READ point3Offset CONSTANT)

public:
    explicit QuickLayerProperties(QObject *parent = nullptr);
    QuickLayerProperties(const LayerProperties &properties, QObject *parent);

    QPointF position() const { return m_properties.position; }
    float xscale() const { return m_properties.xscale; }
    float yscale() const { return m_properties.yscale; }
    float xrotation() const { return m_properties.xrotation; }
    float yrotation() const { return m_properties.yrotation; }
    float zrotation() const { return m_properties.zrotation; }
    float transparency() const { return m_properties.transparency; }
    QPointF anchorPoint() const { return m_properties.anchorPoint; }
    QPointF point0Offset() const { return m_properties.point0Offset; }
    QPointF point1Offset() const { return m_properties.point1Offset; }
    QPointF point2Offset() const { return m_properties.point2Offset; }
    QPointF point3Offset() const { return m_properties.point3Offset; }

private:
    const LayerProperties m_properties;
};
