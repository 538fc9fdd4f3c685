#!/usr/bin/python3
"""Set P: every calculated answer, recomputed with exact fractions from the numbers the student
reads on the page, against what the script accepts; and every Mill's-methods table solved
from its cases (the factor and the method) against the script's key.

Each calculating problem of set P is a template whose numbers the script draws. The test copy
of the script pins the problem number and the draws (several value sets per template: the ends
of each range and some between), poses the problem (qbtool run), reads the numbers off the page
and works out the answer here with Fraction, from this file's own formulas. Then it types
answers into the same copy and records how the script judged each:
- a probability must be accepted as the reduced fraction, an unreduced one, a decimal and a
  percent rounded to the places typed (a whole percent at the coarsest, with or without "%");
  refused are a whole percent cut off instead of rounded, one beyond, a decimal rounded coarser
  than a whole percent, and a fraction one off; the same numbers written as odds get the
  reply that they are odds, without a charge;
- an expected value likewise in dollars (fraction, dollars and cents rounded, with or without
  "$"; whole dollars only when exact; cents cut off are refused);
- odds as "a to b", "a:b", any multiple, with decimals ("1.5 to 1") or as the ratio "a/b";
  refused reversed, one off, or as a probability;
- a decision (one key) is the side with the higher expected value.
Prints "FAIL ..." per wrong judgement; exit 1 on a failure.
"""
import itertools
import math
import os
import random
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _setsource as S  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from logic import Report  # noqa: E402

# Cards of a full deck: (rank, suit), ranks 1 (ace) to 13 (king).
DECK = [(r, s) for r in range(1, 14) for s in "hdsc"]
CARD_KINDS = {
    "heart": lambda r, s: s == "h",
    "spade": lambda r, s: s == "s",
    "king": lambda r, s: r == 13,
    "queen": lambda r, s: r == 12,
    "ace": lambda r, s: r == 1,
    "seven": lambda r, s: r == 7,
    "face card": lambda r, s: r >= 11,
    "face card (jack, queen or king)": lambda r, s: r >= 11,
    "red card": lambda r, s: s in "hd",
    "black queen": lambda r, s: r == 12 and s in "sc",
    "card below 5 (2, 3 or 4)": lambda r, s: 2 <= r <= 4,
    "seven or eight": lambda r, s: r in (7, 8),
    "red ace": lambda r, s: r == 1 and s in "hd",
    "club or diamond": lambda r, s: s in "cd",
    "number card from 2 to 10": lambda r, s: 2 <= r <= 10,
}


def cards(name, extra=None):
    test = CARD_KINDS[name]
    return sum(1 for r, s in DECK if test(r, s) or (extra and extra(r, s)))


F = Fraction
PROB, MONEY, ODDS, KEY = "probability", "dollars", "odds", "key"


def key_by(better, yes, no):
    return yes if better > 0 else no


