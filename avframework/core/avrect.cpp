#include "avframework/core/avrect.h"

namespace {

AVRect centred(const AVRect &frame, float width, float height)
{
    return AVRect{frame.x + (frame.width - width) / 2, frame.y + (frame.height - height) / 2, width, height};
}

} // namespace

AVRect AVRect_FitSize(float contentWidth, float contentHeight, float x, float y, float width, float height)
{
    const AVRect frame{x, y, width, height};
    // Without this guard a zero side turns the aspect into inf or NaN, and NaN geometry reaches the GL.
    if (!(contentWidth > 0) || !(contentHeight > 0) || !(width > 0) || !(height > 0))
        return centred(frame, 0, 0);
    const float contentAspect = contentWidth / contentHeight;
    const float frameAspect = width / height;
    if (contentAspect <= frameAspect)
        return centred(frame, height * contentAspect, height);
    return centred(frame, width, width / contentAspect);
}

AVRect AVRect_FitAspect(AVRect frame, float aspectWidth, float aspectHeight)
{
    return AVRect_FitSize(aspectWidth, aspectHeight, frame.x, frame.y, frame.width, frame.height);
}
