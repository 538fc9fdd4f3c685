#!/usr/bin/env python3
"""Translation checks of sets J (modal) and L (deontic), in every small model.

Each problem block of the source ("*bN", "*qN" in J; "*dN", "*iN" in L) lists the model answer
(c:a), every accepted form (c:o), the three multiple-choice distractors (c:b, c:c, c:d) with
the typed forms of each that get its own feedback (c:h, c:i, c:j) and that feedback (c:E, c:F,
c:G). Checked:
  - every accepted form is equivalent to the model answer, in every small model: for J every
    S5 model up to three worlds and two individuals; for L every model with one or two
    deontic worlds (sharing the actual world's facts, free in the acts, the letters with "_")
    and up to one further possible world;
  - every operand order of the model answer's dots, wedges and triple bars is accepted;
  - no distractor is equivalent to the model answer, and each distractor's typed forms are
    equivalent to it;
  - the four options differ; each problem group has at least 30 distinct sentences;
  - sentences and feedback fit the 72-column page;
  - with QBTOOL set, through the set's own script (typed-answer exercise, the problem and its
    names pinned): the accepted forms and textbook rewrites of the model answer
    (tests/sets/checks/_rewrites.py: contraposition, De Morgan, the dual of a box, diamond,
    quantifier or "ought", double negation, commuted sides, renamed variables) are praised on
    the first try; the typed distractors are refused, and so are two slips of the model answer
    that change its meaning, each with a case in the sentence's words on the page; the answers
    of the table ISSUE, misjudged once, are judged as it says.
Prints one "FAIL ..." line per failure; exit 1 on a failure.
"""
import itertools
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import jklm_logic as L  # noqa: E402
import logic as LG  # noqa: E402
import _rewrites as RW  # noqa: E402
import _setsource as S  # noqa: E402
from logic import Report  # noqa: E402

SETS = os.environ.get('SOURCES') or os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..',
                                                 'resources', 'sets')
# Worst-case expansions of the template variables, for the page-width check.
WORST = {'$A': 'Quinn', '$B': 'Quinn', '$S': 'travels', '$U': 'travel', '$K': 'K', '$L': 'L', '$M': 'M',
         '$X': 'Pay the bill', '$P': 'pay the bill', '$Q': 'pay the bill'}
GROUPS = {'J': ('b', 'q'), 'L': ('d', 'i')}

REPORT = Report()
check = REPORT.check


def plain(text):
    """Formula text of the source, with the template letters $K, $L, $M as statement letters."""
    return L.ascii_form(text.replace('$', ''))


def worst(text):
    for k, v in WORST.items():
        text = text.replace(k, v)
    return text


def blocks(path, prefixes):
    out = []
    block = None
    with open(path, encoding='utf-8') as f:
        for line in f.read().split('\n'):
            m = re.match(r'^\*([%s][0-9A-Z]) (.*)$' % ''.join(prefixes), line)
            if m:
                block = {'label': m.group(1)}
                out.append(block)
                line = m.group(2)
            elif line.startswith('*'):
                block = None
            if block is not None:
                m = re.match(r'^c:([a-zA-Z])(.*)$', line)
                if m:
                    block[m.group(1)] = m.group(2)
    return out


def parse_typed(text):
    try:
        return L.parse(text)
    except L.ParseError:
        return L.parse('(' + text + ')')


