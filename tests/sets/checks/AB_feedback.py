#!/usr/bin/python3
"""Sets A and B: the reply to a wrong typed answer, read on the page as the student sees it.

Each problem is pinned in a test copy of the script (level, answer mode and problem number) and
answered with qbtool run:
- set A, typed answers: every listed mistake, and a form over the sentence's own letters that is
  none of them. The reply names the answer's real fault (never "not the letters" when the
  letters are right), gives one verdict (never both "the sentence says ..." and "the
  opposite"), does not show the answer before the second try, and no line runs to the page edge;
- set B, find the conclusion: a form over the right letters that doesn't follow, letters that
  aren't the end letters, and "none". Each gets a reply that is true of it and fits the page;
- set B, star test: the conclusion's question offers both letters and neither when the answer
  can be one of them.
Prints "FAIL ..." per failure; exit 1 on a failure."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _setsource as S  # noqa: E402
from AB_common import field_lists, parse_form, parse_spelled, equivalent, read_source  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

REPORT = Report()
KINDS = ("all", "no", "some", "not")


def show(f):
    k, s, p = f
    return {"all": f"all {s} is {p}", "no": f"no {s} is {p}", "some": f"some {s} is {p}",
            "not": f"some {s} is not {p}", "is": f"{s} is {p}", "isnot": f"{s} is not {p}"}[k]


def pinned(lines, settings, number):
    out = []
    for line in lines:
        out.append(line)
        if line.startswith('*P '):
            out += settings
        elif line == 'k:w':
            out.append('C:w%d' % number)
    return out


def reply(page, marker):
    """The page lines after the answer line (the one holding marker)."""
    text = [S.readable(p).rstrip() for p in page]
    for i, line in enumerate(text):
        if marker in line:
            return [t for t in text[i + 1:21] if t.strip()]
    return []


def page_faults(lines):
    out = []
    for t in lines:
        if len(t) >= 72:
            out.append('a line runs to the page edge: %r' % t)
        if '$' in t or '#' in t:
            out.append('a slot shows: %r' % t)
    return out


def check_a(lines):
    for cond, settings, first in (('(e=0)', 0, 0), ('(e=1)', 1, 100)):
        fl = field_lists(read_source('A'), cond, 'h')
        for i, sentence in enumerate(fl['x']):
            key = parse_form(fl['a'][i])
            listed = [parse_form(fl[v][i]) for v in 'bcd']
            tries = [(d, kind) for d, kind in zip(listed, (fl[v][i] for v in 'PQV'))]
            if key[0] not in ('is', 'isnot'):
                others = [(k, s, p) for k in KINDS for s, p in ((key[1], key[2]), (key[2], key[1]))]
                other = [f for f in others if not equivalent(f, key) and not any(equivalent(f, d) for d in listed)]
                if other:
                    tries.append((other[0], None))
            copy = pinned(lines, ['C:e%d' % settings, 'C:f1'], first + i)
            for answer, kind in tries:
                where = 'A %s: typing %r for %r' % (sentence, show(answer), fl['a'][i])
                page, _ = S.run_set('A', copy, [' ', show(answer)])
                said = reply(page, 'translation:')
                text = ' '.join(said)
                if not said or not said[0].startswith('Not quite'):
                    REPORT.fail('%s: no refusal (%r)' % (where, said))
                    continue
                if 'letters of this sentence' in text:
                    REPORT.fail('%s: told the letters are wrong' % where)
                if 'the opposite' in text and ('sentence says that' in text or kind != '3'):
                    REPORT.fail('%s: two verdicts or a false one: %r' % (where, said))
                if re.search(r'(^|[^\w])%s([^\w]|$)' % re.escape(fl['a'][i]), text):
                    REPORT.fail('%s: the answer shows on the first try: %r' % (where, said))
                for fault in page_faults(said):
                    REPORT.fail('%s: %s' % (where, fault))


def check_find(lines):
    fl = field_lists(read_source('B'), '', 'p')
    for i in range(len(fl['p'])):
        l, n = fl['t'][i], fl['y'][i]
        acc = [parse_spelled(a) for v in 'DSO' for a in fl[v][i].split(',') if a]
        if l.islower():
            forms = [('is', l, n), ('isnot', l, n)]
        else:
            forms = [(k, s, p) for k in KINDS for s, p in ((l, n), (n, l))]
        wrong = [f for f in forms if not any(a and equivalent(f, a) for a in acc)]
        copy = pinned(lines, ['C:e3'], i)
        where = 'B find #%d (%s; %s)' % (i, fl['p'][i], fl['q'][i])
        others = [x for x in 'ABCDEFGHJKMNPQRSTUVWY' if x not in (l, n)]
        tries = [(show(wrong[0]), 'follow')] if wrong else []
        tries.append((show(('some' if l.isupper() else 'is', l if l.islower() else others[0], others[1])), 'links'))
        tries.append(('none', 'None' if acc else None))
        if not acc:
            # Where nothing follows, every conclusion is told so.
            tries = [(answer, 'Nothing follows' if want else None) for answer, want in tries]
        for answer, want in tries:
            page, _ = S.run_set('B', copy, [' ', answer])
            said = reply(page, 'Conclusion:')
            text = ' '.join(said)
            if want is None:
                if 'right' not in text:
                    REPORT.fail('%s: "none" is refused where nothing follows: %r' % (where, said))
                continue
            if not said or 'Not quite' not in said[0] or want not in text:
                REPORT.fail('%s: typing %r gets %r' % (where, answer, said))
            if want == 'follow' and 'links' in text:
                REPORT.fail('%s: typing %r is told its letters are wrong' % (where, answer))
            for fault in page_faults(said):
                REPORT.fail('%s: typing %r: %s' % (where, answer, fault))


def check_star_prompt(lines):
    """The conclusion's star question offers every answer the conclusions need."""
    prompt = [t for t in lines if t.startswith('T(h=3):')]
    codes = set(field_lists(read_source('B'), '', 'p')['C'])
    if prompt and codes & {'3', '4'} and not ('both' in prompt[0] and 'neither' in prompt[0]):
        REPORT.fail('B star test: %r, but a conclusion needs both or neither' % prompt[0])


def main():
    a, b = S.read_lines('A'), S.read_lines('B')
    if a:
        check_a(a)
    if b:
        check_star_prompt(b)
        check_find(b)
    return REPORT.finish('AB_feedback')


if __name__ == '__main__':
    sys.exit(main())
