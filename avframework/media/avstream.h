#pragma once

#include "avframework/media/avcontent.h"
#include "avframework/media/avstreamframe.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>

struct AVCodec;
struct AVCodecContext;
struct AVBufferRef;
struct AVFormatContext;
struct AVStream;
struct AVCond;
struct AVMutex;
class AVThread_QThread_Type;

// Open results of AVStreamBase::open besides 0 and FFmpeg's own codes (a file that cannot be opened at all).
enum AVStreamOpenError {
    AVStreamError_StreamInfo = -3,        // the container's stream facts could not be read
    AVStreamError_NoAudioDecoder = -4,
    AVStreamError_AudioDecoderOpen = -5,
    AVStreamError_NoAudioStream = -6,
    AVStreamError_NoVideoDecoder = -7,
    AVStreamError_NoVideoStream = -9,
    AVStreamError_DecoderFailed = -12,    // the video decoder does not open (failure(), after a successful open)
    AVStreamError_Stalled = -13,          // a frame was waited for while the stream did no work (failure())
    AVStreamError_NoDescriptors = -14,    // a wake found no room for the stream's file and threads (failure())
};

// Kinds of stream.
enum AVStreamKind {
    AVStreamKind_None = -1, // not opened yet
    AVStreamKind_Video = 0,
    AVStreamKind_Audio = 1,
};

// One media file decoded through FFmpeg for the engine: the chosen stream of the file (best video or best audio), a
// load on one of the process's media loader threads that opens it, a read thread that demultiplexes that stream's
// packets into a bounded packet queue, and a decode thread (the subclass's decodeThreadMain) that turns packets into
// StreamFrames in a bounded frame queue.
//
// Seeks: every seek the read thread performs increments `serial`; packets and frames carry the serial under which
// they were produced and anything older is freed wherever it is met. Media time 0 is the chosen stream's first
// timestamp: the stream's start time is subtracted from every timestamp and added to every seek target.
//
// Awake or asleep: awake, the queues have non-zero bounds (video 4 packets / 2 frames, audio 16 / 8) and the read and
// decode threads run; asleep both bounds are 0, no decoded data is held, and the stream holds no thread and no file
// descriptor: sleep tells its threads to end (they give the file back as they go, off the caller's way) and awaken
// starts them again, joining those of an earlier sleep first. The demuxer stays open with the file's facts; its
// file is opened again by the first read after a wake. A seek asked for while asleep is performed by the read
// thread when it starts. Streams start asleep, and a loaded stream gives its file back once the load is done.
//
// Threads and locks: getFrame, seek, sleep and awaken come from the owning segment's threads; the loader, read and
// decode threads are the stream's own. The packet mutex guards the packet queue and its bound, the frame mutex the
// frame queue and its bound; each queue has one condition, woken (all waiters) after every change. Where two are held
// the packet mutex comes first. Flags and the serial are atomics written by one side and polled by the other.
//
// Subclasses that override decodeThreadMain must call shutdown() first thing in their destructor, so that no thread
// runs subclass code while the subclass is being destroyed.
class AVStreamBase : public AVContent
{
public:
    // Called on the loader thread with the result of open (0 or a negative code).
    using LoadCallback = void (*)(AVStreamBase *stream, int result, void *owner);

    // Any thread. `path` is UTF-8 and copied. Nothing is opened yet.
    explicit AVStreamBase(const char *path);
    ~AVStreamBase() override;

    // AVContent. getFrame pops one frame (see popFrame); the caller owns *data. videoSize answers 0 × 0 here.
    // A wait for a frame ends when the stream fails, and after frameWaitLimit seconds without any work done.
    void getFrame(uint8_t **data, int *size, double *time, int *format, int *stride, int *height, int *width,
                  int *colorFlag, bool wait) override;
    void videoSize(int *width, int *height) override;
    // Ignored before the first open or without a read thread. Negative times become 0; a time at or past the
    // duration targets the duration and sets seek-past-end. Both queues are emptied at once; the read thread
    // performs the seek and the decode thread reports the first frame through the callback.
    void seek(AVContentSeekCallback callback, void *user, bool accurate, double time) override;

