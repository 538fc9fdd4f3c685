// qbtool: command registry and the output rules shared by every sub-command.
// Output is plain text, one fact per line; bytes outside printable ASCII are written as \xHH
// (upper-case hex) and a backslash as "\\". Exit 0 on success, 2 on bad usage or input.
#pragma once
#include <string>
#include <vector>

namespace qbtool {

using CommandFn = int (*)(const std::vector<std::string>& args);

struct CommandRegistrar {
  CommandRegistrar(const char* name, CommandFn fn, const char* usage);
};

// Each sub-command file registers itself: QBTOOL_COMMAND(expr, CmdExpr, "expr EXPRESSION [c=N ...]")
#define QBTOOL_COMMAND(name, fn, usage) \
  static ::qbtool::CommandRegistrar qbtool_registrar_##name(#name, fn, usage)

// Escape a byte string for output.
std::string Escape(const std::string& bytes);
// Print "qbtool: message" on stderr and return 2.
int Fail(const std::string& message);

}  // namespace qbtool
