/*
 * Creates, resizes and frees an offscreen texture with its framebuffer, for passes that later
 * sample what they drew. Prepare is called before each use and leaves the framebuffer bound; the
 * caller sets the viewport and clears, since old contents remain when the size is unchanged.
 */
#include "avframework/gl/avglworktarget.h"

#include "avframework/core/avassert.h"
#include "avframework/platform/avglfunctions.h"

bool AVGlWorkTarget_Prepare(AVGlWorkTarget *target, int width, int height, const AVGlWorkTargetFormat &format)
{
    AV_ASSERT(target != nullptr);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (target->framebuffer == 0)
        gl->glGenFramebuffers(1, &target->framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    // A work target is always drawn whole, whatever clip the render target has (AVGlContext_SetClip).
    gl->glDisable(GL_SCISSOR_TEST);
    // Only the size is compared, so a target must keep to one format.
    if (target->texture == 0 || target->width != width || target->height != height) {
        if (target->texture == 0)
            gl->glGenTextures(1, &target->texture);
        gl->glActiveTexture(GL_TEXTURE0);
        gl->glBindTexture(GL_TEXTURE_2D, target->texture);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, format.filter);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, format.filter);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl->glTexImage2D(GL_TEXTURE_2D, 0, format.internalFormat, width, height, 0, format.format, format.type,
                         nullptr);
        gl->glBindTexture(GL_TEXTURE_2D, 0);
        // Later resizes keep the texture name.
        gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->texture, 0);
        target->width = width;
        target->height = height;
    }
    // Checked on every call, so a target that failed once is reported again even when its size
    // already matches.
    return gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Needs the context current. The zeroed record can be prepared again.
void AVGlWorkTarget_Release(AVGlWorkTarget *target)
{
    AV_ASSERT(target != nullptr);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (target->texture != 0)
        gl->glDeleteTextures(1, &target->texture);
    if (target->framebuffer != 0)
        gl->glDeleteFramebuffers(1, &target->framebuffer);
    *target = AVGlWorkTarget{};
}
