#!/usr/bin/python3
"""Set I: what is particular to its arguments (the verdicts in models, the refutation boxes and
every proof line are checked for every proof set by proofs_semantic.py with tests/sets/logic).

- Each argument is in the group its label names (EV, HV, DV, RV, BV valid; EI, HI, DI, RI, BI
  invalid) and qbtool prove gives that verdict; the model proof ends by derivation line 14 (the
  tutor ends a problem when line 17 is numbered, and students take longer routes).
- Identity arguments (D) use identity and no relation, relational ones (R) relations and no
  identity, the both group (B) both. Every group has at least 30 arguments, and no two
  arguments are the same up to renaming of letters and order of premises.
- The arguments that make the strategy loop (a line "C(p=N):v0" before them) are numbered
  above 22, where v = 0 switches the endless-loop watch on, are invalid, and end with REFUTE
  and the loop message (no verdict, result LOOP) under the watch; every other argument is
  proved or refuted without it.
Prints one "FAIL ..." line per failure and "HI_proofs: N passed, N failed"; exit 1 on a failure.
"""
import itertools
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import logic as L  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.environ.get('SOURCES', os.path.join(HERE, '..', '..', '..', 'resources', 'sets'))
QBTOOL = os.environ.get('QBTOOL', '')
REPORT = L.Report()
check = REPORT.check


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
            out.append((group, int(m.group(2)), L.normal(m.group(3)), int(m.group(2)) in loops))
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


def prove(arg, number=None):
    extra = ['--number', str(number)] if number is not None else []
    out = subprocess.run([QBTOOL, 'prove', '--set', 'I'] + extra + [arg + '.'], capture_output=True,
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
        try:
            L.parse_argument(arg)
        except L.ParseError as e:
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
        if loops:
            check(not valid and number > 22, what + ': a looping argument must be invalid and numbered above 22')
        if not QBTOOL:
            continue
        result, page = prove(arg, number if loops else None)
        if loops:
            # The watch ends the proof with its message and no verdict: no box, no "Invalid".
            check(result == 'LOOP', what + ': engine says ' + result)
            shown = ' '.join(page.get(r, '')[47:] for r in range(1, 22))
            check('Endless loop' in shown and 'Invalid' not in shown and '\xd3' not in shown,
                  what + ': the loop watch did not end the proof with its message')
        else:
            check(result == ('VALID' if valid else 'INVALID'), what + ': engine says ' + result)
            check(last_number(page) <= 14, what + ': model proof ends at line %d' % last_number(page))
    for group, n in sorted(groups.items()):
        check(n >= 30, 'set I group %s has %d arguments (30 needed)' % (group, n))
    return REPORT.finish('HI_proofs')


if __name__ == '__main__':
    sys.exit(main())
