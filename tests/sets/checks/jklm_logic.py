"""Modal and deontic formulas for the checks of sets J, K, L and M (imported, not run).

Formulas are read in the engine's notation, either in the symbols of the set sources
(∼ ⋅ ∨ ⊃ ≡ ∃ ◇ □) or typed (~ & | > # ! < [): statement letters, predicates with constants
and variables ("Fx", "Lab"), "(x)" and "(∃x)" quantifiers, "O" ought and "R" all right in
front of a formula, and "_" after a letter for an imperative ("A_").

Models: worlds 0 .. n-1 with world 0 the actual one; "□" and "◇" range over the worlds the
access relation allows (every world in S5); "O" and "R" over the deontic worlds of the world
they stand in. Quantifiers range over one fixed domain in every world.
"""
import itertools

SYMBOLS = {'\u223c': '~', '\u22c5': '&', '\u2228': '|', '\u2283': '>', '\u2261': '#',
           '\u2203': '!', '\u25c7': '<', '\u25a1': '[', ' ': ''}


def ascii_form(s):
    return ''.join(SYMBOLS.get(c, c) for c in s)


class ParseError(ValueError):
    pass


def parse(text):
    """Tree of a formula: atoms ('at', name, args), ('~', f), ('[', f), ('<', f), ('O', f),
    ('R', f), (op, f, g) for & | > #, ('all', v, f), ('ex', v, f), ('=', s, t)."""
    s = ascii_form(text)
    pos = [0]

    def peek(k=0):
        return s[pos[0] + k] if pos[0] + k < len(s) else ''

    def formula():
        c = peek()
        if c == '':
            raise ParseError('unexpected end in %r' % text)
        if c in '~[<':
            pos[0] += 1
            return (c, formula())
        if c in 'OR' and peek(1) != '_' and not peek(1).islower():
            pos[0] += 1
            return (c, formula())
        if c == '(':
            if peek(1) in 'xyz' and peek(2) == ')':
                v = peek(1)
                pos[0] += 3
                return ('all', v, formula())
            if peek(1) == '!' and peek(2) in 'xyz' and peek(3) == ')':
                v = peek(2)
                pos[0] += 4
                return ('ex', v, formula())
            pos[0] += 1
            left = formula()
            op = peek()
            if op not in '&|>#':
                raise ParseError('connective expected in %r' % text)
            pos[0] += 1
            right = formula()
            if peek() != ')':
                raise ParseError('")" expected in %r' % text)
            pos[0] += 1
            return (op, left, right)
        if c.isupper() and c != 'V':
            pos[0] += 1
            name = c
            if peek() == '_':
                name += '_'
                pos[0] += 1
            args = ''
            while peek().islower():
                args += peek()
                pos[0] += 1
            return ('at', name, args)
        if c.islower() and peek(1) == '=':
            a, b = c, peek(2)
            pos[0] += 3
            return ('=', a, b)
        raise ParseError('unexpected %r in %r' % (c, text))

    tree = formula()
    if pos[0] != len(s):
        raise ParseError('text after the formula in %r' % text)
    return tree


def atoms(t, acc=None):
    """Set of (name, arity) of the formula's atoms."""
    if acc is None:
        acc = set()
    if t[0] == 'at':
        acc.add((t[1], len(t[2])))
    elif t[0] in ('all', 'ex'):
        atoms(t[2], acc)
    elif t[0] != '=':
        for part in t[1:]:
            atoms(part, acc)
    return acc


def constants(t, acc=None):
    if acc is None:
        acc = set()
    if t[0] == 'at':
        acc.update(c for c in t[2] if c not in 'xyz')
    elif t[0] == '=':
        acc.update(c for c in t[1:] if c not in 'xyz')
    elif t[0] in ('all', 'ex'):
        constants(t[2], acc)
    else:
        for part in t[1:]:
            constants(part, acc)
    return acc


def quantified(t):
    if t[0] in ('all', 'ex'):
        return True
    if t[0] in ('at', '='):
        return False
    return any(quantified(p) for p in t[1:])


