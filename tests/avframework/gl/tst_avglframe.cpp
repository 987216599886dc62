// Frames multisampled only where it changes the picture (avglframe.h): for a table of layouts, the plan the layers'
// footprints give (straight, a multisampled region, or multisampled whole, and the layers that count their own edges'
// coverage), and the frame drawn by that plan against the same frame multisampled whole, which it must match within
// one level in every pixel.
#include "avframework/gl/avdrawabletexture.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avglframe.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "tests/avframework/gl/testplanes.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 192;
constexpr int kHeight = 108;
constexpr float kPi = 3.14159265f;

// A picture with detail down to single pixels and soft alpha, so that any change of sampling would show.
QImage detailedPicture(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool check = ((x + y + seed) % 2) == 0;
            const int alpha = 150 + (x * 105) / std::max(1, width - 1);
            const QColor color = QColor::fromHsv((x * 7 + y * 3 + seed * 40) % 360, 200, check ? 250 : 120, alpha);
            image.setPixelColor(x, y, color);
        }
    }
    return image;
}

// One layer of a layout: its picture (an RGBA picture, or YUV planes from it) and its parameters.
struct LayerSetup {
    int pictureWidth = 64;
    int pictureHeight = 36;
    int planesFormat = 0; // 0 for an RGBA picture, else a frame format code (testplanes.h)
    // An RGBA picture transparent outside this rectangle, which its texture knows (AVTexture2D_SetVisibleBox);
    // null: visible to its edges, unmeasured.
    QRect visible;
    std::function<void(AVLayerRenderParams *)> set;
};

using Layout = std::vector<LayerSetup>;

// A picture of 64 x 36 with transparent margins around `visible`.
LayerSetup sticker(std::function<void(AVLayerRenderParams *)> set, const QRect &visible)
{
    LayerSetup setup;
    setup.visible = visible;
    setup.set = std::move(set);
    return setup;
}

LayerSetup layer(std::function<void(AVLayerRenderParams *)> set, int width = 64, int height = 36, int planes = 0)
{
    LayerSetup setup;
    setup.pictureWidth = width;
    setup.pictureHeight = height;
    setup.planesFormat = planes;
    setup.set = std::move(set);
    return setup;
}

void nothing(AVLayerRenderParams *)
{
}

// Fractions of the target for a move of (x, y) pixels.
std::function<void(AVLayerRenderParams *)> movedBy(float x, float y, float scale = 1.0f)
{
    return [=](AVLayerRenderParams *p) {
        p->translation[0] = x / kWidth;
        p->translation[1] = y / kHeight;
        p->scale[0] = p->scale[1] = scale;
    };
}

} // namespace

Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(AVGlFrameKind)

class TestAVGlFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void framesMatchTheWhollyMultisampledFrame_data();
    void framesMatchTheWhollyMultisampledFrame();
    void coveredEdgesMatchTheMultisampledFrameAlongAPath();
    void coveredEdgesMatchTheMultisampledFrameAtFullSize();
    void regionsCoverEveryEdgeAcrossPixels();
    void partsOutsideTheRegionsCoverTheRestOnce_data();
    void partsOutsideTheRegionsCoverTheRestOnce();
    void alwaysMultisamplesWhole();

private:
    struct Drawn {
        AVGlFramePlan plan;
        QImage image;
    };
    Drawn draw(const Layout &layout, int width, int height, AVGlFrameMultisample mode, bool regionFirst = false,
               bool edgeCoverage = true);
    // The frame drawn by its plan against the frame of the plan without edge coverage, which multisamples the
    // layers' edges in their bands: their largest difference, how many layers counted their own coverage, and
    // whether the two plans are the straight and the region one when any did.
    struct Covered {
        int difference;
        int layers;
        bool plansAgree;
    };
    Covered drawCovered(const Layout &layout, int width, int height);

    KlzTest::GlTestContext m_gl;
    AVGlContext *m_context = nullptr;
};

void TestAVGlFrame::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
    m_context = AVGlContext_Create(nullptr);
    QVERIFY(m_context);
}

void TestAVGlFrame::cleanupTestCase()
{
    if (m_context)
        AVGlContext_Uninit(m_context);
}

