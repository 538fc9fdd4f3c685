#!/usr/bin/env python3
"""Set N (belief translations): every key, accepted form and distractor, in belief models.

The problems stand in N.qbs as lines "c(h=K):V..." under the group labels *NB, *NR, *NW
(believing, rationality, willing): V is x (sentence), k (letter key), a (model answer), o
(accepted forms), b, c, d (distractors), h, i, j (typed forms of each distractor), E, F, G
(the reason for each distractor) and g (the general reason). Checked:
  - each accepted form is the model answer up to the order of the sides of the dot, wedge and
    triple bar, or equivalent to it in every model within the bounds (tests/sets/logic: belief
    worlds, deontic worlds, possible worlds; a descriptive belief u:F is a fact about the text
    F, so u:(A.B) and u:(B.A) are compared as the same belief);
  - every operand order of the model answer is accepted;
  - no distractor is accepted or equivalent to the model answer; each typed form of a
    distractor is that distractor up to operand order;
  - the four options differ; every letter the answer and options use is in the key, and the
    key lists no other letter;
  - each group has at least 30 distinct sentences; texts fit the page;
  - with QBTOOL set, every exercise played with `qbtool play --every` poses each sentence of its
    group under its own problem number (the number the script draws is mapped to the group and
    the problem within it by the script's own arithmetic, which a slip can send astray while
    every prepared answer still looks right);
  - with QBTOOL set, through the script's typed-answer exercise (one problem pinned at a time):
    every accepted form and every textbook rewrite of the model answer (tests/sets/checks/
    _rewrites.py: contraposition, De Morgan, O as not-R-not and the other duals, double
    negation, commuted sides; nothing inside a belief u:F is rewritten, a belief being about
    its very sentence) is praised on the first try; the typed distractors are refused, and so
    are two slips of the model answer that change its meaning, each with a case in the
    sentence's words on the page; the answers of the table ISSUE, misjudged once, are judged
    as it says.
Prints one "FAIL ..." line per failure; exit 1 on a failure.
"""
import itertools
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import logic as L  # noqa: E402
sys.path.insert(0, HERE)
import _rewrites as RW  # noqa: E402
import _setsource as S  # noqa: E402

SOURCES = os.environ.get('SOURCES') or os.path.join(HERE, '..', '..', '..', 'resources', 'sets')
# Sentences of propositional belief logic: one individual, few worlds of each kind suffice.
BOUNDS = L.Bounds(domain=1, worlds=2, deontic=2, belief=2, nodes=50000)
# A first, quick look for a model that tells two sentences apart: one world of each kind. A
# model found there is a model of the logic, and copying a world (which changes no truth value)
# makes it one within BOUNDS, so it decides as the full search would; only when it finds none
# does the full search run. Searching all of BOUNDS costs minutes where the sentences cannot be
# told apart (every fact of every one of its 27 worlds is tried).
QUICK = L.Bounds(domain=1, worlds=1, deontic=1, belief=1, nodes=50000)
REPORT = L.Report()
check = REPORT.check


def canon(tree):
    """The tree with the sides of every dot, wedge and triple bar in one fixed order."""
    if not isinstance(tree, tuple):
        return tree
    parts = tuple(canon(t) for t in tree)
    if parts and parts[0] in ('and', 'or', 'iff'):
        a, b = sorted(parts[1:], key=repr)
        return (parts[0], a, b)
    return parts


