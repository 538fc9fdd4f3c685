"""Quantificational formulas with relations and identity, read in the engine's notation, and
their truth in small models. Shared by the set H and set I checks (imported, not run).

Notation: "~" not, "&" and, "|" or, ">" if-then, "#" iff (or the set sources' symbols), "(x)"
every, "(!x)" or "(∃x)" some, capitals for statement and predicate letters (a predicate takes the
small letters after it as its terms), "a" to "u" and "w" constants, "x" "y" "z" variables, "t=u"
identity. Every binary connective stands in its own parentheses.
"""
import itertools
import random

SYMBOLS = {'\u223c': '~', '\u22c5': '&', '\u2228': '|', '\u2283': '>', '\u2261': '#',
           '\u2203': '!', '\u00c6': '!', '\u00c0': '~', '\u00c2': '&', '\u00c3': '|',
           '\u00c4': '>', '\u00c5': '#', '\u2260': '\\'}
VARIABLES = 'xyz'


def typed(text):
    """The formula in typed form without blanks."""
    return ''.join(SYMBOLS.get(c, c) for c in text).replace(' ', '')


class Bad(ValueError):
    pass


def parse(text):
    """A formula as a tree: ('~', f), (op, f, g), ('all'|'some', var, f), ('=', t, u),
    ('P', letter, terms)."""
    s = typed(text)
    pos = [0]

    def peek():
        return s[pos[0]] if pos[0] < len(s) else ''

    def term():
        c = peek()
        if c.islower() and c != 'v':
            pos[0] += 1
            return c
        raise Bad('term expected at %d in %s' % (pos[0], s))

    def wff():
        c = peek()
        if c == '~':
            pos[0] += 1
            return ('~', wff())
        if c == '(':
            # quantifier "(x)" or "(!x)", else a binary compound
            if s[pos[0] + 1:pos[0] + 2] in VARIABLES and s[pos[0] + 2:pos[0] + 3] == ')':
                v = s[pos[0] + 1]
                pos[0] += 3
                return ('all', v, wff())
            if s[pos[0] + 1:pos[0] + 2] == '!' and s[pos[0] + 2:pos[0] + 3] in VARIABLES \
                    and s[pos[0] + 3:pos[0] + 4] == ')':
                v = s[pos[0] + 2]
                pos[0] += 4
                return ('some', v, wff())
            pos[0] += 1
            left = wff()
            op = peek()
            if op not in ('&', '|', '>', '#'):
                raise Bad('connective expected at %d in %s' % (pos[0], s))
            pos[0] += 1
            right = wff()
            if peek() != ')':
                raise Bad('")" expected at %d in %s' % (pos[0], s))
            pos[0] += 1
            return (op, left, right)
        if c.isupper() and c != 'V':
            pos[0] += 1
            terms = ''
            while peek().islower() and peek() != 'v':
                terms += peek()
                pos[0] += 1
            return ('P', c, terms)
        if c.islower():
            t = term()
            if peek() == '=':
                pos[0] += 1
                return ('=', t, term())
            if peek() == '\\':
                pos[0] += 1
                return ('~', ('=', t, term()))
        raise Bad('unexpected %r at %d in %s' % (c, pos[0], s))

    tree = wff()
    if pos[0] != len(s):
        raise Bad('text after the formula in %s' % s)
    return tree


def free_ok(tree, bound=''):
    """True when every variable is bound."""
    k = tree[0]
    if k == '~':
        return free_ok(tree[1], bound)
    if k in ('all', 'some'):
        return free_ok(tree[2], bound + tree[1])
    if k == 'P':
        return all(t in bound for t in tree[2] if t in VARIABLES)
    if k == '=':
        return all(t in bound for t in tree[1:] if t in VARIABLES)
    return free_ok(tree[1], bound) and free_ok(tree[2], bound)


