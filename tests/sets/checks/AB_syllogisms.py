#!/usr/bin/python3
"""Set B: every verdict, star, circle diagram, conclusion and derivation step checked by
computation, independently of the generator that wrote the set.
- validity by brute force over small models, and by the star test computed here; they agree
  with each other and with the key;
- the stars shown, the letters to click and the reason given follow from the star rules;
- each circle diagram, region by region: shaded exactly when the premises make the region
  empty, an x exactly when they make it non-empty;
- find the conclusion: every accepted conclusion follows, every form about the end terms that
  follows is accepted, "none" exactly when nothing follows;
- derivations: every accepted line 4 follows from two premises and leads, with the third, to
  an accepted conclusion; the accepted conclusions are exactly those that follow;
- the English and idiomatic wordings say the same as the symbols (quantifier words and the
  order of the terms);
- enough problems, and none twice up to renaming of letters and order of premises.
Prints one "FAIL ..." line per fault; exit 1 on any."""
import os
import re
import sys

from AB_common import canonical, field_lists, follows, parse_form, parse_spelled, read_source

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

REPORT = Report("FAIL B: ")
fail = REPORT.fail


def distributed(f):
    k, s, p = f
    d = {"all": {s}, "no": {s, p}, "some": set(), "not": {p}, "is": set(), "isnot": {p}}[k]
    return {x for x in d if x.isupper()}


def star_letters(f, conclusion):
    caps = {x for x in f[1:] if x.isupper()}
    return caps - distributed(f) if conclusion else distributed(f)


def star_verdict(lines):
    count, right = {}, 0
    for i, f in enumerate(lines):
        st = star_letters(f, i == 2)
        for x in st:
            count[x] = count.get(x, 0) + 1
        right += f[2] in st
    caps = {x for f in lines for x in f[1:] if x.isupper()}
    return all(count.get(x, 0) == 1 for x in caps) and right == 1


def shown_stars(text):
    """The letters starred in a line such as "all M* is P"."""
    return {m.group(1) for m in re.finditer(r"([A-Za-z])\*", text)}


# Region r of the circles: which circles (1 top, 2 left, 3 right) it lies in.
REGION = {1: {1}, 2: {1, 2}, 3: {1, 2, 3}, 4: {1, 3}, 5: {2}, 6: {2, 3}, 7: {3}}


def region_forms(r, circle_letters):
    """Forms saying that region r is empty / non-empty, using a helper "something" test."""
    return r, circle_letters


def region_state(premises, r, labels):
    """'1' when the premises make region r empty, 'X' when they make it non-empty, else '0'."""
    from AB_common import letters, models, true_in
    caps, smalls = letters(premises)
    inside = {labels[c - 1] for c in REGION[r]}
    outside = {labels[c - 1] for c in (1, 2, 3)} - inside
    empty_always, full_always = True, True
    for m in models(caps, smalls):
        if not all(true_in(f, m) for f in premises):
            continue
        things = m[0]
        has = any(inside <= t and not (outside & t) for t in things)
        empty_always = empty_always and not has
        full_always = full_always and has
    return "1" if empty_always else "X" if full_always else "0"


ENGLISH = {
    "all": [r"^All (.+) are (.+)$", r"^Every (.+) is (.+)$", r"^Whoever is (.+) is (.+)$", r"^Any (.+) is (.+)$",
            (r"^Only (.+) are (.+)$", True), (r"^None but (.+) are (.+)$", True)],
    "no": [r"^No (.+) (?:are|is) (.+)$", r"^Not a single (.+) is (.+)$", r"^(.+) are never (.+)$",
           r"^Nobody who is (.+) is (.+)$"],
    "some": [r"^Some (.+) are (?!not )(.+)$", r"^There are (.+) who are (.+)$", r"^At least one (.+) is (.+)$",
             r"^One or more (.+) are (.+)$"],
    "not": [r"^Some (.+) are not (.+)$", r"^Not all (.+) are (.+)$", r"^Not every (.+) is (.+)$",
            r"^There are (.+) who aren't (.+)$"],
    "is": [r"^(\w+) is (?!not |no |surely |certainly )(.+)$"],
    "isnot": [r"^(\w+) is not (.+)$", r"^(\w+) isn't (.+)$", r"^(\w+) is no (.+)$"],
}


def says(text, form, key):
    """The wording has the form's quantifier words, and the subject term before the predicate
    (after it for "only" and "none but")."""
    text = re.sub(r"^(Therefore,? |So |Hence |It follows that )", "", text)
    text = text[0].upper() + text[1:]
    words = {}
    for piece in key.split(","):
        letter, _, noun = piece.strip().partition(" = ")
        words[letter] = noun.split()[0]
    k, s, p = form
    for pat in ENGLISH[k]:
        flip = False
        if isinstance(pat, tuple):
            pat, flip = pat
        m = re.match(pat, text)
        if not m:
            continue
        first, second = (p, s) if flip else (s, p)
        if words[first][:4].lower() in m.group(1).lower() and words[second][:4].lower() in m.group(2).lower():
            return True
    return False


