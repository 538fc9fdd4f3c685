"""Set B (syllogistic arguments): the argument pool, its English and idiomatic wordings, the
verdicts, stars and circle diagrams, and the script that poses them.  A_B_generate.py writes
B.qbs from build_b()."""
import itertools
import random

KINDS = ("all", "no", "some", "not", "is", "isnot")


def show(f):
    k, s, p = f
    return {"all": f"all {s} is {p}", "no": f"no {s} is {p}", "some": f"some {s} is {p}",
            "not": f"some {s} is not {p}", "is": f"{s} is {p}", "isnot": f"{s} is not {p}"}[k]


def accepted(f):
    k, s, p = f
    if k == "all":
        return [f"all{s}is{p}", f"all{s}are{p}"]
    if k == "no":
        return [f"no{s}is{p}", f"no{s}are{p}", f"no{p}is{s}", f"no{p}are{s}"]
    if k == "some":
        return [f"some{s}is{p}", f"some{s}are{p}", f"some{p}is{s}", f"some{p}are{s}"]
    if k == "not":
        return [f"some{s}isnot{p}", f"some{s}arenot{p}", f"some{s}isn’t{p}", f"some{s}aren’t{p}"]
    if k == "is":
        return [f"{s}is{p}"]
    return [f"{s}isnot{p}", f"{s}isn’t{p}"]


def split_list(items, parts):
    """Comma lists of at most 70 columns, as many as parts (the page width limit of a choice)."""
    out = [[] for _ in range(parts)]
    i = 0
    for a in items:
        while len(",".join(out[i] + [a])) > 70:
            i += 1
        out[i].append(a)
    return [",".join(o) for o in out]


def clean(text, what=""):
    for bad in "#$~.":
        assert bad not in text, (what, text)
    return text


# ---------------------------------------------------------------- semantics (generator side)
def holds(f, model, where):
    """model: set of non-empty region types (frozensets of capitals); where: individual -> type."""
    k, s, p = f
    if k in ("is", "isnot"):
        inside = p in where[s]
        return inside if k == "is" else not inside
    if k == "all":
        return all(p in t for t in model if s in t)
    if k == "no":
        return not any(p in t and s in t for t in model)
    if k == "some":
        return any(p in t and s in t for t in model)
    return any(s in t and p not in t for t in model)


def valid(premises, conclusion):
    caps = sorted({x for f in premises + [conclusion] for x in f[1:] if x.isupper()})
    smalls = sorted({x for f in premises + [conclusion] for x in f[1:] if x.islower()})
    types = [frozenset(c for c, b in zip(caps, bits) if b) for bits in itertools.product((0, 1), repeat=len(caps))]
    for n in range(len(types) + 1):
        for model in itertools.combinations(types, n):
            mset = set(model)
            choices = [model] * len(smalls)
            for places in itertools.product(*choices) if smalls else [()]:
                where = dict(zip(smalls, places))
                if all(holds(f, mset, where) for f in premises) and not holds(conclusion, mset, where):
                    return False
    return True


def distributed(f):
    k, s, p = f
    d = {"all": {s}, "no": {s, p}, "some": set(), "not": {p}, "is": set(), "isnot": {p}}[k]
    return {x for x in d if x.isupper()}


def stars(f, is_conclusion):
    k, s, p = f
    caps = {x for x in (s, p) if x.isupper()}
    d = distributed(f)
    return (caps - d) if is_conclusion else d


def star_test(lines):
    """(valid?, reason) by the star test."""
    count = {}
    right = 0
    for i, f in enumerate(lines):
        st = stars(f, i == 2)
        for x in st:
            count[x] = count.get(x, 0) + 1
        if f[2] in st:
            right += 1
    caps = sorted({x for f in lines for x in f[1:] if x.isupper()})
    twice = [x for x in caps if count.get(x, 0) > 1]
    never = [x for x in caps if count.get(x, 0) == 0]
    if twice:
        return False, f"{twice[0]} is starred twice;  each capital needs exactly one star"
    if never:
        return False, f"{never[0]} is never starred;  each capital needs exactly one star"
    if right == 0:
        return False, "No right-hand letter is starred;  exactly one must be"
    if right > 1:
        return False, f"{'Two' if right == 2 else 'Three'} right-hand letters are starred;  only one may be"
    return True, "Each capital is starred once, and one right-hand letter is starred"


def starred(f, is_conclusion):
    k, s, p = f
    st = stars(f, is_conclusion)
    s2 = s + ("*" if s in st else "")
    p2 = p + ("*" if p in st else "")
    return show((k, s2, p2))


def spans(f):
    k, s, p = f
    # The clickable letters are underlined ("_" after a character), so that they look clickable.
    return show((k, f"¦ {s}_ ¦", f"¦ {p}_ ¦"))


def answer_code(f, is_conclusion):
    st = stars(f, is_conclusion)
    left, right = f[1] in st, f[2] in st
    return {(True, False): 1, (False, True): 2, (True, True): 3, (False, False): 4}[(left, right)]


