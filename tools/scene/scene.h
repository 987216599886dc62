#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

class AVComposition;
class AVImageLoader;

// How a scene is read: where relative picture files are found, and whether it will be drawn (picture segments
// need the drawing engine: their pictures are decoded for it and uploaded by it).
struct SceneOptions {
    QString baseDirectory; // empty: the current directory
    bool drawing = false;
};

// A composition described by a scene file (tools/README.md), built through the same steps the editor's engine
// facade takes: segments by id, their property codes, then their keyframe spans edited under the segment's lock.
// Single-threaded tool code: the scene plays the GUI thread and the drawing thread in turn.
class Scene
{
public:
    ~Scene();

    // Builds the scene from JSON text; null with *error set (naming the segment and key) when the text is not a
    // valid scene.
    static std::unique_ptr<Scene> fromJson(const QByteArray &json, QString *error,
                                           const SceneOptions &options = SceneOptions());

    AVComposition &composition() const { return *m_composition; }
    // The times of the scene's "times" array, in the order given.
    const QVector<double> &times() const { return m_times; }
    // The files of the animated picture segments, by segment id: their frames are asked of the engine's owner.
    const QHash<int, QString> &animatedPictures() const { return m_animatedPictures; }

private:
    Scene() = default;

    // The loader outlives the composition's picture segments, which refer to it.
    std::unique_ptr<AVImageLoader> m_imageLoader;
    std::unique_ptr<AVComposition> m_composition;
    QVector<double> m_times;
    QHash<int, QString> m_animatedPictures;
};
