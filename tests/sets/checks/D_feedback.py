#!/usr/bin/env python3
"""Set D: feedback that stays and feedback that shows the working.

- Tables (DAE, DAM, DAH, DFE, DFM, DFH): a wrong cell's feedback ("Row N ...") stays while
  the student is in that row and the next, and is gone once a later row is answered; a table
  whose last row had a wrong cell ends with that feedback, which the verdict doesn't overwrite.
  Under "Row N ..." the cell's formula is shown with the row's values put in, and in a formula
  table its parts first, inside out ("(1 ⋅ 0)  is 0."), each with its right value.
- Argument tables: after a right "invalid" the student names a row that shows it; every row
  with its premises true and its conclusion false is accepted, and no other (played with the
  wrong answers of --wrong, and each answer judged against the table on the page).
- Truth evaluations (DTE, DTM, DTH): after a wrong answer the page shows the steps that lead
  to the value: one line "PART  is true|false," for every part of the formula that is not a
  letter or a negated letter, smallest first, each with its right value, and then the
  formula's own value.
- Unknown evaluations (DUE, DUM, DUH): the page tries every value of the unknown letters, one
  line each ("B = 1  gives  (1 ⊃ 0),  which is false;"), and ends with the formula's value.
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


def constant_value(text):
    """The value of a formula written with 1 and 0 for its letters."""
    py = text.replace('∼', ' not ').replace('⋅', ' and ').replace('∨', ' or ').replace('⊃', ' <= ').replace('≡', ' == ')
    return int(bool(eval(py, {})))  # noqa: S307 - our own page text of 0, 1 and connectives


def rows_filled(page):
    return sum(1 for line in page[4:13] if '│' in line and line.split('│')[1].strip())


def tries(shown, formula, given):
    """The line for each value of the unknown letters: the first unknown letter changes fastest,
    1 before 0."""
    unknown = sorted(k for k, v in given.items() if v is None)
    out = []
    for values in itertools.product([True, False], repeat=len(unknown)):
        values = values[::-1]
        v = dict(given)
        v.update(zip(unknown, values))
        text = ''.join(('1' if v[c] else '0') if c in v else c for c in shown)
        label = ',  '.join('%s = %d' % (k, v[k]) for k in unknown)
        word = 'true' if F.value(formula, v) else 'false'
        out.append('%s  gives  %s,  which is %s;' % (label, text, word))
    return out


def check_tables(code, failures):
    problems, _ = S.play('D', code, '--level', 9, '--wrong', 40, '--seed', 5, '--max', 6)
    for n, p in enumerate(problems, 1):
        wrong_rows = []
        pages = [pg for when, pg in p['pages']]
        for page in pages:
            filled = rows_filled(page)
            for i, line in enumerate(page[16:21], 17):
                m = re.search(r'Row (\d+)(:| is [01])', line)
                if m:
                    row = int(m.group(1))
                    wrong_rows.append(row)
                    if filled > row + 1 and page is not pages[-1]:
                        failures.append('%s problem %d: the feedback on row %d stays in row %d'
                                        % (code, n, row, filled + 1))
                    for step in page[i:21]:
                        if not step.startswith(' ' * 20):
                            break
                        got = re.match(r'^\s+(\S.*)  is ([01])\.$', step)
                        if got and constant_value(got.group(1)) != int(got.group(2)):
                            failures.append('%s problem %d: %r is wrong' % (code, n, step.strip()))
                        elif not got and not re.match(r'^\s+(With the values put in:|[∼()⋅∨⊃≡01 ]+\.)$', step):
                            failures.append('%s problem %d: %r under the feedback' % (code, n, step))
                    if not page[i:i + 1] or not page[i].strip():
                        failures.append('%s problem %d: "%s" shows no working' % (code, n, line.strip()))
        final = [pg for when, pg in p['pages'] if when == 'after problem']
        rows = 8 if any('C' in line for line in pages[0][2:3]) else 4
        if wrong_rows and max(wrong_rows) == rows and (
                not final or not any(re.search(r'Row \d+(:| is [01])', line) for line in final[-1])):
            failures.append('%s problem %d: a wrong cell in the last row is overwritten' % (code, n))


def check_rows(code, failures):
    cmd = [S.qbtool_path(), 'play', '--sources', S.sources_dir(), '--set', 'D', '--exercise', code,
           '--show', '--level', '9', '--wrong', '50', '--seed', '4', '--max', '12']
    out = subprocess.run(cmd, capture_output=True, timeout=600).stdout.decode('latin-1').split('\n')
    pages, page, answers = [], None, []
    for line in out:
        if line.startswith('page '):
            page = {}
            pages.append(page)
        elif page is not None and len(line) >= 3 and line[2] == '|' and line[:2].isdigit():
            page[int(line[:2])] = S.readable(S.unescape(line[3:]))
        elif line.startswith('answer '):
            answers.append((len(pages) - 1, line.split()[1] if len(line.split()) > 1 else ''))
    seen = 0
    for at, asked in answers:
        if at + 1 >= len(pages) or not any(t.rstrip().endswith('Hit its number:') for t in pages[at].values()):
            continue
        rows = []
        for number in range(5, 13):
            cells = pages[at].get(number, '').split('│')
            if len(cells) == 2 and cells[1].split():
                rows.append([int(x) for x in cells[1].split()])
        refuting = {i for i, r in enumerate(rows, 1) if all(r[:-1]) and not r[-1]}
        after = ' '.join(pages[at + 1].values())
        accepted = 'Yes:  it makes' in after
        if accepted == ('No:  that row' in after):
            failures.append('%s: no verdict after row %s' % (code, asked))
        elif accepted != (asked.isdigit() and int(asked) in refuting):
            failures.append('%s: row %s %s, the rows that show invalidity are %s'
                            % (code, asked, 'accepted' if accepted else 'refused', sorted(refuting)))
        seen += 1
    if not seen:
        failures.append('%s: the row question was never asked' % code)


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
        if code.startswith('DU'):
            expected = tries(text[7], formula, given)
        else:
            expected = ['%s  is %s,' % (F.show(q, signs=True), value_word(q, given))
                        for q in parts(formula, [])[:-1]]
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
    for code in ('DAE', 'DAH'):
        check_rows(code, failures)
    for code in ('DTE', 'DTM', 'DTH', 'DUE', 'DUM', 'DUH'):
        check_evaluations(code, failures)
    report = Report()
    for f in failures:
        report.fail(f)
    print('D_feedback: %d failures' % report.failed)
    return report.exit_code()


if __name__ == '__main__':
    sys.exit(main())