def check_pool(lines):
    fl = field_lists(lines, "", "p")
    need = "pqrPQRIJKXuvzVWYEFGhijHTUABCmMNZabctyDSOdkLx"
    missing = [v for v in need if v not in fl]
    if missing:
        fail(f"pool field lists missing: {missing}")
        return None
    n = len(fl["p"])
    if any(len(fl[v]) != n for v in need):
        fail("pool field lists of different lengths")
        return None
    if n < 30:
        fail(f"pool has only {n} arguments")
    seen = {}
    for i in range(n):
        args = [parse_form(fl[v][i]) for v in "pqr"]
        where = f"argument #{i} ({'; '.join(fl[v][i] for v in 'pqr')})"
        if None in args:
            fail(f"{where}: a line is not a form")
            continue
        c = canonical(args)
        if c in seen:
            fail(f"{where}: the same argument as #{seen[c]} up to renaming and premise order")
        seen[c] = i
        caps = [x for f in args for x in f[1:] if x.isupper()]
        if any(caps.count(x) != 2 for x in caps):
            fail(f"{where}: a capital does not occur exactly twice")
        by_models = follows(args[:2], args[2])
        by_stars = star_verdict(args)
        if by_models != by_stars:
            fail(f"{where}: the star test and the models disagree")
        if fl["V"][i] != ("V" if by_models else "I") or fl["W"][i] != ("valid" if by_models else "invalid"):
            fail(f"{where}: key says {fl['V'][i]} ({fl['W'][i]}), the models say {'valid' if by_models else 'invalid'}")
        if not fl["Y"][i][:1].isupper():
            fail(f"{where}: reason {fl['Y'][i]!r} does not begin a sentence")
        if ("once" in fl["Y"][i]) != by_models and "exactly one star" not in fl["Y"][i]:
            fail(f"{where}: reason {fl['Y'][i]!r} does not fit the verdict")
        for j, (sv, av, lv, rv) in enumerate(zip("uvz", "ABC", "hij", "HTU")):
            want = star_letters(args[j], j == 2)
            if shown_stars(fl[sv][i]) != want or parse_form(fl[sv][i]) != args[j]:
                fail(f"{where}: line {j + 1} shown with stars as {fl[sv][i]!r}")
            left, right = args[j][1] in want, args[j][2] in want
            code = {(True, False): "1", (False, True): "2", (True, True): "3", (False, False): "4"}[(left, right)]
            if fl[av][i] != code:
                fail(f"{where}: line {j + 1} expects click {fl[av][i]}, the stars give {code}")
            if (fl[lv][i], fl[rv][i]) != args[j][1:]:
                fail(f"{where}: line {j + 1} letters {fl[lv][i]}, {fl[rv][i]}")
            spans = re.findall(r"¦ (\w)_ ¦", fl["EFG"[j]][i])
            if spans != list(args[j][1:]):
                fail(f"{where}: line {j + 1} clickable letters {spans}")
        for j, (e, d) in enumerate(zip("PQR", "IJK")):
            if not says(fl[e][i], args[j], fl["X"][i]):
                fail(f"{where}: English {fl[e][i]!r} does not say {fl['pqr'[j]][i]!r}")
            if not says(fl[d][i], args[j], fl["X"][i]):
                fail(f"{where}: idiom {fl[d][i]!r} does not say {fl['pqr'[j]][i]!r}")
        if fl["m"][i]:
            labels = (fl["a"][i], fl["b"][i], fl["c"][i])
            want = "".join(region_state(args[:2], r, labels) for r in range(1, 8))
            if fl["m"][i] != want:
                fail(f"{where}: circle diagram {fl['m'][i]}, the premises give {want}")
            # Valid exactly when the diagram draws the conclusion.
            conc = args[2]
            regs = [r for r in range(1, 8)
                    if {labels.index(conc[1]) + 1, labels.index(conc[2]) + 1} <= REGION[r] and conc[0] in ("no", "some")
                    or labels.index(conc[1]) + 1 in REGION[r] and labels.index(conc[2]) + 1 not in REGION[r]
                    and conc[0] in ("all", "not")]
            drawn = (all(want[r - 1] == "1" for r in regs) if conc[0] in ("all", "no")
                     else any(want[r - 1] == "X" for r in regs))
            if drawn != by_models:
                fail(f"{where}: the diagram {'draws' if drawn else 'does not draw'} the conclusion")
        check_find(fl, i, args, where)
    return fl


def end_terms(premises):
    names = [x for f in premises for x in f[1:]]
    return [x for x in dict.fromkeys(names) if names.count(x) == 1]


