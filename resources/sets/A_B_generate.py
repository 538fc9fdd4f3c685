#!/usr/bin/python3
"""Writes A.qbs (syllogistic translations) and B.qbs (syllogistic arguments) from the problem
tables below.  Run it from anywhere after editing a table:  python3 resources/sets/A_B_generate.py
The set tests recompute every key independently (tests/sets/checks/AB_*.py)."""
import itertools
import random
import textwrap

from script_text import write_set

# ---------------------------------------------------------------- categorical forms
# A form is (kind, subject, predicate); kinds: all, no, some, not (= some ... is not), is, isnot.


def show(f):
    k, s, p = f
    return {"all": f"all {s} is {p}", "no": f"no {s} is {p}", "some": f"some {s} is {p}",
            "not": f"some {s} is not {p}", "is": f"{s} is {p}", "isnot": f"{s} is not {p}"}[k]


def accepted(f):
    """Every spelling of a form the wording match turns into one that the set accepts (no blanks)."""
    k, s, p = f
    if k == "all":
        return [f"all{s}is{p}", f"all{s}are{p}"]
    if k == "no":
        return [f"no{s}is{p}", f"no{s}are{p}", f"no{p}is{s}", f"no{p}are{s}"]
    if k == "some":
        return [f"some{s}is{p}", f"some{s}are{p}", f"some{p}is{s}", f"some{p}are{s}"]
    if k == "not":
        return [f"some{s}isnot{p}", f"some{s}arenot{p}", f"some{s}isn’t{p}", f"some{s}aren’t{p}"]
    if k == "is":
        return [f"{s}is{p}"]
    return [f"{s}isnot{p}", f"{s}isn’t{p}"]


def meaning(f):
    k, s, p = f
    return {"all": f"every {s} is {p}", "no": f"not a single {s} is {p}",
            "some": f"at least one {s} is {p}", "not": f"at least one {s} is not {p}",
            "is": f"{s} is {p}", "isnot": f"{s} is not {p}"}[k]


def wrap(text, width=70, lines=2):
    out = textwrap.wrap(text, width)
    if len(out) > lines:
        raise SystemExit("too long for %d lines: %s" % (lines, text))
    return out + [" "] * (lines - len(out))


def guard(text):
    for bad in "#$~":
        if bad in text:
            raise SystemExit("template character %r in %s" % (bad, text))
    return text


TITLE_A = """ 
µS¼e¼t¼ ¼A¼
 
µS¾y¾l¾l¾o¾g¾i¾s¾t¾i¾c¾ T¾r¾a¾n¾s¾l¾a¾t¾i¾o¾n¾s¾
 
µHere you put English sentences into the forms of syllogistic logic.
µA capital letter stands for a general term (L = logician), a small
µletter for one individual (r = Ravi).  The forms are
 
µall A is B     no A is B     some A is B     some A is not B
µx is A     x is not A
 
µUse the FILE menu to choose Easier or Harder sentences,
µand Multiple choice or Type the answer.
µINFO explains the idioms, GETANS shows the answer,
µREPEAT gives the last sentence again and DOPROB answers it for you.
 
µHit the spacebar or click the button below to begin.
 
 
 
 
"""

