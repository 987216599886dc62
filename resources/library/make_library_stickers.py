#!/usr/bin/env python3
"""Draws the built-in stickers of the media library (stickers/<folder>/Content/NN.png and stickers/<folder>/NN.png).

Every sticker is drawn here from a few shapes (discs, ellipses, rounded boxes, polygons, hearts, strokes, rings and
a stroke alphabet for the comic words), each measured by its signed distance so that edges come out smooth. The
pictures are 256 x 256 with a transparent background; beside each is its thumbnail, 96 x 96, for the grids. The
PNGs are written by hand (zlib, RGBA), so nothing beyond Python is needed.

    python3 make_library_stickers.py [output-directory]     (default: the directory of this script)
"""
import math
import multiprocessing
import os
import struct
import sys
import zlib

SIZE = 256
THUMB = 96

# ---- shapes: each gives the signed distance (pixels, negative inside) at a point, and its bounding box ----


class Shape:
    def __init__(self, dist, box):
        self.dist = dist
        self.box = box


def disc(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ring(cx, cy, r, width):
    return Shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2,
                 (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


def ellipse(cx, cy, rx, ry):
    def dist(x, y):
        dx, dy = (x - cx) / rx, (y - cy) / ry
        k = math.hypot(dx, dy)
        return (k - 1.0) * min(rx, ry)
    return Shape(dist, (cx - rx, cy - ry, cx + rx, cy + ry))


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def dist(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return Shape(dist, (x0, y0, x1, y1))


def segment(ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def dist(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
    w = width / 2
    return Shape(dist, (min(ax, bx) - w, min(ay, by) - w, max(ax, bx) + w, max(ay, by) + w))


def union(*shapes):
    def dist(x, y):
        # A shape whose box lies farther than the nearest shape so far cannot be nearer.
        best = 1e9
        for s in shapes:
            x0, y0, x1, y1 = s.box
            if max(x0 - x, x - x1, y0 - y, y - y1) < best:
                best = min(best, s.dist(x, y))
        return best
    return Shape(dist,
                 (min(s.box[0] for s in shapes), min(s.box[1] for s in shapes),
                  max(s.box[2] for s in shapes), max(s.box[3] for s in shapes)))


def subtract(shape, hole):
    return Shape(lambda x, y: max(shape.dist(x, y), -hole.dist(x, y)), shape.box)


def intersect(shape, mask):
    return Shape(lambda x, y: max(shape.dist(x, y), mask.dist(x, y)), shape.box)


def polyline(points, width):
    return union(*[segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)])


def polygon(points):
    n = len(points)

    def dist(x, y):
        best, inside = 1e9, False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[i - 1]
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ((dx * dx + dy * dy) or 1e-9)))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
            if (ay > y) != (by > y) and x < ax + (y - ay) * dx / dy:
                inside = not inside
        return -best if inside else best
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape(dist, (min(xs), min(ys), max(xs), max(ys)))


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners)


def heart(cx, cy, size):
    """A heart size wide, its notch at (cx, cy - size * 0.2): two discs over a point."""
    r = size * 0.27
    left, right = disc(cx - r * 0.95, cy - size * 0.12, r), disc(cx + r * 0.95, cy - size * 0.12, r)
    point = polygon([(cx - r * 1.85, cy - size * 0.02), (cx + r * 1.85, cy - size * 0.02), (cx, cy + size * 0.5)])
    return union(left, right, point)


def arc(cx, cy, r, start, end, width, steps=16):
    """A stroke along a circle from angle start to end (degrees, clockwise on screen from the +x axis)."""
    pts = [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
            cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
    return polyline(pts, width)


def moved(shape, dx, dy):
    return Shape(lambda x, y: shape.dist(x - dx, y - dy),
                 (shape.box[0] + dx, shape.box[1] + dy, shape.box[2] + dx, shape.box[3] + dy))


# ---- the stroke alphabet of the comic words: each letter a few strokes on a 4 x 6 grid ----

LETTERS = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(1, 4), (3, 4)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)], [(0, 0), (3, 0), (4, 1), (4, 2), (3, 3)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3), (2, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.5)], [(1.5, 2.5), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "P": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 3), (3, 6), (4, 0)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "!": [[(2, 0), (2, 4)], [(2, 5.8), (2, 6)]],
}


