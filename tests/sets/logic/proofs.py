"""Finished proofs as `qbtool prove` prints them: reading the page, and checking it in models.

`prove(qbtool, set_letter, problem)` runs the tool and returns a `Proof`: the premises and
conclusion as laid out on the page, every derived line with its stars, world prefix,
assumption mark and justification, the verdict, and for INVALID the refutation box read into
a `Refutation` (individuals, and the simple formulas listed per world).

Three checks, each returning a list of failure texts (empty when all is well):
  - `check_verdict`: VALID only when the argument is valid in the models (models.valid), and
    INVALID only when a countermodel exists there;
  - `check_refutation`: the box read as a model makes every premise true and the conclusion
    false, whatever value the facts it leaves out take (a fact the box does not list is open);
  - `check_lines`: every line follows, in the models, from the live lines it cites, and so
    from the premises and the lines live at that point (assumptions included; lines of a
    closed assumption block are dead once the block is closed). A line not shown to follow
    from what it cites is searched against everything live, and an RAA line must follow from
    what is live outside its block. A line that drops an existential with a new letter, or a
    diamond, R or B- (and B+ with no old belief world) into a new world, is accepted as a
    witness when its letter or world is new to the live lines and it is the instance of the
    line it cites; the lines after it may use it. The first assumption must be the
    contradictory of the conclusion, and a VALID proof must end with the conclusion. (In a
    valid proof everything follows from the live lines once they contradict each other, so
    the cited lines are what makes the check bite.)
"""
import itertools
import re
import subprocess

from . import formula as fm
from . import models as md

BARS = set(chr(c) for c in range(0xD3, 0xDF))
_BOX_START = set('\u00d3\u00d4\u00d6\u00d7\u00da\u00dc\u00ae\u00b5')


def decode_line(text):
    """A page line as qbtool prints it (\\xHH escapes, \\\\) back to its bytes, as Latin-1."""
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == '\\' and text[i + 1:i + 2] == 'x' and i + 4 <= len(text):
            out.append(chr(int(text[i + 2:i + 4], 16)))
            i += 4
        elif c == '\\' and text[i + 1:i + 2] == '\\':
            out.append('\\')
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def typed(text):
    """Typed-key form of a problem text for `qbtool prove` (keeps the "." between formulas)."""
    return fm.normal(text)


class Line:
    """One proof line of the page."""

    def __init__(self, page):
        self.page = page
        self.number = None      # number shown (premises 1.., derived lines from n)
        self.stars = 0
        self.prefix = ''
        self.text = ''          # formula, typed-key form
        self.tree = None
        self.kind = 'derived'   # premise, conclusion, asm, derived
        self.just = ''          # justification without braces
        self.just_closed = True # its closing brace is on the page
        self.barred = False     # block bars drawn on the line
        self.error = None       # parse failure

    def __repr__(self):
        return '%s %s%s%s' % (self.number, self.prefix + ' ' if self.prefix else '',
                              'asm: ' if self.kind == 'asm' else '', self.text)


class Refutation:
    def __init__(self):
        self.individuals = []   # constants on the individuals row
        self.worlds = {}        # prefix -> [formula texts]
        self.marks = {}         # page line -> '1' or '0'
        self.errors = []


class Proof:
    def __init__(self):
        self.page = []          # page lines 1..23, Latin-1
        self.result = None
        self.steps = None
        self.lines = []         # every Line, premises first
        self.premises = []
        self.conclusion = None
        self.refutation = None
        self.problem = ''
        self.undecided = []     # questions the search gave up on (not faults of the proof)
        self.loop_watch = None  # the endless-loop watch's last state, when qbtool prints it
        self.tickets = ''       # travel tickets and note of galactic travel, when printed
        self.note = ''

    def endless_loop(self):
        """Whether the page shows the endless-loop warning (the box then lists nothing)."""
        return (self.loop_watch or 0) >= 2 or any('endless loop' in line for line in self.page)

    def derived(self):
        return [l for l in self.lines if l.kind in ('asm', 'derived')]


_NUMBER_OPTION = {}