class Model:
    """worlds: number of worlds; access[w]: worlds seen from w (□, ◇); deontic[w]: deontic
    worlds of w (O, R); domain: individuals; val[(world, name, args-tuple)] -> bool;
    const: constant -> individual."""

    def __init__(self, worlds, access, val, domain=(0,), const=None, deontic=None):
        self.worlds, self.access, self.val, self.domain = worlds, access, val, domain
        self.const = const or {}
        self.deontic = deontic or {}

    def ev(self, t, w, env=None):
        env = env or {}
        k = t[0]
        if k == 'at':
            args = tuple(env[c] if c in 'xyz' else self.const[c] for c in t[2])
            return self.val[(w, t[1], args)]
        if k == '=':
            pick = lambda c: env[c] if c in 'xyz' else self.const[c]
            return pick(t[1]) == pick(t[2])
        if k == '~':
            return not self.ev(t[1], w, env)
        if k == '[':
            return all(self.ev(t[1], v, env) for v in self.access[w])
        if k == '<':
            return any(self.ev(t[1], v, env) for v in self.access[w])
        if k == 'O':
            return all(self.ev(t[1], v, env) for v in self.deontic[w])
        if k == 'R':
            return any(self.ev(t[1], v, env) for v in self.deontic[w])
        if k == 'all':
            return all(self.ev(t[2], w, dict(env, **{t[1]: d})) for d in self.domain)
        if k == 'ex':
            return any(self.ev(t[2], w, dict(env, **{t[1]: d})) for d in self.domain)
        a, b = self.ev(t[1], w, env), self.ev(t[2], w, env)
        return {'&': a and b, '|': a or b, '>': (not a) or b, '#': a == b}[k]


def s5_models(trees, max_worlds=3, max_domain=2):
    """Every S5 model (universal access) up to the given sizes for the atoms of the trees,
    with every assignment of the constants."""
    ats = set()
    consts = set()
    for t in trees:
        atoms(t, ats)
        constants(t, consts)
    ats = sorted(ats)
    consts = sorted(consts)
    needs_domain = any(a for _, a in ats) or any(quantified(t) for t in trees)
    domains = range(1, max_domain + 1) if needs_domain else [1]
    for n in range(1, max_worlds + 1):
        access = {w: list(range(n)) for w in range(n)}
        for m in domains:
            dom = tuple(range(m))
            keys = [(w, name, args) for w in range(n) for name, ar in ats
                    for args in itertools.product(dom, repeat=ar)]
            if len(keys) > 16:
                continue
            for cassign in itertools.product(dom, repeat=len(consts)):
                const = dict(zip(consts, cassign))
                for bits in itertools.product((False, True), repeat=len(keys)):
                    yield Model(n, access, dict(zip(keys, bits)), dom, const)


def equivalent(a, b, **sizes):
    ta, tb = parse(a), parse(b)
    return all(m.ev(ta, 0) == m.ev(tb, 0) for m in s5_models([ta, tb], **sizes))


def show(t):
    """Typed form of a tree (fully bracketed, as the engine writes it without blanks)."""
    k = t[0]
    if k == 'at':
        return t[1] + t[2]
    if k == '=':
        return t[1] + '=' + t[2]
    if k in '~[<OR':
        return k + show(t[1])
    if k == 'all':
        return '(' + t[1] + ')' + show(t[2])
    if k == 'ex':
        return '(!' + t[1] + ')' + show(t[2])
    return '(' + show(t[1]) + k + show(t[2]) + ')'


def orders(t):
    """Every operand order of the commutative connectives, at every level."""
    k = t[0]
    if k in ('at', '='):
        return [t]
    if k in ('all', 'ex'):
        return [(k, t[1], s) for s in orders(t[2])]
    if len(t) == 2:
        return [(k, s) for s in orders(t[1])]
    out = []
    for a in orders(t[1]):
        for b in orders(t[2]):
            out.append((k, a, b))
            if k in '&|#':
                out.append((k, b, a))
    return out


