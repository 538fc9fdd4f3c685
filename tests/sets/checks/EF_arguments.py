#!/usr/bin/python3
"""Set E (propositional arguments): every problem list checked by truth tables.

Reads resources/sets/E_data.qbs (the lists each exercise draws from) and checks:
  - English, Idiomatic and Symbolic: the argument in symbols has the verdict the key gives
    (V = valid, I = invalid) by truth table; every English premise and conclusion, read back
    with the letter key, says the same as its formula in symbols; a row the explanation offers
    really has the premises true and the conclusion false, and only invalid arguments get one;
  - Find conclusion: the conclusion offered as the answer follows from the two premises, none
    of the three others does, and the row given against each makes the premises true and it
    false;
  - each exercise has at least 30 problems, distinct up to renaming of letters and order of
    premises, and no two exercises share an argument.
Prints one "FAIL ..." line per failure; exit 1 on a failure.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import EF_logic as L  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

SOURCES = os.environ.get('SOURCES', os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'resources', 'sets'))
REPORT = Report()
fail = REPORT.fail


def read_blocks():
    """Label -> {variable: list of entries} for the R: lines of each data block."""
    blocks, cur = {}, None
    with open(os.path.join(SOURCES, 'E_data.qbs'), encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            m = re.match(r'^\*(\w\w) ', line)
            if m:
                cur = blocks.setdefault(m.group(1), {})
                continue
            m = re.match(r'^R:(.)w(\.?)(.*)$', line)
            if m and cur is not None:
                cur[m.group(1)] = m.group(3).split('.') if m.group(2) else list(m.group(3))
    return blocks


class English:
    """Reads the set's English sentences back into formulas, given the letter key."""

    def __init__(self, keylines):
        self.atoms = {}
        for part in re.split(r',\s+', ' '.join(keylines)):
            m = re.match(r'^([A-Z]) = (.+?),?$', part.strip())
            if m:
                self.atoms[m.group(2)] = m.group(1)

    def literal(self, s):
        low = lambda t: t[:1].lower() + t[1:]
        for text, letter in self.atoms.items():
            if low(text) == low(s):
                return letter
            if self.negate(text) and low(self.negate(text)) == low(s):
                return (L.NOT, letter)
        raise ValueError('unknown sentence %r' % s)

    @staticmethod
    def negate(s):
        words = s.split(' ')
        for i, w in enumerate(words):
            if w in ('is', 'are'):
                return ' '.join(words[:i] + [w + 'n’t'] + words[i + 1:])
        # a verb in the third person: "X sings" -> "X doesn't sing"
        for i in range(len(words) - 1, 0, -1):
            w = words[i]
            if w.endswith('es') and w[:-2].endswith(('sh', 'ch', 'ss', 'x', 'z')) or w == 'goes':
                base = w[:-2]
            elif w.endswith('s'):
                base = w[:-1]
            else:
                continue
            return ' '.join(words[:i] + ['doesn’t', base] + words[i + 1:])
        return None

    def inner(self, s):
        m = re.match(r'^either (.+) or (.+)$', s)
        if m:
            return (L.OR, self.inner(m.group(1)), self.inner(m.group(2)))
        if ' and ' in s:
            a, b = s.split(' and ', 1)
            return (L.AND, self.literal(a), self.inner(b))
        return self.literal(s)

    def read(self, s):
        if s[:1].isupper() and not any(s.startswith(t) for t in self.atoms if t[:1].isupper()) and \
                not any(s.startswith(self.negate(t) or '@') for t in self.atoms if t[:1].isupper()):
            s = s[0].lower() + s[1:]
        pats = [
            (r'^it isn’t true that both (.+) and (.+)$', lambda a, b: (L.NOT, (L.AND, self.inner(a), self.inner(b)))),
            (r'^it isn’t true that either (.+) or (.+)$', lambda a, b: (L.NOT, (L.OR, self.inner(a), self.inner(b)))),
            (r'^it isn’t true that if (.+), then (.+)$', lambda a, b: (L.NOT, (L.IF, self.inner(a), self.inner(b)))),
            (r'^if (.+), then (.+)$', lambda a, b: (L.IF, self.inner(a), self.inner(b))),
            (r'^either (.+) or (.+)$', lambda a, b: (L.OR, self.inner(a), self.inner(b))),
            (r'^(.+) if and only if (.+)$', lambda a, b: (L.IFF, self.inner(a), self.inner(b))),
            (r'^(.+) just in case (.+)$', lambda a, b: (L.IFF, self.inner(a), self.inner(b))),
            (r'^(.+) only if (.+)$', lambda a, b: (L.IF, self.inner(a), self.inner(b))),
            (r'^(.+), provided that (.+)$', lambda a, b: (L.IF, self.inner(b), self.inner(a))),
            (r'^(.+) if (.+)$', lambda a, b: (L.IF, self.inner(b), self.inner(a))),
            (r'^(.+) unless (.+)$', lambda a, b: (L.OR, self.inner(a), self.inner(b))),
            (r'^(.+), and (.+)$', lambda a, b: (L.AND, self.inner(a), self.inner(b))),
            (r'^(.+), but (.+)$', lambda a, b: (L.AND, self.inner(a), self.inner(b))),
        ]
        for pat, build in pats:
            m = re.match(pat, s)
            if m:
                return build(m.group(1), m.group(2))
        return self.literal(s)


def split_argument(text):
    prem, concl = text.split('∴')
    return [L.parse(p) for p in prem.split(',') if p.strip()], L.parse(concl)


