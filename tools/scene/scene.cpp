/*
 * Builds an engine scene from a JSON description and later waits until its movie and audio files
 * have opened. Scene::fromJson checks the document, creates the composition, then takes the
 * segments in array order: addSegment creates the engine object, after which its enabled flag,
 * fixed properties and keyframes are applied by id. Parsing runs through one Reader, whose error
 * string is both the message and the failure flag, so helpers may carry on with fallback values
 * while callers test failed() at set points. A video becomes two engine objects, picture and
 * sound, and later steps choose between the two ids. addSegment records movie and audio objects in
 * a list that Scene::waitForMedia polls once the scene is built.
 */
#include "tools/scene/scene.h"

#include "avframework/core/avbitmap.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/avengine.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/platform/gifimagesource.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/core/aveasing.h"
#include "avframework/composition/avsegmentproperty.h"
#include "avframework/composition/avtransitionset.h"
#include "avframework/media/avstream.h"
#include "avframework/platform/nativeimageloader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <cstdlib>

namespace {

// The audio format of every composition the editor builds.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

// One property value as the facade receives it: a code and up to four numbers.
struct PropertyValue {
    int code = 0;
    // Entries the scene leaves out stay 0: "values": [0.5] reaches the engine as 0.5, 0, 0, 0.
    float v[4] = {0, 0, 0, 0};
};

// Reads typed values out of JSON objects and remembers the first error. The error string belongs
// to the caller and must be empty at the start, since non-empty means failed. After a failure the
// readers still return a usable value, so a caller can read several keys in a row and test
// failed() once before acting on them.
class Reader
{
public:
    explicit Reader(QString *error) : m_error(error) {}

    bool failed() const { return !m_error->isEmpty(); }

    // Keeps the first message and drops later ones, so a follow-on error cannot hide the earliest
    // problem. An empty `where` leaves out the prefix.
    void fail(const QString &where, const QString &message)
    {
        if (!failed())
            *m_error = where.isEmpty() ? message : where + QStringLiteral(": ") + message;
    }

    double number(const QJsonObject &object, const char *key, double fallback, const QString &where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined())
            return fallback;
        if (!value.isDouble())
            fail(where, QStringLiteral("\"%1\" must be a number").arg(QLatin1String(key)));
        return value.toDouble(fallback);
    }

    int integer(const QJsonObject &object, const char *key, int fallback, const QString &where)
    {
        const double value = number(object, key, fallback, where);
        // The round trip through int exposes fractions: 2.5 becomes 2, and 2.0 differs from 2.5,
        // so it is refused, while 3.0 passes as 3.
        if (value != double(int(value)))
            fail(where, QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key)));
        return int(value);
    }

    // A missing key and an empty list look the same to callers. A value of another type records a
    // failure and comes back as an empty array, so loops over the result simply do nothing.
    QJsonArray array(const QJsonObject &object, const char *key, const QString &where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isArray())
            fail(where, QStringLiteral("\"%1\" must be an array").arg(QLatin1String(key)));
        return value.toArray();
    }

    // An entry that is not an object ends the reading; other mistakes are recorded and the loop
    // goes on. The list may therefore be partial or hold zeros, and is good for use only after
    // failed() has been tested.
    QVector<PropertyValue> properties(const QJsonArray &list, const QString &where)
    {
        QVector<PropertyValue> result;
        for (int i = 0; i < list.size(); ++i) {
            const QString at = QStringLiteral("%1 property %2").arg(where).arg(i);
            if (!list.at(i).isObject()) {
                fail(at, QStringLiteral("must be an object with \"code\" and \"values\""));
                return result;
            }
            const QJsonObject object = list.at(i).toObject();
            PropertyValue property;
            // Needs its own test, because integer() below would quietly take 0 for an absent key.
            if (!object.contains(QLatin1String("code")))
                fail(at, QStringLiteral("\"code\" is missing"));
            property.code = integer(object, "code", 0, at);
            const QJsonArray values = array(object, "values", at);
            if (values.size() > 4)
                fail(at, QStringLiteral("at most four values"));
            // fail() does not leave the function, so the bound of 4 is what keeps a longer list
            // from writing past the end of property.v.
            for (int v = 0; v < values.size() && v < 4; ++v) {
                if (!values.at(v).isDouble())
                    fail(at, QStringLiteral("values must be numbers"));
                property.v[v] = float(values.at(v).toDouble());
            }
            result.append(property);
        }
        return result;
    }

