#!/usr/bin/python3
"""Set H: every translation checked in small models and every taught variant typed through the
set's own script.

- Each problem's accepted forms are equivalent to its key in every model of up to three
  individuals, and none of its three distractors is (so every multiple-choice question has one
  right option and a feedback text for each wrong one).
- No sentence is posed twice in a group.
- With QBTOOL set, the variants a teacher accepts are typed into the typed-answer exercise
  (HET, HHT, HIT, HRT) one after another and must be praised on the first try: the key with
  other letters for the bound variables, with the sides of the dot, wedge and triple bar
  swapped, with neighbouring quantifiers of one kind swapped, and with a negation moved across
  a quantifier or into an "all ... if-then" ((x)∼ for ∼(∃x), (∃x)∼ for ∼(x), (x)(P ⊃ ∼Q) for
  ∼(∃x)(P ⋅ Q), (∃x)(P ⋅ ∼Q) for ∼(x)(P ⊃ Q)). Each variant is first checked to be equivalent.
  The distractors must be refused.
Prints one "FAIL ..." line per failure and a summary; exit 1 on a failure.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
import logic as L  # noqa: E402
import _setsource as S  # noqa: E402

GROUPS = 'ehir'
REPORT = L.Report()
check = REPORT.check


def problems(lines):
    """{group: [(label, sentence, key, accepted, distractors)]} from the script's blocks."""
    out = {g: [] for g in GROUPS}
    cur, group = None, None
    for line in lines:
        m = re.match(r'^\*([ehir]) ', line)
        if m:
            group = m.group(1)
            line = line[3:]
        m = re.match(r'^c\(h=(\d+)\):x(.*)$', line)
        if m:
            cur = {'label': '%s%s' % (group, m.group(1)), 'sentence': m.group(2), 'wrong': []}
            out[group].append(cur)
            continue
        if cur is None:
            continue
        m = re.match(r'^c\(h=\d+\):([aobcd])(.*)$', line)
        if m:
            var, text = m.groups()
            if var == 'a':
                cur['key'] = text
            elif var == 'o':
                cur['accepted'] = text.split(',')
            else:
                cur['wrong'].append(text)
        if line == 'j:G':
            cur = None
    return out


def rename(tree, names):
    k = tree[0]
    if k in ('all', 'some'):
        return (k, names.get(tree[1], tree[1]), rename(tree[2], names))
    if k == 'atom':
        return ('atom', tree[1], tuple(names.get(t, t) for t in tree[2]), tree[3])
    if k == 'eq':
        return ('eq', names.get(tree[1], tree[1]), names.get(tree[2], tree[2]))
    if k == 'not':
        return ('not', rename(tree[1], names))
    return (k, rename(tree[1], names), rename(tree[2], names))


def swap_all(tree):
    """Every dot, wedge and triple bar with its sides swapped, and identities turned round."""
    k = tree[0]
    if k in ('all', 'some'):
        return (k, tree[1], swap_all(tree[2]))
    if k == 'not':
        return ('not', swap_all(tree[1]))
    if k == 'eq':
        return ('eq', tree[2], tree[1])
    if k == 'atom':
        return tree
    a, b = swap_all(tree[1]), swap_all(tree[2])
    return (k, b, a) if k in ('and', 'or', 'iff') else (k, a, b)


def steps(tree):
    """The forms one taught step away: a negation moved across a quantifier, or neighbouring
    quantifiers of one kind swapped, at any place in the formula."""
    out = []
    k = tree[0]
    if k == 'not' and tree[1][0] == 'some':
        q = tree[1]
        out.append(('all', q[1], L.negate(q[2])))
        if q[2][0] == 'and':
            out.append(('all', q[1], ('imp', q[2][1], L.negate(q[2][2]))))
    if k == 'not' and tree[1][0] == 'all':
        q = tree[1]
        out.append(('some', q[1], L.negate(q[2])))
        if q[2][0] == 'imp':
            out.append(('some', q[1], ('and', q[2][1], L.negate(q[2][2]))))
    if k == 'all' and tree[2][0] == 'not':
        out.append(('not', ('some', tree[1], tree[2][1])))
    if k == 'all' and tree[2][0] == 'imp' and tree[2][2][0] == 'not':
        out.append(('not', ('some', tree[1], ('and', tree[2][1], tree[2][2][1]))))
    if k == 'some' and tree[2][0] == 'not':
        out.append(('not', ('all', tree[1], tree[2][1])))
    if k == 'some' and tree[2][0] == 'and' and tree[2][2][0] == 'not':
        out.append(('not', ('all', tree[1], ('imp', tree[2][1], tree[2][2][1]))))
    if k in ('all', 'some') and tree[2][0] == k:
        out.append((k, tree[2][1], (k, tree[1], tree[2][2])))
    # the same steps inside
    if k in ('all', 'some'):
        out += [(k, tree[1], s) for s in steps(tree[2])]
    elif k == 'not':
        out += [('not', s) for s in steps(tree[1])]
    elif k in ('and', 'or', 'imp', 'iff'):
        out += [(k, s, tree[2]) for s in steps(tree[1])] + [(k, tree[1], s) for s in steps(tree[2])]
    return out