def rows_offered(lines):
    for line in lines:
        m = re.match(r'^Row  (.+?):  premises true', line)
        if m:
            yield {k: v == '1' for k, v in re.findall(r'([A-Z]) = ([01])', m.group(1))}


def check_verdicts(label, data, english, seen_all):
    n = len(data['S'])
    distinct = set()
    for i in range(n):
        where = '%s problem %d' % (label, i)
        try:
            prems, concl = split_argument(data['S'][i])
        except ValueError as e:
            fail('%s: %s' % (where, e))
            continue
        row = L.counterexample(prems, concl)
        if data['R'][i] != ('I' if row else 'V'):
            fail('%s: the key says %s but the truth table says %s' % (where, data['R'][i], 'I' if row else 'V'))
        if data['O'][i] != ('invalid' if row else 'valid'):
            fail('%s: the verdict word %r is wrong' % (where, data['O'][i]))
        if int(data['U'][i]) != len(prems):
            fail('%s: %s premises counted, %d given' % (where, data['U'][i], len(prems)))
        expl = [data[c][i] for c in 'EFGHI'][:int(data['N'][i])]
        offered = list(rows_offered(expl))
        if not row and offered:
            fail('%s: a valid argument gets a refuting row' % where)
        if row and not offered:
            fail('%s: an invalid argument gets no refuting row' % where)
        for r in offered:
            if not (all(L.value(p, r) for p in prems) and not L.value(concl, r)):
                fail('%s: the row %s does not refute the argument' % (where, r))
        if english:
            reader = English([data['K'][i], data['L'][i]])
            texts = [data[c][i] for c in 'ABC'][:len(prems)] + [data['D'][i]]
            for text, formula in zip(texts, prems + [concl]):
                try:
                    read = reader.read(text)
                except ValueError as e:
                    fail('%s: %r: %s' % (where, text, e))
                    continue
                if not L.equivalent(read, formula):
                    fail('%s: %r reads as %s, not %s' % (where, text, L.show(read), L.show(formula)))
            keyed = set(reader.atoms.values())
            used = set().union(*[L.letters(f) for f in prems + [concl]])
            if keyed != used:
                fail('%s: the key lists %s but the argument uses %s' % (where, sorted(keyed), sorted(used)))
        key = canonical(prems, concl)
        if key in distinct:
            fail('%s: the same argument as an earlier one, up to renaming' % where)
        distinct.add(key)
        if key in seen_all:
            fail('%s: the same argument as in exercise %s' % (where, seen_all[key]))
        seen_all.setdefault(key, label)
    if len(distinct) < 30:
        fail('%s: only %d distinct problems' % (label, len(distinct)))
    return len(distinct)


def canonical(prems, concl):
    import itertools
    best = None
    for order in itertools.permutations(prems):
        names, texts = {}, []
        for f in list(order) + [concl]:
            t = L.show(f)
            for c in t:
                if 'A' <= c <= 'Z' and c not in names:
                    names[c] = chr(97 + len(names))
            texts.append(''.join(names.get(c, c) for c in t))
        if best is None or tuple(texts) < best:
            best = tuple(texts)
    return best


def check_find(data, seen_all):
    n = len(data['S'])
    distinct = set()
    for i in range(n):
        where = 'Find conclusion problem %d' % i
        reader = English([data['K'][i], data['L'][i]])
        try:
            prems = [reader.read(data['A'][i]), reader.read(data['B'][i])]
            options = [reader.read(data[v][i]) for v in 'abcd']
            sprems, sconcl = split_argument(data['S'][i])
        except ValueError as e:
            fail('%s: %s' % (where, e))
            continue
        if not all(L.equivalent(a, b) for a, b in zip(prems, sprems)) or not L.equivalent(options[0], sconcl):
            fail('%s: the symbols do not match the English' % where)
        if not L.entails(prems, options[0]):
            fail('%s: the answer %r does not follow' % (where, data['a'][i]))
        for v, reason, option in zip('bcd', 'EFG', options[1:]):
            if L.entails(prems, option):
                fail('%s: the distractor %r follows' % (where, data[v][i]))
            for r in rows_offered([data[reason][i]]):
                if not (all(L.value(p, r) for p in prems) and not L.value(option, r)):
                    fail('%s: the row against %r does not refute it' % (where, data[v][i]))
            if not list(rows_offered([data[reason][i]])):
                fail('%s: no row given against %r' % (where, data[v][i]))
        if len(set(L.show(o) for o in options)) < 4:
            fail('%s: two options are the same' % where)
        key = canonical(prems, options[0])
        if key in distinct:
            fail('%s: the same problem as an earlier one, up to renaming' % where)
        distinct.add(key)
    if len(distinct) < 30:
        fail('Find conclusion: only %d distinct problems' % len(distinct))
    return len(distinct)


blocks = read_blocks()
seen = {}
for label, name, english in (('DE', 'English', True), ('DI', 'Idiomatic', True), ('DS', 'Symbolic', False)):
    if label not in blocks:
        fail('no problem list %s' % label)
        continue
    print('%s: %d distinct arguments' % (name, check_verdicts(name, blocks[label], english, seen)))
if 'DF' in blocks:
    print('Find conclusion: %d distinct problems' % check_find(blocks['DF'], seen))
else:
    fail('no problem list DF')
print('EF_arguments: %d failures' % REPORT.failed)
sys.exit(REPORT.exit_code())