# ---------------------------------------------------------------- set A sentences
# (sentence, letter key, right form, first distractor or None, note on the idiom)
EASY = [
    ("All logicians are careful.", "L = logician,  C = careful", ("all", "L", "C"), None, None),
    ("No dentists are careless.", "D = dentist,  C = careless", ("no", "D", "C"), None, None),
    ("Some farmers are poets.", "F = farmer,  P = poet", ("some", "F", "P"), None, None),
    ("Some pilots are not nervous.", "P = pilot,  N = nervous", ("not", "P", "N"), None, None),
    ("Ravi is a musician.", "r = Ravi,  M = musician", ("is", "r", "M"), None, None),
    ("Mia is not a smoker.", "m = Mia,  S = smoker", ("isnot", "m", "S"), None, None),
    ("All cats are mammals.", "C = cat,  M = mammal", ("all", "C", "M"), None, None),
    ("No reptiles are warm-blooded.", "R = reptile,  W = warm-blooded", ("no", "R", "W"), None, None),
    ("Some students are athletes.", "S = student,  A = athlete", ("some", "S", "A"), None, None),
    ("Some bankers are not rich.", "B = banker,  R = rich", ("not", "B", "R"), None, None),
    ("All violinists are patient.", "V = violinist,  P = patient", ("all", "V", "P"), None, None),
    ("All voters are citizens.", "V = voter,  C = citizen", ("all", "V", "C"), None, None),
    ("No judges are corrupt.", "J = judge,  C = corrupt", ("no", "J", "C"), None, None),
    ("Some senators are honest.", "S = senator,  H = honest", ("some", "S", "H"), None, None),
    ("Some senators are not honest.", "S = senator,  H = honest", ("not", "S", "H"), None, None),
    ("Paris is a big city.", "p = Paris,  B = big city", ("is", "p", "B"), None, None),
    ("Lena is not a farmer.", "l = Lena,  F = farmer", ("isnot", "l", "F"), None, None),
    ("All bees are insects.", "B = bee,  I = insect", ("all", "B", "I"), None, None),
    ("No fish are birds.", "F = fish,  B = bird", ("no", "F", "B"), None, None),
    ("Some chefs are bakers.", "C = chef,  B = baker", ("some", "C", "B"), None, None),
    ("Some apples are not red.", "A = apple,  R = red", ("not", "A", "R"), None, None),
    ("All nurses are kind.", "N = nurse,  K = kind", ("all", "N", "K"), None, None),
    ("No cowards are heroes.", "C = coward,  H = hero", ("no", "C", "H"), None, None),
    ("Some teachers are not strict.", "T = teacher,  S = strict", ("not", "T", "S"), None, None),
    ("Omar is a pilot.", "o = Omar,  P = pilot", ("is", "o", "P"), None, None),
    ("Kim is not a vegetarian.", "k = Kim,  V = vegetarian", ("isnot", "k", "V"), None, None),
    ("All squares are rectangles.", "S = square,  R = rectangle", ("all", "S", "R"), None, None),
    ("Some rivers are polluted.", "R = river,  P = polluted", ("some", "R", "P"), None, None),
    ("No triangles are round.", "T = triangle,  R = round", ("no", "T", "R"), None, None),
    ("Some gardeners are not patient.", "G = gardener,  P = patient", ("not", "G", "P"), None, None),
    ("All thieves are dishonest.", "T = thief,  D = dishonest", ("all", "T", "D"), None, None),
    ("Some doctors are musicians.", "D = doctor,  M = musician", ("some", "D", "M"), None, None),
    ("All kittens are curious.", "K = kitten,  C = curious", ("all", "K", "C"), None, None),
    ("Zora is a dancer.", "z = Zora,  D = dancer", ("is", "z", "D"), None, None),
]