private:
    QString *m_error;
};

QString segmentName(int id)
{
    return QStringLiteral("segment %1").arg(id);
}

// A video's sound object gets this id above the video's own unless the scene names one ("soundId").
constexpr int kSoundIdOffset = 1000000;

// Property codes that the editor sends to a movie's sound object rather than to its picture.
bool isSoundProperty(int code)
{
    return code == AVSegmentProperty_Volume || code == AVSegmentProperty_Pitch;
}

// What the segment kinds need besides their own keys.
struct SegmentContext {
    // Borrowed, like the pointers below: fromJson makes a context for one segment and keeps the
    // options and the scene alive around the addSegment call.
    const SceneOptions &options;
    AVEngine *engine;
    AVImageLoader *(*loader)(void *user); // made on first use
    void *loaderUser;
    QHash<int, QString> *animatedPictures;
    // Gets an entry for each movie or audio object added, in the order waitForMedia will poll
    // them.
    QVector<Scene::Media> *mediaSegments;
    QHash<int, int> *soundOfVideo;
    int id;
};

// Resolves a relative "file" against the base directory; an absolute one is kept as it is. An
// empty result means the failure is already recorded. A "file" that is not a string reads as empty
// and is reported as missing. Whether the file exists is left to the caller.
QString mediaPath(Reader &reader, const QJsonObject &object, const QString &where, const SegmentContext &context)
{
    const QString file = object.value(QLatin1String("file")).toString();
    if (file.isEmpty()) {
        reader.fail(where, QStringLiteral("\"file\" is missing"));
        return QString();
    }
    return QFileInfo(QDir(context.options.baseDirectory), file).absoluteFilePath();
}

// A picture file that the engine can show: present, a file, not empty, decodable and not cut short. The engine
// would draw nothing (or half a picture) in place of any other, so the scene is refused naming the segment.
bool checkPicture(Reader &reader, const QString &path, const QString &where)
{
    const QFileInfo info(path);
    // Completes the sentence "the picture <path> ..." in the message at the end; while it is
    // empty, the picture has passed so far.
    QString problem;
    if (!info.exists()) {
        problem = QStringLiteral("does not exist");
    } else if (info.isDir()) {
        problem = QStringLiteral("is a directory, not a picture");
    } else if (info.size() == 0) {
        problem = QStringLiteral("is empty");
    } else {
        QFile file(path);
        const bool opened = file.open(QIODevice::ReadOnly);
        const QByteArray head = opened ? file.read(8) : QByteArray();
        if (!opened) {
            problem = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        } else if (head.startsWith("GIF8")) {
            // An animated GIF shows its frame of each moment; a single-frame one is decoded like any picture.
            GifImageSource gif(path);
            QSize size;
            uint8_t *first = gif.animatable() ? gif.frameImageAtTime(0.0f, &size) : nullptr;
            // The frame is decoded only to learn whether it can be. The buffer is this function's
            // to release, and free() accepts the null that a GIF which is not animatable leaves
            // here.
            std::free(first);
            if (gif.animatable() && !first)
                problem = QStringLiteral("is a damaged GIF (its first frame does not decode)");
        } else if (head.startsWith("\xff\xd8")) {
            // A JPEG cut short still decodes, grey below the cut: its end marker tells.
            file.seek(std::max<qint64>(0, info.size() - 2));
            if (file.read(2) != QByteArray("\xff\xd9", 2))
                problem = QStringLiteral("is cut short (a JPEG without its end)");
        }
        // Runs only while no problem is known, so the more specific finding above keeps its
        // message.
        if (problem.isEmpty() && !head.startsWith("GIF8")) {
            NativeImageStatus status = NativeImageUnreadable;
            // The small decoded picture is thrown away; only whether one came back matters. The
            // status then picks the wording: a failed read counts as damage, anything else as a
            // format the system does not decode.
            if (nativeLoadImage(path, 64, 64, NativeImageScaling::DecodeScaled, &status).isNull())
                problem = status == NativeImageReadFailed
                              ? QStringLiteral("is damaged or cut short (it does not decode)")
                              : QStringLiteral("is not a picture this system decodes");
        }
    }
    if (!problem.isEmpty())
        reader.fail(where, QStringLiteral("the picture %1 %2").arg(path, problem));
    return problem.isEmpty();
}

