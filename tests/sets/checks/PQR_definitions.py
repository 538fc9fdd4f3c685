#!/usr/bin/python3
"""Set Q: every item's verdict is one of the listed keys and the name the script shows for it
is that verdict's, the demo's wrong verdict differs, each verdict is used, no item repeats,
and the keys agree with the wording: a circular definition reuses the word's stem, a
non-circular one doesn't use the word itself, a definition is worded by what its thing is
not exactly when it is keyed negative."""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

REPORT = Report("FAIL Q ")
fail = REPORT.fail


def main():
    path = os.path.join(os.environ.get("SOURCES", "resources/sets"), "Q.qbs")
    if not os.path.exists(path):
        return 0
    lines = open(path, encoding="utf-8").read().split("\n")
    text, var, index = {}, {}, {}
    count, options, listed = None, None, []
    for line in lines:
        m = re.match(r"t\(w=(\d+)\):(.*)$", line)
        if m:
            text.setdefault(int(m.group(1)), []).append(m.group(2).strip())
            continue
        m = re.match(r"c\(w=(\d+)\):([koTef])(.*)$", line)
        if m:
            var.setdefault(int(m.group(1)), {})[m.group(2)] = m.group(3)
            continue
        m = re.match(r"C\(w=(\d+)\):i(\d+)$", line)
        if m:
            index[int(m.group(1))] = int(m.group(2))
        m = re.match(r"C:x(\d+)$", line)
        if m:
            count = int(m.group(1))
        m = re.match(r"c:`(.*)$", line)
        if m:
            options = m.group(1)
        m = re.match(r"t:   ([A-Z])  [a-z ]+$", line)
        if m:
            listed.append(m.group(1))
    if not options or list(options) != listed:
        fail("option list %r differs from the options on the page %r" % (options, listed))
        return 1
    numbers = sorted(text)
    if numbers != list(range(len(numbers))) or count != len(numbers) or count < 30:
        fail("items numbered 0..%d, drawn from %s (30 at least)" % (len(numbers) - 1, count))
    used, seen = {}, set()
    for n in numbers:
        v = var.get(n, {})
        k, term, whole = v.get("k"), v.get("T", ""), " ".join(text[n])
        if k is None or k not in options:
            fail("item %d: verdict %r is not an option" % (n, k))
            continue
        used[k] = used.get(k, 0) + 1
        if index.get(n) != options.index(k):
            fail("item %d: shown verdict index %s, key %s" % (n, index.get(n), k))
        if v.get("o") not in options or v.get("o") == k:
            fail("item %d: demo wrong verdict %r" % (n, v.get("o")))
        if not v.get("e"):
            fail("item %d: no explanation" % n)
        m = re.match(r"“(.*)” means (.*)\.$", whole)
        if not m or m.group(1) != term:
            fail("item %d: text %r doesn't define %r" % (n, whole, term))
            continue
        definition = m.group(2).lower()
        if whole.lower() in seen:
            fail("item %d repeats another" % n)
        seen.add(whole.lower())
        if k == "C" and term[:3].lower() not in definition:
            fail("item %d: circular, but the definition doesn't reuse %r" % (n, term))
        if k != "C" and re.search(r"\b%s\b" % re.escape(term.lower()), definition):
            fail("item %d: uses the word %r, but isn't keyed circular" % (n, term))
        # Negative: defined by what it is not, from the first words on.
        negative = re.match(r"(the )?(not|absence|lack|opposite|non)\b|someone who is not", definition)
        if (k == "E") != bool(negative):
            fail("item %d: keyed %s, but the wording is%s negative" % (n, k, "" if negative else " not"))
    for k in options:
        if used.get(k, 0) < 3:
            fail("verdict %s is used %d times" % (k, used.get(k, 0)))
    return REPORT.exit_code()


if __name__ == "__main__":
    sys.exit(main())
