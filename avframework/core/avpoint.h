#pragma once

// A pair of floats: a point, an offset or a per-axis factor, in whatever unit its owner states.
struct AVPoint {
    float x;
    float y;
};