# (pattern over the problem text, kind, answer from the numbers/words matched).
# An odds answer is the ratio for/against (or against/for) as a Fraction.
PROBLEMS = [
    (r"shows a number higher than (\d+)", PROB, lambda a: F(6 - a, 6)),
    (r"holds (\d+) red, (\d+) blue and (\d+) green marbles", PROB, lambda a, b, c: F(b, a + b + c)),
    (r"chance of rain tomorrow at (\d+)%.*not rain tomorrow", PROB, lambda a: 1 - F(a, 100)),
    (r"well-shuffled deck of 52.*probability that it is a (.+)\?", PROB,
     lambda n: F(cards(n), 52)),
    (r"spinner has (\d+) equal sections:  (\d+) yellow, (\d+) white", PROB,
     lambda a, b, c: F(b + c, a)),
    (r"toss a fair coin (\d+) times.*lands heads every time", PROB, lambda a: F(1, 2 ** a)),
    (r"two fair dice.*add up to (\d+)", PROB,
     lambda a: F(sum(1 for i in range(1, 7) for j in range(1, 7) if i + j == a), 36)),
    (r"club of (\d+) students, (\d+) play chess.*doesn't play chess", PROB,
     lambda a, b: F(a - b, a)),
    (r"raffle sells (\d+) tickets and draws one winner.  You bought (\d+)", PROB,
     lambda a, b: F(b, a)),
    (r"a (\d+) in (\d+) chance .*odds in favour of a flood", ODDS, lambda a, b: F(a, b - a)),
    (r"odds that it snows .* are (\d+) to (\d+)\..*probability", PROB, lambda a, b: F(a, a + b)),
    (r"odds against rolling a number below (\d+)", ODDS,
     lambda a: F(sum(1 for i in range(1, 7) if i >= a), sum(1 for i in range(1, 7) if i < a))),
    (r"odds in favour of drawing a (.+)\?", ODDS, lambda n: F(cards(n), 52 - cards(n))),
    (r"chance of rain tomorrow at (\d+)%.  What are the odds against rain", ODDS,
     lambda a: F(100 - a, a)),
    (r"odds of (\d+) to (\d+) against the Rovers", PROB, lambda a, b: F(b, a + b)),
    (r"(\d+) good light bulbs and (\d+) dud.*both are good", PROB,
     lambda a, b: F(a, a + b) * F(a - 1, a + b - 1)),
    (r"roll a fair die (\d+) times.*at least one six", PROB, lambda a: 1 - F(5, 6) ** a),
    (r"heart or an? (.+) \(or both\)", PROB,
     lambda n: F(cards(n, lambda r, s: s == "h"), 52)),
    (r"Of (\d+) people at an office, (\d+) smoke.  (\d+) of the smokers have a cough, "
     r"and (\d+) of the non-smokers", PROB, lambda a, b, c, d: F(c, c + d)),
    (r"bus is late (\d+)% .* train (\d+)% .*both are late", PROB, lambda a, b: F(a, 100) * F(b, 100)),
    (r"bus is late (\d+)% .* train (\d+)% .*at least one of them is late", PROB,
     lambda a, b: 1 - (1 - F(a, 100)) * (1 - F(b, 100))),
    (r"toss a fair coin (\d+) times.*exactly one head", PROB, lambda a: F(a, 2 ** a)),
    (r"(\d+) red socks and (\d+) blue socks.*one of each colour", PROB,
     lambda a, b: 2 * F(a, a + b) * F(b, a + b - 1)),
    (r"sells (\d+) raffle tickets for one prize of \$(\d+)", MONEY, lambda a, b: F(b, a)),
    (r"You get \$(\d+) if it shows (\d+) or more", MONEY,
     lambda a, b: a * F(sum(1 for i in range(1, 7) if i >= b), 6)),
    (r"pays \$(\d+) with probability (\d+)%, \$(\d+) with probability (\d+)%", MONEY,
     lambda a, b, c, d: a * F(b, 100) + c * F(d, 100)),
    (r"\$(\d+) for two heads, \$(\d+) for exactly one head", MONEY,
     lambda a, b: a * F(1, 4) + b * F(2, 4)),
    (r"An ace pays \$(\d+), a face card.* pays \$(\d+)", MONEY,
     lambda a, b: a * F(cards("ace"), 52) + b * F(cards("face card"), 52)),
    (r"\$(\d+) bike has a (\d+)% chance of being stolen", MONEY, lambda a, b: a * F(b, 100)),
    (r"raffle sells (\d+) tickets at \$(\d+) each.  There is one prize of \$(\d+)", KEY,
     lambda a, c, b: key_by(F(b, a) - c, "Y", "N")),
    (r"game costs \$(\d+) to play.*you get \$(\d+)", KEY,
     lambda c, a: key_by(F(a, 6) - c, "Y", "N")),
    (r"street game costs \$(\d+).  You toss (\d+) fair coins.*you get \$(\d+)", KEY,
     lambda c, n, a: key_by(F(a, 2 ** n) - c, "Y", "N")),
    (r"\$(\d+) laptop has a (\d+)% chance.*costs \$(\d+) a year", KEY,
     lambda a, b, c: key_by(a * F(b, 100) - c, "Y", "N")),
    (r"Bet A pays \$(\d+) with probability 1/(\d+).  Bet B pays \$(\d+) with probability 1/(\d+)",
     KEY, lambda a, b, c, d: key_by(F(a, b) - F(c, d), "A", "B")),
    (r"take \$(\d+) for sure.*get \$(\d+) on heads", KEY,
     lambda c, a: key_by(F(a, 2) - c, "T", "S")),
]