def word(text, cx, cy, height, width):
    """The word's strokes centred on (cx, cy), its letters height high, as one shape."""
    unit = height / 6.0
    advance = 5.5 * unit
    total = advance * len(text) - 1.5 * unit
    left, top = cx - total / 2, cy - height / 2
    strokes = []
    for i, letter in enumerate(text):
        for line in LETTERS[letter]:
            strokes.append(polyline([(left + i * advance + px * unit, top + py * unit) for px, py in line], width))
    return union(*strokes)


# ---- painting: layers of (shape, colour) composited over a transparent square ----

def render(layers, size=SIZE):
    pixels = bytearray(size * size * 4)
    for shape, (r, g, b, a) in layers:
        x0, y0, x1, y1 = shape.box
        for y in range(max(0, int(y0) - 2), min(size, int(y1) + 3)):
            row = y * size * 4
            for x in range(max(0, int(x0) - 2), min(size, int(x1) + 3)):
                cover = 0.5 - shape.dist(x + 0.5, y + 0.5)
                if cover <= 0:
                    continue
                alpha = min(1.0, cover) * a / 255.0
                i = row + x * 4
                da = pixels[i + 3] / 255.0
                out = alpha + da * (1 - alpha)
                for c, value in enumerate((r, g, b)):
                    pixels[i + c] = int(round((value * alpha + pixels[i + c] * da * (1 - alpha)) / out))
                pixels[i + 3] = int(round(out * 255))
    return pixels


def shrink(pixels, size, target):
    """A box-filtered smaller copy, colours weighted by their alpha."""
    out = bytearray(target * target * 4)
    scale = size / target
    for ty in range(target):
        for tx in range(target):
            sums, count = [0.0, 0.0, 0.0, 0.0], 0
            for y in range(int(ty * scale), int((ty + 1) * scale)):
                for x in range(int(tx * scale), int((tx + 1) * scale)):
                    i = (y * size + x) * 4
                    a = pixels[i + 3]
                    for c in range(3):
                        sums[c] += pixels[i + c] * a
                    sums[3] += a
                    count += 1
            i = (ty * target + tx) * 4
            if sums[3] > 0:
                for c in range(3):
                    out[i + c] = int(round(sums[c] / sums[3]))
            out[i + 3] = int(round(sums[3] / count))
    return out


