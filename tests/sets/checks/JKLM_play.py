#!/usr/bin/env python3
"""Play every exercise of sets J, K, L and M headlessly (qbtool play), as a student would.

For each exercise code of the catalogue whose set source is present:
  - right answers at level 9 complete the exercise within 40 problems, with every wait
    prepared, typable, on the page and clear of overflow;
  - 40 % wrong answers (two seeds) never stall, overflow or leave a wait unprepared;
  - DOPROB finishes 12 problems and demo mode at speed 5 plays 12.
Prints one "FAIL ..." line per failure; exit 1 on a failure.
"""
import os
import subprocess
import sys

QBTOOL = os.environ.get('QBTOOL', 'build/native/qbtool')
SOURCES = os.environ.get('SOURCES', 'resources/sets')
CODES = {'J': 'JBM JBT JQM JQT', 'K': 'KC KG KI KQ KV', 'L': 'LDM LDT LIM LIT', 'M': 'MD MI MM'}
FAULTS = ('stalled', 'unprepared', 'untypable', 'hidden', 'overflow')

failures = 0
passed = 0


def play(setname, code, *args):
    out = subprocess.run([QBTOOL, 'play', '--sources', SOURCES, '--set', setname, '--exercise', code] + list(args),
                         capture_output=True, text=True, errors='replace')
    return out.returncode, out.stdout + out.stderr


def check(ok, message):
    global failures, passed
    if ok:
        passed += 1
    else:
        failures += 1
        print('FAIL ' + message)


def faults(out):
    return [line for line in out.splitlines() if any(f in line for f in FAULTS)][:3]


def main():
    for setname, codes in CODES.items():
        if not os.path.exists(os.path.join(SOURCES, setname + '.qbs')):
            continue
        for code in codes.split():
            rc, out = play(setname, code, '--level', '9', '--max', '40', '--seed', '7')
            check(rc == 0 and 'completed=yes' in out and not faults(out),
                  '%s right answers at level 9: %s' % (code, faults(out) or out.splitlines()[-1:]))
            for seed in ('3', '11'):
                rc, out = play(setname, code, '--level', '9', '--wrong', '40', '--max', '25', '--seed', seed)
                check(rc == 0 and 'completed=' in out and not faults(out),
                      '%s with 40%% wrong (seed %s): %s' % (code, seed, faults(out) or out.splitlines()[-1:]))
            rc, out = play(setname, code, '--doprob', '--max', '12', '--seed', '9')
            check(rc == 0 and 'problems=12' in out and not faults(out),
                  '%s DOPROB: %s' % (code, faults(out) or out.splitlines()[-1:]))
            rc, out = play(setname, code, '--demo', '5', '--max', '12', '--seed', '5')
            check(rc == 0 and 'problems=12' in out and 'stalled' not in out and 'overflow' not in out,
                  '%s demo: %s' % (code, faults(out) or out.splitlines()[-1:]))
    print('JKLM_play: %d passed, %d failed' % (passed, failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