def _takes_number(qbtool):
    """Whether this qbtool's prove takes --number (the problem number that arms the
    endless-loop watch as the set's own run does)."""
    if qbtool not in _NUMBER_OPTION:
        r = subprocess.run([qbtool, 'prove', '--set', 'G', '--number', '0', 'A.A.'], capture_output=True,
                           text=True, errors='replace')
        _NUMBER_OPTION[qbtool] = r.returncode == 0
    return _NUMBER_OPTION[qbtool]


def prove(qbtool, set_letter, problem, number=None, timeout=60):
    """Run `qbtool prove --set L [--number N] PROBLEM` and read its page. The number is passed
    only to a qbtool that takes it. Raises RuntimeError on a failure of the tool."""
    cmd = [qbtool, 'prove', '--set', set_letter]
    if number is not None and _takes_number(qbtool):
        cmd += ['--number', str(number)]
    r = subprocess.run(cmd + [typed(problem)], capture_output=True,
                       text=True, timeout=timeout, errors='replace')
    if r.returncode != 0:
        raise RuntimeError('qbtool prove %s: %s' % (typed(problem), r.stderr.strip()))
    proof = read_output(r.stdout)
    proof.problem = problem
    return proof


def read_output(out):
    proof = Proof()
    page = {}
    for line in out.split('\n'):
        m = re.match(r'^(\d\d)\|(.*)$', line)
        if m:
            page[int(m.group(1))] = decode_line(m.group(2))
        elif line.startswith('result='):
            proof.result = line[7:]
        elif line.startswith('steps='):
            proof.steps = int(line[6:])
        elif line.startswith('loop-watch='):
            proof.loop_watch = int(line[11:])
        elif line.startswith('tickets='):
            proof.tickets = decode_line(line[8:])
        elif line.startswith('note='):
            proof.note = decode_line(line[5:])
    proof.page = [page.get(i, '') for i in range(1, 24)]
    read_page(proof)
    return proof


def split_line(s):
    """(proof part, refutation part) of a page line. The refutation part starts at a grid mark
    0xAE or a centring mark, or at a box-drawing character standing after a blank well to the
    right (block bars of the proof stand at the left, right after the line number)."""
    stripped = s.lstrip(' ')
    m = len(s) - len(stripped)
    if not stripped:
        return '', ''
    if stripped[0] in _BOX_START and m >= 20:
        return '', stripped
    for i in range(m, len(s)):
        if s[i] in '\u00ae\u00b5' or (s[i] in BARS and i >= 24):
            return s[:i].rstrip(' '), s[i:].strip(' ')
    return s.rstrip(' '), ''


def read_page(proof):
    lines, right = [], []
    conclusion_page = None
    for page_no, raw in enumerate(proof.page[:21], 1):
        raw = raw.replace('\u00be', '')
        left, rest = split_line(raw)
        right.append((page_no, rest))
        text = left.strip(' ')
        if not text:
            continue
        if 'REFUTE' in text or 'This proof shows' in text or 'argument is valid' in text:
            continue
        ln = Line(page_no)
        s = left
        # Star and number columns.
        stars = s[:6].count('*')
        ln.stars = stars
        s2 = s.lstrip('* \u00aa')
        mnum = re.match(r'^(\d+)', s2)
        if mnum:
            ln.number = int(mnum.group(1))
            s2 = s2[len(mnum.group(1)):]
        if '{' in s2:
            j = s2.index('{')
            k = s2.find('}', j)
            ln.just = s2[j + 1:k if k >= 0 else len(s2)]
            ln.just_closed = k >= 0
            s2 = s2[:j]
        if any(c in BARS for c in s2):
            ln.barred = True
        s2 = ''.join(c for c in s2 if c not in BARS and c not in ' \u00aa')
        if '\u00d0' in s2:
            ln.kind = 'conclusion'
            conclusion_page = page_no
            s2 = s2.replace('\u00d0', '', 1)
            s2 = s2[1:] if s2.startswith('\u00c1') else s2
        s2 = s2.replace('asm:', 'ASM:')
        i = 0
        while i < len(s2) and (s2[i] in 'WD' or (fm.is_small(s2[i]) and s2[i + 1:i + 2] not in (':', '_', '='))):
            i += 1
        ln.prefix, s2 = s2[:i], s2[i:]
        if s2.startswith('ASM:'):
            ln.kind = 'asm'
            s2 = s2[4:]
        elif s2.startswith('\u00c1'):
            s2 = s2[1:]
        elif ln.kind != 'conclusion':
            ln.kind = 'premise' if conclusion_page is None else 'derived'
        ln.text = fm.normal(s2)
        try:
            ln.tree = fm.parse(s2)
        except fm.ParseError as e:
            ln.error = str(e)
        lines.append(ln)
    proof.lines = lines
    proof.premises = [l for l in lines if l.kind == 'premise']
    concl = [l for l in lines if l.kind == 'conclusion']
    proof.conclusion = concl[0] if concl else None
    if proof.result == 'INVALID':
        proof.refutation = read_refutation(right)


