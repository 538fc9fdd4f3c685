#!/usr/bin/python3
"""Writes H.qbs (quantificational translations) from the problem tables below.
Run it from anywhere after editing a table:  python3 resources/sets/H_generate.py
Formulas are written with typed keys: ~ not, & and, | or, > if-then, # iff, ! some.
The set tests check every key, accepted form and distractor in small models
(tests/sets/checks/HI_translations.py) and type the taught variants through the script."""
import re

from script_text import write_set

SIGN = {'~': '∼', '&': '⋅', '|': '∨', '>': '⊃', '#': '≡', '!': '∃'}


def shown(f):
    """Readable form with a blank on each side of a binary connective."""
    return ''.join(' %s ' % SIGN[c] if c in '&|>#' else SIGN.get(c, c) for c in f)


def packed(f):
    return ''.join(SIGN.get(c, c) for c in f)


class P:
    """One sentence: its legend, key, further accepted forms, three distractors with what is
    wrong with each, and the rule the sentence teaches."""

    def __init__(self, sentence, legend, key, alts, wrong, why):
        self.sentence, self.legend, self.key, self.alts, self.wrong, self.why = \
            sentence, legend, key, alts, wrong, why
        assert len(wrong) == 3, sentence


def art(noun):
    return ('an ' if noun[0] in 'aeiou' else 'a ') + noun


# Past forms whose denial needs "didn’t" and the plain verb.
PAST = {'called': 'call', 'came': 'come', 'got': 'get', 'laughed': 'laugh', 'left': 'leave',
        'paid': 'pay', 'passed': 'pass', 'sent': 'send', 'stayed': 'stay', 'trained': 'train',
        'won': 'win', 'chased': 'chase', 'taught': 'teach', 'voted': 'vote'}
# Auxiliaries denied in place.
AUX = {'is': 'isn’t', 'was': 'wasn’t', 'can': 'can’t', 'may': 'may not', 'will': 'won’t',
       'has': 'hasn’t'}


def denied(phrase):
    """The phrase of a predicate, relation or sentence denied: "is a whale" gives "isn’t a whale",
    "owns a laptop" "doesn’t own a laptop", "came" "didn’t come"."""
    words = phrase.split(' ')
    for i, w in enumerate(words):
        if w in AUX:
            return ' '.join(words[:i] + [AUX[w]] + words[i + 1:])
        if w in PAST:
            return ' '.join(words[:i] + ['didn’t', PAST[w]] + words[i + 1:])
        if w.endswith('s') and i == 0:
            stem = w[:-2] if w.endswith(('sses', 'ches', 'shes', 'xes')) else w[:-1]
            return ' '.join(['doesn’t', stem] + words[1:])
    raise ValueError('no verb to deny in ' + phrase)


def letter_key(legend):
    """The engine's letter key for a legend: "Wx = x is a whale,  a = Ann" gives
    "W=is a whale/isn’t a whale;a=Ann" (a relation "Lxy = x loves y" gives "L=loves/doesn’t love";
    a statement letter its sentence and the sentence denied)."""
    out = []
    for entry in re.split(r',\s+', legend):
        sym, _, meaning = entry.partition(' = ')
        letter = sym[0]
        if letter.islower():
            out.append('%s=%s' % (letter, meaning))
            continue
        if len(sym) == 1:
            # "the meeting will wait": the subject runs up to the verb, an auxiliary or past
            # form first, else the first later word in -s ("the alarm works").
            words = meaning.split(' ')
            verbs = [i for i, w in enumerate(words) if w in AUX or w in PAST] or \
                [i for i, w in enumerate(words) if w.endswith('s') and i > 0]
            if not verbs:
                raise ValueError('no verb in ' + meaning)
            i = verbs[0]
            out.append('%s=%s/%s %s' % (letter, meaning, ' '.join(words[:i]), denied(' '.join(words[i:]))))
            continue
        phrase = meaning[2:]
        if len(sym) == 3:
            assert phrase.endswith(' y'), entry
            phrase = phrase[:-2]
        assert ';' not in phrase and '/' not in phrase, entry
        out.append('%s=%s/%s' % (letter, phrase, denied(phrase)))
    return ';'.join(out)


# Common forms: the distractors a student is likely to pick, with what they say instead.
def all_(s, legend, F, G, f, g, why=None):
    return P(s, legend, f'(x)({F}x>{G}x)', [f'~(!x)({F}x&~{G}x)'], [
        (f'(x)({F}x&{G}x)', f'That says everything is {art(f)} and {g}; “all” takes ⊃.'),
        (f'(x)({G}x>{F}x)', f'That is reversed: it says whatever is {g} is {art(f)}.'),
        (f'(!x)({F}x&{G}x)', f'That only says some are; “{s.split()[0].lower()}” covers every one.')],
        why or f'“All F are G” is  (x)(Fx ⊃ Gx):  whatever is F is G.')


def some(s, legend, F, G, f, g, why=None):
    return P(s, legend, f'(!x)({F}x&{G}x)', [f'~(x)({F}x>~{G}x)'], [
        (f'(!x)({F}x>{G}x)', f'With ∃ use ⋅:  (∃x)({F}x ⊃ {G}x) is true if anything isn’t {art(f[:-1])}.'),
        (f'(x)({F}x>{G}x)', f'That says every one is {g}; “some” is the existential ∃.'),
        (f'(!x)({F}x&~{G}x)', f'That says some are NOT {g}.')],
        why or '“Some F are G” is  (∃x)(Fx ⋅ Gx):  something is both F and G.')


def no(s, legend, F, G, f, g, why=None):
    return P(s, legend, f'(x)({F}x>~{G}x)', [f'~(!x)({F}x&{G}x)', f'(x)({G}x>~{F}x)'], [
        (f'~(x)({F}x>{G}x)', f'That says NOT ALL are {g}, which lets some be {g}.'),
        (f'(!x)({F}x&~{G}x)', f'That says some are not {g}; the sentence says none is.'),
        (f'(x)~({F}x>{G}x)', f'That says everything is {art(f)} and not {g}.')],
        why or '“No F is G” is  (x)(Fx ⊃ ∼Gx), or  ∼(∃x)(Fx ⋅ Gx).')


def somenot(s, legend, F, G, f, g, why=None):
    return P(s, legend, f'(!x)({F}x&~{G}x)', [f'~(x)({F}x>{G}x)'], [
        (f'~(!x)({F}x&{G}x)', f'That says no {f} is {g} at all.'),
        (f'(x)({F}x>~{G}x)', f'That says none is {g}; the sentence claims only that one isn’t.'),
        (f'(!x)({F}x>~{G}x)', 'With ∃ use ⋅, not ⊃.')],
        why or '“Some F are not G” is  (∃x)(Fx ⋅ ∼Gx).')


def notall(s, legend, F, G, f, g, why=None):
    return P(s, legend, f'~(x)({F}x>{G}x)', [f'(!x)({F}x&~{G}x)', f'(!x)~({F}x>{G}x)'], [
        (f'(x)({F}x>~{G}x)', f'That says no {f} is {g}; “not all” says at least one isn’t.'),
        (f'(x)~({F}x>{G}x)', 'The ∼ must stand before the quantifier, not inside it.'),
        (f'~(!x)({F}x&{G}x)', f'That says none is {g}; “not all” denies only “all”.')],
        why or '“Not all F are G” is  ∼(x)(Fx ⊃ Gx), or  (∃x)(Fx ⋅ ∼Gx).')


def only(s, legend, F, G, f, g, why=None):
    return P(s, legend, f'(x)({G}x>{F}x)', [f'(x)(~{F}x>~{G}x)', f'~(!x)({G}x&~{F}x)'], [
        (f'(x)({F}x>{G}x)', f'Reversed: that says every {f} is {g}.'),
        (f'(x)({G}x&{F}x)', 'That says everything is both; “only” needs ⊃.'),
        (f'(!x)({G}x&{F}x)', 'That only says some are; “only” is a universal claim.')],
        why or '“Only F are G” puts F after the ⊃:  (x)(Gx ⊃ Fx).')