REPORT = Report("FAIL P ")
fail = REPORT.fail


def templates(lines):
    """(problem number, label, [(var, lo, hi)], a key it takes) of each calculating template,
    in order; the key answers any one-key template, for a filler answer ("0" otherwise)."""
    out = []
    numbers = {}
    for line in lines:
        m = re.match(r"j\(w=(\d+)\):(T.)$", line)
        if m:
            numbers[m.group(2)] = int(m.group(1))
    label = None
    for line in lines:
        m = re.match(r"\*(T.) ", line)
        if m:
            label = m.group(1)
            out.append((numbers[label], label, [], "0"))
            line = line[4:]
        if label is None:
            continue
        if line in ("j:AN", "j:K1"):
            label = None
            continue
        m = re.match(r"c:`(.)", line)
        if m:
            out[-1] = out[-1][:3] + (m.group(1),)
        m = re.match(r"C\(\{=0\):(.)\1%(\d+)\+(\d+)$", line)
        if m:
            out[-1][2].append((m.group(1), int(m.group(3)), int(m.group(3)) + int(m.group(2)) - 1))
    return out


def value_sets(draws, rng, count=5):
    """Each draw at both ends of its range, then random values: `count` sets in all."""
    if not draws:
        return [{}]
    sets = [{v: lo for v, lo, hi in draws}, {v: hi for v, lo, hi in draws}]
    everything = list(itertools.product(*[range(lo, hi + 1) for _, lo, hi in draws]))
    if len(everything) <= count:
        return [dict(zip([d[0] for d in draws], vals)) for vals in everything]
    while len(sets) < count:
        sets.append({v: rng.randint(lo, hi) for v, lo, hi in draws})
    return sets


def test_copy(lines, number, label, draws, values, judged=True):
    """The set with problem `number` posed on every problem, its draws taken from `values`
    (problem i gets values[i-1], counted in IntVar l), and each judgement recorded in $z
    (Y accepted, N refused, X the note that the form is not the one asked for, U the note
    that it isn't a number) with the problem then ended."""
    out = []
    inside = None
    hooks = {"k:w": 0, "*Y": 0, "wrong": 0, "*AX": 0, "*AU": 0, "*KY": 0, "kwrong": 0}
    section = None
    for line in lines:
        m = re.match(r"\*(T.) ", line)
        if m:
            inside = m.group(1)
        elif line.startswith("*"):
            inside = None
        if line.startswith("*"):
            section = line[1:3]
        if inside == label:
            body = line[4:] if line.startswith("*") else line
            m = re.match(r"Q\(\{=0\):(.)$", body)
            m2 = re.match(r"C\(\{=0\):(.)\1%\d+\+\d+$", body)
            if m or m2:
                var = (m or m2).group(1)
                if line.startswith("*"):
                    out.append(line[:4] + "C:" + var + "0")
                if m2:
                    for i, vals in enumerate(values):
                        out.append("C(l=%d):%s%d" % (i + 1, var, vals[var]))
                continue
        out.append(line)
        if not judged:
            if line == "k:w":
                out += ["C:w%d" % number, "k:Il"]
            continue
        if line == "k:w":
            out += ["C:w%d" % number, "k:Il"]
            hooks["k:w"] += 1
        elif line.startswith("*Y "):
            out.append("c:z$zY")
            hooks["*Y"] += 1
        elif line.startswith("*KY "):
            out.append("c:z$zY")
            hooks["*KY"] += 1
        elif line.startswith("*AX ") or line.startswith("*AU "):
            out += ["c:z$z" + line[2], "j:V"]
            hooks[line[:3]] += 1
        elif line == "g:No, $9 isn't right.":
            out += ["c:z$zN", "j:V"]
            hooks["wrong"] += 1
        elif line == "g:No, not $9." and section == "KW":
            out += ["c:z$zN", "j:KV"]
            hooks["kwrong"] += 1
    if judged and [k for k, n in hooks.items() if n != 1]:
        raise ValueError("the script changed shape: hooks found %s" % hooks)
    return out


