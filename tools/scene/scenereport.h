#pragma once

#include <QJsonObject>

class AVComposition;

// What the composition shows at time t, without drawing: every layer a frame at t would draw, in drawing order,
// with its evaluated (current) values and the AVLayerRenderParams the renderer would get. Runs the drawing thread's
// non-GL steps on the calling thread.
QJsonObject SceneReport_ValuesAt(AVComposition &composition, double t);
