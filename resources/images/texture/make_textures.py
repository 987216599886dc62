#!/usr/bin/env python3
"""Writes the sixteen pattern pictures of the drawing tools, 01.svg to 16.svg, into this script's folder.

Each is a 512 x 512 tile that repeats seamlessly: the canvas textures its strokes with it (scaled to fit the canvas)
and the paint popup's pattern grid shows it. The drawings are made here, from plain geometry and a fixed random
seed, so a run writes the same files as the last one; the files are committed with this script.
    usage: python3 resources/images/texture/make_textures.py
"""
import math
import os
import random

SIZE = 512


def svg(body, background):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<rect width="%d" height="%d" fill="%s"/>%s</svg>\n'
            % (SIZE, SIZE, SIZE, SIZE, SIZE, SIZE, background, body))


def wrapped(x, y, r, draw):
    """draw(x, y) at the point and at its copies across the tile's edges that a shape of radius r reaches."""
    out = []
    for dx in (-SIZE, 0, SIZE):
        for dy in (-SIZE, 0, SIZE):
            px, py = x + dx, y + dy
            if -r <= px <= SIZE + r and -r <= py <= SIZE + r:
                out.append(draw(px, py))
    return ''.join(out)


def f(v):
    return ('%.2f' % v).rstrip('0').rstrip('.')


def rainbow_stripes():
    colors = ['#ff3b30', '#ff9500', '#ffcc00', '#34c759', '#00c7be', '#007aff', '#af52de', '#ff2d55']
    band = SIZE / len(colors) / 2
    body = []
    # Diagonal bands: a period of SIZE / 2 along both axes keeps the tile seamless.
    for i in range(-2 * len(colors), 4 * len(colors)):
        x = i * band
        body.append('<polygon points="%s,0 %s,0 %s,%d %s,%d" fill="%s"/>'
                    % (f(x), f(x + band), f(x + band - SIZE), SIZE, f(x - SIZE), SIZE, colors[i % len(colors)]))
    return svg(''.join(body), '#ffffff')


