// qbtool expr EXPRESSION [c=N ...]: the value of an expression as the script evaluator computes it.
#include <cstdio>
#include <cstdlib>

#include "tools/qbtool/qbtool.h"
#include "tutor/engine/script.h"

namespace {

// Takes an optional sign and digits only, at most 11 characters, so strtoll cannot overflow.
// "-2147483648" passes, "+2147483648" is out of range, and "-" alone fails.
bool ParseInt(const std::string& s, long long& v) {
  if (s.empty() || s.size() > 11) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i >= s.size()) return false;
  for (size_t j = i; j < s.size(); ++j)
    if (s[j] < '0' || s[j] > '9') return false;
  v = std::strtoll(s.c_str(), nullptr, 10);
  return v >= INT32_MIN && v <= INT32_MAX;
}

int CmdExpr(const std::vector<std::string>& args) {
  if (args.empty()) return qbtool::Fail("usage: qbtool expr EXPRESSION [c=N ...]");
  // The script is reset first, so only the c=N settings given here are set; a later setting of the
  // same letter wins.
  qb::ResetScript();
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    long long v = 0;
    if (a.size() < 3 || a[1] != '=' || !qb::IsIntVarName(static_cast<unsigned char>(a[0])) ||
        !ParseInt(a.substr(2), v))
      return qbtool::Fail("bad variable setting: " + qbtool::Escape(a));
    qb::Script.IntVar[static_cast<unsigned char>(a[0])] = static_cast<int32_t>(v);
  }
  // The value is printed as a signed 32-bit decimal.
  std::printf("%d\n", qb::EvalExpression(args[0]));
  return 0;
}

}  // namespace

QBTOOL_COMMAND(expr, CmdExpr, "expr EXPRESSION [c=N ...]");
