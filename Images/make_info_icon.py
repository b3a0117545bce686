#!/usr/bin/env python3
"""Draws W95Info.ico, the information sign of the confirmation windows (a blue disc with a white
"i"), and writes it as a 32 x 32, 32-bit icon file. Run from this folder."""
import math
import struct

SIZE = 32
SS = 4  # samples per pixel and axis


def shade(x, y):
    """Colour (r, g, b, a) at a point of the unit square."""
    d = math.hypot(x - 0.5, y - 0.5)
    if d > 0.47:
        return (0, 0, 0, 0)
    if d > 0.43:
        return (20, 50, 140, 1)  # dark rim
    # the letter: a dot and a stem with a small foot
    if math.hypot(x - 0.5, y - 0.27) < 0.075:
        return (255, 255, 255, 1)
    if 0.44 <= x <= 0.56 and 0.40 <= y <= 0.76:
        return (255, 255, 255, 1)
    if 0.38 <= x <= 0.62 and 0.71 <= y <= 0.77:
        return (255, 255, 255, 1)
    if 0.38 <= x <= 0.50 and 0.40 <= y <= 0.45:
        return (255, 255, 255, 1)
    light = 1.0 - 0.5 * y
    return (int(40 * light), int(100 * light + 40), int(200 * light + 55), 1)


def pixels():
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0.0] * 4
            for sy in range(SS):
                for sx in range(SS):
                    r, g, b, a = shade((px + (sx + 0.5) / SS) / SIZE, (py + (sy + 0.5) / SS) / SIZE)
                    acc = [acc[0] + r * a, acc[1] + g * a, acc[2] + b * a, acc[3] + a]
            a = acc[3] / (SS * SS)
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                            round(a * 255)))
        rows.append(row)
    return rows


def ico(rows):
    xor = b"".join(struct.pack("<BBBB", b, g, r, a) for row in reversed(rows) for (r, g, b, a) in row)
    mask_row = ((SIZE + 31) // 32) * 4
    andmask = b"".join(
        bytes(
            sum((1 << (7 - bit)) for bit in range(8)
                if byte * 8 + bit < SIZE and row[byte * 8 + bit][3] == 0)
            for byte in range(mask_row))
        for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(andmask),
                         0, 0, 0, 0)
    image = header + xor + andmask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32,
                                                      len(image), 22) + image


with open("W95Info.ico", "wb") as f:
    f.write(ico(pixels()))
