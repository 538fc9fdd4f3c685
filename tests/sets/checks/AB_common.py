"""Shared by the set A and B checks: reading the field lists of a set source, the categorical
forms, their truth in small models, and the wording match of the tutor ("k:u")."""
import itertools
import os
import re

SOURCES = os.environ.get("SOURCES", os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources", "sets"))


def read_source(letter):
    with open(os.path.join(SOURCES, f"{letter}.qbs"), encoding="utf-8") as fh:
        return fh.read().split("\n")


def field_lists(lines, cond, index_var):
    """{variable: [items]} from lines "R<cond>:<var><index_var>.item.item...". """
    out = {}
    prefix = f"R{cond}:"
    for line in lines:
        if not line.startswith(prefix):
            continue
        rest = line[len(prefix):]
        if len(rest) < 3 or rest[1] != index_var or rest[2] != ".":
            continue
        out[rest[0]] = rest[3:].split(".")
    return out


FORM_RE = [
    (re.compile(r"^all ([A-Z]) is ([A-Z])$"), "all"),
    (re.compile(r"^no ([A-Z]) is ([A-Z])$"), "no"),
    (re.compile(r"^some ([A-Z]) is not ([A-Z])$"), "not"),
    (re.compile(r"^some ([A-Z]) is ([A-Z])$"), "some"),
    (re.compile(r"^([a-z]) is not ([A-Z])$"), "isnot"),
    (re.compile(r"^([a-z]) is ([A-Z])$"), "is"),
]


def parse_form(text):
    text = " ".join(text.replace("*", "").split())
    for rx, kind in FORM_RE:
        m = rx.match(text)
        if m:
            return (kind, m.group(1), m.group(2))
    return None


# The wording match, as the tutor runs it: blanks go, "all"/"no"/"some" at the start and
# "is"/"are"/"not"/"n’t" anywhere after it are found without regard to case and written small.
def wording(answer):
    t = answer.replace(" ", "")
    for w in ("all", "no", "some"):
        if t.lower().startswith(w):
            t = w + t[len(w):]
            break
    for w in ("is", "are", "not", "n’t"):
        at = t.lower().find(w, 1)
        while at >= 0:
            t = t[:at] + w + t[at + len(w):]
            at = t.lower().find(w, at + len(w))
    return t


SPELLED = [
    (re.compile(r"^all([A-Z])(?:is|are)([A-Z])$"), "all"),
    (re.compile(r"^no([A-Z])(?:is|are)([A-Z])$"), "no"),
    (re.compile(r"^some([A-Z])(?:isnot|arenot|isn’t|aren’t)([A-Z])$"), "not"),
    (re.compile(r"^some([A-Z])(?:is|are)([A-Z])$"), "some"),
    (re.compile(r"^([a-z])(?:isnot|isn’t)([A-Z])$"), "isnot"),
    (re.compile(r"^([a-z])is([A-Z])$"), "is"),
]


def parse_spelled(text):
    """A form from its spelling without blanks, as the accepted lists hold it."""
    for rx, kind in SPELLED:
        m = rx.match(text)
        if m:
            return (kind, m.group(1), m.group(2))
    return None


def letters(forms):
    caps = sorted({x for f in forms for x in f[1:] if x.isupper()})
    smalls = sorted({x for f in forms for x in f[1:] if x.islower()})
    return caps, smalls


def models(caps, smalls):
    """Every model over the capitals: the set of non-empty kinds of things, and a kind for each
    individual.  Complete for these forms (only which kinds exist matters)."""
    kinds = [frozenset(c for c, b in zip(caps, bits) if b) for bits in itertools.product((0, 1), repeat=len(caps))]
    for n in range(len(kinds) + 1):
        for chosen in itertools.combinations(kinds, n):
            for places in itertools.product(chosen, repeat=len(smalls)):
                yield set(chosen), dict(zip(smalls, places))


def true_in(f, model):
    things, where = model
    k, s, p = f
    if k == "is":
        return p in where[s]
    if k == "isnot":
        return p not in where[s]
    if k == "all":
        return all(p in t for t in things if s in t)
    if k == "no":
        return not any(s in t and p in t for t in things)
    if k == "some":
        return any(s in t and p in t for t in things)
    return any(s in t and p not in t for t in things)


def follows(premises, conclusion):
    caps, smalls = letters(list(premises) + [conclusion])
    if not smalls and any(f[0] in ("is", "isnot") for f in premises + [conclusion]):
        return False
    for m in models(caps, smalls):
        if all(true_in(f, m) for f in premises) and not true_in(conclusion, m):
            return False
    return True


def equivalent(f, g):
    return follows([f], g) and follows([g], f)


def canonical(forms, fixed_last=True):
    """Forms up to renaming of letters and order of the premises (all but the last)."""
    prem = forms[:-1] if fixed_last else forms
    tail = [forms[-1]] if fixed_last else []
    best = None
    for order in itertools.permutations(prem):
        names = {}
        out = []
        for f in list(order) + tail:
            parts = [f[0]]
            for x in f[1:]:
                if x not in names:
                    names[x] = ("x" if x.islower() else "T") + str(len(names))
                parts.append(names[x])
            out.append(tuple(parts))
        key = tuple(out)
        best = key if best is None or key < best else best
    return best
