#include "avframework/export/avexporter_readback.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avtime.h"
#include "avframework/gl/avtexture.h"
#include "avframework/platform/avglfunctions.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

// One wait on a fence; the waits repeat until AVExportReadBack::waitLimit has passed.
constexpr GLuint64 kFenceWaitNs = 100000000;

// RGBA to BGRA on whole pixels: bytes 0 and 2 of every four exchanged.
void copySwappingRedBlue(const uint8_t *source, uint8_t *destination, int pixels)
{
    for (int i = 0; i < pixels; ++i) {
        uint32_t value;
        std::memcpy(&value, source + 4 * size_t(i), 4);
        value = (value & 0xff00ff00u) | ((value >> 16) & 0xffu) | ((value & 0xffu) << 16);
        std::memcpy(destination + 4 * size_t(i), &value, 4);
    }
}

} // namespace

AVExportReadBack::AVExportReadBack(int depth) : m_slots(size_t(std::max(1, depth)))
{
}

AVExportReadBack::~AVExportReadBack()
{
    if (!m_released)
        qWarning("Export read-back destroyed with its GL objects; they are left to the GL context");
}

bool AVExportReadBack::queue(const AVTexture2D *texture, int width, int height)
{
    AV_ASSERT(texture != nullptr);
    if (isFull() || width < 1 || height < 1 || width > texture->width || height > texture->height
        || texture->name == 0)
        return false;
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    m_released = false;
    GLint previous = 0;
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    if (m_framebuffer == 0)
        gl->glGenFramebuffers(1, &m_framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // Attached every time: a texture made anew may have the old one's name.
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name, 0);
    if (m_attached != texture->name) {
        m_attached = texture->name;
        m_complete = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (!m_complete) {
        gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
        return false;
    }
    Slot &slot = m_slots[size_t((m_first + m_count) % depth())];
    if (slot.buffer == 0)
        gl->glGenBuffers(1, &slot.buffer);
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
    const int64_t bytes = int64_t(width) * height * 4;
    if (slot.bytes != bytes) {
        gl->glBufferData(GL_PIXEL_PACK_BUFFER, GLsizeiptr(bytes), nullptr, GL_STREAM_READ);
        slot.bytes = bytes;
    }
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    gl->glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    slot.fence = gl->glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    slot.width = width;
    slot.height = height;
    gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    // Submitted now, so that the GL works on it while this thread composes the next frame.
    gl->glFlush();
    ++m_count;
    return true;
}

bool AVExportReadBack::take(uint8_t *destination, int stride, bool swapRedBlue)
{
    AV_ASSERT(destination != nullptr);
    if (m_count == 0)
        return false;
    Slot &slot = m_slots[size_t(m_first)];
    m_first = (m_first + 1) % depth();
    --m_count;
    AV_ASSERT(stride >= slot.width * 4);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    bool reached = false;
    const double deadline = AVTime_Now() + waitLimit;
    while (slot.fence) {
        const GLenum state = gl->glClientWaitSync(slot.fence, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceWaitNs);
        reached = state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
        if (reached || state == GL_WAIT_FAILED || AVTime_Now() > deadline)
            break;
    }
    if (slot.fence)
        gl->glDeleteSync(slot.fence);
    slot.fence = nullptr;
    if (!reached) {
        qWarning("Export: the GL did not finish a frame within %.0f s", waitLimit);
        return false;
    }
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
    const auto *pixels = static_cast<const uint8_t *>(
        gl->glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(slot.bytes), GL_MAP_READ_BIT));
    if (pixels) {
        const size_t row = size_t(slot.width) * 4;
        for (int y = 0; y < slot.height; ++y) {
            const uint8_t *from = pixels + row * size_t(y);
            uint8_t *to = destination + size_t(stride) * size_t(y);
            if (swapRedBlue)
                copySwappingRedBlue(from, to, slot.width);
            else
                std::memcpy(to, from, row);
        }
        gl->glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    }
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return pixels != nullptr;
}

void AVExportReadBack::clear()
{
    QOpenGLExtraFunctions *gl = m_count > 0 ? AVGl_Functions() : nullptr;
    for (; m_count > 0; --m_count) {
        Slot &slot = m_slots[size_t(m_first)];
        if (slot.fence)
            gl->glDeleteSync(slot.fence);
        slot.fence = nullptr;
        m_first = (m_first + 1) % depth();
    }
    m_first = 0;
}

void AVExportReadBack::release()
{
    if (m_released)
        return;
    clear();
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    for (Slot &slot : m_slots) {
        if (slot.buffer != 0)
            gl->glDeleteBuffers(1, &slot.buffer);
        slot = Slot{};
    }
    if (m_framebuffer != 0)
        gl->glDeleteFramebuffers(1, &m_framebuffer);
    m_framebuffer = 0;
    m_attached = 0;
    m_complete = false;
    m_released = true;
}