EASIER = [
    all_('All dentists are patient.', 'Dx = x is a dentist,  Px = x is patient',
         'D', 'P', 'dentist', 'patient'),
    some('Some pilots are nervous.', 'Px = x is a pilot,  Nx = x is nervous',
         'P', 'N', 'pilots', 'nervous'),
    no('No snakes are friendly.', 'Sx = x is a snake,  Fx = x is friendly',
       'S', 'F', 'snake', 'friendly'),
    somenot('Some cellists are not left-handed.', 'Cx = x is a cellist,  Lx = x is left-handed',
            'C', 'L', 'cellist', 'left-handed'),
    notall('Not all birds can fly.', 'Bx = x is a bird,  Fx = x can fly',
           'B', 'F', 'bird', 'able to fly'),
    only('Only members are admitted.', 'Mx = x is a member,  Ax = x is admitted',
         'M', 'A', 'member', 'admitted'),
    P('Everything is made of atoms.', 'Ax = x is made of atoms', '(x)Ax', [], [
        ('(!x)Ax', 'That says something is; “everything” is the universal (x).'),
        ('(x)~Ax', 'That says nothing is made of atoms.'),
        ('~(x)Ax', 'That says NOT everything is.')],
        '“Everything is A” is simply  (x)Ax.'),
    P('Nothing is perfect.', 'Px = x is perfect', '(x)~Px', ['~(!x)Px'], [
        ('~(x)Px', 'That says not everything is perfect, which lets some things be.'),
        ('(!x)~Px', 'That says something isn’t perfect; the sentence says nothing is.'),
        ('~Px', 'That leaves x unquantified; a formula needs its (x).')],
        '“Nothing is P” is  (x)∼Px, or  ∼(∃x)Px.'),
    P('Something is burning.', 'Bx = x is burning', '(!x)Bx', ['~(x)~Bx'], [
        ('(x)Bx', 'That says everything is burning.'),
        ('~(!x)Bx', 'That says nothing is burning.'),
        ('(!x)~Bx', 'That says something is NOT burning.')],
        '“Something is B” is  (∃x)Bx.'),
    P('Gina is a goalkeeper.', 'g = Gina,  Kx = x is a goalkeeper', 'Kg', [], [
        ('(!x)Kx', 'That says someone is a goalkeeper, not that Gina is.'),
        ('(x)Kx', 'That says everyone is a goalkeeper.'),
        ('Gk', 'Swapped: the capital is the property, the small letter the name.')],
        'A name is a small letter after the capital:  Kg.'),
    P('Ken is not a kind person.', 'k = Ken,  Kx = x is kind', '~Kk', [], [
        ('Kk', 'That says Ken IS kind.'),
        ('(x)~Kx', 'That says nobody is kind; the sentence is about Ken alone.'),
        ('~(!x)Kx', 'That says nobody is kind; the sentence is about Ken alone.')],
        '“k is not K” is  ∼Kk.'),
    all_('Every student owns a laptop.', 'Sx = x is a student,  Lx = x owns a laptop',
         'S', 'L', 'student', 'a laptop owner', '“Every” means “all”:  (x)(Sx ⊃ Lx).'),
    all_('Each runner got a medal.', 'Rx = x is a runner,  Mx = x got a medal',
         'R', 'M', 'runner', 'a medal winner', '“Each” means “all”:  (x)(Rx ⊃ Mx).'),
    some('There are honest politicians.', 'Px = x is a politician,  Hx = x is honest',
         'P', 'H', 'politicians', 'honest', '“There are F that are G” is “some”:  (∃x)(Fx ⋅ Gx).'),
    no('None of the tomatoes is ripe.', 'Tx = x is a tomato,  Rx = x is ripe',
       'T', 'R', 'tomato', 'ripe', '“None of the tomatoes is ripe” is  (x)(Tx ⊃ ∼Rx).'),
    some('A few lawyers are generous.', 'Lx = x is a lawyer,  Gx = x is generous',
         'L', 'G', 'lawyers', 'generous', '“A few” claims at least one:  (∃x)(Lx ⋅ Gx).'),
    notall('Not every song is catchy.', 'Sx = x is a song,  Cx = x is catchy',
           'S', 'C', 'song', 'catchy'),
    only('No one but employees may park here.', 'Ex = x is an employee,  Px = x may park here',
         'E', 'P', 'employee', 'allowed to park',
         '“None but F are G” is “only F are G”:  (x)(Gx ⊃ Fx).'),
    all_('Whoever cheats gets caught.', 'Cx = x cheats,  Gx = x gets caught',
         'C', 'G', 'cheater', 'caught', '“Whoever” means “all”:  (x)(Cx ⊃ Gx).'),
    somenot('Some doors are unlocked.', 'Dx = x is a door,  Lx = x is locked',
            'D', 'L', 'door', 'locked', '“Unlocked” is “not locked”:  (∃x)(Dx ⋅ ∼Lx).'),
    all_('All whales are mammals.', 'Wx = x is a whale,  Mx = x is a mammal',
         'W', 'M', 'whale', 'a mammal'),
    P('Bob is a baker but not a butcher.', 'b = Bob,  Kx = x is a baker,  Ux = x is a butcher',
      '(Kb&~Ub)', [], [
          ('(Kb>~Ub)', '“But” is an AND, not an IF-THEN.'),
          ('~(Kb&Ub)', 'That only says he isn’t both; the sentence says he IS a baker.'),
          ('(Kb&Ub)', 'That says he is a butcher too; the sentence denies it.')],
      '“But” joins two claims about Bob with ⋅:  (Kb ⋅ ∼Ub).'),
    no('Nobody in the choir sings off key.', 'Cx = x is in the choir,  Sx = x sings off key',
       'C', 'S', 'choir member', 'off key', '“Nobody in C is S” is  (x)(Cx ⊃ ∼Sx).'),
    some('Some mushrooms are poisonous.', 'Mx = x is a mushroom,  Px = x is poisonous',
         'M', 'P', 'mushrooms', 'poisonous'),
    only('Only the brave deserve the prize.', 'Bx = x is brave,  Dx = x deserves the prize',
         'B', 'D', 'brave person', 'deserving'),
    all_('Every clock in the house is slow.', 'Cx = x is a clock in the house,  Sx = x is slow',
         'C', 'S', 'clock in the house', 'slow'),
    P('Not everything is for sale.', 'Sx = x is for sale', '~(x)Sx', ['(!x)~Sx'], [
        ('(x)~Sx', 'That says nothing is for sale; the sentence allows some things are.'),
        ('~(!x)Sx', 'That says nothing is for sale.'),
        ('(!x)Sx', 'That says something IS for sale.')],
        '“Not everything is S” is  ∼(x)Sx, or  (∃x)∼Sx.'),
    P('Nothing is in the box.', 'Bx = x is in the box', '(x)~Bx', ['~(!x)Bx'], [
        ('(x)Bx', 'That says everything is in the box.'),
        ('~(x)Bx', 'That says not everything is; some things might still be in it.'),
        ('(!x)~Bx', 'That says something is not in the box.')],
        '“Nothing is B” is  (x)∼Bx, or  ∼(∃x)Bx.'),
    no('No fish can climb trees.', 'Fx = x is a fish,  Cx = x can climb trees',
       'F', 'C', 'fish', 'a climber'),
    P('Some apples are both sweet and crisp.',
      'Ax = x is an apple,  Sx = x is sweet,  Cx = x is crisp', '(!x)(Ax&(Sx&Cx))',
      ['(!x)((Ax&Sx)&Cx)', '(!x)((Ax&Cx)&Sx)'], [
          ('(!x)(Ax>(Sx&Cx))', 'With ∃ use ⋅, not ⊃.'),
          ('((!x)(Ax&Sx)&(!x)(Ax&Cx))', 'That lets the sweet and the crisp apples be different.'),
          ('(x)(Ax>(Sx&Cx))', 'That says every apple is; “some” is ∃.')],
      'One apple has all three:  (∃x)(Ax ⋅ (Sx ⋅ Cx)).'),
    P('Everything is either old or new.', 'Ox = x is old,  Nx = x is new', '(x)(Ox|Nx)',
      ['(x)(~Ox>Nx)'], [
          ('((x)Ox|(x)Nx)', 'That says all things are old or all are new.'),
          ('(!x)(Ox|Nx)', 'That says only something is; “everything” is (x).'),
          ('(x)(Ox&Nx)', 'That says everything is both old and new.')],
      'Each thing is old or new:  (x)(Ox ∨ Nx).'),
]

