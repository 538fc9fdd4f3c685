#!/usr/bin/env python3
"""Set C: every way a logic teacher accepts of writing each translation is accepted, through the
engine.

For every problem of the typed exercises (CET, CHT), the variants of its model answer are
generated: every operand order of the dot, wedge and triple bar at every level, the forms the
set's lessons teach ("neither" as ~(X v Y) or (~X . ~Y), "not both" as ~(X . Y) or (~X v ~Y),
"unless" as (~X > Y) or (X v Y), never with a double negation), each typed with and without its
outer parentheses. Each is typed into the answer box through the set's key map and judged by
the set's own script (qbtool run); it must be praised on the first try.

To reach one problem at a time, the test copy of the script pins the exercise, the problem
number and the three letters (K, L, M), and after a refused answer records the refusal and ends
the problem, so that the next variant starts afresh. Nothing else of the script changes.
Prints "FAIL ..." per refused variant; exit 1 on a failure.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _formulas as F  # noqa: E402
import _setsource as S  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

PINNED = {'K': 'K', 'L': 'L', 'M': 'M'}


def problems(lines):
    """(group, label, model answer text) of each problem, with the letters pinned."""
    out = []
    label = None
    for line in lines:
        m = re.match(r'^\*([eh])(\S) ', line)
        if m:
            label = m.group(1) + m.group(2)
        m = re.match(r'^c:a(.*)$', line)
        if m and label:
            text = m.group(1)
            for var, letter in PINNED.items():
                text = text.replace('$' + var, letter)
            out.append((label[0], label, text))
            label = None
    return out


def test_copy(lines, harder, number):
    """The set with the exercise (typed answers), problem number and letters pinned, and a refused
    answer recorded in $8 and ended."""
    out = []
    marks = {'k:w': 0, 'k:dMCu': 0, '*Y': 0, 'a:.9': 0}
    for line in lines:
        out.append(line)
        if line.startswith('*P '):
            out += ['C:e%d' % harder, 'C:f1']
        elif line == 'k:w':
            out.append('C:w%d' % number)
            marks['k:w'] += 1
        elif line == 'k:dMCu':
            out += ['c:%s%s' % (var, letter) for var, letter in PINNED.items()]
            marks['k:dMCu'] += 1
        elif line.startswith('*Y '):
            out.append('c:8$8Y')
            marks['*Y'] += 1
        elif line == 'a:.9' and not marks['a:.9']:
            # The first is the typed answer's judging; the others are in the reason section.
            out += ['c:8$8N', 'j:V']
            marks['a:.9'] += 1
    missing = [k for k, n in marks.items() if n != 1]
    if missing:
        raise ValueError('the script changed shape: no single %s line' % ', '.join(missing))
    return out


def main():
    lines = S.read_lines('C')
    if lines is None:
        print('C_variants: no set C source')
        return 0
    report = Report()
    checked = 0
    try:
        found = problems(lines)
        easier = [p for p in found if p[0] == 'e']
        harder = [p for p in found if p[0] == 'h']
        for group, numbers in ((easier, range(len(easier))), (harder, range(40, 40 + len(harder)))):
            for (kind, label, model), number in zip(group, numbers):
                tree = F.parse(model)
                variants = []
                for form in F.taught_forms(tree):
                    for g in F.commutations(form):
                        for outer in (True, False):
                            typed = F.show(g, outer=outer)
                            if typed not in variants:
                                variants.append(typed)
                answers = []
                for v in variants:
                    answers += [' ', v]
                page, variables = S.run_set('C', test_copy(lines, kind == 'h', number), answers)
                marks = variables.get('$8', b'').decode('latin-1')
                if variables.get('stalled') or len(marks) != len(variants):
                    report.fail('C problem %s: the run did not judge every variant (%d of %d)'
                                % (label, len(marks), len(variants)))
                    continue
                for v, mark in zip(variants, marks):
                    checked += 1
                    report.check(mark == 'Y', 'C problem %s: %s refused (model answer %s)' % (label, v, F.show(tree)))
    except ValueError as e:
        report.fail('C_variants: %s' % e)
        return report.exit_code()
    print('C_variants: %d variants checked, %d refused' % (checked, report.failed))
    return report.exit_code()


if __name__ == '__main__':
    sys.exit(main())