HARD = [
    ("Only logicians are careful.", "L = logician,  C = careful", ("all", "C", "L"), ("all", "L", "C"),
     "“Only L's are C” says that whoever is C is L:  all C is L."),
    ("None but members are admitted.", "M = member,  A = admitted", ("all", "A", "M"), ("all", "M", "A"),
     "“None but M's are A” means that only M's are A, so every A is M."),
    ("Not all birds can fly.", "B = bird,  F = flier", ("not", "B", "F"), ("no", "B", "F"),
     "“Not all B's are F” denies “all B is F”: some B is not F."),
    ("Whoever cheats is dishonest.", "C = cheater,  D = dishonest", ("all", "C", "D"), ("some", "C", "D"),
     "“Whoever” speaks of everyone who cheats, so it is an “all” form."),
    ("Anyone who sings is happy.", "S = singer,  H = happy", ("all", "S", "H"), ("some", "S", "H"),
     "“Anyone who” speaks of everyone who sings:  all S is H."),
    ("There are dogs that swim.", "D = dog,  S = swimmer", ("some", "D", "S"), ("all", "D", "S"),
     "“There are D's that are S” says that at least one D is S."),
    ("Not every politician is honest.", "P = politician,  H = honest", ("not", "P", "H"), ("no", "P", "H"),
     "“Not every P is H” denies “all P is H”:  some P is not H."),
    ("No one who lies is trustworthy.", "L = liar,  T = trustworthy", ("no", "L", "T"), ("not", "L", "T"),
     "“No one who lies” denies it of every liar:  no L is T."),
    ("A few runners are vegans.", "R = runner,  V = vegan", ("some", "R", "V"), ("all", "R", "V"),
     "“A few” claims only that there are some:  some R is V."),
    ("Only the brave deserve the prize.", "B = brave,  D = deserving", ("all", "D", "B"), ("all", "B", "D"),
     "“Only B's are D” says that every D is B:  all D is B."),
    ("Nobody in the club is rich.", "C = club member,  R = rich", ("no", "C", "R"), ("not", "C", "R"),
     "“Nobody in the club” speaks of every member:  no C is R."),
    ("If something is a whale, then it is a mammal.", "W = whale,  M = mammal", ("all", "W", "M"), ("all", "M", "W"),
     "“If something is W, then it is M” says that every W is M."),
    ("If anyone is a spy, then she or he is careful.", "S = spy,  C = careful", ("all", "S", "C"), ("some", "S", "C"),
     "“If anyone is S, then that one is C” says it of every S:  all S is C."),
    ("Some who study hard fail.", "S = hard studier,  F = failing", ("some", "S", "F"), ("all", "S", "F"),
     "“Some who study hard” are only some of them:  some S is F."),
    ("There are students who don't vote.", "S = student,  V = voter", ("not", "S", "V"), ("no", "S", "V"),
     "“There are S's who aren't V” needs only one:  some S is not V."),
    ("All logicians are non-smokers.", "L = logician,  S = smoker", ("no", "L", "S"), ("all", "L", "S"),
     "A non-smoker is someone who is not a smoker, so no L is S."),
    ("Some voters are non-citizens.", "V = voter,  C = citizen", ("not", "V", "C"), ("some", "V", "C"),
     "A non-citizen is not a citizen, so some V is not C."),
    ("No judge is a non-lawyer.", "J = judge,  L = lawyer", ("all", "J", "L"), ("no", "J", "L"),
     "No judge fails to be a lawyer, so every judge is one:  all J is L."),
    ("None but doctors prescribe drugs.", "D = doctor,  P = prescriber", ("all", "P", "D"), ("all", "D", "P"),
     "“None but D's are P” means that every P is D."),
    ("Everyone who trains wins.", "T = trainer,  W = winner", ("all", "T", "W"), ("all", "W", "T"),
     "“Everyone who trains” speaks of all who train:  all T is W."),
    ("Whatever is alive breathes.", "A = alive,  B = breather", ("all", "A", "B"), ("some", "A", "B"),
     "“Whatever” speaks of every living thing:  all A is B."),
    ("Not all snakes are poisonous.", "S = snake,  P = poisonous", ("not", "S", "P"), ("no", "S", "P"),
     "“Not all S's are P” leaves room for poisonous ones:  some S is not P."),
    ("It's false that all monks are quiet.", "M = monk,  Q = quiet", ("not", "M", "Q"), ("no", "M", "Q"),
     "Denying “all M is Q” needs only one M that isn't Q:  some M is not Q."),
    ("It is false that some cats are dogs.", "C = cat,  D = dog", ("no", "C", "D"), ("not", "C", "D"),
     "Denying “some C is D” says that not even one C is D:  no C is D."),
    ("It isn't true that no critics are fair.", "C = critic,  F = fair", ("some", "C", "F"), ("not", "C", "F"),
     "Denying “no C is F” says that at least one C is F."),
    ("There is a poet who is rich.", "P = poet,  R = rich", ("some", "P", "R"), ("all", "P", "R"),
     "“There is a P who is R” says that at least one P is R."),
    ("Any friend of Tom's is welcome here.", "F = friend of Tom's,  W = welcome", ("all", "F", "W"), ("some", "F", "W"),
     "“Any” here means “every”:  all F is W."),
    ("Tom is someone who never cheats.", "t = Tom,  C = cheater", ("isnot", "t", "C"), ("is", "t", "C"),
     "“Someone who never cheats” is not a cheater:  t is not C."),
    ("Ana is no coward.", "a = Ana,  C = coward", ("isnot", "a", "C"), ("no", "A", "C"),
     "Ana is one person, so she gets the small letter a:  a is not C."),
    ("Only paid members can vote.", "P = paid member,  V = voter", ("all", "V", "P"), ("all", "P", "V"),
     "“Only P's are V” says that every V is P."),
    ("Cows are herbivores.", "C = cow,  H = herbivore", ("all", "C", "H"), ("some", "C", "H"),
     "A plain plural speaks of the whole kind:  all C is H."),
    ("An owl is a bird.", "O = owl,  B = bird", ("all", "O", "B"), ("some", "O", "B"),
     "“An owl” here means any owl at all, not one owl:  all O is B."),
    ("Not one of the guests was late.", "G = guest,  L = late", ("no", "G", "L"), ("not", "G", "L"),
     "“Not one” denies it of every guest:  no G is L."),
    ("Cheaters never prosper.", "C = cheater,  P = prospering", ("no", "C", "P"), ("not", "C", "P"),
     "“Never” denies it of every cheater:  no C is P."),
    ("Some who came didn't stay.", "C = one who came,  S = one who stayed", ("not", "C", "S"), ("no", "C", "S"),
     "“Some who came” needs only one who came and left:  some C is not S."),
    ("Gina is one of the pilots here.", "g = Gina,  P = pilot here", ("is", "g", "P"), ("all", "G", "P"),
     "“One of the pilots” puts one individual among them:  g is P"),
    ("Whoever is a senator is not a minor.", "S = senator,  M = minor", ("no", "S", "M"), ("not", "S", "M"),
     "“Whoever is S is not M” denies it of every senator:  no S is M."),
]


