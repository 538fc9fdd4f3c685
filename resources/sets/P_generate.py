#!/usr/bin/python3
"""Writes P.qbs (Probability) from the tables below.

Run: python3 resources/sets/P_generate.py

Problem numbers, in pools:  percent, odds, complex, gamble, decide (the calculating problems,
which Varied p-d mixes), then induction and Mill's methods (which Both i-m mixes).  Every
calculating problem is a template: the script draws its numbers when it poses it (kept for
REPEAT), works out the exact answer as a fraction u/v and up to two typical wrong answers W/X
and Y/Z, each with the reason a student who gave it needs to hear.  The shared judging
section compares the student's fraction exactly and a whole percent (or whole dollars) with
the rounding it allows.  Mill's problems are tables drawn here with a fixed seed.
tests/sets/checks/PQR_probability.py recomputes every answer with exact fractions.
"""
import random

from script_text import title_page, info_section, write_set

# ---------------------------------------------------------------------------------------------
# Calculating templates.  Each: (pool, lines) where lines are script lines run after the label.
# A template draws numbers with D(var, lo, hi) (kept on REPEAT), computes u/v (the answer),
# W/X and Y/Z (typical wrong answers, 0/0 for none) and the strings:
#   $L, $M  reason for wrong answer 1 and 2     $K  the rule to use (hint)
#   $E, $F  the worked answer                   $T  the answer prompt (by kind k)
# and the problem text (t: lines from line 3).  Kind k: 1 probability, 2 dollars, 3 odds,
# 4 one-key choice ($k right key, $o wrong key, $G the options for m:, reasons $U/$V by pick).


def D(var, lo, hi):
    """Draw IntVar var in lo..hi (kept when the problem is repeated)."""
    return ["Q({=0):" + var, "C({=0):%s%s%%%d+%d" % (var, var, hi - lo + 1, lo)]


def PICK(var, ivar, items):
    """StrVar var := items[IntVar ivar]."""
    assert all("." not in s for s in items), items
    return ["R:%s%s.%s" % (var, ivar, ".".join(items))]


PERCENT, ODDS, COMPLEX, GAMBLE, DECIDE = "percent", "odds", "complex", "gamble", "decide"
T = []

# ---- percent: one event, the not rule, simple or and and ----
T.append((PERCENT, D("a", 1, 4) + [
    "C:u6-a", "C:v6", "C:W7-a", "C:X6", "C:Ya", "C:Z6", "C:na+1",
    "c:LYou counted #a itself;  “higher than #a” starts at #n.",
    "c:MThat's the chance of #a or lower;  you want the other faces.",
    "c:KCount the faces that win and divide by the 6 faces in all.",
    "c:EThe faces higher than #a are #u of the 6, so the chance is #u/6.",
    "c:F",
    "t:You roll a fair six-sided die.  What is the probability that it",
    "t:shows a number higher than #a?",
]))
T.append((PERCENT, D("a", 2, 9) + D("b", 1, 9) + D("c", 2, 9) + [
    "C:ua+b+c", "C:vb", "C:Xa+c", "C:Wb", "C:Y1", "C:Z3",
    "C:ub", "C:va+b+c",
    "c:LYou divided by the other marbles only;  divide by all #v of them.",
    "c:MThe three colours aren't equally likely;  count marbles, not colours.",
    "c:KDivide the blue marbles by all the marbles in the bag.",
    "c:EBlue marbles:  #b of the #v in the bag, so the chance is #b/#v.",
    "c:F",
    "t:A bag holds #a red, #b blue and #c green marbles.  You draw one",
    "t:without looking.  What is the probability that it is blue?",
]))
T.append((PERCENT, D("a", 1, 19) + [
    "C:aa*5", "C:u100-a", "C:v100", "C:Wa", "C:X100", "C:Y0", "C:Z0",
    "c:LThat's the chance that it rains;  you were asked for no rain.",
    "c:M",
    "c:KThe chance that something doesn't happen is 1 minus the chance it does.",
    "c:EThe chance of no rain is 100% - #a% = #u%.",
    "c:F",
    "t:The forecast puts the chance of rain tomorrow at #a%.  What is the",
    "t:probability that it does not rain tomorrow?",
]))
CARDS = [("heart", 13, "13 hearts"), ("king", 4, "4 kings"), ("face card (jack, queen or king)", 12,
         "12 face cards"), ("red card", 26, "26 red cards"), ("black queen", 2, "2 black queens"),
         ("card below 5 (2, 3 or 4)", 12, "12 cards from 2 to 4"), ("spade", 13, "13 spades"),
         ("seven or eight", 8, "8 sevens and eights")]
T.append((PERCENT, D("r", 0, len(CARDS) - 1)
          + PICK("A", "r", [c[0] for c in CARDS]) + PICK("B", "r", [c[2] for c in CARDS]) + [
    "C:ur+1", "C:u%s" % "".join("(r=%d)*%d+" % (i, c[1]) for i, c in enumerate(CARDS)).rstrip("+"),
    "C:v52", "C:W1", "C:X52", "C:Y1", "C:Z#u",
    "C(r=4):i4", "C(r=4):m52", "c(r=4):OThat counts all four queens;  only the two black ones win.",
    "C(r=3):i13", "C(r=3):m52", "c(r=3):OThat's the hearts only;  the diamonds are red too.",
    "C(r=2):i4", "C(r=2):m52", "c(r=2):OThat's one kind of face card;  jacks, queens and kings all count.",
    "C(r=7):i4", "C(r=7):m52", "c(r=7):OThat's one of the two ranks;  sevens and eights both win.",
    "C(r=5):i16", "C(r=5):m52", "c(r=5):OThat counts four ranks;  only the 2s, 3s and 4s are below 5.",
    "c:LThere are #u such cards in the deck, not just one.",
    "c:MThat's 1 out of the #u such cards;  divide by all 52 cards instead.",
    "c:KCount the cards that qualify and divide by the 52 cards in the deck.",
    "c:EThe deck has $B, so the chance is #u/52.",
    "c:F",
    "t:You draw one card from a well-shuffled deck of 52.  What is the",
    "t:probability that it is a $A?",
]))
T.append((PERCENT, D("a", 8, 12) + D("b", 1, 3) + D("c", 1, 3) + [
    "C:ub+c", "C:va", "C:Wb*c", "C:Xa*a", "C:Y1", "C:Z2",
    "c:LYou multiplied;  for “or” with outcomes that can't both happen, add.",
    "c:MThe pointer is as likely to stop on any section, not on either colour.",
    "c:KAdd the yellow and the white sections and divide by all #a sections.",
    "c:EYellow or white covers #b + #c = #u of the #a sections:  #u/#a.",
    "c:F",
    "t:A spinner has #a equal sections:  #b yellow, #c white and the rest",
    "t:black.  You spin it once.  What is the probability that it stops on",
    "t:yellow or white?",
]))
T.append((PERCENT, D("a", 2, 6) + [
    "C:u1", "C:v1", "C:n1", "C(a>1):v2*2", "C(a>2):v2*2*2", "C(a>3):v2*2*2*2",
    "C(a>4):v2*2*2*2*2", "C(a>5):v2*2*2*2*2*2",
    "C:W1", "C:X2*a", "C:Ya", "C:Z2",
    "c:LYou multiplied #a by 2;  multiply 1/2 by itself #a times instead.",
    "c:MYou added 1/2 #a times;  for “and” with independent tosses, multiply.",
    "c:KEach toss is heads with chance 1/2, and the tosses are independent.",
    "c:EHeads on all #a tosses:  1/2 multiplied by itself #a times is 1/#v.",
    "c:F",
    "t:You toss a fair coin #a times.  What is the probability that it",
    "t:lands heads every time?",
]))
T.append((PERCENT, D("a", 2, 12) + [
    "C:ua-1", "C(a>7):u13-a", "C:v36", "C:W1", "C:X11", "C:Y1", "C:Z36",
    "c:LThe 11 sums aren't equally likely;  count the 36 pairs of faces.",
    "c:MThere is more than one pair of faces for most sums;  count them all.",
    "c:KCount the pairs (first die, second die) that make #a, out of 36.",
    "c:EPairs that make #a:  #u of the 36 equally likely pairs, so #u/36.",
    "c:F",
    "t:You roll two fair dice.  What is the probability that the two faces",
    "t:add up to #a?",
]))
T.append((PERCENT, D("a", 2, 9) + D("b", 1, 3) + [
    "C:aa*10", "C:bb*a/5", "C:ua-b", "C:va", "C:Wb", "C:Xa", "C:Y1", "C:Za-b",
    "c:LThat's the chance of picking a chess player;  you want a non-player.",
    "c:MDivide by all #a students, not count only one of them.",
    "c:KCount the students who don't play and divide by all #a.",
    "c:E#a - #b = #u students don't play chess, so the chance is #u/#a.",
    "c:F",
    "t:In a club of #a students, #b play chess and the others don't.",
    "t:One student is picked at random to speak.  What is the probability",
    "t:that the speaker doesn't play chess?",
]))
T.append((PERCENT, D("a", 2, 6) + D("b", 2, 9) + [
    "C:bb*50", "C:ua", "C:vb", "C:W1", "C:Xb", "C:Y1", "C:Za",
    "c:LYou have #a tickets, and each one is a chance to win.",
    "c:MThat counts your tickets only;  divide by all #b tickets sold.",
    "c:KDivide your tickets by all the tickets in the draw.",
    "c:EYou hold #a of the #b tickets, so the chance is #a/#b.",
    "c:F",
    "t:A school raffle sells #b tickets and draws one winner.  You bought",
    "t:#a of them.  What is the probability that you win?",
]))

