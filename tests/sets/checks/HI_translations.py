#!/usr/bin/python3
"""Set H: every translation checked in small models and every taught variant typed through the
set's own script.

- Each problem's accepted forms are equivalent to its key in every model of up to three
  individuals, and none of its three distractors is (so every multiple-choice question has one
  right option and a feedback text for each wrong one).
- No sentence is posed twice in a group.
- No message mixes schematic letters (“All F are G”) with the problem's own letters.
- With QBTOOL set, the variants a teacher accepts are typed into the typed-answer exercise
  (HET, HHT, HIT, HRT) one after another and must be praised on the first try: the accepted
  forms of the generator's table, the key with other letters for the bound variables, with
  the sides of the dot, wedge and triple bar swapped, with neighbouring quantifiers of one kind
  swapped, and one textbook step away (contraposition, De Morgan, a negation moved across a
  quantifier, a double negation; tests/sets/checks/_rewrites.py). Each variant is first
  checked to be equivalent. The distractors must be refused, and so must two slips of the key
  that change its meaning, each with a case in the sentence's words on the page.
- The answers of the table ISSUE, met in class, are judged as the table says.
Prints one "FAIL ..." line per failure and a summary; exit 1 on a failure.
"""
import itertools
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
import logic as L  # noqa: E402
import _setsource as S  # noqa: E402
import _rewrites as RW  # noqa: E402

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
        m = re.match(r'^c\(h=\d+\):([aobcdEFGgL])(.*)$', line)
        if m:
            var, text = m.groups()
            if var == 'a':
                cur['key'] = text
                cur['accepted'] = []
            elif var == 'o':
                cur['accepted'] = text.split(',')
            elif var in 'bcd':
                cur['wrong'].append(text)
            elif var == 'L':
                cur['letters'] = text
            else:
                cur.setdefault('messages', []).append(text.replace('œ', ''))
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
    """The set pinned to the typed exercise of the group and to one problem (see
    _setsource.pin_typed_problem)."""
    return S.pin_typed_problem(lines, GROUPS.index(group), number)


# Answers students gave that were judged wrongly once: (sentence, answer, accepted? or the
# reply a refusal gets).
ISSUE = [
    ('All whales are mammals.', '(x)(~Mx>~Wx)', True),
    ('Every student owns a laptop.', '(x)(~Lx>~Sx)', True),
    ('No snakes are friendly.', '(x)~(Sx&Fx)', True),
    ('No fish can climb trees.', '(x)~(Fx&Cx)', True),
    ('None of the tomatoes is ripe.', '(x)~(Tx&Rx)', True),
    ('Nobody in the choir sings off key.', '(x)~(Cx&Sx)', True),
    ('There is exactly one king.', '((!x)Kx&(x)(y)((Kx&Ky)>x=y))', True),
    ('There is exactly one king.', '(!x)(Kx&(y)(~y=x>~Ky))', True),
    ('There are at least two cats.', '~(x)(y)((Cx&Cy)>x=y)', True),
    ('There are at least two cats.', '(!x)~(y)((Cx&Cy)>x=y)', True),
    ('There are at least two cats.', '(!x)(!y)(Cx&Cy)', False),
    ('All whales are mammals.', '(x)(Mx>Wx)', False),
    ('Nothing is perfect.', '(w)~Pw', 'The variables are x, y and z'),
]


def schematic_mix(text):
    """A message that names schematic letters in quotes (“All F are G”) and then writes a formula
    in other letters."""
    quoted = set()
    for q in re.findall(r'“([^”]*)”', text):
        quoted |= set(re.findall(r'\b([B-Z])\b', q))
    if not quoted:
        return False
    used = set(re.findall(r'([A-Z])[a-z]', re.sub(r'“[^”]*”', '', text)))
    return bool(used - quoted)


def generator_alts():
    """{sentence: accepted forms} from the generator beside the sources, when it is there."""
    path = os.path.join(S.sources_dir(), 'H_generate.py')
    if not os.path.exists(path):
        return {}
    sys.path.insert(0, S.sources_dir())
    try:
        import H_generate as G
    finally:
        sys.path.pop(0)
    return {p.sentence: p.alts for _, table in G.GROUPS for p in table}


def judged(lines, group, number, answers):
    """The marks ("Y" praised, "N" refused) of the answers typed one problem after another."""
    typed = []
    for a in answers:
        typed += [' ', a]
    page, variables = S.run_set('H', test_copy(lines, group, number), typed)
    return variables.get('$8', b'').decode('latin-1'), page


