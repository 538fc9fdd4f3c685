#!/usr/bin/env python3
"""Writes N.qbs (Belief Translations) from the tables below: python3 N_generate.py

Each problem: sentence, answer, other accepted forms, three distractors each with the reason
shown when the student picks or types it, and a general reason for other wrong answers.
Formulas are typed here in the keyboard notation (~ & | > # [ <) and turned into the set's
symbols; every operand order of the dots, wedges and triple bars is accepted and listed by this
script, so only forms that differ in more than that are written out.
tests/sets/checks/NO_translations.py checks every key, accepted form and distractor in models.
"""
import os

from script_text import HERE, write_set
from H_generate import letter_key

SYM = {'~': '\u223c', '&': '\u22c5', '|': '\u2228', '>': '\u2283', '#': '\u2261', '[': '\u25a1', '<': '\u25c7'}
BIN = '&|>#'

FACTS = {'A': 'the alarm works', 'B': 'the bus is late', 'C': 'the caf\u00e9 is open',
         'F': 'the film is sold out', 'G': 'the game was fair', 'H': 'the house is haunted',
         'M': 'the milk is fresh', 'P': 'the parcel came', 'S': 'Sam is honest',
         'T': 'the test is hard'}
ACTS = {'A': 'apply', 'B': 'bake', 'F': 'fish', 'G': 'garden', 'H': 'help', 'J': 'jog',
        'L': 'leave', 'M': 'mow', 'N': 'nap', 'P': 'pay', 'S': 'sing', 'T': 'tip'}