HARDER = [
    P('If anyone is late, the meeting will wait.', 'Lx = x is late,  M = the meeting will wait',
      '((!x)Lx>M)', ['(x)(Lx>M)'], [
          ('((x)Lx>M)', 'That says IF EVERYONE is late; “anyone” here means “someone”.'),
          ('(!x)(Lx>M)', 'That is true as soon as someone isn’t late.'),
          ('(x)(Lx&M)', 'That says everyone is late and the meeting waits.')],
      '“If anyone is L, then M” is  ((∃x)Lx ⊃ M), or  (x)(Lx ⊃ M).'),
    P('If everyone is late, the meeting will wait.', 'Lx = x is late,  M = the meeting will wait',
      '((x)Lx>M)', ['(~M>(!x)~Lx)'], [
          ('((!x)Lx>M)', 'That says if ANYONE is late; the sentence needs all.'),
          ('(x)(Lx>M)', 'That says if anyone is late; (x) must cover only “Lx”.'),
          ('(x)Lx', 'That drops the meeting; the sentence is an if-then.')],
      '“If everyone is L, then M” puts (x) on Lx alone:  ((x)Lx ⊃ M).'),
    P('Any cat that is hungry is noisy.', 'Cx = x is a cat,  Hx = x is hungry,  Nx = x is noisy',
      '(x)((Cx&Hx)>Nx)', ['(x)(Cx>(Hx>Nx))', '(x)(Hx>(Cx>Nx))'], [
          ('(x)((Cx&Hx)&Nx)', 'That says everything is a hungry, noisy cat.'),
          ('(!x)((Cx&Hx)&Nx)', '“Any” here is “all”, not “some”.'),
          ('(x)(Cx>(Hx&Nx))', 'That says every cat is hungry and noisy.')],
      '“Any F that is G is H” is  (x)((Fx ⋅ Gx) ⊃ Hx).'),
    P('All dogs and cats are pets.', 'Dx = x is a dog,  Cx = x is a cat,  Px = x is a pet',
      '(x)((Dx|Cx)>Px)', ['((x)(Dx>Px)&(x)(Cx>Px))'], [
          ('(x)((Dx&Cx)>Px)', 'That covers only what is a dog AND a cat, which is nothing.'),
          ('(x)(Px>(Dx|Cx))', 'Reversed: that says every pet is a dog or a cat.'),
          ('(x)((Dx|Cx)&Px)', 'That says everything is a dog or cat and a pet.')],
      'Each dog and each cat is a pet:  (x)((Dx ∨ Cx) ⊃ Px).'),
    P('Only students who paid can vote.',
      'Sx = x is a student,  Px = x paid,  Cx = x can vote', '(x)(Cx>(Sx&Px))',
      ['(x)(~(Sx&Px)>~Cx)'], [
          ('(x)((Sx&Px)>Cx)', 'Reversed: “only” puts the students who paid after the ⊃.'),
          ('(x)(Sx>(Px>Cx))', 'That says paying lets a student vote; “only” says the reverse.'),
          ('(x)(Cx&(Sx&Px))', 'That says everything votes and paid.')],
      '“Only F are G” is  (x)(Gx ⊃ Fx); here F is “student who paid”.'),
    notall('Not all who wander are lost.', 'Wx = x wanders,  Lx = x is lost',
           'W', 'L', 'wanderer', 'lost'),
    P('Some red apples are sour.', 'Rx = x is red,  Ax = x is an apple,  Sx = x is sour',
      '(!x)((Rx&Ax)&Sx)', ['(!x)(Rx&(Ax&Sx))', '(!x)((Rx&Sx)&Ax)'], [
          ('(!x)((Rx&Ax)>Sx)', 'With ∃ use ⋅, not ⊃.'),
          ('(x)((Rx&Ax)>Sx)', 'That says all red apples are sour.'),
          ('(!x)(Rx&(Ax>Sx))', 'That says something red is sour if an apple; use ⋅ only.')],
      'One thing is red, an apple and sour:  (∃x)((Rx ⋅ Ax) ⋅ Sx).'),
    P('Everyone who plays chess or go enjoys puzzles.',
      'Cx = x plays chess,  Gx = x plays go,  Ex = x enjoys puzzles', '(x)((Cx|Gx)>Ex)',
      ['((x)(Cx>Ex)&(x)(Gx>Ex))'], [
          ('(x)((Cx&Gx)>Ex)', 'That covers only those who play both games.'),
          ('((x)(Cx|Gx)>(x)Ex)', 'The (x) must cover the whole if-then.'),
          ('(x)(Ex>(Cx|Gx))', 'Reversed: that says every puzzle fan plays chess or go.')],
      '“Everyone who is F or G is H” is  (x)((Fx ∨ Gx) ⊃ Hx).'),
    P('If there are ghosts, then some houses are haunted.',
      'Gx = x is a ghost,  Hx = x is a house,  Ax = x is haunted', '((!x)Gx>(!x)(Hx&Ax))',
      ['((!y)Gy>(!x)(Hx&Ax))', '(x)(Gx>(!y)(Hy&Ay))'], [
          ('(!x)(Gx>(Hx&Ax))', 'That is one thing that is a haunted house if a ghost.'),
          ('((x)Gx>(!x)(Hx&Ax))', 'That says if EVERYTHING is a ghost.'),
          ('((!x)Gx&(!x)(Hx&Ax))', 'That asserts ghosts exist; the sentence says only “if”.')],
      'Each part gets its own quantifier:  ((∃x)Gx ⊃ (∃x)(Hx ⋅ Ax)).'),
    P('Every dish is either spicy or sweet.',
      'Dx = x is a dish,  Sx = x is spicy,  Wx = x is sweet', '(x)(Dx>(Sx|Wx))',
      ['(x)((Dx&~Sx)>Wx)'], [
          ('((x)(Dx>Sx)|(x)(Dx>Wx))', 'That says all dishes are spicy or all are sweet.'),
          ('(x)((Dx&Sx)|Wx)', 'That makes everything sweet that isn’t a spicy dish.'),
          ('(x)(Dx&(Sx|Wx))', 'That says everything is a dish.')],
      'Each dish is spicy or sweet:  (x)(Dx ⊃ (Sx ∨ Wx)).'),
    P('All and only citizens may vote.', 'Cx = x is a citizen,  Mx = x may vote',
      '(x)(Cx#Mx)', ['(x)((Cx>Mx)&(Mx>Cx))', '((x)(Cx>Mx)&(x)(Mx>Cx))'], [
          ('(x)(Cx>Mx)', 'That is only “all citizens may vote”; “only” is missing.'),
          ('(x)(Mx>Cx)', 'That is only “only citizens may vote”; “all” is missing.'),
          ('((x)Cx#(x)Mx)', 'The (x) must cover the ≡ for each person.')],
      '“All and only F are G” is  (x)(Fx ≡ Gx).'),
    P('If nothing is certain, then not everything is known.',
      'Cx = x is certain,  Kx = x is known', '((x)~Cx>~(x)Kx)',
      ['(~(!x)Cx>(!x)~Kx)', '(~(!x)Cx>~(x)Kx)', '((x)~Cx>(!x)~Kx)'], [
          ('((x)~Cx>(x)~Kx)', 'That says then NOTHING is known.'),
          ('(~(x)Cx>~(x)Kx)', '“Nothing is certain” is (x)∼Cx, not ∼(x)Cx.'),
          ('(x)(~Cx>~Kx)', 'That says each uncertain thing is unknown.')],
      'Two quantified parts:  ((x)∼Cx ⊃ ∼(x)Kx).'),
    P('None of the players who trained were injured.',
      'Px = x is a player,  Tx = x trained,  Ix = x was injured', '(x)((Px&Tx)>~Ix)',
      ['~(!x)((Px&Tx)&Ix)', '(x)(Px>(Tx>~Ix))'], [
          ('(x)((Px&~Tx)>~Ix)', 'That is about players who did NOT train.'),
          ('~(x)((Px&Tx)>Ix)', 'That says not all were injured; “none” says not one was.'),
          ('(x)(Px>(Tx&~Ix))', 'That says every player trained.')],
      'No player who trained was injured:  (x)((Px ⋅ Tx) ⊃ ∼Ix).'),
    P('If Ann passes, everyone passes.', 'a = Ann,  Px = x passes', '(Pa>(x)Px)',
      ['(x)(Pa>Px)'], [
          ('((x)Px>Pa)', 'Reversed: that says if everyone passes, Ann does.'),
          ('(x)(Px>Pa)', 'That says if anyone passes, Ann does.'),
          ('(Pa&(x)Px)', 'That asserts that Ann passes; the sentence says only “if”.')],
      'The (x) goes on the second part only:  (Pa ⊃ (x)Px).'),
    P('Only those who are invited and sober may enter.',
      'Ix = x is invited,  Sx = x is sober,  Ex = x may enter', '(x)(Ex>(Ix&Sx))',
      ['(x)(~(Ix&Sx)>~Ex)'], [
          ('(x)((Ix&Sx)>Ex)', 'Reversed: “only” puts the invited and sober after the ⊃.'),
          ('(x)(Ex>(Ix|Sx))', 'That lets in anyone invited OR sober.'),
          ('(x)((Ex>Ix)|Sx)', 'The grouping is off: Ex must imply both.')],
      '“Only F may G” is  (x)(Gx ⊃ Fx).'),
    P('Nobody is both rich and happy.', 'Rx = x is rich,  Hx = x is happy', '(x)~(Rx&Hx)',
      ['~(!x)(Rx&Hx)', '(x)(Rx>~Hx)', '(x)(Hx>~Rx)'], [
          ('(x)(~Rx&~Hx)', 'That says everyone is poor and unhappy.'),
          ('~(x)(Rx&Hx)', 'That says not everyone is both; some still might be.'),
          ('(x)(~Rx|Hx)', 'That says every rich person is happy.')],
      '“Nobody is both R and H” is  (x)∼(Rx ⋅ Hx).'),
    P('Some students are neither lazy nor dull.',
      'Sx = x is a student,  Lx = x is lazy,  Dx = x is dull', '(!x)(Sx&~(Lx|Dx))',
      ['(!x)(Sx&(~Lx&~Dx))', '(!x)((Sx&~Lx)&~Dx)', '(!x)((Sx&~Dx)&~Lx)', '~(x)(Sx>(Lx|Dx))'], [
          ('(!x)(Sx&~(Lx&Dx))', 'That says not both; “neither” denies each.'),
          ('(!x)(Sx&(~Lx|~Dx))', 'That says not both; “neither” denies each.'),
          ('(x)(Sx>~(Lx|Dx))', 'That says every student is; “some” is ∃.')],
      '“Neither lazy nor dull” is  ∼(Lx ∨ Dx):  (∃x)(Sx ⋅ ∼(Lx ∨ Dx)).'),
    P('Either everything is mental or everything is physical.',
      'Mx = x is mental,  Px = x is physical', '((x)Mx|(x)Px)', ['(~(x)Mx>(x)Px)'], [
          ('(x)(Mx|Px)', 'That says each thing is one or the other, not all the same.'),
          ('(!x)(Mx|Px)', 'That is about one thing only.'),
          ('((x)Mx&(x)Px)', 'That says both; “either ... or” is ∨.')],
      'Two universal parts joined by ∨:  ((x)Mx ∨ (x)Px).'),
    P('There are tall players and there are short players.',
      'Px = x is a player,  Tx = x is tall,  Sx = x is short', '((!x)(Px&Tx)&(!x)(Px&Sx))',
      [], [
          ('(!x)((Px&Tx)&Sx)', 'That puts one player both tall and short.'),
          ('((x)(Px>Tx)&(x)(Px>Sx))', 'That says all players are tall and all are short.'),
          ('(!x)(Px&(Tx|Sx))', 'That only needs one player who is tall or short.')],
      'Two separate existentials:  ((∃x)(Px ⋅ Tx) ⋅ (∃x)(Px ⋅ Sx)).'),
    P('Not a single ticket was sold.', 'Tx = x is a ticket,  Sx = x was sold', '(x)(Tx>~Sx)',
      ['~(!x)(Tx&Sx)', '(x)(Sx>~Tx)'], [
          ('~(x)(Tx>Sx)', 'That says not all were sold; some might have been.'),
          ('(!x)(Tx&~Sx)', 'That says one ticket wasn’t sold.'),
          ('~(!x)(Tx>Sx)', 'With ∃ use ⋅, not ⊃.')],
      '“Not a single F is G” is “no F is G”:  (x)(Fx ⊃ ∼Gx).'),
    P('Among the guests, only the musicians stayed late.',
      'Gx = x is a guest,  Mx = x is a musician,  Sx = x stayed late', '(x)((Gx&Sx)>Mx)',
      ['(x)(Gx>(Sx>Mx))', '(x)(Gx>(~Mx>~Sx))'], [
          ('(x)((Gx&Mx)>Sx)', 'Reversed: that says every musician guest stayed late.'),
          ('(x)(Sx>Mx)', 'That leaves out “among the guests”.'),
          ('(!x)((Gx&Mx)&Sx)', 'That only says some musician stayed.')],
      'Of the guests, whoever stayed is a musician:  (x)((Gx ⋅ Sx) ⊃ Mx).'),
    P('If all the lights are off, nobody is home.',
      'Lx = x is a light,  Fx = x is off,  Hx = x is home', '((x)(Lx>Fx)>(x)~Hx)',
      ['((x)(Lx>Fx)>~(!x)Hx)', '((x)(Lx>Fx)>~(!y)Hy)'], [
          ('((x)(Lx>Fx)>~(x)Hx)', 'That says then not everyone is home.'),
          ('(x)((Lx>Fx)>~Hx)', 'The two parts need their own quantifiers.'),
          ('((x)(Lx&Fx)>(x)~Hx)', '“All the lights are off” needs ⊃, not ⋅.')],
      '((x)(Lx ⊃ Fx) ⊃ (x)∼Hx):  an if-then of two quantified parts.'),
    P('Every lawyer who lies is disbarred.',
      'Lx = x is a lawyer,  Ix = x lies,  Dx = x is disbarred', '(x)((Lx&Ix)>Dx)',
      ['(x)(Lx>(Ix>Dx))'], [
          ('(x)(Lx>(Ix&Dx))', 'That says every lawyer lies and is disbarred.'),
          ('(x)((Lx|Ix)>Dx)', 'That disbars every liar, lawyer or not.'),
          ('(x)(Dx>(Lx&Ix))', 'Reversed: that says only lying lawyers are disbarred.')],
      '“Every F that is G is H” is  (x)((Fx ⋅ Gx) ⊃ Hx).'),
    P('If any student can solve it, every student can.',
      'Sx = x is a student,  Cx = x can solve it', '((!x)(Sx&Cx)>(x)(Sx>Cx))',
      ['(~(x)(Sx>Cx)>~(!x)(Sx&Cx))'], [
          ('((x)(Sx>Cx)>(!x)(Sx&Cx))', 'Reversed: the “if” part is “any student can”.'),
          ('(x)((Sx&Cx)>(Sx>Cx))', 'That is true of everything; the parts need own quantifiers.'),
          ('((x)(Sx&Cx)>(x)(Sx>Cx))', '“If any ... can” here is “if some ... can”.')],
      '“If any F is G, every F is G”:  ((∃x)(Fx ⋅ Gx) ⊃ (x)(Fx ⊃ Gx)).'),
    P('Not one of the answers is both short and correct.',
      'Ax = x is an answer,  Sx = x is short,  Cx = x is correct', '(x)(Ax>~(Sx&Cx))',
      ['~(!x)(Ax&(Sx&Cx))', '(x)((Ax&Sx)>~Cx)', '(x)(Ax>(Sx>~Cx))'], [
          ('(x)(Ax>(~Sx&~Cx))', 'That says every answer is long AND wrong.'),
          ('~(x)(Ax>(Sx&Cx))', 'That says not all are both; one might still be.'),
          ('(!x)(Ax&~(Sx&Cx))', 'That only says one answer isn’t both.')],
      'No answer is both:  (x)(Ax ⊃ ∼(Sx ⋅ Cx)).'),
    P('Some games are fun, and some are not.', 'Gx = x is a game,  Fx = x is fun',
      '((!x)(Gx&Fx)&(!x)(Gx&~Fx))', ['((!x)(Gx&Fx)&~(x)(Gx>Fx))'], [
          ('(!x)((Gx&Fx)&~Fx)', 'That puts one game both fun and not fun.'),
          ('(!x)(Gx&(Fx|~Fx))', 'That only says there is a game.'),
          ('((!x)(Gx&Fx)&~(!x)(Gx&Fx))', 'That contradicts itself.')],
      'Two existentials:  ((∃x)(Gx ⋅ Fx) ⋅ (∃x)(Gx ⋅ ∼Fx)).'),
    P('Only cats and dogs are allowed.', 'Cx = x is a cat,  Dx = x is a dog,  Ax = x is allowed',
      '(x)(Ax>(Cx|Dx))', ['(x)(~(Cx|Dx)>~Ax)', '(x)((~Cx&~Dx)>~Ax)'], [
          ('(x)(Ax>(Cx&Dx))', 'Nothing is a cat AND a dog; each allowed one is a cat OR dog.'),
          ('(x)((Cx|Dx)>Ax)', 'Reversed: that says all cats and dogs are allowed.'),
          ('((x)(Ax>Cx)|(x)(Ax>Dx))', 'That says only cats, or only dogs.')],
      '“Only F and G are H”:  whatever is H is F or G,  (x)(Hx ⊃ (Fx ∨ Gx)).'),
    P('Nothing is both a square and a circle.',
      'Sx = x is a square,  Cx = x is a circle', '(x)~(Sx&Cx)',
      ['~(!x)(Sx&Cx)', '(x)(Sx>~Cx)', '(x)(Cx>~Sx)'], [
          ('~(x)(Sx&Cx)', 'That says not everything is both.'),
          ('(x)(~Sx&~Cx)', 'That says nothing is a square at all.'),
          ('(!x)~(Sx&Cx)', 'That says only of one thing that it isn’t both.')],
      '(x)∼(Sx ⋅ Cx):  of each thing, not both.'),
    P('If anything is broken, Max fixes it.',
      'm = Max,  Bx = x is broken,  Fxy = x fixes y', '(x)(Bx>Fmx)',
      ['~(!x)(Bx&~Fmx)', '(x)(~Fmx>~Bx)'], [
          ('(!x)(Bx>Fmx)', 'That is true as soon as one thing isn’t broken.'),
          ('(x)(Fmx>Bx)', 'Reversed: that says whatever Max fixes is broken.'),
          ('(x)(Bx&Fmx)', 'That says everything is broken.')],
      '“It” points back to each broken thing:  (x)(Bx ⊃ Fmx).'),
    P('Whatever is cheap or free sells fast.',
      'Cx = x is cheap,  Fx = x is free,  Sx = x sells fast', '(x)((Cx|Fx)>Sx)',
      ['((x)(Cx>Sx)&(x)(Fx>Sx))'], [
          ('(x)((Cx&Fx)>Sx)', 'That covers only what is both cheap and free.'),
          ('(x)(Sx>(Cx|Fx))', 'Reversed: that says whatever sells fast is cheap or free.'),
          ('((x)(Cx|Fx)>(x)Sx)', 'The (x) must cover the whole if-then.')],
      '(x)((Cx ∨ Fx) ⊃ Sx):  each cheap or free thing sells fast.'),
]