def read_refutation(right):
    ref = Refutation()
    for page_no, rest in right:
        if not rest:
            continue
        m = re.match(r'^\u00ae=\s+([01])', rest)
        if m:
            ref.marks[page_no] = m.group(1)
            rest = rest[m.end():].strip(' ')
        if not rest:
            continue
        if '\u00b5' in rest:
            said = rest.split('\u00b5', 1)[1].strip()
            if said and not said.startswith(('Invalid', 'These make', 'and conclusion')):
                ref.individuals = [c.strip() for c in said.split(',') if c.strip()]
            continue
        if '\u00d3' not in rest:
            continue
        world = ''
        if rest.startswith('\u00ae'):
            world = rest[1:rest.index('\u00d3')].strip(' ')
        content = rest[rest.index('\u00d3') + 1:].rstrip(' ').rstrip('\u00d3').strip(' ')
        ref.worlds.setdefault(world, [])
        if content:
            for f in content.split(', '):
                ref.worlds[world].append(f.strip())
    return ref


# ---------------------------------------------------------------------------------------------
# Checks

def features_of(proof):
    """The logics the premises and conclusion use (formula.features)."""
    acc = set()
    for l in proof.premises + ([proof.conclusion] if proof.conclusion else []):
        if l.tree is not None:
            fm.features(l.tree, acc)
    return acc


def trees_ok(proof):
    bad = [l for l in proof.lines if l.tree is None]
    return ['page line %d does not parse: %s; the page shows %r' % (
        l.page, l.error, proof.page[l.page - 1].replace('\u00be', '').strip()) for l in bad]


def check_verdict(proof, system='S5', bounds=md.DEFAULT):
    if proof.conclusion is None:
        return ['no conclusion on the page']
    if any(l.tree is None for l in proof.premises + [proof.conclusion]):
        return trees_ok(proof)
    prem = [l.tree for l in proof.premises]
    try:
        model = md.countermodel(prem, proof.conclusion.tree, system, bounds)
    except md.SearchLimit as e:
        proof.undecided.append('verdict: %s' % e)
        return []
    if proof.result == 'VALID' and model is not None:
        return ['the engine says VALID, but this model makes the premises true and the conclusion '
                'false: ' + model.describe()]
    if proof.result == 'INVALID' and model is None and proof.refutation is not None \
            and any(proof.refutation.worlds.values()) and not check_refutation(proof):
        # The refutation box is a countermodel itself, larger than the bounds search.
        return []
    if proof.result == 'INVALID' and model is None:
        return ['the engine says INVALID, but the argument is valid in every model within the '
                'bounds%s' % (' (the strategy looped: a countermodel may need more individuals or '
                              'worlds than the bounds allow)' if proof.endless_loop() else '')]
    if proof.result == 'LOOP':
        # The endless-loop watch ended the proof without a verdict: right only for an argument
        # that some model refutes.
        if model is None:
            return ['the strategy loops on an argument that is valid in every model within the bounds']
        return []
    if proof.result not in ('VALID', 'INVALID'):
        return ['the engine gives no verdict (%s)' % proof.result]
    return []


def live_lines(proof):
    """Live lines at the end: not barred; premises and derived lines (not the conclusion)."""
    return [l for l in proof.lines if l.kind != 'conclusion' and not l.barred]