def variants(key):
    tree = L.parse(key)
    forms = [tree] + steps(tree)
    out = []
    for f in forms:
        for g in (f, swap_all(f), rename(f, {'x': 'y', 'y': 'z', 'z': 'x'}),
                  rename(swap_all(f), {'x': 'z', 'y': 'x', 'z': 'y'})):
            text = L.show(g)
            if text not in out:
                out.append(text)
    return out


def test_copy(lines, group, number):
    """The set pinned to the typed exercise of the group and to one problem; a refused answer
    is noted in $8 and ends the problem, so that the next variant starts afresh."""
    out, marks = [], {'k:w': 0, '*Y': 0, 'a:.9': 0}
    for line in lines:
        out.append(line)
        if line.startswith('*P '):
            out += ['C:e%d' % GROUPS.index(group), 'C:f1']
        elif line == 'k:w':
            out.append('C:w%d' % number)
            marks['k:w'] += 1
        elif line.startswith('*Y '):
            out.append('c:8$8Y')
            marks['*Y'] += 1
        elif line == 'a:.9':
            out += ['c:8$8N', 'j:V']
            marks['a:.9'] += 1
    missing = [k for k, n in marks.items() if n != 1]
    if missing:
        raise ValueError('the script changed shape: no single %s line' % ', '.join(missing))
    return out


def main():
    lines = S.read_lines('H')
    if lines is None:
        print('HI_translations: no set H source')
        return 0
    found = problems(lines)
    number = 0
    qbtool = os.environ.get('QBTOOL')
    for group in GROUPS:
        seen = {}
        check(len(found[group]) >= 30, 'set H group %s has %d problems (30 needed)' % (group, len(found[group])))
        for p in found[group]:
            what = 'H %s “%s”' % (p['label'], p['sentence'])
            key = p['key']
            try:
                L.parse(key)
            except L.ParseError as e:
                check(False, '%s: key %s does not parse: %s' % (what, key, e))
                number += 1
                continue
            check(p['sentence'] not in seen, '%s: the same sentence as %s' % (what, seen.get(p['sentence'])))
            seen[p['sentence']] = p['label']
            for alt in p['accepted']:
                check(L.equivalent(key, alt), '%s: accepted %s is not equivalent to %s' % (what, alt, key))
            check(len(p['wrong']) == 3, '%s: three distractors expected' % what)
            for wrong in p['wrong'][:3]:
                try:
                    same = L.equivalent(key, wrong)
                except ValueError:
                    same = False  # a free variable: no sentence at all, so surely wrong
                check(not same, '%s: distractor %s is equivalent to %s' % (what, wrong, key))
            if qbtool:
                typed = []
                for v in variants(key):
                    check(L.equivalent(key, v), '%s: generated variant %s is not equivalent' % (what, v))
                    typed.append(v)
                wrongs = [L.show(L.parse(w)) for w in p['wrong'][:3]]
                answers = []
                for v in typed + wrongs:
                    answers += [' ', v]
                page, variables = S.run_set('H', test_copy(lines, group, number), answers)
                marks = variables.get('$8', b'').decode('latin-1')
                if len(marks) != len(typed) + len(wrongs):
                    check(False, '%s: the run judged %d of %d answers' % (what, len(marks), len(typed) + len(wrongs)))
                else:
                    for v, m in zip(typed, marks):
                        check(m == 'Y', '%s: taught variant %s refused' % (what, v))
                    for w, m in zip(wrongs, marks[len(typed):]):
                        check(m == 'N', '%s: distractor %s accepted' % (what, w))
            number += 1
    return REPORT.finish('HI_translations')


if __name__ == '__main__':
    sys.exit(main())