# ---- odds ----
T.append((ODDS, D("a", 1, 4) + D("b", 2, 5) + [
    "C:bb+a", "C:ua", "C:vb-a", "C:Wa", "C:Xb", "C:Yb-a", "C:Za",
    "c:LOdds compare the chances for with the chances against, not with all.",
    "c:MThat puts the chances against first;  odds in favour put “for” first.",
    "c:KOut of #b equal chances:  #a for, and #v against.",
    "c:EFor:  #a;  against:  #v;  so the odds in favour are #a to #v.",
    "c:F",
    "t:A weather service gives a #a in #b chance (a probability of #a/#b)",
    "t:that the river floods this spring.  What are the odds in favour of",
    "t:a flood?  (Type odds like “3 to 5”.)",
]))
T.append((ODDS, D("a", 1, 7) + D("b", 1, 9) + [
    "C(a=b):bb+1", "C:ua", "C:va+b", "C:Wa", "C:Xb", "C:Yb", "C:Za+b",
    "c:LThat divides “for” by “against”;  divide “for” by the total #a + #b.",
    "c:MThat's the chance that it doesn't snow.",
    "c:KOdds of #a to #b:  #a for, out of #a + #b chances in all.",
    "c:EOdds of #a to #b:  #a for, out of #v chances in all, so #a/#v.",
    "c:F",
    "t:The odds that it snows on New Year's Day in Hillford are #a to #b.",
    "t:What is the probability that it snows there on New Year's Day?",
]))
T.append((ODDS, D("a", 2, 6) + [
    "C:u7-a", "C:va-1", "C:Wa-1", "C:X7-a", "C:Y7-a", "C:Z6",
    "c:LThose are the odds in favour;  odds against put losing first.",
    "c:MOdds compare losing with winning, not with all 6 faces.",
    "c:KFaces below #a win;  count them, and the faces that lose.",
    "c:EWinning faces:  #v;  losing faces:  #u;  odds against:  #u to #v.",
    "c:F",
    "t:You roll one fair die.  What are the odds against rolling a number",
    "t:below #a?  (Type odds like “3 to 5”.)",
]))
SUITS = [("heart", 13), ("spade", 13), ("face card", 12), ("queen", 4), ("red ace", 2),
         ("club or diamond", 26), ("number card from 2 to 10", 36)]
T.append((ODDS, D("r", 0, len(SUITS) - 1) + PICK("A", "r", [s[0] for s in SUITS]) + [
    "C:u%s" % "+".join("(r=%d)*%d" % (i, s[1]) for i, s in enumerate(SUITS)),
    "C:v52-u", "C:Wu", "C:X52", "C:Yv", "C:Zu",
    "c:LOdds set the winning cards against the losing ones, not against all 52.",
    "c:MThose are the odds against;  in favour puts the winning cards first.",
    "c:KCount the winning cards and the losing cards;  together they make 52.",
    "c:E#u cards win and #v lose, so the odds in favour are #u to #v.",
    "c:F",
    "t:You draw one card from a full deck of 52.  What are the odds in",
    "t:favour of drawing a $A?",
    "t:(Type odds like “3 to 5”.)",
]))
T.append((ODDS, D("a", 1, 9) + [
    "C:aa*10", "C(a=50):a75", "C:u100-a", "C:va", "C:Wa", "C:X100-a", "C:Y100-a", "C:Z100",
    "c:LThose are the odds in favour of rain;  odds against put “no rain” first.",
    "c:MOdds compare the two chances with each other, not with the 100%.",
    "c:KA #a% chance of rain leaves #u% for no rain;  compare the two.",
    "c:ENo rain #u% against rain #a%:  the odds against rain are #u to #a.",
    "c:F",
    "t:The forecast puts the chance of rain tomorrow at #a%.  What are the",
    "t:odds against rain?  (Type odds like “3 to 5”.)",
]))
T.append((ODDS, D("a", 2, 9) + D("b", 1, 3) + [
    "C(a=b):aa+1", "C:ub", "C:va+b", "C:Wa", "C:Xa+b", "C:Yb", "C:Za",
    "c:LThat's the chance of losing:  odds against put losing first.",
    "c:MA probability divides by all the chances:  #a + #b of them.",
    "c:KOdds of #a to #b against:  #b to win, out of #a + #b chances.",
    "c:EOdds #a to #b against:  #b to win, out of #v chances, so #b/#v.",
    "c:F",
    "t:A bookmaker offers odds of #a to #b against the Rovers winning",
    "t:Saturday's match.  If those odds are fair, what is the probability",
    "t:that the Rovers win?",
]))

# ---- complex ----
T.append((COMPLEX, D("a", 3, 8) + D("b", 2, 5) + [
    "C:na+b", "C:qa-1", "C:ra+b-1",
    "C:ua*q", "C:vn*r", "C:Wa*a", "C:Xn*n", "C:Ya*r+q*n", "C:Zn*r",
    "c:LThat's with the first bulb put back;  here it stays out.",
    "c:MYou added the two chances;  for “both”, multiply them.",
    "c:F",
    "c:KFirst good:  #a/#n;  then, with one good bulb gone, #q of #r.",
    "c:E#a/#n for the first, times #q/#r for the second:  #u/#v.",
    "t:A box holds #a good light bulbs and #b dud ones.  You take two at",
    "t:random, one after the other, without putting the first back.",
    "t:What is the probability that both are good?",
]))
T.append((COMPLEX, D("a", 2, 4) + [
    "C:n6*6", "C(a>2):n6*6*6", "C(a>3):n6*6*6*6",
    "C:q5*5", "C(a>2):q5*5*5", "C(a>3):q5*5*5*5",
    "C:un-q", "C:vn", "C:Wa", "C:X6", "C:Yq", "C:Zn",
    "c:LAdding 1/6 #a times counts the rolls with two sixes twice.",
    "c:MThat's the chance of no six at all;  subtract it from 1.",
    "c:KAt least one six = 1 minus the chance of no six in #a rolls.",
    "c:ENo six:  #q/#n;  at least one:  1 - #q/#n = #u/#n.",
    "c:F",
    "t:You roll a fair die #a times.  What is the probability that you get",
    "t:at least one six?",
]))
OVER = [("king", 4, 1, "the king of hearts", "a king", "kings"),
        ("face card", 12, 3, "the 3 heart face cards", "a face card", "face cards"),
        ("ace", 4, 1, "the ace of hearts", "an ace", "aces"),
        ("seven", 4, 1, "the seven of hearts", "a seven", "sevens"),
        ("red card", 26, 13, "all 13 hearts", "a red card", "red cards")]
