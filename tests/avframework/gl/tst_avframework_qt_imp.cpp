// The GL platform layer: a GL user made on the GUI thread and living on its own thread, which user is made current
// for an owner, sharing with the preview window's context, and pixel-buffer textures through the GL thread's cache.
#include "avframework/gl/avdrawabletexture.h"
#include "avframework/gl/avframework_qt_imp.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/core/avthread.h"
#include "avframework/platform/avengineowner.h"
#include "avframework/platform/avglfunctions.h"
#include "avframework/platform/avpixelbuffer.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QtTest>

#include <cstring>

namespace {

// Hands out whichever users a test has put into its two fields; a null field stands for an owner
// without that user. The users belong to the test, which destroys them itself.
class TwoUserOwner : public AVEngineOwner
{
public:
    AVGlUser *renderGlUser() override { return render; }
    AVGlUser *exporterGlUser() override { return exporter; }
    AVComposition *composition() override { return nullptr; }
    QOpenGLContext *previewGlContext() override { return nullptr; }
    uint8_t *loadSegmentImage(int, uint32_t, int, int, int *, int *) override { return nullptr; }
    AVGlUser *render = nullptr;
    AVGlUser *exporter = nullptr;
};

// Everything starts at zero, and only the fields whose neutral value is not zero are set after
// that.
AVLayerRenderParams plainParams()
{
    AVLayerRenderParams params;
    std::memset(&params, 0, sizeof(params));
    params.anchor[0] = params.anchor[1] = 0.5f;
    params.scale[0] = params.scale[1] = 1.0f;
    params.crop[2] = params.crop[3] = 1.0f;
    params.opacity = 1.0f;
    return params;
}

// What the GL thread saw.
struct ThreadReport {
    // The test sets owner and user before the thread starts. The thread writes the other fields,
    // and the test reads them after wait() has returned, so no lock is needed. Their defaults make
    // a step that was never reached show up as a failed check.
    TwoUserOwner *owner = nullptr;
    AVGlUser *user = nullptr;
    bool built = false;
    bool currentWhileDrawing = false;
    bool releasedAfterDone = false;
    bool hadCache = false;
    QRgb drawn = 0;
};

// Runs on the GL thread and only records what it sees, leaving the checks to the test function: a
// failing QVERIFY just returns from the function it stands in, and would not stop the test from
// here.
void glThreadBody(AVThread_QThread_Type *, void *data)
{
    auto *report = static_cast<ThreadReport *>(data);
    report->built = AVGlUser_InitGl(report->user, report->owner) != nullptr;
    if (!report->built)
        return;
    // The context is reached through the owner, not the user, so this also covers the lookup: the
    // owner's render user is the one initialised above.
    AVGlContext_MakeCurrent(report->owner);
    report->currentWhileDrawing = QOpenGLContext::currentContext() == report->user->context;
    report->hadCache = AVPlatform_GetVideoTextureCache() != nullptr;
    AVDrawableTexture2D *target = AVDrawableTexture2D_Create(4, 4);
    AVGlContext_SetRenderTarget(report->user->glContext, target);
    AVGlContext_ClearToColor(report->user->glContext, 0, 1, 0, 1);
    // The pixel has to be read while the target exists and the context is current, so before the
    // two calls that follow.
    report->drawn = KlzTest::readFramebuffer(4, 4).pixel(2, 2);
    AVDrawableTexture2D_Destroy(target);
    AVGlContext_DoneCurrent(report->owner);
    report->releasedAfterDone = QOpenGLContext::currentContext() == nullptr;
    // The GL side goes first, while the QOpenGLContext still exists, and DestroySurface then takes
    // the context and surface away. The test checks afterwards that all three pointers in the user
    // are null.
    AVGlUser_ReleaseGl(report->user, nullptr);
    AVGlUser_DestroySurface(report->user);
}

} // namespace

class TestAVFrameworkQtImp : public QObject
{
    Q_OBJECT

private slots:
    void glUserLivesOnItsOwnThread();
    void makeCurrentPicksTheRenderHoldingItsContextElseTheExport_data();
    void makeCurrentPicksTheRenderHoldingItsContextElseTheExport();
    void renderSharesWithThePreviewWindowAndExportDoesNot();
    void pixelBufferTexturesComeThroughTheThreadsCache();
};

