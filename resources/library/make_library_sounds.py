#!/usr/bin/env python3
"""Writes the built-in music tracks and sound effects of the media library (music/v1, music/v2, soundfx/<folder>).

Everything is synthesised here: the tracks are short pieces (drums, bass, chords and a melody drawn from a fixed
seed, so every run writes the same notes), each effect a small recipe of tones, sweeps and filtered noise that
sounds like its name. The catalogue below gives each file its exact length. The samples go to the ffmpeg command
as 22050 Hz mono and come out as 24 kbit/s MP3 (3 kB a second), which keeps the whole library under
three megabytes.

    python3 make_library_sounds.py [output-directory]     (default: the directory of this script)
"""
import math
import multiprocessing
import os
import random
import struct
import subprocess
import sys

RATE = 22050
TAU = 2.0 * math.pi

MUSIC = [
    ("v1", "Love", 29.11), ("v1", "Technology", 35.06), ("v1", "Naughty", 33.18), ("v1", "Flight", 38.32),
    ("v1", "Cheerful", 32.06), ("v1", "Action", 36.55), ("v2", "Moutain", 47.97), ("v2", "Doll", 44.14),
    ("v2", "Stadium", 46.17), ("v2", "Lakeside", 44.32), ("v2", "Mechanical", 44.66), ("v2", "Faltering", 43.17),
    ("v2", "Travel", 41.30),
]

SOUNDFX = {
    "ambience": [("Disco", 8.03), ("Ghost", 5.05), ("Danger", 5.15), ("Horror", 3.06), ("Alarm", 1.49),
                 ("Laughing Ghost", 14.77), ("Beep", 1.07), ("School Bell", 10.05), ("Church Bell", 9.06),
                 ("Busy Office", 24.30), ("Warning", 1.57), ("Big Impact", 2.10)],
    "people": [("Applause", 15.96), ("Punching", 1.58), ("Cheer", 3.97), ("Scream", 1.65), ("Ehhh", 2.51),
               ("Panic Screaming", 1.54), ("Laughing Crowd", 3.36), ("Hmm", 0.84), ("What", 0.81),
               ("Finger Snap", 0.27), ("Slap Face", 1.04), ("Whistle", 1.50)],
    "event": [("Appears", 1.78), ("Surprise", 1.57), ("Camera Shutter", 1.24), ("Clock Ticking", 3.99),
              ("Pop-up", 0.30), ("Timer Tick", 0.95), ("Gun Shot", 2.47), ("Elastic", 1.86),
              ("Reception Bell", 4.09), ("Keyboard Typing", 15.68), ("Camera Shutter 2", 0.71), ("Success", 3.37),
              ("Knock", 2.16), ("Smartphone Vibrating", 5.10), ("Laser", 0.68), ("Friend Request", 1.45),
              ("iPhone Typing", 16.91), ("Phone Ringing", 10.55), ("Door Bell", 9.44)],
    "musical": [("Monophonic Beat", 0.32), ("Drum", 1.99), ("Accordion", 1.47), ("Wind Chimes", 4.09),
                ("Vibraphone", 10.64), ("Harp 2", 4.09), ("Harp 1", 4.09)],
    "transition": [("Slide Switch", 0.64), ("Transition", 2.85), ("Stapler Staple", 0.48), ("Throwing Knife", 0.50),
                   ("Swoosh", 1.15), ("Breaking News", 18.29), ("Fast Pass", 2.69)],
    "vehicle": [("Train Bell", 2.00), ("Police 1", 6.57), ("Police 2", 3.10), ("Car Screeching", 1.34),
                ("Jet Fly Over", 11.56), ("Vehicle Idle", 3.21), ("Jet Landing", 13.05), ("Helicopter", 10.05),
                ("Ambulance", 21.68)],
    "animal": [("Thrush", 2.57), ("Dog Bark", 1.36), ("Monkey", 4.42), ("Mouse", 1.02), ("Sheep", 2.60),
               ("Rooster Crowing", 4.07), ("Hen", 1.31), ("Crow", 2.72), ("Flys", 6.08)],
}


# ---- building blocks: each adds into a buffer of floats at a time in seconds ----

def note_freq(semitone):
    """The frequency of a semitone counted from A4 (440 Hz)."""
    return 440.0 * 2.0 ** (semitone / 12.0)