def polka_dots():
    body = []
    step = 64
    for row in range(SIZE // step):
        for col in range(SIZE // step):
            x = col * step + (step / 2 if row % 2 else 0) + step / 4
            y = row * step + step / 2
            body.append(wrapped(x, y, 18, lambda px, py: '<circle cx="%s" cy="%s" r="18" fill="#ff5c8a"/>'
                                % (f(px), f(py))))
    return svg(''.join(body), '#fff1f5')


def checkerboard():
    step = 64
    body = ''.join('<rect x="%d" y="%d" width="%d" height="%d" fill="#1f6feb"/>' % (c * step, r * step, step, step)
                   for r in range(SIZE // step) for c in range(SIZE // step) if (r + c) % 2 == 0)
    return svg(body, '#ffd33d')


def waves():
    body = []
    colors = ['#0a84ff', '#64d2ff', '#5e5ce6', '#30b0c7']
    height = 32
    for i in range(SIZE // height + 1):
        y = i * height
        points = ['M0,%s' % f(y)]
        for x in range(0, SIZE + 1, 8):
            points.append('L%d,%s' % (x, f(y + 10 * math.sin(2 * math.pi * x / 128))))
        points.append('L%d,%d L0,%d Z' % (SIZE, y + height + 12, y + height + 12))
        body.append('<path d="%s" fill="%s"/>' % (' '.join(points), colors[i % len(colors)]))
    return svg(''.join(body), '#0a84ff')


def star_path(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    corners = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = turn + k * math.pi / points
        corners.append('%s,%s' % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return 'M' + ' L'.join(corners) + ' Z'


def stars():
    body = []
    step = 128
    for row in range(SIZE // step):
        for col in range(SIZE // step):
            x = col * step + (step / 2 if row % 2 else 0) + step / 4
            y = row * step + step / 2
            body.append(wrapped(x, y, 40, lambda px, py: '<path d="%s" fill="#ffd60a"/>'
                                % star_path(px, py, 40, 16)))
    return svg(''.join(body), '#1c1c6b')


def chevrons():
    body = []
    colors = ['#ff6b6b', '#ffffff', '#4ecdc4', '#ffffff']
    height = 32
    width = 64
    for i in range(-1, SIZE // height + 1):
        y = i * height
        d = ['M0,%d' % y]
        for x in range(0, SIZE + 1, width):
            d.append('L%d,%d L%d,%d' % (x + width // 2, y + height, x + width, y))
        d.append('L%d,%d L0,%d Z' % (SIZE, y + 2 * height, y + 2 * height))
        body.append('<path d="%s" fill="%s"/>' % (' '.join(d), colors[i % len(colors)]))
    return svg(''.join(body), '#ffffff')


def rings():
    body = []
    colors = ['#ff9f0a', '#ff375f']
    for cx, cy in ((128, 128), (384, 384), (384, 128), (128, 384)):
        for r in range(120, 0, -20):
            body.append(wrapped(cx, cy, r, lambda px, py, r=r: '<circle cx="%d" cy="%d" r="%d" fill="%s"/>'
                                % (px, py, r, colors[(r // 20) % 2])))
    return svg(''.join(body), '#ff9f0a')


def tartan():
    body = []
    for offset, width, color in ((0, 96, '#b3261e'), (160, 32, '#1b5e20'), (256, 96, '#b3261e'), (416, 32, '#0d47a1'),
                                 (120, 8, '#fdd835'), (376, 8, '#fdd835')):
        body.append('<rect x="%d" y="0" width="%d" height="%d" fill="%s" opacity="0.7"/>'
                    % (offset, width, SIZE, color))
        body.append('<rect x="0" y="%d" width="%d" height="%d" fill="%s" opacity="0.7"/>'
                    % (offset, SIZE, width, color))
    return svg(''.join(body), '#263238')


def bricks():
    body = []
    height = 32
    width = 64
    for row in range(SIZE // height):
        shift = width / 2 if row % 2 else 0
        for col in range(-1, SIZE // width + 1):
            x = col * width + shift
            body.append('<rect x="%s" y="%d" width="%d" height="%d" rx="3" fill="%s"/>'
                        % (f(x + 2), row * height + 2, width - 4, height - 4,
                           ['#b5523b', '#a4462f', '#c0603f'][(row * 7 + col) % 3]))
    return svg(''.join(body), '#e8dccd')


def honeycomb():
    body = []
    r = 34
    # Nine columns and an even number of rows (every other one shifted by half a column) tile 512 seamlessly.
    cols, rows = 9, 10
    dx = SIZE / cols
    dy = SIZE / rows
    for row in range(-1, rows + 1):
        for col in range(-1, cols + 1):
            cx = col * dx + (dx / 2 if row % 2 else 0)
            cy = row * dy
            corners = ' '.join('%s,%s' % (f(cx + (r - 4) * math.cos(math.pi / 6 + k * math.pi / 3)),
                                          f(cy + (r - 4) * math.sin(math.pi / 6 + k * math.pi / 3)))
                               for k in range(6))
            body.append('<polygon points="%s" fill="%s"/>'
                        % (corners, ['#ffc107', '#ffb300', '#ffca28'][(row + col) % 3]))
    return svg(''.join(body), '#5d4037')


def confetti():
    rng = random.Random(11)
    colors = ['#ff3b30', '#ffcc00', '#34c759', '#007aff', '#af52de', '#ff9500']
    body = []
    for _ in range(140):
        x, y = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        w, h, a = rng.uniform(8, 22), rng.uniform(4, 9), rng.uniform(0, 180)
        color = rng.choice(colors)
        body.append(wrapped(x, y, 24, lambda px, py: '<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="%s" '
                            'transform="rotate(%s %s %s)"/>' % (f(px - w / 2), f(py - h / 2), f(w), f(h), color,
                                                                f(a), f(px), f(py))))
    return svg(''.join(body), '#ffffff')


def rainbow_bands():
    stops = ''.join('<stop offset="%s" stop-color="%s"/>' % (f(i / 6), c) for i, c in enumerate(
        ['#ff0000', '#ffff00', '#00ff00', '#00ffff', '#0000ff', '#ff00ff', '#ff0000']))
    body = ('<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">%s</linearGradient></defs>'
            '<rect width="%d" height="%d" fill="url(#g)"/>' % (stops, SIZE, SIZE))
    return svg(body, '#ff0000')


def leopard():
    rng = random.Random(5)
    body = []
    for _ in range(60):
        x, y = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        rx, ry, a = rng.uniform(14, 26), rng.uniform(10, 18), rng.uniform(0, 180)
        body.append(wrapped(x, y, 30, lambda px, py: '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" '
                            'stroke="#3e2723" stroke-width="6" stroke-dasharray="22 8" transform="rotate(%s %s %s)"/>'
                            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8d5524" transform="rotate(%s %s %s)"/>'
                            % (f(px), f(py), f(rx), f(ry), f(a), f(px), f(py), f(px), f(py), f(rx - 5), f(ry - 5),
                               f(a), f(px), f(py))))
    return svg(''.join(body), '#e0a458')


def triangles():
    rng = random.Random(3)
    colors = ['#00897b', '#26a69a', '#4db6ac', '#00695c', '#80cbc4']
    step = 64
    body = []
    for row in range(SIZE // step):
        for col in range(SIZE // step):
            x, y = col * step, row * step
            body.append('<polygon points="%d,%d %d,%d %d,%d" fill="%s"/>'
                        % (x, y, x + step, y, x, y + step, rng.choice(colors)))
            body.append('<polygon points="%d,%d %d,%d %d,%d" fill="%s"/>'
                        % (x + step, y, x + step, y + step, x, y + step, rng.choice(colors)))
    return svg(''.join(body), '#00897b')


def scales():
    body = []
    r = 32
    for row in range(-1, SIZE // (r // 2) + 2):
        shift = r if row % 2 else 0
        for col in range(-1, SIZE // (2 * r) + 2):
            cx = col * 2 * r + shift
            cy = row * r // 2
            body.append('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="#004d40" stroke-width="3"/>'
                        % (cx, cy, r - 1, ['#26c6da', '#00acc1'][row % 2]))
    return svg(''.join(body), '#006064')


def sparkles():
    rng = random.Random(17)
    body = []
    for _ in range(90):
        x, y = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        outer = rng.uniform(5, 16)
        color = rng.choice(['#fff59d', '#ffffff', '#ffe082'])
        body.append(wrapped(x, y, outer, lambda px, py: '<path d="%s" fill="%s"/>'
                            % (star_path(px, py, outer, outer / 4, 4, 0), color)))
    return svg(''.join(body), '#0d1b4c')


TEXTURES = [rainbow_stripes, polka_dots, checkerboard, waves, stars, chevrons, rings, tartan, bricks, honeycomb,
            confetti, rainbow_bands, leopard, triangles, scales, sparkles]


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for number, make in enumerate(TEXTURES, start=1):
        with open(os.path.join(folder, '%02d.svg' % number), 'w') as out:
            out.write(make())


if __name__ == '__main__':
    main()