    // Segment threads. 1 when the call changed the state, else 0.
    virtual int sleep();
    virtual int awaken();

    // Opens the file for a kind (AVStreamKind_Video or AVStreamKind_Audio) on the calling thread: 0, FFmpeg's code
    // when the file cannot be opened (only local regular files are, see AVMedia_OpenFile), or an AVStreamOpenError.
    // Opening again after a success answers 0 without reopening. The subclasses also start their threads here.
    virtual int open(int kind);

    // Queues the load that runs open(kind) and then the callback on a media loader thread (avmediaload.h); ignored
    // while a load is queued or running.
    void startLoading(int kind, LoadCallback callback, void *owner);

    // Any thread.
    double duration() const;
    bool isOpen() const;
    bool isLoading() const { return m_loading.load(); }
    bool isDecodeEnd() const { return m_decodeEnd.load(); }
    bool isReadEnd() const { return m_endOfFile.load(); }
    bool isSeekPastEnd() const { return m_seekPastEnd.load(); }
    // A count of the work done: packets queued, frames decoded. An export tells a slow stream from a stuck one by
    // whether it moves.
    uint64_t progress() const { return m_progress.load(std::memory_order_relaxed); }
    // 0 while the stream can deliver; AVStreamError_DecoderFailed while its decoder does not open,
    // AVStreamError_Stalled once a frame was waited for frameWaitLimit seconds while the stream did no work,
    // AVStreamError_NoDescriptors while the process has no room to wake it (avfiledescriptors.h).
    int failure() const { return m_failure.load(); }
    static constexpr double frameWaitLimit = 5.0;
    int kind() const { return m_kind.load(); }
    // The pixel format of the hardware decoder set up by findHWDecoder, -1 when none.
    int hardwarePixelFormat() const { return m_hwPixelFormat; }
    const std::string &path() const { return m_path; }

    // Before loading: later decoder opens of this stream use software decoding only.
    void setSoftwareDecoding(bool software) { m_softwareDecoding.store(software); }

    // Process-wide: whether a sleeping video stream may close its decoder (closeCodecTemporarily). The engine
    // facade's decoder-release switch sets it. Any thread.
    static void setDecoderReleaseAllowed(bool allowed);
    static bool isDecoderReleaseAllowed();
    // Process-wide: the number of awake streams (for diagnostics).
    static int awakeCount();
    // The process-wide lock that a video stream holds for a whole thumbnail extraction; never destroyed.
    static AVMutex *thumbnailLock();

protected:
    // The decode thread's body; it runs until the stop-decode flag is set. Empty here.
    virtual void decodeThreadMain();

    // Drops a queued load or waits for a running one, then stops the read and the decode thread. Idempotent; any
    // thread but the stream's own.
    void shutdown();

    // The end of a subclass's successful open, on the loader thread: the stream is ready to be woken, and its file is
    // given back until then.
    void finishOpening();
    // Whether finishOpening has been reached: the read thread owns the demuxer from the first wake on.
    bool isPlayable() const { return m_playable.load(); }
    // Decode threads: the seek's first frame (or the end marker) is about to be reported.
    void noteSeekReported() { m_seekReportOwed.store(false); }
    bool isDecodeStopping() const { return m_stopDecode.load(); }
    int readStreamIndex() const { return m_readStreamIndex.load(); }

    // Queue operations (see the class comment for the locking). pushPacket and pushFrame block while the queue is
    // full (always, when asleep) and free what is stale; popPacket blocks until a current packet comes, returning
    // an empty packet at the end of the file or on stop; popFrame returns an empty frame when the queue is empty and
    // the decode has ended, the stream sleeps or wait is false, the stream failed, or, waiting, it did no work for
    // frameWaitLimit seconds (it then fails with AVStreamError_Stalled).
    void pushPacket(StreamPacket packet);
    StreamPacket popPacket();
    void pushFrame(StreamFrame frame);
    StreamFrame popFrame(bool wait);
    void clearPacketQueue();
    void clearFrameQueue();
    // Decode thread: sets or clears decode-end under the frame mutex, waking consumers.
    void setDecodeEnd(bool ended);

