#!/usr/bin/python3
"""Set Q: every item's verdict is one of the listed keys and the name the script shows for it
is that verdict's, the demo's wrong verdict differs, each verdict is used, no item repeats,
and the keys agree with the wording: a circular definition reuses the word's stem, a
non-circular one doesn't use the word itself, a definition is worded by what its thing is
not exactly when it is keyed negative, and a stipulation ("For this survey, “X” will mean
...") is never keyed too broad or too narrow. Every wrong verdict on every definition gets a
reply of its own on the page (it names the word or the definition's words), never the
general meaning of the verdict picked."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _setsource as S  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

REPORT = Report("FAIL Q ")
fail = REPORT.fail

# Definitions that are both too broad and too narrow, or fit two verdicts, so that no single
# key can be defended; none may come back.
TWO_SIDED = [("doctor", "a person who works in a hospital"), ("knife", "a tool used in the kitchen"),
             ("courage", "the lack of cowardice"), ("light", "the opposite of darkness"),
             ("honesty", "not telling lies"),
             ("sister", "a female who has the same parents as someone else")]


def words(text):
    return {w for w in re.findall(r"[a-z][a-z-]+", text.lower()) if len(w) >= 4}


def main():
    path = os.path.join(os.environ.get("SOURCES", "resources/sets"), "Q.qbs")
    if not os.path.exists(path):
        return 0
    lines = open(path, encoding="utf-8").read().split("\n")
    text, var, index = {}, {}, {}
    count, options, listed, reply_vars = None, None, [], None
    for line in lines:
        m = re.match(r"t\(w=(\d+)\):(.*)$", line)
        if m:
            text.setdefault(int(m.group(1)), []).append(m.group(2).strip())
            continue
        m = re.match(r"c\(w=(\d+)\):(.)(.*)$", line)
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
        m = re.match(r"R:Dj\.(.*)$", line)
        if m:
            reply_vars = [v[1:] for v in m.group(1).split(".")]
    if not options or list(options) != listed:
        fail("option list %r differs from the options on the page %r" % (options, listed))
        return 1
    if not reply_vars or len(reply_vars) != len(options) or any(len(v) != 1 for v in reply_vars):
        fail("the reply to a wrong verdict is not chosen per problem (R:Dj. %s)" % reply_vars)
        return 1
    numbers = sorted(text)
    if numbers != list(range(len(numbers))) or count != len(numbers) or count < 30:
        fail("items numbered 0..%d, drawn from %s (30 at least)" % (len(numbers) - 1, count))
    used, seen, stipulations = {}, set(), 0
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
        stip = re.match(r"(?:For|In) [^,]+, “(.*)” will mean (.*)\.$", whole)
        if stip:
            m = stip
            stipulations += 1
            if k in "BN":
                fail("item %d: a stipulation keyed %s; it sets its own reach" % (n, k))
        if not m or m.group(1) != term:
            fail("item %d: text %r doesn't define %r" % (n, whole, term))
            continue
        definition = m.group(2).lower()
        if (term, definition) in TWO_SIDED:
            fail("item %d: “%s” as %r fits more than one verdict" % (n, term, definition))
        if whole.lower() in seen:
            fail("item %d repeats another" % n)
        seen.add(whole.lower())
        if k == "C" and term.split()[0][:3].lower() not in definition:
            fail("item %d: circular, but the definition doesn't reuse %r" % (n, term))
        if k != "C" and re.search(r"\b%s\b" % re.escape(term.lower()), definition):
            fail("item %d: uses the word %r, but isn't keyed circular" % (n, term))
        # Negative: defined by what it is not, from the first words on.
        negative = re.match(r"(the )?(absence|lack|opposite)\b|not\b|(someone|a \w+( \w+)?) "
                            r"(who|that) (is|has) not\b", definition)
        if (k == "E") != bool(negative):
            fail("item %d: keyed %s, but the wording is%s negative" % (n, k, "" if negative else " not"))
        # A reply of its own to every wrong verdict.
        for pick, rv in zip(options, reply_vars):
            if pick == k:
                continue
            said = v.get(rv, "")
            if not said:
                fail("item %d: no reply to the verdict %s" % (n, pick))
            elif "would mean" in said or not (term.lower() in said.lower() or
                                              words(said) & words(definition)):
                fail("item %d: the reply to %s says nothing of this definition: %s" % (n, pick, said))
    if stipulations < 3 or len(numbers) - stipulations < 20:
        fail("%d stipulative and %d lexical definitions (3 and 20 at least)" % (
            stipulations, len(numbers) - stipulations))
    for k in options:
        if used.get(k, 0) < 3:
            fail("verdict %s is used %d times" % (k, used.get(k, 0)))
    # The replies reach the page: every wrong pick on the first try shows its own line.
    for n in numbers:
        v = var.get(n, {})
        copy = [l + ("\nC:w%d" % n if l == "k:w" else "") for l in lines]
        for pick, rv in zip(options, reply_vars):
            if pick == v.get("k") or not v.get(rv):
                continue
            page, _ = S.run_set("Q", copy, [" ", pick])
            shown = [S.readable(l).strip() for l in page[13:16]]
            if shown[:2] != ["No, it isn't %s." % dict(zip(options, NAMES)).get(pick, "?"),
                             S.readable(S.to_bytes(v[rv])).strip()]:
                fail("item %d: a pick of %s shows %s" % (n, pick, " / ".join(shown)))
    return REPORT.exit_code()


NAMES = ["good", "too broad", "too narrow", "circular", "negative", "unclear"]

if __name__ == "__main__":
    sys.exit(main())