def page_text(page):
    return " ".join(S.readable(raw).strip() for raw in page[2:10])


def posed_pages(copy, count):
    """The problem text of each of the first `count` problems of the test copy, as posed."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "P.qbs")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(copy) + "\n")
        out = subprocess.run([S.qbtool_path(), "play", path, "--set", "P", "--exercise", "PV",
                              "--max", str(count), "--level", "9", "--show"],
                             capture_output=True, timeout=120).stdout.decode("latin-1")
    pages, page, taken = [], None, False
    for line in out.split("\n"):
        if line.startswith("page before answer") and not taken:
            page = []
        elif page is not None and len(line) >= 3 and line[2] == "|" and line[:2].isdigit():
            page.append(S.unescape(line[3:]))
            if len(page) == 10:
                pages.append(page_text(page))
                page, taken = None, True
        elif line.startswith("problem="):
            taken = False
    return pages


def decimal(value, places):
    """value rounded half up to `places` decimals, as text."""
    scaled = math.floor(value * 10 ** places + F(1, 2))
    text = "%d.%0*d" % (scaled // 10 ** places, places, scaled % 10 ** places) if places else str(scaled)
    return text


def answers_for(kind, answer):
    """(typed answer, expected mark) for a recomputed answer: True accepted, False refused and
    charged, "X" answered with the note that the form is not the one asked for."""
    out = []
    if kind in (PROB, MONEY):
        p, q = answer.numerator, answer.denominator
        out += [("%d/%d" % (p, q), True), ("%d/%d" % (3 * p, 3 * q), True),
                ("%d/%d" % (p + 1, q), False), ("%d/%d" % (p, q + 1), False)]
    if kind == PROB:
        percent = answer * 100
        rounded, cut = math.floor(percent + F(1, 2)), math.floor(percent)
        if rounded > 0:
            out += [("%d" % rounded, True), ("%d%%" % rounded, True),
                    ("%s%%" % decimal(percent, 1), True), ("0.%02d" % rounded if rounded < 100 else "1", True)]
        out.append((decimal(answer, 3), True))
        out.append(("%d" % (rounded + 1), False))
        if cut != rounded and cut > 0:
            out.append(("%d" % cut, False))
        if decimal(answer, 1) != decimal(answer, 2).rstrip("0").rstrip(".") and F(decimal(answer, 1)) != answer:
            out.append((decimal(answer, 1), False))
        if p < q:
            out.append(("%d to %d" % (p, q - p), "X"))
    elif kind == MONEY:
        cents = math.floor(answer * 100 + F(1, 2))
        out += [(decimal(answer, 2), True), ("$" + decimal(answer, 2), True),
                ("%d.%02d" % ((cents + 1) // 100, (cents + 1) % 100), False)]
        cut = math.floor(answer * 100)
        if cut != cents:
            out.append(("%d.%02d" % (cut // 100, cut % 100), False))
        if answer.denominator == 1:
            out.append(("%d" % answer, True))
        else:
            out.append(("%d" % math.floor(answer + F(1, 2)), False))
        out.append(("%d to 1" % math.ceil(answer), "X"))
    elif kind == ODDS:
        a, b = answer.numerator, answer.denominator
        out += [("%d to %d" % (a, b), True), ("%d:%d" % (a, b), True),
                ("%d to %d" % (2 * a, 2 * b), True), ("%d/%d" % (a, b), True),
                ("%s to %d" % (decimal(F(5 * a, b), 1), 5), True) if (10 * a) % b == 0 else
                ("%d to %d" % (3 * a, 3 * b), True),
                ("%d to %d" % (a + 1, b), False),
                ("%d to %d" % (a, a + b), False), ("%d/%d" % (a, a + b), False),
                ("%d%%" % math.floor(100 * F(a, a + b)), "X")]
        if a != b:
            out.append(("%d to %d" % (b, a), False))
    return out


def check_template(lines, number, label, draws, filler, seed):
    rng = random.Random(seed)
    values = value_sets(draws, rng)
    problems = []
    # Pose each value set once (qbtool play, prepared answers) and read its numbers.
    pages = posed_pages(test_copy(lines, number, label, draws, values, judged=False), len(values))
    if len(pages) != len(values):
        return ["template %s: %d of %d problems posed" % (label, len(pages), len(values))]
    for text in pages:
        for pattern, kind, answer in PROBLEMS:
            m = re.search(pattern, text)
            if m:
                args = [int(g) if g.isdigit() else g for g in m.groups()]
                problems.append((text, kind, answer(*args)))
                break
        else:
            return ["template %s: no formula here knows the problem %r" % (label, text)]
    errors = []
    for (text, kind, answer), vals in zip(problems, values):
        if kind != KEY and answer > 0:
            errors += replies(lines, number, label, draws, vals, kind, answer)
            break
    try:
        copy = test_copy(lines, number, label, draws, values)
    except ValueError as e:
        return errors + ["template %s: %s" % (label, e)]
    typed, expected = [], []
    for text, kind, answer in problems:
        # A certain or impossible event (or a worthless game) means a number came out wrong.
        if kind in (PROB, MONEY, ODDS) and (answer <= 0 or kind == PROB and answer >= 1):
            errors.append("template %s: degenerate answer %s for %s" % (label, answer, text[:70]))
        if kind == KEY:
            other = {"Y": "N", "N": "Y", "A": "B", "B": "A", "S": "T", "T": "S"}[answer]
            cases = [(answer, True), (other, False)]
        else:
            cases = answers_for(kind, answer)
        typed.append((text, kind, answer, cases))
    # One run per template: each value set's answers, each on a fresh posing of its problem.
    # The value sets take turns (problem j gets set (j-1) mod n), so the answers go round too.
    sequence, order = [], []
    rounds = max(len(t[3]) for t in typed)
    for r in range(rounds):
        for i, (text, kind, answer, cases) in enumerate(typed):
            given, ok = cases[r] if r < len(cases) else (filler, None)
            sequence += [" ", given]
            order.append((i, given, ok))
    n = len(values)
    copy2 = []
    for line in copy:
        copy2.append(line)
        if line == "k:Il":
            copy2.append("C(l>%d):ll-%d" % (n, n))
    page, variables = S.run_set("P", copy2, sequence)
    marks = variables.get("$z", b"").decode("latin-1")
    if variables.get("stalled") or len(marks) != len(order):
        return ["template %s: %d of %d answers judged" % (label, len(marks), len(order))]
    for (i, given, ok), mark in zip(order, marks):
        if ok is None:
            continue
        text, kind, answer, _ = typed[i]
        if {True: "Y", False: "N"}.get(ok, ok) != mark:
            shown = ("%d to %d" % (answer.numerator, answer.denominator) if kind == ODDS
                     else str(answer))
            errors.append("template %s: %r %s for %s (exact %s: %s)" % (
                label, given, {"Y": "accepted", "N": "refused", "X": "called another form",
                               "U": "called unreadable"}.get(mark, mark), text[:60] + "...",
                kind, shown))
    return errors


DIRECTIONS = {"That's too high.": 1, "That's too low.": -1,
              "The first number is too big for the second.": 1,
              "The first number is too small for the second.": -1}


def replies(lines, number, label, draws, values, kind, answer):
    """Types answers that miss on either side into a copy posing the template with `values`
    and checks the reply on the page: one verdict, true of the answer given, no variable or
    template slot showing."""
    copy = test_copy(lines, number, label, draws, [values], judged=False)
    errors = []
    if kind == ODDS:
        a, b = answer.numerator, answer.denominator
        tries = [("%d to %d" % (a, 3 * b), -1), ("%d to %d" % (3 * a, b), 1)]
    elif kind == PROB:
        low, high = answer / 3, (answer + 2) / 3
        tries = [("%d/%d" % (low.numerator, low.denominator), -1),
                 ("%d/%d" % (high.numerator, high.denominator), 1)]
    else:
        tries = [("%d/%d" % (answer.numerator, 3 * answer.denominator), -1),
                 ("%d/%d" % (3 * answer.numerator, answer.denominator), 1)]
    if kind == PROB and math.floor(answer * 100) != math.floor(answer * 100 + F(1, 2)):
        tries.append(("%d" % math.floor(answer * 100), "cut off"))
    for given, side in tries:
        page, _ = S.run_set("P", copy, [" ", given])
        shown = [S.readable(l).strip() for l in page[11:15]]
        said = [DIRECTIONS[l] for l in shown if l in DIRECTIONS]
        text = " / ".join(shown)
        if side == "cut off":
            if "cut off" not in text:
                errors.append("template %s: %r, the percent cut off, gets %s" % (label, given, text))
            continue
        if not shown or not shown[0].startswith("No, "):
            errors.append("template %s: %r not refused: %s" % (label, given, text))
        elif len(said) > 1 or said and said[0] != side:
            errors.append("template %s: %r (%s) gets %s" % (
                label, given, "too low" if side < 0 else "too high", text))
        if re.search(r"\$[A-Za-z#]|\b[a-z]\*[a-z]\b|#[a-z]", text):
            errors.append("template %s: a slot or variable on the page: %s" % (label, text))
    return errors


# Wording a page must never show (a number's agreement, an article before a vowel, two
# coins called "all").
BAD_WORDING = [
    (r"\b1 (chances|marbles|tickets|students|cards|faces|pairs|heads|sections)\b", "plural after 1"),
    (r"\b1 of the \d+ \w+ (are|make|have)\b", "plural verb after 1 of"),
    (r"\ba (ace|eight|80|8|11|18)\b", "“a” before a vowel sound"),
    (r"\bAll 2 heads|toss 2 fair coins;  if (they )?all", "“all” of two"),
    (r"\$[A-Za-z#]|#[a-zA-Z]|\b[a-z]\*[a-z]\b", "a slot or variable name"),
]


def page_wording(seed):
    """Every line posed and answered in many drawn problems, against BAD_WORDING."""
    errors = set()
    problems, _ = S.play("P", "PV", "--draws", 150, "--seed", seed, "--level", 9, "--wrong", 30)
    for problem in problems:
        for _, page in problem["pages"]:
            for line in page:
                for pattern, what in BAD_WORDING:
                    if re.search(pattern, line):
                        errors.add("%s: %s" % (what, line.strip()))
    return sorted(errors)


METHODS = "ADJVR"   # agreement, difference, both, variation, residues (the script's g)


def mill_tables(lines):
    """{problem: (text lines, key, method index)} of the Mill's-methods section."""
    out = {}
    for line in lines:
        m = re.match(r"t\(h=(\d+)\):(.*)$", line)
        if m:
            out.setdefault(int(m.group(1)), [[], None, None])[0].append(m.group(2))
        m = re.match(r"c\(h=(\d+)\):k(.)$", line)
        if m and int(m.group(1)) in out:
            out[int(m.group(1))][1] = m.group(2)
        m = re.match(r"C\(h=(\d+)\):g(\d)$", line)
        if m and int(m.group(1)) in out:
            out[int(m.group(1))][2] = int(m.group(2))
    return {n: v for n, v in out.items() if v[2] is not None}


