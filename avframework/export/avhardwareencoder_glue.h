#pragma once

#include "avframework/export/avhardwareencoderobserver.h"

#include <cstdint>

struct AVPixelBuffer;

// The engine's plain functions over the movie writer (avhardwareencoder.h), used by the exporter's hardware path.
// Codes: 0 success, otherwise the writer's error code; a null writer gives -1.
//
// The glue keeps one observer and one writer whose pool serves AVHardwareEncoder_CreatePixelBuffer, process-wide
// and unguarded: one hardware export at a time, driven from one thread (the export worker).

// A writer's validation failures ("Invalid pixel buffer", "Invalid PCM data") carry code 0 in the writer's domain;
// the glue answers them with this code so that they are never taken for success.
constexpr int AVHardwareEncoder_InvalidDataCode = -20;

// A new writer (the caller releases it with AVHardwareEncoder_Release); an audio bit rate of 0 means no audio
// track. Null, with "Failed to create encoder: " and the error logged, when the parameters are refused.
AVHardwareEncoder *AVHardwareEncoder_Create(const char *outputPath, int width, int height, int codec,
                                            int videoBitrate, int audioBitrate, int frameRate, int sampleRate,
                                            int channels);
// Makes an observer of (completion, user) the writer's delegate, prepares the writer and on success makes its pool
// the glue's (which starts the writer's timeline at 0).
int AVHardwareEncoder_Prepare(AVHardwareEncoder *encoder, AVHardwareEncoderCompletion completion, void *user);
// Appends at value / scale seconds. Code 3: the input is not ready for more data; try again later.
int AVHardwareEncoder_AppendPixelBuffer(AVHardwareEncoder *encoder, AVPixelBuffer *buffer, int64_t value,
                                        int32_t scale);
int AVHardwareEncoder_AppendAudio(AVHardwareEncoder *encoder, const uint8_t *bytes, int length, int64_t value,
                                  int32_t scale);
// Returns at once; the result reaches the observer's completion. Logs "Encoding completed successfully" or
// "Encoding finished with error: " and the error.
int AVHardwareEncoder_Finish(AVHardwareEncoder *encoder);
// Null is ignored.
void AVHardwareEncoder_Cancel(AVHardwareEncoder *encoder);
void AVHardwareEncoder_MarkAudioAsFinished(AVHardwareEncoder *encoder);
void AVHardwareEncoder_MarkVideoAsFinished(AVHardwareEncoder *encoder);
// A pixel buffer from the prepared writer's pool, one reference for the caller; null without one.
AVPixelBuffer *AVHardwareEncoder_CreatePixelBuffer();
// Forgets the observer and the pool and destroys the writer (cancelling it when it has not finished).
void AVHardwareEncoder_Release(AVHardwareEncoder *encoder);
bool AVHardwareEncoder_IsPRORESSupported();
bool AVHardwareEncoder_IsHEVCWithAlphaSupported();