# ---------------------------------------------------------------- circle diagrams
# Circles: 1 top = middle term, 2 left = subject of the conclusion, 3 right = its predicate.
REGION_CIRCLES = {1: {1}, 2: {1, 2}, 3: {1, 2, 3}, 4: {1, 3}, 5: {2}, 6: {2, 3}, 7: {3}}


def regions_of(f, circle):
    k, s, p = f
    a, b = circle[s], circle[p]
    if k in ("all", "not"):
        return [r for r, cs in REGION_CIRCLES.items() if a in cs and b not in cs]
    return [r for r, cs in REGION_CIRCLES.items() if a in cs and b in cs]


def and_list(nums):
    nums = [str(n) for n in nums]
    return nums[0] if len(nums) == 1 else ", ".join(nums[:-1]) + " and " + nums[-1]


def venn(lines, circle):
    """The diagram of the premises, the explanations, or None when an x would sit on a line."""
    state = ["0"] * 7
    notes = {}
    order = sorted(range(2), key=lambda i: 0 if lines[i][0] in ("all", "no") else 1)
    for i in order:
        f = lines[i]
        rs = regions_of(f, circle)
        if f[0] in ("all", "no"):
            for r in rs:
                state[r - 1] = "1"
            notes[i] = f"Premise {i + 1}, {show(f)}, shades region{'s' if len(rs) > 1 else ''} {and_list(rs)}"
        else:
            open_ = [r for r in rs if state[r - 1] != "1"]
            if len(open_) != 1:
                return None
            state[open_[0] - 1] = "X"
            shut = [r for r in rs if r not in open_]
            extra = f", since {and_list(shut)} is shaded" if shut else ""
            notes[i] = f"Premise {i + 1}, {show(f)}, puts an x in region {open_[0]}{extra}"
    conc = lines[2]
    rs = regions_of(conc, circle)
    if conc[0] in ("all", "no"):
        unshaded = [r for r in rs if state[r - 1] != "1"]
        ok = not unshaded
        why = (f"“{show(conc)}” needs region{'s' if len(rs) > 1 else ''} {and_list(rs)} shaded"
               + (", and the premises shade them" if ok else f", but {and_list(unshaded)} is not shaded"))
    else:
        xs = [r for r in rs if state[r - 1] == "X"]
        ok = bool(xs)
        why = (f"“{show(conc)}” needs an x in region {' or '.join(map(str, rs))}"
               + (f", and there is one in {xs[0]}" if ok else ", and there is none"))
    return "".join(state), notes[0], notes[1], why, ok


# ---------------------------------------------------------------- English
# letter, singular noun, plural, predicate after "are", predicate after "is"
TERMS = [
    ("L", "logician", "logicians", "logicians", "a logician"),
    ("C", "careful person", "careful people", "careful", "careful"),
    ("P", "pilot", "pilots", "pilots", "a pilot"),
    ("D", "dancer", "dancers", "dancers", "a dancer"),
    ("R", "rich person", "rich people", "rich", "rich"),
    ("H", "happy person", "happy people", "happy", "happy"),
    ("M", "musician", "musicians", "musicians", "a musician"),
    ("V", "voter", "voters", "voters", "a voter"),
    ("G", "gardener", "gardeners", "gardeners", "a gardener"),
    ("B", "baker", "bakers", "bakers", "a baker"),
    ("F", "farmer", "farmers", "farmers", "a farmer"),
    ("K", "kind person", "kind people", "kind", "kind"),
    ("W", "writer", "writers", "writers", "a writer"),
    ("E", "engineer", "engineers", "engineers", "an engineer"),
    ("J", "juror", "jurors", "jurors", "a juror"),
    ("Q", "quiet person", "quiet people", "quiet", "quiet"),
    ("U", "umpire", "umpires", "umpires", "an umpire"),
    ("Y", "young person", "young people", "young", "young"),
    ("A", "athlete", "athletes", "athletes", "an athlete"),
    ("T", "teacher", "teachers", "teachers", "a teacher"),
    ("N", "nurse", "nurses", "nurses", "a nurse"),
    ("S", "singer", "singers", "singers", "a singer"),
]
TERM = {t[0]: t for t in TERMS}
NAMES = {"g": "Gina", "r": "Ravi", "a": "Ana", "t": "Tom", "m": "Mei", "b": "Ben", "k": "Kofi", "d": "Dora",
         "h": "Hugo", "l": "Lia"}


def english(f):
    k, s, p = f
    if k in ("is", "isnot"):
        return f"{NAMES[s]} is {'not ' if k == 'isnot' else ''}{TERM[p][4]}"
    S, P = TERM[s], TERM[p]
    return {"all": f"All {S[2]} are {P[3]}", "no": f"No {S[2]} are {P[3]}", "some": f"Some {S[2]} are {P[3]}",
            "not": f"Some {S[2]} are not {P[3]}"}[k]