def check_block(setname, b):
    # Set L: deontic worlds that share the actual world's facts (indicative transfer) and
    # differ in the acts; set J: S5 models.
    equivalent = L.deontic_equivalent if setname == 'L' else L.equivalent
    where = '%s %s (%s)' % (setname, b['label'], b.get('x', '')[:40])
    try:
        right = L.parse(plain(b['a']))
        accepted = [L.parse(plain(x)) for x in b['o'].split(',')]
        wrong = [L.parse(plain(b[k])) for k in 'bcd']
        # A typed form may leave off the outermost parentheses.
        typed_wrong = [[parse_typed(plain(x)) for x in b[k].split(',')] for k in 'hij']
    except (KeyError, L.ParseError) as e:
        check(False, '%s: %s' % (where, e))
        return
    accepted_text = set(L.show(t) for t in accepted)
    for t in accepted:
        check(equivalent(L.show(right), L.show(t)), '%s: accepted %s is not equivalent to %s'
              % (where, L.show(t), L.show(right)))
    for t in L.orders(right):
        check(L.show(t) in accepted_text, '%s: operand order %s is not accepted' % (where, L.show(t)))
    options = [L.show(right)] + [L.show(t) for t in wrong]
    check(len(set(options)) == 4, '%s: the four options are not all different' % where)
    for t, forms in zip(wrong, typed_wrong):
        check(not equivalent(L.show(right), L.show(t)), '%s: distractor %s is equivalent to the answer'
              % (where, L.show(t)))
        check(L.show(t) not in accepted_text, '%s: distractor %s is accepted' % (where, L.show(t)))
        for f in forms:
            check(equivalent(L.show(t), L.show(f)), '%s: typed form %s differs from its distractor %s'
                  % (where, L.show(f), L.show(t)))
    for k in 'xXEFGg':
        text = worst(b.get(k, ''))
        check(len(text) <= 68, '%s: text %s is %d columns wide: %s' % (where, k, len(text), text))
    own = set(re.findall(r'[A-Z]', ''.join(worst(b.get(k, '')) for k in 'abcd'))) - set('OR')
    for k in 'EFGg':
        text = worst(b.get(k, ''))
        quoted = ' '.join(re.findall(r'\u201c([^\u201d]*)\u201d', text))
        schematic = set(re.findall(r'\b([A-HJ-Z])\b', quoted)) - own
        outside = set(re.findall(r'([A-Z])(?![A-Za-z\u2019])', re.sub(r'\u201c[^\u201d]*\u201d', '', text))) & own
        check(not (schematic and outside), '%s: text %s mixes schematic letters with the problem\u2019s: %s'
              % (where, k, text))


# The names and letters each set's test copy pins, so that a template key reads as formulas.
PINS = {
    'J': {'A': 'Kate', 'B': 'Liam', 'S': 'sings', 'U': 'sing', 'K': 'K', 'L': 'L'},
    'L': {'P': 'help out', 'Q': 'mow the lawn', 'X': 'Help out', 'Y': 'Mow the lawn', 'K': 'H', 'L': 'M'},
}
# Where the letters are chosen: the pins go after this line.
PIN_AFTER = {'J': 'k:dLBu', 'L': 'k:dLQu'}
# Exercise (value of e) and first problem number of each group.
NUMBERING = {'J': {'b': (0, 0), 'q': (1, 32)}, 'L': {'d': (0, 0), 'i': (1, 30)}}
DIGITS = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'

# Answers misjudged once: (set, block, answer typed, accepted? or the reply a refusal gets).
ISSUE = [
    ('J', 'bS', '(~<K&~<L)', True),      # refused with "Deny the possibility of the whole OR"
    ('J', 'bS', '[(~K&~L)', True),
    ('J', 'bS', '(~<K|~<L)', False),
    ('J', 'q1', '(y)(By>[Uy)', True),    # the answer box dropped y, z and w
    ('J', 'q0', '[(z)(Bz>Uz)', True),
    ('J', 'q5', '[(!w)Gw', 'The variables are x, y and z'),
    ('J', 'q8', '[(x)(Rx>~Sx)', True),
    ('L', 'iR', '(~H>M_)', True),
    ('L', 'iR', '(M_|H)', True),
    ('L', 'iR', '(H>M_)', '“Unless” means “if not”'),
    ('L', 'iP', '(H>(~H_&M_))', True),
    ('L', 'dB', 'O(H_>~M_)', True),
    ('L', 'd2', '~RH_', True),
]


def test_copy(setname, lines, exercise, number):
    """The set pinned to the typed exercise, one problem and fixed names (see
    _setsource.pin_typed_problem)."""
    return S.pin_typed_problem(lines, exercise, number, PIN_AFTER[setname], PINS[setname].items())


def pinned(setname, text):
    for k, v in PINS[setname].items():
        text = text.replace('$' + k, v)
    return text


def judged(setname, lines, label, answers):
    exercise, first = NUMBERING[setname][label[0]]
    number = first + DIGITS.index(label[1])
    typed = []
    for a in answers:
        typed += [' ', a]
    page, variables = S.run_set(setname, test_copy(setname, lines, exercise, number), typed)
    return variables.get('$8', b'').decode('latin-1'), page


def reply(page):
    return S.reply_after_second_try(page)