# (sentence, answer, [other accepted], [(distractor, reason) x3], general reason)
BELIEVING = [
 ("You believe that the bus is late.", "u:B", [],
  [("B", "That says the bus IS late; the belief is yours:  u:  in front."),
   ("~u:B", "That says you DON\u2019T believe it."),
   ("u:~B", "That says you believe the bus is NOT late.")],
  "\u201cYou believe that ...\u201d puts  u:  in front of what you believe."),
 ("You don\u2019t believe that the bus is late.", "~u:B", [],
  [("u:~B", "That is believing it\u2019s NOT late; you may simply have no view."),
   ("u:B", "That says you DO believe it."),
   ("~B", "That says the bus isn\u2019t late; the sentence is about your beliefs.")],
  "Not believing is  \u223cu:B:  the \u223c stands before the u."),
 ("You believe that the bus isn\u2019t late.", "u:~B", [],
  [("~u:B", "That only says you lack the belief that it\u2019s late."),
   ("~B", "That says the bus isn\u2019t late; the sentence is about what you think."),
   ("u:B", "That leaves out the NOT inside your belief.")],
  "The NOT is part of what you believe:  u:\u223cB."),
 ("You believe that the caf\u00e9 is open and the film is sold out.", "u:(C&F)", [],
  [("(u:C&F)", "The film being sold out is part of your belief; keep it inside."),
   ("u:(C|F)", "\u201cAnd\u201d is the dot, not the wedge."),
   ("~u:(C&F)", "That says you DON\u2019T believe it.")],
  "The whole AND is what you believe:  u:( ... \u22c5 ... )."),
 ("You believe that either the caf\u00e9 is open or the film is sold out.", "u:(C|F)", [],
  [("(u:C|u:F)", "That is ONE of two beliefs; you may believe only the either-or."),
   ("u:(C&F)", "\u201cEither ... or\u201d is the wedge."),
   ("(C|u:F)", "The caf\u00e9 belongs inside the belief too.")],
  "You believe the whole either-or:  u:( ... \u2228 ... )."),
 ("Either you believe the caf\u00e9 is open or you believe the film is.", "(u:C|u:F)", [],
  [("u:(C|F)", "That is ONE belief in the either-or; here there are two beliefs."),
   ("(u:C&u:F)", "\u201cEither ... or\u201d is the wedge."),
   ("u:(C&F)", "That is one belief in an AND.")],
  "Two separate beliefs joined by OR:  (u:C \u2228 u:F)."),
 ("You believe that if the milk is fresh, then the caf\u00e9 is open.", "u:(M>C)", [],
  [("(M>u:C)", "That makes a belief depend on the milk; here the if-then is believed."),
   ("(u:M>u:C)", "That links two beliefs; here one belief holds the whole if-then."),
   ("u:(C>M)", "You reversed the if-then.")],
  "The whole if-then is what you believe:  u:(M \u2283 C)."),
 ("If the milk is fresh, then you believe that the caf\u00e9 is open.", "(M>u:C)", [],
  [("u:(M>C)", "That puts the if-then in your belief; only the then-part is believed."),
   ("(u:M>u:C)", "The if-part is a fact, not a belief of yours."),
   ("(u:C>M)", "You reversed the if-then.")],
  "The if-part is a plain fact; only the then-part is a belief."),
 ("If you believe the milk is fresh, you believe the caf\u00e9 is open.", "(u:M>u:C)", [],
  [("u:(M>C)", "That is one belief in an if-then; here two beliefs are linked."),
   ("(M>u:C)", "The if-part is also a belief:  u:M."),
   ("(u:C>u:M)", "You reversed the if-then.")],
  "Two beliefs linked by if-then:  (u:M \u2283 u:C)."),
 ("You believe neither that the alarm works nor that the bus is late.", "(~u:A&~u:B)", ["~(u:A|u:B)"],
  [("u:(~A&~B)", "That is believing both are false; here you just lack both beliefs."),
   ("(~u:A|~u:B)", "\u201cNeither ... nor\u201d denies both, not just one of them."),
   ("(u:~A&u:~B)", "That is two beliefs that things are false; you just lack beliefs.")],
  "Neither belief is held:  (\u223cu:A \u22c5 \u223cu:B)."),
 ("You believe the alarm doesn\u2019t work, but not that the bus is late.", "(u:~A&~u:B)", [],
  [("(~u:A&~u:B)", "The first part is a belief that the alarm does NOT work:  u:\u223cA."),
   ("(u:~A&u:~B)", "For the bus you just lack a belief:  \u223cu:B."),
   ("u:(~A&~B)", "These are two separate states, one belief and one lack of belief.")],
  "\u201cBut\u201d is AND; first a belief, then the lack of one."),
 ("You believe that it\u2019s possible that the house is haunted.", "u:<H", [],
  [("<u:H", "That says it\u2019s possible that you believe it."),
   ("u:H", "You believe only that it\u2019s POSSIBLE:  \u25c7 inside the belief."),
   ("~u:~H", "That only says you don\u2019t believe it isn\u2019t haunted.")],
  "What you believe is  \u25c7H:  u:\u25c7H."),
 ("You neither believe that the house is haunted nor believe it isn\u2019t.", "(~u:H&~u:~H)", ["~(u:H|u:~H)"],
  [("(u:H&u:~H)", "That is holding both beliefs; here you hold neither."),
   ("(~u:H|~u:~H)", "\u201cNeither ... nor\u201d denies both."),
   ("~u:(H|~H)", "That denies one belief in an either-or; here two beliefs are denied.")],
  "You suspend judgement: neither  u:H  nor  u:\u223cH."),
 ("You believe that Sam is honest if and only if the game was fair.", "u:(S#G)", [],
  [("(u:S#u:G)", "That links two beliefs; here one belief holds the whole \u2261."),
   ("(u:S#G)", "The game\u2019s fairness is part of the belief too."),
   ("u:(S>G)", "\u201cIf and only if\u201d is the triple bar.")],
  "The whole if-and-only-if is believed:  u:(S \u2261 G)."),
 ("Believe that the test is hard!", "u_:T", [],
  [("u:T", "That says you DO believe it; a command to believe is  u_:T."),
   ("u_:~T", "That commands believing it is NOT hard."),
   ("Ou_:T", "That is \u201cyou ought to believe\u201d; here it\u2019s a bare command.")],
  "A command to believe is  u_:  (u with an underscore)."),
 ("Don\u2019t believe that the test is hard.", "~u_:T", [],
  [("u_:~T", "That commands believing it\u2019s NOT hard; here the belief is forbidden."),
   ("~u:T", "That says you don\u2019t believe it; the command needs the underscore."),
   ("u_:T", "That commands believing it.")],
  "Forbidding a belief:  \u223cu_:T."),
 ("You ought to believe that Sam is honest.", "Ou_:S", [],
  [("u:S", "That says you DO believe it; \u201cought\u201d needs O and the underscore."),
   ("OS", "That says Sam ought to be honest; the ought is about your believing."),
   ("u_:S", "That is the bare command; \u201cought\u201d needs O in front.")],
  "\u201cYou ought to believe\u201d is O before the command to believe:  Ou_:S."),
 ("You ought not to believe that Sam is honest.", "O~u_:S", ["~Ru_:S"],
  [("Ou_:~S", "That says you ought to believe he is NOT honest, which is stronger."),
   ("~Ou_:S", "That says you needn\u2019t believe it; \u201cought not\u201d puts \u223c after O."),
   ("~u:S", "That says you don\u2019t believe it; there\u2019s no ought in it.")],
  "\u201cOught not\u201d is O with \u223c inside:  O\u223cu_:S."),
 ("You needn\u2019t believe that Sam is honest.", "~Ou_:S", ["R~u_:S"],
  [("O~u_:S", "That says you ought NOT to believe it, which is stronger."),
   ("Ou_:~S", "That says you ought to believe he\u2019s not honest."),
   ("~u:S", "That says you don\u2019t believe it; \u201cneedn\u2019t\u201d denies an ought.")],
  "\u201cNeedn\u2019t\u201d denies the ought:  \u223cOu_:S."),
 ("You ought to believe that the parcel came or the bus is late.", "Ou_:(P|B)", [],
  [("(Ou_:P|Ou_:B)", "That requires one of two beliefs; here one belief in the either-or."),
   ("Ou_:(P&B)", "\u201cOr\u201d is the wedge."),
   ("u:(P|B)", "That says you DO believe it; \u201cought\u201d needs O and u_:.")],
  "O and u_: before the whole either-or:  Ou_:(P \u2228 B)."),
 ("You ought not to believe the parcel came and also believe it didn\u2019t.", "O~(u_:P&u_:~P)", [],
  [("O~u_:P", "That forbids believing the parcel came at all; only the pair is wrong."),
   ("~(u:P&u:~P)", "That says you don\u2019t combine them; \u201cought not\u201d needs O and u_:."),
   ("O(~u_:P&~u_:~P)", "That forbids each belief alone; you may hold one of them.")],
  "You ought not to COMBINE the two beliefs:  O\u223c(u_:P \u22c5 u_:\u223cP)."),
 ("If the test is hard, then you ought to believe that it\u2019s hard.", "(T>Ou_:T)", [],
  [("(Ou_:T>T)", "You reversed the if-then."),
   ("Ou_:T", "That leaves out the condition."),
   ("(T>u:T)", "That says you DO believe it when it\u2019s hard; \u201cought\u201d needs O and u_:.")],
  "The fact is the if-part; the ought-to-believe is the then-part."),
 ("You believe that the alarm works, and it does work.", "(u:A&A)", [],
  [("u:A", "That leaves out that the alarm really works."),
   ("(u:A|A)", "\u201cAnd\u201d is the dot."),
   ("(A>u:A)", "That says IF it works, you believe it.")],
  "Your belief and the fact, joined by AND:  (u:A \u22c5 A)."),
 ("You believe that the alarm works, but it doesn\u2019t.", "(u:A&~A)", [],
  [("u:(A&~A)", "That is believing a contradiction; here your belief is simply false."),
   ("(~u:A&A)", "You reversed it: you believe it works; it doesn\u2019t."),
   ("(u:~A&A)", "You believe it WORKS; the fact is that it doesn\u2019t.")],
  "A belief and a fact that conflict:  (u:A \u22c5 \u223cA)."),
 ("You believe that you believe that the bus is late.", "u:u:B", [],
  [("u:B", "That drops a level: you believe that you believe it."),
   ("u:~u:B", "That says you believe that you DON\u2019T believe it."),
   ("~u:u:B", "That says you don\u2019t believe that you believe it.")],
  "A belief about your belief:  u:u:B."),
 ("You believe that it\u2019s necessary that the test is hard.", "u:[T", [],
  [("[u:T", "That says you necessarily believe it."),
   ("u:T", "You believe it\u2019s NECESSARY:  \u25a1 inside the belief."),
   ("u:<T", "That is believing it\u2019s possible.")],
  "What you believe is  \u25a1T:  u:\u25a1T."),
 ("Unless the caf\u00e9 is open, you believe that the film is sold out.", "(~C>u:F)", ["(C|u:F)"],
  [("(C>u:F)", "\u201cUnless\u201d is \u201cif not\u201d."),
   ("u:(~C>F)", "The unless-part is a fact, not part of what you believe."),
   ("(u:F>~C)", "You reversed the if-then.")],
  "\u201cUnless C\u201d means \u201cif not C\u201d:  (\u223cC \u2283 u:F)."),
 ("You believe that the milk isn\u2019t fresh only if it really isn\u2019t.", "(u:~M>~M)", [],
  [("(~M>u:~M)", "\u201cOnly if\u201d puts what follows it second."),
   ("u:(~M>~M)", "The fact is not part of your belief."),
   ("(u:M>M)", "You left out the NOTs.")],
  "\u201cA only if B\u201d is  (A \u2283 B); here A is your belief."),
 ("You don\u2019t believe Sam is honest, yet you believe the game was fair.", "(~u:S&u:G)", [],
  [("(u:~S&u:G)", "You just lack the belief that Sam is honest:  \u223cu:S."),
   ("~u:(S&G)", "These are two separate states, not one belief."),
   ("(~u:S|u:G)", "\u201cYet\u201d is AND.")],
  "\u201cYet\u201d is AND; the first part lacks a belief, the second has one."),
 ("You believe that the caf\u00e9 isn\u2019t open and the film isn\u2019t sold out.", "u:(~C&~F)", [],
  [("(u:~C&u:~F)", "That is two beliefs; here you hold one belief in an AND."),
   ("u:~(C&F)", "That believes they\u2019re not BOTH true; you believe each is false."),
   ("~u:(C&F)", "That says you don\u2019t believe something; here you believe something.")],
  "One belief in the AND of two negations:  u:(\u223cC \u22c5 \u223cF)."),
]

