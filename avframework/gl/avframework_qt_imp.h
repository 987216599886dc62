#pragma once

#include <QSurfaceFormat>

class AVEngineOwner;
class QOffscreenSurface;
class QOpenGLContext;
class QThread;
struct AVGlContext;
struct AVVideoTextureCache;

// The engine's GL platform on Qt: offscreen OpenGL ES 3.0 contexts for the playback render and for an export,
// making the right one current around GL work, the texture cache of the GL thread, and shader sources by name.
// Picture and text bitmaps are in avimagebitmap.h and avframework_qt_imp_text.h.

// Reads the shader stored as the Qt resource ":/shaders/shaders/<name>" (Base64 over the engine's scramble) and
// writes the source, NUL-terminated, into `destination` of `size` bytes. Returns the number of bytes written, or 0
// after a debug line ("Cannot open shader ", "Read shader failed ", "Shader is too long " and the name). Any thread.
int AVGlContext_GetShaderSourceByName(const char *name, char *destination, int size);

// The format of the engine's contexts when no preview window lends its own: OpenGL ES 3.0, RGBA8, no depth or
// stencil (render targets have none).
QSurfaceFormat AVPlatform_DefaultGlFormat();

// One engine GL user (the render or an export): its offscreen surface, its GL context and the AVGlContext built on
// it. A plain record kept by the user; the functions below create and destroy what it points to.
struct AVGlUser {
    QOffscreenSurface *surface = nullptr;
    QOpenGLContext *context = nullptr;
    AVGlContext *glContext = nullptr;
};

enum AVGlShare {
    AVGlShare_WithWindow, // the render: shares objects with the preview window so the preview can show its textures
    AVGlShare_FormatOnly, // an export: takes the window's format only
};

// GUI thread. Makes the user's surface and context: with the window context's surface format and format (shared
// with it for AVGlShare_WithWindow), or with AVPlatform_DefaultGlFormat when `windowContext` is null; moves the
// context to `thread` (null = stay). A window context current on the calling thread is released while the new
// context is created and made current again afterwards. Returns 0, or -1 with a log line when the surface or the
// context cannot be created (the user is then left empty).
int AVGlUser_CreateSurface(AVGlUser *user, QOpenGLContext *windowContext, AVGlShare share, QThread *thread);

// The user's own thread, first thing: makes the context current, creates the thread's texture cache and the
// AVGlContext for `owner`, stores it in the user and releases the context. Returns the AVGlContext (owned by the
// user), or null with a log line when the context cannot be made current or the AVGlContext cannot be built.
AVGlContext *AVGlUser_InitGl(AVGlUser *user, AVEngineOwner *owner);

// What a GL user draws (the composition): it frees its GPU objects while the user's context is current and forgets
// the AVGlContext in any case. Implemented above this layer; the GL user only calls it on release.
class AVGlDrawing
{
public:
    virtual ~AVGlDrawing() = default;
    virtual void releaseGlResources() = 0;
    virtual void setGlContext(AVGlContext *context) = 0;
};

// The user's own thread, last thing: makes the context current, lets `drawing` (may be null) free its GPU resources
// and forget the AVGlContext, destroys the AVGlContext and the thread's texture cache, and releases the context.
void AVGlUser_ReleaseGl(AVGlUser *user, AVGlDrawing *drawing);

// The user's thread after ReleaseGl (or the GUI thread once that thread has finished): deletes the context, and the
// surface (at once on the GUI thread, else through the GUI thread's event loop), and clears the user.
void AVGlUser_DestroySurface(AVGlUser *user);

// Around each frame and each export step: makes current the context of the owner's render when that render holds
// its AVGlContext, else the one of the owner's running export; nothing when the owner is null or the chosen user
// lacks its context or surface. DoneCurrent picks the user the same way and releases its context.
void AVGlContext_MakeCurrent(AVEngineOwner *owner);
void AVGlContext_DoneCurrent(AVEngineOwner *owner);

// Submits the GL commands of the current context: glFinish when `wait`, else glFlush.
void AVGlContext_Flush(bool wait);

// The texture cache of the calling thread's GL user (made by AVGlUser_InitGl), or null.
AVVideoTextureCache *AVPlatform_GetVideoTextureCache();