TestAVGlFrame::Drawn TestAVGlFrame::draw(const Layout &layout, int width, int height, AVGlFrameMultisample mode,
                                         bool regionFirst, bool edgeCoverage)
{
    struct Layer {
        std::unique_ptr<TestPlanes> planes;
        AVTexture2D *texture = nullptr;
        AVLayerRenderParams params;
    };
    std::vector<Layer> layers(layout.size());
    std::vector<AVGlLayerFootprint> footprints;
    for (size_t i = 0; i < layout.size(); ++i) {
        const LayerSetup &setup = layout[i];
        Layer &l = layers[i];
        QImage picture = detailedPicture(setup.pictureWidth, setup.pictureHeight, int(i));
        if (setup.planesFormat != 0) {
            l.planes = std::make_unique<TestPlanes>(setup.planesFormat, picture, false);
        } else {
            if (!setup.visible.isNull()) {
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        if (!setup.visible.contains(x, y))
                            picture.setPixel(x, y, 0);
            }
            l.texture = AVTexture2D_Create(picture.width(), picture.height());
            AVTexture2D_SetData(l.texture, picture.constBits(), picture.width(), picture.height(), false);
            if (!setup.visible.isNull()) {
                const QRect &v = setup.visible;
                const int box[4] = {v.left(), v.top(), v.right() + 1, v.bottom() + 1};
                AVTexture2D_SetVisibleBox(l.texture, box);
            }
        }
        l.params = testPlainParams();
        setup.set(&l.params);
        const AVTexture2D *first = l.planes ? l.planes->y : l.texture;
        footprints.push_back(AVGlContext_LayerFootprint(setup.planesFormat == 0, first, setup.pictureWidth,
                                                        setup.pictureHeight, &l.params, width, height));
    }
    struct Context {
        AVGlContext *gl;
        std::vector<Layer> *layers;
        const Layout *layout;
    } context{m_context, &layers, &layout};
    const auto drawLayer = [](int index, void *user) {
        auto *c = static_cast<Context *>(user);
        const Layer &l = (*c->layers)[size_t(index)];
        const LayerSetup &setup = (*c->layout)[size_t(index)];
        if (l.planes)
            AVGlContext_RenderYUV420Texture(c->gl, index + 1, 1, false, l.planes->y, l.planes->u, l.planes->v,
                                            setup.pictureWidth, setup.pictureHeight, &l.params, false);
        else
            AVGlContext_RenderTexture(c->gl, index + 1, 1, true, l.texture, 0, 0, &l.params, false);
    };

    Drawn drawn;
    drawn.plan = AVGlFrame_Plan(footprints.data(), int(footprints.size()), width, height, mode,
                                edgeCoverage && AVGlContext_CanCoverEdges(m_context));
    drawn.plan.regionFirst = regionFirst;
    AVDrawableTexture2D *output = AVDrawableTexture2D_Create(width, height);
    AVDrawableTexture2D *multisample = AVDrawableTexture2D_Multisample_Create(width, height);
    const AVColor background{0.1f, 0.2f, 0.3f, 1.0f};
    if (regionFirst) {
        // As an export draws: the regions are resolved when the frame is taken, after a frame drawn into other
        // targets (which must leave these as they are).
        AVGlFrameDeferred deferred{};
        AVGlFrame_Draw(m_context, drawn.plan, output, multisample, background, footprints.data(),
                       int(footprints.size()), drawLayer, &context, &deferred);
        AVDrawableTexture2D *otherOutput = AVDrawableTexture2D_Create(width, height);
        AVDrawableTexture2D *otherMultisample = AVDrawableTexture2D_Multisample_Create(width, height);
        AVGlFrameDeferred otherDeferred{};
        AVGlFrame_Draw(m_context, drawn.plan, otherOutput, otherMultisample, AVColor{1, 0, 0, 1}, footprints.data(),
                       int(footprints.size()), drawLayer, &context, &otherDeferred);
        AVGlFrame_Resolve(m_context, output, multisample, &deferred);
        AVGlFrame_Resolve(m_context, otherOutput, otherMultisample, &otherDeferred);
        AVDrawableTexture2D_Multisample_Destroy(otherMultisample);
        AVDrawableTexture2D_Destroy(otherOutput);
    } else {
        AVGlFrame_Draw(m_context, drawn.plan, output, multisample, background, footprints.data(),
                       int(footprints.size()), drawLayer, &context);
    }
    drawn.image = KlzTest::readFramebuffer(AVDrawableTexture2D_GetFramebuffer(output), width, height);
    AVDrawableTexture2D_Multisample_Destroy(multisample);
    AVDrawableTexture2D_Destroy(output);
    for (Layer &l : layers) {
        if (l.texture)
            AVTexture2D_Destroy(l.texture);
    }
    return drawn;
}

