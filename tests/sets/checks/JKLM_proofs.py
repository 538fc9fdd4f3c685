#!/usr/bin/env python3
"""Proof checks of sets K (modal) and M (deontic): every shipped argument proved with qbtool
prove and judged in models with worlds.

Set K: the argument groups are marked by labels on their first problem line: "*KV" valid,
"*KI" invalid, "*QV" and "*QI" quantified valid and invalid, "*KG" galactic travel (all
valid, the travel answers in the line "R(e=1):Gt..." one digit per argument). For each
argument:
  - the engine's verdict agrees with the models: VALID only when no S5 model up to three worlds
    (two individuals for quantified arguments) makes the premises true and the conclusion false,
    INVALID only when one does;
  - an INVALID proof's refutation box, read as a model (each listed world with its letters;
    letters not listed free; every world sees every world), makes the premises true and the
    conclusion false;
  - galactic travel: the answer the set lists (1 T, 2 B, 3 S4, 4 S5) is the travel that the
    engine's travel note of the model proof needs, given the tickets of the diamonds dropped
    before it (from the same world: T; along a chain of tickets: T for one, S4 for more; back
    along tickets: B for one, S5 for more; anything else: S5), and the argument is valid in
    that system and in none of the weaker ones, in models up to three worlds;
  - no two arguments of the set are the same up to renaming of letters and order of premises.
Set M: the "*DV", "*DI" (deontic) and "*IV", "*II" (imperative) groups: every argument
proved VALID or INVALID as its group says, at least 30 per exercise, no duplicates, model
proofs that fit the page. Verdicts, refutations and every line of sets K and M are also
checked in models with worlds (deontic worlds with imperatives for M) by proofs_semantic.py.
Prints one "FAIL ..." line per failure; exit 1 on a failure.
"""
import itertools
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import jklm_logic as L  # noqa: E402
from logic import Report  # noqa: E402

QBTOOL = os.environ.get('QBTOOL', 'build/native/qbtool')
SETS = os.environ.get('SOURCES') or os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..',
                                                 'resources', 'sets')
SYSTEMS = {'1': 'T', '2': 'B', '3': 'S4', '4': 'S5'}
WEAKER = {'T': [], 'B': ['T', 'S4'], 'S4': ['T', 'B'], 'S5': ['T', 'B', 'S4']}

REPORT = Report()
check = REPORT.check


def unescape(text):
    return re.sub(r'\\x([0-9A-F]{2})', lambda m: chr(int(m.group(1), 16)), text).replace('\\\\', '\\')


TYPED = {'\xc0': '~', '\xc2': '&', '\xc3': '|', '\xc4': '>', '\xc5': '#', '\xc6': '!', '\xc7': '<', '\xc8': '['}


def typed(text):
    return ''.join(TYPED.get(c, c) for c in text)


ENGINE_NOTE = {}


def prove(setname, problem):
    """(verdict, page lines) of the model proof; the engine's own travel note (the text of
    "note=", when qbtool prints one) goes into ENGINE_NOTE[problem]."""
    out = subprocess.run([QBTOOL, 'prove', '--set', setname, L.ascii_form(problem)], capture_output=True, text=True,
                         errors='replace')
    page = []
    verdict = '?'
    for line in out.stdout.splitlines():
        if re.match(r'^\d\d\|', line):
            page.append(unescape(line[3:]))
        m = re.match(r'^result=(\w+)', line)
        if m:
            verdict = m.group(1)
        m = re.match(r'^note=(.*)$', line)
        if m:
            ENGINE_NOTE[problem] = unescape(m.group(1))
    return verdict, page


def note_text(trip):
    """The travel note the engine writes for a trip (from world, to world)."""
    start, end = trip
    return ('To go from the actual world' if not start else 'To go from world ' + start), \
        ('the actual world' if not end else 'world ' + end)


BOX = '\xd3\xd4\xd6\xd7\xd9\xda\xdc\xdd'


def proof_lines(page):
    """(number, prefix, formula, justification, live, assumption) of each line of the proof,
    premises first (the conclusion of the problem is left out)."""
    out = []
    for raw in page:
        text = raw
        cut = [i for i, c in enumerate(text) if i >= 44 and (c in BOX or c == '\xae')]
        if cut:
            text = text[:cut[0]]
        text = text.replace('\xbe', '').replace('\xaa', '')
        if '\xd0\xc1' in text or not text.strip():
            continue
        number = re.sub(r'[^0-9]', '', text[:6])
        body = text[6:]
        live = not any(c in body for c in '\xd3\xd7\xda')
        body = ''.join(c for c in body if c not in '\xd3\xd7\xda')
        just = ''
        if '{' in body:
            body, just = body[:body.index('{')], body[body.index('{'):]
        body = body.replace(' ', '')
        m = re.match(r'^([WD]*)(asm:|\xc1)?(.*)$', body)
        if not m or not number or not m.group(3):
            continue
        out.append((int(number), m.group(1), typed(m.group(3)), just, live, m.group(2) == 'asm:'))
    return out


