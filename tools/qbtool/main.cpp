// qbtool entry: dispatches to the registered sub-commands.
#include "tools/qbtool/qbtool.h"

#include <cstdio>
#include <map>

namespace qbtool {

namespace {
// Pairs a command's handler with the usage text shown in the command list.
struct Entry { CommandFn Fn; const char* Usage; };
// The map is a function-local static, so registrars running during other files' static
// initialization find it already constructed.
std::map<std::string, Entry>& Registry() {
  static std::map<std::string, Entry> registry;
  return registry;
}
}  // namespace

CommandRegistrar::CommandRegistrar(const char* name, CommandFn fn, const char* usage) {
  // Registering a name twice keeps the later handler.
  Registry()[name] = Entry{fn, usage};
}

// Keeps printable ASCII and doubles backslashes; every other byte becomes \x and two uppercase hex
// digits, so 0xE0 prints as "\xE0" and a tab as "\x09".
std::string Escape(const std::string& bytes) {
  std::string out;
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : bytes) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "qbtool: %s\n", message.c_str());
  return 2;
}

}  // namespace qbtool

int main(int argc, char** argv) {
  auto& registry = qbtool::Registry();
  // The usage lines come out in command-name order, because std::map is sorted.
  if (argc < 2 || registry.find(argv[1]) == registry.end()) {
    std::fprintf(stderr, "usage: qbtool COMMAND ...\ncommands:\n");
    for (auto& [name, entry] : registry) std::fprintf(stderr, "  %s\n", entry.Usage);
    return 2;
  }
  // The handler gets the arguments after the command name.
  std::vector<std::string> args(argv + 2, argv + argc);
  return registry[argv[1]].Fn(args);
}