void TestAVGlFrame::framesMatchTheWhollyMultisampledFrame_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<AVGlFrameKind>("kind");
    QTest::addColumn<int>("cover"); // the layer that covers the frame opaque, so that none before it is drawn; -1
                                    // when none does and the background shows
    QTest::addColumn<int>("covered"); // layers that count their own edges' coverage (with framebuffer fetch; the
                                      // frame is multisampled in their bands without)
    const QSize target(kWidth, kHeight);
    const QSize odd(kWidth - 1, kHeight - 1);
    const auto turned = [](float radians, float scale) {
        return [=](AVLayerRenderParams *p) {
            p->rotation = radians;
            p->scale[0] = p->scale[1] = scale;
        };
    };

    // Every edge on whole pixels: no multisampling at all.
    QTest::newRow("full-frame picture") << Layout{layer(nothing)} << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("full-frame planes (I420)")
        << Layout{layer(nothing, 64, 36, 1)} << target << AVGlFrame_Straight << 0 << 0;
    QTest::newRow("full-frame planes (NV12) under a picture")
        << Layout{layer(nothing, 64, 36, 3), layer(movedBy(20, -10.5f, 0.25f))} << target << AVGlFrame_Straight << 0 << 0;
    QTest::newRow("half size, moved by whole pixels") << Layout{layer(movedBy(-13, 7, 0.5f))} << target
                                                      << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("turned a quarter in the plane")
        << Layout{layer(turned(kPi / 2, 0.5f), 64, 64)} << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("turned half round") << Layout{layer(turned(kPi, 0.5f))} << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("mirrored") << Layout{layer([](AVLayerRenderParams *p) { p->scale[0] = -0.5f; p->scale[1] = 0.5f; })}
                              << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("quarter-turned source") << Layout{layer([](AVLayerRenderParams *p) { p->orientation = 90; }, 36, 64)}
                                           << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("cropped to whole pixels")
        << Layout{layer([](AVLayerRenderParams *p) { p->crop[0] = 0.25f; p->crop[2] = 0.75f; })} << target
        << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("frame border of whole pixels")
        << Layout{layer([](AVLayerRenderParams *p) {
               p->scale[0] = p->scale[1] = 0.5f;
               p->borderWidth = 4.0f / kWidth;
               p->borderColor = AVColor{1, 1, 1, 1};
           })}
        << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("feathered and half transparent")
        << Layout{layer(nothing), layer([](AVLayerRenderParams *p) {
               p->scale[0] = p->scale[1] = 0.5f;
               p->opacity = 0.5f;
               p->feathering[0] = p->feathering[2] = 0.2f;
           })}
        << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("shadowed") << Layout{layer([](AVLayerRenderParams *p) {
                                     p->scale[0] = p->scale[1] = 0.5f;
                                     p->shadowOpacity = 0.8f;
                                     p->shadowColor = AVColor{0, 0, 0, 1};
                                     p->shadowOffset[0] = p->shadowOffset[1] = 6.0f;
                                     p->shadowBlurRadius = 4.0f;
                                 })}
                              << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("outside the target") << Layout{layer(nothing), layer(movedBy(500.3f, 0, 0.3f))} << target
                                        << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("full frame on an odd-sized target") << Layout{layer(nothing, 191, 107)} << odd
                                                       << AVGlFrame_Straight << -1 << 0;

    // One texel a pixel (read without filtering), and opaque planes over the whole frame (nothing under them drawn).
    QTest::newRow("picture one texel a pixel") << Layout{layer(nothing, kWidth, kHeight)} << target
                                               << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("picture one texel a pixel, cropped on whole texels and moved")
        << Layout{layer([](AVLayerRenderParams *p) {
               p->crop[0] = 0.25f;
               p->crop[3] = 0.5f;
               p->translation[0] = 7.0f / kWidth;
           }, kWidth, kHeight)}
        << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("quarter-turned picture one texel a pixel")
        << Layout{layer([](AVLayerRenderParams *p) { p->orientation = 270; }, kHeight, kWidth)} << target
        << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("opaque planes over a picture")
        << Layout{layer(nothing), layer(nothing, kWidth, kHeight, 3), layer(movedBy(20, 10.5f, 0.25f))} << target
        << AVGlFrame_Straight << 1 << 0;
    QTest::newRow("opaque planes over a picture across pixels")
        << Layout{layer(turned(0.2f, 0.3f)), layer(nothing, 64, 36, 1)} << target << AVGlFrame_Straight << 1 << 0;
    QTest::newRow("opaque planes moved by whole pixels over a picture")
        << Layout{layer(nothing), layer(movedBy(-13, 7, 0.5f), 64, 36, 3)} << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("half-transparent planes over a picture")
        << Layout{layer(nothing), layer([](AVLayerRenderParams *p) { p->opacity = 0.5f; }, 64, 36, 3)} << target
        << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("feathered planes over a picture")
        << Layout{layer(nothing), layer([](AVLayerRenderParams *p) { p->feathering[1] = 0.1f; }, 64, 36, 1)}
        << target << AVGlFrame_Straight << -1 << 0;

    // Pictures with transparent margins are drawn over their visible texels only; edges over transparent texels
    // need no multisampling, whatever way they run.
    const QRect middle(10, 6, 40, 22);
    QTest::newRow("sticker with margins, moved by a third of a pixel")
        << Layout{layer(nothing), sticker(movedBy(30.33f, 10.2f, 0.5f), middle)} << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("sticker with margins, turned")
        << Layout{layer(nothing), sticker(turned(0.4f, 0.6f), middle)} << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("sticker with margins, feathered and cropped")
        << Layout{layer(nothing), sticker([](AVLayerRenderParams *p) {
               p->scale[0] = p->scale[1] = 0.7f;
               p->rotation = 0.1f;
               p->feathering[0] = 0.3f;
               p->crop[0] = 0.1f;
           }, middle)}
        << target << AVGlFrame_Straight << -1 << 0;
    QTest::newRow("sticker with margins, enlarged")
        << Layout{layer(nothing), sticker(turned(0.1f, 3.0f), QRect(30, 16, 4, 3))} << target << AVGlFrame_Straight
        << -1 << 0;
    QTest::newRow("sticker cropped into what it shows")
        << Layout{layer(nothing), sticker([](AVLayerRenderParams *p) {
               p->scale[0] = p->scale[1] = 0.5f;
               p->crop[0] = 0.25f;
               p->translation[0] = 0.3f / kWidth;
           }, middle)}
        << target << AVGlFrame_Region << -1 << 0;
    QTest::newRow("sticker visible to its left edge, moved by a third of a pixel")
        << Layout{layer(nothing), sticker(movedBy(30.33f, 10.2f, 0.5f), QRect(0, 6, 40, 22))} << target
        << AVGlFrame_Straight << -1 << 1;
    const QRect nothingVisible(1, 1, -1, -1); // empty, yet not null
    QTest::newRow("wholly transparent sticker, turned")
        << Layout{layer(nothing), sticker(turned(0.4f, 0.6f), nothingVisible)} << target << AVGlFrame_Straight << -1 << 0;

    // Edges across pixels in a small part of the frame: multisampled there only; for a rectangle along the rows and
    // columns, in the bands its edges cross.
    QTest::newRow("full frame moved by half a pixel") << Layout{layer(movedBy(0.5f, 0.5f))} << target
                                                      << AVGlFrame_Region << -1 << 0;
    // A clip over a clip (picture in picture): half size, 85 % opaque, at places along its way across.
    const auto overlay = [](float x, float y) {
        return layer([=](AVLayerRenderParams *p) {
            movedBy(x, y, 0.5f)(p);
            p->opacity = 0.85f;
        }, 64, 36, 3);
    };
    // Its edges count their own coverage, unless one lies on a pixel centre or a sample point, within a step of the
    // rasterizer's grid (the edges of the second and third: 61.37 is 95/256 past a pixel, 60.125 on a point).
    struct Place {
        QPointF at;
        bool covered;
    };
    for (const Place &place : {Place{{-40.71, 7.0}, true}, Place{{13.37, -20.2}, false}, Place{{12.125, 3.625}, false},
                               Place{{-35.3, 21.55}, true}, Place{{47.9, -26.95}, true}}) {
        QTest::addRow("half-size planes over full-frame planes, 85 %% opaque, at %.3f, %.3f", place.at.x(),
                      place.at.y())
            << Layout{layer(nothing, 64, 36, 3), overlay(float(place.at.x()), float(place.at.y()))} << target
            << (place.covered ? AVGlFrame_Straight : AVGlFrame_Region) << 0 << int(place.covered);
    }
    QTest::newRow("quarter-turned planes moved by a fraction")
        << Layout{layer(nothing), layer([](AVLayerRenderParams *p) {
               p->orientation = 90;
               movedBy(21.2f, -9.7f, 0.5f)(p);
           }, 36, 64, 3)}
        << target << AVGlFrame_Straight << -1 << 1;
    QTest::newRow("mirrored, cropped and feathered picture moved by a fraction")
        << Layout{layer(nothing), layer([](AVLayerRenderParams *p) {
               movedBy(-17.8f, 12.3f, 0.5f)(p);
               p->scale[0] = -0.5f;
               p->crop[1] = 0.2f;
               p->feathering[2] = 0.15f;
               p->opacity = 0.7f;
           })}
        << target << AVGlFrame_Straight << -1 << 1;
    // Blended over each sample apart, a layer drawn over a covered edge would round differently: the edge is
    // multisampled then, not when the layer lies inside the edges.
    QTest::newRow("overlay with its edges in the last column and row")
        << Layout{layer(nothing, 64, 36, 3), overlay(47.7f, 26.7f)} << target << AVGlFrame_Straight << 0 << 1;
    // On a large target the pixels past the first thousand columns: a count of samples needs their positions finer
    // than a pixel.
    QTest::newRow("overlay with an edge at column 1840 of a 1920 x 1080 target")
        << Layout{layer(nothing, 640, 360, 3), overlay(40.0113f, -33.0f)} << QSize(1920, 1080) << AVGlFrame_Straight
        << 0 << 1;
    QTest::newRow("overlay under a picture over its edge")
        << Layout{layer(nothing, 64, 36, 3), overlay(-40.71f, 7.0f), layer(movedBy(-88, 7.5f, 0.25f))} << target
        << AVGlFrame_Region << 0 << 0;
    QTest::newRow("overlay under a picture inside its edges")
        << Layout{layer(nothing, 64, 36, 3), overlay(-40.71f, 7.0f), layer(movedBy(-40, 7.5f, 0.25f))} << target
        << AVGlFrame_Straight << 0 << 1;
    QTest::newRow("two overlays, one over the other's edge")
        << Layout{layer(nothing, 64, 36, 3), overlay(13.37f, -20.2f), layer(movedBy(-35.3f, -30.45f, 0.3f))}
        << target << AVGlFrame_Region << 0 << 0;
    QTest::newRow("small picture moved by a third of a pixel")
        << Layout{layer(nothing), layer(movedBy(30.33f, 10.0f, 0.25f))} << target << AVGlFrame_Region << -1 << 0;
    QTest::newRow("small planes moved by a third of a pixel")
        << Layout{layer(nothing), layer(movedBy(-30.33f, 10.5f, 0.25f), 64, 36, 1)} << target << AVGlFrame_Straight << -1 << 1;
    QTest::newRow("small picture turned, under another")
        << Layout{layer(nothing), layer(turned(0.2f, 0.3f)), layer(movedBy(8, 4.5f, 0.25f))} << target
        << AVGlFrame_Region << -1 << 0;
    QTest::newRow("rounded corners")
        << Layout{layer(nothing), layer([](AVLayerRenderParams *p) {
               p->scale[0] = p->scale[1] = 0.4f;
               p->cornerRadius = 6.0f;
           })}
        << target << AVGlFrame_Region << -1 << 0;
    QTest::newRow("frame border of a fraction of a pixel")
        << Layout{layer([](AVLayerRenderParams *p) {
               p->scale[0] = p->scale[1] = 0.5f;
               p->borderWidth = 2.5f / kWidth;
               p->borderColor = AVColor{1, 1, 1, 1};
           })}
        << target << AVGlFrame_Region << -1 << 0;
    QTest::newRow("corner offsets")
        << Layout{layer(nothing), layer([](AVLayerRenderParams *p) {
               p->scale[0] = p->scale[1] = 0.5f;
               p->cornerOffsets[0] = 0.1f;
           })}
        << target << AVGlFrame_Region << -1 << 0;
    QTest::newRow("rotation in depth")
        << Layout{layer(nothing), layer([](AVLayerRenderParams *p) {
               p->scale[0] = p->scale[1] = 0.5f;
               p->rotationY = 0.5f;
           })}
        << target << AVGlFrame_Region << -1 << 0;
    QTest::newRow("half size on an odd-sized target") << Layout{layer(movedBy(0, 0, 0.5f), 191, 107)} << odd
                                                      << AVGlFrame_Straight << -1 << 1;
    // Regions against the target's edges leave fewer plain bands around them.
    QTest::newRow("small picture across pixels in a corner, partly outside")
        << Layout{layer(nothing), layer(movedBy(-90.33f, -50.2f, 0.25f))} << target << AVGlFrame_Straight << -1 << 1;
    QTest::newRow("small planes across pixels against the far edges")
        << Layout{layer(nothing), layer(movedBy(90.4f, 50.7f, 0.25f), 64, 36, 1)} << target << AVGlFrame_Straight
        << -1 << 1;
    QTest::newRow("small picture across pixels from top to bottom")
        << Layout{layer(nothing), layer([](AVLayerRenderParams *p) {
               p->scale[0] = 0.2f;
               p->scale[1] = 1.2f;
               p->translation[0] = 10.3f / kWidth;
           })}
        << target << AVGlFrame_Region << -1 << 0;

    // Edges across pixels over most of the frame, or in reach of a layer that draws into work targets first.
    QTest::newRow("full frame turned") << Layout{layer(turned(0.05f, 1.0f))} << target << AVGlFrame_Whole << -1 << 0;
    QTest::newRow("small turned picture over a shadowed one")
        << Layout{layer([](AVLayerRenderParams *p) {
               p->shadowOpacity = 0.5f;
               p->shadowColor = AVColor{0, 0, 0, 1};
           }),
                  layer(turned(0.3f, 0.25f))}
        << target << AVGlFrame_Whole << -1 << 0;
}