def idiom(f, rng):
    k, s, p = f
    if k in ("is", "isnot"):
        if k == "is":
            return rng.choice([f"{NAMES[s]} is {TERM[p][4]}"])
        return rng.choice([f"{NAMES[s]} isn't {TERM[p][4]}", f"{NAMES[s]} is no {TERM[p][1]}"])
    S, P = TERM[s], TERM[p]
    options = {
        "all": [f"Every {S[1]} is {P[4]}", f"Only {P[2]} are {S[3]}", f"Whoever is {S[4]} is {P[4]}",
                f"None but {P[2]} are {S[3]}", f"Any {S[1]} is {P[4]}"],
        "no": [f"Not a single {S[1]} is {P[4]}", f"{S[2].capitalize()} are never {P[3]}",
               f"Nobody who is {S[4]} is {P[4]}", f"No {S[1]} is {P[4]}"],
        "some": [f"There are {S[2]} who are {P[3]}", f"At least one {S[1]} is {P[4]}",
                 f"One or more {S[2]} are {P[3]}"],
        "not": [f"Not all {S[2]} are {P[3]}", f"Not every {S[1]} is {P[4]}",
                f"There are {S[2]} who aren't {P[3]}"],
    }[k]
    return rng.choice(options)


def lower_first(text):
    if text.split()[0] in NAMES.values():
        return text
    return text[0].lower() + text[1:]


def key_text(lines):
    letters = []
    for f in lines:
        for x in f[1:]:
            if x not in letters:
                letters.append(x)
    parts = [f"{x} = {NAMES[x] if x.islower() else TERM[x][1]}" for x in letters]
    return ",  ".join(parts)


# ---------------------------------------------------------------- the argument pool
def canonical(lines):
    """The argument up to renaming of letters and order of premises."""
    best = None
    for prem in (lines[:2], lines[1::-1]):
        seq = list(prem) + [lines[2]]
        names = {}
        out = []
        for f in seq:
            parts = [f[0]]
            for x in f[1:]:
                if x not in names:
                    names[x] = ("x" if x.islower() else "T") + str(len(names))
                parts.append(names[x])
            out.append(tuple(parts))
        key = tuple(out)
        best = key if best is None or key < best else best
    return best


def all_syllogisms():
    """Every categorical syllogism with M middle, S subject and P predicate of the conclusion,
    and the singular ones with an individual x."""
    out = []
    for k1, k2, k3 in itertools.product(KINDS[:4], repeat=3):
        for o1 in (("M", "P"), ("P", "M")):
            for o2 in (("S", "M"), ("M", "S")):
                out.append([(k1,) + o1, (k2,) + o2, (k3, "S", "P")])
    for k1 in KINDS[:4]:
        for o1 in (("M", "P"), ("P", "M")):
            for k2 in ("is", "isnot"):
                for k3 in ("is", "isnot"):
                    out.append([(k1,) + o1, (k2, "x", "M"), (k3, "x", "P")])
    for k1, k2 in itertools.product(("is", "isnot"), repeat=2):
        for k3 in KINDS[:4]:
            for o3 in (("S", "P"), ("P", "S")):
                out.append([(k1, "x", "S"), (k2, "x", "P"), (k3,) + o3])
    return out


def rename(lines, mapping):
    return [(f[0],) + tuple(mapping.get(x, x) for x in f[1:]) for f in lines]


def build_pool(rng):
    cands = all_syllogisms()
    seen = set()
    valid_cat, valid_sing, inv_det, inv_other, inv_sing = [], [], [], [], []
    for lines in cands:
        c = canonical(lines)
        if c in seen:
            continue
        seen.add(c)
        v = valid(lines[:2], lines[2])
        st, _ = star_test(lines)
        if st != v:
            continue  # not a form the star test covers (kept out of the set)
        singular = any(f[0] in ("is", "isnot") for f in lines)
        det = None if singular else venn(lines, {"M": 1, "S": 2, "P": 3})
        if v and not singular:
            valid_cat.append(lines)
        elif v:
            valid_sing.append(lines)
        elif singular:
            inv_sing.append(lines)
        elif det:
            inv_det.append(lines)
        else:
            inv_other.append(lines)
    rng.shuffle(inv_det)
    rng.shuffle(inv_other)
    rng.shuffle(inv_sing)
    pool = valid_cat + valid_sing + inv_det[:22] + inv_other[:4] + inv_sing[:5]
    rng.shuffle(pool)
    return pool


def letters_for(lines, rng):
    caps = [t[0] for t in TERMS]
    chosen = rng.sample(caps, 3)
    mapping = dict(zip(("S", "M", "P"), chosen))
    if any(x == "x" for f in lines for x in f[1:]):
        free = [n for n in NAMES if n.upper() not in chosen]
        mapping["x"] = rng.choice(free)
    return rename(lines, mapping), mapping


