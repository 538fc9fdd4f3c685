"""Writes resources/sets/E_data.qbs, the problem lists of set E, from the arguments below.

Not a check (not executable): run it by hand after changing the arguments, then run the checks.
   /usr/bin/python3 tests/sets/checks/EF_make_E.py
Each argument is written with the letters A, B, C, D standing for simple sentences; a problem
gives them sentences (and signs) of its own. Verdicts, refuting rows and the shortcut-method
explanations are worked out here by truth table; EF_arguments.py checks them again from the
written set text.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import EF_logic as L  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'resources', 'sets', 'E_data.qbs')

# Simple sentences: letter, true form, false form. No "." or ":" or "$" or "#" or "~" inside.
ATOMS = [
    ('A', 'the alarm rings', 'the alarm doesn’t ring'),
    ('B', 'the bus is late', 'the bus isn’t late'),
    ('C', 'Carla cooks', 'Carla doesn’t cook'),
    ('E', 'Eli swims', 'Eli doesn’t swim'),
    ('F', 'the ferry runs', 'the ferry doesn’t run'),
    ('G', 'the garden floods', 'the garden doesn’t flood'),
    ('H', 'Hugo wins', 'Hugo doesn’t win'),
    ('J', 'Jana is at home', 'Jana isn’t at home'),
    ('K', 'the kettle is on', 'the kettle isn’t on'),
    ('L', 'the lamp is lit', 'the lamp isn’t lit'),
    ('M', 'the market opens', 'the market doesn’t open'),
    ('N', 'Nina paints', 'Nina doesn’t paint'),
    ('P', 'the printer works', 'the printer doesn’t work'),
    ('Q', 'the quiz is hard', 'the quiz isn’t hard'),
    ('S', 'it snows', 'it doesn’t snow'),
    ('T', 'Tariq travels', 'Tariq doesn’t travel'),
    ('U', 'the umpire whistles', 'the umpire doesn’t whistle'),
    ('Y', 'the yacht sails', 'the yacht doesn’t sail'),
    ('Z', 'the zoo closes', 'the zoo doesn’t close'),
]
ATOM = {a[0]: a for a in ATOMS}

# Argument forms: premises and conclusion over A..D, and a name when the form has one.
VALID = [
    (['(A>B)', 'A'], 'B', 'modus ponens:  an IF-THEN with its first part true'),
    (['(A>B)', '~B'], '~A', 'modus tollens:  an IF-THEN with its second part false'),
    (['(A|B)', '~A'], 'B', 'an OR with one part false:  the other part is true'),
    (['~(A&B)', 'A'], '~B', 'a NOT-BOTH with one part true:  the other is false'),
    (['(A>B)', '(B>C)'], '(A>C)', 'a chain of IF-THENs'),
    (['(A|B)', '(A>C)', '(B>C)'], 'C', 'a dilemma:  either way the result is the same'),
    (['(A>B)', '(A>C)'], '(A>(B&C))', None),
    (['(A>B)', '~B', '(A|C)'], 'C', None),
    (['(A#B)', '~A'], '~B', 'an IF-AND-ONLY-IF:  its parts have the same value'),
    (['(A>(B&C))', '~C'], '~A', None),
    (['((A&B)>C)', 'A', '~C'], '~B', None),
    (['(A>B)', '(~A>B)'], 'B', 'a dilemma:  either way the result is the same'),
    (['(A|B)', '(A>C)', '~C'], 'B', None),
    (['~(A&B)', '(C>A)', 'B'], '~C', None),
    (['((A|B)>C)', 'B'], 'C', None),
    (['(A>B)', '(B>C)', '~C'], '~A', None),
    (['(A#B)', '(B|C)', '~C'], 'A', None),
]
INVALID = [
    (['(A>B)', 'B'], 'A', 'affirming the consequent:  the first part is left open'),
    (['(A>B)', '~A'], '~B', 'denying the antecedent:  the second part is left open'),
    (['(A|B)', 'A'], '~B', 'an OR read as “not both”:  both parts may be true'),
    (['~(A&B)', '~A'], 'B', 'a NOT-BOTH read as an OR:  both parts may be false'),
    (['(A>B)', '(A>C)'], '(B>C)', None),
    (['(A>C)', '(B>C)', 'C'], 'A', 'affirming the consequent'),
    (['(A>B)'], '(B>A)', 'the converse of an IF-THEN, which doesn’t follow from it'),
    (['(A>B)', '(B>C)', '~A'], '~C', 'denying the antecedent'),
    (['(A|B)', '(A>C)'], 'C', None),
    (['((A&B)>C)', '~C'], '~A', None),
    (['(A>(B|C))', 'A', 'B'], '~C', 'an OR read as “not both”:  both parts may be true'),
    (['(A>B)', '(B#C)', 'C'], 'A', 'affirming the consequent'),
    (['(A>B)', '(C>B)'], '(A>C)', None),
    (['~(A&B)', '(C>A)'], '~C', None),
    (['(A|B)', '(B>C)'], '(A>~C)', None),
]


def render(t, atoms, idiom=None):
    """English for a formula over letters (or denied letters), at most one binary inside another."""
    def lit(x):
        if isinstance(x, str):
            return atoms[x][1]
        if x[0] == L.NOT and isinstance(x[1], str):
            return atoms[x[1]][2]
        return None

    def inner(x):
        s = lit(x)
        if s is not None:
            return s
        op = x[0]
        if op == L.AND:
            return '%s and %s' % (inner(x[1]), inner(x[2]))
        if op == L.OR:
            return 'either %s or %s' % (inner(x[1]), inner(x[2]))
        raise ValueError('too deep: %s' % L.show(x))

    s = lit(t)
    if s is not None:
        return s
    op = t[0]
    if op == L.NOT:
        b = t[1]
        if b[0] == L.AND:
            return 'it isn’t true that both %s and %s' % (inner(b[1]), inner(b[2]))
        if b[0] == L.OR:
            return 'it isn’t true that either %s or %s' % (inner(b[1]), inner(b[2]))
        if b[0] == L.IF:
            return 'it isn’t true that if %s, then %s' % (inner(b[1]), inner(b[2]))
        raise ValueError('no English for %s' % L.show(t))
    a, b = t[1], t[2]
    if op == L.IF:
        if idiom == 'if':
            return '%s if %s' % (inner(b), inner(a))
        if idiom == 'onlyif' and lit(a) and lit(b):
            return '%s only if %s' % (inner(a), inner(b))
        if idiom == 'provided':
            return '%s, provided that %s' % (inner(b), inner(a))
        if idiom == 'unless' and lit(a) and not isinstance(a, str):
            return '%s unless %s' % (inner(b), atoms[a[1]][1])
        if idiom == 'notunless' and lit(a) and lit(b) and isinstance(a, str) and isinstance(b, str):
            return '%s unless %s' % (atoms[a][2], atoms[b][1])
        return 'if %s, then %s' % (inner(a), inner(b))
    if op == L.OR:
        if idiom == 'unless' and lit(a) and lit(b):
            return '%s unless %s' % (inner(a), inner(b))
        return 'either %s or %s' % (inner(a), inner(b))
    if op == L.AND:
        if idiom == 'but':
            return '%s, but %s' % (inner(a), inner(b))
        return '%s, and %s' % (inner(a), inner(b))
    if op == L.IFF:
        if idiom == 'justin':
            return '%s just in case %s' % (inner(a), inner(b))
        return '%s if and only if %s' % (inner(a), inner(b))
    raise ValueError(L.show(t))


IDIOM_NOTE = {
    'if': '“X if Y” is  (Y ⊃ X):  the part after “if” is the if-part',
    'onlyif': '“X only if Y” is  (X ⊃ Y):  “only if” brings in the then-part',
    'provided': '“X, provided that Y” is  (Y ⊃ X)',
    'unless': '“X unless Y” is  (X ∨ Y):  if not Y, then X',
    'notunless': '“Not X unless Y” is  (∼X ∨ Y),  the same as  (X ⊃ Y)',
    'but': '“But” is an AND:  (X ⋅ Y)',
    'justin': '“X just in case Y” means X exactly when Y:  (X ≡ Y)',
}


def idioms_for(t):
    if isinstance(t, str) or t[0] == L.NOT:
        return []
    op = t[0]
    simple = lambda x: isinstance(x, str) or (x[0] == L.NOT and isinstance(x[1], str))
    if op == L.IF:
        out = ['if', 'provided']
        if simple(t[1]) and simple(t[2]):
            out.append('onlyif')
            if isinstance(t[1], str) and isinstance(t[2], str):
                out.append('notunless')
        if simple(t[1]) and not isinstance(t[1], str):
            out.append('unless')
        return out
    if op == L.OR:
        return ['unless'] if simple(t[1]) and simple(t[2]) else []
    if op == L.AND:
        return ['but']
    if op == L.IFF:
        return ['justin']
    return []


SYM = {'~': '∼', '&': '⋅', '|': '∨', '>': '⊃', '#': '≡'}


def sym(t):
    """The page form: blanks around binary connectives."""
    if isinstance(t, str):
        return t
    if t[0] == L.NOT:
        return '∼' + sym(t[1])
    return '(%s %s %s)' % (sym(t[1]), SYM[t[0]], sym(t[2]))


def substitute(t, m):
    """Replace letters by letters or denied letters (m maps a letter to (letter, denied))."""
    if isinstance(t, str):
        new, neg = m[t]
        return L.contradictory(new) if neg else new
    if t[0] == L.NOT:
        inner = substitute(t[1], m)
        return L.contradictory(inner)
    return (t[0], substitute(t[1], m), substitute(t[2], m))


def row_text(row, names):
    return ', '.join('%s = %d' % (n, 1 if row[n] else 0) for n in names)


def shortcut(prems, concl):
    """Lines explaining the shortcut test: the values forced by a false conclusion and true
    premises, and where they clash (valid) or the row they give (invalid)."""
    forced = {}
    steps = []
    goals = [(concl, False, 'conclusion false')] + [(p, True, 'premise %d true' % (i + 1)) for i, p in enumerate(prems)]
    clash = None
    changed = True
    while changed and clash is None:
        changed = False
        for f, want, label in goals:
            free = sorted(L.letters(f) - set(forced))
            sats = []
            for vals in __import__('itertools').product((True, False), repeat=len(free)):
                row = dict(forced)
                row.update(zip(free, vals))
                if L.value(f, row) == want:
                    sats.append(dict(zip(free, vals)))
            if not sats:
                clash = label
                break
            new = [n for n in free if all(s[n] == sats[0][n] for s in sats)]
            if new:
                for n in new:
                    forced[n] = sats[0][n]
                steps.append('%s gives %s' % (label.capitalize() if not steps else label,
                                              ',  '.join('%s = %d' % (n, 1 if forced[n] else 0) for n in new)))
                changed = True
    return steps, clash, forced


def wrap(parts, width=70, sep=';  '):
    lines, cur = [], ''
    for p in parts:
        add = p if not cur else cur + sep + p
        if len(add) > width and cur:
            lines.append(cur + sep.rstrip())
            cur = p
        else:
            cur = add
    if cur:
        lines.append(cur)
    return lines


# A list item can't hold ".", the list separator: a sentence ends with the template $z, which
# the script sets to "." and the list choice expands.
STOP = '$z'


def full(line):
    """The line with its full stop, unless the sentence goes on to the next line."""
    return line if line.endswith((';', ',')) else line + STOP


def explain(prems, concl, valid, name):
    names = sorted(set().union(*[L.letters(f) for f in prems + [concl]]))
    steps, clash, forced = shortcut(prems, concl)
    lines = []
    if valid:
        if clash:
            lines = wrap(steps + ['then %s is impossible' % clash])
            lines.append('No row has the premises true and the conclusion false:  valid')
        else:
            lines = wrap(steps) + ['Both values of the letters left make a premise false:  valid']
    else:
        row = L.counterexample(prems, concl)
        lines = wrap(steps) if steps else []
        lines.append('Row  %s:  premises true, conclusion false:  invalid' % row_text(row, names))
    if name:
        lines.append('This is ' + name)
    for l in lines:
        assert '.' not in l and len(l) <= 71, l
    return [full(l) for l in lines]


def make_arguments(rng, forms, count, letters_pool, allow_neg, need_idiom=False, seen=None):
    """COUNT arguments distinct up to renaming, from the forms with letters and signs varied
    (and from the arguments in SEEN, which other exercises use)."""
    out = []
    seen = set() if seen is None else seen
    tries = 0
    while len(out) < count and tries < 20000:
        tries += 1
        prem_s, concl_s, name = rng.choice(forms)
        prems = [L.parse(p) for p in prem_s]
        concl = L.parse(concl_s)
        used = sorted(set().union(*[L.letters(f) for f in prems + [concl]]))
        chosen = rng.sample(letters_pool, len(used))
        m = {u: (c, allow_neg and rng.random() < 0.35) for u, c in zip(used, chosen)}
        p2 = [substitute(p, m) for p in prems]
        c2 = substitute(concl, m)
        rng.shuffle(p2)
        key = L.canonical(p2) + ('|',) + L.canonical([c2])
        key = (L.canonical(p2), tuple(L.show(x) for x in [c2]))
        canon = L.canonical(p2 + [c2])
        # distinct up to renaming and premise order: the conclusion keeps its place
        ck = canon_key(p2, c2)
        if ck in seen or (need_idiom and not any(idioms_for(p) for p in p2)):
            continue
        if english_too_long(p2 + [c2]):
            continue
        seen.add(ck)
        out.append((p2, c2, name))
    return out


def english_too_long(formulas):
    """Sentences longer than a page line leaves room for (with the idioms' longer forms too)."""
    try:
        for f in formulas:
            for idiom in [None] + idioms_for(f):
                if len(render(f, ATOM, idiom)) > 64:
                    return True
    except ValueError:
        return True
    return False


def canon_key(prems, concl):
    import itertools
    best = None
    for order in itertools.permutations(prems):
        names = {}
        texts = []
        for f in list(order) + [concl]:
            t = L.show(f)
            for c in t:
                if 'A' <= c <= 'Z' and c not in names:
                    names[c] = chr(97 + len(names))
            texts.append(''.join(names.get(c, c) for c in t))
        k = tuple(texts)
        if best is None or k < best:
            best = k
    return best


def cap(s):
    return s[0].upper() + s[1:]


def key_lines(letters_used):
    parts = ['%s = %s' % (n, ATOM[n][1]) for n in letters_used]
    return wrap(parts, 70, ',   ')


def rlist(var, sel, items):
    for it in items:
        it = it[:-len(STOP)] if it.endswith(STOP) else it
        assert '.' not in it and '$' not in it and '#' not in it and '~' not in it and '\n' not in it, it
    return 'R:%s%s.%s' % (var, sel, '.'.join(items))


def emit_verdict_exercise(label, args, english, idiom_mode, rng):
    """Lists for EE, EI and ES: premises, conclusion, key, symbols, verdict and explanation."""
    fields = {c: [] for c in 'ABCDKLSROEFGHI'}
    counts_u, counts_n = '', ''
    for prems, concl, name in args:
        names = sorted(set().union(*[L.letters(f) for f in prems + [concl]]))
        valid = L.counterexample(prems, concl) is None
        lines = explain(prems, concl, valid, name)
        notes = []
        if english:
            texts = []
            for p in prems:
                idiom = None
                if idiom_mode:
                    options = idioms_for(p)
                    if options:
                        idiom = rng.choice(options)
                        note = full(IDIOM_NOTE[idiom])
                        if note not in notes:
                            notes.append(note)
                texts.append(cap(render(p, ATOM, idiom)))
            ctext = cap(render(concl, ATOM, None))
            if idiom_mode and not notes:
                raise ValueError('no idiom in %s' % [L.show(p) for p in prems])
            keys = key_lines(names)
        else:
            texts = [',   '.join(sym(p) for p in prems) + '   ∴   ' + sym(concl)]
            ctext = ''
            keys = ['Make the conclusion false and the premises true:  is there such a row?']
        all_lines = notes + lines
        if len(all_lines) > 5:
            all_lines = notes[:5 - len(lines)] + lines if len(lines) < 5 else lines[:5]
        while len(texts) < 3:
            texts.append('')
        keys = keys + [''] * (2 - len(keys))
        assert len(keys) == 2, keys
        fields['A'].append(texts[0])
        fields['B'].append(texts[1])
        fields['C'].append(texts[2])
        fields['D'].append(ctext)
        fields['K'].append(keys[0])
        fields['L'].append(keys[1])
        fields['S'].append(',   '.join(sym(p) for p in prems) + '   ∴   ' + sym(concl))
        fields['R'].append('V' if valid else 'I')
        fields['O'].append('valid' if valid else 'invalid')
        padded = all_lines + [''] * (5 - len(all_lines))
        for c, l in zip('EFGHI', padded):
            fields[c].append(l)
        counts_u += str(len(prems))
        counts_n += str(len(all_lines))
    out = ['*' + label + ' C:x%d' % len(args), 'k:w'] if False else []
    for c in 'ABCDKLSROEFGHI':
        out.append(rlist(c, 'w', fields[c]))
    out.append('R:Uw' + counts_u)
    out.append('R:Nw' + counts_n)
    return out


def emit_find_exercise(rng, count):
    """Lists for EF: two premises, the conclusion that follows and three that don't."""
    forms = [
        (['(A>B)', 'A'], 'B', ['~B', '(A&~B)', '~A']),
        (['(A>B)', '~B'], '~A', ['A', 'B', '(A|B)']),
        (['(A>B)', '(B>C)'], '(A>C)', ['(C>A)', '(~A>~C)', 'C']),
        (['(A|B)', '~A'], 'B', ['A', '~B', '(A&B)']),
        (['~(A&B)', 'A'], '~B', ['B', '~A', '(A>B)']),
        (['(A#B)', 'B'], 'A', ['~A', '(A&~B)', '~B']),
        (['((A&B)>C)', '~C'], '~(A&B)', ['~A', '~B', '~(A|B)']),
        (['(A>(B&C))', '~B'], '~A', ['A', '~C', 'C']),
        (['(A|B)', '(A>C)'], '(B|C)', ['C', '(B&C)', '(A|C)'][0:1] + ['(B&C)', '~A']),
        (['(A>B)', '(A>C)'], '(A>(B&C))', ['(B>C)', '(A&B)', '(B&C)']),
        (['(A>C)', '(B>C)'], '((A|B)>C)', ['(C>(A|B))', '(A|B)', '((A&B)&C)']),
        (['(A|B)', '~(A&B)'], '(A>~B)', ['(A>B)', '(A&B)', '(~A>~B)']),
    ]
    out, seen = [], set()
    tries = 0
    while len(out) < count and tries < 20000:
        tries += 1
        prem_s, concl_s, bad_s = rng.choice(forms)
        prems = [L.parse(p) for p in prem_s]
        concl = L.parse(concl_s)
        bads = [L.parse(b) for b in bad_s]
        used = sorted(set().union(*[L.letters(f) for f in prems + [concl] + bads]))
        chosen = rng.sample([a[0] for a in ATOMS], len(used))
        m = {u: (c, rng.random() < 0.3) for u, c in zip(used, chosen)}
        p2 = [substitute(p, m) for p in prems]
        c2 = substitute(concl, m)
        b2 = [substitute(b, m) for b in bads]
        ck = canon_key(p2, c2)
        if ck in seen:
            continue
        try:
            texts = [cap(render(f, ATOM)) for f in p2 + [c2] + b2]
        except ValueError:
            continue
        if any(len(t) > 64 for t in texts):
            continue
        seen.add(ck)
        rng.shuffle(p2)
        out.append((p2, c2, b2))
    fields = {c: [] for c in 'ABabcdEFGKLS'}
    for p2, c2, b2 in out:
        names = sorted(set().union(*[L.letters(f) for f in p2 + [c2] + b2]))
        fields['A'].append(cap(render(p2[0], ATOM)))
        fields['B'].append(cap(render(p2[1], ATOM)))
        fields['a'].append(cap(render(c2, ATOM)))
        for v, b in zip('bcd', b2):
            fields[v].append(cap(render(b, ATOM)))
        for v, b in zip('EFG', b2):
            row = L.counterexample(p2, b)
            assert row is not None
            used = sorted(set().union(*[L.letters(f) for f in p2 + [b]]))
            fields[v].append(full('Row  %s:  premises true, this conclusion false' % row_text(row, used)))
        keys = key_lines(names) + ['']
        fields['K'].append(keys[0])
        fields['L'].append(keys[1])
        fields['S'].append(',   '.join(sym(p) for p in p2) + '   ∴   ' + sym(c2))
    lines = []
    for c in 'ABabcdEFGKLS':
        for t in fields[c]:
            assert len(t.replace(STOP, '.')) <= 72, t
        lines.append(rlist(c, 'w', fields[c]))
    return lines, len(out)


def main():
    rng = random.Random(20261213)
    n = 32
    letters = [a[0] for a in ATOMS]
    text = ['# Problem lists of set E, written by tests/sets/checks/EF_make_E.py (do not edit by hand).']
    text = []
    seen = set()
    ee = make_arguments(rng, VALID[:10] + INVALID[:9], n, letters, True, seen=seen)
    ei = make_arguments(rng, VALID + INVALID, n, letters, True, need_idiom=True, seen=seen)
    es = make_arguments(rng, VALID[4:] + INVALID[4:], n, letters[:8], True, seen=seen)
    text.append('*DE C:x%d' % len(ee))
    text += emit_verdict_exercise('DE', ee, True, False, rng)
    text.append('e:')
    text.append('*DI C:x%d' % len(ei))
    text += emit_verdict_exercise('DI', ei, True, True, rng)
    text.append('e:')
    text.append('*DS C:x%d' % len(es))
    text += emit_verdict_exercise('DS', es, False, False, rng)
    text.append('e:')
    ef_lines, nf = emit_find_exercise(rng, n)
    text.append('*DF C:x%d' % nf)
    text += ef_lines
    text.append('e:')
    with open(OUT, 'w', encoding='utf-8') as f:
        f.write('\n'.join(text) + '\n')
    print('wrote %s: %d %d %d %d problems' % (OUT, len(ee), len(ei), len(es), nf))


if __name__ == '__main__':
    main()
