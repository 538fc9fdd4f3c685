"""Propositional formulas for the set E and F checks: a parser for the engine's notation and
truth tables. Used by EF_rules.py and EF_arguments.py (a helper module, not a check itself)."""
import itertools
import re
import subprocess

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
    """A formula in the fully bracketed notation: every binary connective in its own parentheses."""
    s = typed(s)
    pos = [0]

    def wff():
        if pos[0] >= len(s):
            raise ValueError('unexpected end in %r' % s)
        c = s[pos[0]]
        pos[0] += 1
        if c == NOT:
            return (NOT, wff())
        if c == '(':
            left = wff()
            if pos[0] >= len(s) or s[pos[0]] not in (AND, OR, IF, IFF):
                raise ValueError('connective expected in %r' % s)
            op = s[pos[0]]
            pos[0] += 1
            right = wff()
            if pos[0] >= len(s) or s[pos[0]] != ')':
                raise ValueError('")" expected in %r' % s)
            pos[0] += 1
            return (op, left, right)
        if 'A' <= c <= 'Z':
            return c
        raise ValueError('unexpected %r in %r' % (c, s))

    tree = wff()
    if pos[0] != len(s):
        raise ValueError('text after the formula in %r' % s)
    return tree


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
    return counterexample(premises, conclusion) is None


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