RATIONALITY = [
 ("Don\u2019t combine believing A with believing not-A.", "~(u_:A&u_:~A)", ["(u_:A>~u_:~A)"],
  [("~(u_:A&~u_:~A)", "That forbids believing A WITHOUT believing not-A, the reverse."),
   ("(~u_:A&~u_:~A)", "That forbids both beliefs; you may still hold one of them."),
   ("~(u:A&u:~A)", "That says you don\u2019t combine them; a command needs u_:.")],
  "Consistency forbids the pair:  \u223c(u_:A \u22c5 u_:\u223cA)."),
 ("You ought not to combine believing A with believing not-A.", "O~(u_:A&u_:~A)", [],
  [("O~(u:A&u:~A)", "That is about what you in fact believe; the ought is about  u_:."),
   ("O(~u_:A&~u_:~A)", "That forbids each belief; you may hold one of them."),
   ("(u_:A>O~u_:~A)", "The ought must cover the whole pair, not just the second belief.")],
  "O in front of the forbidden pair:  O\u223c(u_:A \u22c5 u_:\u223cA)."),
 ("If A entails B, then don\u2019t believe A without believing B.", "([(A>B)>~(u_:A&~u_:B))", ["([(A>B)>(u_:A>u_:B))"],
  [("((A>B)>~(u_:A&~u_:B))", "\u201cEntails\u201d needs the box:  \u25a1(A \u2283 B)."),
   ("([(A>B)>~(u_:B&~u_:A))", "You reversed the beliefs: don\u2019t believe A without B."),
   ("([(A>B)>u_:B)", "That commands believing B outright; only the mismatch is forbidden.")],
  "Conscientiousness: given  \u25a1(A \u2283 B), forbid  (u_:A \u22c5 \u223cu_:B)."),
 ("If A entails B, you ought not to believe A without believing B.", "([(A>B)>O~(u_:A&~u_:B))", ["([(A>B)>O(u_:A>u_:B))"],
  [("([(A>B)>~(u:A&~u:B))", "That reports what you believe; \u201cought not\u201d needs  O\u223c  and  u_:."),
   ("O~([(A>B)&u_:A)", "The entailment is a condition, not part of what is forbidden."),
   ("([(A>B)>O~(u_:A&u_:B))", "Believing B is fine; it\u2019s NOT believing B that is forbidden.")],
  "If  \u25a1(A \u2283 B), then  O\u223c(u_:A \u22c5 \u223cu_:B)."),
 ("If A and B can\u2019t both be true, don\u2019t believe both.", "(~<(A&B)>~(u_:A&u_:B))", [],
  [("(~(A&B)>~(u_:A&u_:B))", "\u201cCan\u2019t both be true\u201d is a matter of possibility:  \u223c\u25c7(A \u22c5 B)."),
   ("(~<(A&B)>(~u_:A&~u_:B))", "That forbids each belief; only the pair is forbidden."),
   ("(~<(A&B)>~(u:A&u:B))", "That reports that you don\u2019t; \u201cdon\u2019t believe\u201d is a command:  u_:.")],
  "If  \u223c\u25c7(A \u22c5 B), forbid the pair  (u_:A \u22c5 u_:B)."),
 ("If A is impossible, don\u2019t believe A.", "(~<A>~u_:A)", ["(<A|~u_:A)"],
  [("(~<A>~u_:~A)", "It\u2019s believing A that is forbidden, not believing not-A."),
   ("(~A>~u_:A)", "\u201cImpossible\u201d is  \u223c\u25c7A, not just false."),
   ("(~<A>~u:A)", "That says you don\u2019t believe it; a command needs u_:.")],
  "\u201cImpossible\u201d is  \u223c\u25c7A;  \u201cdon\u2019t believe A\u201d is  \u223cu_:A."),
 ("If A is necessary, don\u2019t believe not-A.", "([A>~u_:~A)", [],
  [("([A>~u:~A)", "That reports that you don\u2019t; a command needs u_:."),
   ("(A>~u_:~A)", "\u201cNecessary\u201d needs the box:  \u25a1A."),
   ("([A>~u_:A)", "It\u2019s believing NOT-A that is forbidden.")],
  "\u25a1A  as the if-part,  \u223cu_:\u223cA  as the then-part."),
 ("Don\u2019t believe A without believing A-or-B.", "~(u_:A&~u_:(A|B))", ["(u_:A>u_:(A|B))"],
  [("~(u:A&~u:(A|B))", "That reports your beliefs; the rule is a command:  u_:."),
   ("~(u_:(A|B)&~u_:A)", "You reversed it: believing A without A-or-B is forbidden."),
   ("(~u_:A&~u_:(A|B))", "That forbids both beliefs; only the mismatch is forbidden.")],
  "Forbid believing A while not believing A-or-B."),
 ("Don\u2019t believe A and believe B without believing A-and-B.", "~((u_:A&u_:B)&~u_:(A&B))", ["~(u_:A&(u_:B&~u_:(A&B)))"],
  [("~((u:A&u:B)&~u:(A&B))", "That reports your beliefs; the rule is a command:  u_:."),
   ("((u_:A&u_:B)>~u_:(A&B))", "That forbids believing A-and-B; NOT believing it is what\u2019s wrong."),
   ("~((u_:A&u_:B)&u_:(A&B))", "It\u2019s NOT believing A-and-B that is forbidden.")],
  "Forbid  (u_:A \u22c5 u_:B)  together with  \u223cu_:(A \u22c5 B)."),
 ("You believe A, but you don\u2019t believe A-or-B.", "(u:A&~u:(A|B))", [],
  [("(u_:A&~u_:(A|B))", "That is a pair of commands; this sentence reports your beliefs."),
   ("(u:A&u:~(A|B))", "You just lack a belief:  \u223cu:(A \u2228 B)."),
   ("~(u:A&~u:(A|B))", "That says you DON\u2019T combine them; the sentence says you do.")],
  "A report about you:  u:  without underscore."),
 ("If A is necessary, believe A.", "([A>u_:A)", ["(~[A|u_:A)"],
  [("(u_:A>[A)", "You reversed the if-then."),
   ("([A>u:A)", "That reports a belief; \u201cbelieve A\u201d is a command:  u_:A."),
   ("u_:[A", "That commands believing  \u25a1A; here the necessity is the condition.")],
  "\u25a1A  is the if-part,  u_:A  the then-part."),
 ("If you believe A, then you ought to believe B.", "(u:A>Ou_:B)", [],
  [("O(u_:A>u_:B)", "That says you ought to see to it that if you believe A, you believe B."),
   ("(u:A>u:B)", "That says you DO believe B; \u201cought\u201d needs O and u_:."),
   ("(Ou_:B>u:A)", "You reversed the if-then.")],
  "A fact about you as the if-part, an ought as the then-part."),
 ("You ought not to believe A without believing B.", "O~(u_:A&~u_:B)", ["O(u_:A>u_:B)"],
  [("(u:A>Ou_:B)", "That puts the ought on B alone; it covers the whole combination."),
   ("O~(u_:A&u_:B)", "It\u2019s NOT believing B that is forbidden with A."),
   ("~(u_:A&~u_:B)", "That is the bare command; \u201cought\u201d needs O.")],
  "O over the forbidden combination:  O\u223c(u_:A \u22c5 \u223cu_:B)."),
 ("It\u2019s all right for you to believe A.", "Ru_:A", ["~O~u_:A"],
  [("Ou_:A", "That says you OUGHT to believe A; \u201call right\u201d only permits."),
   ("R~u_:A", "That permits NOT believing A."),
   ("u:A", "That says you do believe it.")],
  "Permission is R:  Ru_:A."),
 ("It\u2019s all right for you not to believe A.", "R~u_:A", ["~Ou_:A"],
  [("~Ru_:A", "That says it\u2019s NOT all right to believe A."),
   ("O~u_:A", "That says you ought not to believe A, which is stronger."),
   ("Ru_:~A", "That permits believing not-A; here you may simply not believe A.")],
  "The NOT goes after R:  R\u223cu_:A."),
 ("You ought either to believe A or to believe not-A.", "O(u_:A|u_:~A)", [],
  [("Ou_:(A|~A)", "That is believing the either-or; here you are to take a side."),
   ("(Ou_:A|Ou_:~A)", "That requires one belief; here the either-or is what\u2019s required."),
   ("O~(u_:A&u_:~A)", "That forbids holding both; here you are to hold one.")],
  "O over the either-or of two beliefs."),
 ("If you believe A and A entails B, then you ought to believe B.", "((u:A&[(A>B))>Ou_:B)", ["(u:A>([(A>B)>Ou_:B))"],
  [("((u:A&(A>B))>Ou_:B)", "\u201cEntails\u201d needs the box."),
   ("((u:A&[(A>B))>u:B)", "That says you DO believe B; \u201cought\u201d needs O and u_:."),
   ("(Ou_:B>(u:A&[(A>B)))", "You reversed the if-then.")],
  "Two conditions joined by AND, then the ought."),
 ("If A entails B, then if you ought to believe A you ought to believe B.", "([(A>B)>(Ou_:A>Ou_:B))", ["(([(A>B)&Ou_:A)>Ou_:B)"],
  [("([(A>B)>(Ou_:B>Ou_:A))", "You reversed the inner if-then."),
   ("((A>B)>(Ou_:A>Ou_:B))", "\u201cEntails\u201d needs the box."),
   ("([(A>B)>(u:A>u:B))", "Those are reports of belief; \u201cought\u201d needs O and u_:.")],
  "\u25a1(A \u2283 B)  as the condition, then  (Ou_:A \u2283 Ou_:B)."),
 ("Don\u2019t believe A while believing that A is impossible.", "~(u_:A&u_:~<A)", ["(u_:A>~u_:~<A)"],
  [("~(u:A&u:~<A)", "That reports your beliefs; the rule is a command:  u_:."),
   ("~(u_:A&~A)", "The impossibility is something you believe:  u_:\u223c\u25c7A."),
   ("(~u_:A&~u_:~<A)", "That forbids each belief; only the pair is forbidden.")],
  "Forbid the pair  u_:A  and  u_:\u223c\u25c7A."),
 ("Don\u2019t believe A-and-B without believing A.", "~(u_:(A&B)&~u_:A)", ["(u_:(A&B)>u_:A)"],
  [("~(u_:A&~u_:(A&B))", "You reversed it: believing the AND without A is forbidden."),
   ("~(u_:(A&B)&u_:A)", "It\u2019s NOT believing A that is forbidden."),
   ("~(u:(A&B)&~u:A)", "That reports you don\u2019t; a command needs u_:.")],
  "Forbid  u_:(A \u22c5 B)  together with  \u223cu_:A."),
 ("If A is impossible, you ought not to believe A.", "(~<A>O~u_:A)", [],
  [("(~<A>O~u_:~A)", "It\u2019s believing A that is forbidden, not believing not-A."),
   ("(~A>O~u_:A)", "\u201cImpossible\u201d is  \u223c\u25c7A."),
   ("(~<A>O~u:A)", "That is about what you do believe; \u201cought not to believe\u201d takes u_:.")],
  "\u223c\u25c7A  as the if-part,  O\u223cu_:A  as the then-part."),
 ("If you don\u2019t believe B and A entails B, then don\u2019t believe A.", "((~u:B&[(A>B))>~u_:A)", ["(~u:B>([(A>B)>~u_:A))"],
  [("((~u:B&[(A>B))>u_:~A)", "That commands believing not-A; only believing A is forbidden."),
   ("((~u:B&[(A>B))>~u:A)", "That reports you don\u2019t; \u201cdon\u2019t believe\u201d is a command:  \u223cu_:A."),
   ("((u:~B&[(A>B))>~u_:A)", "Not believing B is  \u223cu:B, not believing not-B.")],
  "Two conditions, then the command  \u223cu_:A."),
 ("You don\u2019t believe both A and not-A.", "~(u:A&u:~A)", ["(u:A>~u:~A)"],
  [("~u:(A&~A)", "That denies one belief in a contradiction; here two aren\u2019t combined."),
   ("~(u_:A&u_:~A)", "That is the command; this sentence reports a fact about you."),
   ("(~u:A&~u:~A)", "That says you hold neither; you might hold one.")],
  "A report: you don\u2019t hold the pair  (u:A \u22c5 u:\u223cA)."),
 ("You believe A-or-B and not-A, but you don\u2019t believe B.", "((u:(A|B)&u:~A)&~u:B)", ["(u:(A|B)&(u:~A&~u:B))"],
  [("((u:(A|B)&u:~A)&u:~B)", "You lack the belief in B:  \u223cu:B."),
   ("(u:((A|B)&~A)&~u:B)", "These are two separate beliefs."),
   ("(((u:A|u:B)&u:~A)&~u:B)", "The first is ONE belief in the either-or.")],
  "Three states joined by AND; the last is the lack of a belief."),
 ("If A is necessary, you ought not to believe not-A.", "([A>O~u_:~A)", [],
  [("([A>O~u_:A)", "It\u2019s believing NOT-A that is forbidden."),
   ("(A>O~u_:~A)", "\u201cNecessary\u201d needs the box."),
   ("([A>O~u:~A)", "That is about what you do believe; \u201cought not to believe\u201d takes u_:.")],
  "\u25a1A  as the if-part,  O\u223cu_:\u223cA  as the then-part."),
 ("It\u2019s wrong for you to believe A-and-not-A.", "O~u_:(A&~A)", ["~Ru_:(A&~A)"],
  [("O~(u:A&u:~A)", "That is about what you do believe; \u201cwrong to believe\u201d takes u_:."),
   ("~u:(A&~A)", "That says you don\u2019t believe it;  \u201cwrong\u201d is  O\u223c  with a command:  u_:."),
   ("O~u_:A", "That forbids believing A; here one belief in A-and-not-A is wrong.")],
  "\u201cWrong\u201d is O\u223c:  O\u223cu_:(A \u22c5 \u223cA)."),
 ("If A is possible, it\u2019s all right for you to believe A.", "(<A>Ru_:A)", [],
  [("(<A>Ou_:A)", "\u201cAll right\u201d is R, not O."),
   ("(A>Ru_:A)", "\u201cPossible\u201d is  \u25c7A."),
   ("(Ru_:A><A)", "You reversed the if-then.")],
  "\u25c7A  as the if-part,  Ru_:A  as the then-part."),
 ("Don\u2019t believe that A entails B and believe A without believing B.", "~((u_:[(A>B)&u_:A)&~u_:B)", ["~(u_:[(A>B)&(u_:A&~u_:B))"],
  [("~((u:[(A>B)&u:A)&~u:B)", "That reports your beliefs; the rule is a command:  u_:."),
   ("~((u_:[(A>B)&u_:B)&~u_:A)", "You reversed it: believing A without believing B is forbidden."),
   ("~((u_:[(A>B)&u_:A)&u_:B)", "It\u2019s NOT believing B that is forbidden.")],
  "Forbid three together; the entailment is a belief."),
 ("You ought to believe A if you ought to believe A-and-B.", "(Ou_:(A&B)>Ou_:A)", [],
  [("(Ou_:A>Ou_:(A&B))", "\u201cA if B\u201d is  (B \u2283 A); you reversed it."),
   ("(Ou_:(A|B)>Ou_:A)", "The if-part is belief in A-AND-B:  the dot."),
   ("(u:(A&B)>Ou_:A)", "The if-part is an ought, not a report.")],
  "\u201cX if Y\u201d is  (Y \u2283 X)."),
 ("Believe A only if A is possible.", "(u_:A><A)", ["(~<A>~u_:A)"],
  [("(<A>u_:A)", "\u201cOnly if\u201d puts what follows it second:  (u_:A \u2283 \u25c7A)."),
   ("(u_:A>A)", "\u201cPossible\u201d is  \u25c7A."),
   ("(u:A><A)", "That reports a belief; \u201cbelieve\u201d here is a command:  u_:A.")],
  "\u201cX only if Y\u201d is  (X \u2283 Y)."),
]