def tone(buf, start, length, freq, amp, harmonics=(1.0,), attack=0.005, decay=None, vibrato=0.0, glide=0.0,
         tremolo=0.0):
    """A tone of summed harmonics: an attack ramp, then an exponential decay (decay seconds to 1/e) or a held level
    released over the last 30 ms. glide moves the pitch by that factor over the tone; vibrato is in semitones."""
    first = int(start * RATE)
    count = min(int(length * RATE), len(buf) - first)
    if count <= 0:
        return
    phase = 0.0
    release = 0.03 * RATE
    for i in range(count):
        t = i / RATE
        f = freq * (1.0 + glide * i / count)
        if vibrato:
            f *= 2.0 ** (vibrato * math.sin(TAU * 5.5 * t) / 12.0)
        phase += TAU * f / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t / decay) if decay else min(1.0, (count - i) / release)
        if tremolo:
            env *= 1.0 - tremolo * (0.5 + 0.5 * math.sin(TAU * 6.0 * t))
        value = 0.0
        for k, h in enumerate(harmonics):
            if h:
                value += h * math.sin((k + 1) * phase)
        buf[first + i] += amp * env * value


def sweep(buf, start, length, f0, f1, amp, harmonics=(1.0,), curve=1.0):
    """A tone whose pitch moves from f0 to f1 (curve > 1 lingers near f0), faded in and out over 10 ms."""
    first = int(start * RATE)
    count = min(int(length * RATE), len(buf) - first)
    phase = 0.0
    edge = 0.01 * RATE
    for i in range(max(0, count)):
        x = (i / count) ** curve
        phase += TAU * (f0 + (f1 - f0) * x) / RATE
        env = min(1.0, i / edge, (count - i) / edge)
        value = 0.0
        for k, h in enumerate(harmonics):
            value += h * math.sin((k + 1) * phase)
        buf[first + i] += amp * env * value


def noise(buf, start, length, amp, rng, cutoff=(4000.0, 4000.0), attack=0.002, decay=None, highpass=False,
          shape=None):
    """Noise through a one-pole low-pass whose cutoff moves from cutoff[0] to cutoff[1] (or what is left after it,
    with highpass). shape(x) for x from 0 to 1 replaces the attack and decay envelope when given."""
    first = int(start * RATE)
    count = min(int(length * RATE), len(buf) - first)
    low = 0.0
    for i in range(max(0, count)):
        x = i / count
        c = cutoff[0] + (cutoff[1] - cutoff[0]) * x
        a = 1.0 - math.exp(-TAU * c / RATE)
        white = rng.uniform(-1.0, 1.0)
        low += a * (white - low)
        value = white - low if highpass else low
        t = i / RATE
        if shape:
            env = shape(x)
        else:
            env = min(1.0, t / attack) if attack > 0 else 1.0
            env *= math.exp(-t / decay) if decay else min(1.0, (count - i) / (0.02 * RATE))
        buf[first + i] += amp * env * value


def bell(buf, start, freq, amp, decay=1.5, length=None):
    """A struck bell: inharmonic partials, the high ones dying first."""
    length = length or decay * 5
    for ratio, level, d in ((0.5, 0.35, 1.2), (1.0, 1.0, 1.0), (2.0, 0.5, 0.6), (2.76, 0.35, 0.45),
                            (5.4, 0.2, 0.25), (8.93, 0.1, 0.15)):
        tone(buf, start, length, freq * ratio, amp * level, attack=0.002, decay=decay * d)


def kick(buf, start, amp=0.8):
    sweep(buf, start, 0.18, 120.0, 45.0, amp, curve=0.4)


def snare(buf, start, rng, amp=0.45):
    noise(buf, start, 0.18, amp, rng, cutoff=(6000.0, 3000.0), decay=0.05)
    tone(buf, start, 0.1, 190.0, amp * 0.5, decay=0.03)


def hat(buf, start, rng, amp=0.18, length=0.05):
    noise(buf, start, length, amp, rng, cutoff=(3000.0, 3000.0), highpass=True, decay=length / 3)


def click(buf, start, rng, amp=0.5, bright=5000.0):
    noise(buf, start, 0.015, amp, rng, cutoff=(bright, bright), decay=0.003)


def voice(buf, start, length, pitch, amp, vowel="a", glide=0.0, vibrato=0.15):
    """A sung or spoken vowel: a buzz whose harmonics are weighted by the vowel's two formants."""
    formants = {"a": (800.0, 1200.0), "e": (500.0, 1800.0), "o": (450.0, 800.0), "m": (250.0, 700.0),
                "i": (300.0, 2300.0)}[vowel]
    harmonics = []
    for k in range(1, 24):
        f = pitch * k
        w = sum(math.exp(-((f - fm) / 180.0) ** 2) for fm in formants) + 0.05 / k
        harmonics.append(w)
    total = sum(harmonics)
    tone(buf, start, length, pitch, amp, tuple(h / total * 2.5 for h in harmonics), attack=0.03, glide=glide,
         vibrato=vibrato)