# ---------------------------------------------------------------- arguments and systems
def relations(n, system):
    """Access relations on n worlds for the systems of galactic travel: T (reflexive),
    B (reflexive, symmetric), S4 (reflexive, transitive), S5 (all of them)."""
    pairs = [(i, j) for i in range(n) for j in range(n) if i != j]
    for bits in itertools.product((False, True), repeat=len(pairs)):
        rel = {(i, i) for i in range(n)} | {p for p, b in zip(pairs, bits) if b}
        if system in ('B', 'S5') and any((j, i) not in rel for i, j in rel):
            continue
        if system in ('S4', 'S5') and any((i, k) not in rel for i, j in rel for j2, k in rel if j == j2):
            continue
        yield {w: [v for v in range(n) if (w, v) in rel] for w in range(n)}


def models(trees, system='S5', max_worlds=3, max_domain=2):
    """Every model of the system up to the sizes, for the atoms and constants of the trees."""
    ats, consts = set(), set()
    for t in trees:
        atoms(t, ats)
        constants(t, consts)
    ats, consts = sorted(ats), sorted(consts)
    needs_domain = any(a for _, a in ats) or any(quantified(t) for t in trees)
    domains = range(1, max_domain + 1) if needs_domain else [1]
    for n in range(1, max_worlds + 1):
        for access in (relations(n, system) if system != 'S5' else [{w: list(range(n)) for w in range(n)}]):
            for m in domains:
                dom = tuple(range(m))
                keys = [(w, name, args) for w in range(n) for name, ar in ats
                        for args in itertools.product(dom, repeat=ar)]
                if len(keys) > 16:
                    continue
                for cassign in itertools.product(dom, repeat=len(consts)):
                    const = dict(zip(consts, cassign))
                    for bits in itertools.product((False, True), repeat=len(keys)):
                        yield Model(n, access, dict(zip(keys, bits)), dom, const)


def countermodel(premises, conclusion, system='S5', **sizes):
    """A model of the system (up to the sizes) with the premises true and the conclusion false
    in the actual world, or None."""
    ps = [parse(p) for p in premises]
    c = parse(conclusion)
    for m in models(ps + [c], system, **sizes):
        if all(m.ev(p, 0) for p in ps) and not m.ev(c, 0):
            return m
    return None


def split_problem(problem):
    """Formulas of a proof problem "P1.P2.C." (typed or in symbols), conclusion last."""
    return [f for f in ascii_form(problem).split('.') if f]


def deontic_models(trees, max_deontic=2, max_extra=1):
    """Models for deontic translations: the actual world 0, deontic worlds of the actual world
    (at least one) that share its descriptive facts and differ only in imperatives (letters
    with "_"), and further possible worlds with facts of their own; "□" and "◇" range over
    every world. The actual world is not one of its own deontic worlds: what ought to be done
    may be left undone."""
    ats = set()
    for t in trees:
        atoms(t, ats)
    ats = sorted(ats)
    for d in range(1, max_deontic + 1):
        for extra in range(0, max_extra + 1):
            n = 1 + d + extra
            deontic = {w: list(range(1, 1 + d)) for w in range(n)}
            access = {w: list(range(n)) for w in range(n)}
            free = [(0, name, ()) for name, _ in ats]
            free += [(w, name, ()) for w in range(1, 1 + d) for name, _ in ats if name.endswith('_')]
            free += [(w, name, ()) for w in range(1 + d, n) for name, _ in ats]
            if len(free) > 18:
                continue
            for bits in itertools.product((False, True), repeat=len(free)):
                val = dict(zip(free, bits))
                for w in range(1, 1 + d):
                    for name, _ in ats:
                        if not name.endswith('_'):
                            val[(w, name, ())] = val[(0, name, ())]
                yield Model(n, access, val, (0,), {}, deontic)


def deontic_equivalent(a, b):
    ta, tb = parse(a), parse(b)
    return all(m.ev(ta, 0) == m.ev(tb, 0) for m in deontic_models([ta, tb]))