WORLDS = {'in every possible world ': ('P', 'every'), 'in the actual world ': ('P', 0),
          'in the other possible world ': ('P', 1), 'in the ideal world ': ('D', 0),
          'in one ideal world ': ('D', 0), 'in the other ideal world ': ('D', 1)}


def world_case_holds(said, letters, key, answer):
    """Whether a case in worlds (set J's sentences without quantifiers, set L) makes ANSWER as
    true as it says and KEY the opposite, however the facts it leaves unsaid turn out. LETTERS
    maps a statement letter to its two sentences. The possible worlds are those named (one when
    "every" is said), the ideal worlds those named (one when none is), and an ideal world
    shares the actual world's facts and differs in the acts. None when the text does not read
    as such a case."""
    m = re.match(r'^Suppose (.*): your answer is (true|false), but the sentence is (true|false)\.$', said)
    if not m or m.group(2) == m.group(3):
        return None
    stated = m.group(2) == 'true'
    phrases = sorted([(yes, l, True) for l, (yes, no) in letters.items()] +
                     [(no, l, False) for l, (yes, no) in letters.items()], key=lambda p: -len(p[0]))
    facts = {}      # (kind, world, letter, act) -> value
    possible, ideal = 1, 1
    for segment in m.group(1).split('; '):
        kind, world = 'P', 0
        for prefix, where in WORLDS.items():
            if segment.startswith(prefix):
                kind, world = where
                segment = segment[len(prefix):]
                break
        if world != 'every':
            if kind == 'P':
                possible = max(possible, world + 1)
            else:
                ideal = max(ideal, world + 1)
        for piece in re.split(r', | and | but ', segment):
            act = kind == 'D' or piece.endswith(' (the act)')
            piece = piece.replace(' (the act)', '')
            found = [p for p in phrases if p[0] == piece]
            if not found:
                return None
            _, letter, val = found[0]
            facts[(kind, world, letter, act)] = val
    worlds = [('P', i) for i in range(possible)] + [('D', i) for i in range(ideal)]
    slots = []
    for letter in letters:
        for w in worlds:
            for act in (False, True):
                if w[0] == 'D' and not act:
                    continue    # an ideal world has the actual world's facts
                slots.append((w, letter, act))
    for (kind, world, letter, act), val in list(facts.items()):
        if world == 'every':
            for i in range(possible):
                facts[('P', i, letter, act)] = val
    unsaid = [x for x in slots if (x[0][0], x[0][1], x[1], x[2]) not in facts]
    if len(unsaid) > 14:
        return None

    def ev(t, w, val):
        k = t[0]
        if k == 'atom':
            act = t[3]
            base = ('P', 0) if (w[0] == 'D' and not act) else w
            return val[(base, t[1], act)]
        if k == 'not':
            return not ev(t[1], w, val)
        if k in ('box', 'dia'):
            vals = [ev(t[1], ('P', i), val) for i in range(possible)]
            return all(vals) if k == 'box' else any(vals)
        if k in ('O', 'R'):
            vals = [ev(t[1], ('D', i), val) for i in range(ideal)]
            return all(vals) if k == 'O' else any(vals)
        if k in ('and', 'or', 'imp', 'iff'):
            a, b = ev(t[1], w, val), ev(t[2], w, val)
            return {'and': a and b, 'or': a or b, 'imp': (not a) or b, 'iff': a == b}[k]
        raise ValueError(k)
    known = {((kind, world), letter, act): v for (kind, world, letter, act), v in facts.items() if world != 'every'}
    for values in itertools.product((False, True), repeat=len(unsaid)):
        val = dict(known, **{})
        val.update(zip(unsaid, values))
        if ev(answer, ('P', 0), val) != stated or ev(key, ('P', 0), val) == stated:
            return False
    return True


def typed_form(text):
    """A source formula (readable signs, maybe without outer parentheses) in typed keys."""
    try:
        return LG.show(LG.parse(text))
    except LG.ParseError:
        return LG.show(LG.parse('(' + text + ')'))