# ---- the music tracks ----

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
PENTA = (0, 3, 5, 7, 10)

# name: beats a minute, key (semitones from A4), scale, chord degrees, melody timbre, drum pattern, notes a beat.
# Drum patterns are sixteen steps (two bars of eighths): K kick, S snare, H hat, B kick and hat, . nothing.
TRACKS = {
    "Love": (72, -9, MAJOR, (0, 5, 3, 4), (1.0, 0.3, 0.1), "K...H...K.K.H...", 1),
    "Technology": (124, -7, MINOR, (0, 5, 2, 6), (1.0, 0.0, 0.33, 0.0, 0.2), "B.H.S.H.B.HBS.H.", 4),
    "Naughty": (112, -4, MAJOR, (0, 3, 4, 0), (1.0, 0.5, 0.0, 0.2), "K..KS...K.K.S..H", 2),
    "Flight": (88, -2, MAJOR, (0, 4, 5, 3), (1.0, 0.2), "K.......H.......", 2),
    "Cheerful": (128, 3, MAJOR, (0, 3, 4, 4), (1.0, 0.4, 0.2), "B.HSB.HSB.HSB.HS", 2),
    "Action": (146, -11, MINOR, (0, 5, 6, 4), (1.0, 0.6, 0.4, 0.3), "BHSHBBSHBHSHBBSS", 4),
    "Moutain": (76, -5, PENTA, (0, 3, 2, 4), (1.0, 0.25), "K.......S.......", 1),
    "Doll": (100, 3, MAJOR, (0, 3, 4, 0), (1.0, 0.0, 0.0, 0.3), "................", 2),
    "Stadium": (92, -9, MINOR, (0, 5, 2, 6), (1.0, 0.5, 0.3), "K.K.S...K.K.S...", 1),
    "Lakeside": (70, 0, MAJOR, (0, 5, 3, 4), (1.0, 0.1), "........H.......", 3),
    "Mechanical": (116, -8, MINOR, (0, 1, 5, 4), (1.0, 0.0, 0.5, 0.0, 0.3), "KHHSKHHSKHKSKHHS", 4),
    "Faltering": (60, -3, MINOR, (0, 3, 5, 4), (1.0, 0.4), "K.......", 1),
    "Travel": (104, -2, MAJOR, (0, 4, 5, 3), (1.0, 0.5, 0.25), "K.H.S.H.K.KHS.H.", 2),
}


def degree_semitone(scale, degree):
    return scale[degree % len(scale)] + 12 * (degree // len(scale))


def music_track(name, duration):
    bpm, key, scale, chords, timbre, drums, per_beat = TRACKS[name]
    rng = random.Random(name)
    buf = [0.0] * int(duration * RATE)
    beat = 60.0 / bpm
    bar = 4 * beat
    steps = len(drums)
    step = 2 * bar / steps
    t = 0.0
    bar_index = 0
    degree = 7
    while t < duration:
        root = chords[bar_index % len(chords)]
        # Bass on the chord's root, one note a beat; a sustained chord under it.
        for b in range(4):
            accent = 0.28 if b % 2 == 0 else 0.2
            tone(buf, t + b * beat, beat * 0.9, note_freq(key - 24 + degree_semitone(scale, root)), accent,
                 (1.0, 0.5, 0.25), attack=0.01, decay=beat * 0.8)
        for chord_note in (0, 2, 4):
            tone(buf, t, bar, note_freq(key - 12 + degree_semitone(scale, root + chord_note)), 0.06,
                 (1.0, 0.2), attack=0.2)
        # The melody: a walk over the scale that keeps close to the chord's tones, with rests.
        notes = 4 * per_beat
        for n in range(notes):
            if rng.random() < 0.2:
                continue
            degree += rng.choice((-2, -1, -1, 1, 1, 2, 0))
            if n % per_beat == 0:
                # On the beat, the nearest tone of the chord.
                degree = min((root + c + 7 * o for c in (0, 2, 4) for o in (0, 1, 2)), key=lambda d: abs(d - degree))
            degree = max(4, min(14, degree))
            length = beat / per_beat
            tone(buf, t + n * length, length * 1.5, note_freq(key + degree_semitone(scale, degree)), 0.16, timbre,
                 attack=0.005, decay=length * (2.0 if per_beat == 1 else 0.8))
        for s, symbol in enumerate(drums):
            at = t + (s % steps) * step
            if symbol in "KB":
                kick(buf, at)
            if symbol == "S":
                snare(buf, at, rng)
            if symbol in "HB":
                hat(buf, at, rng)
        t += 2 * bar if steps == 16 else bar
        bar_index += 2 if steps == 16 else 1
    fade(buf, 0.05, 2.0)
    return buf


# ---- the sound effects ----

def fade(buf, fade_in, fade_out):
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(n_in, len(buf))):
        buf[i] *= i / n_in
    for i in range(min(n_out, len(buf))):
        buf[len(buf) - 1 - i] *= i / n_out


