#pragma once

// A rectangle in pixels or fractions, origin top left.
struct AVRect {
    float x;
    float y;
    float width;
    float height;
};

// Any thread. The largest rectangle of aspect ratio aspectWidth:aspectHeight that fits inside `frame`, centred in
// it. A degenerate aspect or frame (a side of 0 or less) gives an empty rectangle at the frame's centre.
AVRect AVRect_FitAspect(AVRect frame, float aspectWidth, float aspectHeight);

// The same fit, with the content size and the frame given as separate numbers.
AVRect AVRect_FitSize(float contentWidth, float contentHeight, float x, float y, float width, float height);
