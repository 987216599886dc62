#pragma once

#include "avframework/platform/avcfobject.h"

#include <cstdint>

// A picture in CPU memory shared by reference between the platform video reader, the movie writer's pool and the
// engine's textures: 4 bytes a pixel, blue, green, red, alpha in memory, premultiplied, rows top to bottom, each row
// padded to a multiple of 64 bytes (GetBytesPerRow). It stands in for the platform pixel buffers of other systems;
// textures are made from it by a plain upload (avvideotexturecache.h).
//
// Any thread may create, retain and release a buffer; its pixels are written by one producer before the buffer is
// handed on and only read afterwards, so the buffer has no lock.
struct AVPixelBuffer;

// A zero-filled buffer of width x height with one reference held by the caller; null when a side is below 1 or
// memory runs out.
AVPixelBuffer *AVPixelBuffer_Create(int width, int height);

// Adds one reference and returns the buffer (null stays null).
AVPixelBuffer *AVPixelBuffer_Retain(AVPixelBuffer *buffer);

// Drops one reference; the last one frees the pixels. Null is ignored.
void AVPixelBuffer_Release(AVPixelBuffer *buffer);

// The number of references held now (for diagnostics: another thread may change it at any time).
int AVPixelBuffer_GetRetainCount(const AVPixelBuffer *buffer);

int AVPixelBuffer_GetWidth(const AVPixelBuffer *buffer);
int AVPixelBuffer_GetHeight(const AVPixelBuffer *buffer);
int AVPixelBuffer_GetBytesPerRow(const AVPixelBuffer *buffer);
// First byte of the top row; the buffer owns the memory.
uint8_t *AVPixelBuffer_GetBaseAddress(AVPixelBuffer *buffer);
const uint8_t *AVPixelBuffer_GetBaseAddress(const AVPixelBuffer *buffer);
