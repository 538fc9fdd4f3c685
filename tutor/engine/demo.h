// Demo mode: the tutor plays a student, answering with the answers the script prepared.
#pragma once
#include <cstdint>
#include <string>

#include "tutor/engine/script.h"

namespace qb {

// Demo mode's state; ResetDemo puts a fresh one in place.
struct DemoState {
  // Speed 1 (slowest) to 9 (fastest, no pauses); 5 at start-up.
  int DemoSpeed = 5;
  // Scope: 1 current exercise, 2 every exercise of the set, 3 all sets (Demo Mode dialog).
  int DemoScope = 1;
  // Problem steps counted in scopes 2 and 3.
  int DemoCounter = 0;
  // Prepared answers. A wrong answer starting with "." lists one-character wrong answers.
  std::string DemoRightAnswer;
  std::string DemoWrongAnswer;
  // Random source of the demo's choices (DrawRandom; tests put their own).
  int32_t (*DemoRandom)() = DrawRandom;
};
extern DemoState Demo;

// Script sub-commands "k:Y" wrong and "k:Z" right (text already expanded).
void SetDemoWrongAnswer(const std::string& text);
void SetDemoRightAnswer(const std::string& text);
// "k:T" alone: right := "#a" expanded, wrong := ".#b#c#d" expanded.
void PrepareDemoChoice();
// "k:T" with text: right := "$a"; wrong := the right answer without its final ")" (1 in 6),
// or one of StrVar "b", "c", "d" (6 in 7 of the rest; always in set A; cleared when 21 bytes or
// longer and holding "AMBIGUOUS"), or the right answer with ")" appended.
void PrepareDemoTyped();
// The answer of one demo step (prepared answers used up as described in RunDemo).
std::string ChooseDemoAnswer();

// Number of 10 ms steps of one demo pause at a speed ("9" none).
int DemoPauseSteps(int speed);
// Take one pending key or click: SHIFT pauses until released, a digit sets the speed, anything
// else ends demo mode.
void DemoKeyCheck();
// `count` demo pauses (outside demo mode or at speed 9 one key check each).
void DemoPause(int count = 1);
// Run demo mode in a scope until a key or click stops it.
void RunDemo(int scope);
// Reset demo state (tests).
void ResetDemo();

}  // namespace qb