void TestAVGlFrame::framesMatchTheWhollyMultisampledFrame()
{
    QFETCH(Layout, layout);
    QFETCH(QSize, target);
    QFETCH(AVGlFrameKind, kind);
    QFETCH(int, cover);
    QFETCH(int, covered);
    // Without framebuffer fetch the layers that would count their coverage are multisampled in their bands.
    if (!AVGlContext_CanCoverEdges(m_context) && covered > 0) {
        kind = AVGlFrame_Region;
        covered = 0;
    }
    const Drawn whole = draw(layout, target.width(), target.height(), AVGlFrameMultisample_Always);
    QCOMPARE(int(whole.plan.kind), int(AVGlFrame_Whole));
    const Drawn background = draw(Layout{}, target.width(), target.height(), AVGlFrameMultisample_WhereNeeded);
    // Drawn as the preview draws (straight, then the regions) and as an export does (the regions, then the rest, the
    // regions resolved when the frame is taken).
    for (bool regionFirst : {false, true}) {
        const Drawn planned =
            draw(layout, target.width(), target.height(), AVGlFrameMultisample_WhereNeeded, regionFirst);
        QCOMPARE(int(planned.plan.kind), int(kind));
        QCOMPARE(planned.plan.coveredCount, covered);
        QCOMPARE(planned.plan.firstLayer, std::max(cover, 0));
        QCOMPARE(planned.plan.clear, cover < 0);
        const int difference = KlzTest::maxImageDifference(planned.image, whole.image);
        QVERIFY2(difference >= 0 && difference <= 1,
                 qPrintable(QStringLiteral("region first %1: largest difference %2").arg(regionFirst).arg(difference)));
        // The layout is really drawn: the frame is not just the background.
        QVERIFY(KlzTest::maxImageDifference(planned.image, background.image) > 20);
    }
}