def auto_distractors(f):
    k, s, p = f
    if k == "all":
        return [("all", p, s), ("some", s, p), ("no", s, p), ("not", s, p)]
    if k == "no":
        return [("not", s, p), ("all", s, p), ("some", s, p)]
    if k == "some":
        return [("all", s, p), ("not", s, p), ("no", s, p)]
    if k == "not":
        return [("no", s, p), ("not", p, s), ("some", s, p)]
    if k == "is":
        return [("isnot", s, p), ("all", s.upper(), p), ("some", p, s.upper())]
    return [("is", s, p), ("no", s.upper(), p), ("not", s.upper(), p)]


def equivalent(f, g):
    if f == g:
        return True
    if f[0] == g[0] and f[0] in ("no", "some") and (f[1], f[2]) == (g[2], g[1]):
        return True
    return False


def kind_of(d, key):
    """How a wrong option differs from the key: 0 other meaning, 1 terms reversed,
    2 capital for an individual, 3 the opposite."""
    dk, ds, dp = d
    kk, ks, kp = key
    if kk in ("is", "isnot") and dk not in ("is", "isnot"):
        return 2
    if dk == kk and (ds, dp) == (kp, ks):
        return 1
    if {dk, kk} in ({"is", "isnot"}, {"all", "not"}, {"some", "no"}):
        return 3
    return 0


def easy_note(f):
    k, s, p = f
    return {"all": f"An “all” sentence says that every {s} is {p}",
            "no": f"A “no” sentence denies that any {s} is {p}",
            "some": f"A “some” sentence needs only one {s} that is {p}",
            "not": f"“Some are not” needs only one {s} that is not {p}",
            "is": f"One individual takes a small letter, and the form is “x is A”",
            "isnot": f"One individual takes a small letter, and “not” goes after “is”"}[k]


def easy_hint(f):
    k = f[0]
    return {"all": "An “all” sentence speaks of every member of the first term",
            "no": "A “no” sentence denies the second term of every member of the first",
            "some": "A “some” sentence needs only one thing that has both terms",
            "not": "“Some are not” needs only one of the first term that lacks the second",
            "is": "One individual takes a small letter, and the form is “x is A”",
            "isnot": "One individual takes a small letter, and “not” goes after “is”"}[k]


def hint(note, key):
    """The note without the answer it ends with, for the first wrong try."""
    at = note.find(show(key))
    if at < 0:
        return note
    head = note[:at].rstrip()
    for tail in (":", ", so", " so", ", and"):
        if head.endswith(tail):
            return head[:-len(tail)]
    raise SystemExit("a note gives its answer away: " + note)


def nodot(text, what):
    assert "." not in text, (what, text)
    return guard(text)


