#pragma once
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace demo {

// "WxH" for the demo programs' --size, each side within [min, 4096].
inline bool parseSize(const std::string& text, int& width, int& height, long minWidth = 64, long minHeight = 64) {
  char* end = nullptr;
  const long w = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != 'x') return false;
  const char* rest = end + 1;
  const long h = std::strtol(rest, &end, 10);
  if (end == rest || *end != '\0' || w < minWidth || h < minHeight || w > 4096 || h > 4096) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// One argument of the command line, with access to the one after it.
class Arg {
 public:
  Arg(int& index, int argc, char** argv) : _index(index), _argc(argc), _argv(argv), _name(argv[index]) {}
  bool is(const char* name) const { return _name == name; }
  const std::string& name() const { return _name; }
  // Takes the next argument as this one's value; false when there is none,
  // or (with `nonEmpty`) when it is empty.
  bool value(std::string& out, bool nonEmpty = true) {
    if (_index + 1 >= _argc) return false;
    out = _argv[++_index];
    return !nonEmpty || !out.empty();
  }

 private:
  int& _index;
  int _argc;
  char** _argv;
  std::string _name;
};

// A demo program's main: --help prints the usage (exit 0); `option` takes
// each other argument into the options and answers false for a bad one
// (exit 2); then `run` gives the exit code, an escaped error exits 1.
template <class Options, class Option, class Run>
int main(const char* program, const char* usage, int argc, char** argv, Option option, Run run) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    Arg arg(i, argc, argv);
    if (arg.is("--help") || arg.is("-h")) {
      std::cout << usage;
      return 0;
    }
    if (!option(arg, options)) {
      std::cerr << program << ": bad argument " << arg.name() << "\n" << usage;
      return 2;
    }
  }
  try {
    return run(options);
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace demo