def reply(page):
    return S.reply_after_second_try(page)


def read_case(said, letters):
    """The model a case describes, read back through the letter key: (domain, names, facts,
    the answer's stated truth value), facts {(letter, individuals): value}; None when the text
    does not read as a case."""
    m = re.match(r'^Suppose (.*): your answer is (true|false), but the sentence is (true|false)\.$', said)
    if not m or m.group(2) == m.group(3):
        return None
    body, stated = m.group(1), m.group(2) == 'true'
    key = {}
    for entry in letters.split(';'):
        letter, _, meaning = entry.partition('=')
        yes, _, no = meaning.partition('/')
        key[letter] = (yes, no)
    names = {l: v[0] for l, v in key.items() if l.islower()}
    domain, aliases = [], {}
    m = re.match(r'^there (?:is just one thing|are \w+ things), (.*?): (.*)$', body)
    if m:
        listed, body = m.group(1), m.group(2)
        for part in re.split(r', | and ', listed):
            alias = re.match(r'^(.*) \(also called (.*)\)$', part)
            main = alias.group(1) if alias else part
            domain.append(main)
            if alias:
                for other in alias.group(2).split(' and '):
                    aliases[other] = main
    else:
        domain = list(dict.fromkeys(names.values()))
    # A name in the key stands for the individual of that name (or the one it is another name of).
    consts = {l: aliases.get(n, n) for l, n in names.items()}
    for n in list(consts.values()):
        if n not in domain:
            domain.append(n)
    facts, same = {}, {}
    phrases = []
    for l, (yes, no) in key.items():
        if l.isupper():
            phrases += [(yes, l, True), (no, l, False)]
    phrases.sort(key=lambda p: -len(p[0]))
    subjects = sorted(domain, key=len, reverse=True)
    for segment in body.split('; '):
        # statement letters stand alone as whole sentences
        whole = [p for p in phrases if segment == p[0]]
        if whole:
            facts[(whole[0][1], ())] = whole[0][2]
            continue
        subject = next((d for d in subjects if segment.startswith(d + ' ')), None)
        if subject is None:
            return None
        rest = segment[len(subject) + 1:]
        for piece in re.split(r', | and | but ', rest):
            # "Jo is a dancer and Kim isn’t a dancer": a part may name its own subject
            other = next((d for d in subjects if piece.startswith(d + ' ')), None)
            if other is not None:
                subject, piece = other, piece[len(other) + 1:]
            ident = re.match(r"^is(n't|n’t)? (.*)$", piece)
            if ident and ident.group(2) in domain:
                same[(subject, ident.group(2))] = not ident.group(1)
                continue
            for text, letter, value in phrases:
                if piece == text:
                    facts[(letter, (subject,))] = value
                    break
                if piece.startswith(text + ' ') and piece[len(text) + 1:] in domain:
                    facts[(letter, (subject, piece[len(text) + 1:]))] = value
                    break
            else:
                # "is a cat and a dog": a later part may drop the repeated "is"
                return None
    return domain, consts, facts, same, stated


def value(tree, domain, consts, facts, env):
    k = tree[0]
    term = lambda t: env[t] if t in env else consts.get(t, t)
    if k == 'atom':
        return facts.get((tree[1], tuple(term(t) for t in tree[2])), False)
    if k == 'eq':
        return term(tree[1]) == term(tree[2])
    if k == 'not':
        return not value(tree[1], domain, consts, facts, env)
    if k in ('all', 'some'):
        vals = (value(tree[2], domain, consts, facts, dict(env, **{tree[1]: d})) for d in domain)
        return all(vals) if k == 'all' else any(vals)
    a = value(tree[1], domain, consts, facts, env)
    b = value(tree[2], domain, consts, facts, env)
    return {'and': a and b, 'or': a or b, 'imp': (not a) or b, 'iff': a == b}[k]


def atoms(tree, acc):
    if tree[0] == 'atom':
        acc.add((tree[1], len(tree[2])))
    for part in tree[1:]:
        if isinstance(part, tuple) and part and isinstance(part[0], str) and part[0] in (
                'atom', 'eq', 'not', 'and', 'or', 'imp', 'iff', 'all', 'some'):
            atoms(part, acc)
    return acc