T.append((COMPLEX, D("r", 0, len(OVER) - 1) + PICK("A", "r", [o[0] for o in OVER])
          + PICK("B", "r", [o[3] for o in OVER]) + PICK("C", "r", [o[4] for o in OVER])
          + PICK("D", "r", [o[5] for o in OVER]) + [
    "C:n%s" % "+".join("(r=%d)*%d" % (i, o[1]) for i, o in enumerate(OVER)),
    "C:q%s" % "+".join("(r=%d)*%d" % (i, o[2]) for i, o in enumerate(OVER)),
    "C:u13+n-q", "C:v52", "C:W13+n", "C:X52", "C:Y13*n", "C:Z52*52",
    "c:LYou counted $B twice;  subtract the overlap once.",
    "c:MYou multiplied;  “or” adds (and subtracts what both count).",
    "c:KHearts plus $D, minus the cards that are both.",
    "c:E13 hearts + #n $D - #q counted twice = #u cards:  #u/52.",
    "c:F",
    "t:You draw one card from a full deck of 52.  What is the probability",
    "t:that it is a heart or $C (or both)?",
]))
T.append((COMPLEX, D("a", 2, 6) + D("b", 2, 5) + D("c", 2, 9) + [
    "C:aa*10", "C:bb*a/10", "C:qa-b", "C:qq*c/10",
    "C:cb*8/10", "C:ub*8/10", "C:vu+q", "C:Wu", "C:Xb", "C:Yb", "C:Za",
    "c:LThat's the chance a smoker coughs, not that a cougher smokes.",
    "c:MThat's the share of smokers in the whole group;  look at coughers only.",
    "c:KLook only at the people who cough:  how many of them smoke?",
    "c:E#u smokers and #q others cough:  #u of the #v coughers smoke.",
    "c:F",
    "t:Of #a people at an office, #b smoke.  #u of the smokers have a",
    "t:cough, and #q of the non-smokers do too.  You meet one of the",
    "t:office's coughers at random.  What is the probability that this",
    "t:person smokes?",
]))
T.append((COMPLEX, D("a", 1, 9) + D("b", 1, 9) + [
    "C:aa*5", "C:bb*5", "C:ua*b", "C:v10000", "C:Wa+b", "C:X100", "C:Ya", "C:Z100",
    "c:LYou added;  “both” needs the two chances multiplied.",
    "c:MThat's the bus alone;  both must be late.",
    "C:ib", "C:m100", "c:OThat's the train alone;  both must be late.",
    "c:KMultiply the two chances:  #a/100 times #b/100.",
    "c:E#a/100 times #b/100 = #u/10000.",
    "c:F",
    "t:Your bus is late #a% of the time and your train #b% of the time,",
    "t:independently of each other.  What is the probability that both",
    "t:are late tomorrow?",
]))
T.append((COMPLEX, D("a", 1, 9) + D("b", 1, 9) + [
    "C:aa*5", "C:bb*5", "C:n100-a", "C:q100-b", "C:u10000-n*q", "C:v10000",
    "C:Wa+b", "C:X100", "C:Ya*b", "C:Z10000",
    "c:LAdding counts the days both are late twice;  take the overlap off once.",
    "c:MThat's both late;  “at least one” also counts one late alone.",
    "C:in*q", "C:m10000", "c:OThat's the chance that neither is late;  take it from 1.",
    "c:KAt least one late = 1 minus the chance that neither is late.",
    "c:ENeither late:  #n/100 times #q/100;  1 minus that is #u/10000.",
    "c:F",
    "t:Your bus is late #a% of the time and your train #b% of the time,",
    "t:independently of each other.  What is the probability that at least",
    "t:one of them is late tomorrow?",
]))
T.append((COMPLEX, D("a", 3, 6) + [
    "C:n2*2*2", "C(a>3):n2*2*2*2", "C(a>4):n2*2*2*2*2", "C(a>5):n2*2*2*2*2*2",
    "C:ua", "C:vn", "C:W1", "C:Xn", "C:Y1", "C:Za",
    "c:LThat's heads in one given place;  the single head can come on any toss.",
    "c:MThat's the chance of picking the toss, not of the whole pattern.",
    "c:KEach pattern has chance 1/#n;  count the patterns with one head.",
    "c:EThe head can come on any of #a tosses:  #a patterns of 1/#n, #a/#n.",
    "c:F",
    "t:You toss a fair coin #a times.  What is the probability that you get",
    "t:exactly one head?",
]))
T.append((COMPLEX, D("a", 2, 7) + D("b", 2, 6) + [
    "C:na+b", "C:qa+b-1",
    "C:u2*a*b", "C:vn*q", "C:Wa*b", "C:Xn*q", "C:Ya*b", "C:Zn*n",
    "c:LThat's red first and then blue;  blue first and then red counts too.",
    "c:MThat's with the first sock put back;  here it stays out.",
    "c:KRed then blue, plus blue then red;  the second pick has one sock fewer.",
    "c:E#a/#n times #b/#q, twice (either order):  #u/#v.",
    "c:F",
    "t:A drawer holds #a red socks and #b blue socks.  In the dark you pull",
    "t:out two, one after the other.  What is the probability that you get",
    "t:one of each colour?",
]))

# ---- gamble (expected value in dollars) ----
T.append((GAMBLE, D("a", 1, 10) + D("b", 2, 9) + [
    "C:aa*100", "C:bb*50", "C:ub", "C:va", "C:Wb", "C:X1", "C:Y1", "C:Za",
    "c:LYou forgot the chance:  the prize comes with probability 1/#a only.",
    "c:MThat's the chance of winning;  multiply it by the $#b prize.",
    "c:KExpected value = the prize times the chance of winning it.",
    "c:E$#b times 1/#a = $#b/#a.",
    "c:F",
    "t:A charity sells #a raffle tickets for one prize of $#b.  What is",
    "t:the expected value of one ticket, in dollars?",
]))
T.append((GAMBLE, D("a", 1, 10) + D("b", 2, 5) + [
    "C:aa*3", "C:ua*(7-b)", "C:v6", "C:Wa", "C:X1", "C:Ya", "C:Z6",
    "c:LYou forgot the chance:  the $#a comes only on #b or more.",
    "C:n7-b",
    "c:MThat's one face's share;  #n faces pay.",
    "c:KExpected value = prize times the chance (#n faces of 6).",
    "c:E$#a times #n/6 = $#u/6.",
    "c:F",
    "t:A fair die is rolled.  You get $#a if it shows #b or more, and",
    "t:nothing otherwise.  What is the expected value of this game?",
]))
T.append((GAMBLE, D("a", 2, 9) + D("b", 1, 4) + D("c", 1, 5) + D("d", 2, 6) + [
    "C:aa*10", "C:bb*5", "C:dd*5", "C:ua*b+c*d", "C:v100", "C:Wa+c", "C:X2",
    "C:Ya+c", "C:Z1",
    "c:LAveraging the prizes ignores how likely each one is.",
    "c:MYou added the prizes;  weigh each one by its chance.",
    "C:ia", "C(c>a):ic", "C:m1", "c:OThat's the top prize alone;  weigh each prize by its chance.",
    "c:KMultiply each prize by its chance and add the results.",
    "c:E$#a x #b% + $#c x #d% = $#u/100.",
    "c:F",
    "t:A scratch card pays $#a with probability #b%, $#c with probability",
    "t:#d%, and nothing otherwise.  What is the expected value of the card?",
]))
T.append((GAMBLE, D("a", 2, 12) + D("b", 1, 5) + [
    "C:aa*2", "C:ua+2*b", "C:v4", "C:Wa+b", "C:X3", "C:Ya+b", "C:Z2",
    "c:LThe outcomes aren't equally likely;  one head comes twice as often.",
    "c:MYou averaged the prizes;  weigh each by its chance (1/4 and 2/4).",
    "C:ia", "C(b>a):ib", "C:m1", "c:OThat's the top prize alone;  weigh each prize by its chance.",
    "c:KTwo heads:  1/4;  exactly one head:  2/4;  none:  1/4.",
    "c:E$#a x 1/4 + $#b x 2/4 = $#u/4.",
    "c:F",
    "t:You toss two fair coins.  You get $#a for two heads, $#b for",
    "t:exactly one head, and nothing for two tails.  What is the expected",
    "t:value of this game, in dollars?",
]))
T.append((GAMBLE, D("a", 1, 9) + D("b", 1, 5) + [
    "C:aa*10", "C:ua*4+b*12", "C:v52", "C:Wa+b", "C:X2", "C:Ya+b", "C:Z1",
    "c:LAveraging the prizes ignores how many cards win each one.",
    "c:MYou added the prizes;  weigh each by its chance (4/52 and 12/52).",
    "C:ia", "C(b>a):ib", "C:m1", "c:OThat's the top prize alone;  weigh each prize by its chance.",
    "c:KAces:  4 of 52;  face cards:  12 of 52.",
    "c:E$#a x 4/52 + $#b x 12/52 = $#u/52.",
    "c:F",
    "t:You draw one card from a full deck.  An ace pays $#a, a face card",
    "t:(jack, queen, king) pays $#b, and any other card pays nothing.",
    "t:What is the expected value of the draw, in dollars?",
]))
T.append((GAMBLE, D("a", 1, 8) + D("b", 1, 4) + [
    "C:aa*100", "C:bb*5", "C:ua*b", "C:v100", "C:Wa*(100-b)", "C:X100", "C:Wa", "C:X1",
    "C:Ya*(100-b)", "C:Z100",
    "c:LThat's the bike's whole price;  weigh it by the #b% chance of theft.",
    "c:MThat weighs the price by the chance it isn't stolen.",
    "c:KExpected loss = the bike's value times the chance it is stolen.",
    "c:E$#a times #b/100 = $#u/100.",
    "c:F",
    "t:Your $#a bike has a #b% chance of being stolen this year.  What is",
    "t:your expected loss from theft this year, in dollars?",
]))

