#!/usr/bin/env python3
"""Set D: fair points for the tables. A careful student who slips on about one cell in ten
completes the argument tables (DAE, DAM, DAH) and the formula tables (DFE, DFM, DFH) at levels 5
and 9 in a reasonable number of tables.

qbtool play answers a cell wrongly with the given probability, drawing the wrong value from the
prepared list "10", so about half of those draws are the right value after all: --wrong 22 gives
about one wrong cell in ten, which the check measures from the play output. Three seeds each;
every run must complete within the limit. Prints "FAIL ..." per failure; exit 1 on a failure.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _setsource as S  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

LIMIT = {'5': 20, '9': 30}   # tables at most, by level
CODES = ['DAE', 'DAM', 'DAH', 'DFE', 'DFM', 'DFH']


def main():
    if S.read_lines('D') is None:
        print('D_points: no set D source')
        return 0
    report = Report()
    waits, wrong = 0, 0
    for code in CODES:
        for level in ('5', '9'):
            for seed in (1, 2, 3):
                problems, final = S.play('D', code, '--level', level, '--wrong', 22, '--seed', seed,
                                         '--max', LIMIT[level])
                for p in problems:
                    f = S.fields(p.get('line', ''))
                    waits += int(f.get('waits', 0))
                    wrong += int(f.get('wrong', 0))
                if not final.startswith('completed=yes'):
                    report.fail('%s at level %s (seed %d): not completed within %d tables with one '
                                'cell in ten wrong (%s)' % (code, level, seed, LIMIT[level], final))
    rate = wrong / waits if waits else 0
    if rate < 0.08:
        report.fail('D_points: only %.1f%% of the cells were answered wrongly; the check needs about 10%%'
                    % (100 * rate))
    print('D_points: %.1f%% of %d cells wrong, %d failures' % (100 * rate, waits, report.failed))
    return report.exit_code()


if __name__ == '__main__':
    sys.exit(main())
