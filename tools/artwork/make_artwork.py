#!/usr/bin/env python3
"""Draws the Veyra emblem (a white wireframe cube in an orbit ring, on black) and writes
bitmap 400 (180 x 180, 24 bits, bottom-up BMP) and icon 101 (32 x 32, 32 bits) of the library.

Usage: make_artwork.py OUTPUT_FOLDER
"""
import math
import struct
import sys
from pathlib import Path


def emblem_segments(size):
    """Line segments of the emblem in pixel coordinates of a size x size square."""
    c = size / 2.0
    r = size * 0.26                      # cube "radius": centre to a hexagon corner
    dx, dy = r * math.cos(math.pi / 6), r * 0.5
    top, bottom = (c, c - r), (c, c + r)
    upper_left, upper_right = (c - dx, c - dy), (c + dx, c - dy)
    lower_left, lower_right = (c - dx, c + dy), (c + dx, c + dy)
    centre = (c, c)
    hexagon = [top, upper_right, lower_right, bottom, lower_left, upper_left]
    segments = [(hexagon[i], hexagon[(i + 1) % 6]) for i in range(6)]
    segments += [(centre, upper_left), (centre, upper_right), (centre, bottom)]
    ring = []
    steps = 96
    tilt = -math.pi / 9
    for i in range(steps):
        points = []
        for j in (i, i + 1):
            a = 2 * math.pi * j / steps
            x, y = size * 0.44 * math.cos(a), size * 0.14 * math.sin(a)
            points.append((c + x * math.cos(tilt) - y * math.sin(tilt),
                           c + x * math.sin(tilt) + y * math.cos(tilt)))
        ring.append(tuple(points))
    return segments + ring


def distance_to_segment(px, py, a, b):
    ax, ay = a
    bx, by = b
    vx, vy = bx - ax, by - ay
    length2 = vx * vx + vy * vy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / length2))
    qx, qy = ax + t * vx, ay + t * vy
    return math.hypot(px - qx, py - qy)


def coverage(size, line_width):
    """White coverage 0..1 per pixel, rows top to bottom."""
    segments = emblem_segments(size)
    half = line_width / 2.0
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = min(distance_to_segment(x + 0.5, y + 0.5, a, b) for a, b in segments)
            row.append(max(0.0, min(1.0, half + 0.5 - d)))
        rows.append(row)
    return rows


def bmp_24(size, rows):
    stride = (size * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):               # bottom-up
        line = bytearray()
        for value in row:
            grey = round(255 * value)
            line += bytes((grey, grey, grey))
        pixels += line + bytes(stride - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    file_header = struct.pack('<2sIHHI', b'BM', 14 + len(header) + len(pixels), 0, 0, 14 + 40)
    return file_header + header + pixels


def ico_32(size, rows):
    corner = size * 0.18
    xor = bytearray()
    for y in reversed(range(size)):          # bottom-up
        for x in range(size):
            # a black rounded square behind the white emblem
            cx = min(max(x + 0.5, corner), size - corner)
            cy = min(max(y + 0.5, corner), size - corner)
            inside = max(0.0, min(1.0, corner + 0.5 - math.hypot(x + 0.5 - cx, y + 0.5 - cy)))
            grey = round(255 * rows[y][x])
            xor += bytes((grey, grey, grey, round(255 * inside)))
    mask = bytes(((size + 31) // 32) * 4 * size)  # all opaque: the alpha channel decides
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    directory = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else '.')
    out.mkdir(parents=True, exist_ok=True)
    (out / 'veyra.bmp').write_bytes(bmp_24(180, coverage(180, 3.0)))
    (out / 'veyra.ico').write_bytes(ico_32(32, coverage(32, 1.6)))


if __name__ == '__main__':
    main()