def refutation_model(proof):
    """(Structure, fixed valuation, failures) read from the refutation box."""
    ref = proof.refutation
    errors = []
    listed = []
    for world, texts in ref.worlds.items():
        for t in texts:
            try:
                listed.append((world, fm.parse(t)))
            except fm.ParseError as e:
                errors.append('box formula %r in world %r does not parse (cut off?)' % (t, world or 'actual'))
    live = live_lines(proof)
    consts = set(ref.individuals)
    for l in live:
        if l.tree is not None:
            consts |= md._collect_terms_set(l.tree)
    for _, t in listed:
        consts |= md._collect_terms_set(t)
    consts = sorted(consts)
    # Identities listed merge individuals; every other constant names an individual of its own.
    parent = {c: c for c in consts}

    def find(c):
        while parent[c] != c:
            c = parent[c]
        return c
    for _, t in listed:
        if t[0] == 'eq':
            parent[find(t[1])] = find(t[2])
    classes = sorted({find(c) for c in consts})
    cmap = {c: classes.index(find(c)) for c in consts}
    # The worlds are those the box shows (a world whose lines were all complex is not shown and
    # is no part of the refutation); the actual world is always there.
    prefixes = sorted(ref.worlds, key=lambda p: (len(p), p))
    trees = [l.tree for l in proof.premises] + [proof.conclusion.tree]
    s, by_name = md.named_structure([p for p in prefixes if p], trees, max(1, len(classes)), cmap,
                                    extra=False)
    val = {}
    ev = md.Evaluator(s, val)
    for world, t in listed:
        w = by_name[world]
        pos = t[0] != 'not'
        a = t if pos else t[1]
        if a[0] == 'atom':
            wid = (w if a[3] else s.fact_world(w)).id
            key = ('a', wid, a[1], tuple(cmap[c] for c in a[2]), a[3])
        elif a[0] == 'bel' and not a[3]:
            key = ('b', s.fact_world(w).id, a[1], fm.show(a[2]))
        elif a[0] == 'eq':
            if ev.eval(a, w) != pos:
                errors.append('the box lists %s, which its own identities contradict' % fm.show(t))
            continue
        else:
            errors.append('the box lists %s, which is not a simple formula' % fm.show(t))
            continue
        if key in val and val[key] != pos:
            errors.append('the box lists both %s and its contradictory in world %r' % (fm.show(a), world))
        val[key] = pos
    return s, val, errors


def check_refutation(proof):
    if proof.result != 'INVALID' or proof.refutation is None:
        return []
    if proof.conclusion is None:
        return ['no conclusion on the page']
    if any(l.tree is None for l in proof.premises + [proof.conclusion]):
        return trees_ok(proof)
    failures = list(proof.refutation.errors)
    for l in proof.premises:
        if proof.refutation.marks.get(l.page) != '1':
            failures.append('premise %s is not marked "= 1"' % l.number)
    if proof.refutation.marks.get(proof.conclusion.page) != '0':
        failures.append('the conclusion is not marked "= 0"')
    if not any(proof.refutation.worlds.values()):
        if proof.endless_loop():
            return failures
        return failures + ['the refutation box lists nothing']
    s, val, errors = refutation_model(proof)
    failures += errors
    if errors:
        return failures
    # An actual world that the box leaves out may be any world: try it as a copy of each world
    # shown (a copy changes no modal truth), and with its facts left open. A belief world of the
    # actual world is a possible world too (set O drops boxes only into belief worlds).
    choices = [val]
    if '' not in proof.refutation.worlds:
        for w in s.worlds[1:]:
            if w.kind == 'W' or (w.kind == 'bel' and w.base == 0):
                copy = dict(val)
                for key, x in val.items():
                    if key[0] in ('a', 'b') and key[1] == w.id:
                        copy[(key[0], 0) + key[2:]] = x
                choices.insert(0, copy)
    prem = [l.tree for l in proof.premises]
    concl = proof.conclusion.tree
    choices = [{**c, **imp} for c in choices for imp in _imperative_choices(s, prem + [concl], c)]
    actual = s.worlds[0]
    claim = concl and ('not', concl)
    for p in reversed(prem):
        claim = ('and', p, claim)
    try:
        for val in choices:
            bad = md.satisfy(s, [md.Goal(claim, actual, False)], val)
            if bad is None:
                break
    except md.SearchLimit as e:
        proof.undecided.append('refutation: %s' % e)
        return failures
    except ValueError as e:
        return failures + ['refutation not evaluated: %s' % e]
    if bad is not None:
        shown = md.Model(s, bad)
        wrong = [('premise %s' % l.number) for l in proof.premises if shown.truth(l.tree) is False]
        if shown.truth(concl) is True:
            wrong.append('the conclusion')
        some = md.satisfy(s, [md.Goal(claim, actual, True)], val)
        failures.append('the refutation box does not make the premises true and the conclusion false: '
                        '%s come out wrong with %s%s' % (
                            ', '.join(wrong), shown.describe(),
                            '' if some is not None else ' (and with every value of the facts it leaves open)'))
    return failures


