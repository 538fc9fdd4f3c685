#!/usr/bin/env python3
"""Every proof argument of every shipped set, proved by the engine and checked in models.

A set takes part when its source includes the proof driver; every line "p:ARGUMENT" (with or
without a condition) is one argument. Each is proved with `qbtool prove --set L` (env
QBTOOL) and the finished page is checked with the shared library tests/sets/logic:
  verdict     VALID only when no model within the bounds refutes the argument, INVALID
              only when one does (logic.models.Bounds says how far the models go);
  refutation  for INVALID, the refutation box read as a model makes every premise true and
              the conclusion false;
  lines       every line follows from the premises and the lines live at that point (new
              letters and new worlds are accepted as witnesses), the first assumption is the
              contradictory of the conclusion and a VALID proof ends with the conclusion.
An argument on which the strategy gets stuck is proved again with the endless-loop watch armed
as its set arms it (qbtool prove --number) and judged by that run.
Arguments written with templates ($ or #) are counted as skipped. A question the model search
gives up on (logic.models.Bounds.nodes steps) prints an "UNDECIDED ..." line: it is no failure,
but a set author should prefer arguments that can be checked.

Prints one "FAIL ..." line per failure and a summary; with -v also one line per argument
and check. Exit 1 on a failure. Env SOURCES names the sources folder (resources/sets).
Set letters given as arguments limit the run to those sets (runner: per set, so that the
set runner checks the sets in parallel).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import logic as L  # noqa: E402
from logic import proofs, sources  # noqa: E402

# Problem numbers at which a set's run arms the endless-loop watch.
LOOP_NUMBER = {'I': 23, 'K': 26}
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))


def main(argv):
    verbose = '-v' in argv
    only = [a for a in argv if len(a) == 1 and a.isalpha()]
    folder = os.environ.get('SOURCES') or os.path.join(ROOT, 'resources', 'sets')
    if not os.path.isabs(folder):
        folder = os.path.join(ROOT, folder)
    qbtool = os.environ.get('QBTOOL') or os.path.join(ROOT, 'build', 'native', 'qbtool')
    if not os.path.isabs(qbtool) and os.path.exists(os.path.join(ROOT, qbtool)):
        qbtool = os.path.join(ROOT, qbtool)
    if not os.access(qbtool, os.X_OK):
        print('FAIL proofs_semantic: qbtool not found at %s' % qbtool)
        return 1
    counts = {'arguments': 0, 'skipped': 0, 'failed': 0, 'undecided': 0}
    per_check = {'verdict': [0, 0], 'refutation': [0, 0], 'lines': [0, 0]}
    for letter, path in sources.set_sources(folder):
        if only and letter not in only:
            continue
        lines = sources.read_source(path)
        if not sources.uses_proof_driver(lines):
            continue
        for arg in sources.proof_arguments(lines):
            if arg.template:
                counts['skipped'] += 1
                if verbose:
                    print('SKIP %s %s: written with a template' % (arg.where(), arg.text))
                continue
            counts['arguments'] += 1
            where = '%s %s' % (arg.where(), arg.text)
            try:
                proof = proofs.prove(qbtool, letter, arg.text)
                if proof.result == 'STUCK' and letter in LOOP_NUMBER:
                    # The set arms the endless-loop watch for the arguments that loop: prove it
                    # again as such a problem.
                    proof = proofs.prove(qbtool, letter, arg.text, LOOP_NUMBER[letter])
            except (RuntimeError, OSError) as e:
                print('FAIL %s: %s' % (where, e))
                counts['failed'] += 1
                continue
            failed = False
            for name, check in (('verdict', proofs.check_verdict), ('refutation', proofs.check_refutation),
                                ('lines', proofs.check_lines)):
                if name == 'refutation' and proof.result != 'INVALID':
                    continue
                try:
                    problems = check(proof)
                except Exception as e:  # a fault of the checker must show, not stop the run
                    problems = ['checker error: %r' % (e,)]
                per_check[name][0 if not problems else 1] += 1
                for p in problems:
                    print('FAIL %s [%s, %s]: %s' % (where, proof.result, name, p))
                if problems:
                    failed = True
                elif verbose:
                    print('PASS %s [%s, %s]' % (where, proof.result, name))
            if verbose and proof.result == 'VALID' and 'modal' in proofs.features_of(proof):
                # Which travel rules the argument needs (galactic travel): valid in which systems.
                try:
                    got = L.systems_valid([l.tree for l in proof.premises], proof.conclusion.tree)
                    print('SYSTEMS %s: valid in %s' % (where, ' '.join(k for k in L.SYSTEMS if got[k]) or 'none'))
                except L.SearchLimit:
                    print('SYSTEMS %s: undecided' % where)
            for u in proof.undecided:
                print('UNDECIDED %s [%s]: %s' % (where, proof.result, u))
            counts['undecided'] += bool(proof.undecided)
            counts['failed'] += failed
    print('proofs_semantic: %d arguments, %d failed, %d skipped, %d with undecided questions; '
          'verdict %d/%d, refutation %d/%d, lines %d/%d passed' % (
              counts['arguments'], counts['failed'], counts['skipped'], counts['undecided'],
                                  per_check['verdict'][0], sum(per_check['verdict']),
                                  per_check['refutation'][0], sum(per_check['refutation']),
                                  per_check['lines'][0], sum(per_check['lines'])))
    return 1 if counts['failed'] else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
