"""Propositional formulas for the set E and F checks: the shared parser (tests/sets/logic) and
truth tables that give the refuting row. Used by EF_rules.py and EF_arguments.py (a helper module, not a check itself)."""
import itertools
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import logic as SL  # noqa: E402  (the shared parser and truth tables of the set checks)

# The connectives as the page shows them: internal bytes (as qbtool escapes them or as latin-1
# text), the readable source characters, and the typed keys.
NOT, AND, OR, IF, IFF = '~', '&', '|', '>', '#'
_CHARS = {'\xc0': NOT, '\xc2': AND, '\xc3': OR, '\xc4': IF, '\xc5': IFF,
          '\u223c': NOT, '\u22c5': AND, '\u2228': OR, '\u2283': IF, '\u2261': IFF}


def unescape(s):
    """qbtool's escapes (\\xHH, \\\\) back to bytes, as a latin-1 string."""
    return re.sub(r'\\x([0-9A-F]{2})|\\\\', lambda m: chr(int(m.group(1), 16)) if m.group(1) else '\\', s)


def typed(s):
    """Any notation to the typed one without blanks: ~ & | > # and capital letters."""
    return ''.join(_CHARS.get(c, c) for c in s).replace(' ', '').replace('\xaa', '').replace('\xb5', '')


def parse(s):
    """A formula in the engine's fully bracketed notation (every binary connective in its own
    parentheses), read by the shared parser of tests/sets/logic and kept as a small tree:
    a letter, (NOT, x) or (op, x, y)."""
    try:
        return _from_shared(SL.parse(s))
    except SL.ParseError as e:
        raise ValueError('%s in %r' % (e, s))


_OPS = {'and': AND, 'or': OR, 'imp': IF, 'iff': IFF}
_SHARED = {v: k for k, v in _OPS.items()}


def _from_shared(t):
    if t[0] == 'atom' and not t[2] and not t[3]:
        return t[1]
    if t[0] == 'not':
        return (NOT, _from_shared(t[1]))
    if t[0] in _OPS:
        return (_OPS[t[0]], _from_shared(t[1]), _from_shared(t[2]))
    raise ValueError('not a propositional formula: %s' % SL.show(t))


def _to_shared(t):
    if isinstance(t, str):
        return ('atom', t, (), False)
    if t[0] == NOT:
        return ('not', _to_shared(t[1]))
    return (_SHARED[t[0]], _to_shared(t[1]), _to_shared(t[2]))


def letters(t, out=None):
    out = set() if out is None else out
    if isinstance(t, str):
        out.add(t)
    else:
        for sub in t[1:]:
            letters(sub, out)
    return out


def value(t, row):
    if isinstance(t, str):
        return row[t]
    op = t[0]
    if op == NOT:
        return not value(t[1], row)
    a, b = value(t[1], row), value(t[2], row)
    return {AND: a and b, OR: a or b, IF: (not a) or b, IFF: a == b}[op]


def rows(formulas):
    names = sorted(set().union(*[letters(f) for f in formulas])) if formulas else []
    for values in itertools.product((True, False), repeat=len(names)):
        yield dict(zip(names, values))


def counterexample(premises, conclusion):
    """A row making every premise true and the conclusion false, or None (the argument is valid)."""
    for row in rows(list(premises) + [conclusion]):
        if all(value(p, row) for p in premises) and not value(conclusion, row):
            return row
    return None


def entails(premises, conclusion):
    """Validity by our truth table, cross-checked with the shared library's."""
    mine = counterexample(premises, conclusion) is None
    if mine != SL.truth_table_valid([_to_shared(p) for p in premises], _to_shared(conclusion)):
        raise AssertionError('truth tables disagree on %s / %s' % ([show(p) for p in premises], show(conclusion)))
    return mine


def equivalent(a, b):
    return entails([a], b) and entails([b], a)


def subformulas(t, out=None):
    out = [] if out is None else out
    out.append(t)
    if not isinstance(t, str):
        for sub in t[1:]:
            subformulas(sub, out)
    return out


def contradictory(t):
    return t[1] if not isinstance(t, str) and t[0] == NOT else (NOT, t)


def show(t):
    if isinstance(t, str):
        return t
    if t[0] == NOT:
        return '~' + show(t[1])
    return '(%s%s%s)' % (show(t[1]), t[0], show(t[2]))


def canonical(formulas):
    """The formulas up to renaming of letters and order: the smallest renamed tuple over orders."""
    best = None
    for order in itertools.permutations(formulas):
        names = {}
        out = []
        for f in order:
            text = show(f)
            for c in text:
                if 'A' <= c <= 'Z' and c not in names:
                    names[c] = chr(ord('a') + len(names))
            out.append(''.join(names.get(c, c) for c in text))
        key = tuple(out)
        if best is None or key < best:
            best = key
    return best


def play_pages(qbtool, sources, set_letter, code, seed, count, wrong=0):
    """Plays COUNT problems of an exercise with qbtool play --show; yields, per problem, the pages
    seen before each answer (each a dict line -> text) and the answers given, in order."""
    out = subprocess.run([qbtool, 'play', '--sources', sources, '--set', set_letter, '--exercise', code,
                          '--level', '0', '--max', str(count), '--seed', str(seed), '--wrong', str(wrong),
                          '--show'], capture_output=True, text=True, encoding='latin-1', check=True).stdout
    problem = {'pages': [], 'answers': [], 'after': None}
    page = None
    for line in out.splitlines():
        if line.startswith('page '):
            page = {}
            if line == 'page after problem':
                problem['after'] = page
            else:
                problem['pages'].append(page)
        elif re.match(r'^\d\d\|', line) and page is not None:
            page[int(line[:2])] = unescape(line[3:])
        elif line.startswith('answer '):
            problem['answers'].append(unescape(re.sub(r' box \[.*\]$', '', line[7:])))
        elif line.startswith('problem='):
            yield problem
            problem = {'pages': [], 'answers': [], 'after': None}