def repeat(period, duration, start=0.0):
    t = start
    while t < duration:
        yield t
        t += period


def sound_effect(name, duration):
    rng = random.Random(name)
    buf = [0.0] * int(duration * RATE)
    d = duration
    if name == "Disco":
        beat = 60.0 / 120
        for i, t in enumerate(repeat(beat, d)):
            kick(buf, t)
            hat(buf, t + beat / 2, rng, 0.25)
            if i % 2:
                snare(buf, t, rng, 0.3)
            tone(buf, t, beat, note_freq(-24 + (0, 0, 7, 5)[i % 4]), 0.25, (1, 0.5, 0.3), decay=0.2)
    elif name == "Ghost":
        sweep(buf, 0.2, d - 0.4, 500.0, 300.0, 0.25, (1.0, 0.3))
        tone(buf, 0.4, d - 0.8, 700.0, 0.12, vibrato=1.5, tremolo=0.6, attack=0.8)
        noise(buf, 0, d, 0.15, rng, cutoff=(500, 900), shape=lambda x: math.sin(math.pi * x))
    elif name == "Danger":
        for t in repeat(0.5, d - 0.3):
            tone(buf, t, 0.35, 220.0, 0.35, (1.0, 0.0, 0.4, 0.0, 0.2))
        tone(buf, 0, d, 55.0, 0.3, (1.0, 0.5), attack=0.5)
    elif name == "Horror":
        for f in (110.0, 116.5, 155.6, 164.8):
            tone(buf, 0, d, f, 0.15, (1.0, 0.4, 0.2), attack=0.4, vibrato=0.3)
        noise(buf, 0, d, 0.2, rng, cutoff=(300, 1500), shape=lambda x: x)
    elif name in ("Alarm", "Warning"):
        period = 0.25 if name == "Alarm" else 0.5
        for i, t in enumerate(repeat(period, d - 0.05)):
            tone(buf, t, period * 0.8, 880.0 if i % 2 == 0 else 660.0, 0.3, (1.0, 0.0, 0.33, 0.0, 0.2))
    elif name == "Laughing Ghost":
        t = 0.3
        while t < d - 1.0:
            for k in range(rng.randint(4, 7)):
                voice(buf, t, 0.14, 180.0 - 10 * k, 0.35, "a", glide=-0.15)
                t += 0.2
            t += 0.6
        tone(buf, 0, d, 90.0, 0.1, vibrato=0.5, tremolo=0.5, attack=1.0)
    elif name == "Beep":
        tone(buf, 0.05, 0.5, 1000.0, 0.4)
    elif name in ("School Bell", "Train Bell"):
        period = 0.06
        for t in repeat(period, d - 0.5):
            bell(buf, t, 1400.0 if name == "School Bell" else 900.0, 0.12, decay=0.2, length=0.4)
    elif name == "Church Bell":
        for i, t in enumerate(repeat(2.2, d - 2.0)):
            bell(buf, t, (392.0, 330.0)[i % 2], 0.4, decay=1.8, length=d - t)
    elif name == "Busy Office":
        noise(buf, 0, d, 0.25, rng, cutoff=(400, 400), shape=lambda x: 0.8)
        for t in repeat(0.12, d):
            if rng.random() < 0.6:
                click(buf, t + rng.random() * 0.05, rng, 0.2)
        for t in (3.0, 11.0, 19.0):
            for k in range(4):
                tone(buf, t + k * 0.4, 0.15, 1200.0, 0.15)
        for t in repeat(1.3, d, 0.5):
            voice(buf, t, 0.5, rng.choice((120.0, 150.0, 210.0)), 0.08, rng.choice("aeo"), glide=-0.1)
    elif name == "Big Impact":
        sweep(buf, 0, 1.2, 90.0, 30.0, 0.8, (1.0, 0.4), curve=0.5)
        noise(buf, 0, d, 0.7, rng, cutoff=(3000, 200), decay=0.35)
    elif name in ("Applause", "Laughing Crowd", "Cheer"):
        clapping = name == "Applause"
        for t in repeat(0.008, d):
            level = math.sin(math.pi * min(1.0, t / d * 1.05)) ** 0.5
            if clapping and rng.random() < 0.9:
                noise(buf, t, 0.02, 0.25 * level, rng, cutoff=(2500, 2500), highpass=True, decay=0.006)
        if not clapping:
            for t in repeat(0.09, d - 0.3):
                vowel = "a" if name == "Laughing Crowd" else rng.choice("aeo")
                voice(buf, t, 0.25 if name == "Cheer" else 0.12, rng.uniform(140, 320), 0.08, vowel,
                      glide=0.2 if name == "Cheer" else -0.1)
            noise(buf, 0, d, 0.15, rng, cutoff=(1500, 1500), shape=lambda x: math.sin(math.pi * x))
    elif name in ("Punching", "Slap Face"):
        for t in ((0.1, 0.6) if name == "Punching" else (0.1,)):
            sweep(buf, t, 0.15, 150.0, 60.0, 0.7)
            noise(buf, t, 0.2, 0.6, rng, cutoff=(2000, 800) if name == "Punching" else (8000, 5000), decay=0.04)
    elif name in ("Scream", "Panic Screaming"):
        voices = 1 if name == "Scream" else 3
        for v in range(voices):
            voice(buf, 0.05 + 0.1 * v, d - 0.2 - 0.1 * v, 700.0 + 90 * v, 0.35 / voices, "a", glide=-0.25,
                  vibrato=0.6)
    elif name == "Ehhh":
        voice(buf, 0.1, d - 0.2, 160.0, 0.4, "e", glide=-0.2)
    elif name == "Hmm":
        voice(buf, 0.05, d - 0.1, 140.0, 0.45, "m", glide=0.2)
    elif name == "What":
        voice(buf, 0.05, 0.15, 170.0, 0.3, "o", glide=0.2)
        voice(buf, 0.2, 0.45, 200.0, 0.4, "a", glide=0.4)
        noise(buf, 0.62, 0.05, 0.3, rng, cutoff=(4000, 4000), highpass=True, decay=0.01)
    elif name == "Finger Snap":
        noise(buf, 0.01, 0.2, 0.9, rng, cutoff=(9000, 3000), decay=0.025)
        tone(buf, 0.01, 0.1, 1800.0, 0.2, decay=0.02)
    elif name == "Whistle":
        tone(buf, 0.05, d - 0.1, 2200.0, 0.4, vibrato=0.8, attack=0.05)
    elif name in ("Appears", "Surprise", "Success"):
        steps = {"Appears": (0, 4, 7, 12, 16), "Surprise": (0, 7, 12, 19), "Success": (0, 4, 7, 12)}[name]
        gap = (d * 0.5) / len(steps)
        for i, s in enumerate(steps):
            bell(buf, 0.02 + i * gap, note_freq(3 + s), 0.25, decay=0.5, length=d - i * gap - 0.05)
    elif name in ("Camera Shutter", "Camera Shutter 2"):
        for t in ((0.05, 0.12) if name == "Camera Shutter 2" else (0.1, 0.25, 0.6)):
            noise(buf, t, 0.06, 0.8, rng, cutoff=(3000, 1500), decay=0.012)
    elif name in ("Clock Ticking", "Timer Tick"):
        for i, t in enumerate(repeat(0.5 if name == "Clock Ticking" else 0.3, d - 0.05)):
            click(buf, t, rng, 0.6, 6000 if i % 2 else 3000)
            tone(buf, t, 0.04, 2500.0 if i % 2 else 2000.0, 0.2, decay=0.008)
    elif name == "Pop-up":
        sweep(buf, 0.01, 0.12, 400.0, 1200.0, 0.5, curve=0.5)
    elif name == "Gun Shot":
        noise(buf, 0.02, d - 0.05, 1.0, rng, cutoff=(6000, 300), decay=0.25)
        sweep(buf, 0.02, 0.3, 100.0, 40.0, 0.7)
    elif name == "Elastic":
        first = int(0.02 * RATE)
        phase = 0.0
        for i in range(int((d - 0.1) * RATE)):
            t = i / RATE
            phase += TAU * 300.0 * (1.0 + 0.5 * math.sin(TAU * 12.0 * t) * math.exp(-t * 2)) / RATE
            buf[first + i] += 0.4 * math.exp(-t * 2.0) * math.sin(phase)
    elif name == "Reception Bell":
        bell(buf, 0.02, 1800.0, 0.4, decay=0.8, length=d - 0.05)
    elif name in ("Keyboard Typing", "iPhone Typing"):
        t = 0.1
        while t < d - 0.2:
            if name == "iPhone Typing":
                click(buf, t, rng, 0.35, 8000)
                tone(buf, t, 0.03, 1500.0, 0.1, decay=0.006)
            else:
                click(buf, t, rng, 0.55, rng.uniform(2500, 5000))
                sweep(buf, t, 0.03, 300.0, 200.0, 0.2)
            t += rng.uniform(0.09, 0.25) + (0.6 if rng.random() < 0.06 else 0.0)
    elif name == "Knock":
        for t in (0.2, 0.45, 0.7):
            sweep(buf, t, 0.12, 180.0, 120.0, 0.6, (1.0, 0.5))
            noise(buf, t, 0.06, 0.4, rng, cutoff=(1500, 800), decay=0.015)
    elif name == "Smartphone Vibrating":
        for t in (0.1, 0.9, 2.1, 2.9, 4.1):
            if t + 0.6 < d:
                noise(buf, t, 0.6, 0.35, rng, cutoff=(300, 300), shape=lambda x: 0.6 + 0.4 * math.sin(TAU * 150 * x))
                tone(buf, t, 0.6, 150.0, 0.3, (1.0, 0.6, 0.4, 0.3))
    elif name == "Laser":
        sweep(buf, 0.01, d - 0.05, 3000.0, 300.0, 0.4, (1.0, 0.0, 0.3), curve=0.5)
    elif name == "Friend Request":
        bell(buf, 0.02, 1318.5, 0.3, decay=0.3, length=0.6)
        bell(buf, 0.25, 1760.0, 0.3, decay=0.4, length=1.1)
    elif name == "Phone Ringing":
        for t in repeat(3.0, d - 2.0, 0.1):
            first = int(t * RATE)
            for i in range(int(2.0 * RATE)):
                s = i / RATE
                on = 0.3 if math.sin(TAU * 20.0 * s) > 0 else 0.0
                buf[first + i] += on * (math.sin(TAU * 1200.0 * s) + 0.6 * math.sin(TAU * 1600.0 * s)) * 0.5
    elif name == "Door Bell":
        for t in repeat(3.0, d - 2.0, 0.1):
            bell(buf, t, 659.3, 0.35, decay=1.0, length=d - t - 0.05)
            bell(buf, t + 0.7, 523.3, 0.35, decay=1.2, length=d - t - 0.75)
    elif name == "Monophonic Beat":
        tone(buf, 0.0, d - 0.02, 880.0, 0.4, (1.0, 0.0, 0.33, 0.0, 0.2), decay=0.08)
    elif name == "Drum":
        for t, kind in ((0.0, "K"), (0.25, "S"), (0.5, "K"), (0.62, "K"), (0.75, "S"), (1.0, "K"), (1.25, "S")):
            kick(buf, t) if kind == "K" else snare(buf, t, rng)
            hat(buf, t, rng)
    elif name == "Accordion":
        for f in (261.6, 329.6, 392.0):
            tone(buf, 0.02, d - 0.05, f, 0.12, (1.0, 0.7, 0.5, 0.4, 0.3, 0.2), attack=0.08, tremolo=0.3)
    elif name == "Wind Chimes":
        for i in range(16):
            bell(buf, rng.uniform(0.0, d - 1.8), rng.choice((1568.0, 1760.0, 2093.0, 2349.0, 2637.0)), 0.12,
                 decay=0.6, length=1.7)
    elif name == "Vibraphone":
        for i, t in enumerate(repeat(0.6, d - 2.0)):
            f = note_freq(3 + degree_semitone(MAJOR, (0, 2, 4, 7, 4, 2)[i % 6]))
            tone(buf, t, 2.0, f, 0.25, (1.0, 0.0, 0.0, 0.15), decay=0.8, tremolo=0.4)
    elif name in ("Harp 1", "Harp 2"):
        notes = (0, 2, 4, 7, 9, 12, 14, 16) if name == "Harp 1" else (16, 14, 12, 9, 7, 4, 2, 0)
        for i, s in enumerate(notes):
            tone(buf, 0.02 + i * 0.12, d - i * 0.12 - 0.05, note_freq(-9 + s), 0.18, (1.0, 0.5, 0.2, 0.1),
                 decay=0.9)
    elif name in ("Slide Switch", "Stapler Staple"):
        for t in ((0.05, 0.35) if name == "Slide Switch" else (0.05, 0.2)):
            click(buf, t, rng, 0.7, 4000)
            tone(buf, t, 0.05, 900.0, 0.2, decay=0.01)
    elif name in ("Swoosh", "Transition", "Fast Pass", "Throwing Knife"):
        noise(buf, 0, d, 0.8, rng, cutoff=(300, 4000) if name != "Fast Pass" else (4000, 300),
              shape=lambda x: math.sin(math.pi * x) ** 2)
        if name == "Fast Pass":
            sweep(buf, 0.1, d - 0.2, 500.0, 300.0, 0.15, (1.0, 0.5))
        if name == "Throwing Knife":
            bell(buf, d * 0.7, 3000.0, 0.15, decay=0.05, length=d * 0.3 - 0.01)
        if name == "Transition":
            sweep(buf, 0.2, d - 0.4, 200.0, 800.0, 0.12, (1.0, 0.3))
    elif name == "Breaking News":
        beat = 60.0 / 100
        for i, t in enumerate(repeat(beat, d - 1.0)):
            kick(buf, t)
            if i % 4 == 3:
                snare(buf, t, rng)
            chord = ((0, 4, 7), (5, 9, 12), (7, 11, 14), (0, 4, 7))[(i // 4) % 4]
            if i % 4 == 0:
                for s in chord:
                    tone(buf, t, 4 * beat, note_freq(-12 + s), 0.08, (1.0, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1),
                         attack=0.05)
            tone(buf, t, beat / 2, note_freq(12 + chord[i % 3]), 0.12, (1.0, 0.0, 0.3), decay=0.15)
        fade(buf, 0.01, 1.0)
    elif name in ("Police 1", "Police 2", "Ambulance"):
        first = int(0.05 * RATE)
        phase = 0.0
        for i in range(int((d - 0.1) * RATE)):
            t = i / RATE
            if name == "Police 1":
                f = 900.0 + 400.0 * math.sin(TAU * 0.4 * t)
            elif name == "Police 2":
                f = 900.0 + 500.0 * abs(math.sin(TAU * 3.0 * t))
            else:
                f = 960.0 if int(t / 0.65) % 2 == 0 else 770.0
            phase += TAU * f / RATE
            buf[first + i] += 0.3 * (math.sin(phase) + 0.3 * math.sin(3 * phase))
        fade(buf, 0.3, 0.3)
    elif name == "Car Screeching":
        tone(buf, 0.02, d - 0.05, 1800.0, 0.25, (1.0, 0.4, 0.2), vibrato=0.5, glide=-0.2, attack=0.05)
        noise(buf, 0.02, d - 0.05, 0.4, rng, cutoff=(3000, 3000), highpass=True, shape=lambda x: 1 - x)
    elif name in ("Jet Fly Over", "Jet Landing"):
        over = name == "Jet Fly Over"
        noise(buf, 0, d, 0.9, rng, cutoff=(300, 300), shape=lambda x: math.sin(math.pi * x) ** 2 if over else 1 - x)
        noise(buf, 0, d, 0.25, rng, cutoff=(3000, 1000) if over else (2000, 400), highpass=True,
              shape=lambda x: math.exp(-((x - 0.45) * 6) ** 2) if over else (1 - x) ** 2)
        sweep(buf, 0.5, d - 1.0, 1400.0, 900.0 if over else 500.0, 0.05)
    elif name == "Vehicle Idle":
        for t in repeat(1 / 28.0, d - 0.05):
            noise(buf, t, 0.03, 0.5, rng, cutoff=(250, 250), decay=0.01)
            tone(buf, t, 0.03, 55.0, 0.25, (1.0, 0.5), decay=0.01)
    elif name == "Helicopter":
        for t in repeat(1 / 11.0, d - 0.05):
            noise(buf, t, 0.07, 0.6, rng, cutoff=(900, 400), decay=0.02)
        tone(buf, 0, d, 110.0, 0.1, (1.0, 0.5, 0.3))
        fade(buf, 1.0, 1.5)
    elif name == "Thrush":
        t = 0.1
        while t < d - 0.3:
            f = rng.uniform(2500, 4000)
            sweep(buf, t, 0.08, f, f * rng.choice((0.7, 1.3)), 0.3)
            t += rng.uniform(0.1, 0.35)
    elif name == "Dog Bark":
        for t in (0.05, 0.55):
            voice(buf, t, 0.22, 380.0, 0.45, "a", glide=-0.3, vibrato=0.0)
            noise(buf, t, 0.2, 0.25, rng, cutoff=(1500, 800), decay=0.06)
    elif name == "Monkey":
        t = 0.1
        while t < d - 0.4:
            voice(buf, t, 0.2, rng.uniform(500, 800), 0.3, "o", glide=0.5, vibrato=0.0)
            t += 0.3
    elif name == "Mouse":
        for t in (0.05, 0.3, 0.6):
            sweep(buf, t, 0.15, 4000.0, 5500.0, 0.25, curve=2.0)
    elif name == "Sheep":
        voice(buf, 0.1, 1.1, 330.0, 0.35, "e", glide=-0.1, vibrato=1.2)
        voice(buf, 1.4, 1.0, 300.0, 0.35, "a", glide=-0.1, vibrato=1.2)
    elif name == "Rooster Crowing":
        for t, length, f, g in ((0.1, 0.3, 500.0, 0.3), (0.45, 0.3, 650.0, 0.2), (0.8, 1.6, 780.0, 0.1),
                                (2.45, 0.8, 700.0, -0.4)):
            voice(buf, t, length, f, 0.35, "o", glide=g, vibrato=0.3)
    elif name == "Hen":
        for t in (0.05, 0.25, 0.42, 0.7, 0.95):
            voice(buf, t, 0.12, 450.0, 0.35, "a", glide=-0.3, vibrato=0.0)
    elif name == "Crow":
        for t in (0.1, 0.9, 1.7):
            voice(buf, t, 0.5, 700.0, 0.3, "a", glide=-0.2, vibrato=0.0)
            noise(buf, t, 0.5, 0.3, rng, cutoff=(2500, 1500), shape=lambda x: math.sin(math.pi * x))
    elif name == "Flys":
        tone(buf, 0.1, d - 0.2, 210.0, 0.25, (1.0, 0.8, 0.6, 0.5, 0.4, 0.3), vibrato=1.0, tremolo=0.5, attack=0.3)
    else:
        raise SystemExit("no recipe for " + name)
    return buf


# ---- writing ----

def encode(buf, path, peak=0.89):
    """Normalises the samples to the peak and writes them as a mono MP3 through the ffmpeg command."""
    top = max(1e-9, max(abs(v) for v in buf))
    scale = peak / top * 32767.0
    pcm = struct.pack("<%dh" % len(buf), *(int(v * scale) for v in buf))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "s16le", "-ar", str(RATE),
                    "-ac", "1", "-i", "-", "-map_metadata", "-1", "-c:a", "libmp3lame", "-b:a", "24k",
                    "-fflags", "+bitexact", "-flags:a", "+bitexact", path],
                   input=pcm, check=True)