def candidates(ends):
    small = [x for x in ends if x.islower()]
    if small:
        other = [x for x in ends if x != small[0]][0]
        return [("is", small[0], other), ("isnot", small[0], other)]
    a, b = ends
    return [(k, s, p) for k in ("all", "no", "some", "not") for s, p in ((a, b), (b, a))]


def check_find(fl, i, args, where):
    acc = [a for v in "DSO" for a in fl[v][i].split(",") if a]
    good = [c for c in candidates(end_terms(args[:2])) if follows(args[:2], c)]
    for a in acc:
        f = parse_spelled(a)
        if not f or not follows(args[:2], f):
            fail(f"{where}: accepted conclusion {a!r} does not follow")
    from AB_common import equivalent
    for g in good:
        forms = [parse_spelled(a) for a in acc]
        if not any(f and equivalent(f, g) for f in forms):
            fail(f"{where}: the conclusion {g} follows but is refused")
    if (fl["L"][i] == "1") != bool(good):
        fail(f"{where}: find-conclusion says {'something' if fl['L'][i] == '1' else 'nothing'} follows")
    wrong = fl["x"][i]
    if good and wrong != "none" or not good and follows(args[:2], parse_form(wrong) or ("all", "Q", "Q")):
        fail(f"{where}: the prepared wrong conclusion {wrong!r} is right")


def check_circles(lines, fl):
    m = [ln for ln in lines if ln.startswith("R(e=0):ww.")]
    if len(m) != 1:
        fail("the circle exercise has no list of arguments")
        return
    idx = [int(x) for x in m[0][len("R(e=0):ww."):].split(".")]
    if len(idx) < 30 or len(set(idx)) != len(idx):
        fail(f"the circle exercise lists {len(idx)} arguments ({len(set(idx))} distinct)")
    for i in idx:
        if not fl["m"][i]:
            fail(f"the circle exercise lists argument #{i}, which has no diagram")


def ends_of(f, g):
    """The two letters of two premises that are not shared (none when they share no letter)."""
    shared = [x for x in f[1:] if x in g[1:]]
    if len(shared) != 1:
        return []
    return [x for x in f[1:] + g[1:] if x != shared[0]]


def check_derive(lines):
    fl = field_lists(lines, "", "w")
    need = "pqrftyDGHdekFIJ"
    if any(v not in fl for v in need):
        fail("derivation field lists missing")
        return
    n = len(fl["p"])
    if n < 30:
        fail(f"only {n} derivations")
    seen = {}
    for i in range(n):
        prem = [parse_form(fl[v][i]) for v in "pqr"]
        conc = parse_form(fl["f"][i])
        where = f"derivation #{i} ({'; '.join(fl[v][i] for v in 'pqr')})"
        c = canonical(prem + [conc])
        if c in seen:
            fail(f"{where}: the same as #{seen[c]} up to renaming and premise order")
        seen[c] = i
        finals = [parse_spelled(a) for v in "FIJ" for a in fl[v][i].split(",") if a]
        good = [g for g in candidates([fl["t"][i], fl["y"][i]]) if follows(prem, g)]
        if not good or conc not in good:
            fail(f"{where}: the conclusion {fl['f'][i]!r} does not follow")
        for f in finals:
            if not f or not follows(prem, f):
                fail(f"{where}: accepted conclusion {f} does not follow")
        from AB_common import equivalent
        for g in good:
            if not any(f and equivalent(f, g) for f in finals):
                fail(f"{where}: {g} follows but is refused as line 5")
        steps = [parse_spelled(a) for v in "DGH" for a in fl[v][i].split(",") if a]
        if not steps:
            fail(f"{where}: no accepted line 4")
        for s in steps:
            pairs = [(a, b) for a in range(3) for b in range(a + 1, 3) if follows([prem[a], prem[b]], s)]
            if not any(any(follows([s, prem[3 - a - b]], f) for f in finals if f) for a, b in pairs):
                fail(f"{where}: accepted line 4 {s} does not come from two premises on the way to the conclusion")
        # A line 4 that follows from two premises is never called one that doesn't follow.
        for a, b in ((0, 1), (0, 2), (1, 2)):
            ends = ends_of(prem[a], prem[b])
            for s in candidates(ends) if ends else []:
                if follows([prem[a], prem[b]], s) and not any(t and equivalent(s, t) for t in steps):
                    fail(f"{where}: line 4 {s} follows from premises {a + 1} and {b + 1} but is refused")
        if parse_form(fl["d"][i]) not in steps and not any(s == parse_form(fl["d"][i]) for s in steps):
            fail(f"{where}: the model line 4 {fl['d'][i]!r} is not accepted")
        e = parse_form(fl["e"][i])
        if e in steps or e in finals:
            fail(f"{where}: the prepared wrong line {fl['e'][i]!r} is accepted")


def main():
    lines = read_source("B")
    fl = check_pool(lines)
    if fl:
        check_circles(lines, fl)
    check_derive(lines)
    return REPORT.exit_code()


if __name__ == "__main__":
    sys.exit(main())
