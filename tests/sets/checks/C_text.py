#!/usr/bin/env python3
"""Set C: sentences with one reading, and letter keys that list only the letters used.

- The key under each sentence lists exactly the letters the model answer uses (K for the
  first person, L for the second, M for the third: "C:u2" lists K and L), and the sentence
  names exactly those people.
- No sentence has a form with two readings that the key would have to choose between:
  * a "not" on a verb shared by two people joined by "or" or "and" ("Bob or Carla doesn't
    sing": is it that not both sing, or that one of them doesn't?);
  * "Unless X, Y and Z" or "Unless X, Y or Z" without "both", "either" or "neither" to say how
    far the "unless" reaches;
  * "It's false that X or Y" without "either", which also reads as "(not X) or Y";
  * "and" and "or" in one sentence grouped by a comma alone ("X or Y, and Z" against "X, or
    Y and Z"): a word ("either", "both", "at least one of") must say how they group; two
    sentences that differ only in their commas are the same words read two ways.
Prints "FAIL ..." per failure; exit 1 on a failure.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _setsource as S  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

PEOPLE = {'K': '$A', 'L': '$B', 'M': '$C'}
# $T is a negated verb ("doesn't sing"); $S a verb, $U its plain form after "doesn't".
AMBIGUOUS = [
    (r'\$[ABC] (or|and) \$[ABC] (\$T|doesn’t|don’t)(?! both)', 'a "not" shared by two people'),
    (r'^Unless [^,]*, (?!both |either |neither )[^,]* (and|or) ', 'how far "unless" reaches'),
    (r'false that (?!either )[^,]* or ', '"it\'s false that X or Y" without "either"'),
    (r'^\$[ABC] \$S,? (or|and) \$[ABC] \$S,? (and|or) ', '"and" and "or" grouped by a comma alone'),
]


def problems(lines):
    out, block = [], None
    for line in lines:
        m = re.match(r'^\*([eh]\S) c:x(.*)$', line)
        if m:
            block = {'label': m.group(1), 'x': m.group(2)}
            out.append(block)
            continue
        if block is None:
            continue
        m = re.match(r'^c:([Xa])(.*)$', line)
        if m and m.group(1) == 'X':
            block['x'] = (block['x'] + ' ' + m.group(2)).strip()
        elif m:
            block['a'] = m.group(2)
        m = re.match(r'^C:u(\d)$', line)
        if m:
            block['u'] = int(m.group(1))
            block = None
    return out


def main():
    lines = S.read_lines('C')
    if lines is None:
        print('C_text: no set C source')
        return 0
    failures = []
    found = problems(lines)
    for p in found:
        where = 'C problem %s (%s)' % (p['label'], p['x'])
        used = {v for v in PEOPLE if '$' + v in p.get('a', '')}
        keyed = set('KLM'[:p.get('u', 0)])
        if used != keyed:
            failures.append('%s: the key lists %s but the answer uses %s'
                            % (where, ', '.join(sorted(keyed)), ', '.join(sorted(used))))
        named = {v for v, person in PEOPLE.items() if person in p['x']}
        if named != used:
            failures.append('%s: the sentence names %s but the answer uses %s'
                            % (where, ', '.join(sorted(named)), ', '.join(sorted(used))))
        for pattern, what in AMBIGUOUS:
            if re.search(pattern, p['x']):
                failures.append('%s: two readings (%s)' % (where, what))
    words = {}
    for p in found:
        bare = re.sub(r'[,;.]', '', p['x'])
        if bare in words:
            failures.append('C problems %s and %s: the same words, told apart only by commas (%s)'
                            % (words[bare], p['label'], p['x']))
        words.setdefault(bare, p['label'])
    report = Report()
    for f in failures:
        report.fail(f)
    print('C_text: %d sentences, %d failures' % (len(found), report.failed))
    return report.exit_code()


if __name__ == '__main__':
    sys.exit(main())
