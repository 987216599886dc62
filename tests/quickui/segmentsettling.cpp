/*
 * Looks through the segments once without waiting, so it suits the condition of a timed wait.
 */
#include "tests/quickui/segmentsettling.h"

#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

namespace KlzTest {

bool allSegmentsSettled(QuickMainController *controller)
{
    ProjectManager *manager = controller->projectManager();
    for (int index = 0; index < manager->segmentCount(); ++index) {
        const Segment *segment = manager->segmentAt(index);
        // Not loaded but with an error is settled; a project without segments is settled too.
        if (segment->state() != Segment::StateLoaded && segment->error() == Segment::NoLoadError)
            return false;
    }
    return true;
}

} // namespace KlzTest