# ---- decide (one key) ----
FACT = ["C({=0):ff%9+6", "C(f>9):ff+1"]  # 6..9, 11..15 (never 10: no ties)
YN = ['c:kN', 'c(f>10):kY', 'c:oY', 'c(f>10):oN', 'c:`YN']
T.append((DECIDE, D("a", 1, 5) + D("c", 1, 5) + ["Q({=0):f"] + FACT + YN + [
    "C:aa*20", "C:ba*c*f/10", "C:ub", "C:va", "C:j(200*b+a)/(2*a)",
    "c:UY  yes, buy a ticket", "c:VN  no, don't buy one",
    "u:MO", "c:EA ticket is worth $$#b/#a (about $J) on average;  it costs $$#c.",
    "c(f>10):FWorth more than its price, so buying wins in the long run.",
    "c(f<10):FWorth less than its price, so buying loses in the long run.",
    "t:A raffle sells #a tickets at $$#c each.  There is one prize of $$#b.",
    "t:Going by expected value alone, should you buy a ticket?",
]))
T.append((DECIDE, D("c", 1, 4) + ["Q({=0):f"] + FACT + YN + [
    "C:cc*5", "C:a6*c*f/10", "C:ua", "C:v6", "C:j(200*a+6)/12",
    "c:UY  yes, play", "c:VN  no, don't play",
    "u:MO", "c:EA game is worth $$#a x 1/6 (about $J) on average.",
    "c(f>10):FIt costs $$#c, less than that:  playing wins in the long run.",
    "c(f<10):FIt costs $$#c, more than that:  playing loses in the long run.",
    "t:A game costs $$#c to play.  A fair die is rolled;  if it shows a six",
    "t:you get $$#a, and otherwise nothing.  Going by expected value alone,",
    "t:should you play?",
]))
T.append((DECIDE, D("n", 2, 4) + D("c", 1, 2) + ["Q({=0):f"] + FACT + YN + [
    "C:cc*5", "C:q4", "C(n>2):q8", "C(n>3):q16", "C:aq*c*f/10", "C:ua", "C:vq",
    "C:j(200*a+q)/(2*q)",
    "c:UY  yes, play", "c:VN  no, don't play",
    "u:MO", "c:EAll heads has chance 1/#q:  a game is worth $$#a/#q (about $J).",
    "c(f>10):FThat's more than the $$#c it costs:  playing wins in the long run.",
    "c(f<10):FThat's less than the $$#c it costs:  playing loses in the long run.",
    "t(n=2):A street game costs $$#c.  You toss 2 fair coins;  if both land",
    "t(n>2):A street game costs $$#c.  You toss #n fair coins;  if all #n land",
    "t:heads you get $$#a, and otherwise nothing.  Going by expected value",
    "t:alone, should you play?",
]))
T.append((DECIDE, D("a", 1, 5) + D("b", 1, 4) + ["Q({=0):f"] + FACT + [
    "c:kY", "c(f>10):kN", "c:oN", "c(f>10):oY", "c:`YN",
    "C:aa*200", "C:bb*5", "C:ca*b*f/1000", "C:ua*b", "C:v100", "C:ja*b/100",
    "c:UY  yes, buy the cover", "c:VN  no, don't buy it",
    "c:EThe expected loss is $$#a x #b% = $$#j a year;  the cover costs $$#c.",
    "c(f>10):FThe cover costs more than the loss it saves on average:  skip it.",
    "c(f<10):FThe cover costs less than the loss it saves on average:  buy it.",
    "t:Your $$#a laptop has a #b% chance of being stolen or broken this",
    "t:year.  Cover against both costs $$#c a year.  Going by expected value",
    "t:alone, should you buy the cover?",
]))
T.append((DECIDE, D("a", 2, 9) + D("b", 2, 6) + D("c", 2, 9) + D("d", 2, 6) + [
    "C:aa*10", "C:cc*10", "C(a*d=c*b):cc+5", "C:ua", "C:vb",
    "c:kB", "c(a*d>c*b):kA", "c:oA", "c(a*d>c*b):oB", "c:`AB",
    "c:UA  bet A", "c:VB  bet B",
    "C:j(200*a+b)/(2*b)", "C:n(200*c+d)/(2*d)",
    "u:MO", "c:I$J", "C:jn", "u:MO", "c:EOn average bet A is worth about $I, bet B about $J.",
    "c:FThe one with the higher expected value wins more in the long run.",
    "t:Bet A pays $$#a with probability 1/#b.  Bet B pays $$#c with",
    "t:probability 1/#d.  Both cost the same.  Which has the higher",
    "t:expected value?",
]))
T.append((DECIDE, D("c", 1, 9) + ["Q({=0):f"] + FACT + [
    "C:cc*10", "C:a2*c*f/10", "C:ua", "C:v2",
    "c:kS", "c(f>10):kT", "c:oT", "c(f>10):oS", "c:`ST",
    "c:US  take the sure money", "c:VT  toss the coin",
    "C:ja/2",
    "c:EThe toss is worth $$#a x 1/2 = $$#j on average;  the sure money $$#c.",
    "c:FGoing by expected value, take whichever is worth more.",
    "t:A quiz show offers you a choice:  take $$#c for sure, or toss a fair",
    "t:coin and get $$#a on heads and nothing on tails.  Going by expected",
    "t:value alone, which should you choose?",
]))

# ---------------------------------------------------------------------------------------------
# Induction: (change, key, reason).  S stronger, W weaker, U unchanged.
SUBJECTS = [
    ("voters in Bramley", "for the new bridge", "on a single street",
     "from every part of town"),
    ("apples in the orchard", "ripe", "from one tree", "from trees all over the orchard"),
    ("trout in Cold Lake", "carrying the parasite", "from one small bay",
     "from all around the lake"),
    ("customers of the bakery", "pleased with the service", "on one Monday morning",
     "on many different days and hours"),
    ("students at Lakeside College", "working part-time", "in the library one evening",
     "in every faculty"),
    ("light bulbs from the factory", "faulty", "from one box", "from many batches"),
    ("trains on the coast line", "late", "on one stormy day", "on days all through the year"),
    ("patients at the clinic", "allergic to aspirin", "from one ward", "from every ward"),
    ("houses in Elm Park", "damp in the cellar", "on one street", "from all over the district"),
    ("bees in the valley", "carrying the mite", "from one hive", "from hives across the valley"),
]
INDUCTION = [
    ("#c had been checked (not #b), with the same share found", "S",
     "A bigger sample with the same result leaves less room for a fluke."),
    ("only #d had been checked (not #b), with about the same share", "W",
     "A smaller sample leaves more room for a fluke."),
    ("all the ones we checked had been taken $C", "W",
     "A sample from one narrow spot may not be typical of the whole group."),
    ("the ones we checked had been taken $D", "S",
     "A sample spread over the whole group is more likely to be typical."),
    ("the conclusion claimed that all of them are $B", "W",
     "The conclusion now claims far more than the sample shows."),
    ("the conclusion claimed only that most are $B", "S",
     "A more modest conclusion is easier to support."),
    ("the person who counted them had worn a green hat that day", "U",
     "What the counter wore has no bearing on how typical the sample is."),
    ("the ones we checked had been chosen by drawing lots from a full list", "S",
     "A random choice is the best guard against a biased sample."),
    ("another team's count the same week had found nearly the same share", "S",
     "A second, independent sample agreeing with the first adds support."),
    ("the results had been written in a blue notebook, not a red one", "U",
     "The notebook's colour can't make the sample more or less typical."),
    ("the ones we checked had been those easiest for us to get at", "W",
     "The easiest ones to reach may differ from the rest:  a biased sample."),
    ("another team's count the same week had found a very different share", "W",
     "A clashing second sample taken at the same time casts doubt on ours."),
]
INDUCTION_HINTS = ['Does checking more of them make a fluke result more or less likely?', 'Does checking fewer of them make a fluke result more or less likely?', 'Is a sample taken $C typical of all of them?', 'Is a spread-out sample more or less likely to be typical?', 'Is “all” easier or harder to support than “about #p%”?', 'Is “most” easier or harder to support than “about #p%”?', "Could the counter's hat change which ones were checked, or the count?", 'Does drawing lots make a biased sample more or less likely?', 'Does a second count that agrees add support or take it away?', "Could the notebook's colour change what was found?", 'Are the easiest ones to reach sure to be typical of the rest?', 'If another team found a very different share, how sure is “#p%”?']
KEYNAMES = {"S": "stronger", "W": "weaker", "U": "unchanged"}

