#!/usr/bin/env python3
"""Writes the tutor's tool-button pictures (INFO, REPEAT, GETANS, DOPROB) as 24-bit BMP files
in three sizes: NAME (small menus), NAME20 and NAME25 (taller menu bars).

Only the standard library is used: the letters come from a small pixel font below and the
BMP bytes are written directly.

    python3 tools/pictures/make_buttons.py resources/points
"""
import os
import struct
import sys

# 5x7 pixel letters, rows top to bottom, "#" = ink.
FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
}

# Button face colours (top, bottom) per picture.
FACES = {
    "INFO": ((120, 170, 255), (30, 80, 200)),
    "REPEAT": ((120, 220, 120), (20, 130, 40)),
    "GETANS": ((255, 200, 110), (210, 110, 10)),
    "DOPROB": ((255, 130, 130), (180, 30, 30)),
}

MENU_GRAY = (240, 240, 240)

# name suffix -> (height, letter scale)
SIZES = {"": (16, 1), "20": (20, 1), "25": (25, 2)}


def blend(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def make(word, height, scale):
    top, bottom = FACES[word]
    glyph_w, glyph_h, gap = 5 * scale, 7 * scale, scale
    text_w = len(word) * glyph_w + (len(word) - 1) * gap
    pad = 4 + scale * 2
    width = text_w + 2 * pad
    px = [[MENU_GRAY for _ in range(width)] for _ in range(height)]
    # Rounded face with a dark rim and a light top edge.
    radius = 3 if height < 20 else 4
    for y in range(height):
        for x in range(width):
            dx = max(radius - x, x - (width - 1 - radius), 0)
            dy = max(radius - y, y - (height - 1 - radius), 0)
            d2 = dx * dx + dy * dy
            if d2 > radius * radius:
                continue
            face = blend(top, bottom, y / max(height - 1, 1))
            rim = d2 > (radius - 1) * (radius - 1) or x in (0, width - 1) or y in (0, height - 1)
            if rim:
                face = blend(bottom, (0, 0, 0), 0.45)
            elif y == 1:
                face = blend(face, (255, 255, 255), 0.5)
            px[y][x] = face
    # Letters: white with a dark shadow one pixel down and right.
    x0 = pad
    y0 = (height - glyph_h) // 2
    for shadow, colour in ((1, blend(bottom, (0, 0, 0), 0.5)), (0, (255, 255, 255))):
        for i, ch in enumerate(word):
            rows = FONT[ch]
            gx = x0 + i * (glyph_w + gap)
            for r, row in enumerate(rows):
                for c, bit in enumerate(row):
                    if bit != "#":
                        continue
                    for sy in range(scale):
                        for sx in range(scale):
                            x = gx + c * scale + sx + shadow
                            y = y0 + r * scale + sy + shadow
                            if 0 < x < width - 1 and 0 < y < height - 1:
                                px[y][x] = colour
    return width, height, px


def bmp_bytes(width, height, px):
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(width):
            r, g, b = px[y][x]
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/points"
    os.makedirs(out, exist_ok=True)
    for word in FACES:
        for suffix, (height, scale) in SIZES.items():
            w, h, px = make(word, height, scale)
            with open(os.path.join(out, word + suffix + ".bmp"), "wb") as f:
                f.write(bmp_bytes(w, h, px))


if __name__ == "__main__":
    main()