WILLING = [
 ("You intend to apply.", "u:A_", [],
  [("u:A", "Without the underscore that is a belief; intending is about  A_."),
   ("A_", "That is the command \u201cApply!\u201d; the intention is yours:  u:A_."),
   ("u_:A_", "That is the command \u201cIntend to apply!\u201d.")],
  "Intending an act:  u:  before the act,  A_."),
 ("You don\u2019t intend to apply.", "~u:A_", [],
  [("u:~A_", "That is intending NOT to apply, more than lacking the intention."),
   ("~u:A", "Without the underscore that\u2019s about believing, not intending."),
   ("u:A_", "That says you DO intend it.")],
  "Lacking an intention:  \u223cu:A_."),
 ("You intend not to apply.", "u:~A_", [],
  [("~u:A_", "That only says you lack the intention to apply."),
   ("~A_", "That is the command \u201cDon\u2019t apply!\u201d."),
   ("u:A_", "That leaves out the NOT.")],
  "The NOT is part of what you intend:  u:\u223cA_."),
 ("Intend to apply!", "u_:A_", [],
  [("u:A_", "That says you DO intend it; a command has the underscore after u."),
   ("A_", "That is \u201cApply!\u201d; here you are told to INTEND to apply."),
   ("Ou_:A_", "That is \u201cyou ought to intend\u201d.")],
  "A command to intend an act:  u_:A_."),
 ("Don\u2019t intend to apply.", "~u_:A_", [],
  [("u_:~A_", "That commands intending NOT to apply; here it\u2019s only forbidden."),
   ("~u:A_", "That reports that you don\u2019t; a command needs u_:."),
   ("~A_", "That forbids applying, not intending to.")],
  "Forbidding an intention:  \u223cu_:A_."),
 ("You ought to intend to apply.", "Ou_:A_", [],
  [("OA_", "That says you ought to apply; here the ought is about intending."),
   ("u:A_", "That says you DO intend it."),
   ("Ou_:A", "Without the underscore on A that is believing you\u2019ll apply.")],
  "O before the command to intend:  Ou_:A_."),
 ("You intend to apply and to bake.", "u:(A_&B_)", [],
  [("(u:A_&u:B_)", "That is two intentions; here one intention covers both acts."),
   ("u:(A_|B_)", "\u201cAnd\u201d is the dot."),
   ("u:(A&B)", "Without underscores that is a belief, not an intention.")],
  "One intention to do both:  u:(A_ \u22c5 B_)."),
 ("You intend either to apply or to bake.", "u:(A_|B_)", [],
  [("(u:A_|u:B_)", "That is ONE of two intentions; here you intend the either-or."),
   ("u:(A_&B_)", "\u201cEither ... or\u201d is the wedge."),
   ("(A_|u:B_)", "Both acts are inside the intention.")],
  "One intention to do one or the other:  u:(A_ \u2228 B_)."),
 ("If you apply, then you intend to bake.", "(A>u:B_)", [],
  [("u:(A>B_)", "That intends the whole if-then; here the if-part is a plain fact."),
   ("(A_>u:B_)", "The if-part is a fact:  A  without underscore."),
   ("(u:B_>A)", "You reversed the if-then.")],
  "A fact as the if-part, an intention as the then-part."),
 ("What you intend is to bake if you apply.", "u:(A>B_)", [],
  [("(A>u:B_)", "That makes the intention depend on a fact; the if-then is intended."),
   ("u:(B_>A)", "\u201cB if A\u201d puts A first:  (A \u2283 B_)."),
   ("u:(A_&B_)", "That intends both acts outright.")],
  "A conditional intention:  u:(A \u2283 B_)."),
 ("You believe that you\u2019ll apply, but you don\u2019t intend to.", "(u:A&~u:A_)", [],
  [("(u:A_&~u:A)", "You swapped believing and intending."),
   ("(u:A&u:~A_)", "You LACK the intention:  \u223cu:A_."),
   ("u:(A&~A_)", "These are two states, not one.")],
  "Believing uses  A;  intending uses  A_."),
 ("You intend to apply, though you don\u2019t believe you\u2019ll apply.", "(u:A_&~u:A)", [],
  [("(u:A&~u:A_)", "You swapped believing and intending."),
   ("(u:A_&u:~A)", "You LACK the belief:  \u223cu:A."),
   ("(u:A_>~u:A)", "\u201cThough\u201d is AND.")],
  "\u201cThough\u201d is AND; the intention has A_, the belief A."),
 ("Don\u2019t intend to apply without intending to bake.", "~(u_:A_&~u_:B_)", ["(u_:A_>u_:B_)"],
  [("~(u_:B_&~u_:A_)", "You reversed it: intending to apply without baking is forbidden."),
   ("(~u_:A_&~u_:B_)", "That forbids both intentions; only the mismatch is forbidden."),
   ("~(u:A_&~u:B_)", "That reports you don\u2019t; a command needs u_:.")],
  "Forbid  u_:A_  together with  \u223cu_:B_."),
 ("You ought not to intend to apply without intending to bake.", "O~(u_:A_&~u_:B_)", ["O(u_:A_>u_:B_)"],
  [("~(u_:A_&~u_:B_)", "That is the bare command; \u201cought\u201d needs O."),
   ("O~(u_:A_&u_:B_)", "It\u2019s NOT intending to bake that is forbidden with applying."),
   ("(u:A_>Ou_:B_)", "That puts the ought only on baking.")],
  "O over the forbidden combination."),
 ("Don\u2019t combine intending to apply with intending not to apply.", "~(u_:A_&u_:~A_)", ["(u_:A_>~u_:~A_)"],
  [("~(u_:A_&~u_:~A_)", "That forbids intending to apply WITHOUT intending not to."),
   ("(~u_:A_&~u_:~A_)", "That forbids both; you may hold one of them."),
   ("~(u:A_&u:~A_)", "That reports you don\u2019t; a command needs u_:.")],
  "Consistency in intending:  \u223c(u_:A_ \u22c5 u_:\u223cA_)."),
 ("If doing B is needed for doing A,\ndon\u2019t intend to do A without intending to do B.", "([(~B>~A)>~(u_:A_&~u_:B_))", ["([(~B>~A)>(u_:A_>u_:B_))"],
  [("((~B>~A)>~(u_:A_&~u_:B_))", "\u201cNeeded\u201d here is necessary:  \u25a1(\u223cB \u2283 \u223cA)."),
   ("([(~B>~A)>~(u_:B_&~u_:A_))", "You reversed the ends and means: A is the end."),
   ("([(~B>~A)>u_:B_)", "That commands intending B outright; only the mismatch is forbidden.")],
  "Ends and means: don\u2019t intend the end without intending the means."),
 ("You intend to help, but you ought not to.", "(u:H_&O~u_:H_)", [],
  [("(u:H_&~Ou_:H_)", "That says you needn\u2019t intend it; \u201cought not\u201d is O\u223c."),
   ("(u:H_&O~H_)", "The ought is about intending:  O\u223cu_:H_."),
   ("O~(u_:H_&u_:H_)", "The intention is a fact about you, not under the ought.")],
  "A fact and an ought-not, joined by AND."),
 ("You ought to intend to help and to tip.", "Ou_:(H_&T_)", ["(Ou_:H_&Ou_:T_)"],
  [("(u:H_&u:T_)", "That reports what you intend; \u201cought to intend\u201d needs O and u_:."),
   ("Ou_:(H_|T_)", "\u201cAnd\u201d is the dot."),
   ("O(H_&T_)", "That says you ought to DO both; here it\u2019s about intending.")],
  "O and u_: before the AND of the acts."),
 ("Either you ought to intend to help, or you ought to intend to tip.", "(Ou_:H_|Ou_:T_)", [],
  [("Ou_:(H_|T_)", "That is one ought over an either-or; here there are two oughts."),
   ("(Ou_:H_&Ou_:T_)", "\u201cEither ... or\u201d is the wedge."),
   ("O(u_:H_|u_:T_)", "That is one ought over an either-or of intentions.")],
  "Two oughts joined by OR."),
 ("It\u2019s all right for you to intend to nap.", "Ru_:N_", ["~O~u_:N_"],
  [("Ou_:N_", "That says you OUGHT to intend it."),
   ("RN_", "That permits napping; here it\u2019s intending to nap."),
   ("R~u_:N_", "That permits NOT intending to nap.")],
  "Permission to intend:  Ru_:N_."),
 ("You needn\u2019t intend to nap.", "~Ou_:N_", ["R~u_:N_"],
  [("O~u_:N_", "That says you ought NOT to intend it, which is stronger."),
   ("~ON_", "That says you needn\u2019t nap; here it\u2019s about intending."),
   ("~u:N_", "That says you don\u2019t intend it.")],
  "\u201cNeedn\u2019t\u201d denies the ought:  \u223cOu_:N_."),
 ("You intend to jog if and only if you intend to sing.", "(u:J_#u:S_)", [],
  [("u:(J_#S_)", "That is one intention of an \u2261; here two intentions are linked."),
   ("(u:J_>u:S_)", "\u201cIf and only if\u201d is the triple bar."),
   ("(u:J#u:S)", "Without underscores those are beliefs.")],
  "Two intentions linked by the triple bar."),
 ("You intend to jog only if you intend to sing.", "(u:J_>u:S_)", [],
  [("(u:S_>u:J_)", "\u201cOnly if\u201d puts what follows it second."),
   ("u:(J_>S_)", "That is one intention; here two intentions are linked."),
   ("(u:J_#u:S_)", "\u201cOnly if\u201d is a one-way if-then.")],
  "\u201cX only if Y\u201d is  (X \u2283 Y)."),
 ("You intend to jog unless you intend to nap.", "(~u:N_>u:J_)", ["(u:N_|u:J_)", "(~u:J_>u:N_)"],
  [("(u:N_>u:J_)", "\u201cUnless\u201d is \u201cif not\u201d."),
   ("(~u:N_&u:J_)", "\u201cUnless\u201d is \u201cif not\u201d, not \u201cand\u201d."),
   ("u:(~N_>J_)", "That is one intention; here one intention depends on another.")],
  "\u201cX unless Y\u201d is  (\u223cY \u2283 X)."),
 ("Intend to pay, and don\u2019t intend to leave.", "(u_:P_&~u_:L_)", [],
  [("(u_:P_&u_:~L_)", "That commands intending NOT to leave; here it\u2019s only forbidden."),
   ("(u:P_&~u:L_)", "Those report what you intend; these are commands:  u_:."),
   ("u_:(P_&~L_)", "These are two commands, not one.")],
  "Two commands joined by AND."),
 ("You intend to pay, and you believe that paying is possible.", "(u:P_&u:<P)", [],
  [("(u:P_&<P)", "The possibility is what you BELIEVE:  u:\u25c7P."),
   ("(u:P_&u:P)", "You believe it\u2019s POSSIBLE:  \u25c7P."),
   ("u:(P_&<P)", "These are two states: an intention and a belief.")],
  "An intention and a belief, joined by AND."),
 ("You believe that you ought to pay.", "u:OP_", [],
  [("Ou_:P_", "That says you ought to intend to pay; here you BELIEVE an ought."),
   ("u:P_", "That is intending to pay; the ought is missing."),
   ("OP_", "That says you ought to pay; here it\u2019s what you believe.")],
  "The ought is what you believe:  u:OP_."),
 ("You intend both to fish and not to fish.", "u:(F_&~F_)", [],
  [("(u:F_&u:~F_)", "That is two intentions; here one intention holds both."),
   ("(u:F_&~u:F_)", "That is an intention and its lack."),
   ("u:(F_|~F_)", "\u201cBoth ... and\u201d is the dot.")],
  "One inconsistent intention:  u:(F_ \u22c5 \u223cF_)."),
 ("You neither intend to fish nor intend not to fish.", "(~u:F_&~u:~F_)", ["~(u:F_|u:~F_)"],
  [("(u:F_&u:~F_)", "That is holding both intentions; here you hold neither."),
   ("(~u:F_|~u:~F_)", "\u201cNeither ... nor\u201d denies both."),
   ("~u:(F_|~F_)", "That denies one intention; here two are denied.")],
  "Neither intention is held."),
 ("Intend to mow if you garden!", "u_:(G>M_)", [],
  [("(G>u_:M_)", "That makes the command depend on a fact; the if-then is intended."),
   ("u_:(M_>G)", "\u201cX if Y\u201d puts Y first."),
   ("u:(G>M_)", "That reports an intention; this is a command:  u_:.")],
  "A command to intend an if-then:  u_:(G \u2283 M_)."),
 ("You intend to garden, and you ought to intend to mow.", "(u:G_&Ou_:M_)", [],
  [("Ou_:(G_&M_)", "The intention to garden is a fact, not under the ought."),
   ("(u:G_&OM_)", "The ought is about intending:  Ou_:M_."),
   ("(u:G_&u:M_)", "You don\u2019t intend to mow; you OUGHT to.")],
  "A fact and an ought, joined by AND."),
]