TestAVGlFrame::Covered TestAVGlFrame::drawCovered(const Layout &layout, int width, int height)
{
    const Drawn multisampled = draw(layout, width, height, AVGlFrameMultisample_WhereNeeded, true, false);
    const Drawn planned = draw(layout, width, height, AVGlFrameMultisample_WhereNeeded, true);
    // A frame whose layers count their own coverage is drawn straight; the same without has their bands multisampled.
    const bool plansAgree = planned.plan.coveredCount == 0
                            || (planned.plan.kind == AVGlFrame_Straight && multisampled.plan.kind == AVGlFrame_Region);
    return Covered{KlzTest::maxImageDifference(planned.image, multisampled.image), planned.plan.coveredCount,
                   plansAgree};
}

void TestAVGlFrame::coveredEdgesMatchTheMultisampledFrameAlongAPath()
{
    // A half-size clip, 85 % opaque, moving across full-frame planes by steps that put its edges at ever other
    // fractions of a pixel: each frame within one level of the frame with the edges multisampled in their bands (the
    // layers inside drawn straight alike), most of them without any multisampling (the others have an edge on a
    // pixel centre or a sample point).
    int coveredFrames = 0;
    constexpr int kSteps = 40;
    for (int step = 0; step < kSteps; ++step) {
        const float x = -60.0f + 3.0137f * float(step), y = -20.0f + 0.7131f * float(step);
        const Layout layout{layer(nothing, 64, 36, 3), layer([=](AVLayerRenderParams *p) {
                                movedBy(x, y, 0.5f)(p);
                                p->opacity = 0.85f;
                            }, 64, 36, 3)};
        const Covered covered = drawCovered(layout, kWidth, kHeight);
        QVERIFY2(covered.difference >= 0 && covered.difference <= 1,
                 qPrintable(QStringLiteral("at %1, %2: largest difference %3").arg(x).arg(y).arg(covered.difference)));
        QVERIFY(covered.plansAgree);
        coveredFrames += covered.layers;
    }
    if (AVGlContext_CanCoverEdges(m_context))
        QVERIFY2(coveredFrames >= kSteps * 3 / 4, qPrintable(QString::number(coveredFrames)));
    else
        QCOMPARE(coveredFrames, 0);
}

