/*
 * Anchors the content's destructor and supplies the end marker's lasting, non-null address.
 */
#include "avframework/media/avcontent.h"

AVContent::~AVContent() = default;

const uint8_t *AVContent_EndMarker()
{
    static const uint8_t marker = 0;
    return &marker;
}
