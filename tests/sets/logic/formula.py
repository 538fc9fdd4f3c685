"""Formulas in the engine's notation: normalising the three spellings and parsing into trees.

A formula may be written in any of three forms, freely mixed:
  - the readable UTF-8 signs of the set sources:  ∼ ⋅ ∨ ⊃ ≡ ∃ ◇ □ ∴ ≠
  - the symbol bytes (0xC0 not, 0xC2 and, 0xC3 or, 0xC4 if-then, 0xC5 iff, 0xC6 exists,
    0xC7 diamond, 0xC8 box, 0xC1/0xCE therefore, 0xE0 not-identical), given as the Latin-1
    characters of those bytes (what decoding a page line with latin-1 gives, and the
    Windows-1252 letters an author may type: Ä for 0xC4);
  - the typed keys:  ~ & | > # ! < [ ; and the backslash.
`normal(text)` maps all of them to the typed keys and drops blanks and layout marks, and
`parse(text)` builds a tree of tuples:

  ('atom', P, terms, imperative)   P a capital, terms a tuple of small letters
                                   ("A", "Fa", "Lxy"; a "_" after it makes it imperative)
  ('eq', s, t)                     s = t  (s ≠ t is parsed as ('not', ('eq', s, t)))
  ('not', F)
  ('and'|'or'|'imp'|'iff', F, G)   every binary connective in its own brackets
  ('all', x, F), ('some', x, F)    (x)F and (∃x)F
  ('box', F), ('dia', F)           □F, ◇F
  ('O', F), ('R', F)               ought, all right (O or R before a capital, "(", ∼, □, ◇)
  ('bel', u, F, imperative)        u:F (believes) and u_:F (imperative belief)

`show(tree)` writes a tree back in the typed keys with no blanks (the canonical text used as
a key), `readable(tree)` in the readable signs with blanks around binary connectives.
"""

NOT, AND, OR, IMP, IFF, SOME, DIA, BOX, THEREFORE, NEQ = '~&|>#!<[;\\'

# Every spelling of a sign, mapped to its typed key.
_SIGNS = {
    '\u223c': NOT, '\u00ac': NOT, '\u00c0': NOT,
    '\u22c5': AND, '\u2022': AND, '\u00b7': AND, '\u00c2': AND,
    '\u2228': OR, '\u00c3': OR,
    '\u2283': IMP, '\u00c4': IMP,
    '\u2261': IFF, '\u00c5': IFF,
    '\u2203': SOME, '\u00c6': SOME,
    '\u25c7': DIA, '\u00c7': DIA,
    '\u25a1': BOX, '\u2610': BOX, '\u00c8': BOX,
    '\u2234': THEREFORE, '\u00c1': THEREFORE, '\u00ce': THEREFORE,
    '\u2260': NEQ, '\u00e0': NEQ,
}
# Layout marks that carry no meaning in a formula: grid marks, emphasis, centring, caret.
_MARKS = set(' \t\u00aa\u00ae\u00be\u00b5\u00bf\u00bc\u00bd')

_READABLE = {NOT: '\u223c', AND: '\u22c5', OR: '\u2228', IMP: '\u2283', IFF: '\u2261',
             SOME: '\u2203', DIA: '\u25c7', BOX: '\u25a1', THEREFORE: '\u2234', NEQ: '\u2260'}
BINARY = {AND: 'and', OR: 'or', IMP: 'imp', IFF: 'iff'}
_BINARY_SIGN = {v: k for k, v in BINARY.items()}


class ParseError(ValueError):
    pass


def normal(text):
    """Typed-key form of text, without blanks and layout marks."""
    return ''.join(_SIGNS.get(c, c) for c in text if c not in _MARKS)


def is_capital(c):
    return 'A' <= c <= 'Z' and c != 'V'


def is_small(c):
    return 'a' <= c <= 'z' and c != 'v'


def is_variable(c):
    return c in 'xyz'


def is_constant(c):
    return is_small(c) and not is_variable(c)


