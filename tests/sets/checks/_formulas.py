"""Propositional formulas in the sets' notation (every binary connective in its own parentheses),
and the variants of a translation a logic teacher accepts.

A formula is a letter, ('~', f) or (op, left, right) with op one of '&', '|', '>', '#'.
"""
import itertools

SIGN_TO_ASCII = {'\u223c': '~', '\u22c5': '&', '\u2228': '|', '\u2283': '>', '\u2261': '#'}
ASCII_TO_SIGN = {v: k for k, v in SIGN_TO_ASCII.items()}


def parse(text):
    s = ''.join(SIGN_TO_ASCII.get(c, c) for c in text).replace(' ', '')
    pos = 0

    def formula():
        nonlocal pos
        if pos >= len(s):
            raise ValueError('unexpected end in %r' % text)
        c = s[pos]
        if c == '~':
            pos += 1
            return ('~', formula())
        if c == '(':
            pos += 1
            left = formula()
            if pos >= len(s) or s[pos] not in '&|>#':
                raise ValueError('connective expected in %r' % text)
            op = s[pos]
            pos += 1
            right = formula()
            if pos >= len(s) or s[pos] != ')':
                raise ValueError('")" expected in %r' % text)
            pos += 1
            return (op, left, right)
        if c.isalpha() and c.isupper():
            pos += 1
            return c
        raise ValueError('unexpected %r in %r' % (c, text))

    tree = formula()
    if pos != len(s):
        raise ValueError('text after the formula in %r' % text)
    return tree


def show(f, signs=False, outer=True):
    """The formula as text: ASCII keys, or the page's signs with blanks around connectives."""
    if isinstance(f, str):
        return f
    if f[0] == '~':
        return ('\u223c' if signs else '~') + show(f[1], signs)
    op = ASCII_TO_SIGN[f[0]] if signs else f[0]
    body = show(f[1], signs) + (' %s ' % op if signs else op) + show(f[2], signs)
    return '(' + body + ')' if outer else body


def letters(f, acc=None):
    acc = set() if acc is None else acc
    if isinstance(f, str):
        acc.add(f)
    else:
        for part in f[1:]:
            letters(part, acc)
    return acc


def value(f, v):
    if isinstance(f, str):
        return v[f]
    if f[0] == '~':
        return not value(f[1], v)
    a, b = value(f[1], v), value(f[2], v)
    return {'&': a and b, '|': a or b, '>': (not a) or b, '#': a == b}[f[0]]


def equivalent(a, b):
    names = sorted(letters(a) | letters(b))
    for values in itertools.product([False, True], repeat=len(names)):
        v = dict(zip(names, values))
        if value(a, v) != value(b, v):
            return False
    return True


def canonical(f):
    """One text for all operand orders of the dot, wedge and triple bar, at every level."""
    if isinstance(f, str):
        return f
    if f[0] == '~':
        return '~' + canonical(f[1])
    a, b = canonical(f[1]), canonical(f[2])
    if f[0] != '>' and b < a:
        a, b = b, a
    return '(' + a + f[0] + b + ')'


def commutations(f):
    """Every formula that differs from f only in the operand order of the dot, wedge and
    triple bar, at any level."""
    if isinstance(f, str):
        return [f]
    if f[0] == '~':
        return [('~', g) for g in commutations(f[1])]
    out = []
    for a in commutations(f[1]):
        for b in commutations(f[2]):
            out.append((f[0], a, b))
            if f[0] != '>':
                out.append((f[0], b, a))
    return out


def neg(f):
    return ('~', f)


def _rewrites(f):
    """Equivalent forms of f itself by the equivalences set C's lessons teach: "neither" as
    ~(X v Y) or (~X . ~Y); "not both" as ~(X . Y) or (~X v ~Y); "unless" as (~X > Y) or (X v Y).
    Forms with a double negation are left out."""
    out = []
    if not isinstance(f, str):
        if f[0] == '~' and not isinstance(f[1], str) and f[1][0] == '|':
            out.append(('&', neg(f[1][1]), neg(f[1][2])))
        if f[0] == '~' and not isinstance(f[1], str) and f[1][0] == '&':
            out.append(('|', neg(f[1][1]), neg(f[1][2])))
        if f[0] == '&' and f[1][0] == '~' and f[2][0] == '~' and not isinstance(f[1], str) and not isinstance(f[2], str):
            out.append(neg(('|', f[1][1], f[2][1])))
        if f[0] == '|' and f[1][0] == '~' and f[2][0] == '~' and not isinstance(f[1], str) and not isinstance(f[2], str):
            out.append(neg(('&', f[1][1], f[2][1])))
        if f[0] == '>' and not isinstance(f[1], str) and f[1][0] == '~':
            out.append(('|', f[1][1], f[2]))
        if f[0] == '|':
            out.append(('>', neg(f[1]), f[2]))
            out.append(('>', neg(f[2]), f[1]))
    return [g for g in out if '~~' not in show(g)]


def _one_step(f):
    """Forms reached by one rewrite anywhere in f."""
    out = list(_rewrites(f))
    if isinstance(f, str):
        return out
    if f[0] == '~':
        out += [('~', g) for g in _one_step(f[1])]
    else:
        out += [(f[0], g, f[2]) for g in _one_step(f[1])]
        out += [(f[0], f[1], g) for g in _one_step(f[2])]
    return [g for g in out if '~~' not in show(g)]


def taught_forms(f, limit=200):
    """f and the forms the taught equivalences lead to, one per operand order (canonical)."""
    seen = {canonical(f): f}
    todo = [f]
    while todo and len(seen) < limit:
        g = todo.pop()
        for h in _one_step(g):
            k = canonical(h)
            if k not in seen:
                seen[k] = h
                todo.append(h)
    return list(seen.values())