def pool_fields(lines, rng):
    named, mapping = letters_for(lines, rng)
    ok, why = star_test(named)
    f = {
        "p": show(named[0]), "q": show(named[1]), "r": show(named[2]),
        "P": english(named[0]), "Q": english(named[1]), "R": "Therefore, " + lower_first(english(named[2])),
        "X": key_text(named),
        "u": starred(named[0], False), "v": starred(named[1], False), "z": starred(named[2], True),
        "V": "V" if ok else "I", "W": "valid" if ok else "invalid", "Y": why,
        "E": spans(named[0]), "F": spans(named[1]), "G": spans(named[2]),
        "h": named[0][1], "i": named[1][1], "j": named[2][1],
        "H": named[0][2], "T": named[1][2], "U": named[2][2],
        "A": str(answer_code(named[0], False)), "B": str(answer_code(named[1], False)),
        "C": str(answer_code(named[2], True)),
        "e": str(KINDS.index(named[0][0])), "f": str(KINDS.index(named[1][0])), "o": str(KINDS.index(named[2][0])),
    }
    idioms = [idiom(x, rng) for x in named]
    f["I"], f["J"] = idioms[0], idioms[1]
    f["K"] = rng.choice(["So ", "Hence ", "It follows that ", "Therefore "]) + lower_first(idioms[2])
    singular = any(x[0] in ("is", "isnot") for x in named)
    d = None if singular else venn(named, {mapping["M"]: 1, mapping["S"]: 2, mapping["P"]: 3})
    if d:
        f["m"], f["M"], f["N"], f["Z"] = d[0], d[1], d[2], d[3]
        assert d[4] == ok, named
        f["a"], f["b"], f["c"] = mapping["M"], mapping["S"], mapping["P"]
    else:
        f["m"] = f["M"] = f["N"] = f["Z"] = f["a"] = f["b"] = f["c"] = ""
    # Find the conclusion: every valid conclusion about the end terms.
    ends = [x for x in dict.fromkeys(y for g in named[:2] for y in g[1:]) if
            sum(x in g[1:] for g in named[:2]) == 1]
    smalls = [x for x in ends if x.islower()]
    cands = []
    if smalls:
        x = smalls[0]
        other = [e for e in ends if e != x][0]
        cands = [("is", x, other), ("isnot", x, other)]
        f["t"], f["y"] = x, other
    else:
        e1, e2 = ends
        for k in KINDS[:4]:
            cands += [(k, e1, e2), (k, e2, e1)]
        f["t"], f["y"] = e1, e2
    good = [c for c in cands if valid(named[:2], c)]
    acc = []
    for c in good:
        for a in accepted(c):
            if a not in acc:
                acc.append(a)
    f["D"], f["S"], f["O"] = split_list(acc, 3)
    f["d"] = show(good[0]) if good else "no conclusion"
    f["L"] = "1" if good else "0"
    f["x"] = "none" if good else show(("some", f["t"], f["y"]) if f["t"].isupper() else ("is", f["t"], f["y"]))
    if good:
        form = {"all": "an “all” form", "no": "a “no” form", "some": "a “some” form",
                "not": "a “some A is not B” form", "is": "an “x is A” form", "isnot": "an “x is not A” form"}
        f["k"] = f"{form[good[0][0]]} about {f['t']} and {f['y']} follows"
    else:
        mid = [x for x in named[0][1:] if x in named[1][1:]][0]
        if not any(mid in distributed(g) for g in named[:2]) and mid.isupper():
            f["k"] = f"{mid}, the middle letter, is never distributed"
        elif all(g[0] in ("no", "not", "isnot") for g in named[:2]):
            f["k"] = "two negative premises can't link two letters"
        else:
            f["k"] = f"no form about {f['t']} and {f['y']} passes the star test"
    f["k"] = f["k"][0].upper() + f["k"][1:]
    assert len(f["k"]) <= 46, f["k"]
    for v, t in f.items():
        clean(t, v)
    return f, named


# ---------------------------------------------------------------- derivations (sorites)
def sorites_pool(rng):
    """Chains of three premises over A-B, B-C, C-D with a valid conclusion about A and D."""
    forms = []
    for k1, k2, k3 in itertools.product(KINDS[:4], repeat=3):
        for o1 in (("A", "B"), ("B", "A")):
            for o2 in (("B", "C"), ("C", "B")):
                for o3 in (("C", "D"), ("D", "C")):
                    forms.append([(k1,) + o1, (k2,) + o2, (k3,) + o3])
    # Chains that start from one individual:  x and B, B-C, C-D, with a conclusion about x and D.
    for k1 in ("is", "isnot"):
        for k2, k3 in itertools.product(KINDS[:4], repeat=2):
            for o2 in (("B", "C"), ("C", "B")):
                for o3 in (("C", "D"), ("D", "C")):
                    forms.append([(k1, "a", "B"), (k2,) + o2, (k3,) + o3])
    rng.shuffle(forms)
    out = []
    seen = set()
    for prem in forms:
        if prem[0][1] == "a":
            concs = [("is", "a", "D"), ("isnot", "a", "D")]
        else:
            concs = [c for k in KINDS[:4] for c in ((k, "A", "D"), (k, "D", "A"))]
        good = [c for c in concs if valid3(prem, c)]
        if not good:
            continue
        conc = good[0]
        # Line 4: what follows from two premises that share a letter; a step leads on when,
        # with the third premise, it gives a valid conclusion about the ends.
        steps, dead = [], []
        for pair in ((0, 1), (1, 2), (0, 2)):
            rest = 3 - pair[0] - pair[1]
            a, b = prem[pair[0]][1:], prem[pair[1]][1:]
            shared = [x for x in a if x in b]
            if len(shared) != 1:
                continue
            ends = [x for x in a + b if x != shared[0]]
            ends.sort(key=lambda x: not x.islower())
            if ends[0].islower():
                mids = [(k, ends[0], ends[1]) for k in ("is", "isnot")]
            else:
                mids = [(k,) + e for k in KINDS[:4] for e in (tuple(ends), tuple(ends[::-1]))]
            for mid in mids:
                if not valid([prem[pair[0]], prem[pair[1]]], mid):
                    continue
                if any(valid([mid, prem[rest]], c) for c in good):
                    steps.append((mid, pair))
                else:
                    dead.append((mid, pair))
        steps.sort(key=lambda st: not valid([st[0], prem[3 - st[1][0] - st[1][1]]], conc))
        if not steps:
            continue
        key = tuple(sorted((p[0], p[1] < p[2]) for p in prem)) + (conc[0],)
        c = canonical_chain(prem, conc)
        if c in seen:
            continue
        seen.add(c)
        out.append((prem, conc, steps, dead))
    return out