def mill_solution(text):
    """(cause letter, method index) worked out from a table as the page shows it, or None."""
    letters = [m.group(1) for m in (re.match(r"\s+([A-E]) = ", l) for l in text) if m]
    known = [m for m in (re.search(r"known that ([A-E]) accounts for (.+), and ([A-E]) for (.+)\.", l)
                         for l in text) if m]
    if known:
        rest = [l for l in letters if l not in (known[0].group(1), known[0].group(3))]
        return (rest[0], 4) if len(rest) == 1 else None
    rows = [l for l in text if re.match(r"\w+ \d+:  ", l)]
    if any(re.search(r"\b(low|medium|high)\b", r) for r in rows):
        order = {"low": 0, "medium": 1, "high": 2}
        effect = [order[re.search(r"effect:\s+(\w+)", r).group(1)] for r in rows]
        found = []
        for l in letters:
            levels = [order[re.search(r"\b%s (\w+)" % l, r).group(1)] for r in rows]
            if levels == effect or levels == [2 - e for e in effect]:
                found.append(l)
        return (found[0], 3) if len(found) == 1 else None
    cases = []
    for r in rows:
        head, _, tail = r.partition(":  ")
        cells = tail.split()
        present = {c for c in cells[:len(letters)] if c != "-"}
        cases.append((present, r.rstrip().endswith("yes")))
    yes = [c for c, e in cases if e]
    no = [c for c, e in cases if not e]
    found = [l for l in letters if all(l in c for c in yes) and not any(l in c for c in no)]
    if len(found) != 1 or not yes:
        return None
    if not no:
        method = 0
    elif len(yes) == 1 and len(no) == 1:
        method = 1
        if len(yes[0] ^ no[0]) != 1:
            return None
    else:
        # both together: the cases with the effect share more than the cause, and no case
        # without it differs from one with it in the cause alone (else one method would do)
        shared = [l for l in letters if all(l in c for c in yes)]
        if len(shared) == 1 or any(len(y ^ n) == 1 for y in yes for n in no):
            return None
        method = 2
    return found[0], method


