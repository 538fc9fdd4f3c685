"""Finite models for every logic the proof sets use, and a search over them.

A model (`Structure` plus a valuation) has:
  - a domain of individuals 0 .. n-1 and a map from constants to individuals (rigid);
  - worlds: the actual world, possible worlds ("W"), deontic worlds ("D") each belonging to
    a base world, and belief worlds of a person each belonging to a base world;
  - a valuation of the atomic facts, per world.

Truth at a world w:
  - quantifiers range over the whole domain (the same in every world);
  - □F / ◇F: F at every / some world that w can reach. System "S5" (the default, the one
    the proof rules use): every world reaches every world. "S4", "B", "T", "K": the
    reach relation is part of the model (reflexive and transitive, reflexive and symmetric,
    reflexive, anything) and is searched like the facts.
  - OF / RF: F at every / some deontic world of w's base world (the base of a deontic world is
    the world it belongs to; other worlds are their own base). Deontic worlds agree with their
    base on every descriptive fact (the indicative transfer rule); only imperatives (letters
    with "_") may differ. The base world counts as one of its own deontic worlds when
    `reflexive_deontic` is on (the default): what ought to be done is what is to be done there,
    so O(A_) ⊃ A_ holds, as the rule that drops O into a world with imperatives assumes. With
    `kant` on (the default) every model also satisfies Kant's law O(F) ⊃ ◇F' (F' is F without
    underscores) for each O-part of the formulas given, at every world.
  - u_:F (imperative belief): F at every belief world of u for w (a belief world of u counts
    from its own base, as the proof rules cut trailing person letters); there is at least one.
    u:F (descriptive belief) is an atomic fact of w, kept apart for every text F.
  - identity compares individuals.

The search: `satisfy` looks for a valuation with a three-valued evaluation and a branch on the
first undecided fact (a small DPLL), so every valuation of a structure is covered without
listing them. `valid`, `countermodel` and `equivalent` run it over every structure within the
bound (see `Bounds`); what the bound means for completeness is said there.
"""
import itertools

from . import formula as fm


class Bounds:
    """How far the search goes.

    domain: individuals tried. Without identity in the formulas one domain of
      max(domain, number of constants) individuals with the constants on different individuals
      covers every smaller model (an individual can be copied without changing any truth
      value); with identity every size 1 .. that number is tried, with every way of putting
      constants on the same individual. Monadic formulas without identity are decided
      exactly when domain >= 2 ** (number of predicate letters); relational ones are
      checked only up to the bound (no procedure decides them).
    worlds: extra possible worlds beside the actual one, at most this many and at most one per
      □/◇ in the formulas. For propositional S5 that number is enough to decide; for the
      other systems and for quantified modal formulas it is a bound.
    deontic: deontic worlds per base world (at most one per O/R); belief: belief worlds per
      person and base world (at most one per imperative belief). Bounds likewise.
    """

    def __init__(self, domain=3, worlds=3, deontic=2, belief=2, max_domain=5, nodes=200000):
        self.domain, self.worlds, self.deontic, self.belief = domain, worlds, deontic, belief
        self.max_domain = max_domain
        self.nodes = nodes      # search steps per question before it gives up (SearchLimit)


DEFAULT = Bounds()
DEFAULT_NODES = DEFAULT.nodes
SYSTEMS = ('S5', 'S4', 'B', 'T', 'K')


class SearchLimit(RuntimeError):
    """The search gave up after its number of steps: the question is undecided."""


class World:
    __slots__ = ('id', 'kind', 'base', 'person', 'name')

    def __init__(self, id, kind, base=None, person=None, name=None):
        self.id, self.kind, self.base, self.person, self.name = id, kind, base, person, name

    def __repr__(self):
        return self.label()

    def label(self):
        if self.name is not None:
            return self.name or 'actual'
        return '%s%d' % ({'actual': 'actual', 'W': 'w', 'D': 'd', 'bel': 'b'}[self.kind], self.id)