IDENTITY = [
    P('Lou is Dr. Wu.', 'l = Lou,  w = Dr. Wu', 'l=w', [], [
        ('~l=w', 'That says Lou is NOT Dr. Wu.'),
        ('(!x)x=w', 'That only says something is Dr. Wu.'),
        ('(x)x=l', 'That says everything is Lou.')],
      '“l is w”, two names for one person:  l=w.'),
    P('Lou is not Dr. Wu.', 'l = Lou,  w = Dr. Wu', '~l=w', [], [
        ('l=w', 'That says they ARE the same person.'),
        ('(x)~x=w', 'That says nothing is Dr. Wu, not even Dr. Wu.'),
        ('~(!x)x=l', 'That says nothing is Lou.')],
      'Two different people:  ∼l=w.'),
    P('Someone other than Ann came.', 'a = Ann,  Cx = x came', '(!x)(Cx&~x=a)', ['~(x)(Cx>x=a)'], [
        ('(!x)(Cx&x=a)', 'That says Ann came; “other than” needs ∼x=a.'),
        ('(!x)(Cx>~x=a)', 'With ∃ use ⋅, not ⊃.'),
        ('(Ca&(!x)Cx)', 'That says Ann came and someone came (maybe only Ann).')],
      '“Someone other than a is C” is  (∃x)(Cx ⋅ ∼x=a).'),
    P('Ann is the only one who came.', 'a = Ann,  Cx = x came', '(Ca&(x)(Cx>x=a))',
      ['(Ca&~(!x)(Cx&~x=a))', '(x)(Cx#x=a)'], [
          ('(x)(Cx>x=a)', 'That says at most Ann came; “Ann is the only one” says she came.'),
          ('(Ca&(x)(x=a>Cx))', 'Reversed: it says whoever is Ann came, which adds nothing.'),
          ('(Ca&(!x)(Cx&~x=a))', 'That says someone besides Ann came too.')],
      'Ann came, and whoever came is Ann:  (Ca ⋅ (x)(Cx ⊃ x=a)).'),
    P('Everyone except Ann came.', 'a = Ann,  Cx = x came', '((x)(~x=a>Cx)&~Ca)',
      ['(x)(~x=a#Cx)', '(x)(Cx#~x=a)'], [
          ('(x)(~x=a>Cx)', 'That leaves open whether Ann came; “except” says she didn’t.'),
          ('((x)Cx&~Ca)', 'That contradicts itself: if everyone came, so did Ann.'),
          ('(!x)(Cx&~x=a)', 'That says only that someone other than Ann came.')],
      'All others came, Ann did not:  ((x)(∼x=a ⊃ Cx) ⋅ ∼Ca).'),
    P('There are at least two cats.', 'Cx = x is a cat', '(!x)(!y)((Cx&Cy)&~x=y)',
      ['(!x)~(y)((Cx&Cy)>x=y)', '(!x)(!y)(Cx&(Cy&~x=y))', '(!x)(!y)((Cx&~x=y)&Cy)'], [
          ('(!x)(!y)(Cx&Cy)', 'Without ∼x=y, x and y may be the same cat.'),
          ('(!x)(!y)((Cx&Cy)&x=y)', 'x=y makes them one cat.'),
          ('(x)(y)((Cx&Cy)>~x=y)', 'That says no cat is itself; “at least two” is ∃∃.')],
      'Two cats that are different:  (∃x)(∃y)((Cx ⋅ Cy) ⋅ ∼x=y).'),
    P('There is at most one king.', 'Kx = x is a king', '(x)(y)((Kx&Ky)>x=y)',
      ['~(!x)(!y)((Kx&Ky)&~x=y)', '(x)(Kx>(y)(Ky>x=y))'], [
          ('(!x)(Kx&(y)(Ky>y=x))', 'That says there is exactly one; “at most” allows none.'),
          ('(x)(y)((Kx&Ky)>~x=y)', 'That says no king is itself, so there is none.'),
          ('(!x)(!y)((Kx&Ky)&~x=y)', 'That says there are at least two.')],
      'Any two kings are one:  (x)(y)((Kx ⋅ Ky) ⊃ x=y).'),
    P('There is exactly one king.', 'Kx = x is a king', '(!x)(Kx&(y)(Ky>y=x))',
      ['(!x)(y)(Ky#y=x)', '(!x)(Kx&~(!y)(Ky&~y=x))'], [
          ('(!x)Kx', 'That says at least one; “exactly” also says no more.'),
          ('(x)(y)((Kx&Ky)>x=y)', 'That says at most one; it allows none.'),
          ('(!x)(Kx&(y)(Ky>~y=x))', 'That says the king is not himself.')],
      'One king, and every king is he:  (∃x)(Kx ⋅ (y)(Ky ⊃ y=x)).'),
    P('Bea is taller than every other student.',
      'b = Bea,  Sx = x is a student,  Txy = x is taller than y', '(x)((Sx&~x=b)>Tbx)',
      ['(x)(Sx>(~x=b>Tbx))', '(x)(Sx>(x=b|Tbx))'], [
          ('(x)(Sx>Tbx)', 'That makes Bea taller than herself; add “other”,  ∼x=b.'),
          ('(x)((Sx&~x=b)>Txb)', 'Reversed: that says every other student is taller than Bea.'),
          ('(!x)((Sx&~x=b)&Tbx)', 'That says only that she is taller than some student.')],
      '“Every other” excludes Bea:  (x)((Sx ⋅ ∼x=b) ⊃ Tbx).'),
    P('Dan is the only one who knows the code.', 'd = Dan,  Kx = x knows the code',
      '(Kd&(x)(~x=d>~Kx))', ['(Kd&~(!x)(Kx&~x=d))', '(Kd&(x)(Kx>x=d))', '(x)(Kx#x=d)'], [
          ('(Kd&(!x)(Kx&~x=d))', 'That says someone else knows it too.'),
          ('(x)(Kx>x=d)', 'That leaves out that Dan knows it.'),
          ('(Kd&(x)Kx)', 'That says everyone knows it.')],
      'Dan knows it and nobody else does:  (Kd ⋅ (x)(Kx ⊃ x=d)).'),
    P('Every guest except Eve left.', 'e = Eve,  Gx = x is a guest,  Lx = x left',
      '((x)((Gx&~x=e)>Lx)&~Le)', ['(~Le&(x)(Gx>(~x=e>Lx)))', '(~Le&(x)(Gx>(x=e|Lx)))'], [
          ('(x)((Gx&~x=e)>Lx)', 'That leaves open whether Eve left; “except” says she stayed.'),
          ('(x)((Gx&Lx)>~x=e)', 'That says no leaving guest is Eve, not that the others left.'),
          ('((x)(Gx>Lx)&~Le)', 'If every guest left, Eve did too (if she is a guest).')],
      'The other guests left, Eve did not:  ((x)((Gx ⋅ ∼x=e) ⊃ Lx) ⋅ ∼Le).'),
    P('At least two people called.', 'Px = x is a person,  Cx = x called',
      '(!x)(!y)(((Px&Cx)&(Py&Cy))&~x=y)',
      ['(!x)~(y)(((Px&Cx)&(Py&Cy))>x=y)', '(!x)(!y)((Px&Cx)&((Py&Cy)&~x=y))', '(!x)(!y)(((Px&Cx)&~x=y)&(Py&Cy))'], [
          ('(!x)(!y)((Px&Cx)&(Py&Cy))', 'Without ∼x=y the two callers may be one.'),
          ('((!x)(Px&Cx)&(!y)(Py&Cy))', 'That is one caller said twice; it needs ∼x=y.'),
          ('(x)(y)(((Px&Cx)&(Py&Cy))>~x=y)', '“At least two” is ∃∃, not (x)(y).')],
      'Two different callers:  (∃x)(∃y)(((Px ⋅ Cx) ⋅ (Py ⋅ Cy)) ⋅ ∼x=y).'),
    P('Fay loves someone else.', 'f = Fay,  Lxy = x loves y', '(!x)(Lfx&~x=f)', ['~(x)(Lfx>x=f)'], [
        ('(!x)Lfx', 'That allows that Fay loves only herself.'),
        ('(!x)(Lxf&~x=f)', 'Reversed: that says someone else loves Fay.'),
        ('(x)(~x=f>Lfx)', 'That says she loves everyone else.')],
      '“Someone else” is  ∼x=f:  (∃x)(Lfx ⋅ ∼x=f).'),
    P('Fay loves nobody but herself.', 'f = Fay,  Lxy = x loves y', '(x)(Lfx>x=f)',
      ['(x)(~x=f>~Lfx)', '~(!x)(Lfx&~x=f)'], [
          ('(x)(x=f>Lfx)', 'Reversed: that only says she loves herself.'),
          ('(x)(Lxf>x=f)', 'Reversed letters: that says nobody else loves Fay.'),
          ('(Lff&(!x)Lfx)', 'That leaves room for loving others.')],
      'Whoever Fay loves is Fay:  (x)(Lfx ⊃ x=f).'),
    P('Gus is the oldest member.',
      'g = Gus,  Mx = x is a member,  Oxy = x is older than y', '(Mg&(x)((Mx&~x=g)>Ogx))',
      ['(Mg&(x)(Mx>(~x=g>Ogx)))', '(Mg&(x)(Mx>(x=g|Ogx)))'], [
          ('(x)((Mx&~x=g)>Ogx)', 'That leaves out that Gus is a member.'),
          ('(Mg&(x)(Mx>Ogx))', 'That makes Gus older than himself.'),
          ('(Mg&(x)((Mx&~x=g)>Oxg))', 'Reversed: that makes Gus the youngest.')],
      'A member older than every other member:  (Mg ⋅ (x)((Mx ⋅ ∼x=g) ⊃ Ogx)).'),
    P('Nobody but Hal trusts Ida.', 'h = Hal,  i = Ida,  Txy = x trusts y',
      '(x)(Txi>x=h)', ['(x)(~x=h>~Txi)', '~(!x)(Txi&~x=h)'], [
          ('(x)(Thx>x=i)', 'Reversed: that says Hal trusts nobody but Ida.'),
          ('(x)(x=h>Txi)', 'That only says Hal trusts Ida.'),
          ('(!x)(Txi&~x=h)', 'That says someone other than Hal does trust her.')],
      'Whoever trusts Ida is Hal:  (x)(Txi ⊃ x=h).'),
    P('At most one of the guests is a spy.', 'Gx = x is a guest,  Sx = x is a spy',
      '(x)(y)(((Gx&Sx)&(Gy&Sy))>x=y)', ['~(!x)(!y)(((Gx&Sx)&(Gy&Sy))&~x=y)'], [
          ('(!x)((Gx&Sx)&(y)((Gy&Sy)>y=x))', 'That says exactly one; “at most” allows none.'),
          ('(x)(y)(((Gx&Sx)&(Gy&Sy))>~x=y)', 'That says no spy is himself, so there is none.'),
          ('(!x)(!y)(((Gx&Sx)&(Gy&Sy))&~x=y)', 'That says at least two guests are spies.')],
      'Any two guests who are spies are one:  x=y.'),
    P('Everyone admires someone other than himself.', 'Axy = x admires y',
      '(x)(!y)(Axy&~y=x)', ['(x)~(y)(Axy>y=x)'], [
          ('(x)(!y)Axy', 'That lets each admire only himself.'),
          ('(!y)(x)(Axy&~y=x)', 'Quantifier order: that is one person admired by all.'),
          ('(x)(y)(~y=x>Axy)', 'That says each admires everyone else.')],
      'For each x, some y that isn’t x:  (x)(∃y)(Axy ⋅ ∼y=x).'),
    P('Jo and Kim are different dancers.', 'j = Jo,  k = Kim,  Dx = x is a dancer',
      '((Dj&Dk)&~j=k)', ['(Dj&(Dk&~j=k))', '((Dj&~j=k)&Dk)'], [
          ('(Dj&Dk)', 'That leaves open that Jo is Kim.'),
          ('((Dj&Dk)&j=k)', 'That says Jo IS Kim.'),
          ('(!x)(!y)((Dx&Dy)&~x=y)', 'That speaks of some two dancers, not of Jo and Kim.')],
      'Both dance and they differ:  ((Dj ⋅ Dk) ⋅ ∼j=k).'),
    P('Lee is the winner.', 'l = Lee,  Wx = x won',
      '(!x)((Wx&(y)(Wy>y=x))&x=l)', ['(Wl&(y)(Wy>y=l))', '(x)(Wx#x=l)'], [
          ('Wl', 'That lets others win too; “the winner” says only one won.'),
          ('(!x)(Wx&(y)(Wy>y=x))', 'That says there is one winner, not that it is Lee.'),
          ('(Wl&(!y)(Wy&~y=l))', 'That says someone else won too.')],
      'Exactly one won, and that one is Lee.'),
    P('No one other than Mo laughed.', 'm = Mo,  Lx = x laughed', '(x)(Lx>x=m)',
      ['(x)(~x=m>~Lx)', '~(!x)(Lx&~x=m)'], [
          ('(x)(x=m>Lx)', 'That only says Mo laughed.'),
          ('(!x)(Lx&~x=m)', 'That says someone else laughed.'),
          ('(Lm&(!x)Lx)', 'That says Mo laughed and someone laughed.')],
      'Whoever laughed is Mo:  (x)(Lx ⊃ x=m).'),
    P('Ned is a friend of someone other than Oz.', 'n = Ned,  o = Oz,  Fxy = x is a friend of y',
      '(!x)(Fnx&~x=o)', ['~(x)(Fnx>x=o)'], [
          ('(!x)(Fnx&x=o)', 'That says Ned is Oz’s friend; “other than” needs ∼.'),
          ('(!x)(Fxn&~x=o)', 'Reversed: that says someone other than Oz is Ned’s friend.'),
          ('(Fno&(!x)Fnx)', 'That says Ned is Oz’s friend.')],
      'Some y, not Oz, whom Ned befriends:  (∃x)(Fnx ⋅ ∼x=o).'),
    P('Some painter is older than every other painter.',
      'Px = x is a painter,  Oxy = x is older than y', '(!x)(Px&(y)((Py&~y=x)>Oxy))',
      ['(!x)(Px&(y)(Py>(~y=x>Oxy)))'], [
          ('(!x)(Px&(y)(Py>Oxy))', 'That makes the painter older than herself.'),
          ('(x)(Px>(!y)((Py&~y=x)&Oxy))', 'That says each painter is older than some other.'),
          ('(!x)(Px&(y)((Py&~y=x)>Oyx))', 'Reversed: that is the youngest painter.')],
      'There is an oldest painter:  (∃x)(Px ⋅ (y)((Py ⋅ ∼y=x) ⊃ Oxy)).'),
    P('Only Pam and Quin passed.', 'p = Pam,  q = Quin,  Sx = x passed',
      '((Sp&Sq)&(x)(Sx>(x=p|x=q)))', ['(Sp&(Sq&(x)(Sx>(x=p|x=q))))', '((Sp&Sq)&(x)((~x=p&~x=q)>~Sx))'], [
          ('(Sp&Sq)', 'That lets others pass too; “only” rules them out.'),
          ('(x)(Sx>(x=p|x=q))', 'That leaves out that Pam and Quin passed.'),
          ('((Sp&Sq)&(x)(Sx>(x=p&x=q)))', 'Nobody is both Pam and Quin; use ∨.')],
      'Both passed, and whoever passed is one of them.'),
    P('Ray voted for everyone but himself.', 'r = Ray,  Oxy = x voted for y',
      '((x)(~x=r>Orx)&~Orr)', ['(x)(~x=r#Orx)', '(x)(Orx#~x=r)'], [
          ('(x)(~x=r>Orx)', 'That leaves open whether Ray voted for himself.'),
          ('((x)Orx&~Orr)', 'That contradicts itself.'),
          ('((x)(~x=r>Oxr)&~Orr)', 'Reversed: that says everyone else voted for Ray.')],
      'All others, but not himself:  ((x)(∼x=r ⊃ Orx) ⋅ ∼Orr).'),
    P('Sid is the only one Tia trusts.', 's = Sid,  t = Tia,  Txy = x trusts y',
      '(Tts&(x)(Ttx>x=s))', ['(x)(Ttx#x=s)', '(Tts&~(!x)(Ttx&~x=s))'], [
          ('(Tst&(x)(Txt>x=s))', 'Reversed: that says Sid is the only one who trusts Tia.'),
          ('(x)(Ttx>x=s)', 'That leaves out that Tia trusts Sid.'),
          ('(Tts&(!x)(Ttx&~x=s))', 'That says she trusts someone else too.')],
      'Tia trusts Sid and nobody else:  (Tts ⋅ (x)(Ttx ⊃ x=s)).'),
    P('Two different people sent the letters.',
      'Px = x is a person,  Sx = x sent letters', '(!x)(!y)(((Px&Sx)&(Py&Sy))&~x=y)',
      ['(!x)~(y)(((Px&Sx)&(Py&Sy))>x=y)'], [
          ('(!x)(!y)((Px&Sx)&(Py&Sy))', 'The two may be one person without ∼x=y.'),
          ('(!x)((Px&Sx)&~x=x)', '∼x=x is never true.'),
          ('(x)(y)(((Px&Sx)&(Py&Sy))>~x=y)', 'That says no sender is himself.')],
      'Two senders, different:  add  ∼x=y  to two existentials.'),
    P('Uma is Bea’s only sister.', 'u = Uma,  b = Bea,  Sxy = x is a sister of y',
      '(Sub&(x)(Sxb>x=u))', ['(x)(Sxb#x=u)', '(Sub&~(!x)(Sxb&~x=u))'], [
          ('Sub', 'That lets Bea have other sisters.'),
          ('(Sbu&(x)(Sxu>x=b))', 'Reversed: that makes Bea Uma’s only sister.'),
          ('(Sub&(x)(Sbx>x=u))', 'Reversed letters in the second part.')],
      'Uma is a sister of Bea, and every sister of Bea is Uma.'),
    P('Everyone but Wes is awake.', 'w = Wes,  Ax = x is awake', '((x)(~x=w>Ax)&~Aw)',
      ['(x)(~x=w#Ax)', '(x)(Ax#~x=w)'], [
          ('(x)(~x=w>Ax)', 'That leaves open whether Wes is awake; “but” says he isn’t.'),
          ('((x)Ax&~Aw)', 'That contradicts itself.'),
          ('(!x)(Ax&~x=w)', 'That says only someone other than Wes is awake.')],
      'The others are awake, Wes is not:  ((x)(∼x=w ⊃ Ax) ⋅ ∼Aw).'),
    P('There is exactly one thing that Al owns.', 'a = Al,  Oxy = x owns y',
      '(!x)(Oax&(y)(Oay>y=x))', ['(!x)(y)(Oay#y=x)'], [
          ('(!x)Oax', 'That says at least one; “exactly” rules out a second.'),
          ('(!x)(Oxa&(y)(Oya>y=x))', 'Reversed: that says exactly one thing owns Al.'),
          ('(x)(y)((Oax&Oay)>x=y)', 'That says at most one; it allows none.')],
      'One thing Al owns, and whatever Al owns is it.'),
    P('At least two students like themselves.',
      'Sx = x is a student,  Lxy = x likes y', '(!x)(!y)(((Sx&Lxx)&(Sy&Lyy))&~x=y)',
      ['(!x)~(y)(((Sx&Lxx)&(Sy&Lyy))>x=y)', '(!x)(!y)((Sx&Lxx)&((Sy&Lyy)&~x=y))'], [
          ('(!x)(!y)(((Sx&Lxy)&(Sy&Lyx))&~x=y)', 'That is two students who like each other.'),
          ('(!x)(!y)((Sx&Lxx)&(Sy&Lyy))', 'Without ∼x=y, one student would do.'),
          ('(!x)(Sx&Lxx)', 'That says at least one.')],
      'Two different self-likers:  ∃x ∃y with Lxx, Lyy and ∼x=y.'),
]

