/*
 * Rewrites a movie's stored placement in place and replays the result to the engine. convert tests
 * and sets the mark, then changes the movie's own values and both states of each keyframe span
 * under the properties lock, collecting the new values in a list. The engine calls are made from
 * that list once the lock is released. versionToSave reads the same marks to decide whether the
 * project's version may rise.
 */
#include "controller/legacymovieplacement.h"

#include "avframework/avengine.h"
#include "avframework/composition/avsegmentproperty.h"
#include "project/segments/moviesegment.h"
#include "project/storage/projectmanager.h"

#include <QRectF>
#include <QSizeF>

#include <cmath>
#include <vector>
#include <mutex>

namespace {

// The reference frame of the older form.
const QSizeF kReference(640, 360);
constexpr double kDegreesToRadians = M_PI / 180.0;
constexpr int kHorizontalFlipBit = 1;
constexpr int kVerticalFlipBit = 2;

// The translation of a video whose older placement covers `rect` in the reference frame: the centre's offset from
// the frame's centre, as fractions of the frame. An empty rectangle (no picture, or its size unknown) gives none.
bool translationOf(const QRectF &rect, QPointF *translation)
{
    // A rectangle at (320, 0) of 320 x 180 has its centre at (480, 90), which gives (160 / 640,
    // -90 / 360) = (0.25, -0.25). On false the output is untouched, and convert then leaves the
    // stored translation alone.
    if (rect.isEmpty())
        return false;
    *translation = QPointF((rect.x() + rect.width() * 0.5 - kReference.width() / 2) / kReference.width(),
                           (rect.y() + rect.height() * 0.5 - kReference.height() / 2) / kReference.height());
    return true;
}

// The placement values pushed after a conversion: of the movie (spanId 0) or of one keyframe state.
struct Pushed {
    int spanId;
    // Has no meaning in the movie's own entry.
    bool begin;
    QPointF translation;
    // rotation is in radians by now; the other two are passed on as the movie holds them, since
    // convert does not change them.
    float rotation, rotationX, rotationY;
};

} // namespace

namespace LegacyMoviePlacement {

bool isConverted(const MovieSegment *movie)
{
    return movie->properties()->text(kConvertedKey) == QLatin1String("1");
}

bool convert(MovieSegment *movie, AVEngine *engine)
{
    std::vector<Pushed> pushes;
    {
        // One hold of the lock covers the test, the mark and the rewriting, so no other holder of
        // it finds a marked movie half converted.
        std::lock_guard<std::recursive_mutex> locker(movie->propertiesMutex());
        if (isConverted(movie))
            return false;
        // The older translation is relative to the picture's size: a movie whose picture could not be read (its
        // file missing) stays as it is, unmarked, until it loads.
        if (!movie->isNewlyAdded() && movie->videoSize().isEmpty())
            return false;
        movie->properties()->setText(kConvertedKey, QStringLiteral("1"));
        // True because the mark was written, though no value changed and nothing is pushed.
        if (movie->isNewlyAdded())
            return true;

        QRectF rect;
        // Read while the map still holds the older values, which the setters below replace.
        movie->userTransform(kReference, &rect);
        QPointF translation;
        if (translationOf(rect, &translation))
            movie->setUserTransformTranslation(translation);
        // 90 becomes about 1.5708; a second pass would make that 0.0274, which is why the mark is
        // tested first.
        movie->setUserTransformRotation(double(float(movie->userTransformRotation())) * kDegreesToRadians);
        // A value of 3 sets both flips; 0 calls neither setter.
        const int flips = movie->userTransformFlip();
        if (flips & kHorizontalFlipBit)
            movie->setUserTransformHorizontalFlip(true);
        if (flips & kVerticalFlipBit)
            movie->setUserTransformVerticalFlip(true);
        // Read back from the movie, so the stored translation is pushed even when none could be
        // computed.
        pushes.push_back({0, false, movie->userTransformTranslation(), float(movie->userTransformRotation()),
                          movie->userTransformRotationX(), movie->userTransformRotationY()});

        for (int index = 0; index < movie->transitionCount(); ++index) {
            const int id = movie->transitionIdAtIndex(index);
            // Two spans therefore give 1 + 2 x 2 = 5 entries in the list.
            for (const bool begin : {true, false}) {
                QRectF stateRect;
                movie->transitionTransform(id, begin, kReference, &stateRect);
                QPointF stateTranslation;
                if (translationOf(stateRect, &stateTranslation))
                    movie->setTransitionTranslation(id, begin, stateTranslation);
                movie->setTransitionRotation(
                    id, begin, float(double(movie->transitionRotation(id, begin)) * kDegreesToRadians));
                const int stateFlips = movie->transitionFlip(id, begin);
                if (stateFlips & kHorizontalFlipBit)
                    movie->setTransitionHorizontalFlip(id, begin, true);
                if (stateFlips & kVerticalFlipBit)
                    movie->setTransitionVerticalFlip(id, begin, true);
                pushes.push_back({id, begin, movie->transitionTranslation(id, begin),
                                  movie->transitionRotation(id, begin), movie->transitionRotationX(id, begin),
                                  movie->transitionRotationY(id, begin)});
            }
        }
    }
    // The map has changed even when there is no engine to tell.
    if (!engine)
        return true;
    const int id = movie->serial();
    for (const Pushed &push : pushes) {
        const float x = float(push.translation.x());
        const float y = float(push.translation.y());
        if (push.spanId == 0) {
            AVEngine_SetSegmentProperty(engine, id, AVSegmentProperty_Translation, x, y, 0, 0);
            AVEngine_SetSegmentProperty(engine, id, AVSegmentProperty_Rotate, push.rotation, 0, 0, 0);
            AVEngine_SetSegmentProperty(engine, id, AVSegmentProperty_RotateY, push.rotationY, 0, 0, 0);
            AVEngine_SetSegmentProperty(engine, id, AVSegmentProperty_RotateX, push.rotationX, 0, 0, 0);
            continue;
        }
        const int begin = push.begin ? 1 : 0;
        AVEngine_SetSegmentTransitionProperty(engine, id, push.spanId, begin, AVSegmentProperty_Translation, x, y);
        AVEngine_SetSegmentTransitionProperty(engine, id, push.spanId, begin, AVSegmentProperty_Rotate, push.rotation,
                                              0);
        AVEngine_SetSegmentTransitionProperty(engine, id, push.spanId, begin, AVSegmentProperty_RotateY,
                                              push.rotationY, 0);
        AVEngine_SetSegmentTransitionProperty(engine, id, push.spanId, begin, AVSegmentProperty_RotateX,
                                              push.rotationX, 0);
    }
    return true;
}

float versionToSave(const ProjectManager *manager)
{
    // A project at 3.0 or above returns here without a look at its movies.
    if (!(manager->version() < kLayerPlacementVersion))
        return ProjectManager::kCurrentVersion;
    for (int index = 0; index < manager->segmentCount(); ++index) {
        auto *movie = dynamic_cast<MovieSegment *>(manager->segmentAt(index));
        // The cast also accepts classes derived from MovieSegment; the type text narrows the check
        // to plain movies.
        if (!movie || movie->type() != QLatin1String("MOVIE"))
            continue;
        std::lock_guard<std::recursive_mutex> locker(movie->propertiesMutex());
        if (!isConverted(movie))
            return manager->version();
    }
    // Also reached by an older project that has no movies.
    return ProjectManager::kCurrentVersion;
}

} // namespace LegacyMoviePlacement