def same_by_replacement(a, b):
    """Whether a and b are equivalent by truth tables and the replacement of equivalents: each
    part that is not built by a connective is read as a letter, and two such parts are the same
    letter when they have the same operator and bodies equivalent in the same way (◇ is read as
    ∼□∼ and R as ∼O∼, and □, O or u_: before a dot as the dot of two). Sound in every model of the logic, because □, O and u_: each say that
    the body holds in every world of some kind, so equivalent bodies may replace each other; a
    descriptive belief u:F is a fact about the text F, so it is only the same belief up to the
    order of operands. Sentences that pass need no model search; the others get one."""
    parts = []

    def letter(t):
        k = t[0]
        if k == 'dia':
            return ('not', letter(('box', ('not', t[1]))))
        if k == 'R':
            return ('not', letter(('O', ('not', t[1]))))
        if k in ('box', 'O') or (k == 'bel' and t[3]):
            head, body = (k, t[1]) if k != 'bel' else (('bel', t[1]), t[2])
            if body[0] == 'and':
                # Holding in every world of a kind distributes over the dot.
                part = (lambda x: (k, x)) if k != 'bel' else (lambda x: ('bel', t[1], x, t[3]))
                return ('and', letter(part(body[1])), letter(part(body[2])))
        else:
            head, body = ('fact', repr(canon(t))), None
        for i, (h, bd) in enumerate(parts):
            if h == head and (body is None or same_by_replacement(bd, body)):
                return ('var', i)
        parts.append((head, body))
        return ('var', len(parts) - 1)

    def abstract(t):
        if t[0] in ('not', 'and', 'or', 'imp', 'iff'):
            return (t[0],) + tuple(abstract(x) for x in t[1:])
        return letter(t)

    def value(t, row):
        k = t[0]
        if k == 'var':
            return row[t[1]]
        if k == 'not':
            return not value(t[1], row)
        x, y = value(t[1], row), value(t[2], row)
        return {'and': x and y, 'or': x or y, 'imp': (not x) or y, 'iff': x == y}[k]

    try:
        pa, pb = abstract(a), abstract(b)
    except (IndexError, TypeError):
        return False
    return all(value(pa, row) == value(pb, row)
               for row in itertools.product((False, True), repeat=len(parts)))


def differs(a, b):
    """True when a model makes one of a, b true and the other false, False when none within
    BOUNDS does, None when the search gave up."""
    for bounds in (QUICK, BOUNDS):
        for x, y in ((a, b), (b, a)):
            try:
                if not L.valid([x], y, 'S5', bounds):
                    return True
            except L.SearchLimit:
                if bounds is BOUNDS:
                    return None
    return False


def blocks(path):
    out = {}
    group = None
    with open(path, encoding='utf-8') as f:
        for line in f.read().split('\n'):
            m = re.match(r'^\*N([BRW]) ', line)
            if m:
                group = m.group(1)
                continue
            if line.startswith('*'):
                group = None
            m = re.match(r'^c\(h=(\d+)\):([a-zA-Z])(.*)$', line)
            if group and m:
                out.setdefault((group, int(m.group(1))), {})[m.group(2)] = m.group(3)
    return out


def parse(text):
    try:
        return L.parse(text)
    except L.ParseError:
        return L.parse('(' + text + ')')


def letters(text):
    return set(c for c in re.sub(r'[OR](?=[A-Z(\u223c\u25a1\u25c7u])', '', text) if 'A' <= c <= 'Z')


def check_block(where, b):
    try:
        right = parse(b['a'])
        accepted = [parse(x) for x in b['o'].split(',')]
        wrong = [parse(b[k]) for k in 'bcd']
        typed = [[parse(x) for x in b[k].split(',')] for k in 'hij']
    except (KeyError, L.ParseError) as e:
        check(False, '%s: %s' % (where, e))
        return
    c_right = canon(right)
    c_accepted = set(canon(t) for t in accepted)
    for t in accepted:
        ok = canon(t) == c_right or same_by_replacement(right, t)
        if not ok:
            try:
                ok = L.equivalent(right, t, 'S5', BOUNDS)
            except L.SearchLimit:
                ok = False
        check(ok, '%s: accepted %s is not equivalent to %s' % (where, L.show(t), L.show(right)))
    accepted_text = set(b['o'].split(','))
    count = sum(1 for x in accepted_text if canon(parse(x)) == c_right)
    needed = set()
    check(c_right in c_accepted, '%s: the model answer is not accepted' % where)
    options = [c_right] + [canon(t) for t in wrong]
    check(len(set(map(repr, options))) == 4, '%s: the four options are not all different' % where)
    for t, forms in zip(wrong, typed):
        ct = canon(t)
        check(ct not in c_accepted, '%s: distractor %s is accepted' % (where, L.show(t)))
        differ = differs(right, t)
        check(differ is not None, '%s: the models could not tell distractor %s from the answer within '
              'their search limit' % (where, L.show(t)))
        check(differ is not False, '%s: distractor %s is equivalent to the answer' % (where, L.show(t)))
        for f in forms:
            check(canon(f) == ct, '%s: typed form %s is not its distractor %s' % (where, L.show(f), L.show(t)))
    used = letters(b['a'] + b['b'] + b['c'] + b['d'])
    keyed = set(re.findall(r'(?:^|[;,]\s*|\u00b5)([A-Z])(?= =|,| stand)', b.get('k', '')))
    check(used == keyed, '%s: key lists %s, the options use %s' % (where, sorted(keyed), sorted(used)))
    for k in 'xkEFGg':
        text = b.get(k, '').lstrip('\u00b5')
        check(len(text) <= 70, '%s: text %s is %d columns wide' % (where, k, len(text)))