RELATIONS = [
    P('Everyone loves someone.', 'Lxy = x loves y', '(x)(!y)Lxy', ['~(!x)(y)~Lxy'], [
        ('(!y)(x)Lxy', 'Quantifier order: that is one person whom everyone loves.'),
        ('(x)(!y)Lyx', 'Reversed: that says everyone is loved by someone.'),
        ('(!x)(!y)Lxy', 'That only says someone loves someone.')],
      'For each x there is a y that x loves:  (x)(∃y)Lxy.'),
    P('Someone loves everyone.', 'Lxy = x loves y', '(!x)(y)Lxy', ['~(x)(!y)~Lxy'], [
        ('(y)(!x)Lxy', 'Quantifier order: that lets each be loved by a different person.'),
        ('(!x)(y)Lyx', 'Reversed: that says someone is loved by everyone.'),
        ('(x)(y)Lxy', 'That says everyone loves everyone.')],
      'One x who loves every y:  (∃x)(y)Lxy.'),
    P('Everyone is loved by someone.', 'Lxy = x loves y', '(x)(!y)Lyx', ['(y)(!x)Lxy'], [
        ('(x)(!y)Lxy', 'Reversed: that says everyone loves someone.'),
        ('(!y)(x)Lyx', 'Quantifier order: that is one person who loves all.'),
        ('(!x)(!y)Lyx', 'That only says someone is loved.')],
      '“x is loved by y” is  Lyx:  (x)(∃y)Lyx.'),
    P('Someone is loved by everyone.', 'Lxy = x loves y', '(!x)(y)Lyx', ['(!y)(x)Lxy'], [
        ('(y)(!x)Lyx', 'Quantifier order: that lets each love a different person.'),
        ('(!x)(y)Lxy', 'Reversed: that says someone loves everyone.'),
        ('(x)(!y)Lyx', 'That says everyone is loved by someone or other.')],
      'One x whom every y loves:  (∃x)(y)Lyx.'),
    P('Ann admires everyone.', 'a = Ann,  Axy = x admires y', '(x)Aax', [], [
        ('(x)Axa', 'Reversed: that says everyone admires Ann.'),
        ('(!x)Aax', 'That says she admires someone.'),
        ('Aaa', 'That says she admires herself.')],
      'Ann first, then whoever she admires:  (x)Aax.'),
    P('Everyone admires Ann.', 'a = Ann,  Axy = x admires y', '(x)Axa', [], [
        ('(x)Aax', 'Reversed: that says Ann admires everyone.'),
        ('(!x)Axa', 'That says someone admires Ann.'),
        ('~(!x)~Aax', 'That says Ann admires everyone.')],
      'The admirer comes first:  (x)Axa.'),
    P('Nobody admires Bob.', 'b = Bob,  Axy = x admires y', '(x)~Axb', ['~(!x)Axb'], [
        ('(x)~Abx', 'Reversed: that says Bob admires nobody.'),
        ('~(x)Axb', 'That says not everyone does; some still might.'),
        ('(!x)~Axb', 'That says someone doesn’t admire Bob.')],
      '(x)∼Axb, or  ∼(∃x)Axb.'),
    P('Bob admires nobody.', 'b = Bob,  Axy = x admires y', '(x)~Abx', ['~(!x)Abx'], [
        ('(x)~Axb', 'Reversed: that says nobody admires Bob.'),
        ('~(x)Abx', 'That says he doesn’t admire everyone.'),
        ('~Abb', 'That only says he doesn’t admire himself.')],
      '(x)∼Abx, or  ∼(∃x)Abx.'),
    P('Everyone likes himself or herself.', 'Lxy = x likes y', '(x)Lxx', [], [
        ('(x)(y)Lxy', 'That says everyone likes everyone.'),
        ('(!x)Lxx', 'That says someone likes himself.'),
        ('(x)(!y)Lxy', 'That says everyone likes someone, maybe another.')],
      'Each x likes x:  (x)Lxx.'),
    P('Some dog chased every cat.',
      'Dx = x is a dog,  Cx = x is a cat,  Hxy = x chased y', '(!x)(Dx&(y)(Cy>Hxy))', [], [
          ('(x)(Cx>(!y)(Dy&Hyx))', 'That lets a different dog chase each cat.'),
          ('(!x)(Dx&(y)(Cy&Hxy))', 'That says everything is a cat.'),
          ('(!x)(Dx>(y)(Cy>Hxy))', 'With ∃ use ⋅, not ⊃.')],
      'One dog x, and every cat y is chased by x.'),
    P('Every dog chased some cat.',
      'Dx = x is a dog,  Cx = x is a cat,  Hxy = x chased y', '(x)(Dx>(!y)(Cy&Hxy))',
      ['(x)(!y)(Dx>(Cy&Hxy))'], [
          ('(!y)(Cy&(x)(Dx>Hxy))', 'That is one cat chased by all the dogs.'),
          ('(x)(Dx>(!y)(Cy>Hxy))', 'With ∃ use ⋅, not ⊃.'),
          ('(x)(Dx>(!y)(Cy&Hyx))', 'Reversed: that says some cat chased each dog.')],
      'Each dog x chased some cat y:  (x)(Dx ⊃ (∃y)(Cy ⋅ Hxy)).'),
    P('No student respects every teacher.',
      'Sx = x is a student,  Tx = x is a teacher,  Rxy = x respects y',
      '(x)(Sx>~(y)(Ty>Rxy))', ['(x)(Sx>(!y)~(Ty>Rxy))', '~(!x)(Sx&(y)(Ty>Rxy))', '(x)(Sx>(!y)(Ty&~Rxy))'], [
          ('(x)(Sx>(y)(Ty>~Rxy))', 'That says no student respects any teacher.'),
          ('~(x)(Sx>(y)(Ty>Rxy))', 'That says not every student respects all teachers.'),
          ('(x)(Sx>~(!y)(Ty&Rxy))', 'That says no student respects even one teacher.')],
      'No student is such that he respects all:  (x)(Sx ⊃ ∼(y)(Ty ⊃ Rxy)).'),
    P('Ann respects every teacher who respects her.',
      'a = Ann,  Tx = x is a teacher,  Rxy = x respects y', '(x)((Tx&Rxa)>Rax)',
      ['(x)(Tx>(Rxa>Rax))'], [
          ('(x)((Tx&Rax)>Rxa)', 'Reversed: that says each teacher she respects respects her.'),
          ('(x)(Tx>(Rxa&Rax))', 'That says every teacher respects her.'),
          ('(x)((Tx&Rxa)>Rxa)', 'That says nothing about Ann’s respect.')],
      'Teachers who respect Ann get her respect:  (x)((Tx ⋅ Rxa) ⊃ Rax).'),
    P('If anyone insults Bob, Bob gets angry.',
      'b = Bob,  Ixy = x insults y,  Ax = x gets angry', '((!x)Ixb>Ab)', ['(x)(Ixb>Ab)'], [
          ('((x)Ixb>Ab)', 'That says if EVERYONE insults him.'),
          ('((!x)Ibx>Ab)', 'Reversed: that is if Bob insults anyone.'),
          ('(!x)(Ixb>Ab)', 'That is true once someone doesn’t insult Bob.')],
      '“If anyone ...” is  ((∃x)Ixb ⊃ Ab), or  (x)(Ixb ⊃ Ab).'),
    P('Cal helps anyone who helps himself.', 'c = Cal,  Hxy = x helps y', '(x)(Hxx>Hcx)',
      [], [
          ('(x)(Hcx>Hxx)', 'Reversed: that says whoever Cal helps helps himself.'),
          ('(x)(Hxx>Hxc)', 'That says self-helpers help Cal.'),
          ('((!x)Hxx>(x)Hcx)', 'That says if anyone helps himself, Cal helps everyone.')],
      'For each x, if x helps x then Cal helps x:  (x)(Hxx ⊃ Hcx).'),
    P('Nobody trusts a liar.', 'Lx = x is a liar,  Txy = x trusts y',
      '(x)(y)(Ly>~Txy)', ['(x)~(!y)(Ly&Txy)', '(y)(x)(Ly>~Txy)', '~(!x)(!y)(Ly&Txy)', '(y)(Ly>(x)~Txy)'], [
          ('(x)(y)(Ly>~Tyx)', 'Reversed: that says no liar trusts anyone.'),
          ('(x)(!y)(Ly&~Txy)', 'That only says each distrusts some liar.'),
          ('~(x)(y)(Ly>Txy)', 'That says not everyone trusts every liar.')],
      'For every x and every liar y, x doesn’t trust y.'),
    P('Every parent loves his or her children.', 'Pxy = x is a parent of y,  Lxy = x loves y',
      '(x)(y)(Pxy>Lxy)', ['(y)(x)(Pxy>Lxy)'], [
          ('(x)(y)(Pxy>Lyx)', 'Reversed: that says children love their parents.'),
          ('(x)(y)(Pxy&Lxy)', 'That says everyone is everyone’s parent.'),
          ('(x)(!y)(Pxy&Lxy)', 'That says everyone is a parent who loves a child.')],
      'For all x and y, if x is a parent of y, x loves y.'),
    P('Somebody taught everyone in the class.', 'Cx = x is in the class,  Txy = x taught y',
      '(!x)(y)(Cy>Txy)', [], [
          ('(y)(Cy>(!x)Txy)', 'That lets each be taught by someone different.'),
          ('(!x)(y)(Cy&Txy)', 'That says everyone is in the class.'),
          ('(!x)(y)(Cy>Tyx)', 'Reversed: that says the class taught somebody.')],
      'One teacher x, every class member y:  (∃x)(y)(Cy ⊃ Txy).'),
    P('Dee owes money to someone who owes her money.', 'd = Dee,  Oxy = x owes money to y',
      '(!x)(Odx&Oxd)', [], [
          ('(!x)(Odx>Oxd)', 'With ∃ use ⋅, not ⊃.'),
          ('((!x)Odx&(!x)Oxd)', 'That lets them be two different people.'),
          ('(x)(Odx>Oxd)', 'That says everyone Dee owes owes her.')],
      'One person both ways:  (∃x)(Odx ⋅ Oxd).'),
    P('Everyone who knows Eve likes her.', 'e = Eve,  Kxy = x knows y,  Lxy = x likes y',
      '(x)(Kxe>Lxe)', [], [
          ('(x)(Kxe>Lex)', 'Reversed: that says Eve likes them.'),
          ('(x)(Kex>Lxe)', 'Reversed: that is about whom Eve knows.'),
          ('(x)(Kxe&Lxe)', 'That says everyone knows and likes her.')],
      '(x)(Kxe ⊃ Lxe):  the knower comes first in both.'),
    P('Eve likes everyone who knows her.', 'e = Eve,  Kxy = x knows y,  Lxy = x likes y',
      '(x)(Kxe>Lex)', [], [
          ('(x)(Kxe>Lxe)', 'Reversed: that says they like Eve.'),
          ('(x)(Lex>Kxe)', 'Reversed: that says whoever she likes knows her.'),
          ('(x)(Kex>Lex)', 'That is about whom Eve knows.')],
      '(x)(Kxe ⊃ Lex):  if x knows Eve, Eve likes x.'),
    P('Nobody likes everybody.', 'Lxy = x likes y', '(x)~(y)Lxy',
      ['~(!x)(y)Lxy', '(x)(!y)~Lxy'], [
          ('(x)(y)~Lxy', 'That says nobody likes anybody.'),
          ('~(x)(y)Lxy', 'That says not everyone likes everyone.'),
          ('(!x)~(y)Lxy', 'That says someone doesn’t like everyone.')],
      'No x likes every y:  (x)∼(y)Lxy.'),
    P('There is a book that every student has read.',
      'Bx = x is a book,  Sx = x is a student,  Rxy = x has read y', '(!x)(Bx&(y)(Sy>Ryx))', [], [
          ('(x)(Sx>(!y)(By&Rxy))', 'That lets each student read a different book.'),
          ('(!x)(Bx&(y)(Sy>Rxy))', 'Reversed: that says the book read every student.'),
          ('(!x)(Bx&(y)(Sy&Ryx))', 'That says everything is a student.')],
      'One book x that every student y has read:  Ryx.'),
    P('If Fay beats everyone, she beats herself.', 'f = Fay,  Bxy = x beats y',
      '((x)Bfx>Bff)', [], [
          ('(x)(Bfx>Bff)', 'That is “if she beats anyone”.'),
          ('(Bff>(x)Bfx)', 'Reversed: that says if she beats herself, she beats all.'),
          ('((!x)Bfx>Bff)', 'That is “if she beats someone”.')],
      '((x)Bfx ⊃ Bff):  the (x) covers the “if” part.'),
    P('Anyone who beats Fay beats everyone.', 'f = Fay,  Bxy = x beats y',
      '(x)(Bxf>(y)Bxy)', ['(x)(y)(Bxf>Bxy)'], [
          ('(x)(Bfx>(y)Bxy)', 'Reversed: that is anyone Fay beats.'),
          ('((x)Bxf>(y)(x)Bxy)', 'That is “if everyone beats Fay”.'),
          ('(x)(Bxf>(y)Byx)', 'Reversed: that says everyone beats the winner.')],
      'For each x that beats Fay, x beats every y.'),
    P('No one is taller than himself.', 'Txy = x is taller than y', '(x)~Txx', ['~(!x)Txx'], [
        ('(x)(y)~Txy', 'That says nobody is taller than anybody.'),
        ('~(x)Txx', 'That says not everyone is taller than himself.'),
        ('(!x)~Txx', 'That says only one person isn’t.')],
      '(x)∼Txx:  the same letter in both places.'),
    P('Whoever is taller than Gil is taller than Hu.', 'g = Gil,  h = Hu,  Txy = x is taller than y',
      '(x)(Txg>Txh)', [], [
          ('(x)(Tgx>Thx)', 'Reversed: that is about whom Gil is taller than.'),
          ('(x)(Txh>Txg)', 'Reversed: that starts from Hu.'),
          ('((!x)Txg>(!x)Txh)', 'That loses the link: the same x must be in both.')],
      '(x)(Txg ⊃ Txh):  the same x in both parts.'),
    P('Each child has a friend older than the child.',
      'Cx = x is a child, Fxy = x is a friend of y, Oxy = x is older than y',
      '(x)(Cx>(!y)(Fyx&Oyx))', [], [
          ('(!y)(x)(Cx>(Fyx&Oyx))', 'That is one friend for all the children.'),
          ('(x)(Cx>(!y)(Fyx&Oxy))', 'Reversed: that makes the child the older one.'),
          ('(x)(Cx>(y)(Fyx>Oyx))', 'That says all their friends are older.')],
      'For each child x, some y is x’s friend and older than x.'),
    P('Some cat chases no mouse.', 'Cx = x is a cat,  Mx = x is a mouse,  Hxy = x chases y',
      '(!x)(Cx&(y)(My>~Hxy))', ['(!x)(Cx&~(!y)(My&Hxy))'], [
          ('~(!x)(Cx&(!y)(My&Hxy))', 'That says no cat chases a mouse.'),
          ('(!x)(Cx&(!y)(My&~Hxy))', 'That says some cat skips some mouse.'),
          ('(!x)(Cx&(y)(My>~Hyx))', 'Reversed: that is a cat no mouse chases.')],
      'One cat x, and no mouse y is chased by x.'),
    P('Every mouse is chased by some cat.',
      'Cx = x is a cat,  Mx = x is a mouse,  Hxy = x chases y', '(x)(Mx>(!y)(Cy&Hyx))', [], [
          ('(x)(Mx>(!y)(Cy&Hxy))', 'Reversed: that says each mouse chases a cat.'),
          ('(!y)(Cy&(x)(Mx>Hyx))', 'That is one cat chasing all mice.'),
          ('(x)(Mx>(y)(Cy>Hyx))', 'That says every cat chases each mouse.')],
      'For each mouse x, some cat y chases x:  Hyx.'),
    P('Everybody who loves somebody is happy.', 'Lxy = x loves y,  Hx = x is happy',
      '(x)((!y)Lxy>Hx)', ['(x)(y)(Lxy>Hx)'], [
          ('(x)(!y)(Lxy>Hx)', 'That is true as soon as x fails to love someone.'),
          ('((x)(!y)Lxy>(x)Hx)', 'That is “if everybody loves somebody”.'),
          ('(x)((!y)Lyx>Hx)', 'Reversed: that is about being loved.')],
      'For each x: if x loves somebody, x is happy.'),
]