// The trim keys of movies and sounds: seconds of media, never negative.
bool readTrim(Reader &reader, const QJsonObject &object, const QString &where, double *trimStart,
              double *trimDuration)
{
    *trimStart = reader.number(object, "trimStart", 0.0, where);
    *trimDuration = reader.number(object, "trimDuration", 0.0, where);
    if (*trimStart < 0 || *trimDuration < 0)
        reader.fail(where, QStringLiteral("\"trimStart\" and \"trimDuration\" cannot be negative"));
    // Also false for an error recorded before this call, such as a "software" value of the wrong
    // type in a video.
    return !reader.failed();
}

// Refuses a kind that needs the engine's drawing when the options have it switched off. The
// picture, video and text branches ask this before they add anything to the composition; layers
// and audio kinds do not ask.
bool needsDrawing(Reader &reader, const QString &kind, const QString &where, const SegmentContext &context)
{
    if (context.options.drawing)
        return true;
    reader.fail(where, QStringLiteral("%1 segments are drawn by the engine: use --mode png").arg(kind));
    return false;
}

// The one place where scene kinds become engine segments, each through the facade call the editor uses for it.
bool addSegment(Reader &reader, const QJsonObject &object, AVComposition &composition, double start,
                double duration, const QString &where, const SegmentContext &context)
{
    // A "kind" that is missing or not a string becomes empty, matches no branch and ends at the
    // message at the bottom. Each return of false comes with a recorded failure, so the caller
    // need not add one.
    const QString kind = object.value(QLatin1String("kind")).toString();
    AVEngine *engine = context.engine;
    if (kind == QLatin1String("picture")) {
        if (!needsDrawing(reader, kind, where, context))
            return false;
        const QString path = mediaPath(reader, object, where, context);
        if (path.isEmpty() || !checkPicture(reader, path, where))
            return false;
        // An animated GIF asks for the frame of each moment; any other picture is decoded once.
        const bool animated = GifImageSource(path).animatable();
        // A still picture needs the scene's loader on the engine before the add call below. All
        // still pictures share that loader, which is created when the first of them asks for it.
        if (animated)
            context.animatedPictures->insert(context.id, path);
        else
            engine->imageLoader = context.loader(context.loaderUser);
        AVEngine_AddImageSegment(engine, context.id, path.toUtf8().constData(), animated, start, duration);
        return true;
    }
    if (kind == QLatin1String("video")) {
        if (!needsDrawing(reader, kind, where, context))
            return false;
        const QString path = mediaPath(reader, object, where, context);
        const QJsonValue software = object.value(QLatin1String("software"));
        if (!software.isUndefined() && !software.isBool())
            reader.fail(where, QStringLiteral("\"software\" must be true or false"));
        double trimStart = 0, trimDuration = 0;
        const bool trimmed = readTrim(reader, object, where, &trimStart, &trimDuration);
        // Without "soundId", video 7 gets the sound id 1000007.
        const int soundId = reader.integer(object, "soundId", context.id + kSoundIdOffset, where);
        // The video is not in the composition yet, so findSegment cannot see a clash with its own
        // id and that is compared separately. A later segment asking for 1000007 is turned down by
        // the same lookup in fromJson.
        if (soundId == 0 || soundId == context.id || engine->composition->findSegment(soundId))
            reader.fail(where, QStringLiteral("\"soundId\" %1 is taken").arg(soundId));
        // All checks end here, before the first add call, so a refused video leaves neither a
        // picture nor a sound object behind.
        if (path.isEmpty() || !trimmed || reader.failed())
            return false;
        const QByteArray file = path.toUtf8();
        AVEngine_AddMovieSegment(engine, context.id, file.constData(), 0, software.toBool(false) ? 1 : 0, start,
                                 trimStart, trimDuration);
        // As the editor does for a movie: its sound is an object of its own, of the same file, place and trim.
        AVEngine_AddAudioSegment(engine, soundId, file.constData(), start, trimStart, trimDuration);
        // A timeline length other than the trimmed media's plays the clip (and its sound) faster or slower.
        if (duration > 0) {
            // Both objects get the same length, or picture and sound would drift apart. A
            // "duration" left out reads as 0 and skips this.
            AVEngine_SetSegmentRangeDuration(engine, context.id, float(duration));
            AVEngine_SetSegmentRangeDuration(engine, soundId, float(duration));
        }
        // The second member tells waitForMedia what it is looking at: 0 for an object in its own
        // right, the video's id for a video's sound, which is allowed to have no audio stream.
        context.mediaSegments->append(Scene::Media{context.id, 0});
        context.mediaSegments->append(Scene::Media{soundId, context.id});
        context.soundOfVideo->insert(context.id, soundId);
        return true;
    }
    if (kind == QLatin1String("music") || kind == QLatin1String("sound") || kind == QLatin1String("voice")) {
        // Music, sound effects and voice-overs are one engine kind; the names say what the editor calls them.
        const QString path = mediaPath(reader, object, where, context);
        double trimStart = 0, trimDuration = 0;
        if (path.isEmpty() || !readTrim(reader, object, where, &trimStart, &trimDuration))
            return false;
        // The file is not examined here; one that cannot be opened shows up as a load status in
        // waitForMedia.
        AVEngine_AddAudioSegment(engine, context.id, path.toUtf8().constData(), start, trimStart, trimDuration);
        if (duration > 0)
            AVEngine_SetSegmentRangeDuration(engine, context.id, float(duration));
        context.mediaSegments->append(Scene::Media{context.id, 0});
        return true;
    }
    if (kind == QLatin1String("text")) {
        if (!needsDrawing(reader, kind, where, context))
            return false;
        const QJsonValue text = object.value(QLatin1String("text"));
        // An empty string is accepted; a missing "text" is not.
        if (!text.isString()) {
            reader.fail(where, QStringLiteral("\"text\" must be a string"));
            return false;
        }
        const QJsonValue font = object.value(QLatin1String("font"));
        if (!font.isUndefined() && !font.isObject()) {
            reader.fail(where, QStringLiteral("\"font\" must be an object with \"family\" and \"style\""));
            return false;
        }
        AVEngine_AddTextSegment(engine, context.id, text.toString().toUtf8().constData(), start, duration);
        if (font.isObject()) {
            const QJsonObject names = font.toObject();
            // A family or style left out is passed as an empty string. The text segment must exist
            // by now, since the font is set by its id.
            AVEngine_SetTextFontNameStyle(engine, context.id,
                                          names.value(QLatin1String("family")).toString().toUtf8().constData(),
                                          names.value(QLatin1String("style")).toString().toUtf8().constData());
        }
        return true;
    }
    if (kind == QLatin1String("layer")) {
        const QJsonArray size = reader.array(object, "size", where);
        // Without "size" the layer is as large as the composition. toInt() gives 0 for a fraction
        // or a non-number, so [100.5, 50] is caught by the check below.
        const int width = size.size() == 2 ? size.at(0).toInt() : composition.width();
        const int height = size.size() == 2 ? size.at(1).toInt() : composition.height();
        if (width <= 0 || height <= 0) {
            reader.fail(where, QStringLiteral("\"size\" must be two positive whole numbers"));
            return false;
        }
        AVBitmap *picture = AVBitmap_Create(width, height, AVBitmapFormat_32);
        if (!picture) {
            reader.fail(where, QStringLiteral("no memory for a %1 × %2 picture").arg(width).arg(height));
            return false;
        }
        // The facade has no plain layer (the editor never makes one): it joins the composition directly.
        auto *layer = new AVLayerSegment(composition.width(), composition.height(), start, duration);
        // Picture and load status are set before the layer joins the composition, so it never
        // appears there without them.
        layer->setBitmap(picture);
        layer->setLoadStatus(0); // the picture is there from the start
        composition.addSegment(layer, context.id);
        return true;
    }
    reader.fail(where, kind.isEmpty()
                           ? QStringLiteral("\"kind\" is missing")
                           : QStringLiteral("kind \"%1\" is not available (kinds: layer, picture, video, text, "
                                            "music, sound, voice)")
                                 .arg(kind));
    return false;
}