def main():
    lines = S.read_lines("P")
    if lines is None:
        return 0
    tables = mill_tables(lines)
    if len(tables) < 30:
        fail("only %d Mill's-method tables" % len(tables))
    seen = set()
    for n, (text, key, method) in sorted(tables.items()):
        solved = mill_solution(text)
        if solved is None:
            fail("Mill table %d: no single factor is picked out by the cases" % n)
        elif solved != (key, method):
            fail("Mill table %d: the cases give %s by %s, the script says %s by %s" % (
                n, solved[0], METHODS[solved[1]], key, METHODS[method]))
        if tuple(text) in seen:
            fail("Mill table %d repeats another" % n)
        seen.add(tuple(text))
    counts = {}
    for n, (text, key, method) in tables.items():
        rows = len([l for l in text if re.match(r"\w+ \d+:  ", l)])
        counts.setdefault(method, set()).add(rows)
    for a, b in ((0, 1), (0, 2)):
        if not counts.get(a, set()) & counts.get(b, set()):
            fail("Mill tables: %s and %s never have the same number of cases, so the table's "
                 "size tells the method" % (METHODS[a], METHODS[b]))
    # A factor that comes in amounts in a variation table is not a yes-or-no happening of the
    # other tables ("played away:  medium")
    named = {}
    for text, key, method in tables.values():
        for l in text:
            m = re.match(r"\s+[A-E] = (.+)$", l)
            if m:
                named.setdefault(method == 3, set()).add(m.group(1))
    for name in sorted(named.get(True, set()) & named.get(False, set())):
        fail("Mill tables: %r is a yes-or-no factor elsewhere, yet comes in amounts" % name)
    keys = {key for text, key, method in tables.values() if method == 4}
    if len(keys) < 2:
        fail("Mill tables: every residues problem has the answer %s" % "".join(keys))
    # Induction: a change keyed stronger or weaker must bear on the sample of the argument;
    # another count at another time (a month earlier) tells little about the share now.
    section = lines[lines.index(next(l for l in lines if l.startswith("*SI "))):]
    section = section[:section.index(next(l for l in section if l.startswith("*MI ")))]
    change, key = {}, {}
    for line in section:
        m = re.match(r"t\(h=(\d+)\):\s+(.*)$", line)
        if m:
            change[int(m.group(1))] = m.group(2)
        m = re.match(r"c\(h=(\d+)\):k(.)$", line)
        if m:
            key[int(m.group(1))] = m.group(2)
    for n, text in sorted(change.items()):
        if key.get(n) in "SW" and re.search(r"\b(earlier|later|before|ago|last year)\b", text):
            fail("induction %d: keyed %s, but it speaks of a count at another time: %s" % (
                n, key[n], text))
    found = templates(lines)
    if len(found) < 30:
        fail("only %d calculating templates found" % len(found))
    with ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(lambda t: check_template(lines, t[0], t[1], t[2], t[3], 19 + t[0]),
                                found))
    for errors in results:
        for e in errors:
            fail(e)
    for seed in (3, 8):
        for e in page_wording(seed):
            fail("wording: " + e)
    print("PQR_probability: %d templates checked, %d failures" % (len(found), REPORT.failed))
    return REPORT.exit_code()


if __name__ == "__main__":
    sys.exit(main())
