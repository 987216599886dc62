/*
 * Builds and combines column-major 4 × 4 matrices in place. Translate and Scale edit just the
 * elements that a multiplication from the left would change, while Rotate builds a whole matrix
 * and hands it to Multiply. From the identity, translating x by 1 and then scaling by 2 leaves
 * m[12] at 2; the reverse order leaves it at 1.
 */
#include "avframework/core/avtransform.h"

#include "avframework/core/avassert.h"

#include <cmath>

AVTransform *AVTransform_Identity(AVTransform *trans)
{
    AV_ASSERT(trans != nullptr);
    for (int i = 0; i < 16; ++i)
        trans->m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    return trans;
}

AVTransform *AVTransform_Translate(AVTransform *trans, float x, float y, float z)
{
    AV_ASSERT(trans != nullptr);
    trans->m[12] += x;
    trans->m[13] += y;
    trans->m[14] += z;
    return trans;
}

AVTransform *AVTransform_Scale(AVTransform *trans, float x, float y, float z)
{
    AV_ASSERT(trans != nullptr);
    // Scales whole rows, so the translation in the last column is scaled as well.
    for (int column = 0; column < 4; ++column) {
        trans->m[column * 4 + 0] *= x;
        trans->m[column * 4 + 1] *= y;
        trans->m[column * 4 + 2] *= z;
    }
    return trans;
}

AVTransform *AVTransform_Rotate(AVTransform *trans, float angle, float x, float y, float z)
{
    AV_ASSERT(trans != nullptr);
    const double s = std::sin(double(angle));
    const double c = std::cos(double(angle));
    const double ax = x, ay = y, az = z;
    const double k = 1.0 - c;
    // Each line is one column: for the axis (0, 0, 1) the first is (c, s, 0), turning x towards y.
    const AVTransform rotation = {{
        float(ax * ax * k + c), float(ax * ay * k + az * s), float(ax * az * k - ay * s), 0.0f,
        float(ax * ay * k - az * s), float(ay * ay * k + c), float(ay * az * k + ax * s), 0.0f,
        float(ax * az * k + ay * s), float(ay * az * k - ax * s), float(az * az * k + c), 0.0f,
        0.0f, 0.0f, 0.0f, 1.0f,
    }};
    return AVTransform_Multiply(trans, &rotation);
}

AVTransform *AVTransform_Multiply(AVTransform *trans, const AVTransform *other)
{
    AV_ASSERT(trans != nullptr);
    AV_ASSERT(other != nullptr);
    // Collected apart because later sums still read trans, which may also be the same matrix as
    // other.
    AVTransform result;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            float sum = other->m[i] * trans->m[j * 4];
            for (int k = 1; k < 4; ++k)
                sum = std::fma(other->m[k * 4 + i], trans->m[j * 4 + k], sum);
            result.m[j * 4 + i] = sum;
        }
    }
    *trans = result;
    return trans;
}
