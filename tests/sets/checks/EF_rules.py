#!/usr/bin/python3
"""Set F (inference rules): the problems are drawn by the script, so they are checked as played.

For each exercise, problems are played with qbtool play and read off the page:
  - every prepared right answer follows from the premises by truth table (each of its lines), and
    is new (not just a premise again);
  - where the right answer is 0 (no rule applies), no part of a premise and no denial of a part
    follows, apart from the premises themselves;
  - every prepared wrong answer is refused for a reason: a formula that does not follow, or 0
    where something does;
  - the exercise has at least 30 distinct problems up to renaming of letters and order of
    premises, and each exercise gets the kinds of premise its rules name.
Prints one "FAIL ..." line per failure; exit 1 on a failure.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import EF_logic as L  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

QBTOOL = os.environ.get('QBTOOL', 'build/native/qbtool')
SOURCES = os.environ.get('SOURCES', 'resources/sets')
CODES = ['FCE', 'FCH', 'FIE', 'FIH', 'FSE', 'FSH', 'FTE', 'FTH', 'FFE', 'FFH']
SEEDS = (1, 2, 3, 4)
PER_SEED = 40
REPORT = Report()
fail = REPORT.fail


def premises_of(page):
    out = []
    for line in (5, 6):
        text = L.typed(page.get(line, ''))
        if text:
            out.append(L.parse(text))
    return out


def answer_lines(answer):
    """The formulas of a typed answer: one or two, separated by a top-level comma."""
    text = L.typed(answer)
    parts, depth, cur = [], 0, ''
    for c in text:
        if c == ',' and depth == 0:
            parts.append(cur)
            cur = ''
            continue
        depth += c == '('
        depth -= c == ')'
        cur += c
    parts.append(cur)
    return [L.parse(p) for p in parts if p]


def nothing_follows(premises):
    """No rule applied to the first premise gives anything: none of its parts (the two sides of
    its main connective, under a denial if there is one), nor the denial of a part, follows,
    other than a premise itself."""
    first = premises[0]
    body = first[1] if not isinstance(first, str) and first[0] == L.NOT and not isinstance(first[1], str) else first
    parts = [] if isinstance(body, str) or body[0] == L.NOT else [body[1], body[2]]
    for part in parts:
        for cand in (part, L.contradictory(part)):
            if any(L.equivalent(cand, p) for p in premises):
                continue
            if L.entails(premises, cand):
                return cand
    return None


def kind(premises):
    """The main connective of the first premise, for the coverage check (forms count by form)."""
    first = premises[0]
    if isinstance(first, str):
        return 'letter'
    if first[0] == L.NOT and not isinstance(first[1], str):
        return '~' + first[1][0]
    return first[0]


def check(code):
    distinct = set()
    kinds = set()
    for seed in SEEDS:
        for n, prob in enumerate(L.play_pages(QBTOOL, SOURCES, 'F', code, seed, PER_SEED)):
            where = '%s seed %d problem %d' % (code, seed, n + 1)
            if not prob['pages'] or not prob['answers']:
                fail('%s: no question or answer' % where)
                continue
            try:
                prem = premises_of(prob['pages'][0])
                right = prob['answers'][0]
                kinds.add((kind(prem), len(prem)))
                distinct.add(L.canonical(prem))
                if L.typed(right) == '0':
                    cand = nothing_follows(prem)
                    if cand is not None:
                        fail('%s: the key says nothing follows from %s, but %s does'
                             % (where, [L.show(p) for p in prem], L.show(cand)))
                else:
                    for f in answer_lines(right):
                        if not L.entails(prem, f):
                            fail('%s: %s does not follow from %s' % (where, L.show(f), [L.show(p) for p in prem]))
                        if any(L.equivalent(f, p) for p in prem):
                            fail('%s: the answer %s only repeats a premise' % (where, L.show(f)))
            except ValueError as e:
                fail('%s: %s' % (where, e))
        # Prepared wrong answers: each must be wrong.
        for n, prob in enumerate(L.play_pages(QBTOOL, SOURCES, 'F', code, seed + 100, PER_SEED // 2, wrong=100)):
            where = '%s wrong seed %d problem %d' % (code, seed + 100, n + 1)
            if not prob['answers']:
                continue
            try:
                prem = premises_of(prob['pages'][0])
                wrong = prob['answers'][0]
                if L.typed(wrong) == '0':
                    if nothing_follows(prem) is None and not any(
                            L.entails(prem, c) and not any(L.equivalent(c, p) for p in prem)
                            for c in [L.contradictory(s) for p in prem for s in L.subformulas(p)]):
                        fail('%s: the prepared wrong answer 0 is right for %s' % (where, [L.show(p) for p in prem]))
                else:
                    lines = answer_lines(wrong)
                    if all(L.entails(prem, f) for f in lines) and len(lines) > 1:
                        fail('%s: the prepared wrong answer %s follows' % (where, wrong))
                    if len(lines) == 1 and L.entails(prem, lines[0]) and not any(
                            L.equivalent(lines[0], p) for p in prem):
                        # A single line that follows is wrong only as half of an S-rule answer.
                        if len(prem) != 1:
                            fail('%s: the prepared wrong answer %s follows' % (where, wrong))
            except ValueError as e:
                fail('%s: %s' % (where, e))
    if len(distinct) < 30:
        fail('%s: only %d distinct problems up to renaming in %d played' % (code, len(distinct), len(SEEDS) * PER_SEED))
    need = {
        'S': {('&', 1), ('~|', 1), ('~>', 1), ('|', 1), ('>', 1), ('~&', 1)},
        'I': {('>', 2), ('~&', 2), ('|', 2)},
        'C': {('&', 1), ('~|', 1), ('~>', 1), ('>', 2), ('~&', 2), ('|', 2)},
        'T': {('#', 1), ('~#', 1), ('#', 2), ('~#', 2)},
        # the forms of AND (one premise), and of OR and IF-THEN (with a second premise)
        'F': {('~>', 1), ('&', 1), ('~|', 1), ('>', 2), ('~&', 2), ('|', 2), ('#', 2), ('~#', 2)},
    }[code[1]]
    missing = need - kinds
    if missing:
        fail('%s: never poses %s' % (code, sorted(missing)))
    return len(distinct)


for code in CODES:
    n = check(code)
    print('%s: %d distinct problems' % (code, n))
print('EF_rules: %d failures' % REPORT.failed)
sys.exit(REPORT.exit_code())
