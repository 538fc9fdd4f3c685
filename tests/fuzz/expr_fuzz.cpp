// Fuzz target: the script's integer expression evaluator on arbitrary text and variables.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tutor/engine/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // The first bytes, when present, give a few variables extreme values (the error value too).
  static const int32_t kValues[] = {0, 1, -1, 999999999, -999999999, qb::kExprError};
  for (int i = 0; i < 4 && i < static_cast<int>(size); ++i)
    qb::Script.IntVar['a' + i] = kValues[data[i] % 6];
  int32_t v = qb::EvalExpression(text);
  if (v != qb::kExprError && (v > 999999999 || v < -999999999)) __builtin_trap();
  return 0;
}
