#pragma once

// A colour as the engine passes it around: straight (not premultiplied) components from 0 to 1.
struct AVColor {
    float red;
    float green;
    float blue;
    float alpha;
};

// Any thread; an opaque colour.
inline AVColor AVColor_Make(float red, float green, float blue)
{
    return AVColor{red, green, blue, 1.0f};
}