void TestAVGlFrame::coveredEdgesMatchTheMultisampledFrameAtFullSize()
{
    // The picture-in-picture of a 1080p movie along its way across, eased, at y = 100.
    constexpr int kFullWidth = 1920, kFullHeight = 1080;
    int coveredFrames = 0;
    for (int frame = 0; frame < 300; frame += 23) {
        const double eased = 0.5 - 0.5 * std::cos(kPi * frame / 300.0);
        const float left = float((kFullWidth - kFullWidth / 2) * eased);
        const Layout layout{layer(nothing, 640, 360, 1), layer([=](AVLayerRenderParams *p) {
                                p->scale[0] = p->scale[1] = 0.5f;
                                p->translation[0] = (left + kFullWidth / 4 - kFullWidth / 2) / kFullWidth;
                                p->translation[1] = (100.0f + kFullHeight / 4 - kFullHeight / 2) / kFullHeight;
                                p->opacity = 0.85f;
                            }, 640, 360, 1)};
        const Covered covered = drawCovered(layout, kFullWidth, kFullHeight);
        QVERIFY2(covered.difference >= 0 && covered.difference <= 1,
                 qPrintable(QStringLiteral("frame %1: largest difference %2").arg(frame).arg(covered.difference)));
        QVERIFY(covered.plansAgree);
        coveredFrames += covered.layers;
    }
    QVERIFY(!AVGlContext_CanCoverEdges(m_context) || coveredFrames >= 8);
}

