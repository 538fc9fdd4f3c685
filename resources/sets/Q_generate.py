#!/usr/bin/python3
"""Writes Q.qbs (Definitions) from the table below.

Run: python3 resources/sets/Q_generate.py
Each item is problem number w; its lines are conditional on w.  The student judges the
definition with one key of the list KINDS.  tests/sets/checks/PQR_definitions.py checks it.
"""
from script_text import (title_page, numbered_problem_loop, problem_text, two_lines, judged_endings,
                         info_section, write_set)

# Verdict keys in screen order, with the option text and what a wrong pick of it means.
KINDS = [
    ("G", "good", "Good would mean it fits all of them and nothing else, in plain words"),
    ("B", "too broad", "Too broad would mean it also fits things that aren't one"),
    ("N", "too narrow", "Too narrow would mean it leaves out some that are"),
    ("C", "circular", "Circular would mean it uses the word, or one that needs the word"),
    ("E", "negative", "Negative would mean it says only what the thing is not"),
    ("U", "unclear", "Unclear would mean its words are vaguer or harder than the word"),
]
KEYS = "".join(k[0] for k in KINDS)

# (term, proposed definition, verdict, prepared wrong verdict, why)
ITEMS = [
    # good
    ("triangle", "a closed plane figure with exactly three straight sides", "G", "N",
     "Every triangle fits it, and nothing else does."),
    ("bachelor", "a man who has never been married", "G", "B",
     "It fits every bachelor and only bachelors (in the usual sense)."),
    ("sister", "a female who has the same parents as someone else", "G", "N",
     "It picks out exactly the sisters (half-sisters aside)."),
    ("thermometer", "an instrument for measuring temperature", "G", "B",
     "That is what a thermometer is, in plain words, neither more nor less."),
    ("widow", "a woman whose husband has died and who has not married again", "G", "C",
     "It fits every widow and nothing else."),
    ("calendar", "a chart that shows the days, weeks and months of a year", "G", "U",
     "It says plainly what a calendar is and fits nothing else."),
    # too broad
    ("dog", "an animal with four legs", "B", "N",
     "Cats and horses have four legs too, and they aren't dogs."),
    ("chair", "something you can sit on", "B", "G",
     "You can sit on a bench, a wall or the floor, and none of them is a chair."),
    ("doctor", "a person who works in a hospital", "B", "N",
     "Cooks, cleaners and porters work in hospitals without being doctors."),
    ("knife", "a tool used in the kitchen", "B", "G",
     "Spoons and whisks are kitchen tools too; the definition lets them in."),
    ("poem", "a piece of writing", "B", "U",
     "Letters, shopping lists and reports are writing, and they aren't poems."),
    ("island", "a piece of land with water next to it", "B", "N",
     "Every coast has water next to it; a whole continent would count."),
    # too narrow
    ("vehicle", "a car", "N", "B",
     "Buses, bicycles and lorries are vehicles too, and the definition leaves them out."),
    ("musician", "someone who plays the piano", "N", "G",
     "Violinists, drummers and singers are musicians who may never touch a piano."),
    ("book", "a printed novel with a hard cover", "N", "B",
     "Paperbacks, dictionaries and cookbooks are books as well."),
    ("teacher", "a person who teaches children at a school", "N", "G",
     "University lecturers and driving instructors teach adults, and they are teachers."),
    ("fruit", "a sweet red food that grows on trees", "N", "B",
     "Bananas, grapes and lemons are fruit, but they aren't red or don't grow on trees."),
    ("sport", "a game played with a ball by two teams", "N", "E",
     "Swimming, running and tennis singles are sports without two teams."),
    # circular
    ("teacher", "someone who does teaching", "C", "G",
     "You need to know what teaching is to use it, and that is the very thing asked."),
    ("freedom", "the state of being free", "C", "U",
     "\"Free\" is the same idea as freedom; the definition goes round in a circle."),
    ("democracy", "a democratic form of government", "C", "G",
     "\"Democratic\" can't be understood without knowing what democracy is."),
    ("runner", "a person who runs, or a person who is a runner", "C", "B",
     "It uses the word \"runner\" to define \"runner\"."),
    ("cause", "whatever causes something to happen", "C", "U",
     "To know what causes are, you must already know what causing is."),
    ("owner", "a person who owns something", "C", "N",
     "\"Owns\" needs the idea of ownership, which is what an owner is defined by."),
    # negative
    ("health", "not being ill", "E", "G",
     "It says only what health is not; it could say what a healthy body does."),
    ("courage", "the lack of cowardice", "E", "C",
     "It defines by absence, where it could say what a brave person does: faces danger."),
    ("adult", "someone who is not a child", "E", "G",
     "It could say what an adult is (a fully grown person) instead of what one isn't."),
    ("peace", "the absence of war", "E", "N",
     "Peace could be said positively: people living together in order and trust."),
    ("honesty", "not telling lies", "E", "N",
     "It lists only what honest people don't do; it could say they tell the truth."),
    ("light", "the opposite of darkness", "E", "C",
     "It says what light is not; it could say what light does (lets us see)."),
    # unclear
    ("love", "the ineffable resonance of souls in the cosmic dance", "U", "G",
     "These words are harder to understand than \"love\" itself."),
    ("net", "a reticulated fabric decussated at regular intervals", "U", "B",
     "The definition is far harder to understand than the word \"net\"."),
    ("time", "the moving image of eternity", "U", "C",
     "A fine phrase, but it doesn't tell anyone how to use the word."),
    ("art", "whatever touches the deepest part of us", "U", "B",
     "\"The deepest part of us\" is vaguer than \"art\"; no one can apply it."),
    ("happiness", "a vibration of the inner energy field", "U", "E",
     "\"Inner energy field\" is murkier than the word it is meant to explain."),
    ("kitchen", "the locus of domestic alimentary transformation", "U", "G",
     "Plain words would do: a room where food is prepared."),
]

