/*
 * Moves frames from textures to memory through a set of pixel buffers, each of which goes from
 * Free to Queued and back, or on to Lent before it is free again. queue starts the copy and puts a
 * fence behind it; take and lend both go through waitOldest, which waits for that fence and takes
 * the slot off the ring. A lent buffer stays mapped until markRead sets its flag and a later queue
 * call unmaps it in reclaim. Apart from that atomic flag, the slots and the ring are plain data,
 * changed on the thread that owns the GL context.
 */
#include "avframework/export/avexporter_readback.h"

#include "avframework/core/avassert.h"
#include "avframework/core/avthread.h"
#include "avframework/core/avtime.h"
#include "avframework/gl/avtexture.h"
#include "avframework/platform/avglfunctions.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

// One wait on a fence; the waits repeat until AVExportReadBack::waitLimit has passed.
constexpr GLuint64 kFenceWaitNs = 100000000;
// Between two looks at whether a lent frame has been read.
constexpr double kLoanPoll = 0.0005;

// RGBA to BGRA on whole pixels: bytes 0 and 2 of every four exchanged.
void copySwappingRedBlue(const uint8_t *source, uint8_t *destination, int pixels)
{
    // memcpy keeps the 4-byte access legal at any alignment. On a little-endian machine the bytes
    // 11 22 33 44 load as 0x44332211, become 0x44112233 and are stored as 33 22 11 44.
    for (int i = 0; i < pixels; ++i) {
        uint32_t value;
        std::memcpy(&value, source + 4 * size_t(i), 4);
        value = (value & 0xff00ff00u) | ((value >> 16) & 0xffu) | ((value & 0xffu) << 16);
        std::memcpy(destination + 4 * size_t(i), &value, 4);
    }
}

} // namespace

// There is one slot for each frame that may be queued and one for each that may be lent; a depth
// below 1 counts as 1 and a negative lend limit as 0. m_depth must stay declared before the
// vectors, which are sized from it. The slots are sized here once, as their atomic member means
// they cannot be moved when a vector grows.
AVExportReadBack::AVExportReadBack(int depth, int lendLimit)
    : m_depth(std::max(1, depth)), m_slots(size_t(m_depth + std::max(0, lendLimit))), m_order(size_t(m_depth))
{
}

AVExportReadBack::~AVExportReadBack()
{
    if (!m_released)
        qWarning("Export read-back destroyed with its GL objects; they are left to the GL context");
}

// Finishes the loans on the GL thread, since markRead may run on a thread without the context and
// can only set a flag. The acquire load pairs with the release store there, so the borrower's
// reads are over before the buffer is unmapped.
void AVExportReadBack::reclaim()
{
    QOpenGLExtraFunctions *gl = nullptr;
    for (Slot &slot : m_slots) {
        if (slot.state != Lent || !slot.read.load(std::memory_order_acquire))
            continue;
        // The functions are fetched at the first slot that needs them, so a poll that finds
        // nothing makes no GL call.
        if (!gl)
            gl = AVGl_Functions();
        gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
        gl->glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        slot.state = Free;
    }
}

// Returns the first free slot, looking again every half millisecond until waitLimit has passed. As
// queue refuses a full ring, the wait starts only when more than lendLimit frames are out: with
// depth 3 and a limit of 2, two queued and three lent slots use up all five.
int AVExportReadBack::freeSlot()
{
    const double deadline = AVTime_Now() + waitLimit;
    for (;;) {
        reclaim();
        for (size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].state == Free)
                return int(i);
        }
        // Every buffer is queued or out on loan: the encode stage gives one back when it has converted it.
        if (AVTime_Now() > deadline)
            return -1;
        AVThread_Sleep(kLoanPoll);
    }
}