class Structure:
    """Domain, constants and worlds of a model, and the system of reach between worlds."""

    def __init__(self, n, consts, worlds, system='S5', reflexive_deontic=True):
        self.n, self.consts, self.worlds = n, dict(consts), worlds
        self.system, self.reflexive_deontic = system, reflexive_deontic

    def deontic_base(self, w):
        return self.worlds[w.base] if w.kind == 'D' else w

    def deontic_alts(self, w):
        b = self.deontic_base(w)
        alts = [v for v in self.worlds if v.kind == 'D' and v.base == b.id]
        if self.reflexive_deontic:
            alts.append(b)
        return alts

    def belief_alts(self, w, person):
        b = self.worlds[w.base] if (w.kind == 'bel' and w.person == person) else w
        return [v for v in self.worlds if v.kind == 'bel' and v.base == b.id and v.person == person]

    def fact_world(self, w):
        """The world whose descriptive facts w shares (deontic worlds share their base's)."""
        while w.kind == 'D':
            w = self.worlds[w.base]
        return w


class Evaluator:
    """Three-valued truth in a structure under a partial valuation; `pending` is the first
    undecided fact met by the last evaluation."""

    def __init__(self, structure, valuation=None):
        self.s = structure
        self.v = {} if valuation is None else valuation
        self.pending = None
        if structure.system in ('S4', 'B', 'T'):
            for w in structure.worlds:
                self.v[('r', w.id, w.id)] = True

    def _fact(self, key):
        val = self.v.get(key)
        if val is None and self.pending is None:
            self.pending = key
        return val

    def term(self, c, env):
        if c in env:
            return env[c]
        if c not in self.s.consts:
            raise ValueError('constant %r has no individual' % c)
        return self.s.consts[c]

    def reach(self, w):
        """(world, reach value) pairs for the worlds that w may reach."""
        if self.s.system == 'S5':
            return [(v, True) for v in self.s.worlds]
        out = []
        for v in self.s.worlds:
            a, b = (w.id, v.id)
            if self.s.system == 'B':
                a, b = min(a, b), max(a, b)
            out.append((v, self._fact(('r', a, b))))
        return out

    def eval(self, t, w, env=None):
        env = env or {}
        k = t[0]
        if k == 'atom':
            ids = tuple(self.term(c, env) for c in t[2])
            world = w if t[3] else self.s.fact_world(w)
            return self._fact(('a', world.id, t[1], ids, t[3]))
        if k == 'eq':
            return self.term(t[1], env) == self.term(t[2], env)
        if k == 'not':
            r = self.eval(t[1], w, env)
            return None if r is None else not r
        if k in ('and', 'or', 'imp', 'iff'):
            a = self.eval(t[1], w, env)
            if k == 'and' and a is False:
                return False
            if k == 'or' and a is True:
                return True
            if k == 'imp' and a is False:
                return True
            b = self.eval(t[2], w, env)
            if k == 'and':
                return False if b is False else (None if a is None or b is None else True)
            if k == 'or':
                return True if b is True else (None if a is None or b is None else False)
            if k == 'imp':
                return True if b is True else (None if a is None or b is None else False)
            return None if a is None or b is None else a == b
        if k in ('all', 'some'):
            return self._many((t[2], w, dict(env, **{t[1]: i})) for i in range(self.s.n))(k == 'all')
        if k in ('box', 'dia'):
            return self._reach_many(t[1], w, env, k == 'box')
        if k in ('O', 'R'):
            return self._many((t[1], v, env) for v in self.s.deontic_alts(w))(k == 'O')
        if k == 'bel':
            person = t[1]
            if not t[3]:
                inner = t[2]
                for var, i in env.items():
                    inner = fm.substitute(inner, var, '#%d' % i)
                return self._fact(('b', self.s.fact_world(w).id, person, fm.show(inner)))
            return self._many((t[2], v, env) for v in self.s.belief_alts(w, person))(True)
        raise ValueError('not a formula tree: %r' % (t,))

    def _many(self, items):
        items = list(items)

        def run(every):
            unknown = False
            for t, w, env in items:
                r = self.eval(t, w, env)
                if r is None:
                    unknown = True
                elif r != every:
                    return r
            return None if unknown else every
        return run

    def _reach_many(self, t, w, env, every):
        unknown = False
        for v, r in self.reach(w):
            if r is False:
                continue
            val = self.eval(t, v, env)
            if r is None:
                # Reach undecided: it decides only when the value would settle the result.
                if val is not every:
                    unknown = True
                continue
            if val is None:
                unknown = True
            elif val != every:
                return val
        return None if unknown else every


