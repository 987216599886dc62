/*
 * Pins down the matrix convention of AVTransform: sixteen floats in column-major order, with each
 * new call multiplied on the left so that it acts after the earlier ones. The tests reset a matrix
 * with AVTransform_Identity, add steps, and mostly judge the result by sending a point through
 * apply and comparing it with near. On a mismatch describe supplies the coordinates for the
 * message.
 */
#include "avframework/core/avtransform.h"
#include "tests/testkit/testmain.h"

#include <QTest>

#include <cmath>

namespace {

struct Vec {
    float x, y, z;
};

// Multiplies the matrix by the column vector (x, y, z, 1), so m[12] to m[14] are added as the
// translation. The bottom row is ignored and there is no divide by w.
Vec apply(const AVTransform &t, Vec v)
{
    const float *m = t.m;
    return Vec{m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12], m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13],
               m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14]};
}

bool near(Vec a, Vec b)
{
    // The tolerance is absolute and per component; it absorbs the rounding left by kHalfPi, whose
    // cosine is not exactly 0 in floats.
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
}

QByteArray describe(Vec v)
{
    return QByteArray::number(v.x) + ", " + QByteArray::number(v.y) + ", " + QByteArray::number(v.z);
}

constexpr float kHalfPi = 1.57079632679f;

} // namespace

class TestAVTransform : public QObject
{
    Q_OBJECT

private slots:
    void identityIsColumnMajorUnit();
    void callsApplyInTheirOrder_data();
    void callsApplyInTheirOrder();
    void scalingAfterTranslationScalesTheTranslation();
    void rotationAxisIsNotNormalised();
    void multiplyPutsTheOtherOnTheLeft();
};

void TestAVTransform::identityIsColumnMajorUnit()
{
    AVTransform t;
    // Fills the matrix with a value the identity does not contain, so an element left unwritten is
    // noticed.
    for (float &f : t.m)
        f = 7.0f;
    AVTransform_Identity(&t);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(t.m[i], (i % 5 == 0) ? 1.0f : 0.0f);
}

void TestAVTransform::callsApplyInTheirOrder_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    // Applied to the point (1, 0, 0); 1 = translate by (10, 0, 0), 2 = rotate a quarter turn about z, 3 = scale
    // (2, 3, 1); the digits are the calls in order.
    QTest::newRow("translate") << 1 << 11.0f << 0.0f;
    QTest::newRow("rotate") << 2 << 0.0f << 1.0f;
    QTest::newRow("translate, then rotate") << 12 << 0.0f << 11.0f;
    QTest::newRow("rotate, then translate") << 21 << 10.0f << 1.0f;
    QTest::newRow("scale, then rotate") << 32 << 0.0f << 2.0f;
    QTest::newRow("rotate, then scale") << 23 << 0.0f << 3.0f;
    // Traced: (1, 0, 0) moves to (11, 0, 0), turns to (0, 11, 0) and scales by 3 in y to (0, 33,
    // 0).
    QTest::newRow("translate, rotate, scale") << 123 << 0.0f << 33.0f;
}

void TestAVTransform::callsApplyInTheirOrder()
{
    QFETCH(int, steps);
    QFETCH(float, x);
    QFETCH(float, y);
    AVTransform t;
    AVTransform_Identity(&t);
    // The decimal digits are read left to right. Any digit other than 1 or 2 scales, so rows
    // should use only 1, 2 and 3.
    const QByteArray digits = QByteArray::number(steps);
    for (char step : digits) {
        if (step == '1')
            AVTransform_Translate(&t, 10, 0, 0);
        else if (step == '2')
            AVTransform_Rotate(&t, kHalfPi, 0, 0, 1);
        else
            AVTransform_Scale(&t, 2, 3, 1);
    }
    const Vec result = apply(t, Vec{1, 0, 0});
    QVERIFY2(near(result, Vec{x, y, 0}), describe(result));
}

void TestAVTransform::scalingAfterTranslationScalesTheTranslation()
{
    AVTransform t;
    AVTransform_Identity(&t);
    AVTransform_Translate(&t, 1, 2, 3);
    AVTransform_Scale(&t, 2, 2, 2);
    QCOMPARE(t.m[12], 2.0f);
    QCOMPARE(t.m[13], 4.0f);
    QCOMPARE(t.m[14], 6.0f);
    QCOMPARE(t.m[15], 1.0f);
}

void TestAVTransform::rotationAxisIsNotNormalised()
{
    AVTransform t;
    AVTransform_Identity(&t);
    AVTransform_Rotate(&t, 0.0f, 0, 0, 2);
    // With angle 0: x² (1 - c) + c = 1 still; a quarter turn shows the scale of the axis length.
    QVERIFY(near(apply(t, Vec{1, 0, 0}), Vec{1, 0, 0}));
    AVTransform_Identity(&t);
    AVTransform_Rotate(&t, kHalfPi, 0, 0, 2);
    const Vec turned = apply(t, Vec{1, 0, 0});
    // The sine term carries the axis length, 2 × 1, so x lands on (0, 2, 0); a normalised axis
    // would give (0, 1, 0).
    QVERIFY2(near(turned, Vec{0, 2, 0}), describe(turned));
    const Vec z = apply(t, Vec{0, 0, 1});
    QVERIFY2(near(z, Vec{0, 0, 4}), describe(z)); // z² (1 - c) + c with z = 2
}

void TestAVTransform::multiplyPutsTheOtherOnTheLeft()
{
    AVTransform scale;
    AVTransform_Scale(AVTransform_Identity(&scale), 2, 2, 2);
    AVTransform t;
    AVTransform_Translate(AVTransform_Identity(&t), 1, 0, 0);
    AVTransform_Multiply(&t, &scale); // scale × translate: translate first
    // The origin moves to (1, 0, 0) and is then doubled; the opposite order would leave it at (1,
    // 0, 0).
    QVERIFY(near(apply(t, Vec{0, 0, 0}), Vec{2, 0, 0}));
}

KLZ_TEST_GUILESS_MAIN(TestAVTransform)
#include "tst_avtransform.moc"