    // Video decoder management (decode thread or under the video stream's own lock). reopenCodec opens the decoder
    // when it is closed, with hardware decoding unless software decoding is set, falling back to software.
    // closeCodecTemporarily frees it when decoder release is allowed. 0 or a negative code.
    int reopenCodec();
    void closeCodecTemporarily();
    int findHWDecoder(const char *deviceTypeName, const AVCodec *decoder, AVCodecContext *context);

    // The chosen stream's start in its own time base (0 when unknown), subtracted from every timestamp.
    int64_t startTimestamp() const;
    // Stream threads: one more piece of work done (see progress), and the failure state (see failure).
    // Work done also ends a stall: the stream delivers again.
    void noteProgress()
    {
        m_progress.fetch_add(1, std::memory_order_relaxed);
        if (m_failure.load(std::memory_order_relaxed) == AVStreamError_Stalled)
            m_failure.store(0);
    }
    void setFailure(int failure);

    const std::string m_path;
    AVFormatContext *m_format = nullptr;
    std::atomic<int32_t> m_serial{1};
    // The oldest serial whose frames may be delivered: a seek asks for the serial after the current one, which the
    // read thread assigns when it performs the seek, so that frames decoded in between (still of the current
    // serial, but of the old position) are never handed out.
    std::atomic<int32_t> m_deliverSerial{0};
    std::atomic<bool> m_seekRequested{false};
    std::atomic<bool> m_seekDone{false};
    std::atomic<bool> m_seekPastEnd{false};
    std::atomic<bool> m_accurateSeek{true};
    AVStream *m_stream = nullptr;
    AVCodecContext *m_codecContext = nullptr;
    const AVCodec *m_codec = nullptr;
    AVBufferRef *m_hwDeviceContext = nullptr;
    int m_hwPixelFormat = -1;
    std::atomic<int> m_kind{AVStreamKind_None};
    const int m_instance;

private:
    static void loadEntry(void *user);
    static void readThreadEntry(AVThread_QThread_Type *thread, void *user);
    static void decodeThreadEntry(AVThread_QThread_Type *thread, void *user);
    void readThreadMain();
    void performSeek();
    // Start a thread unless one of that kind runs; a stopped one is replaced. The bounds are the queue bounds.
    void startReadThread(int streamIndex, int packetBound);
    void startDecodeThread(int frameBound);
    void stopReadThread();
    void stopDecodeThread();
    // Asks both threads to end without waiting for them (sleep).
    void requestThreadsStop();
    int openVideoDecoder(const AVCodec *decoder, bool tryHardware);

    std::atomic<uint64_t> m_loadTicket{0}; // the load queued on the media loader threads (avmediaload.h)
    LoadCallback m_loadCallback = nullptr;
    void *m_loadOwner = nullptr;
    std::atomic<bool> m_loading{false};
    std::atomic<int> m_loadKind{AVStreamKind_Audio};

    std::atomic<bool> m_isOpen{false}; // published last by open, so that other threads see the fields it set
    std::atomic<bool> m_playable{false};
    // A seek was asked for whose first frame has not been reported yet: threads started after a sleep perform it
    // again, since the decoder that owed the report ended with them.
    std::atomic<bool> m_seekReportOwed{false};
    std::atomic<AVThread_QThread_Type *> m_readThread{nullptr};
    std::atomic<bool> m_stopRead{false};
    std::deque<StreamPacket> m_packets;
    AVMutex *m_packetMutex;
    AVCond *m_packetCond;
    std::atomic<bool> m_endOfFile{false};
    std::atomic<int> m_readStreamIndex{-1};
    int m_packetBound = 0;

    std::atomic<AVThread_QThread_Type *> m_decodeThread{nullptr};
    std::atomic<bool> m_stopDecode{false};
    std::deque<StreamFrame> m_frames;
    AVMutex *m_frameMutex;
    AVCond *m_frameCond;
    int m_frameBound = 0;
    std::atomic<bool> m_decodeEnd{false};
    std::atomic<bool> m_softwareDecoding{false};
    std::atomic<uint64_t> m_progress{0};
    std::atomic<int> m_failure{0};
};