def a_fields(item):
    sentence, key_text, key, first, note = item
    letters = [piece.strip()[0] for piece in key_text.split(",")]
    assert sentence.endswith(".")
    ds = [first] if first else []
    for d in auto_distractors(key):
        if len(ds) == 3:
            break
        if d not in ds and not equivalent(d, key):
            ds.append(d)
    assert len(ds) == 3 and not any(equivalent(d, key) for d in ds), sentence
    first_hint = hint(note.rstrip("."), key) if note else easy_hint(key)
    note = (note or easy_note(key)).rstrip(".")
    assert len(note) <= 69, note
    f = {"x": sentence[:-1], "k": key_text, "a": show(key), "o": ",".join(accepted(key)),
         "E": meaning(key), "R": note, "N": first_hint, "K": letters[0], "L": letters[1]}
    for var, d, mv, av, kv in zip("bcd", ds, "FGH", "pqr", "PQV"):
        f[var] = show(d)
        f[mv] = meaning(d)
        f[av] = ",".join(accepted(d))
        f[kv] = str(kind_of(d, key))
    for v, t in f.items():
        nodot(t, v)
    # The longest feedback line must fit the page.
    for d, mv in zip("bcd", "FGH"):
        assert len(f"“{f[d]}” says that {f[mv]},") <= 70 and len(f"but the sentence says that {f['E']}.") <= 70
    return f


FIELD_ORDER = ["x", "k", "a", "o", "E", "R", "N", "K", "L", "b", "c", "d", "F", "G", "H", "p", "q", "r", "P", "Q", "V"]


def field_lines(problems, cond):
    fields = [a_fields(p) for p in problems]
    out = []
    for var in FIELD_ORDER:
        out.append(f"R{cond}:{var}h." + ".".join(f[var] for f in fields))
    return out