// The engine id a property of segment `id` goes to: a video's volume and pitch belong to its sound object.
int targetOf(int id, int soundId, int code)
{
    // For video 7 with sound 1000007, volume and pitch go to 1000007 and any other code to 7.
    // Segments without a sound object pass soundId 0 and keep everything on their own id.
    return soundId != 0 && isSoundProperty(code) ? soundId : id;
}

// Stops at the first property the engine refuses. Those before it are already applied, which does
// no harm because fromJson then discards the whole scene.
bool applyProperties(Reader &reader, AVEngine *engine, int id, int soundId, const QVector<PropertyValue> &properties,
                     const QString &where)
{
    for (const PropertyValue &p : properties) {
        if (!AVEngine_SetSegmentProperty(engine, targetOf(id, soundId, p.code), p.code, p.v[0], p.v[1], p.v[2],
                                         p.v[3])) {
            reader.fail(where, QStringLiteral("property %1 does not apply to this segment").arg(p.code));
            return false;
        }
    }
    return true;
}

// Handles one keyframe at a time: reads and checks all its keys, creates the span on each target,
// then fills in the values at both edges. The span has to exist first because the values are
// addressed by its id.
bool addKeyframes(Reader &reader, AVEngine *engine, int segmentId, int soundId, const QJsonArray &keyframes,
                  const QString &where)
{
    for (int i = 0; i < keyframes.size(); ++i) {
        const QString at = QStringLiteral("%1 keyframe %2").arg(where).arg(i);
        if (!keyframes.at(i).isObject()) {
            reader.fail(at, QStringLiteral("must be an object"));
            return false;
        }
        const QJsonObject object = keyframes.at(i).toObject();
        // Ids left out follow the position, starting at 1: the keyframe at index 0 gets 1, the one
        // at index 2 gets 3.
        const int id = reader.integer(object, "id", i + 1, at);
        const double start = reader.number(object, "start", 0.0, at);
        const double duration = reader.number(object, "duration", 1.0, at);
        const int controllerEasing = reader.integer(object, "easing", 0, at);
        // Presence is kept apart from the value: without the key, the span keeps the curve chosen
        // by "easing" instead of being set to AVEasing_Default.
        const bool engineEasing = object.contains(QLatin1String("engineEasing"));
        const int engineCode = reader.integer(object, "engineEasing", AVEasing_Default, at);
        const QVector<PropertyValue> begin = reader.properties(reader.array(object, "begin", at), at);
        const QVector<PropertyValue> end = reader.properties(reader.array(object, "end", at), at);
        if (reader.failed())
            return false;

        // As the editor does for a movie, every span goes to the picture and to its sound object.
        for (const int target : {segmentId, soundId}) {
            // 0 stands for no sound object, so segments other than videos go through this loop
            // once.
            if (target == 0)
                continue;
            AVEngine_AddSegmentTransition(engine, target, id, controllerEasing, float(start), float(duration));
            if (engineEasing) {
                // An engine curve the editor's easing values do not reach: set on the span under the segment's
                // lock.
                AVSegment *segment = engine->composition->findSegment(target);
                if (AVTransitionSet *set = segment ? segment->findTransitionSet(id) : nullptr) {
                    set->setEasing(engineCode);
                    // Each set that was found has to be handed back, so nothing between the lookup
                    // and this call may leave the block early.
                    segment->releaseTransitionSet(set);
                }
            }
        }
        // Edge 1 takes the "begin" values and edge 0 the "end" values, begin first. Volume and
        // pitch of a video land on the sound object's span, which is why the loop above created
        // the same id on both targets.
        for (int edge = 1; edge >= 0; --edge) {
            for (const PropertyValue &p : edge ? begin : end) {
                if (!AVEngine_SetSegmentTransitionProperty(engine, targetOf(segmentId, soundId, p.code), id, edge,
                                                           p.code, p.v[0], p.v[1])) {
                    reader.fail(at, QStringLiteral("property %1 cannot be animated on this segment").arg(p.code));
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

// Defined here, where the includes make AVComposition and AVImageLoader complete types for the
// members that own them.
Scene::~Scene() = default;

// Blocks the calling thread and polls the recorded media in order; the load status has to change
// on another thread meanwhile. The timeout is one budget for the whole list, not for each file.
// *error is written only when the result is false.
bool Scene::waitForMedia(int timeoutMs, QString *error)
{
    QElapsedTimer waited;
    waited.start();
    for (const Media &media : qAsConst(m_mediaSegments)) {
        // Null when the id is no longer in the composition, such as a silent video's sound removed
        // by an earlier call; the tests below then pass over it.
        const AVSegment *segment = m_composition->findSegment(media.id);
        const QString name = media.videoId != 0
                                 ? QStringLiteral("%1 (its sound, id %2)").arg(segmentName(media.videoId)).arg(media.id)
                                 : segmentName(media.id);
        while (segment && segment->loadStatus() == AVSegment_StatusNotLoaded) {
            if (waited.elapsed() > timeoutMs) {
                *error = QStringLiteral("%1: the file did not open within %2 s").arg(name).arg(timeoutMs / 1000);
                return false;
            }
            QThread::msleep(5);
        }
        // Has to come before the general test below, which would report this status as an error.
        // It applies to a video's sound only: a music file without an audio stream still fails.
        if (segment && media.videoId != 0 && segment->loadStatus() == AVStreamError_NoAudioStream) {
            // A movie without sound, as the editor has it: the picture alone.
            AVEngine_RemoveSegment(&m_engine, media.id);
            // `segment` may no longer exist after the removal, so the status test below must not
            // be reached.
            continue;
        }
        if (segment && segment->loadStatus() != 0) {
            *error = QStringLiteral("%1: the file cannot be played (engine code %2)")
                         .arg(name)
                         .arg(segment->loadStatus());
            return false;
        }
    }
    return true;
}

// Returns the finished scene, or null with the reason in *error, which must point to a string.
// Movies and sounds may still be opening when it returns; waitForMedia is the call that settles
// them.
std::unique_ptr<Scene> Scene::fromJson(const QByteArray &json, QString *error, const SceneOptions &options)
{
    // Reader takes a non-empty string for a failure, so text left from an earlier call would make
    // a good scene fail.
    error->clear();
    Reader reader(error);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        reader.fail(QString(), QStringLiteral("not JSON (%1 at offset %2)")
                                   .arg(parseError.errorString())
                                   .arg(parseError.offset));
        return nullptr;
    }
    if (!document.isObject()) {
        reader.fail(QString(), QStringLiteral("the scene must be a JSON object"));
        return nullptr;
    }
    const QJsonObject root = document.object();

    // A missing "composition" gives an empty object, and with it 1920 × 1080 and no background
    // colour set.
    const QJsonObject compositionObject = root.value(QLatin1String("composition")).toObject();
    const int width = reader.integer(compositionObject, "width", 1920, QStringLiteral("composition"));
    const int height = reader.integer(compositionObject, "height", 1080, QStringLiteral("composition"));
    if (width <= 0 || height <= 0)
        reader.fail(QStringLiteral("composition"), QStringLiteral("width and height must be positive"));
    const QJsonArray background = reader.array(compositionObject, "background", QStringLiteral("composition"));
    if (!background.isEmpty() && background.size() != 4)
        reader.fail(QStringLiteral("composition"), QStringLiteral("\"background\" takes red, green, blue, alpha"));
    // Stops before anything is built, so AVComposition is never created with a zero or negative
    // size.
    if (reader.failed())
        return nullptr;

    std::unique_ptr<Scene> scene(new Scene);
    scene->m_composition = std::make_unique<AVComposition>(width, height, kSampleRate, kChannels);
    // The engine gets a raw pointer to a composition that the scene owns. The scene itself lives
    // on the heap, so this address and that of m_engine stay the same when the unique_ptr is
    // returned.
    AVEngine_Init(&scene->m_engine, scene->m_composition.get(), nullptr, nullptr);
    if (background.size() == 4)
        scene->m_composition->setBackgroundColor(AVColor{float(background.at(0).toDouble()),
                                                         float(background.at(1).toDouble()),
                                                         float(background.at(2).toDouble()),
                                                         float(background.at(3).toDouble())});

    const QJsonArray segments = reader.array(root, "segments", QString());
    for (int i = 0; i < segments.size() && !reader.failed(); ++i) {
        if (!segments.at(i).isObject()) {
            reader.fail(QStringLiteral("segment #%1").arg(i), QStringLiteral("must be an object"));
            break;
        }
        const QJsonObject object = segments.at(i).toObject();
        // Messages go by array position until the id is read, and by id from then on.
        const QString where = QStringLiteral("segment #%1").arg(i);
        if (!object.contains(QLatin1String("id")))
            reader.fail(where, QStringLiteral("\"id\" is missing"));
        const int id = reader.integer(object, "id", 0, where);
        const QString named = segmentName(id);
        const double start = reader.number(object, "start", 0.0, named);
        const double duration = reader.number(object, "duration", 0.0, named);
        const QVector<PropertyValue> properties = reader.properties(reader.array(object, "properties", named), named);
        const QJsonArray keyframes = reader.array(object, "keyframes", named);
        // Everything common to all kinds is read before addSegment, so a malformed property list
        // or "keyframes" value stops the segment before the engine sees it.
        if (reader.failed())
            break;
        // Captures nothing, which lets it convert to the plain function pointer in SegmentContext;
        // the scene arrives through `user` instead. The scene owns the loader, so it outlives this
        // loop.
        const auto loader = [](void *user) {
            auto *owner = static_cast<Scene *>(user);
            if (!owner->m_imageLoader)
                owner->m_imageLoader = std::make_unique<AVImageLoader>();
            return owner->m_imageLoader.get();
        };
        // 0 is reserved because soundId and Media::videoId use it to say "none". The lookup also
        // finds the sound objects of earlier videos, not just ids written in the scene.
        if (id == 0 || scene->m_composition->findSegment(id)) {
            reader.fail(named, id == 0 ? QStringLiteral("\"id\" cannot be 0")
                                       : QStringLiteral("the id is taken by an earlier segment"));
            break;
        }
        const SegmentContext context{options,
                                     &scene->m_engine,
                                     loader,
                                     scene.get(),
                                     &scene->m_animatedPictures,
                                     &scene->m_mediaSegments,
                                     &scene->m_soundOfVideo,
                                     id};
        if (!addSegment(reader, object, *scene->m_composition, start, duration, named, context))
            break;
        // 0 for a segment that is not a video; the calls below then work on `id` alone.
        const int soundId = scene->soundOfVideo(id);
        // Absent or not a boolean counts as enabled.
        const bool enabled = object.value(QLatin1String("enabled")).toBool(true);
        AVEngine_SetSegmentEnabled(&scene->m_engine, id, enabled);
        if (soundId != 0)
            AVEngine_SetSegmentEnabled(&scene->m_engine, soundId, enabled);
        if (!applyProperties(reader, &scene->m_engine, id, soundId, properties, named) ||
            !addKeyframes(reader, &scene->m_engine, id, soundId, keyframes, named))
            break;
    }

    // Read even after a segment has failed; the reader keeps its first message, so the segment's
    // error is still the one reported.
    const QJsonArray times = reader.array(root, "times", QString());
    for (const QJsonValue &time : times) {
        if (!time.isDouble())
            reader.fail(QStringLiteral("times"), QStringLiteral("must be numbers"));
        scene->m_times.append(time.toDouble());
    }
    // Common exit for failures in the segments and in "times". The half-built scene is destroyed
    // with its unique_ptr, so a caller never receives a partial one.
    if (reader.failed())
        return nullptr;
    return scene;
}
