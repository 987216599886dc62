#pragma once

#include <cstdint>
#include <vector>

struct AVMutex;

// What AVComposition::composeFrame is asked to do.
enum AVComposeWhat {
    AVComposeWhat_Mix = 1,
    AVComposeWhat_Draw = 2,
    AVComposeWhat_Both = 3,
};

// The mix state of one composition: a half-second window of interleaved signed 16-bit sound that the mixing thread
// fills and the consumer takes. Everything here is guarded by `lock`, the composition's audio lock, which is taken
// inside the composition's list locks (visual, then sound, then audio). Owned by the composition.
struct AVCompositionAudio {
    // Bytes a sound segment may deliver in one call.
    static constexpr int scratchSize = 49152;

    AVCompositionAudio(int sampleRate, int channelCount);
    ~AVCompositionAudio();
    AVCompositionAudio(const AVCompositionAudio &) = delete;
    AVCompositionAudio &operator=(const AVCompositionAudio &) = delete;

    // With `lock` held: the window end from the position and the duration, and every delivery mark at the window
    // end (one mark per sound segment; `segmentCount` < 0 keeps the current count).
    void resetWindowLocked(double duration, int segmentCount = -1);

    AVMutex *lock;
    const int sampleRate;
    const int frameBytes;       // channels x 2
    const int framesPerWindow;  // sample rate / 2
    std::vector<uint8_t> buffer; // framesPerWindow x frameBytes, the window
    int fillLevel = 0;          // bytes at the front that every delivering segment has filled
    int64_t position = 0;       // sample frame of the buffer's first byte
    int64_t windowEnd = 0;      // sample frame where the window ends (never before position)
    bool end = false;           // the window is complete up to the fill level
    int waitingFor = 0;         // id of the first audible segment that the last pass found neither delivering nor done
    // Per sound segment, by its place in the sound list (which only changes together with a reset of the marks):
    // the byte offset up to which it has delivered into the window.
    std::vector<int> marks;
    std::vector<uint8_t> scratch;
};

// Adds `count` signed 16-bit samples of one segment, scaled by its volume, into `mix` with saturation. The volume
// counts in 7-bit fixed point (1.0 is 128, truncated toward zero); above 1.0, samples beyond +-29490 are compressed
// by a soft knee instead of clipping hard. Integer-only per sample. Any thread.
void AVMix_AddSamples(int16_t *mix, const int16_t *samples, int count, float volume);