def type_through(setname, lines, b, equivalent, issue):
    where = '%s %s (%s)' % (setname, b['label'], b.get('x', '')[:40])
    posed = pinned(setname, b.get('x', ''))
    check(posed[:1].isupper(), '%s: the sentence begins in lower case: %s' % (where, posed))
    key = LG.parse(pinned(setname, b['a']))
    key_text = LG.show(key)
    accepted = []
    for text in [pinned(setname, x) for x in b['o'].split(',')] + [LG.show(t) for t in RW.rewrites(key)]:
        t = typed_form(text)
        if t not in accepted:
            accepted.append(t)
    for t in accepted:
        check(equivalent(key_text, t), '%s: generated rewrite %s is not equivalent' % (where, t))
    wrong = []
    for k in 'hij':
        for text in pinned(setname, b.get(k, '')).split(','):
            if text:
                t = typed_form(text)
                if t not in wrong:
                    wrong.append(t)
    marks, _ = judged(setname, lines, b['label'], accepted + wrong)
    if len(marks) != len(accepted) + len(wrong):
        check(False, '%s: the run judged %d of %d answers' % (where, len(marks), len(accepted) + len(wrong)))
    else:
        for t, m in zip(accepted, marks):
            check(m == 'Y', '%s: equivalent %s refused' % (where, t))
        for t, m in zip(wrong, marks[len(accepted):]):
            check(m == 'N', '%s: listed mistake %s accepted' % (where, t))
    pins = PINS[setname]
    if setname == 'J':
        letters = {pins['K']: (pins['A'] + ' ' + pins['S'], pins['A'] + ' doesn\u2019t ' + pins['U']),
                   pins['L']: (pins['B'] + ' ' + pins['S'], pins['B'] + ' doesn\u2019t ' + pins['U'])}
    else:
        letters = {pins['K']: ('you ' + pins['P'], 'you don\u2019t ' + pins['P']),
                   pins['L']: ('you ' + pins['Q'], 'you don\u2019t ' + pins['Q'])}
    slips = [t for t in RW.mutations(key) if LG.show(t) not in wrong
             and not equivalent(key_text, LG.show(t))][:2]
    for t in slips:
        marks, page = judged(setname, lines, b['label'], [LG.show(t)])
        said = reply(page)
        check(marks == 'N', '%s: slip %s accepted' % (where, LG.show(t)))
        check(said.startswith('Suppose ') and '$' not in said and not re.search(r'\b[A-HJ-Z]\b', said),
              '%s: slip %s gets no case in words: %s' % (where, LG.show(t), said))
        if b['label'][0] in 'bdi':
            holds = world_case_holds(said, letters, key, t)
            check(holds is not False, '%s: slip %s gets a case that is not so: %s' % (where, LG.show(t), said))
            if holds is None:
                print('NOTE %s: case not read back: %s' % (where, said))
    for answer, ok in issue.pop((setname, b['label']), []):
        marks, page = judged(setname, lines, b['label'], [answer])
        check(marks == ('Y' if ok is True else 'N'), '%s: %s %s' % (where, answer, 'refused' if ok is True else 'accepted'))
        if isinstance(ok, str):
            check(ok in reply(page), '%s: %s gets %r, not %r' % (where, answer, reply(page), ok))


def main():
    qbtool = os.environ.get('QBTOOL')
    issue = {}
    for setname, label, answer, ok in ISSUE:
        issue.setdefault((setname, label), []).append((answer, ok))
    for setname, prefixes in GROUPS.items():
        path = os.path.join(SETS, setname + '.qbs')
        if not os.path.exists(path):
            continue
        bs = blocks(path, prefixes)
        for p in prefixes:
            sentences = set(b.get('x', '') + b.get('X', '') for b in bs if b['label'][0] == p)
            check(len(sentences) >= 30, '%s: group %s has %d distinct sentences, fewer than 30'
                  % (setname, p, len(sentences)))
        for b in bs:
            check_block(setname, b)
        if qbtool and setname in PINS:
            lines = S.read_lines(setname)
            equivalent = L.deontic_equivalent if setname == 'L' else L.equivalent
            for b in bs:
                try:
                    type_through(setname, lines, b, equivalent, issue)
                except (ValueError, LG.ParseError) as e:
                    check(False, '%s %s: %s' % (setname, b['label'], e))
        for key in [k for k in issue if k[0] == setname]:
            if qbtool and setname in PINS:
                check(False, '%s has no problem %s' % key)
    return REPORT.finish('JKLM_translations')


if __name__ == '__main__':
    sys.exit(main())