GROUPS = [('B', BELIEVING, FACTS), ('R', RATIONALITY, None), ('W', WILLING, ACTS)]


def split(f):
    """(op, left, right) of a formula "(L op R)" at depth 1, or None."""
    if not (f.startswith('(') and f.endswith(')')):
        return None
    depth = 0
    for i, c in enumerate(f):
        if c == '(':
            depth += 1
        elif c == ')':
            depth -= 1
        elif depth == 1 and c in BIN:
            return c, f[1:i], f[i + 1:-1]
    return None


def orders(f):
    """Every form of f up to the order of the sides of the dot, wedge and triple bar."""
    # Prefixes (∼, O, R, □, ◇, u:, u_:) are kept and the rest is varied.
    i = 0
    while i < len(f):
        if f[i] in '~[<' or (f[i] in 'OR' and i + 1 < len(f) and (f[i + 1] in '(~[<' or f[i + 1].isupper() or f[i + 1] == 'u')):
            i += 1
        elif f.startswith('u:', i):
            i += 2
        elif f.startswith('u_:', i):
            i += 3
        else:
            break
    head, body = f[:i], f[i:]
    s = split(body)
    if not s:
        return [f]
    op, left, right = s
    out = []
    for l in orders(left):
        for r in orders(right):
            out.append(head + '(' + l + op + r + ')')
            if op != '>':
                out.append(head + '(' + r + op + l + ')')
    seen = []
    for x in out:
        if x not in seen:
            seen.append(x)
    return seen


