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
uniform vec4 feathering;
uniform vec4 texCoordBounds;
uniform vec2 cornerRadius;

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
