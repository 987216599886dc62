#pragma once

#include <atomic>

// Reference-counted platform objects (pixel buffers, the video texture cache and its textures): the engine keeps
// them as opaque pointers and shares them with retain and release, as it would with the objects of a media framework.
//
// Retain and release are atomic and may be called from any thread; the object is finalised by the thread that drops
// the last reference, so an object that holds GL names must be released on the thread whose GL context owns them.
struct AVCFObject {
    std::atomic<int> retainCount{1};
    void (*finalize)(AVCFObject *object) = nullptr; // frees the object itself as well
};

// Adds one reference; returns the object. A null object is returned unchanged.
AVCFObject *AVCFObject_Retain(AVCFObject *object);

// Drops one reference and finalises the object with the last one. A null object is ignored.
void AVCFObject_Release(AVCFObject *object);