def write_png(path, pixels, size):
    raw = b"".join(b"\x00" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---- colours ----

INK = (40, 30, 30, 255)
WHITE = (255, 255, 255, 255)
YELLOW = (255, 204, 40, 255)
ORANGE = (255, 140, 30, 255)
RED = (230, 40, 60, 255)
PINK = (255, 120, 170, 255)
BLUE = (60, 150, 240, 255)
GREEN = (80, 190, 90, 255)
PURPLE = (150, 80, 210, 255)
BROWN = (150, 90, 50, 255)
BLUSH = (255, 110, 120, 150)


def outlined(shape, colour, width=8):
    """The shape filled with colour inside a dark outline, as stickers are drawn."""
    return [(Shape(lambda x, y: shape.dist(x, y) - width, tuple(v - width if i < 2 else v + width
                                                                  for i, v in enumerate(shape.box))), INK),
            (shape, colour)]


# ---- the emoticons: a face, its eyes, its mouth and an extra ----

C = SIZE / 2


def eyes(kind):
    lx, rx, y = C - 38, C + 38, C - 22
    if kind == "dots":
        return [(disc(lx, y, 12), INK), (disc(rx, y, 12), INK)]
    if kind == "ovals":
        return [(ellipse(lx, y, 11, 18), INK), (ellipse(rx, y, 11, 18), INK)]
    if kind == "wink":
        return [(disc(lx, y, 12), INK), (arc(rx, y + 6, 16, 200, 340, 8), INK)]
    if kind == "happy":
        return [(arc(lx, y + 8, 16, 200, 340, 8), INK), (arc(rx, y + 8, 16, 200, 340, 8), INK)]
    if kind == "closed":
        return [(arc(lx, y - 6, 16, 20, 160, 8), INK), (arc(rx, y - 6, 16, 20, 160, 8), INK)]
    if kind == "hearts":
        return [(heart(lx, y + 4, 40), RED), (heart(rx, y + 4, 40), RED)]
    if kind == "stars":
        return [(star(lx, y, 22, 9), ORANGE), (star(rx, y, 22, 9), ORANGE)]
    if kind == "glasses":
        return [(union(box(lx - 30, y - 16, lx + 26, y + 16, 10), box(rx - 26, y - 16, rx + 30, y + 16, 10),
                       segment(lx, y - 10, rx, y - 10, 6)), INK),
                (segment(lx - 16, y - 6, lx - 4, y - 6, 5), (120, 120, 140, 255))]
    if kind == "cross":
        return [(union(segment(lx - 11, y - 11, lx + 11, y + 11, 7), segment(lx - 11, y + 11, lx + 11, y - 11, 7)), INK),
                (union(segment(rx - 11, y - 11, rx + 11, y + 11, 7), segment(rx - 11, y + 11, rx + 11, y - 11, 7)), INK)]
    if kind == "wide":
        return [(disc(lx, y, 20), WHITE), (disc(rx, y, 20), WHITE), (disc(lx, y, 9), INK), (disc(rx, y, 9), INK),
                (ring(lx, y, 20, 4), INK), (ring(rx, y, 20, 4), INK)]
    raise ValueError(kind)


def mouth(kind):
    y = C + 38
    if kind == "smile":
        return [(arc(C, y - 34, 44, 30, 150, 9), INK)]
    if kind == "grin":
        shape = intersect(disc(C, y - 26, 52), box(C - 60, y - 12, C + 60, y + 40))
        return [(shape, INK), (intersect(disc(C, y - 26, 44), box(C - 50, y - 6, C + 50, y + 6)), WHITE)]
    if kind == "frown":
        return [(arc(C, y + 30, 40, 215, 325, 9), INK)]
    if kind == "open":
        return [(ellipse(C, y + 2, 18, 24), INK)]
    if kind == "flat":
        return [(segment(C - 34, y, C + 34, y, 9), INK)]
    if kind == "tongue":
        return [(arc(C, y - 34, 44, 30, 150, 9), INK), (ellipse(C + 10, y + 16, 16, 20), RED),
                (segment(C + 10, y + 6, C + 10, y + 22, 3), (180, 20, 40, 255))]
    if kind == "kiss":
        return [(union(arc(C - 4, y - 8, 12, -90, 90, 7), arc(C - 4, y + 14, 12, -90, 90, 7)), INK),
                (heart(C + 50, y - 8, 30), RED)]
    if kind == "wavy":
        return [(polyline([(C - 40, y + 4), (C - 24, y - 6), (C - 8, y + 4), (C + 8, y - 6), (C + 24, y + 4),
                           (C + 40, y - 6)], 8), INK)]
    if kind == "teeth":
        return [(box(C - 44, y - 18, C + 44, y + 18, 12), INK), (box(C - 38, y - 12, C + 38, y + 12, 7), WHITE),
                (union(segment(C - 12, y - 12, C - 12, y + 12, 4), segment(C + 12, y - 12, C + 12, y + 12, 4),
                       segment(C - 38, y, C + 38, y, 4)), INK)]
    raise ValueError(kind)


def extra(kind):
    if kind == "":
        return []
    if kind == "tears":
        return [(union(disc(C - 40, C + 16, 10), polygon([(C - 50, C + 14), (C - 30, C + 14), (C - 40, C - 6)])), BLUE),
                (union(disc(C + 40, C + 16, 10), polygon([(C + 30, C + 14), (C + 50, C + 14), (C + 40, C - 6)])), BLUE)]
    if kind == "blush":
        return [(ellipse(C - 62, C + 14, 18, 10), BLUSH), (ellipse(C + 62, C + 14, 18, 10), BLUSH)]
    if kind == "brows":
        return [(segment(C - 60, C - 56, C - 20, C - 40, 9), INK), (segment(C + 60, C - 56, C + 20, C - 40, 9), INK)]
    if kind == "raised":
        return [(arc(C - 38, C - 38, 22, 210, 330, 7), INK), (segment(C + 18, C - 52, C + 58, C - 52, 7), INK)]
    if kind == "sweat":
        return [(union(disc(C + 78, C - 40, 12), polygon([(C + 66, C - 44), (C + 90, C - 44), (C + 78, C - 72)])), BLUE)]
    if kind == "zzz":
        return [(word("Z", C + 90, C - 96, 26, 6), BLUE), (word("Z", C + 112, C - 122, 18, 5), BLUE)]
    if kind == "horns":
        return [(polygon([(C - 80, C - 60), (C - 44, C - 86), (C - 96, C - 118)]), PURPLE),
                (polygon([(C + 80, C - 60), (C + 44, C - 86), (C + 96, C - 118)]), PURPLE)]
    if kind == "halo":
        return [(subtract(ellipse(C, C - 108, 56, 14), ellipse(C, C - 108, 42, 6)), YELLOW)]
    raise ValueError(kind)


def emoticon(face, eye, mouth_kind, extra_kind=""):
    layers = []
    if extra_kind == "horns":
        layers += extra("horns")
    layers += outlined(disc(C, C, 100), face, 8)
    layers += [(ellipse(C - 36, C - 58, 26, 14), (255, 255, 255, 70))]
    layers += eyes(eye) + mouth(mouth_kind)
    if extra_kind not in ("", "horns"):
        layers += extra(extra_kind)
    return layers


EMOTICONS = [
    (YELLOW, "dots", "smile"), (YELLOW, "happy", "grin"), (YELLOW, "wink", "tongue"), (YELLOW, "dots", "frown", "tears"),
    (YELLOW, "wide", "open"), (YELLOW, "hearts", "smile"), (YELLOW, "glasses", "smile"), (YELLOW, "closed", "grin", "tears"),
    ((250, 90, 60, 255), "dots", "flat", "brows"), (YELLOW, "closed", "kiss", "blush"), (YELLOW, "dots", "flat"),
    (YELLOW, "closed", "open", "zzz"), (YELLOW, "ovals", "wavy", "raised"), (YELLOW, "stars", "grin"),
    (YELLOW, "happy", "smile", "blush"), ((190, 110, 230, 255), "dots", "grin", "horns"), (YELLOW, "wide", "flat", "sweat"),
    ((150, 210, 90, 255), "cross", "wavy"), (YELLOW, "dots", "teeth"), (YELLOW, "happy", "smile", "halo"),
    (YELLOW, "glasses", "flat"), (YELLOW, "ovals", "smile"), (YELLOW, "wink", "kiss"), (YELLOW, "closed", "frown", "sweat"),
    ((255, 170, 60, 255), "ovals", "teeth", "blush"),
]


# ---- the party pictures ----

def balloon(colour, dx=0.0, dy=0.0, size=1.0):
    cx, cy = C + dx, C - 30 + dy
    body = ellipse(cx, cy, 62 * size, 76 * size)
    knot = polygon([(cx - 10 * size, cy + 84 * size), (cx + 10 * size, cy + 84 * size), (cx, cy + 72 * size)])
    string = polyline([(cx, cy + 84 * size), (cx - 10, cy + 110 * size), (cx + 8, cy + 130 * size),
                       (cx, cy + 150 * size)], 4)
    return [(string, INK)] + outlined(union(body, knot), colour, 6) + [(ellipse(cx - 24 * size, cy - 30 * size,
                                                                                12 * size, 20 * size), (255, 255, 255, 110))]


def party(n):
    if n == 1:
        return balloon(RED)
    if n == 2:
        return balloon(BLUE, -40, 10, 0.8) + balloon(YELLOW, 40, 0, 0.8) + balloon(RED, 0, -20, 0.8)
    if n == 3:  # a cake with candles
        layers = outlined(box(C - 90, C - 10, C + 90, C + 90, 14), (250, 200, 220, 255), 7)
        layers += [(box(C - 90, C + 20, C + 90, C + 34), (200, 90, 130, 255))]
        for x in (-50, 0, 50):
            layers += outlined(box(C + x - 8, C - 70, C + x + 8, C - 10, 3), BLUE, 5)
            layers += [(ellipse(C + x, C - 86, 9, 15), ORANGE), (ellipse(C + x, C - 82, 4, 7), YELLOW)]
        return layers
    if n == 4:  # a gift box
        layers = outlined(box(C - 80, C - 30, C + 80, C + 90, 8), RED, 7)
        layers += outlined(box(C - 90, C - 60, C + 90, C - 20, 8), (250, 70, 90, 255), 7)
        layers += [(box(C - 14, C - 60, C + 14, C + 90), YELLOW)]
        layers += outlined(union(ellipse(C - 30, C - 80, 30, 18), ellipse(C + 30, C - 80, 30, 18)), YELLOW, 6)
        return layers
    if n == 5:  # a party hat
        layers = outlined(polygon([(C, C - 110), (C - 70, C + 80), (C + 70, C + 80)]), PURPLE, 7)
        layers += [(intersect(union(*[segment(C - 90, C + y, C + 90, C + y - 60, 12) for y in (-20, 30, 80)]),
                              polygon([(C, C - 110), (C - 70, C + 80), (C + 70, C + 80)])), YELLOW)]
        layers += outlined(disc(C, C - 110, 16), PINK, 5)
        return layers
    if n == 6:  # confetti
        layers = []
        colours = [RED, BLUE, YELLOW, GREEN, PURPLE, PINK, ORANGE]
        for i in range(18):
            a = i * 2.4
            r = 30 + (i * 37) % 90
            x, y = C + r * math.cos(a), C + r * math.sin(a)
            layers.append((segment(x - 10 * math.cos(a * 3), y - 10 * math.sin(a * 3),
                                   x + 10 * math.cos(a * 3), y + 10 * math.sin(a * 3), 10), colours[i % 7]))
        return layers
    if n == 7:  # a star
        return outlined(star(C, C + 8, 110, 46), YELLOW, 8)
    if n == 8:  # fireworks
        layers = []
        for i in range(12):
            a = math.radians(i * 30)
            layers.append((segment(C + 30 * math.cos(a), C + 30 * math.sin(a), C + 100 * math.cos(a),
                                   C + 100 * math.sin(a), 10), [RED, YELLOW, BLUE][i % 3]))
            layers.append((disc(C + 112 * math.cos(a), C + 112 * math.sin(a), 8), [RED, YELLOW, BLUE][i % 3]))
        return layers + [(disc(C, C, 14), ORANGE)]
    if n == 9:  # a glass of bubbly
        glass = union(polygon([(C - 50, C - 100), (C + 50, C - 100), (C + 10, C + 10), (C - 10, C + 10)]),
                      box(C - 8, C, C + 8, C + 80), box(C - 50, C + 76, C + 50, C + 92, 6))
        layers = outlined(glass, (220, 235, 245, 255), 6)
        layers += [(polygon([(C - 40, C - 80), (C + 40, C - 80), (C + 8, C + 2), (C - 8, C + 2)]), (250, 215, 90, 255))]
        layers += [(disc(C - 10, C - 50, 6), WHITE), (disc(C + 12, C - 30, 5), WHITE), (disc(C, C - 66, 4), WHITE)]
        return layers
    if n == 10:  # a music note
        note = union(ellipse(C - 40, C + 60, 36, 26), ellipse(C + 60, C + 40, 36, 26), box(C - 10, C - 100, C + 4, C + 60),
                     box(C + 90, C - 120, C + 104, C + 40), polygon([(C - 10, C - 100), (C + 104, C - 120),
                                                                    (C + 104, C - 90), (C - 10, C - 70)]))
        return outlined(note, BLUE, 7)
    if n == 11:  # a disco ball
        layers = [(segment(C, 0, C, C - 90, 4), INK)] + outlined(disc(C, C + 10, 96), (190, 200, 215, 255), 6)
        for i in range(-4, 5):
            layers.append((intersect(segment(C - 120, C + 10 + i * 22, C + 120, C + 10 + i * 22, 3),
                                     disc(C, C + 10, 96)), (120, 130, 150, 255)))
            layers.append((intersect(segment(C + i * 22, C - 100, C + i * 22, C + 120, 3), disc(C, C + 10, 96)),
                           (120, 130, 150, 255)))
        return layers + [(star(C - 40, C - 30, 22, 6, 4, 0), WHITE)]
    if n == 12:  # a party horn
        horn = polygon([(C - 110, C - 10), (C + 60, C - 40), (C + 60, C + 40), (C - 110, C + 10)])
        layers = outlined(union(horn, ellipse(C + 70, C, 20, 50)), ORANGE, 6)
        layers += [(union(segment(C - 40, C - 30, C - 40, C + 30, 10), segment(C + 10, C - 40, C + 10, C + 40, 10)), RED)]
        return layers + [(polyline([(C + 100, C - 40), (C + 120, C - 60)], 6), INK),
                         (polyline([(C + 104, C), (C + 124, C)], 6), INK), (polyline([(C + 100, C + 40), (C + 120, C + 60)], 6), INK)]
    if n == 13:  # a crown
        crown = polygon([(C - 100, C + 60), (C - 100, C - 60), (C - 50, C), (C, C - 90), (C + 50, C), (C + 100, C - 60),
                         (C + 100, C + 60)])
        return outlined(crown, YELLOW, 7) + [(disc(C, C + 30, 14), RED), (disc(C - 56, C + 34, 10), BLUE),
                                            (disc(C + 56, C + 34, 10), GREEN)]
    if n == 14:  # a wrapped sweet
        layers = outlined(union(polygon([(C - 110, C - 40), (C - 50, C), (C - 110, C + 40)]),
                                polygon([(C + 110, C - 40), (C + 50, C), (C + 110, C + 40)])), PINK, 6)
        return layers + outlined(disc(C, C, 56), RED, 6) + [(arc(C, C, 34, 200, 300, 8), (255, 255, 255, 150))]
    if n == 15:  # bunting
        layers = [(polyline([(10, C - 70), (C, C - 40), (SIZE - 10, C - 70)], 5), INK)]
        colours = [RED, YELLOW, BLUE, GREEN, PURPLE]
        for i in range(5):
            x = 30 + i * 49
            top = C - 70 + (30 * (x / C) if x < C else 30 * ((SIZE - x) / C))
            layers += outlined(polygon([(x - 22, top), (x + 22, top + 2), (x, top + 70)]), colours[i], 4)
        return layers
    if n == 16:  # a lantern
        layers = [(segment(C, 10, C, C - 90, 4), INK)] + outlined(ellipse(C, C, 80, 90), RED, 7)
        for dx in (-40, 0, 40):
            layers.append((ellipse(C + dx, C, 4 + abs(dx) * 0.1, 86), (200, 20, 40, 255)))
        return layers + outlined(box(C - 40, C - 104, C + 40, C - 84, 4), YELLOW, 4) + \
            outlined(box(C - 40, C + 84, C + 40, C + 104, 4), YELLOW, 4)
    if n == 17:  # a cupcake
        layers = outlined(polygon([(C - 70, C), (C + 70, C), (C + 50, C + 100), (C - 50, C + 100)]), BLUE, 6)
        layers += outlined(union(disc(C - 40, C - 10, 40), disc(C + 40, C - 10, 40), disc(C, C - 50, 48)), PINK, 6)
        return layers + outlined(disc(C, C - 104, 16), RED, 5)
    if n == 18:  # a bow
        bow = union(polygon([(C, C), (C - 110, C - 60), (C - 110, C + 60)]), polygon([(C, C), (C + 110, C - 60), (C + 110, C + 60)]))
        return outlined(bow, PINK, 7) + outlined(disc(C, C, 26), RED, 6)
    if n == 19:  # a sun
        rays = union(*[segment(C + 70 * math.cos(math.radians(a)), C + 70 * math.sin(math.radians(a)),
                               C + 116 * math.cos(math.radians(a)), C + 116 * math.sin(math.radians(a)), 14)
                       for a in range(0, 360, 30)])
        return [(rays, ORANGE)] + outlined(disc(C, C, 60), YELLOW, 6) + eyes("happy") + \
            [(arc(C, C + 4, 30, 30, 150, 7), INK)]
    raise ValueError(n)


# ---- love ----

def love(n):
    if n == 1:
        return outlined(heart(C, C - 10, 220), RED, 8) + [(ellipse(C - 50, C - 60, 20, 12), (255, 255, 255, 110))]
    if n == 2:
        return outlined(heart(C - 40, C - 30, 150), PINK, 7) + outlined(heart(C + 40, C + 10, 150), RED, 7)
    if n == 3:  # a heart pierced by an arrow
        return [(segment(C - 120, C + 60, C + 110, C - 70, 8), BROWN)] + outlined(heart(C, C - 10, 180), RED, 7) + \
            [(segment(C + 40, C - 20, C + 110, C - 70, 8), BROWN),
             (polygon([(C + 120, C - 76), (C + 90, C - 74), (C + 110, C - 50)]), INK),
             (union(segment(C - 120, C + 60, C - 130, C + 40, 6), segment(C - 120, C + 60, C - 100, C + 70, 6)), INK)]
    if n == 4:  # a broken heart
        crack = polygon([(C - 4, C - 70), (C + 16, C - 30), (C - 10, C + 10), (C + 10, C + 50), (C, C + 100),
                         (C + 20, C + 100), (C + 30, C + 50), (C + 10, C + 10), (C + 36, C - 30), (C + 16, C - 70)])
        return outlined(subtract(heart(C, C - 10, 220), crack), RED, 8)
    if n == 5:  # a heart balloon
        layers = [(polyline([(C, C + 80), (C - 14, C + 104), (C + 10, C + 124)], 4), INK)]
        return layers + outlined(heart(C, C - 14, 180), PINK, 7)
    if n == 6:  # a ring
        return outlined(ring(C, C + 30, 70, 18), YELLOW, 6) + \
            outlined(polygon([(C - 30, C - 60), (C + 30, C - 60), (C + 44, C - 80), (C, C - 120), (C - 44, C - 80)]),
                     (150, 220, 250, 255), 5)
    if n == 7:  # a rose
        layers = [(segment(C, C + 20, C + 10, C + 124, 10), GREEN), (ellipse(C + 36, C + 80, 26, 12), GREEN)]
        layers += outlined(union(disc(C, C - 30, 60), disc(C - 44, C - 6, 36), disc(C + 44, C - 6, 36)), RED, 6)
        return layers + [(arc(C, C - 30, 34, 180, 520, 6, 32), (170, 20, 40, 255))]
    if n == 8:  # a love letter
        layers = outlined(box(C - 110, C - 70, C + 110, C + 80, 8), WHITE, 7)
        layers += [(polyline([(C - 110, C - 66), (C, C + 10), (C + 110, C - 66)], 7), INK)]
        return layers + outlined(heart(C, C + 10, 70), RED, 5)
    if n == 9:  # lips
        upper = union(ellipse(C - 40, C - 10, 60, 30), ellipse(C + 40, C - 10, 60, 30))
        lower = ellipse(C, C + 20, 96, 40)
        return outlined(union(upper, lower), RED, 7) + [(segment(C - 84, C + 6, C + 84, C + 6, 6), (150, 10, 30, 255))]
    if n == 10:  # a heart outline with sparkles
        return [(subtract(heart(C, C - 10, 220), heart(C, C - 4, 150)), RED)] + \
            [(star(C + 90, C - 90, 26, 6, 4, 0), YELLOW), (star(C - 96, C + 70, 18, 5, 4, 0), YELLOW)]
    if n == 11:  # three hearts rising
        return outlined(heart(C - 60, C + 50, 110), PINK, 6) + outlined(heart(C + 50, C + 10, 130), RED, 6) + \
            outlined(heart(C - 10, C - 70, 90), (255, 80, 120, 255), 6)
    raise ValueError(n)


# ---- comic words: a burst behind a word drawn in thick strokes ----

COMIC_WORDS = [("WOW", YELLOW, RED), ("BOOM", ORANGE, YELLOW), ("POW", RED, YELLOW), ("ZAP", BLUE, YELLOW),
               ("BANG", YELLOW, RED), ("OMG", PINK, WHITE), ("LOL", GREEN, YELLOW), ("YAY", PURPLE, YELLOW),
               ("OOPS", ORANGE, WHITE), ("WHAM", RED, WHITE), ("BAM", YELLOW, BLUE), ("HAHA", GREEN, WHITE),
               ("COOL", BLUE, WHITE), ("YES!", GREEN, YELLOW), ("NO!", RED, WHITE), ("KAPOW", YELLOW, RED)]


def comic(n):
    text, burst, letters = COMIC_WORDS[n - 1]
    layers = outlined(star(C, C, 116, 80, 14, -90 + n * 7), burst, 6)
    height = 64 if len(text) <= 3 else (52 if len(text) == 4 else 40)
    shape = word(text, C, C, height, 16)
    return layers + [(Shape(lambda x, y: shape.dist(x, y) - 7, shape.box), INK), (shape, letters)]


CATALOGUE = [("emoticons", len(EMOTICONS), lambda n: emoticon(*EMOTICONS[n - 1])),
             ("party", 19, party), ("love", 11, love), ("comic_words", len(COMIC_WORDS), comic)]


def draw(job):
    folder, n, root = job
    painter = dict((name, paint) for name, _, paint in CATALOGUE)[folder]
    pixels = render(painter(n))
    write_png(os.path.join(root, "stickers", folder, "Content", "%02d.png" % n), pixels, SIZE)
    write_png(os.path.join(root, "stickers", folder, "%02d.png" % n), shrink(pixels, SIZE, THUMB), THUMB)
    return "stickers/%s/Content/%02d.png" % (folder, n), "stickers/%s/%02d.png" % (folder, n)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    jobs = []
    for folder, count, _ in CATALOGUE:
        os.makedirs(os.path.join(root, "stickers", folder, "Content"), exist_ok=True)
        jobs += [(folder, n, root) for n in range(1, count + 1)]
    with multiprocessing.Pool(2) as pool:
        files = [name for pair in pool.map(draw, jobs) for name in pair]
    with open(os.path.join(root, "stickers.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/\">\n")
        for name in files:
            qrc.write("        <file>%s</file>\n" % name)
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