def _imperative_choices(s, trees, val, most=10):
    """Values for the imperatives of the actual and possible worlds that the box leaves open.
    Such a world is one of its own deontic worlds, so its imperatives count; the box lists only
    what the proof derived there, and the rest may be chosen. [{}] when none is open (or more
    than `most`: then they stay open)."""
    atoms = set()

    def walk(t):
        if t[0] == 'atom':
            if t[3]:
                atoms.add((t[1], len(t[2])))
        elif t[0] != 'eq':
            for p in t[1:]:
                if isinstance(p, tuple):
                    walk(p)
    for t in trees:
        walk(t)
    keys = []
    for w in s.worlds:
        if w.kind not in ('actual', 'W'):
            continue
        for pred, arity in sorted(atoms):
            for ids in itertools.product(range(s.n), repeat=arity):
                key = ('a', w.id, pred, ids, True)
                if key not in val:
                    keys.append(key)
    if not keys or len(keys) > most:
        return [{}]
    return [dict(zip(keys, row)) for row in itertools.product([False, True], repeat=len(keys))]


def _number_to_page(proof, number):
    concl = proof.conclusion.page if proof.conclusion else 0
    return number if number < concl else number + 1


def _witness(entry_src, line, live):
    """Whether line is a new-name instance of the cited source line."""
    sp, st = entry_src.prefix, entry_src.tree
    q, f = line.prefix, line.tree
    used_prefixes = {l.prefix for l in live}
    used_consts = set()
    for l in live:
        if l.tree is not None:
            used_consts |= fm.constants(l.tree)
    k = st[0]
    if k == 'some':
        if q != sp:
            return False
        for c in sorted(fm.constants(f) - used_consts):
            if fm.substitute(st[2], st[1], c) == f:
                return True
        return False
    if q in used_prefixes or not q:
        return False
    if k == 'dia':
        return f == st[1] and q.endswith('W')
    if k == 'R':
        return f == st[1] and q.endswith('D') and q.rstrip('D') == sp.rstrip('D')
    if k == 'not' and st[1][0] == 'bel' and st[1][3]:
        u, inner = st[1][1], st[1][2]
        base = sp.rstrip(u) if sp.endswith(u) else sp
        return f == fm.negate(inner) and q.endswith(u) and q.rstrip(u) == base
    if k == 'bel' and st[3]:
        u, inner = st[1], st[2]
        base = sp.rstrip(u) if sp.endswith(u) else sp
        return f == inner and q.endswith(u) and q.rstrip(u) == base
    return False


def _cited(just):
    """Proof numbers a justification cites as the sources of its line ("from N", "from N and
    M", "from N by ..."); None for lines that need no source (self-identities)."""
    m = re.match(r'^from (\d+)(?: and (\d+))?(?: by .*)?$', just)
    if m:
        return [int(g) for g in m.groups() if g]
    if re.match(r'^(self-identity for|to contradict) \d+$', just):
        return []
    return None


def _follows(hyps, line, system, bounds):
    try:
        return md.entails([(l.prefix, l.tree) for l in hyps], (line.prefix, line.tree), system, bounds), None
    except md.SearchLimit as e:
        return None, 'limit: ' + str(e)
    except ValueError as e:
        return None, str(e)


def _undecided(proof, failures, where, err):
    if err.startswith('limit: '):
        proof.undecided.append('%s: %s' % (where, err[7:]))
    else:
        failures.append('%s: not checked (%s)' % (where, err))