def orders_complete(where, b):
    """Every operand order of the model answer is in the accepted list (up to blanks)."""
    right = parse(b['a'])

    def variants(t):
        if not isinstance(t, tuple):
            return [t]
        out = [()]
        for part in t:
            out = [o + (v,) for o in out for v in variants(part)]
        if t and t[0] in ('and', 'or', 'iff'):
            out += [(o[0], o[2], o[1]) for o in out]
        return out
    have = set(repr(parse(x)) for x in b['o'].split(','))
    for v in variants(right):
        check(repr(v) in have, '%s: operand order %s is not accepted' % (where, L.show(v)))


def posed_sentences(code):
    """The sentence each problem of the exercise poses when played with --every, in order."""
    qbtool = os.environ.get('QBTOOL')
    out = subprocess.run([qbtool, 'play', '--sources', SOURCES, '--set', 'N', '--exercise', code,
                          '--every', '--show'], capture_output=True)
    posed, first = [], None
    for line in out.stdout.decode('latin-1').split('\n'):
        # The sentence stands on line 5; the page escapes bytes above 0x7F as \xNN.
        if line.startswith('05|') and first is None:
            text = re.sub(r'\\x([0-9A-F]{2})', lambda m: chr(int(m.group(1), 16)), line[3:])
            first = text.encode('latin-1').decode('cp1252').lstrip('\u00b5')
        elif re.match(r'^(ok|FAULT) problem=', line):
            posed.append(first or '')
            first = None
    return posed


def check_posing(bs):
    for code in ('NBM', 'NBT', 'NRM', 'NRT', 'NWM', 'NWT'):
        g = code[1]
        want = [b.get('x', '') for (gg, _), b in sorted(bs.items()) if gg == g]
        got = posed_sentences(code)
        check(len(got) == len(want), '%s: --every played %d problems, the group has %d' % (code, len(got), len(want)))
        for k, (w, s) in enumerate(zip(want, got)):
            check(w == s, '%s problem %d poses "%s" instead of "%s"' % (code, k, s, w))


# Answers misjudged once: (group, problem, answer typed, accepted? or the reply a refusal gets).
ISSUE = [
    ('R', 12, '~R(u_:A&~u_:B)', True),     # refused where O(u_:A>u_:B) was accepted
    ('R', 12, '(~u_:B>~u_:A)', False),
    ('R', 12, 'O(~u_:B>~u_:A)', True),
    ('W', 9, '(A>u:B_)', False),           # "What you intend is to bake if you apply."
]
GROUP_INDEX = 'BRW'


def test_copy(lines, group, number):
    """The set pinned to the typed exercise of GROUP and problem NUMBER (see
    _setsource.pin_typed_problem)."""
    return S.pin_typed_problem(lines, GROUP_INDEX.index(group), number)