def valid3(prem, conc):
    return valid(list(prem), conc)


def canonical_chain(prem, conc):
    best = None
    for order in itertools.permutations(range(3)):
        seq = [prem[i] for i in order] + [conc]
        names = {}
        out = []
        for f in seq:
            parts = [f[0]]
            for x in f[1:]:
                if x not in names:
                    names[x] = ("x" if x.islower() else "T") + str(len(names))
                parts.append(names[x])
            out.append(tuple(parts))
        key = tuple(out)
        best = key if best is None or key < best else best
    return best


def derive_fields(item, rng):
    prem, conc, steps, dead = item
    caps = rng.sample([t[0] for t in TERMS], 4)
    mapping = dict(zip("ABCD", caps))
    mapping["a"] = rng.choice([n for n in NAMES if n.upper() not in caps])
    order = list(range(3))
    rng.shuffle(order)
    shown = [rename([prem[i]], mapping)[0] for i in order]
    number = {i: order.index(i) + 1 for i in range(3)}
    conc_n = rename([conc], mapping)[0]
    acc, seen = [], set()
    for mid, pair in steps:
        m = rename([mid], mapping)[0]
        for a in accepted(m):
            if a not in seen:
                seen.add(a)
                acc.append(a)
    # Every step that follows from two premises is accepted, so "doesn't follow" stays true.
    assert not dead, (prem, dead)
    first_mid, first_pair = steps[0]
    m0 = rename([first_mid], mapping)[0]
    a, b = sorted(number[i] for i in first_pair)
    shared = [x for x in shown[a - 1][1:] if x in shown[b - 1][1:]][0]
    wrong = ({"is": "isnot", "isnot": "is"}[m0[0]], m0[1], m0[2]) if m0[0] in ("is", "isnot") else (m0[0], m0[2], m0[1]) if m0[0] in ("all", "not") else ("all" if m0[0] != "all" else "some", m0[1], m0[2])
    ends = [x for x in (mapping.get("a", ""), mapping["A"], mapping["D"]) if x and any(x in g[1:] for g in shown)]
    e8, e9 = ends[0], ends[-1]
    if e8.islower():
        goods = [c for c in (("is", e8, e9), ("isnot", e8, e9)) if valid(shown, c)]
    else:
        goods = [c for k in KINDS[:4] for c in ((k, e8, e9), (k, e9, e8)) if valid(shown, c)]
    assert conc_n in goods or any(set(accepted(conc_n)) & set(accepted(g)) for g in goods), (shown, conc_n)
    fin = []
    for g in goods:
        for a2 in accepted(g):
            if a2 not in fin:
                fin.append(a2)
    f = {"p": show(shown[0]), "q": show(shown[1]), "r": show(shown[2]), "f": show(conc_n), "t": e8, "y": e9,
         "d": show(m0), "e": show(wrong),
         "k": f"combine {a} and {b}, which share {shared}",
         }
    f["D"], f["G"], f["H"] = split_list(acc, 3)
    f["F"], f["I"], f["J"] = split_list(fin, 3)
    for v, t in f.items():
        clean(t, v)
    return f, shown, conc_n, [rename([s[0]], mapping)[0] for s in steps]


