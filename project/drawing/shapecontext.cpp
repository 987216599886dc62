/*
 * Stores the required painter and leaves the settings at their defaults.
 */
#include "project/drawing/shapecontext.h"

ShapeContext::ShapeContext(QPainter *painter)
    : painter(painter)
{
    Q_ASSERT(painter);
}
