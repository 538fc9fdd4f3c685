"""Equivalent rewrites and non-equivalent mutations of a translation key, for the checks that
type them through a translation set's own script (H, J, L, N).

Trees are those of the shared library (tests/sets/logic). `rewrites(tree)` gives forms one
textbook step away from the key, each step at any place: contraposition, De Morgan, a negation
moved across a quantifier or a modal, deontic operator (its dual), a double negation, the
sides of the dot, wedge and triple bar swapped, bound variables renamed. `mutations(tree)`
gives forms one slip away (a negation dropped, an if-then reversed, a quantifier or operator
of the other kind, AND for OR); the caller keeps those that are not equivalent.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import logic as L  # noqa: E402

# A quantifier or operator and its dual: Q A is the same as not D not A.
DUAL = {'all': 'some', 'some': 'all', 'box': 'dia', 'dia': 'box', 'O': 'R', 'R': 'O'}
QUANT = ('all', 'some')
MODAL = ('box', 'dia', 'O', 'R')


def neg(t):
    return ('not', t)


def _children(t):
    """(rebuild, [children]) of a tree."""
    k = t[0]
    if k in QUANT:
        return (lambda c: (k, t[1], c[0])), [t[2]]
    if k in MODAL or k == 'not':
        return (lambda c: (k, c[0])), [t[1]]
    if k == 'bel':
        return (lambda c: ('bel', t[1], c[0], t[3])), [t[2]]
    if k in ('and', 'or', 'imp', 'iff'):
        return (lambda c: (k, c[0], c[1])), [t[1], t[2]]
    return None, []


def _everywhere(t, local):
    """Every tree made by applying LOCAL (tree -> [trees]) once at one place of T. What you
    believe (u:F) is a fact about the sentence F, so nothing inside it is rewritten."""
    out = list(local(t))
    if t[0] == 'bel' and not t[3]:
        return out
    rebuild, kids = _children(t)
    for i, kid in enumerate(kids):
        for new in _everywhere(kid, local):
            parts = list(kids)
            parts[i] = new
            out.append(rebuild(parts))
    return out


def _equivalent_steps(t):
    k = t[0]
    out = []
    if k == 'imp':
        out.append(('imp', neg(t[2]), neg(t[1])))           # contraposition
        out.append(('or', neg(t[1]), t[2]))                  # if-then as OR
    if k == 'and':
        out.append(neg(('or', neg(t[1]), neg(t[2]))))        # De Morgan
    if k == 'or':
        out.append(neg(('and', neg(t[1]), neg(t[2]))))
        out.append(('imp', neg(t[1]), t[2]))
    if k == 'not' and t[1][0] == 'and':
        out.append(('or', neg(t[1][1]), neg(t[1][2])))
    if k == 'not' and t[1][0] == 'or':
        out.append(('and', neg(t[1][1]), neg(t[1][2])))
    if k == 'not' and t[1][0] == 'imp':
        out.append(('and', t[1][1], neg(t[1][2])))
    if k in QUANT:
        out.append(neg((DUAL[k], t[1], neg(t[2]))))         # (x)A is ~(Ex)~A
    if k in MODAL:
        out.append(neg((DUAL[k], neg(t[1]))))               # []A is ~<>~A, OA is ~R~A
    if k == 'not' and t[1][0] in QUANT:
        out.append((DUAL[t[1][0]], t[1][1], neg(t[1][2])))   # ~(x)A is (Ex)~A
    if k == 'not' and t[1][0] in MODAL:
        out.append((DUAL[t[1][0]], neg(t[1][1])))
    if k == 'not' and t[1][0] == 'not':
        out.append(t[1][1])                                  # double negation away
    if k in ('atom', 'eq'):
        out.append(neg(neg(t)))                              # ... and added
    return out


def swap_all(t):
    """Every dot, wedge and triple bar with its sides swapped, identities turned round."""
    k = t[0]
    if k == 'eq':
        return ('eq', t[2], t[1])
    rebuild, kids = _children(t)
    if rebuild is None:
        return t
    kids = [swap_all(c) for c in kids]
    if k in ('and', 'or', 'iff'):
        kids = kids[::-1]
    return rebuild(kids)


def rename(t, names):
    """Bound variables renamed by NAMES (a dict)."""
    k = t[0]
    if k in QUANT:
        return (k, names.get(t[1], t[1]), rename(t[2], names))
    if k == 'atom':
        return ('atom', t[1], tuple(names.get(x, x) for x in t[2]), t[3])
    if k == 'eq':
        return ('eq', names.get(t[1], t[1]), names.get(t[2], t[2]))
    rebuild, kids = _children(t)
    return rebuild([rename(c, names) for c in kids]) if rebuild else t


def rewrites(tree, variables=('x', 'y', 'z')):
    """Distinct equivalent forms of TREE, the key itself first."""
    out, seen = [], set()

    def add(t):
        s = L.show(t)
        if s not in seen:
            seen.add(s)
            out.append(t)
    add(tree)
    add(swap_all(tree))
    for step in _everywhere(tree, _equivalent_steps):
        add(step)
    v = list(variables)
    if len(v) > 1:
        turn = dict(zip(v, v[1:] + v[:1]))
        add(rename(tree, turn))
        add(rename(swap_all(tree), turn))
    return out


def _slips(t):
    k = t[0]
    out = []
    if k == 'not':
        out.append(t[1])
    if k == 'imp':
        out.append(('imp', t[2], t[1]))
        out.append(('and', t[1], t[2]))
    if k == 'and':
        out.append(('or', t[1], t[2]))
    if k == 'or':
        out.append(('and', t[1], t[2]))
    if k in QUANT:
        out.append((DUAL[k], t[1], t[2]))
    if k in MODAL:
        out.append((DUAL[k], t[1]))
    return out


def mutations(tree):
    """Forms one slip away from TREE (not all of them differ in meaning)."""
    out, seen = [], {L.show(tree)}
    for t in _everywhere(tree, _slips):
        s = L.show(t)
        if s not in seen:
            seen.add(s)
            out.append(t)
    return out
