#!/usr/bin/env python3
"""Self-test of the shared logic library tests/sets/logic, and what it shows about the engine.

1. The notation: the three spellings of a formula give one tree; malformed texts are refused.
2. Known valid and invalid arguments per logic (the table below; each case says why).
3. The model search against plain truth tables on random propositional arguments.
4. The proof checks catch faults: a proof page from `qbtool prove` with a line changed, a
   refutation box with a fact flipped and a verdict turned round must each fail.
5. proofs_semantic.py on a small set source of its own finds its arguments and catches the
   issue 16 argument while the engine gets it wrong.
6. Engine verdicts on generated arguments whose verdict the library knows. An argument in
   KNOWN_ENGINE_FAULTS that the engine still gets wrong prints a "KNOWN" line (the fault is
   reported in its issue and fixed elsewhere); once the engine gets it right it prints
   "FIXED" and the entry should go. Any other wrong verdict fails.
Env QBTOOL names qbtool; without it parts 4 and 5 are skipped. Exit 1 on a failure.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import logic as L  # noqa: E402
from logic import proofs  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))

# (premises, conclusion, valid?, system) -- typed keys; the comment says why.
CASES = [
    # Propositional
    (['(A>B)', 'A'], 'B', True, 'S5'),            # modus ponens
    (['(A>B)', 'B'], 'A', False, 'S5'),           # affirming the consequent: A false, B true
    (['(A>B)', '~A'], '~B', False, 'S5'),         # denying the antecedent
    (['(A|B)', '~A'], 'B', True, 'S5'),           # disjunctive syllogism
    (['~(A&B)'], '(~A|~B)', True, 'S5'),          # De Morgan
    ([], '(((A>B)>A)>A)', True, 'S5'),            # Peirce's law
    (['(A#B)', '(B#C)'], '(A#C)', True, 'S5'),    # the biconditional is transitive
    # Quantificational, monadic
    (['(x)(Fx>Gx)', '(!x)Fx'], '(!x)Gx', True, 'S5'),
    (['(!x)Fx', '(!x)Gx'], '(!x)(Fx&Gx)', False, 'S5'),   # two individuals: one F, one G
    (['(x)(Fx|Gx)'], '((x)Fx|(x)Gx)', False, 'S5'),       # a is F only, b is G only
    (['~(x)Fx'], '(!x)~Fx', True, 'S5'),
    # Relations: the order of quantifiers
    (['(!x)(y)Lxy'], '(y)(!x)Lxy', True, 'S5'),
    (['(y)(!x)Lxy'], '(!x)(y)Lxy', False, 'S5'),          # L a cycle on two individuals
    (['(x)(y)(Lxy>Lyx)', 'Lab'], 'Lba', True, 'S5'),
    (['(x)(y)(z)((Lxy&Lyz)>Lxz)', '(x)~Lxx'], '(x)(y)(Lxy>~Lyx)', True, 'S5'),  # strict order
    # Valid in every finite model (a serial transitive relation loops back), invalid only with
    # endlessly many individuals: the bound cannot see that, and the strategy loops on it.
    (['(x)(!y)Lxy', '(x)(y)(z)((Lxy&Lyz)>Lxz)'], '(!x)Lxx', True, 'S5'),
    # Issue 16: one x bears L to everyone, so to a and to b
    (['(!x)(y)Lxy', '(y)Lyy'], '(!x)(Lxa&Lxb)', True, 'S5'),
    # Identity
    (['a=b', 'Fa'], 'Fb', True, 'S5'),
    (['Fa', '~Fb'], '~a=b', True, 'S5'),
    (['(x)(y)x=y'], '(Fa>Fb)', True, 'S5'),
    ([], '(!x)(y)(Fy>x=y)', False, 'S5'),                # two individuals, both F
    (['(!x)(!y)~x=y'], '(!x)(!y)(!z)(~x=y&(~x=z&~y=z))', False, 'S5'),  # exactly two
    (['(!x)(Fx&(y)(Fy>x=y))', 'Fa', 'Fb'], 'a=b', True, 'S5'),          # "exactly one F"
    # Modal, S5 (the proof rules' system)
    (['[(A>B)', '<A'], '<B', True, 'S5'),
    (['<A', '<B'], '<(A&B)', False, 'S5'),                # A and B in different worlds
    ([], '(<[A>[A)', True, 'S5'),
    (['[(A|B)'], '([A|[B)', False, 'S5'),
    (['(A>[B)', 'A'], '[B', True, 'S5'),
    (['[(A>B)', 'A'], '[B', False, 'S5'),                 # necessity of the consequence only
    # Modal with restricted travel: which system validates which law
    ([], '(<<A><A)', True, 'S4'),                         # transitivity
    ([], '(<<A><A)', False, 'T'),
    ([], '(A>[<A)', True, 'B'),                           # symmetry
    ([], '(A>[<A)', False, 'S4'),
    ([], '([A>A)', True, 'T'),                            # reflexivity
    ([], '([A>A)', False, 'K'),
    ([], '(<A>[<A)', False, 'B'),                         # only S5 has it
    # Quantified modal (one domain for all worlds)
    (['(x)[Fx'], '[(x)Fx', True, 'S5'),
    (['<(!x)Fx'], '(!x)<Fx', True, 'S5'),
    (['(!x)<Fx'], '<(!x)Fx', True, 'S5'),
    (['<(x)Fx'], '(x)<Fx', True, 'S5'),
    (['(x)<Fx'], '<(x)Fx', False, 'S5'),                  # a is F in one world, b in another
    # Deontic with imperatives
    (['OA_'], 'RA_', True, 'S5'),                         # ought implies all right
    (['OA_'], 'A_', True, 'S5'),                          # do what you ought (prescriptivity)
    (['RA_'], 'A_', False, 'S5'),
    (['O(A_&B_)'], 'OA_', True, 'S5'),
    (['OA_', 'OB_'], 'O(A_&B_)', True, 'S5'),
    (['RA_', 'RB_'], 'R(A_&B_)', False, 'S5'),            # different deontic worlds
    (['~<A'], '~OA_', True, 'S5'),                        # Kant's law: ought implies can
    (['O(A>B_)', 'A'], 'OB_', True, 'S5'),                # indicative transfer
    (['(A>OB_)'], 'O(A>B_)', True, 'S5'),
    (['O(A|B_)'], '(A|OB_)', True, 'S5'),                 # facts are the same in deontic worlds
    # Belief
    (['u_:(A&B)'], 'u_:A', True, 'S5'),
    (['u_:A', 'u_:B'], 'u_:(A&B)', True, 'S5'),
    (['u_:A'], 'A', False, 'S5'),                         # what is to be believed may be false
    (['u_:A'], '~u_:~A', True, 'S5'),                     # a belief world always exists
    (['u:A'], 'u:(A|B)', False, 'S5'),                    # what one believes is a bare fact
    (['u:A', '~u:A'], 'B', True, 'S5'),
    # "u:A" (you believe A) is an indicative: deontic worlds share it with their base, so an
    # ought on descriptive beliefs binds the actual ones (the imperative u_:A is what may differ).
    (['O~(u:A&~u:B)', '~u:B'], 'O~u:A', True, 'S5'),
    (['O~(u_:A&~u_:B)', '~u_:B'], '~u_:A', True, 'S5'),   # the actual world is a deontic world
    (['O~(u_:A&~u_:B)', 'u_:A'], 'Ou_:B', False, 'S5'),   # ... and its own imperatives may differ
]

# Same formula, three spellings.
SPELLINGS = [
    ('(∃x)(Fx ⊃ □∼Gx)', '(\u00c6x)(Fx \u00c4 \u00c8\u00c0Gx)', '(!x)(Fx>[~Gx)'),
    ('((A ⋅ B) ∨ ◇C)', '((A\u00c2B)\u00c3\u00c7C)', '((A&B)|<C)'),
    ('(A ≡ a≠b)', '(A\u00c5a\u00e0b)', '(A#a\\b)'),
    ('O(A_ ⊃ u_:B)', 'O(A_\u00c4u_:B)', 'O(A_>u_:B)'),
]
MALFORMED = ['(A>B', 'A>B', '(A&)', '((A))', '(x)', 'A B', '~', '(A|B))', '(!w)Fw']

# Arguments the engine is known to get wrong: typed problem -> issue that reports it.
KNOWN_ENGINE_FAULTS = {}


def issue16_shapes():
    """Arguments of the issue 16 shape, with other letters: (∃x)(y)Lxy, (y)Lyy ∴ (∃x)(Lxa⋅Lxb)."""
    out = []
    for pred, (c1, c2), (x, y) in [('L', ('a', 'b'), ('x', 'y')), ('G', ('b', 'c'), ('y', 'x')),
                                   ('H', ('c', 'a'), ('x', 'z')), ('K', ('a', 'c'), ('z', 'y'))]:
        out.append('(!%s)(%s)%s%s%s.(%s)%s%s%s.(!%s)(%s%s%s&%s%s%s).' % (
            x, y, pred, x, y, y, pred, y, y, x, pred, x, c1, pred, x, c2))
    return out


# Fixed engine faults, kept as checks: every one must pass the verdict, refutation and line
# checks. (∃x)(y)Lxy with (y)Lyy: (y)Lyy was taken for an instance of the existential.
FIXED_ENGINE_FAULTS = {shape: 'renamed body taken for an instance' for shape in issue16_shapes()}
FIXED_ENGINE_FAULTS['(!x)(Fx&(y)(Fy>y=x)).Fa.Fb.a=b.'] = 'uniqueness flooded by switched identicals'
FIXED_ENGINE_FAULTS['(x)x=a.(x)(y)x=y.'] = 'identity proof past line 17'


def test_notation(r):
    for forms in SPELLINGS:
        trees = []
        for f in forms:
            try:
                trees.append(L.parse(f))
            except L.ParseError as e:
                r.check(False, 'notation: %r does not parse: %s' % (f, e))
        r.check(len(trees) == 3 and trees[0] == trees[1] == trees[2],
                'notation: the spellings of %s give different trees' % forms[2])
        if trees:
            r.check(L.parse(L.show(trees[0])) == trees[0], 'notation: %s does not read back' % forms[2])
            r.check(L.parse(L.readable(trees[0])) == trees[0], 'notation: readable %s does not read back' % forms[2])
    for bad in MALFORMED:
        try:
            L.parse(bad)
            parsed = True
        except L.ParseError:
            parsed = False
        r.check(not parsed, 'notation: malformed %r was parsed' % bad)
    prem, concl = L.parse_argument('(A ⊃ B), A ∴ B')
    r.check(prem == [L.parse('(A>B)'), L.parse('A')] and concl == L.parse('B'),
            'notation: an argument with ∴ is read wrongly')


def test_cases(r):
    for prem, concl, want, system in CASES:
        got = L.valid(prem, concl, system=system)
        text = '%s ∴ %s (%s)' % (', '.join(prem), concl, system)
        r.check(got == want, 'known case %s: should be %s, the models say %s' % (
            text, 'valid' if want else 'invalid', 'valid' if got else 'invalid'))
        if not want:
            m = L.countermodel(prem, concl, system=system)
            r.check(m is not None and all(m.truth(L.parse(p)) is True for p in prem)
                    and m.truth(L.parse(concl)) is False,
                    'known case %s: the countermodel does not refute it' % text)


def random_formula(rng, depth, letters):
    if depth == 0 or rng.random() < 0.25:
        f = rng.choice(letters)
        return '~' + f if rng.random() < 0.3 else f
    if rng.random() < 0.15:
        return '~' + random_formula(rng, depth - 1, letters)
    op = rng.choice('&|>#')
    return '(%s%s%s)' % (random_formula(rng, depth - 1, letters), op, random_formula(rng, depth - 1, letters))


def test_random_propositional(r):
    rng = random.Random(13)
    agree = 0
    for _ in range(300):
        prem = [random_formula(rng, 3, 'ABC') for _ in range(rng.randint(1, 3))]
        concl = random_formula(rng, 3, 'ABC')
        a, b = L.valid(prem, concl), L.truth_table_valid(prem, concl)
        r.check(a == b, 'random: %s ∴ %s: search says %s, truth table %s' % (prem, concl, a, b))
        agree += a == b
    return agree


def random_modal(rng, depth):
    if depth == 0 or rng.random() < 0.3:
        return rng.choice(['A', 'B', '~A', '~B'])
    r = rng.random()
    if r < 0.45:
        return rng.choice('[<') + random_modal(rng, depth - 1)
    if r < 0.55:
        return '~' + random_modal(rng, depth - 1)
    return '(%s%s%s)' % (random_modal(rng, depth - 1), rng.choice('&|>'), random_modal(rng, depth - 1))


def test_systems(r):
    """What is valid with less travel stays valid with more: K within T, T within B and S4,
    B and S4 within S5."""
    rng = random.Random(5)
    order = [('K', 'T'), ('T', 'B'), ('T', 'S4'), ('B', 'S5'), ('S4', 'S5')]
    for _ in range(40):
        prem = [random_modal(rng, 2)]
        concl = random_modal(rng, 3)
        got = L.systems_valid(prem, concl)
        for weak, strong in order:
            r.check(not got[weak] or got[strong], 'systems: %s ∴ %s is valid in %s but not in %s' % (
                prem[0], concl, weak, strong))


def tamper_page(out, old, new):
    return out.replace(old, new, 1)


def test_proof_checks(r, qbtool):
    import subprocess

    def run(set_letter, problem):
        return subprocess.run([qbtool, 'prove', '--set', set_letter, problem], capture_output=True,
                              text=True, errors='replace').stdout

    # A valid proof: each check passes; a changed line, a turned verdict fail.
    out = run('G', '(A|B).(A>C).(B>C).C.')
    proof = proofs.read_output(out)
    r.check(proof.result == 'VALID' and not proofs.check_lines(proof) and not proofs.check_verdict(proof),
            'proof checks: the valid proof of (A∨B), (A⊃C), (B⊃C) ∴ C does not pass')
    bad = proofs.read_output(tamper_page(out, '\\xC1 B   {from 1 and 5}', '\\xC1 A   {from 1 and 5}'))
    r.check(any('does not follow from the lines it cites' in f for f in proofs.check_lines(bad)),
            'proof checks: a line changed from B to A was not caught')
    bad = proofs.read_output(out.replace('result=VALID', 'result=INVALID'))
    r.check(bool(proofs.check_verdict(bad)), 'proof checks: a verdict turned to INVALID was not caught')
    # An invalid argument: its refutation passes; a flipped fact in the box fails.
    out = run('G', '(A>B).(B>C).(C>A).')
    proof = proofs.read_output(out)
    r.check(proof.result == 'INVALID' and not proofs.check_refutation(proof) and not proofs.check_lines(proof),
            'proof checks: the refutation of (A⊃B), (B⊃C) ∴ (C⊃A) does not pass')
    bad = proofs.read_output(out.replace('\\xD3C, \\xC0A', '\\xD3C, A  ', 1))
    r.check(bool(proofs.check_refutation(bad)), 'proof checks: a refutation box with A for ∼A was not caught')
    bad = proofs.read_output(out.replace('result=INVALID', 'result=VALID'))
    r.check(bool(proofs.check_verdict(bad)), 'proof checks: a verdict turned to VALID was not caught')
    # New letters and new worlds: dropping into an old one is caught.
    out = run('I', '(!x)Fx.(!x)Gx.(!x)(Fx&Gx).')
    r.check(not proofs.check_lines(proofs.read_output(out)), 'proof checks: (∃x)Fx, (∃x)Gx ∴ (∃x)(Fx⋅Gx) fails')
    bad = proofs.read_output(tamper_page(out, '\\xC1 Gb   {from 2}', '\\xC1 Ga   {from 2}'))
    r.check(any('line 5' in f for f in proofs.check_lines(bad)),
            'proof checks: an existential dropped with the old letter a was not caught')
    out = run('K', '<A.<B.<(A&B).')
    bad = proofs.read_output(tamper_page(out, 'WW \\xC1 B   {from 2}', 'W \\xC1 B   {from 2} '))
    r.check(any('line 5' in f for f in proofs.check_lines(bad)),
            'proof checks: a diamond dropped into the old world W was not caught')
    # Modal and quantificational pages read back and pass.
    for set_letter, problem in [('K', '[(A>B).<A.<B.'), ('K', '<A.<B.<(A&B).'),
                                ('I', '(x)(Fx>Gx).(!x)Fx.(!x)Gx.'), ('I', '(!x)Fx.(!x)Gx.(!x)(Fx&Gx).'),
                                ('M', 'O(A>B_).A.OB_.'), ('O', 'u_:(A&B).u_:A.'),
                                # Invalid with four individuals, one more than the search tries:
                                # the refutation box is the countermodel.
                                ('I', '~a=b.~a=c.~b=c.(x)(x=a|(x=b|x=c)).')]:
        proof = proofs.read_output(run(set_letter, problem))
        fails = proofs.check_verdict(proof) + proofs.check_refutation(proof) + proofs.check_lines(proof)
        r.check(not fails, 'proof checks: %s (%s): %s' % (problem, proof.result, '; '.join(fails)))


def test_engine(r, qbtool):
    import subprocess
    for problem, note in sorted(KNOWN_ENGINE_FAULTS.items()):
        prem, concl = L.parse_argument(problem)
        want = 'VALID' if L.valid(prem, concl) else 'INVALID'
        out = subprocess.run([qbtool, 'prove', '--set', 'I', problem], capture_output=True, text=True,
                             errors='replace').stdout
        proof = proofs.read_output(out)
        fails = proofs.check_verdict(proof) + proofs.check_refutation(proof) + proofs.check_lines(proof)
        if proof.result != want or fails:
            print('KNOWN %s: %s is %s in the models; the engine says %s: %s' % (
                note, problem, want, proof.result, '; '.join(fails) or '-'))
        else:
            print('FIXED %s: %s now passes every check; drop it from KNOWN_ENGINE_FAULTS' % (note, problem))
    for problem, note in sorted(FIXED_ENGINE_FAULTS.items()):
        prem, concl = L.parse_argument(problem)
        want = 'VALID' if L.valid(prem, concl) else 'INVALID'
        out = subprocess.run([qbtool, 'prove', '--set', 'I', problem], capture_output=True, text=True,
                             errors='replace').stdout
        proof = proofs.read_output(out)
        fails = proofs.check_verdict(proof) + proofs.check_refutation(proof) + proofs.check_lines(proof)
        r.check(proof.result == want and not fails, 'engine fault (%s) is back: %s is %s in the models; '
                'the engine says %s: %s' % (note, problem, want, proof.result, '; '.join(fails) or '-'))
        r.passed += 1


def test_checker_finds_arguments(r, qbtool):
    """proofs_semantic.py on a small set of its own: it finds the arguments of any set letter
    that includes the proof driver, skips templates, passes a good argument and fails the
    issue 16 argument exactly while the engine gets that one wrong."""
    import shutil
    import subprocess
    import tempfile
    good = '(A ⊃ B).(B ⊃ C).(A ⊃ C).'
    bad = '(∃x)(y)Lxy.(y)Lyy.(∃x)(Lxa ⋅ Lxb).'
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(ROOT, 'resources', 'sets', 'proof-driver.qbs'), folder)
        with open(os.path.join(folder, 'I.qbs'), 'w', encoding='utf-8') as f:
            f.write('*P p(p=0):%s\np(p=1):%s\np:$a.$b.\n@include proof-driver.qbs\n' % (good, bad))
        with open(os.path.join(folder, 'Q.qbs'), 'w', encoding='utf-8') as f:
            f.write('p:(A ⊃ B).A.B.\n')   # no proof driver: not a proof set
        out = subprocess.run([os.path.join(HERE, 'proofs_semantic.py')], capture_output=True, text=True,
                             env=dict(os.environ, QBTOOL=qbtool, SOURCES=folder)).stdout
    engine = subprocess.run([qbtool, 'prove', '--set', 'I', L.normal(bad)], capture_output=True,
                            text=True).stdout
    wrong = 'result=VALID' not in engine
    r.check('2 arguments' in out and '1 skipped' in out, 'checker: did not find the 2 arguments and 1 template: ' + out[-300:])
    r.check(not any(good in line for line in out.splitlines() if line.startswith('FAIL')),
            'checker: the good argument failed: ' + out[-300:])
    r.check(any(bad in line for line in out.splitlines() if line.startswith('FAIL')) == wrong,
            'checker: the issue 16 argument %s' % ('was not caught' if wrong else 'fails though the engine proves it'))


def main():
    r = L.Report()
    test_notation(r)
    test_cases(r)
    test_random_propositional(r)
    test_systems(r)
    qbtool = os.environ.get('QBTOOL') or os.path.join(ROOT, 'build', 'native', 'qbtool')
    if not os.path.isabs(qbtool) and os.path.exists(os.path.join(ROOT, qbtool)):
        qbtool = os.path.join(ROOT, qbtool)
    if os.access(qbtool, os.X_OK):
        test_proof_checks(r, qbtool)
        test_checker_finds_arguments(r, qbtool)
        test_engine(r, qbtool)
    else:
        print('logic_selftest: no qbtool at %s; proof checks skipped' % qbtool)
    return r.finish('logic_selftest')


if __name__ == '__main__':
    sys.exit(main())