# ---------------------------------------------------------------- the script
TITLE_B = """ 
µS¼e¼t¼ ¼B¼
 
µS¾y¾l¾l¾o¾g¾i¾s¾t¾i¾c¾ A¾r¾g¾u¾m¾e¾n¾t¾s¾
 
µHere you test syllogisms, arguments built from the forms
µall A is B,  no A is B,  some A is B,  some A is not B,
µx is A  and  x is not A.
 
µCircles draw the premises as three overlapping circles;  the star test
µstars letters;  English and idiomatic arguments come in plain words.
µFind conclusion asks what follows, and Derive builds it step by step.
 
µThe box at the left is yours for working out stars.  Type the
µletters, and a digit after a letter makes a star.
 
µUse the FILE menu to choose the kind of problem.  INFO explains
µthe star test and the circles;  GETANS shows the answer, REPEAT gives
µthe last problem again and DOPROB works it out for you.
µHit the spacebar or click the button below to begin.
 
 
 
"""

B_BODY = r"""c::Syllogistic Arguments
c:;eCDEFHIS.Circles.Derive.English.Find conclusion.How to star.Idiomatic.Symbolic
c:?'
c:@’
c:_ ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
C:m4
C(e=1):m7
C(e=2):m2
C(e=3):m6
C(e=4):m5
C(e=5):m3
C(e=6):m1
C:km
C:t0
m:þ
jy:S
C:x@POOL@
C(e=0):x@NC@
C(e=1):x@ND@
C:y0
Q:w
C:ww%x+y
k:w
*S C:pw
C:v0
C:h1
j(e=1):D0
@BCMAP@
k(e=0):kpw
@POOLFIELDS@
k:kaA
k:kbB
k:kcC
k:kWe
k:kXf
k:kYo
k:kiL
j(e=0):Ci
j(e=3):Fc
j(e=4):St
j:Ev
*D0 C:hh
@DFIELDS@
j:Dr
*Ev D:
d:1
t:µIs this argument valid?
d:3
t(e=6):µ$p
t(e=6):µ$q
t(e=6):µ∴ $r
t(e=2):µ$P.
t(e=2):µ$Q.
t(e=2):µ$R.
t(e=5):µ$I.
t(e=5):µ$J.
t(e=5):µ$K.
t(e<>6):µ($X)
d:9
t: 
t:   V  valid
t:   I  invalid
d:9
T:Valid or invalid (V or I)?~
c:^VI
c:`VI
c:?vi
c:@VI
C:`10
k:Z$V
k:Y.VI
A:
C:\1
m:,
jy:Ew
m:$V
jy:Ey
d:12
b:12,21
g:No, it’s $W.
k:-2*$s
d:13
j:Ex
*Ey d:12
b:12,21
v:6>
t:µ$>  Yes, it’s $W.
k:+25-2*$s
j:Ex
*Ew d:12
b:12,21
t:µIt’s $W.
*Ex t:µStars:    $u      $v      ∴ $z
t:µ$Y.
k:l
q:
j:P
*St D:
d:1
t:µThe star test
t:Premises:  star the letters after “all” and “not”, and both of “no”.
t:Conclusion:  star the letters that are not distributed.
*Sq d:4
b:4,9
t(h=1):   1.    $E
t(h>1):   1.    $u
t(h<2):   2.    $q
t(h=2):   2.    $F
t(h>2):   2.    $v
t(h<3):   ∴     $r
t(h=3):   ∴     $G
t(h>3):   ∴     $z
t(h<4):                ¦ b_o_t_h_ ¦          ¦ n_e_i_t_h_e_r_ ¦
t(h=4):                ¦ v_a_l_i_d_ ¦          ¦ i_n_v_a_l_i_d_ ¦
d:9
T(h<3):Which letters of premise #h get a star?  Click a letter, both or neither.~
T(h=3):Which conclusion letters get a star?  Click a letter, both or neither.~
T(h=4):Is the argument valid?  Click valid or invalid.~
c:^¦
c:`1234
c(h=4):`VI
c:?
c:@
c(h=1):t$h
c(h=1):y$H
c(h=2):t$i
c(h=2):y$T
c(h=3):t$j
c(h=3):y$U
C(h=1):ra
C(h=2):rb
C(h=3):rc
C(h=1):uW
C(h=2):uX
C(h=3):uY
k(h<4):Z#r
k(h<4):Y.1234
k(h=4):Z$V
k(h=4):Y.VI
A:
C:\1
m:,
jy:Sw
j(h=4):Sv
m:1,2,3,4
C:o}%4
C:rr%4
j(o=r):Sy
d:10
b:10,14
g:Not quite.
k:-2*$s
d:11
t(o%2=1&r%2=0):You starred $t, but $t gets no star here.
t(o%2=0&r%2=1):$t needs a star.
t(o/2=1&r/2=0):You starred $y, but $y gets no star here.
t(o/2=0&r/2=1):$y needs a star.
t(h<3&u=0):In a premise, “all” distributes only the letter right after it.
t(h<3&u=1):In a premise, “no” distributes both of its letters:  star both.
t(h<3&u=2):“Some A is B” distributes neither letter:  no star in this premise.
t(h<3&u=3):In a premise, “not” distributes the letter after it:  star that one.
t(h<3&u=4):“x is A” distributes neither letter;  small letters never get stars.
t(h<3&u=5):“x is not A” distributes the capital after “not”;  x gets no star.
t(h=3&u=0):In the conclusion star undistributed letters:  the second of “all”.
t(h=3&u=1):“No” distributes both letters, so a “no” conclusion gets no star.
t(h=3&u=2):“Some A is B” distributes neither letter:  in the conclusion star both.
t(h=3&u=3):In the conclusion star undistributed letters:  the one after “some”.
t(h=3&u=4):In “x is A” the capital is undistributed:  star it (never x).
t(h=3&u=5):“x is not A” distributes its capital, so this conclusion gets no star.
j:Sn
*Sy d:10
b:10,14
v:6>
t:$>  That’s right.
k:+25-2*$s
j:Sn
*Sw d:10
b:10,14
t(h<4):The stars of this line are shown now.
j(h=4):Sz
*Sn C:hh+1
j:Sq
*Sv m:$V
jy:SV
d:10
b:10,14
g:No, it’s $W.
k:-2*$s
d:11
t:$Y.
j:Sz
*SV d:10
b:10,14
v:6>
t:$>  Yes, it’s $W:
t:$Y.
k:+25-2*$s
*Sz k:l
q:
j:P
*Ci D:
d:1
t:Draw the premises:
t:  1.   $p
t:  2.   $q
t:  ∴    $r
t: 
t:Click a region once to
t:shade it, twice for an x,
t:three times to clear it
t:(or type its number).
t:Then click Done or hit D.
t:    Done
Q:z
c:9
k:v9
k:v
c:^Dd
c:`D
C:`11
c:?d
c:@D
k:ZD
A:
C:\1
m:,
k:vgm
jy:Cw
c:9@$g
c:8@$m
C:h1
C:o0
b:5,11
d:5
*Cr a:.9
C:\0
m:@0,@1,@X
C:i}
c:9@$]
a:.8
m:@0,@1,@X
C:j}
c:8@$]
t(i<>j&j=2):Region #h: shade it
t(i<>j&j=3):Region #h: put the x here
t(i<>j&j=1):Region #h: leave it blank
C(i<>j):oo+1
C:hh+1
j(h<8):Cr
C:\1
d:19
b:19,21
g(o>0):Not quite:  see the regions at the left.
k(o>0):-2*$s
v(o=0):6>
t(o=0):µ$>  That’s the diagram of the premises.
k(o=0):+25-2*$s
d:20
t:$M.
t:$N.
k:R
j:Cv
*Cw d:19
b:19,21
t:The diagram of the premises is shown small.
t:$M.
t:$N.
*Cv d:19
b:19,21
t: 
t:   V  valid
t:   I  invalid
d:19
T:Does the conclusion follow (V or I)?~
c:^VI
c:`
c:?vi
c:@VI
C:`0
k:Z$V
k:Y.VI
A:
C:\1
m:,
jy:CW
m:$V
jy:CY
d:19
b:19,21
g:No, it’s $W.
k:-2*$s
d:20
t:$Z.
j:CZ
*CY d:19
b:19,21
v:6>
t:µ$>  It’s $W.
k:+25-2*$s
t:$Z.
j:CZ
*CW d:19
b:19,21
t:It’s $W.
t:$Z.
*CZ k:l
q:
j:P
*Fc D:
d:1
t:µWhat follows from these premises?
d:3
t:µ$p
t:µ$q
d:6
t:µType the conclusion, or  none  when nothing follows.
C:v0
C:o0
*Fq C:o8+4*v
d:o
b:o,o
c:?'
c:@’
C:^30
T(v=1):Try again:~
T(v=0):Conclusion:~
k:Z$d
k:Y$x
a:none
a:9
C:\1
C:[1
m:,
jy:Fw
k:u
m:NONE,NOCONCLUSION,NOTHING,NOVALIDCONCLUSION,NOTHINGFOLLOWS
C:[0
C:o}
j(o>0&i=0):Fy
j(o>0):Fx
m:$D,$S,$O
jy:Fy
*Fx C:vv+1
j(v>1):FV
d:10
b:10,11
g:Not quite.
k:-2*$s
d:11
t(o>0):“None” isn’t right.  $k.
j(o>0):Fq
t(i=0):Nothing follows here.  $k.
j(i=0):Fq
C:\2
m:all━is━,all━are━,no━is━,no━are━,some━is━,some━are━,some━isnot━,some━arenot━,some━isn’t━,some━aren’t━,≠is━,≠isnot━,≠isn’t━
C:\1
tn:That isn’t one of the forms, such as  all A is B  or  x is not A.
jn:Fq
m:all$tis$y,all$tare$y,all$yis$t,all$yare$t,no$tis$y,no$tare$y,no$yis$t,no$yare$t,some$tis$y,some$tare$y,some$yis$t,some$yare$t,some$tisnot$y,some$tarenot$y,some$tisn’t$y,some$taren’t$y,some$yisnot$t,some$yarenot$t,some$yisn’t$t,some$yaren’t$t,$tis$y,$tisnot$y,$tisn’t$y
tn:A conclusion links $t and $y, the letters that are in only one premise.
ty:That doesn’t follow.  $k.
j:Fq
*FV k:q
d:14
b:14,21
g:Still not right.
k:-$s
d:15
t:The answer:  $d.
t:$k.
k:l
q:
j:P
*Fy k:q
C:o10+4*v
d:o
b:o,21
v:6>
t:µ$>  That’s right.
t(v>0):µ(You got it on the second try.)
t(i=1):µ$d  follows from the premises.
t(i=0):µ$k.
k(v=0):+25-2*$s
k(v>0):+3
k:l
q:
j:P
*Fw k:q
d:10
b:10,21
t:The answer:  $d.
t:$k.
k:l
q:
j:P
*Dr D:
d:1
t:µDerive what follows about $t and $y, in two steps.
d:3
t:   1.   $p
t:   2.   $q
t:   3.   $r
d:8
t:Line 4 follows from two premises;  line 5 from line 4 and the third.
C:h4
*Dq C:o10
C(h=5):o16
C:v0
*Dt C:ro+3*v
d:r
b:r,r
c:?'
c:@’
C:^30
T(v=0):   #h.~
T(v=1):   Try again:~
k(h=4):Z$d
k(h=4):Y$e
k(h=5):Z$f
k(h=5):Y$e
a:none
a:9
C:\1
C:[0
m:,
jy:Dw
k:u
j(h=5):D5
m:$D,$G,$H
jy:Dy
j:Dx
*D5 m:$F,$I,$J
jy:Dy
*Dx C:vv+1
j(v>1):DV
d:o+1
b:o+1,o+2
g:Not quite.
k:-2*$s
d:o+2
t(h=4):That doesn’t follow from two premises;  $k.
t(h=5):That doesn’t follow from line 4 and the premise it hasn’t used.
j:Dt
*DV d:o+4
b:o+4,o+5
g:Still not right.
k:-$s
d:o+5
t(h=4):Line 4 could be  $d.
t(h=5):The conclusion is  $f.
j:Dn
*Dy C:ro+1+3*v
d:r
b:r,r
v:6>
t:µ$>  That’s right.
k(v=0):+25-2*$s
k(v>0):+3
j:Dn
*Dw d:o+1
b:o+1,o+2
t(h=4):Line 4 could be  $d.
t(h=5):The conclusion is  $f.
*Dn C:hh+1
j(h<6):Dq
k:l
q:
j:P
*H k:F
D:
d:2
t:µSyllogisms
t: 
t:A syllogism has two premises and a conclusion; each capital letter
t:occurs twice.  The star test:  star the distributed letters of the
t:premises (the letter after “all”, both letters of “no”, the letter
t:after “not”) and the undistributed letters of the conclusion.  The
t:argument is valid when every capital is starred exactly once and
t:exactly one star stands on a right-hand letter.  Small letters
t:(individuals) never get stars.
t: 
t:Circles:  the top circle is the middle letter, the left one the first
t:letter of the conclusion, the right one its second.  An “all” or “no”
t:premise shades the part that must be empty;  a “some” premise puts
t:an x where something must be.  Draw the “all” and “no” premises first.
t:The argument is valid when drawing the premises draws the conclusion.
t: 
t:Find conclusion and Derive:  the conclusion links the two letters
t:that occur in only one premise;  when no form passes the star test,
t:answer  none.
k:R
k:F1
q:
"""


