#!/usr/bin/env python3
"""Logic checks of the shipped set sources, by truth tables.

Set C: every accepted translation of a problem is equivalent to its model answer, and every
listed mistake (the multiple-choice distractors) is not.
Set D: every formula and argument parses in the fully bracketed form the engine's truth-value
reduction needs, and that reduction gives the right value in every row.
Set G: every argument's verdict (valid or invalid, by its group) agrees with its truth table and,
with QBTOOL set, with the proof engine; every exercise gets exactly the groups it names.
Prints one line per failure and "check_logic: N passed, N failed"; exit 1 on a failure.
"""
import itertools
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..'))
SETS = os.environ.get('SOURCES') or os.path.join(ROOT, 'resources', 'sets')
if not os.path.isdir(SETS):
    SETS = os.path.join(ROOT, SETS)
ASCII = {'\u223c': '~', '\u22c5': '&', '\u2228': '|', '\u2283': '>', '\u2261': '#'}


def ascii_form(s):
    return ''.join(ASCII.get(c, c) for c in s).replace(' ', '')


def parse(s):
    """Fully bracketed formula (every binary connective in its own parentheses)."""
    s = ascii_form(s)
    pos = [0]

    def atom():
        if pos[0] >= len(s):
            raise ValueError('unexpected end')
        c = s[pos[0]]
        if c == '~':
            pos[0] += 1
            return ('~', atom())
        if c == '(':
            pos[0] += 1
            left = atom()
            if pos[0] >= len(s) or s[pos[0]] not in '&|>#':
                raise ValueError('connective expected')
            op = s[pos[0]]
            pos[0] += 1
            right = atom()
            if pos[0] >= len(s) or s[pos[0]] != ')':
                raise ValueError('")" expected')
            pos[0] += 1
            return (op, left, right)
        if 'A' <= c <= 'W' and c != 'V':
            pos[0] += 1
            return c
        raise ValueError('unexpected %r' % c)

    tree = atom()
    if pos[0] != len(s):
        raise ValueError('text after the formula')
    return tree


def value(t, v):
    if isinstance(t, str):
        return v[t]
    if t[0] == '~':
        return not value(t[1], v)
    a, b = value(t[1], v), value(t[2], v)
    return {'&': a and b, '|': a or b, '>': (not a) or b, '#': a == b}[t[0]]


def letters(t, acc):
    if isinstance(t, str):
        acc.add(t)
    else:
        for part in t[1:]:
            letters(part, acc)
    return acc


def rows(trees):
    names = sorted(set().union(*[letters(t, set()) for t in trees]))
    for values in itertools.product([False, True], repeat=len(names)):
        yield dict(zip(names, values))


def equivalent(a, b):
    return all(value(a, v) == value(b, v) for v in rows([a, b]))


def valid(premises, conclusion):
    return all(value(conclusion, v) for v in rows(premises + [conclusion])
               if all(value(p, v) for p in premises))


# The engine's truth-value reduction (first listed pattern that occurs is rewritten first).
REDUCTION = [('~0', '1'), ('~1', '0'), ('(0>0)', '1'), ('(1>0)', '0'), ('(0>1)', '1'), ('(0&0)', '0'),
             ('(1>1)', '1'), ('(0&1)', '0'), ('(1|1)', '1'), ('(1&0)', '0'), ('(1|0)', '1'),
             ('(0|0)', '0'), ('(0|1)', '1'), ('(1#0)', '0'), ('(1#1)', '1'), ('(0#1)', '0'),
             ('(0#0)', '1'), ('~1', '0'), ('(1&1)', '1')]


def reduce_like_engine(formula, v):
    h = ''.join(('1' if v[c] else '0') if c in 'ABC' else c for c in ascii_form(formula))
    changed = True
    while changed:
        changed = False
        for pattern, result in REDUCTION:
            at = h.find(pattern)
            if at >= 0:
                h = h[:at] + result + h[at + len(pattern):]
                changed = True
                break
    return h


def read(name):
    path = os.path.join(SETS, name)
    if not os.path.exists(path):
        return None
    with open(path, encoding='utf-8') as f:
        return f.read().split('\n')