def sym(f):
    return ''.join(SYM.get(c, c) for c in f)


def show(f):
    """Page form: blanks around the binary signs."""
    return ''.join((' ' + SYM[c] + ' ') if c in BIN else SYM.get(c, c) for c in f)


def letters(f):
    return sorted(set(c for c in f if c.isupper() and c not in 'OR'))


def key(letters_used, meanings):
    if meanings is None:
        if len(letters_used) == 1:
            return '\u00b5' + letters_used[0] + ' stands for any statement'
        return '\u00b5' + ', '.join(letters_used) + ' stand for any statements'
    parts = ['%s = %s' % (l, meanings[l]) for l in letters_used]
    if meanings is ACTS:
        return '\u00b5' + ';  '.join(parts) + '  (underlined: the act)'
    return '\u00b5' + ';  '.join(parts)


def meaning_key(used, meanings):
    """The engine's letter key: a fact's sentence and its denial, an act as "you apply", a
    schematic letter as a statement that is true or false."""
    if meanings is None:
        return ';'.join('%s=%s is true/%s is false' % (l, l, l) for l in used)
    if meanings is ACTS:
        return ';'.join('%s=you %s/you don\u2019t %s' % (l, meanings[l], meanings[l]) for l in used)
    return letter_key(',  '.join('%s = %s' % (l, meanings[l]) for l in used))


