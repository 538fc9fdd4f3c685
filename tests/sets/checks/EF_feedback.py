#!/usr/bin/python3
"""Sets E and F: the replies and explanations, read on the page.

Set E, every problem of every exercise played: each explanation line under the answer ends
its sentence with a full stop, or goes on to the next line (";" or ","); "In symbols" and the
letter key are labels, not sentences.

Set F: the reply to a wrong answer is true of that answer.

A premise is pinned in a test copy of the script (its rule, the negations of its parts, the
disguised form) and answered with qbtool run:
- a plain AND is never called "an AND in disguise", and a disguised one is;
- "Drop a double ∼" is said only when dropping it gives the right lines: "∼∼L, D" where
  "L, D" is right, never "∼∼L, ∼D", whose second line is wrong as well;
- a single wrong line where the rule gives two is told to type both lines, with a comma.
Prints "FAIL ..." per failure; exit 1 on a failure."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _setsource as S  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

REPORT = Report()


def pinned_f(lines, rule, first, second, form=None):
    """Set F with the premise's rule (the label K<rule>), the kinds of its two parts (indexes
    into the part lists: 3 is a negated letter) and, for a disguised AND, the form number."""
    out = []
    for line in lines:
        if line == 'C:}g+1':
            out.append('C:g%d' % rule)
        out.append(line)
        if line == 'C(f=1):kk%6+2':
            out += ['C:j%d' % first, 'C:k%d' % second]
        elif line == 'C:jj%2':
            out.append('C:j0')
        elif line.startswith('C(g=15):vv%8') and form is not None:
            out.append('C:v%d' % form)
    return out


def page_text(page):
    return [S.readable(p).rstrip() for p in page]


def reply(lines, copy, answer):
    page, _ = S.run_set('F', copy, [' ', answer])
    text = page_text(page)
    return text[4].strip(), ' '.join(text[10:13])


def check_f(lines):
    # A plain AND and the disguised ones (forms 0 to 5 of the AND premise, rule 13).
    for form in range(6):
        copy = pinned_f(lines, 13, 0, 0, form)
        premise, said = reply(lines, copy, 'Z')
        plain = premise.startswith('(')
        if plain == ('in disguise' in said):
            REPORT.fail('F: %s gets %r' % (premise, said))
    # NOT-EITHER of two negated letters, ∼(∼X ∨ ∼Y): the right lines are X, Y.
    copy = pinned_f(lines, 1, 3, 3)
    premise, _ = reply(lines, copy, '')
    letters = re.findall(r'[A-Z]', premise)
    if len(letters) != 2:
        REPORT.fail('F: premise %r is not ∼(∼X ∨ ∼Y)' % premise)
        return
    x, y = letters
    other = next(c for c in 'ABCDEFGHJKLMNPQRSTUW' if c not in letters)
    for answer, want, wrong in (
            ('~~%s, %s' % (x, y), 'Drop a double', None),
            ('~~%s, ~%s' % (x, y), None, 'Drop a double'),
            ('~%s' % other, 'type both, separated by a comma', 'Drop a double'),
            ('%s' % other, 'type both, separated by a comma', None)):
        _, said = reply(lines, copy, answer)
        if (want and want not in said) or (wrong and wrong in said):
            REPORT.fail('F: %s answered %r gets %r' % (premise, answer, said))


def pages_played(letter, code):
    """The pages qbtool play --every --show prints: (when, page lines as readable text)."""
    cmd = [S.qbtool_path(), 'play', '--sources', S.sources_dir(), '--set', letter, '--exercise', code,
           '--every', '--show']
    out = subprocess.run(cmd, capture_output=True, timeout=600).stdout.decode('latin-1')
    pages, page = [], None
    for line in out.split('\n'):
        if line.startswith('page '):
            page = []
            pages.append((line[5:], page))
        elif page is not None and len(line) >= 3 and line[2] == '|' and line[:2].isdigit():
            page.append(S.readable(S.unescape(line[3:])))
    return pages


def check_e():
    for code in ('EE', 'EF', 'EI', 'ES'):
        pages = pages_played('E', code)
        if not pages:
            REPORT.fail('E %s: nothing played' % code)
        for when, page in pages:
            if when.startswith('before'):
                continue
            for line in page[12:21]:
                t = line.strip()
                if (not t or t.startswith(('In symbols', 'Try again', 'Click', 'The one that'))
                        or t.endswith(('.', ';', ',', ':')) or ' = ' in t and '   ' in t):
                    continue
                if line.startswith('    '):
                    continue  # a conclusion shown as the answer
                REPORT.fail('E %s: %r has no full stop' % (code, t))


def main():
    if S.read_lines('E'):
        check_e()
    f = S.read_lines('F')
    if f:
        check_f(f)
    return REPORT.finish('EF_feedback')


if __name__ == '__main__':
    sys.exit(main())
