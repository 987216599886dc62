// The facade's property function: the text codes go to the text segment, every other code through the segment
// property table that the layer and sound segments share.
#include "avframework/avengine.h"

#include "avframework/core/avassert.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avsegmentproperty.h"
#include "avframework/segments/avtextsegment.h"

namespace {

// The codes only text segments store; false for any other code.
bool setTextProperty(AVTextSegment *text, int property, float v1, float v2, float v3, float v4)
{
    switch (property) {
    case AVSegmentProperty_TextSize:
        text->setFontSize(v1);
        return true;
    case AVSegmentProperty_TextColor:
        text->setTextColor(v1, v2, v3, 1.0f);
        return true;
    case AVSegmentProperty_TextAlignment:
        text->setAlignment(int(v1));
        return true;
    case AVSegmentProperty_TextBackColor:
        text->setBackColor(v1, v2, v3, v4);
        return true;
    case AVSegmentProperty_TextBackInset:
        text->setBackInset(v1);
        return true;
    case AVSegmentProperty_TextBackCornerRadius:
        text->setBackCornerRadius(v1);
        return true;
    default:
        return false;
    }
}

bool isTextCode(int property)
{
    switch (property) {
    case AVSegmentProperty_TextSize:
    case AVSegmentProperty_TextColor:
    case AVSegmentProperty_TextAlignment:
    case AVSegmentProperty_TextBackColor:
    case AVSegmentProperty_TextBackInset:
    case AVSegmentProperty_TextBackCornerRadius:
        return true;
    default:
        return false;
    }
}

} // namespace

int AVEngine_SetSegmentProperty(AVEngine *engine, int id, int property, float v1, float v2, float v3, float v4)
{
    AV_ASSERT(engine != nullptr);
    AVSegment *segment = engine->composition ? engine->composition->findSegment(id) : nullptr;
    if (!segment)
        return 0;
    if (isTextCode(property)) {
        auto *text = dynamic_cast<AVTextSegment *>(segment);
        return text && text->isText() && setTextProperty(text, property, v1, v2, v3, v4) ? 1 : 0;
    }
    return AVSegmentProperty_Set(segment, property, v1, v2, v3, v4) ? 1 : 0;
}
