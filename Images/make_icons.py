#!/usr/bin/env python3
"""Draws the program's icons (Tarnel.ico, Check.ico, Point.ico) and writes them as 32-bit
Windows icon files. Run from this folder; the .ico files it writes are committed beside it."""
import math
import struct

SS = 4  # samples per pixel and axis, for smooth edges


def render(size, shade):
    """shade(x, y) -> (r, g, b, a) for a point in the unit square; returns rows of RGBA."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) / size
                    y = (py + (sy + 0.5) / SS) / size
                    r, g, b, a = shade(x, y)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SS * SS
            a = acc[3] / n
            if a > 0:
                row.append((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                            round(a * 255)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def seg_dist(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def tarnel(x, y):
    # A disc cut into air, water and soil bands, with a drop of chemical above the water line.
    d = math.hypot(x - 0.5, y - 0.5)
    if d > 0.47:
        return (0, 0, 0, 0)
    if d > 0.43:
        return (20, 50, 60, 1)
    if math.hypot(x - 0.62, y - 0.36) < 0.09:
        return (230, 120, 20, 1)
    if y < 0.52:
        return (150, 200, 240, 1)
    if y < 0.72:
        return (30, 100, 180, 1)
    return (120, 80, 40, 1)


def check(x, y):
    d = min(seg_dist(x, y, 0.18, 0.52, 0.40, 0.76), seg_dist(x, y, 0.40, 0.76, 0.84, 0.22))
    if d < 0.075:
        return (20, 140, 40, 1)
    return (0, 0, 0, 0)


def point(x, y):
    # A right-pointing arrow head: the current step.
    inside = x >= 0.25 and x <= 0.80 and abs(y - 0.5) <= (0.80 - x) * 0.62
    if inside:
        return (200, 40, 30, 1)
    return (0, 0, 0, 0)


def ico(images):
    header = struct.pack('<HHH', 0, 1, len(images))
    entries = b''
    blobs = b''
    offset = 6 + 16 * len(images)
    for rows in images:
        size = len(rows)
        bmp = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        for row in reversed(rows):
            for r, g, b, a in row:
                bmp += bytes((b, g, r, a))
        mask_row = ((size + 31) // 32) * 4
        for row in reversed(rows):
            bits = bytearray(mask_row)
            for i, (_, _, _, a) in enumerate(row):
                if a == 0:
                    bits[i // 8] |= 0x80 >> (i % 8)
            bmp += bytes(bits)
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(bmp), offset)
        blobs += bmp
        offset += len(bmp)
    return header + entries + blobs


for name, shade, sizes in (('Tarnel.ico', tarnel, (32, 16)), ('Check.ico', check, (32,)),
                           ('Point.ico', point, (32,))):
    with open(name, 'wb') as f:
        f.write(ico([render(s, shade) for s in sizes]))
