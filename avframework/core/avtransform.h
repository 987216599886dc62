#pragma once

// A 4 × 4 matrix of floats stored column by column (m[12..14] is the translation). Every operation multiplies from
// the left, so a vertex is transformed in the order of the calls. Pure functions on the caller's record: any thread,
// no locks; each returns the transform it was given.
struct AVTransform {
    float m[16];
};

AVTransform *AVTransform_Identity(AVTransform *trans);
// Adds (x, y, z) to the translation; for an affine matrix the same as a translation from the left.
AVTransform *AVTransform_Translate(AVTransform *trans, float x, float y, float z);
// Rotation by `angle` radians about the axis (x, y, z) as given: the axis is not normalised, so its length scales.
AVTransform *AVTransform_Rotate(AVTransform *trans, float angle, float x, float y, float z);
AVTransform *AVTransform_Scale(AVTransform *trans, float x, float y, float z);
// trans = other × trans.
AVTransform *AVTransform_Multiply(AVTransform *trans, const AVTransform *other);