def signature(tree, preds=None, consts=None):
    """{letter: arity} and the set of constants."""
    if preds is None:
        preds, consts = {}, set()
    k = tree[0]
    if k == 'P':
        preds[tree[1]] = len(tree[2])
        consts.update(t for t in tree[2] if t not in VARIABLES)
    elif k == '=':
        consts.update(t for t in tree[1:] if t not in VARIABLES)
    elif k == '~':
        signature(tree[1], preds, consts)
    elif k in ('all', 'some'):
        signature(tree[2], preds, consts)
    else:
        signature(tree[1], preds, consts)
        signature(tree[2], preds, consts)
    return preds, consts


def true_in(tree, model, env=None):
    """model = (size, {letter: set of tuples}, {constant: individual})."""
    size, ext, names = model
    env = env or {}
    k = tree[0]
    if k == '~':
        return not true_in(tree[1], model, env)
    if k == '&':
        return true_in(tree[1], model, env) and true_in(tree[2], model, env)
    if k == '|':
        return true_in(tree[1], model, env) or true_in(tree[2], model, env)
    if k == '>':
        return (not true_in(tree[1], model, env)) or true_in(tree[2], model, env)
    if k == '#':
        return true_in(tree[1], model, env) == true_in(tree[2], model, env)
    if k in ('all', 'some'):
        test = all if k == 'all' else any
        return test(true_in(tree[2], model, dict(env, **{tree[1]: d})) for d in range(size))

    def val(t):
        return env[t] if t in VARIABLES else names[t]
    if k == '=':
        return val(tree[1]) == val(tree[2])
    return tuple(val(t) for t in tree[2]) in ext[tree[1]]


def models(preds, consts, size):
    """Every model of the signature with that many individuals."""
    letters = sorted(preds)
    choices = []
    for p in letters:
        tuples = list(itertools.product(range(size), repeat=preds[p]))
        choices.append([frozenset(t for t, bit in zip(tuples, bits) if bit)
                        for bits in itertools.product((0, 1), repeat=len(tuples))])
    cs = sorted(consts)
    for exts in itertools.product(*choices):
        ext = dict(zip(letters, exts))
        for assign in itertools.product(range(size), repeat=len(cs)):
            yield (size, ext, dict(zip(cs, assign)))


def model_count(preds, consts, size):
    n = 1
    for p in preds.values():
        n *= 2 ** (size ** p)
    return n * size ** len(consts)


def countermodel(premises, conclusion, max_size=3, budget=400000, seed=1):
    """A model up to max_size individuals with every premise true and the conclusion false, or
    None. Sizes whose models number more than budget are sampled at random (budget draws)."""
    trees = [parse(p) for p in premises] + [parse(conclusion)]
    preds, consts = {}, set()
    for t in trees:
        signature(t, preds, consts)
    rng = random.Random(seed)
    for size in range(1, max_size + 1):
        if model_count(preds, consts, size) <= budget:
            pool = models(preds, consts, size)
        else:
            pool = (random_model(preds, consts, size, rng) for _ in range(budget))
        for m in pool:
            if not true_in(trees[-1], m) and all(true_in(t, m) for t in trees[:-1]):
                return m
    return None


def random_model(preds, consts, size, rng):
    ext = {p: frozenset(t for t in itertools.product(range(size), repeat=n) if rng.random() < 0.5)
           for p, n in preds.items()}
    return (size, ext, {c: rng.randrange(size) for c in consts})


def equivalent(f, g, max_size=3, budget=200000, seed=1):
    """True when f and g agree in every model up to max_size individuals (sampled beyond budget)."""
    a, b = parse(f), parse(g)
    preds, consts = {}, set()
    signature(a, preds, consts)
    signature(b, preds, consts)
    rng = random.Random(seed)
    for size in range(1, max_size + 1):
        if model_count(preds, consts, size) <= budget:
            pool = models(preds, consts, size)
        else:
            pool = (random_model(preds, consts, size, rng) for _ in range(budget))
        for m in pool:
            if true_in(a, m) != true_in(b, m):
                return False
    return True