# Accepted forms the engine's model search does not settle within its time: listed in the
# script so that they match as written.
LISTED = set()

GROUPS = [('e', EASIER), ('h', HARDER), ('i', IDENTITY), ('r', RELATIONS)]

TITLE = '''\
 
µS¼e¼t¼ ¼H¼
 
µQ¾u¾a¾n¾t¾i¾f¾i¾c¾a¾t¾i¾o¾n¾a¾l¾ T¾r¾a¾n¾s¾l¾a¾t¾i¾o¾n¾s¾
 
µHere you put English sentences about all, some, none, the only one
µand who does what to whom into quantificational logic.
 
µType  (x)  for “for all x” and  (!x)  for “there is an x such that”
µ(the  !  shows as  ∃),  =  for IS THE SAME AS,  ∼  for NOT,  &  for
µAND,  |  for OR,  >  for IF-THEN,  #  for IF AND ONLY IF.  A capital
µis a property or relation, a small letter a name, as in  Lab  for
µ“a loves b”.
 
µUse the FILE menu to choose Easier, Harder, Identity or Relations,
µand Multiple choice or Type the answer.
µINFO sums up the forms, GETANS shows the answer,
µREPEAT gives the last problem again and DOPROB works it out.
 
µHit the spacebar or click the button below to begin.
 
 
 
'''

