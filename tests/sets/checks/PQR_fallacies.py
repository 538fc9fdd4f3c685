#!/usr/bin/python3
"""Set R: every passage's key is one of the grid's 18 codes, every code has at least four
passages, the index the script names for the key is that code's, the demo's wrong pick is
another code with a note telling the two apart, the grid on the page lists the codes where
clicks find them, and no two passages are alike."""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

# The codes of the fallacy grid, in the window's order (lines 16-21, three blocks).
CODES = ["aa", "ac", "ae", "af", "ah", "ai", "am", "bp", "bw", "ci", "cq", "fs",
         "ge", "op", "pc", "ph", "pw", "sm"]

REPORT = Report("FAIL R ")
fail = REPORT.fail


def words(text):
    return set(re.findall(r"[a-z']+", text.lower()))


def main():
    path = os.path.join(os.environ.get("SOURCES", "resources/sets"), "R.qbs")
    if not os.path.exists(path):
        return 0
    lines = open(path, encoding="utf-8").read().split("\n")
    text, key, wrong, index, why, note = {}, {}, {}, {}, {}, {}
    count = None
    for line in lines:
        m = re.match(r"t\(w=(\d+)\):(.*)$", line)
        if m:
            text.setdefault(int(m.group(1)), []).append(m.group(2).strip())
            continue
        m = re.match(r"c\(w=(\d+)\):([koefp])(.*)$", line)
        if m:
            n, var, val = int(m.group(1)), m.group(2), m.group(3)
            if var == "k":
                key[n] = val
            elif var == "o":
                wrong[n] = val
            elif var == "p":
                note[n] = val
            else:
                why.setdefault(n, []).append(val)
            continue
        m = re.match(r"C\(w=(\d+)\):f(\d+)$", line)
        if m:
            index[int(m.group(1))] = int(m.group(2))
        m = re.match(r"C:x(\d+)$", line)
        if m:
            count = int(m.group(1))
    numbers = sorted(text)
    if numbers != list(range(len(numbers))) or count != len(numbers):
        fail("passages are numbered %s, the script draws from %s" % (numbers[:3], count))
    used = {}
    for n in numbers:
        k = key.get(n)
        if k not in CODES:
            fail("passage %d: key %r is not a grid code" % (n, k))
            continue
        used[k] = used.get(k, 0) + 1
        if index.get(n) != CODES.index(k):
            fail("passage %d: name index %s is not that of %s" % (n, index.get(n), k))
        if wrong.get(n) not in CODES or wrong.get(n) == k:
            fail("passage %d: demo wrong pick %r" % (n, wrong.get(n)))
        if not note.get(n, "").strip():
            fail("passage %d: no note telling %s from %s" % (n, k, wrong.get(n)))
        if not "".join(why.get(n, [])).strip():
            fail("passage %d: no explanation" % n)
    for c in CODES:
        if used.get(c, 0) < 4:
            fail("code %s has %d passages (at least 4 wanted)" % (c, used.get(c, 0)))
    # No two passages alike: same text, or most of their words shared.
    joined = {n: " ".join(text[n]) for n in numbers}
    for i in numbers:
        for j in numbers:
            if j <= i:
                continue
            a, b = words(joined[i]), words(joined[j])
            if joined[i].lower() == joined[j].lower() or len(a & b) > 0.6 * min(len(a), len(b)):
                fail("passages %d and %d are alike" % (i, j))
    # The grid: code i on line 16 + (i-1) mod 6, in block (i-1) div 6.
    grid = [l[2:] for l in lines if l.startswith("t: ") and re.match(r"t: [a-z]{2} ", l)]
    if len(grid) != 6:
        fail("the grid has %d lines, not 6" % len(grid))
    else:
        for i, c in enumerate(CODES):
            row = grid[i % 6].split("ª")
            if len(row) != 3 or row[i // 6].split()[0] != c:
                fail("grid: code %s is not in row %d, block %d" % (c, i % 6 + 1, i // 6 + 1))
    return REPORT.exit_code()


if __name__ == "__main__":
    sys.exit(main())