void TestAVGlFrame::regionsCoverEveryEdgeAcrossPixels()
{
    // Two small layers across pixels apart from each other, one turned a little: the turned one is multisampled in
    // the box around it, the other in the four bands its edges cross, each with a pixel to spare around.
    AVLayerRenderParams params[2] = {testPlainParams(), testPlainParams()};
    params[0].scale[0] = params[0].scale[1] = 0.125f;
    params[0].translation[0] = -30.3f / kWidth;
    params[0].translation[1] = -20.0f / kHeight;
    params[1] = params[0];
    params[1].translation[0] = 20.2f / kWidth;
    params[1].translation[1] = 15.6f / kHeight;
    params[0].rotation = 0.1f;
    AVTexture2D *texture = AVTexture2D_Create(64, 36);
    AVGlLayerFootprint footprints[2];
    for (int i = 0; i < 2; ++i)
        footprints[i] = AVGlContext_LayerFootprint(true, texture, 0, 0, &params[i], kWidth, kHeight);
    AVTexture2D_Destroy(texture);
    QVERIFY(!footprints[0].wholePixels && !footprints[1].wholePixels);
    QVERIFY(!footprints[0].edgeBands && footprints[1].edgeBands);
    const AVGlFramePlan plan = AVGlFrame_Plan(footprints, 2, kWidth, kHeight, AVGlFrameMultisample_WhereNeeded);
    QCOMPARE(int(plan.kind), int(AVGlFrame_Region));
    QCOMPARE(plan.regionCount, 5);
    QCOMPARE(std::vector<int>(plan.regions[0], plan.regions[0] + 4),
             std::vector<int>(footprints[0].edges, footprints[0].edges + 4));
    // 24 x 13.5 pixels centred at (116.2, 69.6): edges at x 104.2 and 128.2, y 62.85 and 76.35.
    const int left = int(std::floor(104.2)) - 1, right = int(std::ceil(128.2)) + 1;
    const int top = int(std::floor(62.85)) - 1, bottom = int(std::ceil(76.35)) + 1;
    const int innerLeft = int(std::ceil(104.2)) + 1, innerRight = int(std::floor(128.2)) - 1;
    const int innerTop = int(std::ceil(62.85)) + 1, innerBottom = int(std::floor(76.35)) - 1;
    const std::vector<std::vector<int>> bands = {{left, top, right, innerTop},
                                                 {left, innerBottom, right, bottom},
                                                 {left, innerTop, innerLeft, innerBottom},
                                                 {innerRight, innerTop, right, innerBottom}};
    for (int b = 0; b < 4; ++b)
        QCOMPARE(std::vector<int>(plan.regions[1 + b], plan.regions[1 + b] + 4), bands[size_t(b)]);
}

