#!/usr/bin/python3
"""Set A: every key, every accepted spelling and every wrong option checked by computation.
- the key is a categorical or singular form over the letters of the letter key;
- every accepted spelling means the same as the key (equivalent in every small model), and
  the case and spacing variants a student may type reach an accepted spelling through the
  tutor's wording match;
- the three wrong options mean something else, none of their spellings is accepted, and the
  kind of mistake the feedback names (terms reversed, capital for an individual, the opposite)
  is the real one;
- at least 30 distinct sentences per level, none twice.
Prints one "FAIL ..." line per fault; exit 1 on any."""
import os
import sys

from AB_common import (equivalent, field_lists, parse_form, parse_spelled, read_source, true_in, models,
                       letters, wording)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

REPORT = Report("FAIL A: ")
fail = REPORT.fail


def variants(display):
    """What a student may type for the key: other case in the words (never in the letters,
    where it changes the meaning), other spacing, "are" for "is" in the general forms,
    "isn’t" for "is not", and the converse of a "no" or "some" form."""
    words = display.split()
    is_letter = [len(w) == 1 for w in words]
    yield display
    yield " ".join(w if l else w.upper() for w, l in zip(words, is_letter))
    yield " ".join(w if l else w.capitalize() for w, l in zip(words, is_letter))
    yield "  ".join(words)
    yield "".join(words)
    if words[0] in ("all", "no", "some"):
        yield display.replace(" is ", " are ")
    if " is not " in display:
        yield display.replace(" is not ", " isn’t ")
    if words[0] in ("no", "some") and words[2] == "is" and len(words) == 4:
        yield f"{words[0]} {words[3]} is {words[1]}"  # the converse says the same


def opposite(f, g):
    """g is true exactly when f is false, in every model."""
    caps, smalls = letters([f, g])
    return all(true_in(f, m) != true_in(g, m) for m in models(caps, smalls))


def check_level(lines, cond, name):
    fl = field_lists(lines, cond, "h")
    need = "xkaobcdpqrEFGHRPQVKLN"
    missing = [v for v in need if v not in fl]
    if missing:
        fail(f"{name}: field lists missing: {missing}")
        return
    n = len(fl["x"])
    if any(len(fl[v]) != n for v in need):
        fail(f"{name}: field lists of different lengths: " + str({v: len(fl[v]) for v in need}))
        return
    if n < 30:
        fail(f"{name}: only {n} sentences")
    if len(set(s.lower() for s in fl["x"])) != n:
        fail(f"{name}: a sentence is listed twice")
    for i in range(n):
        sentence = fl["x"][i]
        where = f"{name} #{i} “{sentence}”"
        key = parse_form(fl["a"][i])
        if not key:
            fail(f"{where}: key {fl['a'][i]!r} is not a form")
            continue
        given = [piece.strip()[0] for piece in fl["k"][i].split(",")]
        if sorted(key[1:]) != sorted(given) or [fl["K"][i], fl["L"][i]] != given:
            fail(f"{where}: key letters {key[1:]} differ from the letter key {fl['k'][i]!r}")
        acc = fl["o"][i].split(",")
        for a in acc:
            f = parse_spelled(a)
            if not f or not equivalent(f, key):
                fail(f"{where}: accepted {a!r} does not mean {fl['a'][i]!r}")
        for v in variants(fl["a"][i]):
            if wording(v) not in acc:
                fail(f"{where}: the right answer typed as {v!r} is refused")
        kinds = {}
        for opt, spell, kv in zip("bcd", "pqr", "PQV"):
            d = parse_form(fl[opt][i])
            if not d:
                fail(f"{where}: option {fl[opt][i]!r} is not a form")
                continue
            if equivalent(d, key):
                fail(f"{where}: wrong option {fl[opt][i]!r} means the same as the key")
            for a in fl[spell][i].split(","):
                f = parse_spelled(a)
                if not f or f != d and not equivalent(f, d):
                    fail(f"{where}: spelling {a!r} of option {fl[opt][i]!r} means something else")
                if a in acc:
                    fail(f"{where}: spelling {a!r} of a wrong option is accepted")
            kind = fl[kv][i]
            kinds[opt] = kind
            reversed_terms = d[0] == key[0] and d[1:] == key[:0:-1]
            capital = key[0] in ("is", "isnot") and key[1].upper() in d[1:]
            if kind == "1" and not reversed_terms:
                fail(f"{where}: feedback says {fl[opt][i]!r} reverses the terms")
            if kind == "2" and not capital:
                fail(f"{where}: feedback says {fl[opt][i]!r} uses a capital for the individual")
            if kind == "3" and not opposite(d, key):
                fail(f"{where}: feedback calls {fl[opt][i]!r} the opposite of the key")
        if len({fl[o][i] for o in "bcd"}) != 3:
            fail(f"{where}: two wrong options are the same")


def main():
    lines = read_source("A")
    check_level(lines, "(e=0)", "Easier")
    check_level(lines, "(e=1)", "Harder")
    return REPORT.exit_code()


if __name__ == "__main__":
    sys.exit(main())
