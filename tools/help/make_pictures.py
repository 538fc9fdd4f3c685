#!/usr/bin/env python3
"""Draws the pictures of the tutor's help document as GIF files in resources/help:

  V1..V4  two-circle diagrams of the four syllogistic forms (all, no, some, some-not)
  V5, V6  three-circle diagrams: a valid and an invalid syllogism
  IG ID IR II  the tool buttons GETANS, DOPROB, REPEAT, INFO (from resources/points)
  QB, L1  screenshots of the tutor (resources/help/shots/*.png, taken by take_screenshots.sh)

The circles are computed pixel by pixel (three times the size, then scaled down for smooth
edges) with the standard library only; ImageMagick writes the GIF files and the letters.

    /usr/bin/python3 tools/help/make_pictures.py
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "resources", "help")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SCALE = 3

WHITE = (255, 255, 255)
SHADE = (150, 150, 170)
INK = (0, 0, 102)


def convert(*args):
    subprocess.run(["convert", *args], check=True)


def write_ppm(path, width, height, pixel):
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (width, height))
        row = bytearray()
        for y in range(height):
            row.clear()
            for x in range(width):
                row.extend(pixel(x, y))
            f.write(row)


def venn(name, circles, shaded, marks, labels, caption, size=(330, 230)):
    """circles: {letter: (cx, cy, r)}; shaded(inside) -> bool for a region given as the set of
    circles containing the point; marks: [(x, y, text)]; labels: [(x, y, text)]."""
    w, h = size
    W, H = w * SCALE, h * SCALE
    big = {k: (cx * SCALE, cy * SCALE, r * SCALE) for k, (cx, cy, r) in circles.items()}
    ring = 1.6 * SCALE

    def pixel(x, y):
        inside = set()
        edge = False
        for k, (cx, cy, r) in big.items():
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d <= r:
                inside.add(k)
            if abs(d - r) <= ring:
                edge = True
        if edge:
            return bytes(INK)
        if inside and shaded(frozenset(inside)):
            return bytes(SHADE)
        return bytes(WHITE)

    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "v.ppm")
        write_ppm(ppm, W, H, pixel)
        args = [ppm, "-resize", "%dx%d" % (w, h), "-fill", "rgb(0,0,102)", "-font", BOLD, "-pointsize", "18"]
        for x, y, text in labels:
            args += ["-annotate", "+%d+%d" % (x, y), text]
        args += ["-font", BOLD, "-pointsize", "22", "-fill", "rgb(170,0,0)"]
        for x, y, text in marks:
            args += ["-annotate", "+%d+%d" % (x, y), text]
        args += ["-font", FONT, "-pointsize", "14", "-fill", "black", "-gravity", "south",
                 "-annotate", "+0+6", caption, "-colors", "32", os.path.join(OUT, name + ".gif")]
        convert(*args)


def two(name, shaded, marks, caption):
    circles = {"A": (130, 100, 70), "B": (200, 100, 70)}
    venn(name, circles, shaded, marks, [(55, 35, "A"), (260, 35, "B")], caption)


def three(name, shaded, marks, caption):
    circles = {"A": (135, 92, 62), "B": (205, 92, 62), "C": (170, 150, 62)}
    venn(name, circles, shaded, marks, [(65, 40, "A"), (260, 40, "B"), (235, 205, "C")], caption,
         size=(340, 250))


def main():
    two("V1", lambda r: r == {"A"}, [], "all A is B: no room in A outside B")
    two("V2", lambda r: r == {"A", "B"}, [], "no A is B: the overlap is empty")
    two("V3", lambda r: False, [(158, 108, "x")], "some A is B: something in the overlap")
    two("V4", lambda r: False, [(90, 108, "x")], "some A is not B: something in A outside B")
    # all A is B, all B is C, so all A is C: A outside C ends up fully shaded (valid).
    three("V5", lambda r: ("A" in r and "B" not in r) or ("B" in r and "C" not in r), [],
          "all A is B, all B is C: so all A is C")
    # all A is B, some C is B, so some C is A: the x may sit outside A (invalid).
    # The x of "some C is B" may lie in A or not: it goes on A's line.
    three("V6", lambda r: "A" in r and "B" not in r, [(186, 121, "x")],
          "all A is B, some C is B: the x sits on A's line")
    for name, bitmap in (("IG", "GETANS25"), ("ID", "DOPROB25"), ("IR", "REPEAT25"), ("II", "INFO25")):
        convert(os.path.join(ROOT, "resources", "points", bitmap + ".bmp"), os.path.join(OUT, name + ".gif"))
    shots = os.path.join(OUT, "shots")
    for name in ("QB", "L1"):
        png = os.path.join(shots, name + ".png")
        if os.path.exists(png):
            convert(png, "-resize", "640x640>", "-colors", "128", os.path.join(OUT, name + ".gif"))
        else:
            sys.exit("missing %s: run tools/help/take_screenshots.sh first" % png)


if __name__ == "__main__":
    main()