# ---------------------------------------------------------------------------------------------
# Mill's methods: scenarios (effect, case word, factors).
SCENES = [
    ("got sick", "Guest", ["ate the chicken", "ate the potato salad", "drank the lemonade",
                           "ate the melon", "had the ice cream"]),
    ("slept badly", "Night", ["drank coffee after six", "read a screen in bed",
                              "ate a late supper", "ran in the evening", "left the window open"]),
    ("the engine stalled", "Trip", ["used the cheap fuel", "drove in the rain",
                                    "ran the air conditioning", "towed the trailer",
                                    "drove on the motorway"]),
    ("the cake sank", "Bake", ["opened the oven early", "used the old baking powder",
                               "used the small tin", "added extra sugar", "used cold eggs"]),
    ("the printer jammed", "Job", ["used recycled paper", "printed both sides",
                                   "printed over fifty pages", "used the side tray",
                                   "printed photos"]),
    ("had a headache", "Day", ["skipped lunch", "worked four hours at a screen",
                               "drank red wine", "sat in bright sun", "slept under six hours"]),
    ("sneezed all evening", "Evening", ["the cat was in", "the new soap was used",
                                        "the window was open", "the rug was shaken",
                                        "flowers were on the table"]),
    ("the bread didn't rise", "Loaf", ["used the old yeast", "the kitchen was cold",
                                       "added salt early", "used whole-wheat flour",
                                       "kneaded by machine"]),
    ("the plant wilted", "Week", ["sat in the south window", "got the new fertiliser",
                                  "was watered once only", "was repotted", "stood by the heater"]),
    ("the team lost", "Match", ["played away", "the captain was out", "played on grass",
                                "played in the evening", "wore the new kit"]),
]
# Variation: (case word, the effect as an amount, factors that come in amounts).
VSCENES = [
    ("Night", "how badly you slept", ["coffee after six", "screen time in bed", "late supper",
                                      "evening exercise", "street noise"]),
    ("Week", "how much the plant wilted", ["sun in the window", "fertiliser", "heat from the heater",
                                           "water", "draught from the door"]),
    ("Day", "how bad the headache was", ["hours at a screen", "red wine", "time in bright sun",
                                         "sleep lost", "coffee"]),
    ("Loaf", "how little the bread rose", ["salt", "whole-wheat flour", "cold in the kitchen",
                                          "age of the yeast", "kneading time"]),
    ("Week", "how often the printer jammed", ["recycled paper", "pages printed",
                                              "photos printed", "damp in the room",
                                              "use of the side tray"]),
    ("Month", "how many matches the team lost", ["training missed", "travel to matches",
                                                 "injured players", "rain on match days",
                                                 "new players"]),
]
RESIDUES = [
    ("A noise in the kitchen has three parts:  a hum, a tick and a whistle",
     ["the fridge", "the clock", "the kettle"], ["the hum", "the tick", "the whistle"]),
    ("A parcel weighs 12 kg:  box, books and a heavy lamp",
     ["the box", "the books", "the lamp"], ["2 kg", "7 kg", "3 kg"]),
    ("Your bill has three charges:  rent, heating and a late fee",
     ["the lease", "the cold winter", "paying late"], ["the rent", "the heating", "the fee"]),
    ("A pond turned green, smelled and lost its frogs",
     ["the algae", "the rotting leaves", "the new pesticide"],
     ["the green colour", "the smell", "the loss of frogs"]),
    ("A patient has a fever, a rash and a cough",
     ["the flu", "the new pills", "the smoke at work"], ["the fever", "the rash", "the cough"]),
    ("A car pulls left, squeals and rattles",
     ["the worn tyre", "the brake pads", "the loose exhaust"],
     ["the pull", "the squeal", "the rattle"]),
]
METHODS = [("A", "agreement"), ("D", "difference"), ("J", "agreement and difference"),
           ("V", "variation"), ("R", "residues")]
LETTERS = "ABCDE"
RIGHT_METHOD = [
    "The cases with the effect share only this factor",
    "The two cases differ only in this factor and in the effect",
    "It is present whenever the effect is, and absent whenever it isn't",
    "It rises and falls with the effect",
    "It is what is left once the known causes are taken away",
]
PICKED_METHOD = [
    "Agreement needs several cases, all with the effect, sharing one factor",
    "Difference needs two cases that differ in one factor and in the effect",
    "That needs cases with the effect and cases without, several of them",
    "Variation needs amounts of a factor that rise and fall with the effect",
    "Residues needs causes already known for part of the effect",
]


def yes_no_solution(cases, letters):
    """(cause, method) that a yes/no table picks out, or None: agreement (cases all with the
    effect, one factor in all of them), difference (two cases alike but for one factor and the
    effect) or both together (neither alone is enough)."""
    yes = [r for r, e in cases if e]
    no = [r for r, e in cases if not e]
    found = [l for l in letters if all(l in r for r in yes) and not any(l in r for r in no)]
    if len(found) != 1 or not yes:
        return None
    if not no:
        return found[0], "A"
    if len(yes) == 1 and len(no) == 1:
        return (found[0], "D") if len(yes[0] ^ no[0]) == 1 else None
    shared = [l for l in letters if all(l in r for r in yes)]
    if len(shared) == 1 or any(len(y ^ n) == 1 for y in yes for n in no):
        return None
    return found[0], "J"


def mill_problems():
    """40 tables, 8 per method, from a fixed seed: (method, lines, key letter, per-letter notes).
    Row counts overlap between the methods (two to four cases, the case with the effect first
    or not), so that the method has to be read from the cases, not from the table's shape."""
    rng = random.Random(19)
    out = []
    seen = set()
    order = [m for m in "ADJVR" for _ in range(8)]
    for method in order:
        while True:
            if method == "R":
                scene = rng.randrange(len(RESIDUES))
                perm = rng.sample(range(3), 3)
                residue = len(out) % 3
                key = (scene, tuple(perm), residue)
            else:
                scene = rng.randrange(len(VSCENES if method == "V" else SCENES))
                n = 4
                fac = rng.sample(range(5), n)
                cause = rng.randrange(n)
                key = (method, scene, tuple(fac), cause)
            if key not in seen:
                seen.add(key)
                break
        if method == "R":
            intro, causes, effects = RESIDUES[scene]
            names = [causes[i] for i in perm]
            fx = [effects[i] for i in perm]
            known = [i for i in range(3) if i != residue]
            lines = ["%s = %s" % (LETTERS[i], names[i]) for i in range(3)] + [
                "%s." % intro,
                "It is known that %s accounts for %s, and %s for %s." % (
                    LETTERS[known[0]], fx[known[0]], LETTERS[known[1]], fx[known[1]]),
                "Which factor likely accounts for %s?" % fx[residue]]
            notes = {LETTERS[i]: "%s is already known to account for %s." % (LETTERS[i], fx[i])
                     for i in known}
            out.append(("R", lines, LETTERS[residue], notes, "ABC"))
            continue
        letters = LETTERS[:n]
        c = letters[cause]
        others = [l for l in letters if l != c]
        notes = {}
        if method == "V":
            word, effect, factors = VSCENES[scene]
            names = [factors[i] for i in fac]
            levels = ["low", "medium", "high"]
            eff = rng.sample(range(3), 3)
            rows = []
            flat = {}
            for l in others:
                flat[l] = rng.choice(["steady", "mixed"])
            mixes = {}
            for l in others:
                if flat[l] == "mixed":
                    perm = list(range(3))
                    # neither in step with the effect nor against it (inverse variation
                    # would point to the factor just as well)
                    while perm == eff or perm == [2 - x for x in eff]:
                        rng.shuffle(perm)
                    mixes[l] = perm
            for i in range(3):
                row = {c: levels[eff[i]]}
                for l in others:
                    row[l] = levels[1] if flat[l] == "steady" else levels[mixes[l][i]]
                rows.append(row)
            for l in others:
                notes[l] = ("%s %s while the effect goes up and down." %
                            (l, "stays the same" if flat[l] == "steady" else "doesn't rise and fall in step"))
            lines = ["%s = %s" % (letters[i], nm) for i, nm in enumerate(names)]
            lines.append("How much of each, and %s (the effect):" % effect)
            for i, row in enumerate(rows):
                lines.append("%s %d:  " % (word, i + 1) + "  ".join(
                    "%s %-6s" % (l, row[l]) for l in letters) + "  effect:  " + levels[eff[i]])
            out.append((method, lines, c, notes, letters))
            continue
        effect, word, factors = SCENES[scene]
        names = [factors[i] for i in fac]
        while True:
            if method == "A":
                k = rng.choice([2, 3, 3, 4])
                rows = [set(letters) for _ in range(k)]
                for l in others:
                    rows[rng.randrange(k)].discard(l)
                cases = [(r, True) for r in rows]
            elif method == "D":
                r1 = set(l for l in letters if rng.random() < 0.6) | {c}
                cases = [(r1, True), (r1 - {c}, False)]
                rng.shuffle(cases)
            else:
                ky, kn = rng.choice([(2, 1), (2, 2), (3, 1)])
                cases = [(set(l for l in letters if l == c or rng.random() < 0.6), True)
                         for _ in range(ky)]
                cases += [(set(l for l in others if rng.random() < 0.6), False) for _ in range(kn)]
                rng.shuffle(cases)
            rowsets = [frozenset(r) for r, _ in cases]
            if len(set(rowsets)) == len(rowsets) and yes_no_solution(cases, letters) == (c, method):
                break
        for l in others:
            if method == "D":
                notes[l] = ("%s is %s in both, so it can't make the difference." %
                            (l, "present" if l in cases[0][0] else "absent"))
                continue
            missing = [i for i, (r, e) in enumerate(cases) if e and l not in r]
            present = [i for i, (r, e) in enumerate(cases) if not e and l in r]
            if missing:
                notes[l] = "%s is missing in %s %d, yet the effect happened there." % (
                    l, word.lower(), missing[0] + 1)
            else:
                notes[l] = "%s is present in %s %d, yet the effect didn't happen there." % (
                    l, word.lower(), present[0] + 1)
        lines = ["%s = %s" % (letters[i], nm) for i, nm in enumerate(names)]
        for i, (row, e) in enumerate(cases):
            lines.append("%s %d:  " % (word, i + 1) + "  ".join(
                (l if l in row else "-") for l in letters) + "    " +
                ("%s:  yes" % effect if e else "%s:  no" % effect))
        out.append((method, lines, c, notes, letters))
    return out


