// m3: the command-line entry of the game. For now it knows its usage; the
// headless runner and the windowed game grow from here.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kVersion = "0.1.0";

void printUsage(std::FILE* out) {
  std::fprintf(out,
               "Usage: m3 [options]\n"
               "\n"
               "The match-3 game and its headless tools.\n"
               "\n"
               "Options:\n"
               "  -h, --help       show this help and exit\n"
               "  -V, --version    show the version and exit\n");
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      printUsage(stdout);
      return 0;
    }
    if (arg == "-V" || arg == "--version") {
      std::printf("m3 %s\n", kVersion);
      return 0;
    }
    std::fprintf(stderr, "m3: unknown option '%s'\n\n", argv[i]);
    printUsage(stderr);
    return 2;
  }
  printUsage(stdout);
  return 0;
}
