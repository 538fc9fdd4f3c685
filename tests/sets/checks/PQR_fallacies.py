#!/usr/bin/python3
"""Set R: every passage's key is one of the grid's 18 codes, every code has at least four
passages, the index the script names for the key is that code's, the demo's wrong pick is
another code, the grid on the page lists the codes where clicks find them, and no two passages
are alike. On the page, a first wrong pick (the prepared one and others) gets what the picked
fallacy means beside what the passage leans on, without naming the answer; a second gets a
hint, still without it; a third gets the answer."""
from concurrent.futures import ThreadPoolExecutor
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _setsource as S  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

# The codes of the fallacy grid, in the window's order (lines 16-21, three blocks).
CODES = ["aa", "ac", "ae", "af", "ah", "ai", "am", "bp", "bw", "ci", "cq", "fs",
         "ge", "op", "pc", "ph", "pw", "sm"]
# Passages two careful readers would key differently; none may come back.
TWO_READINGS = ["I'm a hard-working nurse", "This university is famous, so every teacher"]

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
    for n in numbers:
        for t in TWO_READINGS:
            if t in " ".join(text[n]):
                fail("passage %d has two defensible keys: %s" % (n, " ".join(text[n])))
    names, meanings = {}, {}
    for line in lines:
        m = re.match(r"R:([NMD])[fj]\.(.*)$", line)
        if m and m.group(1) in "NM":
            names = dict(zip(CODES, m.group(2).split(".")))
        elif m:
            meanings = dict(zip(CODES, m.group(2).split(".")))
    for c, meaning in meanings.items():
        if re.search(r"\b(on|about|in) it$", meaning):
            fail("%s means %r: the last “it” refers to nothing" % (c, meaning))
    with ThreadPoolExecutor(max_workers=2) as pool:
        for errors in pool.map(lambda n: replies(lines, n, key[n], wrong[n], names, text[n]),
                               [n for n in numbers if key.get(n) in CODES]):
            for e in errors:
                fail(e)
    return REPORT.exit_code()


def replies(lines, n, k, prepared, names, passage):
    """Plays passage n with wrong picks (the prepared one, and another on the first try; for
    every third passage a second and a third miss too) and returns what is wrong with the
    replies on the page."""
    errors = []
    copy = [l + ("\nC:w%d" % n if l == "k:w" else "") for l in lines]
    others = [c for c in CODES if c not in (k, prepared)]
    misses = [prepared, others[n % len(others)], others[(n * 7 + 3) % len(others)]]
    runs = [[prepared], [misses[1]]] + ([misses[:2], misses] if n % 3 == 0 else [])
    answer = (names.get(k, "?"), "(%s)" % k)
    for given in runs:
        page, _ = S.run_set("R", copy, [" "] + given)
        shown = [S.readable(l).strip() for l in page[10:15]]
        said = " / ".join(shown)
        tries = len(given)
        if shown[0] != "No, it isn't %s." % names.get(given[-1]):
            errors.append("passage %d: a pick of %s gets %s" % (n, given[-1], said))
            continue
        named = any(a in " ".join(shown[1:]) for a in answer)
        if tries < 3 and named:
            errors.append("passage %d: miss %d (%s) names the answer: %s" % (n, tries, given[-1], said))
        if tries == 3 and not named:
            errors.append("passage %d: the third miss doesn't show the answer: %s" % (n, said))
        if tries == 1 and "leans on" not in said or tries == 2 and "Look for this" not in said:
            errors.append("passage %d: miss %d gets no contrast or hint: %s" % (n, tries, said))
        if "?" in " ".join(passage) and re.search(r"nothing is asked|no question", said):
            errors.append("passage %d asks a question, but the reply says not: %s" % (n, said))
    return errors


if __name__ == "__main__":
    sys.exit(main())
