#!/usr/bin/env python3
"""Set D: feedback that stays and feedback that shows the working.

- Tables (DAE, DAM, DAH, DFE, DFM, DFH): a table with a wrong cell ends with that cell's
  feedback ("Row N ...") still on the page; the verdict must not overwrite it.
- Truth evaluations (DTE, DTM, DTH, DUE, DUM, DUH): after a wrong answer the page shows the
  steps that lead to the value: one line "PART  is true|false|unknown," for every part of the
  formula that is not a letter or a negated letter, smallest first, each with its right value
  for the values given (unknown: true for one value of the unknown letters and false for
  another), and then the formula's own value.
Prints "FAIL ..." per failure; exit 1 on a failure.
"""
import itertools
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _formulas as F  # noqa: E402
import _setsource as S  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402


def parts(f, acc):
    if isinstance(f, str):
        return acc
    for q in f[1:]:
        parts(q, acc)
    if not (f[0] == '~' and isinstance(f[1], str)):
        acc.append(f)
    return acc


def value_word(f, given):
    unknown = [k for k, v in given.items() if v is None]
    seen = set()
    for values in itertools.product([False, True], repeat=len(unknown)):
        v = {k: (x if x is not None else False) for k, x in given.items()}
        v.update(zip(unknown, values))
        seen.add(F.value(f, v))
    return 'unknown' if len(seen) == 2 else ('true' if True in seen else 'false')


def check_tables(code, failures):
    problems, _ = S.play('D', code, '--level', 9, '--wrong', 40, '--seed', 5, '--max', 6)
    for n, p in enumerate(problems, 1):
        if int(S.fields(p['line']).get('wrong', 0)) == 0:
            continue
        final = [pg for when, pg in p['pages'] if when == 'after problem']
        if not final or not any(re.search(r'Row \d+', line) for line in final[-1]):
            failures.append('%s problem %d: a table with a wrong cell ends without its feedback' % (code, n))


def check_evaluations(code, failures):
    problems, _ = S.play('D', code, '--level', 9, '--wrong', 100, '--seed', 8, '--max', 12)
    for n, p in enumerate(problems, 1):
        final = [pg for when, pg in p['pages'] if when == 'after problem'][-1]
        text = [line.strip() for line in final]
        if not any(line.startswith('No, it') for line in text):
            continue
        given = {}
        for name, val in re.findall(r'([ABC]) = ([01?])', text[3]):
            given[name] = None if val == '?' else val == '1'
        formula = F.parse(text[7])
        for name in F.letters(formula):
            given.setdefault(name, False)
        expected = ['%s  is %s,' % (F.show(q, signs=True), value_word(q, given)) for q in parts(formula, [])[:-1]]
        expected.append('so the formula is %s.' % value_word(formula, given))
        try:
            start = next(i for i, line in enumerate(text) if line.startswith('With the values put in'))
        except StopIteration:
            failures.append('%s problem %d: no working after a wrong answer' % (code, n))
            continue
        shown = text[start + 1:start + 1 + len(expected)]
        if shown != expected:
            failures.append('%s problem %d: the steps for %s are %r, expected %r'
                            % (code, n, text[7], shown, expected))


def main():
    if S.read_lines('D') is None:
        print('D_feedback: no set D source')
        return 0
    failures = []
    for code in ('DAE', 'DAM', 'DAH', 'DFE', 'DFM', 'DFH'):
        check_tables(code, failures)
    for code in ('DTE', 'DTM', 'DTH', 'DUE', 'DUM', 'DUH'):
        check_evaluations(code, failures)
    report = Report()
    for f in failures:
        report.fail(f)
    print('D_feedback: %d failures' % report.failed)
    return report.exit_code()


if __name__ == '__main__':
    sys.exit(main())