def check_lines(proof, system='S5', bounds=md.DEFAULT):
    """Failure texts for lines that do not follow (see the module text). Two tests per line:
    it follows from the lines it cites (a rule applied soundly), and it follows from the
    premises and every line live at that point (what the proof has established so far)."""
    if proof.result not in ('VALID', 'INVALID', 'LOOP'):
        return []   # an unfinished proof: its verdict check says so
    failures = trees_ok(proof)
    if failures or proof.conclusion is None:
        return failures or ['no conclusion on the page']
    live = list(proof.premises)
    by_page = {l.page: l for l in proof.lines}
    first_asm = True
    finished = False

    def line_at(number):
        return by_page.get(_number_to_page(proof, number))

    for line in proof.derived():
        where = 'line %s (%s%s)' % (line.number, line.prefix + ' ' if line.prefix else '',
                                   fm.readable(line.tree))
        if finished:
            failures.append('%s: stands after the proof is finished' % where)
        if line.kind == 'asm':
            if first_asm and line.tree != fm.negate(proof.conclusion.tree):
                failures.append('%s: the first assumption is not the contradictory of the conclusion' % where)
            first_asm = False
            live.append(line)
            continue
        m = re.match(r'^from (\d+); (\d+) contradicts (\d+)$', line.just)
        if m:
            asm = line_at(int(m.group(1)))
            a, b = line_at(int(m.group(2))), line_at(int(m.group(3)))
            if a is None or b is None or a not in live or b not in live:
                failures.append('%s: cites a contradiction of lines that are not live' % where)
            elif a.prefix != b.prefix or (a.tree != fm.negate(b.tree) and b.tree != fm.negate(a.tree)):
                failures.append('%s: lines %s and %s do not contradict each other' % (where, a.number, b.number))
            if asm is None or asm.kind != 'asm' or asm not in live:
                failures.append('%s: cites %s as its assumption, which is not a live assumption' %
                                (where, m.group(1)))
            else:
                if line.tree != fm.negate(asm.tree) or line.prefix != asm.prefix:
                    failures.append('%s: is not the contradictory of assumption %s' % (where, asm.number))
                live = [l for l in live if l.page < asm.page]
                if not any(l.kind == 'asm' for l in live):
                    finished = True
                    # The contradictory of the first assumption: the conclusion, or, for a
                    # conclusion with two leading nots, the formula without them.
                    if line.prefix or (line.tree != proof.conclusion.tree and
                                       ('not', ('not', line.tree)) != proof.conclusion.tree):
                        failures.append('%s: the last RAA does not give the conclusion' % where)
            model, err = _follows(live, line, system, bounds)
            if err:
                _undecided(proof, failures, where, err)
            elif model is not None:
                failures.append('%s: does not follow from the lines live outside its assumption block (%s)'
                                % (where, model.describe()))
            live.append(line)
            continue
        cited = _cited(line.just)
        sources = []
        if cited is None:
            failures.append('%s: justification {%s} not understood%s' % (
                where, line.just, '' if line.just_closed else ' (cut off: other text overwrites the line)'))
        else:
            sources = [line_at(n) for n in cited]
            if any(s is None or s not in live for s in sources):
                failures.append('%s: cites a line that is not live {%s}' % (where, line.just))
                sources = [s for s in sources if s is not None]
        witness = (len(sources) == 1 and sources[0] in live and _witness(sources[0], line, live))
        follows_cited = False
        if cited is not None and not witness:
            model, err = _follows(sources, line, system, bounds)
            if err:
                _undecided(proof, failures, where, err)
            elif model is not None:
                failures.append('%s: does not follow from the lines it cites {%s} (%s)' %
                                (where, line.just, model.describe()))
            else:
                follows_cited = True
        # What follows from live lines it cites follows from all live lines: only the other
        # lines need the (larger) search over everything live.
        if not witness and not follows_cited:
            model, err = _follows(live, line, system, bounds)
            if err:
                _undecided(proof, failures, where, err)
            elif model is not None:
                failures.append('%s: does not follow from the premises and the live lines (%s)' %
                                (where, model.describe()))
        live.append(line)
    if proof.result == 'VALID' and not finished:
        failures.append('the engine says VALID but the proof does not end with an RAA on the first assumption')
    if proof.result == 'INVALID' and finished:
        failures.append('the engine says INVALID but the proof closes the first assumption')
    return failures
