#!/usr/bin/env python3
"""Set G: every argument differs from every other, and "Harder" valid arguments need more.

- Duplicates: no two arguments of the whole set are the same up to renaming of letters, the
  order of the premises and the operand order of the dot, wedge and triple bar.
- Verdicts: each argument's group (EV, HV valid; EI, HI invalid) agrees with its truth table.
- Harder: every Harder valid argument (HV) needs more than the Easier ones, as the proof engine
  proves it (qbtool prove): a second assumption, or a longer chain of steps than any Easier
  valid argument needs; and at least a quarter of them need a second assumption.
- Enough: at least 30 arguments in each group.
Prints "FAIL ..." per failure; exit 1 on a failure.
"""
import itertools
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _formulas as F  # noqa: E402
import _setsource as S  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402


def arguments(lines):
    """(group, number, [formulas]) of every argument, the conclusion last."""
    out, group = [], None
    for line in lines:
        m = re.match(r'^(?:\*(\w+) )?p\(p=(\d+)\):(.*)\.$', line)
        if not m:
            continue
        group = m.group(1) or group
        out.append((group, int(m.group(2)), [F.parse(x) for x in m.group(3).split('.')]))
    return out


def rename(f, names):
    if isinstance(f, str):
        return names[f]
    return (f[0],) + tuple(rename(g, names) for g in f[1:])


def shape(formulas):
    """One key for an argument and all its renamings and premise orders."""
    letters = sorted(set().union(*[F.letters(f) for f in formulas]))
    best = None
    for perm in itertools.permutations('ABCDEFGH'[:len(letters)]):
        names = dict(zip(letters, perm))
        renamed = [F.canonical(rename(f, names)) for f in formulas]
        key = (tuple(sorted(renamed[:-1])), renamed[-1])
        if best is None or key < best:
            best = key
    return best


def valid(formulas):
    *premises, conclusion = formulas
    letters = sorted(set().union(*[F.letters(f) for f in formulas]))
    for values in itertools.product([False, True], repeat=len(letters)):
        v = dict(zip(letters, values))
        if all(F.value(p, v) for p in premises) and not F.value(conclusion, v):
            return False
    return True


def prove(formulas):
    """(assumptions, steps) of the proof engine's proof."""
    text = '.'.join(F.show(f) for f in formulas) + '.'
    out = subprocess.run([S.qbtool_path(), 'prove', text], capture_output=True, timeout=60).stdout.decode('latin-1')
    steps = re.search(r'^steps=(\d+)', out, re.M)
    return out.count('asm:'), int(steps.group(1)) if steps else 0


def main():
    lines = S.read_lines('G')
    if lines is None:
        print('G_arguments: no set G source')
        return 0
    failures = []
    args = arguments(lines)
    seen = {}
    for group, number, formulas in args:
        key = shape(formulas)
        if key in seen:
            failures.append('G argument %d (%s) is argument %d (%s) written with other letters, premise order or operand order'
                            % (number, group, seen[key][1], seen[key][0]))
        else:
            seen[key] = (group, number)
        if valid(formulas) != (group in ('EV', 'HV')):
            failures.append('G argument %d: its group %s disagrees with its truth table' % (number, group))
    for group in ('EV', 'EI', 'HI', 'HV'):
        count = len([a for a in args if a[0] == group])
        if count < 30:
            failures.append('G group %s has %d arguments, fewer than 30' % (group, count))
    if os.path.exists(S.qbtool_path()):
        easier = [prove(f) for g, n, f in args if g == 'EV']
        longest = max((s for a, s in easier), default=0)
        harder = [(n, prove(f)) for g, n, f in args if g == 'HV']
        for n, (assumptions, steps) in harder:
            if assumptions < 2 and steps <= longest:
                failures.append('G argument %d (HV) needs no more than an easier one: one assumption, '
                                '%d steps (easier ones take up to %d)' % (n, steps, longest))
        nested = len([1 for n, (a, s) in harder if a >= 2])
        if nested * 4 < len(harder):
            failures.append('G: only %d of %d harder valid arguments need a second assumption'
                            % (nested, len(harder)))
    report = Report()
    for f in failures:
        report.fail(f)
    print('G_arguments: %d arguments, %d failures' % (len(args), report.failed))
    return report.exit_code()


if __name__ == '__main__':
    sys.exit(main())