class Goal:
    """A formula wanted true (or false) at a world."""

    def __init__(self, tree, world, want=True):
        self.tree, self.world, self.want = tree, world, want


def _system_check(ev):
    """Transitivity (S4) as a check over the reach facts; None with a pending fact."""
    s = ev.s
    if s.system != 'S4':
        return True
    ids = [w.id for w in s.worlds]
    unknown = False
    for a in ids:
        for b in ids:
            if ev.v.get(('r', a, b)) is not True:
                continue
            for c in ids:
                if ev.v.get(('r', b, c)) is True:
                    r = ev.v.get(('r', a, c))
                    if r is False:
                        return False
                    if r is None:
                        if ev.pending is None:
                            ev.pending = ('r', a, c)
                        unknown = True
    return None if unknown else True


def satisfy(structure, goals, valuation=None, limit=DEFAULT_NODES):
    """A valuation (dict) of `structure` under which every goal has its wanted value, or None.
    `valuation` fixes facts beforehand. Raises SearchLimit past `limit` search steps."""
    ev = Evaluator(structure, dict(valuation or {}))
    nodes = [0]

    def step():
        nodes[0] += 1
        if nodes[0] > limit:
            raise SearchLimit('gave up after %d search steps' % limit)
        branch = None
        for g in goals:
            ev.pending = None
            r = ev.eval(g.tree, g.world)
            if r is None:
                branch = branch or ev.pending
            elif r != g.want:
                return False
        ev.pending = None
        r = _system_check(ev)
        if r is False:
            return False
        if r is None:
            branch = branch or ev.pending
        if branch is None:
            return True
        for value in (True, False):
            ev.v[branch] = value
            if step():
                return True
        del ev.v[branch]
        return False

    return dict(ev.v) if step() else None


class Model:
    """A structure with a (possibly partial) valuation; `describe()` lists it readably."""

    def __init__(self, structure, valuation):
        self.structure, self.valuation = structure, valuation

    def truth(self, tree, world=0):
        ev = Evaluator(self.structure, dict(self.valuation))
        return ev.eval(tree, self.structure.worlds[world])

    def describe(self):
        s = self.structure
        names = {}
        for c, i in sorted(s.consts.items()):
            names.setdefault(i, []).append(c)
        ind = lambda i: '='.join(names.get(i, ['#%d' % i]))
        parts = []
        if s.n > 1 or s.consts:
            parts.append('individuals ' + ', '.join(ind(i) for i in range(s.n)))
        for w in s.worlds:
            facts = []
            for key, val in sorted(self.valuation.items(), key=str):
                if key[0] == 'a' and key[1] == w.id:
                    text = key[2] + ''.join(ind(i) for i in key[3]) + ('_' if key[4] else '')
                    facts.append(text if val else '~' + text)
                elif key[0] == 'b' and key[1] == w.id:
                    text = key[2] + ':' + key[3]
                    facts.append(text if val else '~' + text)
            if s.system != 'S5':
                seen = [self._wname(v) for v in s.worlds if self.valuation.get(('r', w.id, v.id)) or
                        (s.system == 'B' and self.valuation.get(('r', v.id, w.id)))]
                facts.append('reaches ' + ' '.join(seen))
            if w.kind == 'D':
                facts.append('(deontic world of %s)' % self._wname(s.worlds[w.base]))
            if w.kind == 'bel':
                facts.append('(%s belief world of %s)' % (w.person, self._wname(s.worlds[w.base])))
            parts.append('%s: %s' % (self._wname(w), ' '.join(facts) or '-'))
        return '; '.join(parts)

    def _wname(self, w):
        return w.label()


