#!/usr/bin/python3
"""Set I: every argument against small models and against the proof engine.

- Each argument is in the group its label names (EV, HV, DV, RV, BV valid; EI, HI, DI, RI, BI
  invalid): a valid one has no countermodel of up to three individuals, an invalid one has one.
- Identity arguments (D) have no relation and relational ones (R) no identity; both groups (B)
  use both. No two arguments are the same up to renaming of letters and order of premises.
- With QBTOOL set, qbtool prove gives the group's verdict and the model proof ends by derivation
  line 14 (the tutor ends a problem when line 17 is numbered). An invalid argument's refutation
  box, read as a model (one individual per constant, identities merged, the listed facts true,
  the others chosen freely), makes every premise true and the conclusion false.
- Arguments that make the strategy loop (v0 lines) are numbered above 22, invalid, and have a
  countermodel; every other argument is proved or refuted without the watch.
Prints one "FAIL ..." line per failure and "HI_proofs: N passed, N failed"; exit 1 on a failure.
"""
import itertools
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import HI_models as M  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.environ.get('SOURCES', os.path.join(HERE, '..', '..', '..', 'resources', 'sets'))
QBTOOL = os.environ.get('QBTOOL', '')
passed = failed = 0


def check(ok, what):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
        print('FAIL ' + what)


def arguments(path):
    """(group, number, argument in typed form, loops) for every p line of the source."""
    out, group, loops = [], None, set()
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        m = re.match(r'^C\(p=(\d+)\):v0$', line)
        if m:
            loops.add(int(m.group(1)))
        m = re.match(r'^(?:\*(\w\w) )?p\(p=(\d+)\):(.*)$', line)
        if m:
            group = m.group(1) or group
            out.append((group, int(m.group(2)), M.typed(m.group(3)), int(m.group(2)) in loops))
    return out


def canonical(arg):
    parts = [p for p in arg.split('.') if p]
    best = None
    for perm in itertools.permutations(parts[:-1]):
        names, text = {}, ''
        for c in '.'.join(list(perm) + parts[-1:]):
            if c.isalpha() and c not in 'xyz':
                kind = c.isupper()
                if c not in names:
                    used = sum(1 for v in names.values() if v.isupper() == kind)
                    names[c] = chr((65 if kind else 97) + used)
                c = names[c]
            text += c
        best = text if best is None or text < best else best
    return best


def relational(arg):
    return bool(re.search(r'[A-Z][a-z]{2}', arg))


def prove(arg):
    out = subprocess.run([QBTOOL, 'prove', '--set', 'I', arg + '.'], capture_output=True,
                         text=True, encoding='latin-1').stdout
    page = {}
    for line in out.splitlines():
        m = re.match(r'^(\d\d)\|(.*)$', line)
        if m:
            page[int(m.group(1))] = re.sub(r'\\x([0-9A-F]{2})', lambda h: chr(int(h.group(1), 16)),
                                           m.group(2)).replace('\\\\', '\\')
    res = re.search(r'^result=(\w+)', out, re.M)
    return (res.group(1) if res else '?'), page


def last_number(page):
    last = 0
    for text in page.values():
        m = re.match(r'^[* \xaa]{0,6}?(\d+)\s', text.replace('\xaa', ' ')[:8])
        if m:
            last = max(last, int(m.group(1)))
    return last


ENGINE = {'\xc0': '~', '\xc2': '&', '\xc3': '|', '\xc4': '>', '\xc5': '#', '\xc6': '!'}


def box_facts(page):
    """The formulas listed in the refutation box (columns 50 to 71 between its edges)."""
    facts = []
    for row in range(4, 21):
        text = page.get(row, '')
        if len(text) < 50 or text[48:49] != '\xd3':
            continue
        cell = text[49:].split('\xd3')[0]
        for f in cell.split(','):
            f = ''.join(ENGINE.get(c, c) for c in f).strip()
            if f:
                facts.append(f)
    return facts


def box_is_model(arg, facts):
    """Is there a model, one individual per constant with the listed identities merged, that
    makes the listed facts true, every premise true and the conclusion false?"""
    parts = [p for p in arg.split('.') if p]
    trees = [M.parse(p) for p in parts]
    fact_trees = [M.parse(f) for f in facts]
    preds, consts = {}, set()
    for t in trees + fact_trees:
        M.signature(t, preds, consts)
    consts = sorted(consts) or ['a']
    # individuals: constants merged by the positive identities of the box
    rep = {c: c for c in consts}

    def find(c):
        while rep[c] != c:
            c = rep[c]
        return c
    for t in fact_trees:
        if t[0] == '=':
            rep[find(t[1])] = find(t[2])
    people = sorted({find(c) for c in consts})
    names = {c: people.index(find(c)) for c in consts}
    size = len(people)
    atoms = [(p, tup) for p, n in sorted(preds.items())
             for tup in itertools.product(range(size), repeat=n)]
    if len(atoms) > 16:
        return None  # too many open facts to try them all
    for bits in itertools.product((0, 1), repeat=len(atoms)):
        ext = {p: set() for p in preds}
        for (p, tup), bit in zip(atoms, bits):
            if bit:
                ext[p].add(tup)
        model = (size, ext, names)
        if all(M.true_in(f, model) for f in fact_trees) and \
                all(M.true_in(t, model) for t in trees[:-1]) and not M.true_in(trees[-1], model):
            return True
    return False


def main():
    path = os.path.join(SOURCES, 'I.qbs')
    if not os.path.exists(path):
        print('HI_proofs: no I.qbs, nothing to check')
        return 0
    args = arguments(path)
    check(len(args) > 0, 'set I: no arguments found')
    seen = {}
    groups = {}
    for group, number, arg, loops in args:
        groups.setdefault(group, 0)
        groups[group] += 1
        what = 'I problem %d (%s) %s' % (number, group, arg)
        parts = [p for p in arg.split('.') if p]
        try:
            for p in parts:
                check(M.free_ok(M.parse(p)), what + ': free variable in ' + p)
        except M.Bad as e:
            check(False, what + ': ' + str(e))
            continue
        c = canonical(arg)
        check(c not in seen, what + ': same as problem %s up to renaming' % seen.get(c))
        seen[c] = number
        if group[0] == 'D':
            check(not relational(arg) and '=' in arg, what + ': an identity argument without relations')
        if group[0] == 'R':
            check(relational(arg) and '=' not in arg, what + ': a relational argument without identity')
        if group[0] == 'B':
            check(relational(arg) and '=' in arg, what + ': needs both relations and identity')
        valid = group.endswith('V')
        model = M.countermodel(parts[:-1], parts[-1])
        check((model is None) == valid, what + ': small models say %s' % ('invalid' if model else 'valid'))
        if loops:
            check(not valid and number > 22 and model is not None,
                  what + ': a looping argument must be invalid and numbered above 22')
        if not QBTOOL:
            continue
        result, page = prove(arg)
        if loops:
            check(result != 'VALID', what + ': the engine proves a looping argument')
            continue
        check(result == ('VALID' if valid else 'INVALID'), what + ': engine says ' + result)
        check(last_number(page) <= 14, what + ': model proof ends at line %d' % last_number(page))
        if result == 'INVALID':
            facts = box_facts(page)
            ok = box_is_model(arg, facts)
            check(ok is not False, what + ': the refutation box %s is no countermodel' % facts)
    for group, n in sorted(groups.items()):
        check(n >= 30, 'set I group %s has %d arguments (30 needed)' % (group, n))
    print('HI_proofs: %d passed, %d failed' % (passed, failed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