def parse(text):
    """Tree of one formula (any spelling). Raises ParseError on a malformed text."""
    s = normal(text)
    tree, i = _formula(s, 0, 0)
    if i != len(s):
        raise ParseError('text after the formula at %d in %r' % (i, s))
    return tree


def parse_argument(text):
    """(premises, conclusion) from "P.P.C" or "P, P ∴ C" (any spelling)."""
    s = normal(text)
    if THEREFORE in s:
        left, right = s.split(THEREFORE, 1)
        parts = [p for p in left.replace(',', '.').split('.') if p]
        return [parse(p) for p in parts], parse(right.rstrip('.'))
    parts = [p for p in s.split('.') if p]
    if not parts:
        raise ParseError('no formula in %r' % text)
    trees = [parse(p) for p in parts]
    return trees[:-1], trees[-1]


def _formula(s, i, depth):
    if depth > 200:
        raise ParseError('formula nested too deep')
    if i >= len(s):
        raise ParseError('formula ends too early: %r' % s)
    c = s[i]
    c1 = s[i + 1] if i + 1 < len(s) else ''
    c2 = s[i + 2] if i + 2 < len(s) else ''
    c3 = s[i + 3] if i + 3 < len(s) else ''
    if c == NOT:
        f, i = _formula(s, i + 1, depth + 1)
        return ('not', f), i
    if c == BOX or c == DIA:
        f, i = _formula(s, i + 1, depth + 1)
        return ('box' if c == BOX else 'dia', f), i
    if c == '(' and is_variable(c1) and c2 == ')':
        f, i = _formula(s, i + 3, depth + 1)
        return ('all', c1, f), i
    if c == '(' and c1 == SOME and is_variable(c2) and c3 == ')':
        f, i = _formula(s, i + 4, depth + 1)
        return ('some', c2, f), i
    if c == '(':
        left, i = _formula(s, i + 1, depth + 1)
        if i >= len(s) or s[i] not in BINARY:
            raise ParseError('connective expected at %d in %r' % (i, s))
        op = BINARY[s[i]]
        right, i = _formula(s, i + 1, depth + 1)
        if i >= len(s) or s[i] != ')':
            raise ParseError('")" expected at %d in %r' % (i, s))
        return (op, left, right), i + 1
    if c in 'OR' and (is_capital(c1) or c1 in ('(', NOT, BOX, DIA)
                      or (is_small(c1) and (c2 == ':' or (c2 == '_' and c3 == ':')))):
        f, i = _formula(s, i + 1, depth + 1)
        return (c, f), i
    if is_small(c) and c1 == ':':
        f, i = _formula(s, i + 2, depth + 1)
        return ('bel', c, f, False), i
    if is_small(c) and c1 == '_' and c2 == ':':
        f, i = _formula(s, i + 3, depth + 1)
        return ('bel', c, f, True), i
    if is_small(c) and c1 in ('=', NEQ) and is_small(c2):
        eq = ('eq', c, c2)
        return (eq if c1 == '=' else ('not', eq)), i + 3
    if is_capital(c):
        j = i + 1
        terms = []
        imperative = False
        while j < len(s) and (is_small(s[j]) or s[j] == '_'):
            if s[j] == '_':
                imperative = True
            else:
                terms.append(s[j])
            j += 1
        return ('atom', c, tuple(terms), imperative), j
    raise ParseError('unexpected %r at %d in %r' % (c, i, s))


def show(t):
    """Canonical typed-key text of a tree (no blanks); the engine's internal form in keys."""
    k = t[0]
    if k == 'atom':
        return t[1] + ''.join(t[2]) + ('_' if t[3] else '')
    if k == 'eq':
        return t[1] + '=' + t[2]
    if k == 'not':
        return NOT + show(t[1])
    if k in _BINARY_SIGN:
        return '(' + show(t[1]) + _BINARY_SIGN[k] + show(t[2]) + ')'
    if k == 'all':
        return '(' + t[1] + ')' + show(t[2])
    if k == 'some':
        return '(' + SOME + t[1] + ')' + show(t[2])
    if k == 'box':
        return BOX + show(t[1])
    if k == 'dia':
        return DIA + show(t[1])
    if k in ('O', 'R'):
        return k + show(t[1])
    if k == 'bel':
        return t[1] + ('_:' if t[3] else ':') + show(t[2])
    raise ValueError('not a formula tree: %r' % (t,))


