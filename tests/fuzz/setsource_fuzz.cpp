// Fuzz target: packing set sources. The input holds a main source and up to three more
// sources ("one.qbs", "two.qbs", "three.qbs") separated by "%%%%" lines, so that includes,
// include loops and missing includes all occur. A source that builds must pack and unpack to
// the same text, and load as a plain set.
#include "tests/fuzz/fuzz_support.h"
#include "tutor/engine/setcode.h"
#include "tutor/engine/sets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> parts = qbfuzz::Parts(qbfuzz::Bytes(data, size), 4);
  static const char* const kNames[] = {"A.qbs", "one.qbs", "two.qbs", "three.qbs"};
  auto read = [&](const std::string& name, std::string& contents) {
    for (int k = 0; k < 4; ++k)
      if (name == kNames[k]) {
        contents = parts[k];
        return true;
      }
    return false;
  };
  std::string text, error;
  std::vector<qb::SourcePlace> places;
  if (!qb::BuildSetText("A.qbs", read, text, error, places)) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  if (qb::UnpackSetResource(qb::PackSetResource(text)) != text) __builtin_trap();
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  if (places.size() < lines) __builtin_trap();  // every line knows where it came from
  qbfuzz::FreshEngine();
  qb::LoadPlainSet('A', text);
  return 0;
}
