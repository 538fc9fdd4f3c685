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
# The string variables that hold one problem's reply to each pick, in the order of KEYS.
REPLY_VARS = "ABCEFG"

# Each item: (term, proposed definition, verdict, prepared wrong verdict, why it has that verdict,
# replies).  A definition given with "For this ..., “X” will mean ..." is stipulative: it sets
# a meaning for one purpose, so it can't be too broad or too narrow, only circular, negative or
# unclear; any other definition reports how the word is used (lexical).  `replies` holds what a
# wrong pick of a verdict hears for this definition; the picks it leaves out get the general
# replies written by `reply` below.  Each definition is chosen to have one fault only (or none),
# so that two careful readers agree on its verdict.
ITEMS = [
    # good (lexical)
    ("triangle", "a closed flat figure with exactly three straight sides", "G", "N",
     "Every triangle fits it, and nothing else does.",
     {"B": "Anything closed, flat and three-sided is a triangle; nothing else fits",
      "N": "Every triangle, whatever its angles or size, fits it"}),
    ("square", "a rectangle whose four sides are all the same length", "G", "B",
     "It fits every square and nothing else.",
     {"B": "A rectangle with four equal sides is a square; nothing else fits",
      "N": "Every square is a rectangle with four equal sides; none is left out"}),
    ("widow", "a woman whose husband has died and who has not married again", "G", "E",
     "It fits every widow and nothing else.",
     {"B": "A woman whose husband died and who hasn't remarried is a widow",
      "N": "Every widow fits it, young or old, with children or without",
      "E": "“Not married again” is needed:  a widow who remarries is no longer one"}),
    ("thermometer", "an instrument for measuring temperature", "G", "B",
     "That is what a thermometer is, in plain words, neither more nor less.",
     {"B": "Whatever instrument measures temperature is a thermometer",
      "N": "Every thermometer, glass or digital, measures temperature"}),
    ("grandmother", "the mother of someone's father or mother", "G", "N",
     "It fits every grandmother and nothing else.",
     {"B": "The mother of someone's parent is that person's grandmother",
      "N": "Every grandmother is the mother of someone's father or mother"}),
    ("century", "a period of a hundred years", "G", "U",
     "It says plainly what a century is and fits nothing else.",
     {"B": "Any stretch of a hundred years is a century; nothing else fits",
      "N": "Every century, counted from any year, is a hundred years long"}),
    # good (stipulative)
    ("large household", "For this survey, “large household” will mean a household of six "
     "or more people", "G", "N",
     "A stipulation sets its own meaning; this one is clear, positive and not circular.",
     {"C": "It explains “large” by a count of people, not by the word itself"}),
    ("senior member", "In these club rules, “senior member” will mean a member who has paid "
     "dues for five years or more", "G", "B",
     "A stipulation sets its own meaning; this one is clear and exact.",
     {"C": "It explains “senior” by years of dues, not by the word itself"}),
    ("wet day", "In this weather report, “wet day” will mean a day with at least 1 mm of "
     "rain", "G", "U",
     "A stipulation sets its own meaning; anyone can tell from it which days count.",
     {"C": "It explains “wet” by millimetres of rain, not by the word itself"}),
    # too broad
    ("dog", "a mammal that eats meat", "B", "N",
     "Cats, wolves and lions are meat-eating mammals too, and they aren't dogs.",
     {"G": "Is every mammal that eats meat a dog?",
      "N": "Every dog is a mammal that eats meat, so no dog is left out"}),
    ("chair", "something you can sit on", "B", "G",
     "You can sit on a bench, a wall or the floor, and none of them is a chair.",
     {"G": "Is everything you can sit on a chair?",
      "N": "You can sit on every chair, so no chair is left out"}),
    ("dentist", "a person who works with teeth", "B", "N",
     "Dental nurses and the makers of false teeth work with teeth, and aren't dentists.",
     {"G": "Is everyone whose work is with teeth a dentist?",
      "N": "Every dentist works with teeth, so none is left out"}),
    ("knife", "a tool for cutting", "B", "G",
     "Scissors and saws are tools for cutting too, and they aren't knives.",
     {"G": "Is every tool for cutting a knife?",
      "N": "Every knife is a tool for cutting, so none is left out"}),
    ("novel", "a book that tells a story", "B", "U",
     "Biographies and picture books tell stories too, and they aren't novels.",
     {"G": "Is every book that tells a story a novel?",
      "N": "Every novel is a book that tells a story, so none is left out"}),
    ("island", "a piece of land with water next to it", "B", "N",
     "Every coast has water next to it; a whole continent would count.",
     {"G": "Is every piece of land with water next to it an island?",
      "N": "Every island has water next to it, so none is left out"}),
    # too narrow
    ("vehicle", "a car", "N", "B",
     "Buses, bicycles and lorries are vehicles too, and the definition leaves them out.",
     {"G": "Is every vehicle a car?",
      "B": "Every car is a vehicle, so nothing that isn't one gets in"}),
    ("musician", "a person who plays the piano for a living", "N", "G",
     "Violinists, drummers and singers are musicians who may never touch a piano.",
     {"G": "Does every musician play the piano?",
      "B": "Whoever plays the piano for a living is a musician:  nothing else fits"}),
    ("book", "a printed novel with a hard cover", "N", "B",
     "Paperbacks, dictionaries and cookbooks are books as well.",
     {"G": "Is every book a novel with a hard cover?",
      "B": "Every printed hardback novel is a book, so nothing else gets in"}),
    ("teacher", "a person paid to teach children at a school", "N", "G",
     "University lecturers and driving instructors teach adults, and they are teachers.",
     {"G": "Does every teacher teach children at a school?",
      "B": "Whoever is paid to teach children at a school is a teacher"}),
    ("fruit", "a sweet red food that grows on trees", "N", "B",
     "Bananas, grapes and lemons are fruit, but they aren't red or don't grow on trees.",
     {"G": "Is every fruit red, sweet and from a tree?",
      "B": "Every sweet red food from a tree, a cherry or an apple, is a fruit"}),
    ("sport", "a game played with a ball by two teams", "N", "E",
     "Swimming, running and tennis singles are sports without two teams.",
     {"G": "Is every sport played with a ball by two teams?",
      "B": "Every ball game between two teams, such as football, is a sport"}),
    # circular
    ("teaching", "what a teacher does when teaching", "C", "G",
     "You need to know what teaching is to use it, and that is the very thing asked.", {}),
    ("freedom", "the state of being free", "C", "U",
     "“Free” is the same idea as freedom; the definition goes round in a circle.", {}),
    ("democracy", "a democratic form of government", "C", "G",
     "“Democratic” can't be understood without knowing what democracy is.", {}),
    ("kindness", "the quality of being kind", "C", "B",
     "“Kind” is the very idea to be explained; the definition only restates it.", {}),
    ("cause", "whatever causes something to happen", "C", "U",
     "To know what causes are, you must already know what causing is.", {}),
    ("expert", "a person with expertise", "C", "N",
     "“Expertise” is what an expert has; the definition goes round in a circle.", {}),
    # circular (stipulative)
    ("member in good standing", "In these rules, “member in good standing” will mean a "
     "member who is in good standing", "C", "G",
     "It sets the meaning by the very words it is meant to explain.",
     {"B": "It sets what “good standing” means here, so it can't cover too much",
      "N": "It sets what “good standing” means here, so it can't leave any out"}),
    # negative
    ("adult", "someone who is not a child", "E", "G",
     "It could say what an adult is (a fully grown person) instead of what one isn't.",
     {"B": "Everyone who isn't a child is an adult, so nothing extra gets in",
      "N": "Every adult is someone who isn't a child, so none is left out"}),
    ("odd number", "a whole number that is not even", "E", "G",
     "It could say what an odd number is:  one that leaves 1 when halved.",
     {"C": "It explains “odd” by “not even”, without using “odd”",
      "B": "Every whole number that isn't even is odd, so nothing extra gets in",
      "N": "Every odd number is a whole number that isn't even"}),
    ("silence", "the absence of any sound", "E", "U",
     "It says only what silence lacks; it could say what it is (stillness to the ear).",
     {"B": "Wherever there is no sound at all, there is silence",
      "N": "All silence is an absence of sound, so none is left out"}),
    ("newcomer", "someone who has not been here long", "E", "N",
     "It could say what a newcomer is:  someone who arrived recently.",
     {"B": "Everyone who hasn't been here long is a newcomer",
      "N": "Every newcomer is someone who hasn't been here long"}),
    # unclear
    ("love", "the ineffable resonance of souls in the cosmic dance", "U", "G",
     "These words are harder to understand than “love” itself.", {}),
    ("spoon", "a concave implement for the conveyance of semi-liquid comestibles to the "
     "oral cavity", "U", "B",
     "The definition is far harder to understand than the word “spoon”.", {}),
    ("window", "a glazed aperture in a mural partition admitting illumination", "U", "C",
     "Plain words would do:  a pane of glass set in a wall to let light in.", {}),
    ("happiness", "a vibration of the inner energy field", "U", "E",
     "“Inner energy field” is murkier than the word it is meant to explain.", {}),
    ("kitchen", "the locus of domestic alimentary transformation", "U", "G",
     "Plain words would do:  a room where food is prepared.", {}),
    # unclear (stipulative)
    ("heavy reader", "For this study, “heavy reader” will mean someone who reads a "
     "substantial amount", "U", "G",
     "“A substantial amount” is vague:  no one can tell who counts.",
     {"C": "It explains “heavy” by an amount read, not by the word itself"}),
    ("creative entry", "For this contest, “creative entry” will mean one with real "
     "artistic spark", "U", "B",
     "“Real artistic spark” is vague:  the judges can't tell which entries count.",
     {"C": "It explains “creative” by artistic spark, not by the word itself"}),
]