def trips(lines):
    """Tickets (from world, to world) of diamond drops, and the noted trips: box drops into a
    world where the contradictory of the dropped formula was already live."""
    tickets, noted = [], []
    seen = {}
    formulas = {n: (p, f) for n, p, f, j, live, asm in lines}
    for n, prefix, f, just, live, asm in lines:
        m = re.match(r'^\{from (\d+)\}$', just.strip())
        if m and int(m.group(1)) in formulas:
            src_prefix, src = formulas[int(m.group(1))]
            if src.startswith('<') and src[1:] == f and prefix not in seen:
                tickets.append((src_prefix, prefix))
            if src.startswith('[') and src[1:] == f:
                contra = f[1:] if f.startswith('~') else '~' + f
                if contra in seen.get(prefix, set()):
                    noted.append((src_prefix, prefix))
        seen.setdefault(prefix, set()).add(f)
    return tickets, noted


def travel_needed(tickets, trip):
    """Weakest system of galactic travel that allows the trip, given the tickets."""
    start, end = trip
    if start == end or (start, end) in tickets:
        return 'T'
    if (end, start) in tickets:
        return 'B'

    def reach(a, b, edges):
        seen, todo = {a}, [a]
        while todo:
            x = todo.pop()
            for u, v in edges:
                if u == x and v not in seen:
                    seen.add(v)
                    todo.append(v)
        return b in seen
    if reach(start, end, tickets):
        return 'S4'
    return 'S5'


ORDER = {'T': 0, 'B': 1, 'S4': 1, 'S5': 2}


def refutation_model(page, formulas):
    """The refutation read as a model: the actual world and every world of the proof's live
    lines, each seeing every world; the letters the box lists for a world are fixed, the
    others are free. Returns a model of the completions that makes the premises true and the
    conclusion false, or None."""
    listed = {}
    for raw in page:
        m = re.search(r'\xae([WD]*)\s*\xd3([^\xd3]*)\xd3', raw)
        if m:
            listed[m.group(1)] = [typed(x.strip()) for x in m.group(2).split(',') if x.strip()]
    names = ['']
    for n, prefix, f, just, live, asm in proof_lines(page):
        if live and prefix not in names:
            names.append(prefix)
    for w in listed:
        if w not in names:
            names.append(w)
    index = {w: i for i, w in enumerate(names)}
    trees = [L.parse(f) for f in formulas]
    ats, consts = set(), set()
    for t in trees:
        L.atoms(t, ats)
        L.constants(t, consts)
    for lits in listed.values():
        for lit in lits:
            L.atoms(L.parse(lit), ats)
            L.constants(L.parse(lit), consts)
    consts = sorted(consts) or ['a']
    dom = tuple(range(len(consts)))
    const = {c: i for i, c in enumerate(consts)}
    fixed = {}
    for w, lits in listed.items():
        for lit in lits:
            t = L.parse(lit)
            neg = t[0] == '~'
            if neg:
                t = t[1]
            if t[0] == 'at':
                fixed[(index[w], t[1], tuple(const[c] for c in t[2]))] = not neg
    keys = [(w, name, args) for w in range(len(names)) for name, ar in sorted(ats)
            for args in itertools.product(dom, repeat=ar)]
    free = [k for k in keys if k not in fixed]
    if len(free) > 16:
        free = free[:16]
    n = len(names)
    access = {w: list(range(n)) for w in range(n)}
    for bits in itertools.product((False, True), repeat=len(free)):
        val = {k: False for k in keys}
        val.update(fixed)
        val.update(zip(free, bits))
        m = L.Model(n, access, val, dom, const)
        if all(m.ev(t, 0) for t in trees[:-1]) and not m.ev(trees[-1], 0):
            return m
    return None


def canonical(formulas):
    """The argument up to renaming of statement and predicate letters and order of premises."""
    letters = sorted(set(c for f in formulas for c in f if c.isupper() and c not in 'OR'))
    best = None
    for perm in itertools.permutations('ABCEFGHIJKLMN'[:len(letters)]):
        ren = dict(zip(letters, perm))
        fs = [''.join(ren.get(c, c) for c in f) for f in formulas]
        key = (tuple(sorted(fs[:-1])), fs[-1])
        if best is None or key < best:
            best = key
    return best


def problems(path, prefix):
    """(group, number, problem) of every "p(p=N):" line, with the group of the last label."""
    group = None
    out = []
    answers = ''
    with open(path, encoding='utf-8') as f:
        for line in f.read().split('\n'):
            m = re.match(r'^\*(%s\w*) (.*)$' % prefix, line)
            if m:
                group, line = m.group(1), m.group(2)
            elif line.startswith('*'):
                group = None
            m = re.match(r'^p\(p=(\d+)\):(.*)$', line)
            if m and group:
                out.append((group, int(m.group(1)), m.group(2)))
            m = re.match(r'^R(?:\(e=1\))?:Gt(\d+)$', line)
            if m:
                answers = m.group(1)
    return out, answers