A_BODY = r"""c::Syllogistic Translations
c:;eEH.Easier.Harder
c:<fMT.Multiple choice.Type the answer
c:?'
c:@’
c:_ ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
m:þ
jy:S
C:x@EASY@
C:y0
C(e=1):x@HARD@
C(e=1):y100
Q:w
C:ww%x+y
k:w
*S C:hw%100
@FIELDS@
k:kpP
k:kqQ
k:krV
j:G
*Fb t(p=1):“$b” has the terms the wrong way round:
t(p=2):“$b” uses a capital, the sign of a general term, for one
t(p=2):individual;  an individual takes a small letter, as in  x is A.
t(p=0):“$b” says that $F,
t(p=1&f=0):it says that $F,
t(p=1&f=1):it says that $F.
t(p<2&f=0):but the sentence says that $E.
t(p=0&f=1):which is not what the sentence says.
t(p=3):“$b” says that $F:
t(p=3):the opposite of what the sentence says.
e:
*Fc t(q=1):“$c” has the terms the wrong way round:
t(q=2):“$c” uses a capital, the sign of a general term, for one
t(q=2):individual;  an individual takes a small letter, as in  x is A.
t(q=0):“$c” says that $G,
t(q=1&f=0):it says that $G,
t(q=1&f=1):it says that $G.
t(q<2&f=0):but the sentence says that $E.
t(q=0&f=1):which is not what the sentence says.
t(q=3):“$c” says that $G:
t(q=3):the opposite of what the sentence says.
e:
*Fd t(r=1):“$d” has the terms the wrong way round:
t(r=2):“$d” uses a capital, the sign of a general term, for one
t(r=2):individual;  an individual takes a small letter, as in  x is A.
t(r=0):“$d” says that $H,
t(r=1&f=0):it says that $H,
t(r=1&f=1):it says that $H.
t(r<2&f=0):but the sentence says that $E.
t(r=0&f=1):which is not what the sentence says.
t(r=3):“$d” says that $H:
t(r=3):the opposite of what the sentence says.
e:
*G D:
C:v0
d:3
t:µTranslate into syllogistic form:
t: 
t:µ$x.
t: 
t:µ(use  $k)
j(f=1):T
k:U
d:10
k:T
t: 
T:Your answer (1 to 4)?~
c:^1234
c:`1234
c:?
c:@
C:`10
A:
C:\1
m:,
jy:W
m:#a
jy:Y
d:16
b:16,21
g:No, that’s not it.
d:17
m:#b
uy:Fb
m:#c
uy:Fc
m:#d
uy:Fd
t:$R.
k:-2*$s
t:µThe right answer is #a:  $a
k:l
q:
j:P
*T d:10
c:?'
c:@’
C:^30
T:Your translation:~
k:Z$a
k:Y$b
a:9
*U C:\1
C:[0
m:,
jy:W
k:u
m:$o
jy:Y
C:vv+1
j(v>1):V
d:13
b:13,21
g:Not quite.
d:14
m:$p
uy:Fb
ty:$N.
jy:Ft
m:$q
uy:Fc
ty:$N.
jy:Ft
m:$r
uy:Fd
ty:$N.
jy:Ft
m:all$Kis$L,all$Kare$L,all$Lis$K,all$Lare$K,no$Kis$L,no$Kare$L,no$Lis$K,no$Lare$K,some$Kis$L,some$Kare$L,some$Lis$K,some$Lare$K,some$Kisnot$L,some$Karenot$L,some$Kisn’t$L,some$Karen’t$L,some$Lisnot$K,some$Larenot$K,some$Lisn’t$K,some$Laren’t$K,$Kis$L,$Kisnot$L,$Kisn’t$L
jy:Fg
C:\2
m:all━is━,all━are━,no━is━,no━are━,some━is━,some━are━,some━isnot━,some━arenot━,some━isn’t━,some━aren’t━,≠is━,≠isnot━,≠isn’t━
C:\1
jy:Fl
t:That isn’t one of the forms.  Use  all A is B,  no A is B,
t:some A is B,  some A is not B,  or  x is A,  x is not A.
j:Ft
*Fl t:Those aren’t the letters of this sentence.
t:Use  $k.
j:Ft
*Fg t:That says something else.
t:$N.
*Ft k:-2*$s
d:18
T:Try again:~
k:Z$a
k:Y$c
a:none
a:9
j:U
*V d:19
b:19,21
g:Still not right.
k:-$s
d:20
t:$R.
t:The answer is  $a
k:l
q:
j:P
*Y C:k13
C(v>0):k19
C(f=0):k16
d:k
b:k,21
v:6>
t:µ$>  That’s right.
t(v>0):µ(You got it on the second try.)
C:\1
m:$a
tn(f=1&v=0):µThe usual way to write it:  $a
k(v=0):+25-2*$s
k(v>0):+3
k:l
q:
j:P
*W d:16
b:16,21
t:µ$R.
t:µThe answer:  $a
k:l
q:
j:P
*H k:F
D:
d:2
t:µThe forms and the idioms
t: 
t:all A is B,  no A is B,  some A is B,  some A is not B:  capitals are
t:general terms.  x is A,  x is not A:  a small letter is one individual.
t: 
t:“Every”, “each”, “any”, “whoever”, “whatever” and a plain plural
t:(“cows are herbivores”) give “all”.  “Nobody”, “not one” and “never”
t:give “no”.  “There are”, “a few” and “at least one” give “some”.
t: 
t:“Only A's are B” and “none but A's are B” turn the order round:
t:all B is A.  “Not all A's are B” and “not every A is B” give
t:some A is not B.  “It's false that some A is B” gives  no A is B.
t: 
t:A negated term becomes a negated form:  “all A's are non-B's” is
t:no A is B,  and “some A's are non-B's” is  some A is not B.
t: 
t:Capitals or small letters in “all”, “no”, “some”, “is”, “are” and
t:“not” don’t matter, nor does spacing;  “are” may stand for “is”.
k:R
k:F1
q:
"""


def build_a():
    lines = TITLE_A.split("\n")[:23]
    assert len(lines) == 23
    fields = field_lines(EASY, "(e=0)") + field_lines(HARD, "(e=1)")
    body = (A_BODY.replace("@EASY@", str(len(EASY))).replace("@HARD@", str(len(HARD)))
            .replace("@FIELDS@", "\n".join(fields)))
    out = lines + body.rstrip("\n").split("\n")
    return "\n".join(out) + "\n"


from B_tables import build_b  # noqa: E402  (set B lives in its own file)


if __name__ == "__main__":
    write_set("A.qbs", build_a())
    write_set("B.qbs", build_b())
