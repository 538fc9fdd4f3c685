#!/usr/bin/env python3
"""Writes the tutor's menu check-mark pictures (NAME 13x13 and NAME16 16x16) and the two
64x64 frames "A" and "B" of the start dialog's animation as 24-bit BMP files.

Only the standard library is used.

    python3 tools/pictures/make_menu_pictures.py resources/tutor/pictures
"""
import os
import struct
import sys

# 5x7 pixel letters, rows top to bottom, "#" = ink.
FONT = {
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": ["##.##", "#..#.", "#..#.", ".....", ".....", ".....", "....."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "?": [".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."],
    "!": ["..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "^": ["..#..", ".###.", "#####", "#...#", "#.#.#", "#.#.#", "#####"],  # a house
    "o": [".###.", ".###.", "..#..", "#####", "..#..", ".#.#.", "#...#"],  # a person
    "=": [".....", "#####", ".....", "#####", ".....", "#####", "....."],
    "*": ["#.#.#", ".###.", "#####", ".###.", "#.#.#", ".....", "....."],
    "~": [".....", "#....", "##...", "###.#", "##.##", "#..##", "....#"],  # a speaker
}

# picture name -> (glyph, tile colour)
PICTURES = {
    "EXERCISE": ("E", (40, 110, 200)),
    "PRINT": ("P", (90, 90, 90)),
    "CAPTURE": ("C", (20, 140, 140)),
    "EXIT": ("X", (190, 40, 40)),
    "MAN": ("o", (40, 120, 60)),
    "HOME": ("^", (170, 90, 30)),
    "LEVEL": ("=", (120, 60, 170)),
    "COLOR": ("*", (210, 60, 150)),
    "FONT": ("F", (60, 60, 160)),
    "QUOTES": ("Q", (120, 120, 40)),
    "SOUND": ("~", (30, 150, 90)),
    "SCORES": ("V", (200, 120, 20)),
    "COPY": ("C", (60, 130, 190)),
    "UPDATE": ("U", (40, 150, 40)),
    "DEMO": ("D", (150, 80, 150)),
    "TALLYBET": ("T", (160, 50, 50)),
    "HELP": ("?", (30, 100, 200)),
    "SUP": ("S", (100, 100, 160)),
    "NEWS": ("N", (200, 80, 30)),
    "BOOK": ("B", (120, 70, 40)),
    "VB": ("V", (60, 140, 100)),
    "ABOUT": ("I", (70, 90, 140)),
}

MENU_GRAY = (240, 240, 240)


def bmp(path, pixels):
    """pixels: rows top to bottom of (r, g, b)."""
    h = len(pixels)
    w = len(pixels[0])
    stride = (w * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def tile(glyph, colour, size):
    px = [[MENU_GRAY for _ in range(size)] for _ in range(size)]
    dark = tuple(max(c - 60, 0) for c in colour)
    for y in range(size):
        for x in range(size):
            corner = (x in (0, size - 1)) and (y in (0, size - 1))
            if corner:
                continue
            edge = x in (0, size - 1) or y in (0, size - 1)
            px[y][x] = dark if edge else colour
    rows = FONT[glyph]
    ox = (size - 5) // 2
    oy = (size - 7) // 2
    for gy, row in enumerate(rows):
        for gx, ch in enumerate(row):
            if ch == "#":
                px[oy + gy][ox + gx] = (255, 255, 255)
    return px


def line(px, x0, y0, x1, y1, colour, width=3):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        y = y0 + (y1 - y0) * i / steps
        for dx in range(-(width // 2), width // 2 + 1):
            for dy in range(-(width // 2), width // 2 + 1):
                xi, yi = int(round(x + dx)), int(round(y + dy))
                if 0 <= xi < 64 and 0 <= yi < 64:
                    px[yi][xi] = colour


def circle(px, cx, cy, r, colour):
    for y in range(64):
        for x in range(64):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                px[y][x] = colour


def walker(frame):
    """A little walking figure on black (black leaves the screen unchanged when drawn by
    exclusive-or)."""
    px = [[(0, 0, 0) for _ in range(64)] for _ in range(64)]
    body = (200, 120, 255)
    circle(px, 32, 11, 7, body)
    line(px, 32, 18, 32, 40, body)
    if frame == 0:
        line(px, 32, 24, 20, 34, body)
        line(px, 32, 24, 44, 30, body)
        line(px, 32, 40, 22, 60, body)
        line(px, 32, 40, 42, 60, body)
    else:
        line(px, 32, 24, 26, 36, body)
        line(px, 32, 24, 38, 36, body)
        line(px, 32, 40, 29, 60, body)
        line(px, 32, 40, 35, 60, body)
    return px


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    for name, (glyph, colour) in PICTURES.items():
        bmp(os.path.join(out, name + ".bmp"), tile(glyph, colour, 13))
        bmp(os.path.join(out, name + "16.bmp"), tile(glyph, colour, 16))
    bmp(os.path.join(out, "A.bmp"), walker(0))
    bmp(os.path.join(out, "B.bmp"), walker(1))


if __name__ == "__main__":
    main()