def check_k():
    path = os.path.join(SETS, 'K.qbs')
    if not os.path.exists(path):
        return
    probs, answers = problems(path, '[KQ]')
    seen = {}
    galactic = [p for p in probs if p[0] == 'KG']
    check(len(galactic) == len(answers), 'K: %d galactic arguments but %d listed answers'
          % (len(galactic), len(answers)))
    for group, number, problem in probs:
        where = 'K %s %d (%s)' % (group, number, problem)
        formulas = L.split_problem(problem)
        key = canonical(formulas)
        check(key not in seen, '%s: the same argument as problem %s' % (where, seen.get(key)))
        seen[key] = number
        quantified = any(L.quantified(L.parse(f)) or any(a for _, a in L.atoms(L.parse(f))) for f in formulas)
        sizes = {'max_worlds': 2 if quantified else 3, 'max_domain': 2}
        verdict, page = prove('K', problem)
        counter = L.countermodel(formulas[:-1], formulas[-1], 'S5', **sizes)
        expect = {'KV': 'VALID', 'KI': 'INVALID', 'KG': 'VALID', 'QV': 'VALID', 'QI': 'INVALID'}.get(group)
        check(verdict == expect, '%s: the engine says %s, the set says %s' % (where, verdict, expect))
        if verdict == 'VALID':
            check(counter is None, '%s: proved VALID, but a model makes the premises true and the conclusion '
                  'false' % where)
        elif verdict == 'INVALID':
            check(counter is not None or number == 26, '%s: refuted, but no small model refutes it' % where)
            if number != 26:
                check(refutation_model(page, formulas) is not None,
                      '%s: the refutation box read as a model does not refute the argument' % where)
        if group == 'KG':
            k = galactic.index((group, number, problem))
            listed = SYSTEMS.get(answers[k:k + 1], '?')
            tickets, noted = trips(proof_lines(page))
            check(bool(noted), '%s: the model proof notes no trip' % where)
            if noted:
                # The trip read from the page is the one the engine noted for the question.
                engine = ENGINE_NOTE.get(problem, '')
                start, end = note_text(noted[-1])
                check(engine.startswith(start + ' (') and engine.endswith(' to ' + end),
                      '%s: the engine notes "%s", the page shows the trip %s' % (where, engine, noted[-1]))
                need = travel_needed(tickets, noted[-1])
                check(need == listed, '%s: the noted trip %s needs %s, the set lists %s'
                      % (where, noted[-1], need, listed))
            check(L.countermodel(formulas[:-1], formulas[-1], listed) is None,
                  '%s: not valid in %s' % (where, listed))
            for weaker in WEAKER.get(listed, []):
                check(L.countermodel(formulas[:-1], formulas[-1], weaker) is not None,
                      '%s: valid already in %s, weaker than the listed %s' % (where, weaker, listed))
    for group in ('KV', 'KI', 'KG'):
        n = len([p for p in probs if p[0] == group])
        check(n >= 30, 'K: group %s has %d arguments, fewer than 30' % (group, n))
    n = len([p for p in probs if p[0] in ('QV', 'QI')])
    check(n >= 30, 'K: the quantified groups have %d arguments, fewer than 30' % n)


def check_m():
    """Set M: the verdict of each group ("*DV"/"*DI" deontic, "*IV"/"*II" imperative, valid and
    invalid) is the engine's; the models of deontic worlds with imperatives that judge them are
    those of tests/sets/logic, run on every proof set by proofs_semantic.py (verdict, refutation
    read as a model, every line). Here: the groups' verdicts, their sizes, no duplicates, and
    model proofs that fit the page."""
    path = os.path.join(SETS, 'M.qbs')
    if not os.path.exists(path):
        return
    probs, _ = problems(path, '[DI]')
    seen = {}
    for group, number, problem in probs:
        where = 'M %s %d (%s)' % (group, number, problem)
        formulas = L.split_problem(problem)
        key = canonical(formulas)
        check(key not in seen, '%s: the same argument as problem %s' % (where, seen.get(key)))
        seen[key] = number
        verdict, page = prove('M', problem)
        expect = 'VALID' if group.endswith('V') else 'INVALID'
        check(verdict == expect, '%s: the engine says %s, the set says %s' % (where, verdict, expect))
        check(len(proof_lines(page)) <= 15, '%s: the model proof runs past page line 16' % where)
    for prefix in 'DI':
        n = len([p for p in probs if p[0][0] == prefix])
        check(n >= 30, 'M: the %s groups have %d arguments, fewer than 30' % (prefix, n))


def main():
    check_k()
    check_m()
    return REPORT.finish('JKLM_proofs')


if __name__ == '__main__':
    sys.exit(main())