void TestAVGlFrame::partsOutsideTheRegionsCoverTheRestOnce_data()
{
    QTest::addColumn<QVector<QRect>>("boxes");
    QTest::addColumn<int>("parts");
    QTest::newRow("inside") << QVector<QRect>{QRect(QPoint(20, 10), QPoint(59, 39))} << 4;
    QTest::newRow("in the first corner") << QVector<QRect>{QRect(QPoint(0, 0), QPoint(9, 9))} << 2;
    QTest::newRow("in the last corner") << QVector<QRect>{QRect(QPoint(150, 80), QPoint(kWidth - 1, kHeight - 1))}
                                        << 2;
    QTest::newRow("on the first rows") << QVector<QRect>{QRect(QPoint(30, 0), QPoint(49, 19))} << 3;
    QTest::newRow("across the whole width") << QVector<QRect>{QRect(QPoint(0, 40), QPoint(kWidth - 1, 59))} << 2;
    QTest::newRow("down the whole height") << QVector<QRect>{QRect(QPoint(70, 0), QPoint(79, kHeight - 1))} << 2;
    QTest::newRow("the whole target") << QVector<QRect>{QRect(QPoint(0, 0), QPoint(kWidth - 1, kHeight - 1))} << 0;
    // The edge bands of a rectangle: above, the columns left and right of it, inside it, below.
    QTest::newRow("the four edge bands of a rectangle")
        << QVector<QRect>{QRect(QPoint(40, 20), QPoint(119, 22)), QRect(QPoint(40, 70), QPoint(119, 72)),
                          QRect(QPoint(40, 23), QPoint(42, 69)), QRect(QPoint(117, 23), QPoint(119, 69))}
        << 5;
    QTest::newRow("overlapping boxes")
        << QVector<QRect>{QRect(QPoint(20, 10), QPoint(59, 39)), QRect(QPoint(40, 30), QPoint(99, 59))} << 6;
    QTest::newRow("boxes side by side")
        << QVector<QRect>{QRect(QPoint(20, 10), QPoint(59, 39)), QRect(QPoint(60, 10), QPoint(99, 39))} << 4;
}

void TestAVGlFrame::partsOutsideTheRegionsCoverTheRestOnce()
{
    QFETCH(QVector<QRect>, boxes);
    QFETCH(int, parts);
    std::vector<std::array<int, 4>> rects;
    for (const QRect &box : boxes)
        rects.push_back({box.left(), box.top(), box.right() + 1, box.bottom() + 1});
    int outside[AVGlFrame_MaxOutsideParts][4];
    const auto *first = reinterpret_cast<const int(*)[4]>(rects.data());
    QCOMPARE(AVGlFrame_Outside(first, int(rects.size()), kWidth, kHeight, outside), parts);
    // Every pixel of the target lies in a box or in exactly one part, and no part reaches into a box.
    std::vector<int> inBox(size_t(kWidth * kHeight), 0), inPart(size_t(kWidth * kHeight), 0);
    const auto mark = [](std::vector<int> &times, const int *r) {
        QVERIFY(r[0] >= 0 && r[1] >= 0 && r[2] <= kWidth && r[3] <= kHeight && r[2] > r[0] && r[3] > r[1]);
        for (int y = r[1]; y < r[3]; ++y)
            for (int x = r[0]; x < r[2]; ++x)
                ++times[size_t(y * kWidth + x)];
    };
    for (const auto &rect : rects)
        mark(inBox, rect.data());
    for (int p = 0; p < parts; ++p)
        mark(inPart, outside[p]);
    for (size_t i = 0; i < inBox.size(); ++i)
        QVERIFY(inBox[i] > 0 ? inPart[i] == 0 : inPart[i] == 1);
}

void TestAVGlFrame::alwaysMultisamplesWhole()
{
    const AVGlLayerFootprint none{};
    QCOMPARE(int(AVGlFrame_Plan(&none, 0, kWidth, kHeight, AVGlFrameMultisample_Always).kind), int(AVGlFrame_Whole));
    QCOMPARE(int(AVGlFrame_Plan(&none, 0, kWidth, kHeight, AVGlFrameMultisample_WhereNeeded).kind),
             int(AVGlFrame_Straight));
}

KLZ_TEST_MAIN(TestAVGlFrame)
#include "tst_avglframe.moc"