# ---------------------------------------------------------------------------------------------
TITLE = [
    " ",
    "µS¼e¼t¼ ¼P¼",
    " ",
    "µP¾r¾o¾b¾a¾b¾i¾l¾i¾t¾y¾",
    " ",
    "µWork out probabilities, odds and expected values, decide on bets,",
    "µand weigh inductive arguments and Mill's methods.",
    " ",
    "µType a probability as a fraction (3/8), a decimal (0.375) or a",
    "µpercent (37.5%);  dollars as 5/2 or 2.50;  odds like 3 to 5.",
    "µThe box under the problem is a calculator --",
    "µclick it (or hit TAB), type 3*4 or 100*3/8, and ENTER puts the",
    "µvalue into your answer.  It cuts off fractional remainders, so round",
    "µa percent yourself, or type the fraction.",
    " ",
    "µINFO explains the rules;  GETANS shows the answer;  REPEAT gives",
    "µthe last problem again.",
    " ",
    "µHit the spacebar or click the button below to begin.",
]

LABELS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"  # labels have two characters: T0 to TZ
PROMPTS = {1: "Probability (like 3/8, 0.375 or 37.5%):",
           2: "Expected value in dollars (like 5/2 or 2.50):",
           3: "Odds (like 3 to 5):"}


TOO_WIDE = []


def check_widths(lines):
    """Every text a template writes fits its line, with its numbers and picks at their widest."""
    picks = {}
    for line in lines:
        if line.startswith("R:") and "." in line:
            picks["$" + line[2]] = max(len(x) for x in line.split(".")[1:])
    for line in lines:
        if not (line.startswith("t:") or line[:1] == "c" and line[1:2] in ":(" and
                line.split(":", 1)[1][:1] in "EFKLMUV"):
            continue
        text = line.split(":", 1)[1]
        if not line.startswith("t:"):
            text = text[1:]
        text = text.replace("$$", "$")
        for k, width in picks.items():
            text = text.replace(k, "x" * width)
        for c in "abcdfgjnpqr":
            text = text.replace("#" + c, "999")
        for c in "uvWXYZ":
            text = text.replace("#" + c, "9999")
        limit = 66 if line.startswith("c:U") or line.startswith("c:V") else 72
        if len(text) > limit:
            TOO_WIDE.append((len(text), line))