def check_c(lines, ck):
    """Problem blocks: a label line "*eX c:x..." or "*hX c:x...", then c:a, c:o, c:b, c:c, c:d."""
    block, label = None, None
    blocks = []
    for line in lines:
        m = re.match(r'^\*([eh].) (.*)$', line)
        if m:
            label, block = m.group(1), {}
            blocks.append((label, block))
            line = m.group(2)
        if block is not None:
            m = re.match(r'^c:([aobcd])(.*)$', line)
            if m:
                block[m.group(1)] = m.group(2).replace('$', '')
    ck.check(len([b for b in blocks if b[0][0] == 'e']) >= 30, 'C: fewer than 30 easier problems')
    ck.check(len([b for b in blocks if b[0][0] == 'h']) >= 30, 'C: fewer than 30 harder problems')
    for label, b in blocks:
        where = 'C problem %s' % label
        try:
            right = parse(b['a'])
            accepted = [parse(x) for x in b['o'].split(',')]
            mistakes = [parse(b[k]) for k in 'bcd']
        except (KeyError, ValueError) as e:
            ck.check(False, '%s: %s' % (where, e))
            continue
        ck.check(ascii_form(b['a']) in [ascii_form(x) for x in b['o'].split(',')],
                 '%s: the model answer is not among the accepted answers' % where)
        for text, tree in zip(b['o'].split(','), accepted):
            ck.check(equivalent(right, tree), '%s: accepted %s is not equivalent to %s' % (where, text, b['a']))
        for k, tree in zip('bcd', mistakes):
            ck.check(not equivalent(right, tree), '%s: mistake %s is a right answer' % (where, b[k]))
        ck.check(len({ascii_form(b[k]) for k in 'abcd'}) == 4, '%s: two options are the same' % where)


def list_items(lines, var):
    """Items of the lists "R(f=N):<var>w.item.item..." by level N."""
    out = {}
    for line in lines:
        m = re.match(r'^(?:\*\S+ )?R\(f=(\d)\):%sw\.(.*)$' % re.escape(var), line)
        if m:
            out[m.group(1)] = m.group(2).split('.')
    return out


def check_d(lines, ck):
    formulas = list_items(lines, 'F')
    ck.check(sorted(formulas) == ['0', '1', '2'], 'D: formula lists for three levels')
    for level, items in formulas.items():
        ck.check(len(set(items)) >= 30, 'D: level %s has fewer than 30 formulas' % level)
        for f in items:
            try:
                tree = parse(f)
            except ValueError as e:
                ck.check(False, 'D formula %s: %s' % (f, e))
                continue
            for v in rows([tree]):
                v = {k: v.get(k, False) for k in 'ABC'} | v
                ck.check(reduce_like_engine(f, v) == ('1' if value(tree, v) else '0'),
                         'D formula %s: the engine reduces it wrongly at %s' % (f, v))
    parts = [list_items(lines, var) for var in 'pqru']
    counts = list_items(lines, '9')
    for level in ('0', '1', '2'):
        args = set()
        for i in range(len(parts[0].get(level, []))):
            arg = [p[level][i] for p in parts if p.get(level) and p[level][i]]
            try:
                trees = [parse(f) for f in arg]
            except ValueError as e:
                ck.check(False, 'D argument %s: %s' % (' / '.join(arg), e))
                continue
            ck.check(str(len(arg)) in counts.get(level, [])[i:i + 1],
                     'D argument %s: formula count does not match' % ' / '.join(arg))
            for t, f in zip(trees, arg):
                ok = True
                for v in rows(trees):
                    v = {k: v.get(k, False) for k in 'ABC'} | v
                    if reduce_like_engine(f, v) != ('1' if value(t, v) else '0'):
                        ok = False
                        break
                ck.check(ok, 'D argument formula %s: reduced wrongly' % f)
            args.add(tuple(arg))
        ck.check(len(args) >= 30, 'D: level %s has fewer than 30 arguments' % level)


# Set G: problem groups by their first line's label, with the verdict every argument must have.
G_GROUPS = {'EV': ('E', True), 'EI': ('E', False), 'HI': ('H', False), 'HV': ('H', True)}
G_LEVELS = {0: 'E', 1: 'H', 2: 'EH'}            # row ";": Easier, Harder, Mixed
G_KINDS = {0: (True, False), 1: (False,), 2: (True,)}  # row "<": Combined, Invalid, Valid
# Letters that the proof page reads as something else (world prefixes, deontic operators) or
# that the answer box turns into a connective.
G_RESERVED = set('DORVW')


def prove(qbtool, problem):
    """Verdict and the last page line the proof uses, from qbtool prove (typed form)."""
    import subprocess
    r = subprocess.run([qbtool, 'prove', '--set', 'G', problem], capture_output=True, text=True)
    verdict, used = None, 0
    for line in r.stdout.split('\n'):
        m = re.match(r'^(\d\d)\|(.*)$', line)
        if m and int(m.group(1)) <= 21 and m.group(2)[:40].strip():
            used = int(m.group(1))
        if line.startswith('result='):
            verdict = line[7:]
    return verdict, used


