// Shared set-up for the engine tests: every piece of engine state back to its start values.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tools/headless/headless.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/engine.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/words.h"

namespace qbtest {

inline void ResetEngine() {
  qb::HeadlessReset();
  qb::HeadlessClearSetResources();
  qb::ResetEngine();
  qb::SeedRandom(12345);
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngine(); }
};

// A set text: 23 title lines (the given ones first, the rest empty), then the script lines.
inline std::string MakeSet(const std::string& script, const std::string& title = "") {
  std::string text = title;
  int lines = 0;
  for (char c : title) lines += c == '\n';
  for (; lines < 23; ++lines) text += "\n";
  return text + script;
}

// The visible part of a page line: up to its last non-blank byte.
inline std::string Line(int n) {
  std::string s = qb::Page.ScreenLines[n];
  size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// Load a script (with an empty title screen) as plain set `letter`.
inline void Load(const std::string& script, char letter = 'A') {
  qb::LoadPlainSet(letter, MakeSet(script));
}

}  // namespace qbtest
