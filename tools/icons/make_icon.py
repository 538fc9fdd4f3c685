#!/usr/bin/env python3
"""Writes the tutor's icon (resources/tutor/quibbet.ico): a blue rounded tile with the three
dots of the therefore sign in white, at 16, 32 and 48 pixels, 32-bit with alpha.
Run: python3 tools/icons/make_icon.py [output]"""
import struct
import sys


def tile(size):
    """Rows of (b, g, r, a) from top to bottom."""
    r_corner = size / 6.0
    dot_r = size * 0.13
    cx, cy = size / 2.0, size / 2.0
    off = size * 0.22
    dots = [(cx, cy - off * 0.95), (cx - off * 1.05, cy + off * 0.75), (cx + off * 1.05, cy + off * 0.75)]
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            # rounded square mask
            dx = max(r_corner - px, 0, px - (size - r_corner))
            dy = max(r_corner - py, 0, py - (size - r_corner))
            inside = dx * dx + dy * dy <= r_corner * r_corner
            if not inside:
                row.append((0, 0, 0, 0))
                continue
            shade = int(150 - 60 * py / size)
            color = (shade + 60, shade // 2, 20, 255)  # b, g, r: deep blue
            for (ex, ey) in dots:
                if (px - ex) ** 2 + (py - ey) ** 2 <= dot_r * dot_r:
                    color = (255, 255, 255, 255)
            row.append(color)
        rows.append(row)
    return rows


def dib(size):
    rows = tile(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(bytes(c) for row in reversed(rows) for c in (p for p in row))
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_row)
        for x, p in enumerate(row):
            if p[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + pixels + bytes(mask)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else 'resources/tutor/quibbet.ico'
    sizes = [16, 32, 48]
    images = [dib(s) for s in sizes]
    data = struct.pack('<HHH', 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, img in zip(sizes, images):
        data += struct.pack('<BBBBHHII', s, s, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    data += b''.join(images)
    with open(out, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