void AVExportReadBack::ensureStorage(Slot &slot, int64_t bytes)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    if (slot.buffer == 0)
        gl->glGenBuffers(1, &slot.buffer);
    // A buffer of the right size is used again; one of another size, larger or smaller, gets new
    // storage, so slot.bytes is exactly the frame's size when it is mapped.
    if (slot.bytes == bytes)
        return;
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
    gl->glBufferData(GL_PIXEL_PACK_BUFFER, GLsizeiptr(bytes), nullptr, GL_STREAM_READ);
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    slot.bytes = bytes;
}

void AVExportReadBack::reserve(int width, int height)
{
    if (width < 1 || height < 1)
        return;
    m_released = false;
    // Queued and lent slots are left alone, because new storage would throw away the pixels they
    // hold. The product is taken in 64 bits: 1920 x 1080 x 4 is 8294400 bytes.
    for (Slot &slot : m_slots) {
        if (slot.state == Free)
            ensureStorage(slot, int64_t(width) * height * 4);
    }
}

bool AVExportReadBack::queue(const AVTexture2D *texture, int width, int height)
{
    AV_ASSERT(texture != nullptr);
    if (isFull() || width < 1 || height < 1 || width > texture->width || height > texture->height
        || texture->name == 0)
        return false;
    const int index = freeSlot();
    if (index < 0) {
        qWarning("Export: no frame read back came free within %.0f s", waitLimit);
        return false;
    }
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    m_released = false;
    GLint previous = 0;
    // Bound for reading only: a texture bound as a drawing target counts as being drawn into, and llvmpipe would
    // then finish every frame in flight before reading it.
    gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    if (m_framebuffer == 0)
        gl->glGenFramebuffers(1, &m_framebuffer);
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    // Attached every time: a texture made anew may have the old one's name.
    gl->glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name, 0);
    // Completeness is asked for when the name differs from the last one, and m_complete keeps the
    // answer for the following frames. release sets the name to 0, which no texture that reaches
    // this line has, so a new framebuffer is checked at its first use.
    if (m_attached != texture->name) {
        m_attached = texture->name;
        m_complete = gl->glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (!m_complete) {
        gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
        return false;
    }
    Slot &slot = m_slots[size_t(index)];
    ensureStorage(slot, int64_t(width) * height * 4);
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // With a pack buffer bound, the last argument is an offset into it, so nullptr means its first
    // byte and the call need not wait for the pixels. The rows are packed without gaps: four-byte
    // pixels meet the alignment of 4 by themselves.
    gl->glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    slot.fence = gl->glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    slot.width = width;
    slot.height = height;
    slot.state = Queued;
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    // Submitted now, so that the GL works on it while this thread composes the next frame.
    gl->glFlush();
    // The ring position wraps at the depth: with depth 3, m_first 2 and two frames queued, the new
    // index goes to place (2 + 2) % 3 = 1.
    m_order[size_t((m_first + m_count) % m_depth)] = index;
    ++m_count;
    return true;
}

// Takes the slot off the ring before the wait, so a frame that fails is dropped and the next call
// goes on to the following one. The slot comes back marked Free; nothing else claims it before
// take or lend maps it, as freeSlot runs on the same thread.
int AVExportReadBack::waitOldest()
{
    if (m_count == 0)
        return -1;
    const int index = m_order[size_t(m_first)];
    m_first = (m_first + 1) % m_depth;
    --m_count;
    Slot &slot = m_slots[size_t(index)];
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    bool reached = false;
    const double deadline = AVTime_Now() + waitLimit;
    while (slot.fence) {
        // The flush bit makes sure the fence has been submitted, or the wait might never end. A
        // timed-out slice of 100 ms goes round again until the deadline; a failed wait ends the
        // loop at once. A slot with a null fence skips the loop and counts as not reached.
        const GLenum state = gl->glClientWaitSync(slot.fence, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceWaitNs);
        reached = state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
        if (reached || state == GL_WAIT_FAILED || AVTime_Now() > deadline)
            break;
    }
    if (slot.fence)
        gl->glDeleteSync(slot.fence);
    slot.fence = nullptr;
    slot.state = Free;
    if (!reached) {
        qWarning("Export: the GL did not finish a frame within %.0f s", waitLimit);
        return -1;
    }
    return index;
}

