#!/usr/bin/env python3
"""Writes shutter.wav: the camera shutter played when a frame is saved to the photo library.

Two short bursts of filtered noise (the shutter opening and closing), 44100 Hz mono, 16 bits, about 0.15 s.
The noise comes from a fixed seed, so the file is the same on every run.

    python3 make_shutter.py [output.wav]
"""
import math
import random
import struct
import sys
import wave

RATE = 44100


def burst(length, decay, gain, rng):
    samples = []
    low = 0.0
    for i in range(length):
        # A one-pole low-pass over white noise: a dull click rather than a hiss.
        low += 0.35 * (rng.uniform(-1.0, 1.0) - low)
        samples.append(gain * low * math.exp(-i / (decay * RATE)))
    return samples


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else "shutter.wav"
    rng = random.Random(20240611)
    first = burst(int(0.045 * RATE), 0.010, 0.9, rng)
    gap = [0.0] * int(0.035 * RATE)
    second = burst(int(0.070 * RATE), 0.018, 0.7, rng)
    samples = first + gap + second
    with wave.open(output, "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


if __name__ == "__main__":
    main()