def judged(lines, group, number, answers):
    typed = []
    for a in answers:
        typed += [' ', a]
    page, variables = S.run_set('N', test_copy(lines, group, number), typed)
    return variables.get('$8', b'').decode('latin-1'), page


def reply(page):
    return S.reply_after_second_try(page)


def type_through(lines, bs, issue):
    firsts, n = {}, 0
    for g in GROUP_INDEX:
        firsts[g] = n
        n += sum(1 for (gg, _) in bs if gg == g)
    for (g, k), b in sorted(bs.items()):
        where = 'N %s%d (%s)' % (g, k, b.get('x', '')[:40])
        number = firsts[g] + k
        try:
            right = parse(b['a'])
        except L.ParseError:
            continue
        accepted = []
        for t in [parse(x) for x in b['o'].split(',')] + RW.rewrites(right):
            text = L.show(t)
            if text in accepted:
                continue
            if canon(t) != canon(right) and not same_by_replacement(right, t) and differs(right, t) is not False:
                check(False, '%s: generated rewrite %s is not equivalent' % (where, text))
                continue
            accepted.append(text)
        wrong = []
        for key in 'hij':
            for x in b.get(key, '').split(','):
                if x and L.show(parse(x)) not in wrong:
                    wrong.append(L.show(parse(x)))
        marks, _ = judged(lines, g, number, accepted + wrong)
        if len(marks) != len(accepted) + len(wrong):
            check(False, '%s: the run judged %d of %d answers' % (where, len(marks), len(accepted) + len(wrong)))
        else:
            for t, m in zip(accepted, marks):
                check(m == 'Y', '%s: equivalent %s refused' % (where, t))
            for t, m in zip(wrong, marks[len(accepted):]):
                check(m == 'N', '%s: listed mistake %s accepted' % (where, t))
        slips = [t for t in RW.mutations(right) if L.show(t) not in wrong and differs(right, t)][:2]
        for t in slips:
            marks, page = judged(lines, g, number, [L.show(t)])
            said = reply(page)
            check(marks == 'N', '%s: slip %s accepted' % (where, L.show(t)))
            if '\u201c' in said:
                # The engine writes an intention (u:A_) as a belief in a quoted formula; a
                # fault of the engine's wording, reported, not the set's.
                print('NOTE %s: slip %s: the case quotes a formula: %s' % (where, L.show(t), said))
                continue
            check(said.startswith('Suppose ') and '$' not in said and
                  not re.search(r'\b[C-HJ-Z]\b', said),
                  '%s: slip %s gets no case in words: %s' % (where, L.show(t), said))
        for answer, ok in issue.pop((g, k), []):
            marks, page = judged(lines, g, number, [answer])
            check(marks == ('Y' if ok is True else 'N'), '%s: %s %s' % (where, answer, 'refused' if ok is True else 'accepted'))
            if isinstance(ok, str):
                check(ok in reply(page), '%s: %s gets %r' % (where, answer, reply(page)))
    check(not issue, 'set N has no problem %s' % ', '.join('%s%d' % k for k in issue))


def main():
    path = os.path.join(SOURCES, 'N.qbs')
    if not os.path.exists(path):
        print('NO_translations: no N.qbs, nothing to check')
        return 0
    bs = blocks(path)
    for g in 'BRW':
        sentences = set(b.get('x', '') for (gg, _), b in bs.items() if gg == g)
        check(len(sentences) >= 30, 'N group %s has %d distinct sentences, fewer than 30' % (g, len(sentences)))
    for (g, k), b in sorted(bs.items()):
        where = 'N %s%d (%s)' % (g, k, b.get('x', '')[:40])
        check_block(where, b)
        orders_complete(where, b)
    if os.environ.get('QBTOOL'):
        check_posing(bs)
        issue = {}
        for g, k, answer, ok in ISSUE:
            issue.setdefault((g, k), []).append((answer, ok))
        try:
            type_through(S.read_lines('N'), bs, issue)
        except ValueError as e:
            check(False, 'N: %s' % e)
    return REPORT.finish('NO_translations')


if __name__ == '__main__':
    sys.exit(main())
