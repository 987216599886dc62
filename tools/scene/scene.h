#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

class AVComposition;

// A composition described by a scene file (tools/README.md), built through the same steps the editor's engine
// facade takes: segments by id, their property codes, then their keyframe spans edited under the segment's lock.
// Single-threaded tool code: the scene plays the GUI thread and the drawing thread in turn.
class Scene
{
public:
    ~Scene();

    // Builds the scene from JSON text; null with *error set (naming the segment and key) when the text is not a
    // valid scene.
    static std::unique_ptr<Scene> fromJson(const QByteArray &json, QString *error);

    AVComposition &composition() const { return *m_composition; }
    // The times of the scene's "times" array, in the order given.
    const QVector<double> &times() const { return m_times; }

private:
    Scene() = default;

    std::unique_ptr<AVComposition> m_composition;
    QVector<double> m_times;
};
