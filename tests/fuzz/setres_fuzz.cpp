// Fuzz target: a set resource of arbitrary bytes loaded as the tutor loads it (cut at the end
// byte, unscrambled, check value, label table, title screen and the set's start script under
// the run limit). The first byte chooses whether the expected check value matches: a set
// damaged on disk is refused, one whose check holds is run.
#include "tests/fuzz/fuzz_support.h"
#include "tutor/engine/setcode.h"
#include "tutor/engine/sets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  qbfuzz::FreshEngine();
  const bool checkHolds = data[0] & 1;
  std::string resource = qbfuzz::Bytes(data + 1, size - 1);
  uint32_t check = qb::SetCheckValue(qb::UnpackSetResource(resource));
  qb::HeadlessPutSetResource('A', resource, true, checkHolds ? check : check + 1);
  qb::LoadSet('A');
  return 0;
}