def readable(t):
    """Readable text of a tree, in the set sources' signs, blanks around binary connectives."""
    out = []
    for c in show(t):
        if c in _BINARY_SIGN.values() and c in (AND, OR, IMP, IFF):
            out.append(' ' + _READABLE[c] + ' ')
        else:
            out.append(_READABLE.get(c, c))
    return ''.join(out)


def to_bytes_form(text):
    """Typed-key text with every sign turned into its symbol byte (as a Latin-1 character)."""
    back = {NOT: '\u00c0', AND: '\u00c2', OR: '\u00c3', IMP: '\u00c4', IFF: '\u00c5',
            SOME: '\u00c6', DIA: '\u00c7', BOX: '\u00c8', THEREFORE: '\u00c1', NEQ: '\u00e0'}
    return ''.join(back.get(c, c) for c in normal(text))


def negate(t):
    """The contradictory: drop one leading not, or put one in front."""
    return t[1] if t[0] == 'not' else ('not', t)


def constants(t, acc=None):
    """Constants ("a" to "u", "w") occurring in a tree, belief persons included."""
    acc = set() if acc is None else acc
    k = t[0]
    if k == 'atom':
        acc.update(c for c in t[2] if is_constant(c))
    elif k == 'eq':
        acc.update(c for c in t[1:] if is_constant(c))
    elif k == 'bel':
        if is_constant(t[1]):
            acc.add(t[1])
        constants(t[2], acc)
    elif k in ('all', 'some'):
        constants(t[2], acc)
    else:
        for part in t[1:]:
            constants(part, acc)
    return acc


def features(t, acc=None):
    """Which logics a tree needs: a set of 'quant', 'ident', 'modal', 'deontic', 'belief',
    'imperative', 'predicate'."""
    acc = set() if acc is None else acc
    k = t[0]
    if k == 'atom':
        if t[2]:
            acc.add('predicate')
        if t[3]:
            acc.add('imperative')
    elif k == 'eq':
        acc.add('ident')
    elif k in ('all', 'some'):
        acc.add('quant')
        features(t[2], acc)
    elif k in ('box', 'dia'):
        acc.add('modal')
        features(t[1], acc)
    elif k in ('O', 'R'):
        acc.add('deontic')
        features(t[1], acc)
    elif k == 'bel':
        acc.add('belief')
        if t[3]:
            acc.add('imperative')
        features(t[2], acc)
    else:
        for part in t[1:]:
            features(part, acc)
    return acc


def count(t, kinds):
    """Number of nodes of the given kinds in a tree."""
    n = 1 if t[0] in kinds else 0
    if t[0] in ('atom', 'eq'):
        return n
    for part in t[1:]:
        if isinstance(part, tuple):
            n += count(part, kinds)
    return n


def substitute(t, var, term):
    """Tree with the free occurrences of variable var replaced by term."""
    k = t[0]
    if k == 'atom':
        return ('atom', t[1], tuple(term if c == var else c for c in t[2]), t[3])
    if k == 'eq':
        return ('eq', term if t[1] == var else t[1], term if t[2] == var else t[2])
    if k in ('all', 'some'):
        return t if t[1] == var else (k, t[1], substitute(t[2], var, term))
    if k == 'bel':
        return ('bel', term if t[1] == var else t[1], substitute(t[2], var, term), t[3])
    return (k,) + tuple(substitute(p, var, term) for p in t[1:])


def remove_underscores(t):
    """The descriptive twin of a tree: every imperative mark dropped (Kant's law)."""
    k = t[0]
    if k == 'atom':
        return ('atom', t[1], t[2], False)
    if k == 'bel':
        return ('bel', t[1], remove_underscores(t[2]), False)
    if k in ('eq',):
        return t
    if k in ('all', 'some'):
        return (k, t[1], remove_underscores(t[2]))
    return (k,) + tuple(remove_underscores(p) for p in t[1:])