def block(group, meanings, k, prob):
    sentence, answer, alts, wrong, general = prob
    acc = []
    for form in [answer] + alts:
        for o in orders(form):
            if o not in acc:
                acc.append(o)
    used = letters(answer)
    for d, _ in wrong:
        for l in letters(d):
            if l not in used:
                used.append(l)
    used.sort()
    c = 'c(h=%d):' % k
    first, _, second = sentence.partition('\n')
    lines = [c + 'x' + first] + ([c + 'X' + second] if second else []) + [
             c + 'k' + key(used, meanings), c + 'a' + show(answer),
             c + 'o' + ','.join(sym(o) for o in acc)]
    for var, (d, _) in zip('bcd', wrong):
        lines.append(c + var + show(d))
    for var, (d, _) in zip('hij', wrong):
        lines.append(c + var + ','.join(sym(o) for o in orders(d)))
    for var, (_, why) in zip('EFG', wrong):
        lines.append(c + var + why)
    lines.append(c + 'g' + general)
    lines.append(c + 'K' + meaning_key(used, meanings))
    return lines


def main():
    with open(os.path.join(HERE, 'N_script.qbs'), encoding='utf-8') as f:
        script = f.read()
    out = []
    for g, probs, meanings in GROUPS:
        out.append('*N%s C:v0' % g)
        for k, p in enumerate(probs):
            out.extend(block(g, meanings, k, p))
        out.append('j:G')
    text = script.replace('@PROBLEMS\n', '\n'.join(out) + '\n')
    counts = {g: len(p) for g, p, _ in GROUPS}
    for g, n in counts.items():
        text = text.replace('@COUNT_%s' % g, str(n))
    # First problem numbers of the later groups, as plain numbers: the script's expressions
    # apply comparisons before sums, so "w<30+30" would not mean what it says.
    text = text.replace('@FIRST_R', str(counts['B']))
    text = text.replace('@FIRST_W', str(counts['B'] + counts['R']))
    write_set('N.qbs', text)
    print('N.qbs written:', counts)


if __name__ == '__main__':
    main()