def check_g(lines, ck):
    """Problem lines "p(p=N):formula.formula.conclusion." numbered from 0 in text order; the
    first line of each group carries its label (EV, EI, HI, HV). Every verdict is checked by
    truth table and, when QBTOOL names the tool, by proving the argument with the engine. The
    exercise rows must choose exactly the groups their names promise."""
    qbtool = os.environ.get('QBTOOL')
    group, problems, modulus, choice = None, [], None, {}
    for line in lines:
        m = re.match(r'^(?:\*(\S+) )?p\(p=(\d+)\):(.*)$', line)
        if m:
            if m.group(1):
                group = m.group(1)
            problems.append((int(m.group(2)), group, m.group(3)))
            continue
        m = re.match(r'^C:pw%(\d+)$', line)
        if m:
            modulus = int(m.group(1))
        m = re.match(r'^C\(e=(\d)&f=(\d)\):([xy])(\d+)$', line)
        if m:
            choice.setdefault((int(m.group(1)), int(m.group(2))), {})[m.group(3)] = int(m.group(4))
    ck.check([n for n, _, _ in problems] == list(range(len(problems))),
             'G: problem numbers are not 0, 1, 2, ... in text order')
    ck.check(modulus == len(problems), 'G: "C:pw%%N" has N = %s for %d problems' % (modulus, len(problems)))
    texts = [ascii_form(t) for _, _, t in problems]
    ck.check(len(set(texts)) == len(texts), 'G: an argument is listed twice')
    members = {}
    for number, group, text in problems:
        where = 'G problem %d (%s) %s' % (number, group, ascii_form(text))
        if group not in G_GROUPS:
            ck.check(False, '%s: not in a group EV, EI, HI or HV' % where)
            continue
        members.setdefault(group, []).append(number)
        kept = text.endswith('.')
        parts = [f for f in text.split('.') if f]
        try:
            trees = [parse(f) for f in parts]
        except ValueError as e:
            ck.check(False, '%s: %s' % (where, e))
            continue
        used = set().union(*[letters(t, set()) for t in trees])
        ck.check(not used & G_RESERVED, '%s: uses a reserved letter %s' % (where, sorted(used & G_RESERVED)))
        ck.check(2 <= len(parts) <= 6, '%s: %d formulas' % (where, len(parts)))
        if kept:
            verdict = valid(trees[:-1], trees[-1])
        else:  # shuffled: any formula, negated, is the conclusion; valid when they cannot all be true
            verdict = not any(all(value(t, v) for t in trees) for v in rows(trees))
        want = G_GROUPS[group][1]
        ck.check(verdict == want, '%s: should be %s but its truth table says %s' %
                 (where, 'valid' if want else 'invalid', 'valid' if verdict else 'invalid'))
        if qbtool:
            result, last = prove(qbtool, ascii_form(text))
            ck.check(result == ('VALID' if verdict else 'INVALID'),
                     '%s: the proof engine says %s' % (where, result))
            # The tutor ends a problem itself when derivation line 17 is numbered; a model proof
            # must leave room for the student's longer routes.
            ck.check(last <= 13, '%s: the model proof runs to page line %d' % (where, last))
    for group in G_GROUPS:
        ck.check(len(members.get(group, [])) >= 30, 'G: group %s has %d arguments, fewer than 30' %
                 (group, len(members.get(group, []))))
    total = len(problems)
    for e, levels in G_LEVELS.items():
        for f, verdicts in G_KINDS.items():
            c = choice.get((e, f), {})
            if 'x' not in c or 'y' not in c or not total:
                ck.check(False, 'G: no problem range for row choices e=%d f=%d' % (e, f))
                continue
            chosen = {(c['y'] + k) % total for k in range(c['x'])}
            wanted = {n for g, (level, v) in G_GROUPS.items() if level in levels and v in verdicts
                      for n in members.get(g, [])}
            ck.check(chosen == wanted, 'G: row choices e=%d f=%d pick the wrong problems' % (e, f))
            ck.check(c['y'] + c['x'] <= 201, 'G: problem numbers of e=%d f=%d pass 200' % (e, f))
            ck.check(len(chosen) >= 30, 'G: exercise e=%d f=%d has fewer than 30 arguments' % (e, f))


def main():
    ck = Report()
    for letter, fn in (('C', check_c), ('D', check_d), ('G', check_g)):
        lines = read(letter + '.qbs')
        if lines is not None:
            fn(lines, ck)
    return ck.finish('check_logic')


if __name__ == '__main__':
    sys.exit(main())
