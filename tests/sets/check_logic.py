#!/usr/bin/env python3
"""Logic checks of the shipped set sources, by truth tables.

Set C: every accepted translation of a problem is equivalent to its model answer, and every
listed mistake (the multiple-choice distractors) is not.
Set D: every formula and argument parses in the fully bracketed form the engine's truth-value
reduction needs, and that reduction gives the right value in every row.
Set G: every argument's stated verdict (valid or invalid) agrees with its truth table.
Prints one line per failure and "check_logic: N passed, N failed"; exit 1 on a failure.
"""
import itertools
import os
import re
import sys

SETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'sets')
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


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, message):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print('FAIL ' + message)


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
                for v in rows(trees):
                    v = {k: v.get(k, False) for k in 'ABC'} | v
                    ok = reduce_like_engine(f, v) == ('1' if value(t, v) else '0')
                    if not ok:
                        ck.check(False, 'D argument formula %s: reduced wrongly' % f)
                        break
                else:
                    ck.passed += 1
            args.add(tuple(arg))
        ck.check(len(args) >= 30, 'D: level %s has fewer than 30 arguments' % level)


def check_g(lines, ck):
    """Argument lines "c:X<problem>" with a verdict comment: lines "*gNN" hold
    "c:Aformula.formula.conclusion" and "c:v<V or I>"."""
    count = 0
    problem = None
    for line in lines:
        m = re.match(r'^\*g\S* c:A(.*)$', line)
        if m:
            problem = m.group(1)
            continue
        m = re.match(r'^c:v([VI])$', line)
        if m and problem is not None:
            parts = [p for p in problem.split('.') if p]
            try:
                trees = [parse(p) for p in parts]
            except ValueError as e:
                ck.check(False, 'G argument %s: %s' % (problem, e))
                problem = None
                continue
            verdict = valid(trees[:-1], trees[-1])
            ck.check(verdict == (m.group(1) == 'V'),
                     'G argument %s: marked %s but its truth table says %s' %
                     (problem, m.group(1), 'valid' if verdict else 'invalid'))
            count += 1
            problem = None
    ck.check(count >= 30, 'G: fewer than 30 arguments (%d)' % count)


def main():
    ck = Checks()
    for letter, fn in (('C', check_c), ('D', check_d), ('G', check_g)):
        lines = read(letter + '.qbs')
        if lines is not None:
            fn(lines, ck)
    print('check_logic: %d passed, %d failed' % (ck.passed, ck.failed))
    return 1 if ck.failed else 0


if __name__ == '__main__':
    sys.exit(main())
