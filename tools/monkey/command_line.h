#pragma once
// The command line of the monkey's programs: flags read in turn, a flag's value taken from the next
// word, and a clear message and exit status 2 for a missing value or a number that is not whole.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Pantrovia::Robust {

class CommandLine {
 public:
  CommandLine(const char* program, int argc, char** argv) : _program(program), _argc(argc), _argv(argv) {}

  /// The next flag, or false at the end.
  bool Next() {
    if (++_i >= _argc) return false;
    _flag = _argv[_i];
    return true;
  }
  const std::string& Flag() const { return _flag; }
  /// The word after the current flag.
  std::string Value() {
    if (_i + 1 >= _argc) {
      std::fprintf(stderr, "%s: %s needs a value\n", _program, _flag.c_str());
      std::exit(2);
    }
    return _argv[++_i];
  }
  /// The word after the current flag, as a whole number of at least 0.
  long long Number() {
    std::string v = Value();
    char* end = nullptr;
    long long n = std::strtoll(v.c_str(), &end, 10);
    if (v.empty() || *end || n < 0) {
      std::fprintf(stderr, "%s: %s needs a whole number, not '%s'\n", _program, _flag.c_str(), v.c_str());
      std::exit(2);
    }
    return n;
  }

 private:
  const char* _program;
  int _argc;
  char** _argv;
  int _i = 0;
  std::string _flag;
};

}  // namespace Pantrovia::Robust