void TestAVFrameworkQtImp::glUserLivesOnItsOwnThread()
{
    TwoUserOwner owner;
    AVGlUser user;
    owner.render = &user;
    ThreadReport report;
    report.owner = &owner;
    report.user = &user;
    AVThread_QThread_Type *thread = AVThread_Create(&glThreadBody, &report);
    // Called on the GUI thread, where Qt requires an offscreen surface to be created, and before
    // the thread starts. The context must already belong to the new thread, as the next check
    // shows, because Qt lets a context be made current only on the thread it lives on.
    QCOMPARE(AVGlUser_CreateSurface(&user, nullptr, AVGlShare_FormatOnly, thread), 0);
    QCOMPARE(user.context->thread(), static_cast<QThread *>(thread));
    QVERIFY(user.context->isOpenGLES());
    AVThread_Start(thread);
    // The thread works on report, user and owner, which are locals of this function, so it has to
    // finish before they are read or go out of scope.
    QVERIFY(thread->wait(20000));
    AVThread_Destroy(thread);
    QVERIFY(report.built);
    QVERIFY(report.currentWhileDrawing);
    QVERIFY(report.hadCache);
    QVERIFY(report.releasedAfterDone);
    QCOMPARE(report.drawn, qRgba(0, 255, 0, 255));
    QVERIFY(!user.context && !user.surface && !user.glContext);
    // The cache belonged to that thread; this one has none.
    QVERIFY(!AVPlatform_GetVideoTextureCache());
    // The surface went back to the GUI thread's event loop for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestAVFrameworkQtImp::makeCurrentPicksTheRenderHoldingItsContextElseTheExport_data()
{
    QTest::addColumn<bool>("withRender");
    // Ready means that AVGlUser_InitGl has run on the render user; having a surface and a context
    // is not enough.
    QTest::addColumn<bool>("renderReady");
    QTest::addColumn<bool>("withExport");
    QTest::addColumn<int>("expected"); // 0 none, 1 render, 2 export
    QTest::newRow("render ready") << true << true << true << 1;
    QTest::newRow("render not ready yet: the export") << true << false << true << 2;
    QTest::newRow("render not ready and no export") << true << false << false << 0;
    QTest::newRow("export only") << false << false << true << 2;
    QTest::newRow("nothing") << false << false << false << 0;
}

void TestAVFrameworkQtImp::makeCurrentPicksTheRenderHoldingItsContextElseTheExport()
{
    QFETCH(bool, withRender);
    QFETCH(bool, renderReady);
    QFETCH(bool, withExport);
    QFETCH(int, expected);
    // Both users get a surface in every row, and only the owner's pointers vary. That keeps a
    // missing render user apart from one that is present but not initialised.
    AVGlUser render, exporter;
    QCOMPARE(AVGlUser_CreateSurface(&render, nullptr, AVGlShare_FormatOnly, nullptr), 0);
    QCOMPARE(AVGlUser_CreateSurface(&exporter, nullptr, AVGlShare_FormatOnly, nullptr), 0);
    if (renderReady)
        QVERIFY(AVGlUser_InitGl(&render, nullptr));
    TwoUserOwner owner;
    owner.render = withRender ? &render : nullptr;
    owner.exporter = withExport ? &exporter : nullptr;

    AVGlContext_MakeCurrent(&owner);
    QOpenGLContext *current = QOpenGLContext::currentContext();
    // The export user never goes through AVGlUser_InitGl here, yet it is expected to be made
    // current in the rows marked 2: being initialised is a condition for the render user only.
    QCOMPARE(current, expected == 1 ? render.context : expected == 2 ? exporter.context : nullptr);
    AVGlContext_DoneCurrent(&owner);
    QVERIFY(!QOpenGLContext::currentContext());
    // A null owner has to be accepted and must leave the thread without a current context.
    AVGlContext_MakeCurrent(nullptr);
    QVERIFY(!QOpenGLContext::currentContext());

    // Only a user that was initialised has a GL side to release, and that comes before its surface
    // is destroyed.
    if (renderReady)
        AVGlUser_ReleaseGl(&render, nullptr);
    AVGlUser_DestroySurface(&render);
    AVGlUser_DestroySurface(&exporter);
}

void TestAVFrameworkQtImp::renderSharesWithThePreviewWindowAndExportDoesNot()
{
    KlzTest::GlTestContext window;
    QVERIFY2(window.isValid(), qPrintable(window.error()));
    AVGlUser render, exporter;
    QCOMPARE(AVGlUser_CreateSurface(&render, window.context(), AVGlShare_WithWindow, nullptr), 0);
    // The export user is given the same window context, but with FormatOnly it must not end up in
    // its share group.
    QCOMPARE(AVGlUser_CreateSurface(&exporter, window.context(), AVGlShare_FormatOnly, nullptr), 0);
    // The window's context was current on this thread and is current again.
    QCOMPARE(QOpenGLContext::currentContext(), window.context());
    QCOMPARE(render.context->shareContext(), window.context());
    QVERIFY(QOpenGLContext::areSharing(render.context, window.context()));
    QVERIFY(!QOpenGLContext::areSharing(exporter.context, window.context()));
    QCOMPARE(render.context->format().renderableType(), QSurfaceFormat::OpenGLES);

    // A texture made by the render is visible to the preview window.
    QVERIFY(render.context->makeCurrent(render.surface));
    GLuint texture = 0;
    AVGl_Functions()->glGenTextures(1, &texture);
    // glGenTextures only reserves a name. It becomes a texture at its first bind, and without that
    // glIsTexture would answer false even in a sharing context.
    AVGl_Functions()->glBindTexture(GL_TEXTURE_2D, texture);
    AVGl_Functions()->glBindTexture(GL_TEXTURE_2D, 0);
    // Completes the commands of this context before the other one looks at the texture.
    AVGl_Functions()->glFinish();
    QVERIFY(window.makeCurrent());
    QVERIFY(AVGl_Functions()->glIsTexture(texture));
    QVERIFY(render.context->makeCurrent(render.surface));
    AVGl_Functions()->glDeleteTextures(1, &texture);
    render.context->doneCurrent();

    AVGlUser_DestroySurface(&render);
    AVGlUser_DestroySurface(&exporter);
}

void TestAVFrameworkQtImp::pixelBufferTexturesComeThroughTheThreadsCache()
{
    AVGlUser user;
    QCOMPARE(AVGlUser_CreateSurface(&user, nullptr, AVGlShare_FormatOnly, nullptr), 0);
    QVERIFY(AVGlUser_InitGl(&user, nullptr));
    QVERIFY(user.context->makeCurrent(user.surface));

    // Padded rows of one colour each, BGRA in memory.
    AVPixelBuffer *buffer = AVPixelBuffer_Create(6, 4);
    uint8_t *pixels = AVPixelBuffer_GetBaseAddress(buffer);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Rows are stepped by the buffer's own stride, which may be larger than the 24 bytes
            // that 6 pixels take.
            uint8_t *p = pixels + y * AVPixelBuffer_GetBytesPerRow(buffer) + 4 * x;
            // In B, G, R, A order the upper two rows are 0, 0, 255, 255, which is red, and the
            // lower two are 255, 0, 0, 255, which is blue.
            p[0] = y < 2 ? 0 : 255, p[1] = 0, p[2] = y < 2 ? 255 : 0, p[3] = 255;
        }
    }
    AVTexture2D *texture = AVTexture2D_CreateFromPixelBuffer(buffer, 6, 4, AVTextureFormat_PlatformBGRA, 0);
    QVERIFY(texture);
    // One reference is the test's own, and the other is held for the texture as long as it lives.
    QCOMPARE(AVPixelBuffer_GetRetainCount(buffer), 2);
    QCOMPARE(AVTexture2D_GetFormat(texture), int(AVTextureFormat_PlatformBGRA));
    QVERIFY(texture->cacheTexture);

    AVDrawableTexture2D *target = AVDrawableTexture2D_Create(6, 4);
    AVGlContext_SetRenderTarget(user.glContext, target);
    AVGlContext_ClearToColor(user.glContext, 0, 0, 0, 1);
    const AVLayerRenderParams params = plainParams();
    AVGlContext_RenderTexture(user.glContext, 1, 1, false, texture, 0, 0, &params, false);
    const QImage image = KlzTest::readFramebuffer(6, 4);
    // Red at the top and blue at the bottom would catch both swapped channels and a flipped
    // picture. The target has the size of the buffer, so the colours are expected without
    // tolerance.
    KLZ_COMPARE_PIXEL(image, 3, 0, qRgba(255, 0, 0, 255), 0);
    KLZ_COMPARE_PIXEL(image, 3, 3, qRgba(0, 0, 255, 255), 0);

    // The name is copied because the texture struct cannot be read once it is destroyed.
    const GLuint name = texture->name;
    AVTexture2D_Destroy(texture);
    QCOMPARE(AVPixelBuffer_GetRetainCount(buffer), 1);
    // Checked while the context is still current: the GL texture itself must be gone, not just the
    // reference to the buffer.
    QVERIFY(!AVGl_Functions()->glIsTexture(name));
    // A null buffer or a zero width yields no texture. The retain count of 1 checked at the end
    // also shows that the refused calls kept no reference.
    QVERIFY(!AVTexture2D_CreateFromPixelBuffer(nullptr, 6, 4, 12, 0));
    QVERIFY(!AVTexture2D_CreateFromPixelBuffer(buffer, 0, 4, 12, 0));
    // The target is destroyed while its context is current. The cache has to be gone after
    // ReleaseGl already, before the surface is destroyed.
    AVDrawableTexture2D_Destroy(target);
    user.context->doneCurrent();
    AVGlUser_ReleaseGl(&user, nullptr);
    QVERIFY(!AVPlatform_GetVideoTextureCache());
    AVGlUser_DestroySurface(&user);

    // Without a GL user on the thread there is no cache, and no texture.
    KlzTest::GlTestContext plain;
    // Must come before the call that warns. Qt Test also fails the test if the announced message
    // never arrives, so this checks the warning as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg, "No video texture cache");
    QVERIFY(!AVTexture2D_CreateFromPixelBuffer(buffer, 6, 4, 12, 0));
    QCOMPARE(AVPixelBuffer_GetRetainCount(buffer), 1);
    AVPixelBuffer_Release(buffer);
}

KLZ_TEST_MAIN(TestAVFrameworkQtImp)
#include "tst_avframework_qt_imp.moc"