# ---------------------------------------------------------------------------------------------
# Structures within the bounds

def _term_constants(trees):
    acc = set()
    for t in trees:
        _collect_terms(t, acc)
    return sorted(acc)


def _collect_terms(t, acc):
    k = t[0]
    if k == 'atom':
        acc.update(c for c in t[2] if fm.is_constant(c))
    elif k == 'eq':
        acc.update(c for c in t[1:] if fm.is_constant(c))
    elif k in ('all', 'some'):
        _collect_terms(t[2], acc)
    elif k == 'bel':
        _collect_terms(t[2], acc)
    else:
        for p in t[1:]:
            _collect_terms(p, acc)


def _persons(trees):
    acc = set()

    def walk(t):
        if t[0] == 'bel':
            if t[3]:
                acc.add(t[1])
            walk(t[2])
        elif t[0] in ('atom', 'eq'):
            return
        elif t[0] in ('all', 'some'):
            walk(t[2])
        else:
            for p in t[1:]:
                walk(p)
    for t in trees:
        walk(t)
    return sorted(acc)


def _partitions(items, n):
    """Maps of items onto 0 .. n-1, one per way of grouping them (restricted growth)."""
    def rec(i, used, acc):
        if i == len(items):
            yield dict(acc)
            return
        for v in range(min(used + 1, n)):
            acc[items[i]] = v
            yield from rec(i + 1, max(used, v + 1), acc)
        acc.pop(items[i], None)
    yield from rec(0, 0, {})


def domains(trees, bounds=DEFAULT):
    """(n, constant map) pairs to try, as `Bounds` says."""
    feats = set()
    for t in trees:
        fm.features(t, feats)
    consts = _term_constants(trees)
    if not ({'quant', 'predicate', 'ident'} & feats):
        return [(1, {})]
    top = min(max(bounds.domain, len(consts), 1), bounds.max_domain)
    if 'ident' not in feats:
        n = max(top, len(consts))
        return [(n, {c: i for i, c in enumerate(consts)})]
    out = []
    for n in range(1, top + 1):
        for m in _partitions(consts, n):
            # Every individual past the constants' ones is alike: only the number matters.
            if max(m.values(), default=-1) + 1 <= n:
                out.append((n, m))
    return out


def _add_worlds(worlds, trees, persons, bounds, kant=False):
    """Extra unnamed worlds: possible worlds, deontic worlds per base, belief worlds. Kant's
    law needs possible worlds for the deontic formulas too (ought implies can)."""
    feats = set()
    for t in trees:
        fm.features(t, feats)
    kant = kant and 'deontic' in feats
    if 'modal' in feats or kant:
        kw = sum(fm.count(t, ('box', 'dia')) for t in trees)
        if kant:
            kw += sum(fm.count(t, ('O', 'R')) for t in trees)
        kw = min(bounds.worlds, kw)
        for _ in range(kw):
            worlds.append(World(len(worlds), 'W'))
    if 'deontic' in feats:
        kd = max(1, min(bounds.deontic, sum(fm.count(t, ('O', 'R')) for t in trees)))
        for b in [w for w in worlds if w.kind != 'D']:
            have = sum(1 for w in worlds if w.kind == 'D' and w.base == b.id)
            for _ in range(max(0, kd - have)):
                worlds.append(World(len(worlds), 'D', base=b.id))
    if persons:
        kb = max(1, min(bounds.belief, sum(fm.count(t, ('bel',)) for t in trees)))
        for b in [w for w in worlds if w.kind != 'bel']:
            for u in persons:
                have = sum(1 for w in worlds if w.kind == 'bel' and w.base == b.id and w.person == u)
                for _ in range(max(0, kb - have)):
                    worlds.append(World(len(worlds), 'bel', base=b.id, person=u))
    return worlds