bool AVExportReadBack::take(uint8_t *destination, int stride, bool swapRedBlue)
{
    AV_ASSERT(destination != nullptr);
    const int index = waitOldest();
    if (index < 0)
        return false;
    Slot &slot = m_slots[size_t(index)];
    AV_ASSERT(stride >= slot.width * 4);
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
    const auto *pixels = static_cast<const uint8_t *>(
        gl->glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(slot.bytes), GL_MAP_READ_BIT));
    if (pixels) {
        const size_t row = size_t(slot.width) * 4;
        for (int y = 0; y < slot.height; ++y) {
            const uint8_t *from = pixels + row * size_t(y);
            // The source rows lie width x 4 bytes apart while the destination uses its own stride,
            // so the copy goes row by row.
            uint8_t *to = destination + size_t(stride) * size_t(y);
            if (swapRedBlue)
                copySwappingRedBlue(from, to, slot.width);
            else
                std::memcpy(to, from, row);
        }
        gl->glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    } else {
        qWarning("Export: a frame read back cannot be mapped (GL error 0x%x)", gl->glGetError());
    }
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return pixels != nullptr;
}

int AVExportReadBack::lend(const uint8_t **pixels, int *stride)
{
    const int index = waitOldest();
    if (index < 0)
        return -1;
    Slot &slot = m_slots[size_t(index)];
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
    *pixels = static_cast<const uint8_t *>(
        gl->glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(slot.bytes), GL_MAP_READ_BIT));
    // The mapping belongs to the buffer object and outlasts the binding, so the pointer stays good
    // after this.
    gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    if (!*pixels) {
        qWarning("Export: a frame read back cannot be mapped (GL error 0x%x)", gl->glGetError());
        return -1;
    }
    *stride = slot.width * 4;
    // Clears the mark of the slot's previous loan, which would otherwise let reclaim unmap the new
    // one while it is being read.
    slot.read.store(false, std::memory_order_relaxed);
    slot.state = Lent;
    return index;
}

void AVExportReadBack::markRead(int loan)
{
    AV_ASSERT(loan >= 0 && loan < int(m_slots.size()));
    m_slots[size_t(loan)].read.store(true, std::memory_order_release);
}

// Drops the fences and frees the queued slots without waiting for the GL. The buffers keep their
// storage for later frames, and lent slots stay lent.
void AVExportReadBack::clear()
{
    QOpenGLExtraFunctions *gl = m_count > 0 ? AVGl_Functions() : nullptr;
    for (; m_count > 0; --m_count) {
        Slot &slot = m_slots[size_t(m_order[size_t(m_first)])];
        if (slot.fence)
            gl->glDeleteSync(slot.fence);
        slot.fence = nullptr;
        slot.state = Free;
        m_first = (m_first + 1) % m_depth;
    }
    m_first = 0;
}

// Does nothing when no GL object has been made since the last release. Otherwise it returns the
// object to its starting state, so reserve or queue can build everything again. Loans must be over
// by now, as their mappings end here whether or not they were marked read.
void AVExportReadBack::release()
{
    if (m_released)
        return;
    clear();
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    for (Slot &slot : m_slots) {
        if (slot.state == Lent) {
            // Whoever borrowed it has stopped (the encode stage has drained or discarded its steps).
            gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
            gl->glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
            gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        }
        if (slot.buffer != 0)
            gl->glDeleteBuffers(1, &slot.buffer);
        slot.buffer = 0;
        slot.fence = nullptr;
        slot.bytes = 0;
        slot.state = Free;
    }
    if (m_framebuffer != 0)
        gl->glDeleteFramebuffers(1, &m_framebuffer);
    m_framebuffer = 0;
    m_attached = 0;
    m_complete = false;
    m_released = true;
}
