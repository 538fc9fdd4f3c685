#!/usr/bin/env python3
"""Translation checks of sets J (modal) and L (deontic), in every small model.

Each problem block of the source ("*bN", "*qN" in J; "*dN", "*iN" in L) lists the model answer
(c:a), every accepted form (c:o), the three multiple-choice distractors (c:b, c:c, c:d) with
the typed forms of each that get its own feedback (c:h, c:i, c:j) and that feedback (c:E, c:F,
c:G). Checked:
  - every accepted form is equivalent to the model answer, in every small model: for J every
    S5 model up to three worlds and two individuals; for L every model with one or two
    deontic worlds (sharing the actual world's facts, free in the acts, the letters with "_")
    and up to one further possible world;
  - every operand order of the model answer's dots, wedges and triple bars is accepted;
  - no distractor is equivalent to the model answer, and each distractor's typed forms are
    equivalent to it;
  - the four options differ; each problem group has at least 30 distinct sentences;
  - sentences and feedback fit the 72-column page.
Prints one "FAIL ..." line per failure; exit 1 on a failure.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import jklm_logic as L  # noqa: E402
from logic import Report  # noqa: E402

SETS = os.environ.get('SOURCES') or os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..',
                                                 'resources', 'sets')
# Worst-case expansions of the template variables, for the page-width check.
WORST = {'$A': 'Quinn', '$B': 'Quinn', '$S': 'travels', '$U': 'travel', '$K': 'K', '$L': 'L', '$M': 'M',
         '$X': 'Pay the bill', '$P': 'pay the bill', '$Q': 'pay the bill'}
GROUPS = {'J': ('b', 'q'), 'L': ('d', 'i')}

REPORT = Report()
check = REPORT.check


def plain(text):
    """Formula text of the source, with the template letters $K, $L, $M as statement letters."""
    return L.ascii_form(text.replace('$', ''))


def worst(text):
    for k, v in WORST.items():
        text = text.replace(k, v)
    return text


def blocks(path, prefixes):
    out = []
    block = None
    with open(path, encoding='utf-8') as f:
        for line in f.read().split('\n'):
            m = re.match(r'^\*([%s][0-9A-Z]) (.*)$' % ''.join(prefixes), line)
            if m:
                block = {'label': m.group(1)}
                out.append(block)
                line = m.group(2)
            elif line.startswith('*'):
                block = None
            if block is not None:
                m = re.match(r'^c:([a-zA-Z])(.*)$', line)
                if m:
                    block[m.group(1)] = m.group(2)
    return out


def parse_typed(text):
    try:
        return L.parse(text)
    except L.ParseError:
        return L.parse('(' + text + ')')


def check_block(setname, b):
    # Set L: deontic worlds that share the actual world's facts (indicative transfer) and
    # differ in the acts; set J: S5 models.
    equivalent = L.deontic_equivalent if setname == 'L' else L.equivalent
    where = '%s %s (%s)' % (setname, b['label'], b.get('x', '')[:40])
    try:
        right = L.parse(plain(b['a']))
        accepted = [L.parse(plain(x)) for x in b['o'].split(',')]
        wrong = [L.parse(plain(b[k])) for k in 'bcd']
        # A typed form may leave off the outermost parentheses.
        typed_wrong = [[parse_typed(plain(x)) for x in b[k].split(',')] for k in 'hij']
    except (KeyError, L.ParseError) as e:
        check(False, '%s: %s' % (where, e))
        return
    accepted_text = set(L.show(t) for t in accepted)
    for t in accepted:
        check(equivalent(L.show(right), L.show(t)), '%s: accepted %s is not equivalent to %s'
              % (where, L.show(t), L.show(right)))
    for t in L.orders(right):
        check(L.show(t) in accepted_text, '%s: operand order %s is not accepted' % (where, L.show(t)))
    options = [L.show(right)] + [L.show(t) for t in wrong]
    check(len(set(options)) == 4, '%s: the four options are not all different' % where)
    for t, forms in zip(wrong, typed_wrong):
        check(not equivalent(L.show(right), L.show(t)), '%s: distractor %s is equivalent to the answer'
              % (where, L.show(t)))
        check(L.show(t) not in accepted_text, '%s: distractor %s is accepted' % (where, L.show(t)))
        for f in forms:
            check(equivalent(L.show(t), L.show(f)), '%s: typed form %s differs from its distractor %s'
                  % (where, L.show(f), L.show(t)))
    for k in 'xXEFGg':
        text = worst(b.get(k, ''))
        check(len(text) <= 68, '%s: text %s is %d columns wide: %s' % (where, k, len(text), text))


def main():
    for setname, prefixes in GROUPS.items():
        path = os.path.join(SETS, setname + '.qbs')
        if not os.path.exists(path):
            continue
        bs = blocks(path, prefixes)
        for p in prefixes:
            sentences = set(b.get('x', '') + b.get('X', '') for b in bs if b['label'][0] == p)
            check(len(sentences) >= 30, '%s: group %s has %d distinct sentences, fewer than 30'
                  % (setname, p, len(sentences)))
        for b in bs:
            check_block(setname, b)
    return REPORT.finish('JKLM_translations')


if __name__ == '__main__':
    sys.exit(main())