def _kant_goals(trees, worlds):
    """Kant's law O(F) ⊃ ◇F' for every closed O-part F of the trees, at every world."""
    parts = set()

    def walk(t, bound):
        k = t[0]
        if k == 'O' and not _free(t[1], bound):
            parts.add(t[1])
        if k in ('atom', 'eq'):
            return
        if k in ('all', 'some'):
            walk(t[2], bound | {t[1]})
        elif k == 'bel':
            walk(t[2], bound)
        else:
            for p in t[1:]:
                walk(p, bound)
    for t in trees:
        walk(t, frozenset())
        # R F is ∼O∼F: its dual O-part counts too
    for t in list(parts):
        parts.add(fm.negate(t))
    goals = []
    for f in sorted(parts, key=fm.show):
        law = ('imp', ('O', f), ('dia', fm.remove_underscores(f)))
        goals.extend(Goal(law, w) for w in worlds)
    return goals


def _free(t, bound):
    """Whether t has a variable free that is not in bound."""
    k = t[0]
    if k == 'atom':
        return any(fm.is_variable(c) and c not in bound for c in t[2])
    if k == 'eq':
        return any(fm.is_variable(c) and c not in bound for c in t[1:])
    if k in ('all', 'some'):
        return _free(t[2], bound | {t[1]})
    if k == 'bel':
        return (fm.is_variable(t[1]) and t[1] not in bound) or _free(t[2], bound)
    return any(_free(p, bound) for p in t[1:])


def _as_tree(f):
    return fm.parse(f) if isinstance(f, str) else f


def _r_opposite_parts(trees):
    """R parts also give Kant's law instances through O∼F."""
    out = []

    def walk(t):
        if t[0] == 'R':
            out.append(('O', fm.negate(t[1])))
        if t[0] in ('atom', 'eq'):
            return
        for p in t[1:]:
            if isinstance(p, tuple):
                walk(p)
    for t in trees:
        walk(t)
    return out


def countermodel(premises, conclusion, system='S5', bounds=DEFAULT, kant=True,
                 reflexive_deontic=True):
    """A Model making every premise true and the conclusion false at the actual world, within
    the bounds, or None when there is none there. Formulas may be texts or trees; conclusion
    None looks for a model of the premises alone."""
    prem = [_as_tree(p) for p in premises]
    concl = _as_tree(conclusion) if conclusion is not None else None
    trees = prem + ([concl] if concl is not None else [])
    persons = _persons(trees)
    for n, consts in domains(trees, bounds):
        worlds = _add_worlds([World(0, 'actual', name='')], trees, persons, bounds, kant)
        s = Structure(n, consts, worlds, system, reflexive_deontic)
        goals = [Goal(p, worlds[0], True) for p in prem]
        if concl is not None:
            goals.append(Goal(concl, worlds[0], False))
        if kant and any('deontic' in fm.features(t) for t in trees):
            goals += _kant_goals(trees + _r_opposite_parts(trees), worlds)
        val = satisfy(s, goals, limit=bounds.nodes)
        if val is not None:
            return Model(s, val)
    return None


def valid(premises, conclusion, system='S5', bounds=DEFAULT, **kw):
    """True when no model within the bounds makes the premises true and the conclusion false."""
    return countermodel(premises, conclusion, system, bounds, **kw) is None


def consistent(formulas, system='S5', bounds=DEFAULT, **kw):
    """True when some model within the bounds makes all the formulas true."""
    return countermodel(formulas, None, system, bounds, **kw) is not None


def equivalent(a, b, system='S5', bounds=DEFAULT, **kw):
    """True when a and b have the same truth value in every model within the bounds."""
    return valid([a], b, system, bounds, **kw) and valid([b], a, system, bounds, **kw)


