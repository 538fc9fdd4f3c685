#!/usr/bin/python3
"""Measures facts of a screenshot of the tutor's page (no image libraries needed).

  paintshot.py SHOT.png X Y W H KIND

X Y W H is the client area on the screen. KIND is "title" (the painting fixture, set A) or
"corrupted" (the corrupted-set screen). Prints one "ok: ..." or "FAILED: ..." line per fact and
exits 1 when any fact fails. The page text lines are found as bands of rows holding ink.
"""
import subprocess
import sys
from collections import Counter


def load(path, x, y, w, h):
    ppm = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "ppm:-"],
                         check=True, capture_output=True).stdout
    # P6 header: magic, width, height, maxval, each followed by white space.
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        if ppm[pos:pos + 1] == b"#":  # comment up to the end of the line
            pos = ppm.index(b"\n", pos) + 1
            continue
        start = pos
        while not ppm[pos:pos + 1].isspace():
            pos += 1
        fields.append(ppm[start:pos])
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    data = ppm[pos:]
    rows = [[tuple(data[(r * width + c) * 3:(r * width + c) * 3 + 3]) for c in range(width)]
            for r in range(height)]
    return rows, width, height


class Checks:
    def __init__(self):
        self.failed = 0

    def check(self, what, ok, detail=""):
        print(("ok: " if ok else "FAILED: ") + what + ("" if ok else " (" + detail + ")"))
        if not ok:
            self.failed += 1


def dark(p):
    return p[0] < 110 and p[1] < 110 and p[2] < 110


def red(p):
    return p[0] > 180 and p[1] < 90 and p[2] < 90


def bands(rows, top, bottom, ink):
    """Row ranges [first, last] between top and bottom that hold ink pixels."""
    out, start = [], None
    for r in range(top, bottom):
        has = any(ink(p) for p in rows[r])
        if has and start is None:
            start = r
        if not has and start is not None:
            out.append([start, r - 1])
            start = None
    if start is not None:
        out.append([start, bottom - 1])
    return out


def ink_columns(rows, band, ink):
    cols = [c for c in range(len(rows[0])) if any(ink(rows[r][c]) for r in range(band[0], band[1] + 1))]
    return (min(cols), max(cols)) if cols else (0, -1)


def main():
    path, x, y, w, h, kind = sys.argv[1], *map(int, sys.argv[2:6]), sys.argv[6]
    rows, width, height = load(path, x, y, w, h)
    # With the onscreen keyboard the text area is the left 6/10 of a wide window.
    if kind.endswith("-keyboard"):
        kind = kind[:-len("-keyboard")]
        width = width * 6 // 10
        rows = [r[:width] for r in rows]
    c = Checks()
    background = Counter(rows[2][:]).most_common(1)[0][0]
    inverse = tuple(255 - v for v in background)
    bottom_colour = Counter(rows[height - 2]).most_common(1)[0][0]
    c.check("page background is the scheme colour %s" % (background,), not dark(background))
    c.check("bottom lines are in the inverse band %s" % (inverse,),
            all(abs(a - b) <= 2 for a, b in zip(bottom_colour, inverse)),
            "bottom colour %s" % (bottom_colour,))
    # The inverse band starts at the first row whose colour is the inverse of the background.
    band_top = next((r for r in range(height) if Counter(rows[r]).most_common(1)[0][0] == bottom_colour), height)
    c.check("inverse band covers the bottom lines only", height * 3 // 4 < band_top < height,
            "band starts at row %d of %d" % (band_top, height))
    text = bands(rows, 0, band_top, dark)
    heights = [b[1] - b[0] + 1 for b in text]
    if kind == "title":
        c.check("title screen has its text lines", len(text) >= 8, "bands %s" % text)
        if len(text) < 8:
            return finish(c)
        first, last = ink_columns(rows, text[0], dark)
        c.check("centred title is centred", abs((first + last) / 2 - width / 2) <= 4,
                "ink %d..%d in width %d" % (first, last, width))
        # The box (lines 9 to 13) is one band: its bars join from line to line.
        box = max(range(len(text)), key=lambda i: heights[i])
        box_rows = range(text[box][0], text[box][1] + 1)
        c.check("box bars join into one block of 5 lines", heights[box] > 3 * max(heights[0], 1),
                "heights %s" % heights)
        longest = 0
        for col in range(width):
            run = best = 0
            for r in box_rows:
                run = run + 1 if dark(rows[r][col]) else 0
                best = max(best, run)
            longest = max(longest, best)
        c.check("a vertical bar runs unbroken through the box", longest >= heights[box] * 9 // 10,
                "longest run %d of %d" % (longest, heights[box]))
        # The line after the box is the centred word CENTRED.
        if box + 1 < len(text):
            first, last = ink_columns(rows, text[box + 1], dark)
            c.check("centred line is centred", abs((first + last) / 2 - width / 2) <= 4,
                    "ink %d..%d in width %d" % (first, last, width))
            # "Welcome" (line 3, large bold) against "CENTRED" (normal capitals): 50/30 the size.
            c.check("large bold line is drawn larger", heights[1] > heights[box + 1] * 1.3,
                    "heights %s" % heights)
        reds = [(r, col) for r in range(band_top) for col in range(width) if red(rows[r][col])]
        c.check("the red span is painted red", len(reds) > 30, "%d red pixels" % len(reds))
        if reds:
            red_rows = sorted({r for r, _ in reds})
            c.check("the red span is on one line", red_rows[-1] - red_rows[0] < max(heights[0], 1) * 2,
                    "rows %d..%d" % (red_rows[0], red_rows[-1]))
    elif kind == "circles":
        grey = sum(1 for r in range(band_top) for col in range(width)
                   if all(abs(v - 64) <= 8 for v in rows[r][col]))
        c.check("shaded regions are filled dark grey", grey > width * height // 400,
                "%d grey pixels" % grey)
        # Big diagram: three circle outlines right of the diagram edge (11/30 of the width).
        edge = 11 * (width - 4) // 30
        left_ink = sum(1 for r in range(band_top) for col in range(edge - 2) if dark(rows[r][col])
                       and r > height // 2)
        right_ink = sum(1 for r in range(band_top) for col in range(edge, width) if dark(rows[r][col]))
        c.check("big diagram lies right of its edge", right_ink > left_ink, "%d vs %d" % (right_ink, left_ink))
        c.check("small diagram is drawn in the lower left", left_ink > 0, "no ink")
    elif kind == "corrupted":
        c.check("corrupted-set screen shows its three lines", len(text) == 3, "bands %s" % text)
        for i, b in enumerate(text):
            first, last = ink_columns(rows, b, dark)
            c.check("corrupted-set line %d is centred" % (i + 1), abs((first + last) / 2 - width / 2) <= 4,
                    "ink %d..%d in width %d" % (first, last, width))
    return finish(c)


def finish(c):
    return 1 if c.failed else 0


if __name__ == "__main__":
    sys.exit(main())