def main():
    pools = {}
    for n, (pool, _) in enumerate(T):
        pools.setdefault(pool, []).append(n)
    mill = mill_problems()
    ind0 = len(T)
    mill0 = ind0 + len(INDUCTION)
    total = mill0 + len(mill)
    calc = {PERCENT: 7, ODDS: 6, COMPLEX: 1, GAMBLE: 3, DECIDE: 2}   # exercise index e
    ranges = {}
    for pool, e in calc.items():
        ns = pools[pool]
        assert ns == list(range(ns[0], ns[-1] + 1))
        ranges[e] = (ns[0], len(ns))
    ranges[8] = (0, ind0)                  # Varied p-d
    ranges[4] = (ind0, len(INDUCTION))     # Induction
    ranges[5] = (mill0, len(mill))         # Mill
    ranges[0] = (ind0, total - ind0)       # Both i-m

    out = title_page(TITLE)
    out += [
        "c::Probability",
        "c:;eBCDGIMOPV.Both i-m.Complex.Decide.Gamble.Induction.Mill.Odds.Percent.Varied p-d",
        "k:oIRGD",
        "q:",
        "*P k:oIRGD",
        "C:\\1",
        "C:[1",
        "C:{0",
        "m:þ",
        "Cy:{1",
        "jy:S",
    ]
    for e, (y, x) in sorted(ranges.items()):
        out.append("C(e=%d):x%d" % (e, x))
        out.append("C(e=%d):y%d" % (e, y))
    out += ["Q:w", "C:ww%x+y", "k:w",
            "*S D:", "C:t0", "C:k1", "c:E", "c:F",
            "C:W0", "C:X0", "C:Y0", "C:Z0",
            "d:1",
            "j(w>%d):SI" % (ind0 - 1),
            "t:µWork it out (the calculator box below is your scratch pad):",
            "d:3"]
    for n in range(ind0):
        out.append("j(w=%d):T%s" % (n, LABELS[n]))
    for n, (pool, lines) in enumerate(T):
        check_widths(lines)
        out.append("*T%s %s" % (LABELS[n], lines[0]))
        out += lines[1:]
        if pool == DECIDE:
            out.append("j:K1")
        else:
            kind = 3 if any(l.startswith("t:") and "odds like" in l for l in lines) else (
                2 if pool == GAMBLE else 1)
            out.append("C:k%d" % kind)
            out.append("j:AN")

    # ---- the shared answer section of a calculated problem ----
    out += [
        "*AN u:GC",
        # a listed slip equal to the answer itself is dropped
        "C:gu", "C:hv",
        "C:oW", "C:pX", "C:}0", "u:CM",
        "C(j=1):W0", "C(j=1):X0",
        "C:oY", "C:pZ", "u:CM",
        "C(j=1):Y0", "C(j=1):Z0",
        "C:oi", "C:pm", "u:CM",
        "C(j=1):i0", "C(j=1):m0",
        "c:a#u/#v",
        "c(k=3):a#u to #v",
        "c:b#W/#X",
        "c(X=1):b#W",
        "c(k=3):b#W to #X",
        "C:qu+1",
        "c(X=0):b#q/#v",
        "c(k=3&X=0):b#q to #v",
    ]
    for k, prompt in PROMPTS.items():
        out.append("c(k=%d):T%s" % (k, prompt))
    out += [
        # $H: the answer as a percent (to a tenth) or in dollars and cents, "about" when rounded
        "C:q(2000*u+v)/(2*v)",
        "C:jq/10",
        "C:qq%10",
        "C:}(1000*u)%v",
        "c:H (#j.#q%)",
        "c(}>0):H (about #j.#q%)",
        "C:j(200*u+v)/(2*v)",
        "u:MO",
        "C:}(100*u)%v",
        "c(k=2):H ($J)",
        "c(k=2&}>0):H (about $J)",
        "c(k=3!v=1):H",
        "d:10",
        "t: ",
        "*AF d:11",
        "T:$T~",
        "*AW C:^14",
        "a:0000",
        # the box takes every form an answer may have, so that it reaches the check as typed
        "c:?TO",
        "c:@to",
        "c:_0123456789~/.%:œ$",
        "k:Z$a",
        "k:Y$b",
        "a:9",
        "C:\\1",
        "m:,",
        "jy:W",
        # read the answer: f = 1 fraction, 2 number, 3 odds, 4 percent, 5 unreadable;
        # its value is g/h (a percent already divided by 100)
        # (a dollar sign is dropped before the text is read again, where "$8" would name a
        # variable)
        "C:f2",
        "C:\\0",
        "m:œ$",
        "c:8$9",
        "cy:8$[$]",
        "a:x8",
        "c:Y",
        "m:%",
        "Cy:f4",
        "cy:Y$]",
        "cy:8$[",
        "a:xY",
        "m:,",
        "Cn(f=4):f5",
        "a:x8",
        "m:to,:",
        "Cy(f=2):f3",
        "cy(f=3):X$[",
        "cy(f=3):Y$]",
        "a:x8",
        "m:/",
        "Cy(f=2):f1",
        "cy(f=1):X$[",
        "cy(f=1):Y$]",
        "j(f=5):AU",
        "j(f=2!f=4):A1",
        # two numbers: o/p over g/h
        "c:8$X",
        "u:DN",
        "C:og",
        "C:ph",
        "c:8$Y",
        "u:DN",
        "C(g=0):f5",
        "j(f=5):AU",
        "C:}o*h",
        "C:hp*g",
        "C:g}",
        "j:A2",
        "*A1 u:DN",
        "*A2 C(g>999999!h>999999):f5",
        "j(f=5):AU",
        "C(f=4):hh*100",
        # a plain number of 1 or more, where a probability is asked, is a percent
        "C(k=1&f=2&g>=h):hh*100",
        "C(k=1&f=2&g>=h):f4",
        # l = 1: the answer may be rounded (to a whole percent, or to the cent)
        "C:}0",
        "C(k=1&(f=2!f=4)&h>99):}1",
        "C(k=2&f=2&h>99):}1",
        # an answer in another kind of form: say so, without charge
        "j(k=1&f=3!k=2&f>2!k=3&f=4):AX",
        "C:ou",
        "C:pv",
        "u:CM",
        "j(j=1):Y",
        "C:tt+1",
        "b:12,17",
        "d:12",
        "g:No, $9 isn't right.",
        "C:z0",
        "d:13",
        "t(k=1&g>h):A probability can't be more than 1 (100%).",
        "C(k=1&g>h):z1",
        "C:oW",
        "C:pX",
        "u:CM",
        "t(z=0&j=1):$L",
        "C(j=1):z1",
        "C:oY",
        "C:pZ",
        "u:CM",
        "t(z=0&j=1):$M",
        "C(j=1):z1",
        "C:oi",
        "C:pm",
        "u:CM",
        "t(z=0&j=1):$O",
        "C(j=1):z1",
        # cut off at the places typed instead of rounded (as the calculator does)
        "C:j0",
        "C(}=1):j(g=h*u/v)&(g*v<>h*u)",
        "t(z=0&j=1):That's cut off, not rounded;  the calculator cuts off, so round it.",
        "C(j=1):z1",
        # the slips every problem of its kind invites: rounded further than the question allows
        "C:p0",
        "C(k=2&f=2&h<100!k=1&(f=2!f=4)&h<100):pv",
        "C:ou",
        "C:}1",
        "u:CM",
        "t(z=0&j=1&k=1):That's rounded too far;  give a whole percent at least, or a fraction.",
        "t(z=0&j=1&k=2):That's rounded too far;  give dollars and cents, or a fraction.",
        "C(j=1):z1",
        "C:}0",
        "C:p0",
        "C(k=1):ov-u",
        "C(k=1):pv",
        "u:CM",
        "t(z=0&j=1):That's the chance of the opposite of what is asked.",
        "C(j=1):z1",
        "C:p0",
        "C(k=1&u<v):ou",
        "C(k=1&u<v):pv-u",
        "u:CM",
        "t(z=0&j=1):That divides the chances for by those against;  divide by all of them.",
        "C(j=1):z1",
        "C:p0",
        "C(k=1&f=4):ou",
        "C(k=1&f=4):p100*v",
        "u:CM",
        "t(z=0&j=1):A % sign counts hundredths:  with it, that is 100 times too small.",
        "C(j=1):z1",
        "C:p0",
        "C(k=2):o100*u",
        "C(k=2):pv",
        "C(k=2&f=2&h=1):}1",
        "u:CM",
        "C:}0",
        "t(z=0&j=1):That's the amount in cents;  give it in dollars.",
        "C(j=1):z1",
        "C:p0",
        "C(k=3):ov",
        "C(k=3):pu",
        "u:CM",
        "t(z=0&j=1):Those odds are the wrong way round:  which side comes first here?",
        "C(j=1):z1",
        "C:p0",
        "C(k=3):ou",
        "C(k=3):pu+v",
        "u:CM",
        "t(z=0&j=1):That divides by all the chances, as a probability does;  odds set",
        "t(z=0&j=1):the chances on one side against those on the other.",
        "C(j=1):z1",
        "j(z>0):AR",
        # no listed slip: say which way it is off
        "C:}(g*v>h*u)",
        "C:j(g*v<h*u)",
        "t(}=1&k<3):That's too high.",
        "t(j=1&k<3):That's too low.",
        "t(}=1&k=3):The first number is too big for the second.",
        "t(j=1&k=3):The first number is too small for the second.",
        "*AR t:$K",
        "j(t>1):V",
        "k:-2*$s",
        "d:15",
        "T:Try again:~",
        "j:AW",
        # a form the question doesn't ask for, or no number at all: no charge
        "*AX C:p0",
        "C(k=1):ou",
        "C(k=1):pv-u",
        "C:}0",
        "u:CM",
        "b:12,17",
        "d:12",
        "t(k=1&j=1):Those are the right odds, but the question asks for a probability:",
        "t(k=1&j=1):the chances for out of all the chances.",
        "t(k=1&j<>1):That's written as odds;  a probability is a fraction like 3/8,",
        "t(k=1&j<>1):a decimal like 0.375 or a percent like 37.5%.",
        "t(k=2&f=3):That's written as odds;  give an amount in dollars, like 5/2 or 2.50.",
        "t(k=2&f=4):That's a percent;  give an amount in dollars, like 5/2 or 2.50.",
        "t(k=3):That's a percent, which is a probability;  odds are two numbers",
        "t(k=3):with “to” between them, like 3 to 5.",
        "d:15",
        "T:Your answer:~",
        "j:AW",
        "*AU b:12,17",
        "d:12",
        "t:I can't read “$9” as a number.  Type a fraction like 3/8, a decimal",
        "t:like 0.375 (at most three places), or a percent like 37.5%.",
        "t(k=3):Odds are two numbers with “to” between them, like 3 to 5.",
        "d:15",
        "T:Your answer:~",
        "j:AW",
        "*V k:-$s",
        "k:q",
        "b:16,21",
        "d:16",
        "t:The answer is $a$H.",
        "t:$E",
        "t:$F",
        "k:l",
        "q:",
        "j:P",
        "*Y k:q",
        "C(t=0):n12",
        "C(t>0):n16",
        "b:n,21",
        "d:n",
        "v:6r",
        "C:z0",
        "C((f=1&k<3!f=3&k=3)&h=v&g=u):z1",
        "t(z=1):$r",
        "t(z=0):$r  That's $a$H.",
        "t:$E",
        "t:$F",
        "k(t=0):+25-2*$s",
        "k(t>0):+3",
        "k:l",
        "q:",
        "j:P",
        "*W k:q",
        "b:12,21",
        "d:12",
        "t:The answer is $a$H.",
        "t:$E",
        "t:$F",
        "k:l",
        "q:",
        "j:P",
        # $J := the amount j (in cents) in dollars and cents
        "*MO C:]j/100",
        "C:_j%100",
        "c:J$$#].#_",
        "c(_<10):J$$#].0#_",
        "e:",
        # $8, a whole number or a decimal of at most three places, as g/h (h a power of 10);
        # f = 5 when it is neither
        "*DN C:\\0",
        "a:x8",
        "C:h1",
        "m:.",
        "cy:x0$[",
        "cy:y1$]",
        "cn:x0$8",
        "cn:y1",
        "C:g$x",
        "C:}$y",
        "C(}>9):h10",
        "C(}>99):h100",
        "C(}>999):h1000",
        "C(}>9999!g>99999):f5",
        "C(f<5):gg*h+}-h",
        "e:",
        # j := 1 when g/h is o/p: exactly, or (l = 1) rounded to the places typed;
        # never when p is 0 (no such slip)
        "*CM C:j0",
        "C(p>0&}=1):j(2*h*o+p)/(2*p)",
        "C(p>0&}=1):j(j=g)&(g>0!o=0)",
        "C(p>0&j<>1):jg*p=h*o",
        "C(p=0):j0",
        "e:",
        # reduce u/v
        "*GC C:gu",
        "C:hv",
        "*GL j(h=0):GD",
        "C:jg%h",
        "C:gh",
        "C:hj",
        "j:GL",
        "*GD C(g>0):uu/g",
        "C(g>0):vv/g",
        "e:",
    ]

    # ---- one-key answers: decide (options $U, $V), induction and Mill ----
    out += [
        "*K1 d:10",
        "t: ",
        "t:   $U",
        "t:   $V",
        "C:`11",
        "d:14",
        "T:Hit the letter of your choice, or click it:~",
        "c:^$`",
        "c:?",
        "c:@",
        "*KW k:Z$k",
        "k:Y$o",
        "A:9",
        "C:\\1",
        "m:,",
        "jy:KG",
        "m:$k",
        "jy:KY",
        "C:tt+1",
        "b:15,17",
        "d:15",
        "g:No, not $9.",
        "d:16",
        "t:$E",
        "t:$F",
        "j(t>1):KV",
        "k:-2*$s",
        "d:14",
        "j:KW",
        "*KV k:-$s",
        "k:q",
        "b:15,21",
        "d:15",
        "t:No, not $9 either.  The answer is $k.",
        "t:$E",
        "t:$F",
        "k:l",
        "q:",
        "j:P",
        "*KY k:q",
        "C(t=0):n15",
        "C(t>0):n18",
        "b:n,21",
        "d:n",
        "v:6r",
        "t:$r",
        "t(t=0):$E",
        "t(t=0):$F",
        "k(t=0):+25-2*$s",
        "k(t>0):+3",
        "k:l",
        "q:",
        "j:P",
        "*KG k:q",
        "b:15,21",
        "d:15",
        "t:The answer is $k.",
        "t:$E",
        "t:$F",
        "k:l",
        "q:",
        "j:P",
    ]
    # ---- induction ----
    out += ["*SI k:q", "j(w>%d):MI" % (mill0 - 1), "C:hw-%d" % ind0]
    out += D("r", 0, len(SUBJECTS) - 1) + D("b", 2, 9) + D("p", 6, 9)
    out += ["C:bb*10", "C:pp*10", "C:ab*p/100", "C:cb*10", "C:db/10+1",
            "R:Ar.%s" % ".".join(x[0] for x in SUBJECTS),
            "R:Br.%s" % ".".join(x[1] for x in SUBJECTS),
            "R:Cr.%s" % ".".join(x[2] for x in SUBJECTS),
            "R:Dr.%s" % ".".join(x[3] for x in SUBJECTS),
            "d:1",
            "t:µHow does the change affect this inductive argument?",
            "d:3",
            "t:   Premise:     We checked #b $A.",
            "t:                #a of them were $B.",
            "t:   Conclusion:  So about #p% of all $A",
            "t:                are $B.",
            "t: ",
            "t:Suppose that"]
    longest = {"$A": max(len(x[0]) for x in SUBJECTS), "$B": max(len(x[1]) for x in SUBJECTS),
               "$C": max(len(x[2]) for x in SUBJECTS), "$D": max(len(x[3]) for x in SUBJECTS),
               "#b": 2, "#c": 3, "#d": 2}
    for n, (change, key, reason) in enumerate(INDUCTION):
        probe = change
        for k, v in longest.items():
            probe = probe.replace(k, "x" * v)
        assert len(probe) + 4 <= 72, probe
        assert len(reason) <= 70, reason
        assert "." not in change
        out.append("t(h=%d):   %s." % (n, change))
        out.append("c(h=%d):k%s" % (n, key))
        out.append("c(h=%d):o%s" % (n, "W" if key != "W" else "S"))
        out.append("c(h=%d):E%s" % (n, reason))
        out.append("c(h=%d):K%s" % (n, KEYNAMES[key]))
        out.append("c(h=%d):Q%s" % (n, INDUCTION_HINTS[n]))
    out += ["d:12",
            "t:   S  stronger",
            "t:   W  weaker",
            "t:   U  unchanged (neither stronger nor weaker)",
            "C:`12",
            "c:`SWU",
            "c:^SWUswu",
            "c:?swu",
            "c:@SWU",
            "d:16",
            "T:Hit a letter, or click your answer:~",
            "*IW k:Z$k",
            "k:Y$o",
            "A:9",
            "C:\\1",
            "m:,",
            "jy:IG",
            "m:$k",
            "jy:IY",
            "m:S,W,U",
            "R:N}..stronger.weaker.unchanged",
            "C:tt+1",
            "b:17,21",
            "d:17",
            "g:No, not $N.",
            "d:18",
            "t(t=1):$Q",
            "j(t>1):IV",
            "k:-2*$s",
            "d:16",
            "j:IW",
            "*IV k:-$s",
            "b:17,21",
            "d:17",
            "t:No, not $N either.  It makes the argument $K:",
            "t:$E",
            "k:l",
            "q:",
            "j:P",
            "*IY C(t=0):u17",
            "C(t>0):n20",
            "b:n,21",
            "d:n",
            "v:6r",
            "t:$r",
            "t:$E",
            "k(t=0):+25-2*$s",
            "k(t>0):+3",
            "k:l",
            "q:",
            "j:P",
            "*IG b:17,21",
            "d:17",
            "t:The answer is:  $K.",
            "t:$E",
            "k:l",
            "q:",
            "j:P",
            ]
    # ---- Mill's methods ----
    out += ["*MI k:q", "C:hw-%d" % mill0, "d:1",
            "t:µFind the likely cause, then the method that finds it:", "d:3"]
    for n, (method, lines, key, notes, letters) in enumerate(mill):
        for line in lines:
            assert len(line) <= 70, line
            out.append("t(h=%d):%s" % (n, "   " + line if "=" in line[:4] else line))
        wrong = [l for l in letters if l != key]
        out.append("c(h=%d):k%s" % (n, key))
        out.append("c(h=%d):o%s" % (n, wrong[n % len(wrong)]))
        out.append("c(h=%d):`%s" % (n, letters))
        out.append("c(h=%d):^%s%s" % (n, letters, letters.lower()))
        out.append("C(h=%d):g%d" % (n, "ADJVR".index(method)))
        for l in letters:
            if l != key:
                note = notes[l]
                assert len(note) <= 70 and "." not in note[:-1].replace("..", ""), note
                out.append("c(h=%d):%s%s" % (n, l, note))
    out += [
        "C:`3",
        "c:?abcde",
        "c:@ABCDE",
        "d:11",
        "T:Hit the letter of the likely cause, or click it:~",
        "*M1 k:Z$k",
        "k:Y$o",
        "A:9",
        "C:\\1",
        "m:,",
        "jy:M3",
        "m:$k",
        "jy:M2",
        "m:A,B,C,D,E",
        "R:N}..$A.$B.$C.$D.$E",
        "C:tt+1",
        "b:12,13",
        "d:12",
        "g:No, not $9.",
        "c:W$9",
        "d:13",
        "t:$N",
        "j(t>1):M4",
        "k:-$s",
        "d:11",
        "T:Hit the letter of the likely cause, or click it:~",
        "j:M1",
        "*M2 b:12,21",
        "d:12",
        "v:6r",
        "t(t=0):$r  The cause is $k.",
        "t(t>0):You first said $W;  then $k.  $r",
        "k(t=0):+13-$s",
        "k(t>0):+2",
        "j:M5",
        "*M4 k:-$s",
        "b:12,21",
        "d:12",
        "t:No, not $9 either.  The likely cause is $k.",
        "j:M5",
        "*M3 b:12,21",
        "d:12",
        "t:The likely cause is $k.",
        "*M5 C:t0",
        "k:l",
        "R:kg.A.D.J.V.R",
        "c:oR",
        "c(g=4):oA",
        "R:Mg.agreement.difference.agreement and difference.variation.residues",
        "R:Pg." + ".".join(RIGHT_METHOD),
        "d:13",
        "t:Which of Mill's methods does that use?",
    ]
    for key, name in METHODS:
        out.append("t:   %s  %s" % (key, name))
    out += [
        "C:`14",
        "c:`ADJVR",
        "c:^ADJVRadjvr",
        "c:?adjvr",
        "c:@ADJVR",
        "d:19",
        "T:Hit a letter, or click the method:~",
        "*M6 k:Z$k",
        "k:Y$o",
        "A:9",
        "C:\\1",
        "m:,",
        "jy:M9",
        "m:$k",
        "jy:M7",
        "m:A,D,J,V,R",
        "R:N}..agreement.difference.agreement and difference.variation.residues",
        "R:Q}.." + ".".join(PICKED_METHOD),
        "C:tt+1",
        "b:20,21",
        "d:20",
        "g:No, not $N.",
        "c:W$N",
        "d:21",
        "t:$Q.",
        "j(t>1):M8",
        "k:-$s",
        "d:19",
        "T:Hit a letter, or click the method:~",
        "j:M6",
        "*M7 b:20,21",
        "d:20",
        "v:6r",
        "t(t=0):$r  It's $M:",
        "t(t>0):Right the second time:  $M, not $W.",
        "t:$P.",
        "k(t=0):+13-$s",
        "k(t>0):+2",
        "k:l",
        "q:",
        "j:P",
        "*M8 k:-$s",
        "b:20,21",
        "d:20",
        "t:No, not $N either.  It's $M:",
        "t:$P.",
        "k:l",
        "q:",
        "j:P",
        "*M9 b:20,21",
        "d:20",
        "t:It's $M:",
        "t:$P.",
        "k:l",
        "q:",
        "j:P",
    ]
    # ---- INFO ----
    out += info_section("Probability and induction", [
        "Probability = winning cases / all cases, when all are equally likely.",
        "Not A:  1 - P(A).   A or B (can't both happen):  P(A) + P(B).",
        "A or B (can both happen):  P(A) + P(B) - P(A and B).",
        "A and B (independent):  P(A) x P(B).   Dependent:  P(A) x P(B given A).",
        "At least one:  1 - P(none).   Odds in favour:  for to against;",
        "probability p gives odds p to (1 - p), and odds a to b give a/(a+b).",
        "Expected value:  each payoff times its chance, added up.  A bet is",
        "worth taking, by expected value, when that is more than its price.",
        " ",
        "An inductive generalisation is stronger with a bigger, more varied,",
        "randomly chosen sample and a more modest conclusion.",
        "Mill's methods:  agreement (the one factor all cases with the effect",
        "share), difference (the one factor in which a case with the effect",
        "differs from one without), both together, variation (the factor that",
        "rises and falls with the effect), residues (what is left over).",
    ])
    return out, ind0, mill0, mill, total


def write():
    out = main()[0]
    text = []
    for line in out:
        # "$#" in a problem text is a dollar sign before a number: the template escape 0x9C
        # (œ) keeps the "$" literal.
        line = line.replace("$$", "$").replace("$#", "œ$#")
        assert "§" not in line
        text.append(line)
    write_set("P.qbs", text)


if __name__ == "__main__":
    write()