LOOP = r'''c::Quantificational Translations
c:;eEHIR.Easier.Harder.Identity.Relations
c:<fMT.Multiple choice.Type the answer
c:?-v3V&>1
c:@∼∨≡∨⋅⊃∃
c:_ABCDEFGHIJKLMNOPQRSTUWXYZabcdefghijklmnopqrstuwxyz()=∼⋅∨⊃≡∃
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
m:þ
jy:S
{ranges}Q:w
C:ww%x+y
k:w
*S C:hw
c:o
{offsets}{jumps}x:J
c:JThe set has no problem number #w.
t:$J
q:
j:P
*G D:
C:v0
d:3
t:µTranslate into logic:
t: 
t:µ$x
t: 
t:$k
j(f=1):T
k:U
d:9
k:T
t: 
T:Your answer (1 to 4)?~
c:^1234
c:`1234
c:?
C:`9
C:k15
A:
C:\1
m:,
jy:W
m:#a
jy:Y
d:15
b:15,21
g:No, that’s not it.
k:-2*$s
m:#b,#c,#d
d:16
t(}=1):$E
t(}=2):$F
t(}=3):$G
t: 
t:$g
t:µThe right answer is {{#a}}:  $a
k:l
q:
j:P
*T d:10
c:?-v3V&>1
c:@∼∨≡∨⋅⊃∃
c:_ABCDEFGHIJKLMNOPQRSTUWXYZabcdefghijklmnopqrstuwxyz()=∼⋅∨⊃≡∃
C:^52
C:k12
T:Your translation:~
k:Z$a
k:Y$b
a:9
*U C:\1
m:,
jy:W
C:t0
C:\4
m:$b
C(}>0):t1
m:$c
C(}>0&t=0):t2
m:$d
C(}>0&t=0):t3
c:7($9)
a:.7
m:$b
C(}>0&t=0):t1
m:$c
C(}>0&t=0):t2
m:$d
C(}>0&t=0):t3
a:.9
j(t>0):Uw
k:=$L
C:\9
m:$a,$o
jy:Y
*Uw C:\1
C:vv+1
j(v>1):V
d:12
b:12,21
k:M
gy:Your parentheses don’t balance.
jy:Ua
g:No, that isn’t right.
d:15
u:R
*Ua k:-2*$s
d:13
T:Try again:~
k:Z$a
k:Y$c
a:9
j:U
*V d:14
b:14,21
g:Still not right.
k:-$s
d:15
t:The answer is  $a
d:16
u:R
k:l
q:
j:P
*R t(t=1):$E
t(t=2):$F
t(t=3):$G
j(t>0):R9
C:\0
m:(w),(∃w)
ty:The variables are x, y and z; a small letter from a to w is a name.
jy:R9
C:\9
m:$a,$o
k:!
jy:R9
t(v=1):That isn’t what the sentence says.  Check that every variable has its
t(v=1):quantifier, and what each quantifier covers.
t(v>1):$g
*R9 C:\1
e:
*Y C(v>0):k14
d:k
b:k,21
v:6r
t:µ$r  That’s right.
t(v>0):µ(You got it on the second try.)
C:\4
m:$a
tn(f=1):µThe usual way to write it:  $a
C:\1
k(v=0):+25-2*$s
k(v>0):+3
k:l
q:
j:P
*W d:k
b:k,21
t:$g
t: 
t:µThe answer:  $a
k:l
q:
j:P
'''

