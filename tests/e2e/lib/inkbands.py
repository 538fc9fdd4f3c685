#!/usr/bin/python3
"""Text lines on a screenshot of the tutor's page, found as bands of rows holding ink.

  inkbands.py SHOT.png X Y W H [TOP_FRACTION]

X Y W H is the client area on the screen. Only the top TOP_FRACTION of it (default 0.8, above
the inverse band of the bottom lines) is looked at. The background is the most common colour;
a pixel is ink when it differs from it clearly. Prints one line "band TOP BOTTOM" per band
(client rows), then "bands N".
"""
import subprocess
import sys
from collections import Counter


def main():
    path = sys.argv[1]
    x, y, w, h = (int(v) for v in sys.argv[2:6])
    frac = float(sys.argv[6]) if len(sys.argv) > 6 else 0.8
    h = max(1, int(h * frac))
    raw = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    rows = [raw[r * w * 3:(r + 1) * w * 3] for r in range(h)]
    counts = Counter()
    for row in rows[::4]:
        for i in range(0, len(row), 12):
            counts[row[i:i + 3]] += 1
    bg = counts.most_common(1)[0][0]
    inked = []
    for row in rows:
        ink = 0
        for i in range(0, len(row), 3):
            px = row[i:i + 3]
            if abs(px[0] - bg[0]) + abs(px[1] - bg[1]) + abs(px[2] - bg[2]) > 150:
                ink += 1
                if ink >= 2:
                    break
        inked.append(ink >= 2)
    bands, start = [], None
    for r, on in enumerate(inked + [False]):
        if on and start is None:
            start = r
        elif not on and start is not None:
            if bands and start - bands[-1][1] <= 2:  # descenders and accents join their line
                bands[-1] = (bands[-1][0], r - 1)
            else:
                bands.append((start, r - 1))
            start = None
    for a, b in bands:
        print("band %d %d" % (a, b))
    print("bands %d" % len(bands))


if __name__ == "__main__":
    main()
