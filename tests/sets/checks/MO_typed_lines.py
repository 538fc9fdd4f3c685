#!/usr/bin/env python3
"""Sets M and O (deontic and belief proofs): an accepted proof line stands on the page with its
underscores.

In belief logic u_:A (believe A!) and u:A (you believe A) are different formulas, as are the
act A_ and the fact A. A proof line accepted from the answer box must therefore stand on the
page with its underscores: if they were dropped, the proof would go on from another formula
(a valid argument can end "refuted" by a box that lists u:... facts). Set M lets the student
leave underscores out when typing; the line written is still the prepared one, with them.
Each M and O exercise is played
with `qbtool play --every --show` (env QBTOOL, SOURCES); after every accepted answer with an
underscore, the next page must hold a line that contains the answer (blanks, grid and emphasis
marks and the therefore sign set aside, as the page writes a world prefix "u A" as "u ∴ A").
Prints one "FAIL ..." line per failure; exit 1 on a failure.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from logic import Report  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
SOURCES = os.environ.get('SOURCES') or os.path.join(ROOT, 'resources', 'sets')
QBTOOL = os.environ.get('QBTOOL') or os.path.join(ROOT, 'build', 'native', 'qbtool')
IGNORED = ' \xaa\xbe\xae\xc1'


def unescape(text):
    return re.sub(r'\\x([0-9A-F]{2})', lambda m: chr(int(m.group(1), 16)), text)


def squeeze(text):
    return ''.join(c for c in text if c not in IGNORED)


def check_exercise(letter, code):
    """The failures of one exercise, and the number of underscored answers looked at."""
    out = subprocess.run([QBTOOL, 'play', '--sources', SOURCES, '--set', letter, '--exercise', code,
                          '--every', '--show'], capture_output=True)
    lines = [unescape(l) for l in out.stdout.decode('latin-1').split('\n')]
    fails, seen = [], 0
    for i, line in enumerate(lines):
        m = re.match(r'^answer (.*) box \[', line)
        if not m or '_' not in m.group(1) or i + 1 >= len(lines) or lines[i + 1] != 'judged accepted':
            continue
        seen += 1
        want = squeeze(m.group(1))
        page = []
        for later in lines[i + 2:]:
            if page and not re.match(r'^\d\d\|', later):
                break
            if re.match(r'^\d\d\|', later):
                page.append(squeeze(later[3:]))
        if not any(want in p for p in page):
            fails.append('%s: the accepted line "%s" is not on the page as typed' % (code, m.group(1)))
    if out.returncode not in (0, 2):
        fails.append('%s: qbtool play failed: %s' % (code, out.stderr.decode('latin-1').strip()[:200]))
    return fails, seen


def main():
    report, seen = Report(), 0
    for letter in 'MO':
        if not os.path.exists(os.path.join(SOURCES, letter + '.qbs')):
            print('MO_typed_lines: no %s.qbs, nothing to check there' % letter)
            continue
        codes = subprocess.run([QBTOOL, 'codes', '--sources', SOURCES, letter], capture_output=True, text=True)
        for code in re.findall(r'^exercise (\S+)', codes.stdout, re.M):
            fails, n = check_exercise(letter, code)
            seen += n
            for i, f in enumerate(fails):
                report.fail(f, show=i < 10)     # the first ten of an exercise are enough to read
    if seen == 0 and any(os.path.exists(os.path.join(SOURCES, l + '.qbs')) for l in 'MO'):
        report.fail('MO_typed_lines: no accepted answer with an underscore was played')
    print('MO_typed_lines: %d underscored lines, %d failed' % (seen, report.failed))
    return report.exit_code()


if __name__ == '__main__':
    sys.exit(main())