INFO = '''*H k:F
D:
d:2
t:µHow to translate with quantifiers
t: 
t:“All F are G”  (x)(Fx ⊃ Gx);  “some F are G”  (∃x)(Fx ⋅ Gx).  With  (x)
t:the connective is usually ⊃, with  (∃x)  it is ⋅.
t:“No F is G”  (x)(Fx ⊃ ∼Gx), the same as  ∼(∃x)(Fx ⋅ Gx);  “not all F
t:are G”  ∼(x)(Fx ⊃ Gx), the same as  (∃x)(Fx ⋅ ∼Gx).  “Only F are G”
t:turns it round:  (x)(Gx ⊃ Fx).  Every, each, whoever mean all.
t:“If anyone is F, then A” is  ((∃x)Fx ⊃ A);  “if everyone is F” is
t:((x)Fx ⊃ A).  Give each part its own quantifier when they are separate.
t:Identity:  “someone other than a”  ∼x=a;  “at least two F”
t:(∃x)(∃y)((Fx ⋅ Fy) ⋅ ∼x=y);  “a is the only F”  (Fa ⋅ (x)(Fx ⊃ x=a)).
t:Relations:  the order of the small letters follows the sentence (Lab:
t:a loves b), and the order of quantifiers matters:  (x)(∃y)Lxy, each
t:loves someone;  (∃y)(x)Lxy, one is loved by all.
t:Any letters for the variables, either side of  ⋅ ∨ ≡ , and the forms
t:that say the same, such as  (x)∼  for  ∼(∃x) , are accepted.
k:R
k:F1
q:
'''


def esc(text):
    """Message text for a "c:" line: "#" and "$" would start a template field."""
    return text.replace('#', 'œ#').replace('$', 'œ$')


def block(k, p):
    # The page is 72 columns: sentences and legends are centred, messages start at column 1.
    assert len(p.sentence) <= 68 and len(p.legend) <= 68, p.sentence
    assert len(p.why) <= 71, p.why
    for form, text in p.wrong:
        assert len(text) <= 71, text
    assert 'V' not in p.key + ''.join(p.alts) and 'v' not in p.key, p.key  # V and v type as OR
    # Problem k of its group: every line is conditional on h = k, so that the set needs one
    # label per group (the label table holds 100 entries).
    c = 'c(h=%d):' % k
    lines = [c + 'x' + esc(p.sentence), c + 'kµ' + esc(p.legend),
             c + 'a' + shown(p.key)]
    # The engine judges an answer by meaning; only the accepted forms it cannot settle in time
    # are listed for it.
    listed = [f for f in p.alts if f in LISTED]
    if listed:
        lines.append(c + 'o' + ','.join(packed(f) for f in listed))
    for var, (form, _) in zip('bcd', p.wrong):
        lines.append(c + var + shown(form))
    # The typed exercise matches a typed mistake against these same forms (blanks do not count).
    for fb, (form, text) in zip('EFG', p.wrong):
        lines.append(c + fb + esc(text))
    lines.append(c + 'g' + esc(p.why))
    # The letter key the engine writes a case with.
    lines.append(c + 'L' + esc(letter_key(p.legend)))
    return lines


def main():
    out = [TITLE.rstrip('\n')]
    starts, n = {}, 0
    for g, table in GROUPS:
        starts[g] = n
        n += len(table)
    ranges = ''
    for i, (g, table) in enumerate(GROUPS):
        ranges += 'C(e=%d):x%d\nC(e=%d):y%d\n' % (i, len(table), i, starts[g])
    offsets = ''.join('C(w>%d):hw-%d\n' % (starts[g] - 1, starts[g]) for g, _ in GROUPS[1:])
    jumps = ''.join('c(w>%d):Jj:%s\n' % (starts[g] - 1, g) if starts[g] else 'c:Jj:%s\n' % g
                    for g, _ in GROUPS)
    loop = LOOP.replace('{ranges}', ranges).replace('{offsets}', offsets) \
.replace('{jumps}', jumps).replace('{{', '{').replace('}}', '}')
    out.append(loop.rstrip('\n'))
    for g, table in GROUPS:
        first = len(out)
        for k, p in enumerate(table):
            out += block(k, p)
        out[first] = '*%s %s' % (g, out[first])
        out.append('j:G')
    out.append(INFO.rstrip('\n'))
    write_set('H.qbs', out)
    print('H.qbs: ' + ', '.join('%s %d' % (g, len(t)) for g, t in GROUPS))


if __name__ == '__main__':
    main()
