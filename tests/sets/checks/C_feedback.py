#!/usr/bin/env python3
"""Set C: feedback after a wrong answer says what is wrong with that answer.

Played through the set's own script (qbtool run) with the problem, the letters (K, L, M) and,
for multiple choice, the order of the options pinned in a test copy of the script:
- Multiple choice: choosing each wrong option shows, right under "No, that's not it.", the
  reason written for that option; the reasons are not the generic "That's a common mistake"
  and do not just restate the model answer.
- Typed answers: a listed mistake typed as a first try gets its own reason, and an answer
  that is none of the listed mistakes gets a reason tied to what was typed (a letter left out, a sign the
  sentence has or lacks, the grouping); the model answer is not shown before the second try.
Prints "FAIL ..." per failure; exit 1 on a failure.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _formulas as F  # noqa: E402
import _setsource as S  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

PIN = {'K': 'K', 'L': 'L', 'M': 'M'}
GENERIC = ('common mistake', 'No, that')


def blocks(lines):
    out, block = [], None
    for line in lines:
        m = re.match(r'^\*([eh]\S) c:x', line)
        if m:
            block = {'label': m.group(1)}
            out.append(block)
        if block is not None:
            m = re.match(r'^c:([a-z])(.*)$', line)
            if m and m.group(1) not in block:
                text = m.group(2)
                for var, letter in PIN.items():
                    text = text.replace('$' + var, letter)
                block[m.group(1)] = text
    return out


def test_copy(lines, harder, number, typed):
    out = []
    for line in lines:
        out.append(line)
        if line.startswith('*P '):
            out += ['C:e%d' % harder, 'C:f%d' % typed]
        elif line == 'k:w':
            out.append('C:w%d' % number)
        elif line == 'k:dMCu':
            out += ['c:%s%s' % (v, x) for v, x in PIN.items()]
        elif line == 'k:U':
            out += ['C:a1', 'C:b2', 'C:c3', 'C:d4']
    return out


def after(page, marker):
    """The text lines after the first line that starts with marker."""
    text = [S.readable(p).strip() for p in page]
    for i, line in enumerate(text):
        if line.startswith(marker):
            return [t for t in text[i + 1:] if t]
    return None


def main():
    lines = S.read_lines('C')
    if lines is None:
        print('C_feedback: no set C source')
        return 0
    failures = []
    found = blocks(lines)
    easier = [b for b in found if b['label'][0] == 'e']
    harder = [b for b in found if b['label'][0] == 'h']
    for group, first in ((easier, 0), (harder, 40)):
        for number, b in enumerate(group, first):
            where = 'C problem %s' % b['label']
            h = b['label'][0] == 'h'
            model = F.show(F.parse(b['a']), signs=True)
            for option, key, var in (('2', 'b', 'e'), ('3', 'c', 'f'), ('4', 'd', 'h')):
                reason = b.get(var, '')
                restated = model in reason and model not in F.show(F.parse(b[key]), signs=True)
                if not reason or any(g in reason for g in GENERIC) or restated:
                    failures.append('%s: no reason of its own for the mistake %s (%r)' % (where, b.get(key), reason))
                    continue
                page, _ = S.run_set('C', test_copy(lines, h, number, 0), [' ', option])
                shown = after(page, 'No, that')
                if not shown or shown[0] != reason:
                    failures.append('%s: choosing %s shows %r, not its reason %r'
                                    % (where, b[key], shown[0] if shown else None, reason))
                if key != 'b':
                    continue
                typed = F.show(F.parse(b[key]), outer=False)
                page, _ = S.run_set('C', test_copy(lines, h, number, 1), [' ', typed])
                shown = after(page, 'No, that')
                if not shown or shown[0] != reason:
                    failures.append('%s: typing %s shows %r, not its reason %r'
                                    % (where, typed, shown[0] if shown else None, reason))
            # An answer that is none of the listed mistakes: the model with its letters swapped
            # round (or one left out), never equivalent to it.
            tree = F.parse(b['a'])
            letters = sorted(F.letters(tree))
            swap = dict(zip(letters, letters[1:] + letters[:1]))
            other = F.show(F.parse(''.join(swap.get(c, c) for c in F.show(tree))))
            if F.equivalent(F.parse(other), tree):
                other = F.show(tree).replace(letters[-1], letters[0])
            page, _ = S.run_set('C', test_copy(lines, h, number, 1), [' ', other])
            shown = after(page, 'No, that')
            text = ' '.join(S.readable(p) for p in page)
            if not shown or shown[0].startswith('Try again') or any(g in shown[0] for g in GENERIC):
                failures.append('%s: typing %s gets no reason (%r)' % (where, other, shown[0] if shown else None))
            if model.replace(' ', '') in text.replace(' ', '').split('translation:')[-1]:
                failures.append('%s: the model answer is shown before the second try' % where)
    report = Report()
    for f in failures:
        report.fail(f)
    print('C_feedback: %d problems, %d failures' % (len(found), report.failed))
    return report.exit_code()


if __name__ == '__main__':
    sys.exit(main())