TITLE = [
    " ",
    "µS¼e¼t¼ ¼Q¼",
    " ",
    "µD¾e¾f¾i¾n¾i¾t¾i¾o¾n¾s¾",
    " ",
    "µEach problem gives a word and a proposed definition of it.",
    "µJudge the definition -- is it good, or is something wrong with it?",
    " ",
    "µA definition can be too broad (it fits too much), too narrow (it",
    "µleaves some out), circular, negative where it needn't be, or unclear.",
    " ",
    "µHit the letter of your verdict or click it.  INFO explains each kind",
    "µof fault;  GETANS shows the answer, REPEAT gives the last problem again.",
    " ",
    "µHit the spacebar or click the button below to begin.",
]


def main():
    out = title_page(TITLE)
    out += ["c::Definitions", "k:oIRGD", "q:"]
    out += numbered_problem_loop(len(ITEMS), "What, if anything, is wrong with this definition?")
    seen = set()
    for n, (term, definition, key, wrong, why) in enumerate(ITEMS):
        assert all(len(k[2]) <= 70 and "." not in k[2] for k in KINDS)
        assert key in KEYS and wrong in KEYS and key != wrong, n
        assert (term, definition) not in seen
        seen.add((term, definition))
        out += problem_text(n, "“%s” means %s." % (term, definition), 2)
        out.append("c(w=%d):k%s" % (n, key))
        out.append("c(w=%d):o%s" % (n, wrong))
        out.append("c(w=%d):T%s" % (n, term))
        out.append("C(w=%d):i%d" % (n, KEYS.index(key)))
        out += two_lines(n, "e", "f", why)
    out.append("R:Mi.%s" % ".".join(k[1] for k in KINDS))
    out.append("d:6")
    for k, name, _ in KINDS:
        out.append("t:   %s  %s" % (k, name))
    out += [
        "d:13",
        "T:Hit a letter, or click your verdict:~",
        "*A k:Z$k",
        "k:Y$o",
        "c:^" + KEYS + KEYS.lower(),
        "c:?" + KEYS.lower(),
        "c:@" + KEYS,
        "c:`" + KEYS,
        "C:`6",
        "A:9",
        "C:\\1",
        "m:,",
        "jy:W",
        "m:$k",
        "jy:Y",
        "m:" + ",".join(KEYS),
        "C:j}-1",
        "R:Nj." + ".".join(k[1] for k in KINDS),
        "R:Dj." + ".".join(k[2] for k in KINDS),
        "C:tt+1",
        "b:14,21",
        "d:14",
        "g:No, it isn't $N.",
        "d:15",
        "t:$D.",
        "j(t>1):V",
        "k:-2*$s",
        "t:Think of what “$T” covers, and try again.",
        "j:A",
    ]
    out += judged_endings(14, 17, 21, "This definition is $M:", "It's $M.")
    out += info_section("Judging a definition", [
        "A good definition fits everything the word covers and nothing else,",
        "in words that are clearer than the word itself.  Test it both ways:",
        " ",
        "Too broad:  it fits something the word doesn't cover.",
        "    (“A dog is an animal with four legs”:  so is a cat.)",
        "Too narrow:  something the word covers doesn't fit it.",
        "    (“A vehicle is a car”:  a bus is a vehicle too.)",
        "Circular:  it uses the word, or a word that needs it, to define it.",
        "Negative:  it says only what the thing is not, where it could say",
        "    what it is.",
        "Unclear:  its words are vaguer or harder than the word defined.",
    ])
    write_set("Q.qbs", out)


if __name__ == "__main__":
    main()
