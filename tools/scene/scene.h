#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

#include "avframework/avengine.h"

class AVComposition;
class AVImageLoader;

// How a scene is read: where relative picture files are found, and whether it will be drawn (picture segments
// need the drawing engine: their pictures are decoded for it and uploaded by it).
struct SceneOptions {
    QString baseDirectory; // empty: the current directory
    bool drawing = false;
};

// A composition described by a scene file (tools/README.md), built through the engine facade as the editor builds
// its own: segments by id, their property codes, then their keyframe spans.
// Single-threaded tool code: the scene plays the GUI thread and the drawing thread in turn; media segments load on
// their own threads.
class Scene
{
public:
    ~Scene();

    // Builds the scene from JSON text; null with *error set (naming the segment and key) when the text is not a
    // valid scene.
    static std::unique_ptr<Scene> fromJson(const QByteArray &json, QString *error,
                                           const SceneOptions &options = SceneOptions());

    AVComposition &composition() const { return *m_composition; }
    // The engine's picture loader of the scene (an export switches it to its export mode).
    AVImageLoader *imageLoader() const { return m_imageLoader.get(); }
    // The times of the scene's "times" array, in the order given.
    const QVector<double> &times() const { return m_times; }
    // The files of the animated picture segments, by segment id: their frames are asked of the engine's owner.
    const QHash<int, QString> &animatedPictures() const { return m_animatedPictures; }
    // Waits (at most timeoutMs) until every movie and sound segment has opened its file. False, with *error naming
    // the first segment that failed and its engine code, when one cannot be loaded or the time runs out. The sound
    // object of a video whose file has no sound leaves the composition.
    bool waitForMedia(int timeoutMs, QString *error);

    // A segment that opens a media file, which waitForMedia waits for.
    struct Media {
        int id = 0;
        int videoId = 0; // for the sound object of a video: the video's id (a file without sound is no error)
    };
    // The id of a video's sound object, 0 for any other segment id.
    int soundOfVideo(int id) const { return m_soundOfVideo.value(id); }

private:
    Scene() = default;

    // The loader outlives the composition's picture segments, which refer to it.
    std::unique_ptr<AVImageLoader> m_imageLoader;
    std::unique_ptr<AVComposition> m_composition;
    AVEngine m_engine;
    QVector<Media> m_mediaSegments;
    QHash<int, int> m_soundOfVideo; // video id -> the id of its sound object
    QVector<double> m_times;
    QHash<int, QString> m_animatedPictures;
};
