// libFuzzer entry for the reader of project XML files: any input is looked over and read into segment maps as a
// project file is, and must end in maps or a reader error, never in a crash, undefined behaviour or a hang; and
// no element of more attributes than the reader allows may ever come through.

#include "project/model/projectxmlreader.h"
#include "project/model/segment.h"

#include <QLoggingCategory>

#include <cstdint>

namespace {

bool withinBound(const SegmentPropertyMap &map)
{
    if (map.texts().size() > ProjectXmlReader::kMaxAttributes)
        return false;
    for (int i = 0; i < map.transitionCount(); ++i) {
        const TransitionMap *transition = map.transitionAt(i);
        for (const bool begin : {true, false}) {
            const SegmentPropertyMap *state = transition->stateMap(begin);
            if (state && !withinBound(*state))
                return false;
        }
        if (transition->texts().size() > ProjectXmlReader::kMaxAttributes)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every skipped attribute and misplaced element is logged; at fuzzing speed that is all the run would do.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ProjectXmlReader reader(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Segment")) {
            SegmentPropertyMap map;
            const bool failed = Segment::loadFromXml(&map, reader);
            if (!withinBound(map))
                __builtin_trap();
            if (failed)
                break;
        }
    }
    return 0;
}
