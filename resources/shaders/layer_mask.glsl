// The visible shape of a layer, shared by every program that draws a layer picture or its coverage.
//   texCoordBounds: the visible (cropped) rectangle in texture coordinates: left, top, right, bottom.
//   cornerRadius:   radii of the rounded corners in texture coordinates (x, y); 0 = square corners.
//   feathering:     how far alpha fades in from the left, top, right and bottom edges, in texture coordinates;
//                   0 = a hard edge.
// In a rounded corner the fade follows the arc: the distance to the two corner edges is replaced by the distance to
// the arc, measured along each axis.
//
// Built with KLZ_UNMASKED (the unmasked variant of a program) the mask is 1: for layers whose polygon lies on whole
// pixels with square corners and no feathering, every pixel it covers is wholly inside the visible rectangle.
//
// Built with KLZ_EDGE_COVERAGE (the edge-coverage variant, which reads the target's pixel: framebuffer fetch), the
// layer's colour is not blended by the GL but written as klzLayerOutput makes it: what a 4x multisample target gives
// the pixel once resolved, when all its samples held the target's pixel before and the layer covers those of them
// inside its rectangle:
//   coverageRect: the rectangle in window pixels of the target (left, bottom, right, top in GL window coordinates),
//                 on the rasterizer's grid of 1/256 pixel. Left and bottom edges take the sample points on them,
//                 right and top edges do not, as the rasterizer's fill rule does.
// Every sample takes the colour shaded at the pixel centre blended over the pixel (premultiplied, in 8-bit steps as
// the GL blends), and the resolve averages the four samples.
uniform vec4 feathering;
uniform vec4 texCoordBounds;
uniform vec2 cornerRadius;

#ifdef KLZ_EDGE_COVERAGE
uniform vec4 coverageRect;
varying highp vec2 vWindow;

vec4 klzLayerOutput(vec4 color)
{
    // The pixel's lower left corner, and its sample points in the standard 4x pattern.
    vec2 corner = floor(vWindow);
    vec4 x = corner.x + vec4(0.375, 0.875, 0.125, 0.625);
    vec4 y = corner.y + vec4(0.125, 0.375, 0.625, 0.875);
    vec4 inside = step(coverageRect.xxxx, x) * (vec4(1.0) - step(coverageRect.zzzz, x))
                * step(coverageRect.yyyy, y) * (vec4(1.0) - step(coverageRect.wwww, y));
    float covered = dot(inside, vec4(1.0));
    vec4 target = floor(gl_LastFragData[0] * 255.0 + 0.5);
    vec4 source = floor(clamp(color, 0.0, 1.0) * 255.0 + 0.5);
    vec4 blended = min(source + floor(target * (255.0 - source.a) / 255.0 + 0.5), vec4(255.0));
    return floor((covered * blended + (4.0 - covered) * target) / 4.0 + 0.5) / 255.0;
}
#else
vec4 klzLayerOutput(vec4 color)
{
    return color;
}
#endif

#ifdef KLZ_UNMASKED
float layerMask(vec2 tc)
{
    return 1.0;
}
#else
float klzEdgeFade(float inside, float width)
{
    return width > 0.0 ? clamp(inside / width, 0.0, 1.0) : step(0.0, inside);
}

float layerMask(vec2 tc)
{
    float dl = tc.x - texCoordBounds.x;
    float dt = tc.y - texCoordBounds.y;
    float dr = texCoordBounds.z - tc.x;
    float db = texCoordBounds.w - tc.y;
    if (cornerRadius.x > 0.0 && cornerRadius.y > 0.0) {
        vec2 toEdge = vec2(min(dl, dr), min(dt, db));
        if (toEdge.x < cornerRadius.x && toEdge.y < cornerRadius.y) {
            // 0 on the arc, 1 at the corner's centre, negative outside the arc.
            float k = 1.0 - length((cornerRadius - toEdge) / cornerRadius);
            if (dl < dr) dl = k * cornerRadius.x; else dr = k * cornerRadius.x;
            if (dt < db) dt = k * cornerRadius.y; else db = k * cornerRadius.y;
        }
    }
    return klzEdgeFade(dl, feathering.x) * klzEdgeFade(dt, feathering.y)
         * klzEdgeFade(dr, feathering.z) * klzEdgeFade(db, feathering.w);
}
#endif