def build_b():
    rng = random.Random(2026)
    pool = build_pool(rng)
    fields, named = [], []
    for lines in pool:
        f, n = pool_fields(lines, rng)
        fields.append(f)
        named.append(n)
    bc = [i for i, f in enumerate(fields) if f["m"]]
    assert len(bc) >= 30, len(bc)
    ders = sorites_pool(random.Random(7))
    assert len(ders) >= 30, len(ders)
    dfields = [derive_fields(d, rng)[0] for d in ders]
    order = ["p", "q", "r", "P", "Q", "R", "I", "J", "K", "X", "u", "v", "z", "V", "W", "Y", "E", "F", "G",
             "h", "i", "j", "H", "T", "U", "A", "B", "C", "e", "f", "o", "m", "M", "N", "Z", "a", "b", "c",
             "t", "y", "D", "S", "O", "d", "k", "L", "x"]
    pool_lines = [f"R:{v}p." + ".".join(f[v] for f in fields) for v in order]
    dorder = ["p", "q", "r", "f", "t", "y", "D", "G", "H", "d", "e", "k", "F", "I", "J"]
    d_lines = [f"R:{v}w." + ".".join(f[v] for f in dfields) for v in dorder]
    body = (B_BODY.replace("@POOL@", str(len(fields))).replace("@NC@", str(len(bc)))
            .replace("@ND@", str(len(dfields)))
            .replace("@BCMAP@", "R(e=0):ww." + ".".join(str(i) for i in bc))
            .replace("@POOLFIELDS@", "\n".join(pool_lines)).replace("@DFIELDS@", "\n".join(d_lines)))
    lines = TITLE_B.split("\n")[:23]
    assert len(lines) == 23
    return "\n".join(lines + body.rstrip("\n").split("\n")) + "\n"