def stipulative(definition):
    """Is the definition a stipulation ("For this ..., “X” will mean ...")?"""
    return "” will mean " in definition


def text_of(term, definition):
    """The problem text: a stipulation as given, else "“term” means definition."."""
    if stipulative(definition):
        return definition + "."
    return "“%s” means %s." % (term, definition)


# Words of a definition worth quoting when a reply points at them.
HARD = {"love": "ineffable resonance", "spoon": "conveyance of comestibles",
        "window": "mural partition", "happiness": "inner energy field",
        "kitchen": "alimentary transformation",
        "heavy reader": "a substantial amount", "creative entry": "real artistic spark"}
STEMS = {"teaching": "teaching", "freedom": "free", "democracy": "democratic", "kindness": "kind",
         "cause": "causes", "expert": "expertise", "member in good standing": "in good standing"}


def reply(term, definition, key, pick, replies):
    """What a wrong pick of `pick` hears for this definition: one line, true of it, never the
    answer itself."""
    if pick in replies:
        return replies[pick]
    stip = stipulative(definition)
    if pick in "BN" and stip:
        return ("It sets what “%s” will cover, so it can't %s" %
                (term, "cover too much" if pick == "B" else "leave any out"))
    if pick == "G":
        if key == "C":
            return "Could someone who didn't know “%s” learn it from this?" % STEMS[term]
        if key == "E":
            return "Does it say what %s is, or only what it isn't?" % article(term)
        if key == "U":
            if stip:
                return "Could two people agree, from “%s”, on what counts?" % HARD[term]
            return "Would “%s” help someone learning “%s”?" % (HARD[term], term)
    if pick in "BN" and key == "C":
        return ("Nothing but %s fits it:  look at its words instead" % article(term) if pick == "B"
                else "It leaves no %s out:  look at its words instead" % term)
    if pick in "BN" and key == "U":
        return "Before asking what it fits, ask what “%s” means" % HARD[term]
    if pick == "C":
        return "Its defining words don't use “%s” or a word made from it" % term
    if pick == "E":
        return "It says what %s is, not what it isn't" % article(term)
    if pick == "U":
        return "Its words are everyday words, no harder than “%s”" % term
    raise ValueError((term, key, pick))