def truth_table_valid(premises, conclusion):
    """Propositional validity by listing every row (no search): for cross-checking."""
    prem = [_as_tree(p) for p in premises]
    concl = _as_tree(conclusion)
    letters = set()
    for t in prem + [concl]:
        _letters(t, letters)
    letters = sorted(letters)
    for row in itertools.product([False, True], repeat=len(letters)):
        v = {('a', 0, l, (), False): x for l, x in zip(letters, row)}
        ev = Evaluator(Structure(1, {}, [World(0, 'actual', name='')]), v)
        w = ev.s.worlds[0]
        if all(ev.eval(p, w) for p in prem) and not ev.eval(concl, w):
            return False
    return True


def _letters(t, acc):
    if t[0] == 'atom':
        if t[2] or t[3]:
            raise ValueError('not propositional: %s' % fm.show(t))
        acc.add(t[1])
    elif t[0] in ('not', 'and', 'or', 'imp', 'iff'):
        for p in t[1:]:
            _letters(p, acc)
    else:
        raise ValueError('not propositional: %s' % fm.show(t))


# ---------------------------------------------------------------------------------------------
# Worlds named by proof prefixes ("", "W", "WW", "D", "WD", "u", "uu", ...)

def prefix_world(worlds, by_name, prefix):
    """The world named by a proof prefix, creating it (and its base) when new."""
    if prefix in by_name:
        return by_name[prefix]
    last = prefix[-1]
    if last == 'W':
        w = World(len(worlds), 'W', name=prefix)
    elif last == 'D':
        base = prefix_world(worlds, by_name, prefix.rstrip('D'))
        w = World(len(worlds), 'D', base=base.id, name=prefix)
    else:
        base = prefix_world(worlds, by_name, prefix.rstrip(last))
        w = World(len(worlds), 'bel', base=base.id, person=last, name=prefix)
    worlds.append(w)
    by_name[prefix] = w
    return w


def named_structure(prefixes, trees, n, consts, system='S5', bounds=DEFAULT, extra=True,
                    reflexive_deontic=True, kant=True):
    """A structure with one world per prefix (the actual world first) and, with extra, the
    unnamed worlds the bounds allow besides."""
    worlds = [World(0, 'actual', name='')]
    by_name = {'': worlds[0]}
    for p in prefixes:
        prefix_world(worlds, by_name, p)
    if extra:
        _add_worlds(worlds, trees, _persons(trees), bounds, kant)
    else:
        # Belief and deontic operators need their worlds even in a closed model: at least one.
        pass
    return Structure(n, consts, worlds, system, reflexive_deontic), by_name


def entails(hypotheses, goal, system='S5', bounds=DEFAULT, kant=True, reflexive_deontic=True):
    """None when goal follows from the hypotheses in every model within the bounds, else a
    countermodel. hypotheses and goal are (world prefix, formula) pairs: a prefix names one
    world for all of them (as the lines of one proof do), constants name individuals rigidly."""
    hyps = [(p, _as_tree(f)) for p, f in hypotheses]
    gp, gf = goal[0], _as_tree(goal[1])
    trees = [f for _, f in hyps] + [gf]
    prefixes = sorted({p for p, _ in hyps} | {gp}, key=lambda p: (len(p), p))
    for n, consts in domains(trees, bounds):
        s, by_name = named_structure(prefixes, trees, n, consts, system, bounds,
                                     reflexive_deontic=reflexive_deontic, kant=kant)
        goals = [Goal(f, by_name[p], True) for p, f in hyps] + [Goal(gf, by_name[gp], False)]
        if kant and any('deontic' in fm.features(t) for t in trees):
            goals += _kant_goals(trees + _r_opposite_parts(trees), s.worlds)
        val = satisfy(s, goals, limit=bounds.nodes)
        if val is not None:
            return Model(s, val)
    return None


def _collect_terms_set(t):
    acc = set()
    _collect_terms(t, acc)
    return acc