def job(entry):
    kind, folder, name, duration, root = entry
    if kind == "music":
        buf, path = music_track(name, duration), os.path.join(root, "music", folder, name + ".mp3")
    else:
        buf, path = sound_effect(name, duration), os.path.join(root, "soundfx", folder, name + ".mp3")
    encode(buf, path)
    return path


def write_resource_list(root):
    """sounds.qrc: every file under its catalogue path (":/music/v1/Love.mp3", ":/soundfx/people/Cheer.mp3")."""
    files = ["music/%s/%s.mp3" % (folder, name) for folder, name, _ in MUSIC]
    files += ["soundfx/%s/%s.mp3" % (folder, name) for folder, sounds in SOUNDFX.items() for name, _ in sounds]
    with open(os.path.join(root, "sounds.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/\">\n")
        qrc.writelines("        <file>%s</file>\n" % f for f in files)
        qrc.write("    </qresource>\n</RCC>\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    entries = [("music", folder, name, duration, root) for folder, name, duration in MUSIC]
    entries += [("soundfx", folder, name, duration, root)
                for folder, sounds in SOUNDFX.items() for name, duration in sounds]
    with multiprocessing.Pool(2) as pool:
        for path in pool.imap_unordered(job, entries):
            print(os.path.relpath(path, root))
    write_resource_list(root)


if __name__ == "__main__":
    main()