def article(term):
    return ("an " if term[0] in "aeiou" else "a ") + term if term not in (
        "freedom", "democracy", "kindness", "teaching", "love", "happiness", "silence") else term


TITLE = [
    " ",
    "µS¼e¼t¼ ¼Q¼",
    " ",
    "µD¾e¾f¾i¾n¾i¾t¾i¾o¾n¾s¾",
    " ",
    "µEach problem gives a word and a proposed definition of it -- either",
    "µhow the word is used (lexical) or a meaning set for one purpose",
    "µ(stipulative).",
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
    for n, (term, definition, key, wrong, why, replies) in enumerate(ITEMS):
        assert key in KEYS and wrong in KEYS and key != wrong, n
        assert (term, definition) not in seen
        assert not set(replies) - set(KEYS) - {key}, n
        seen.add((term, definition))
        out += problem_text(n, text_of(term, definition), 2)
        out.append("c(w=%d):k%s" % (n, key))
        out.append("c(w=%d):o%s" % (n, wrong))
        out.append("c(w=%d):T%s" % (n, term))
        out.append("C(w=%d):i%d" % (n, KEYS.index(key)))
        out += two_lines(n, "e", "f", why)
        # the reply to each wrong pick, in the StrVar named in REPLY_VARS at the pick's place
        for pick, var in zip(KEYS, REPLY_VARS):
            if pick != key:
                text = reply(term, definition, key, pick, replies)
                assert len(text) <= 71 and "$" not in text, text
                out.append("c(w=%d):%s%s%s" % (n, var, text, "" if text.endswith("?") else "."))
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
        "R:Dj." + ".".join("$" + v for v in REPLY_VARS),
        "C:tt+1",
        "b:14,21",
        "d:14",
        "g:No, it isn't $N.",
        "d:15",
        "t:$D",
        "j(t>1):V",
        "k:-2*$s",
        "t:Look again, and pick another verdict.",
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
        " ",
        "A lexical definition reports how a word is already used, and is judged",
        "by all six.  A stipulative one (“For this survey, X will mean ...”)",
        "sets a meaning for one purpose:  it can't be too broad or too narrow,",
        "only circular, negative or unclear.",
    ])
    write_set("Q.qbs", out)


if __name__ == "__main__":
    main()