def case_holds(said, letters, key, answer):
    """Whether the case read from SAID makes ANSWER as true as it says and KEY the opposite,
    however the facts it leaves unsaid turn out. None when it cannot be read or checked."""
    read = read_case(said, letters)
    if read is None:
        return None
    domain, consts, facts, same, stated = read
    # "Jo is Kim": one individual under two names
    for (a, b), v in same.items():
        if v:
            domain = [d for d in domain if d != b]
            consts = {c: (a if n == b else n) for c, n in consts.items()}
            facts = {(l, tuple(a if x == b else x for x in args)): val for (l, args), val in facts.items()}
    unsaid = []
    for letter, n in atoms(key, set()) | atoms(answer, set()):
        for args in itertools.product(domain, repeat=n):
            if (letter, args) not in facts:
                unsaid.append((letter, args))
    if len(unsaid) > 14:
        return None
    for values in itertools.product((False, True), repeat=len(unsaid)):
        full = {**facts, **dict(zip(unsaid, values))}
        if value(answer, domain, consts, full, {}) != stated or value(key, domain, consts, full, {}) == stated:
            return False
    return True


def main():
    lines = S.read_lines('H')
    if lines is None:
        print('HI_translations: no set H source')
        return 0
    found = problems(lines)
    table_alts = generator_alts()
    number = 0
    qbtool = os.environ.get('QBTOOL')
    issue, unread = {}, []
    for sentence, answer, ok in ISSUE:
        issue.setdefault(sentence, []).append((answer, ok))
    for group in GROUPS:
        seen = {}
        check(len(found[group]) >= 30, 'set H group %s has %d problems (30 needed)' % (group, len(found[group])))
        for p in found[group]:
            what = 'H %s “%s”' % (p['label'], p['sentence'])
            key = p['key']
            try:
                tree = L.parse(key)
            except L.ParseError as e:
                check(False, '%s: key %s does not parse: %s' % (what, key, e))
                number += 1
                continue
            check(p['sentence'] not in seen, '%s: the same sentence as %s' % (what, seen.get(p['sentence'])))
            seen[p['sentence']] = p['label']
            for text in p.get('messages', []):
                check(not schematic_mix(text), '%s: message mixes schematic and real letters: %s' % (what, text))
            accepted = list(dict.fromkeys(p['accepted'] + table_alts.get(p['sentence'], [])))
            for alt in accepted:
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
                for v in [L.show(L.parse(a)) for a in accepted] + variants(key) + \
                        [L.show(t) for t in RW.rewrites(tree)]:
                    if v in typed:
                        continue
                    check(L.equivalent(key, v), '%s: generated variant %s is not equivalent' % (what, v))
                    typed.append(v)
                wrongs = [L.show(L.parse(w)) for w in p['wrong'][:3]]
                marks, _ = judged(lines, group, number, typed + wrongs)
                if len(marks) != len(typed) + len(wrongs):
                    check(False, '%s: the run judged %d of %d answers' % (what, len(marks), len(typed) + len(wrongs)))
                else:
                    for v, m in zip(typed, marks):
                        check(m == 'Y', '%s: taught variant %s refused' % (what, v))
                    for w, m in zip(wrongs, marks[len(typed):]):
                        check(m == 'N', '%s: distractor %s accepted' % (what, w))
                slips = [t for t in RW.mutations(tree)
                         if L.show(t) not in wrongs and not L.equivalent(key, t)][:2]
                for t in slips:
                    marks, page = judged(lines, group, number, [L.show(t)])
                    said = reply(page)
                    check(marks == 'N', '%s: slip %s accepted' % (what, L.show(t)))
                    check(said.startswith('Suppose ') and '$' not in said and
                          not re.search(r'\b[A-HJ-Z]\b', said),
                          '%s: slip %s gets no case in words: %s' % (what, L.show(t), said))
                    holds = case_holds(said, p.get('letters', ''), tree, t)
                    check(holds is not False, '%s: slip %s gets a case that is not so: %s' % (what, L.show(t), said))
                    if holds is None:
                        unread.append('%s: %s' % (what, said))
                for answer, ok in issue.pop(p['sentence'], []):
                    marks, page = judged(lines, group, number, [answer])
                    check(marks == ('Y' if ok is True else 'N'), '%s: %s %s' % (
                        what, answer, 'refused' if ok is True else 'accepted'))
                    if isinstance(ok, str):
                        check(ok in reply(page), '%s: %s gets %r' % (what, answer, reply(page)))
            number += 1
    if qbtool:
        check(not issue, 'set H has no problem %s' % ', '.join(issue))
        for text in unread:
            print('NOTE case not read back: %s' % text)
    return REPORT.finish('HI_translations')


if __name__ == '__main__':
    sys.exit(main())
