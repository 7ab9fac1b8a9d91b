#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace m3 {

class ContentPack;

// The command line of m3: parses the arguments, runs the command and
// answers the exit code (0 done, 1 failed with a message on the error
// stream, 2 wrong usage).
class Cli {
 public:
  static constexpr int OK = 0;
  static constexpr int FAILED = 1;
  static constexpr int USAGE = 2;
  static constexpr const char* VERSION = "0.1.0";

  // `contentDir` is the pack used unless --content names another.
  Cli(std::string contentDir, std::ostream& out, std::ostream& err);

  int run(const std::vector<std::string>& args);

  // The pack built with m3 when it is there, else "content" next to the
  // executable's folder.
  static std::string defaultContentDir(const char* argv0);
  static void printUsage(std::ostream& out);

 private:
  int usageError(const std::string& message);
  int failed(const std::string& message);
  // The pack's unreadable bundles and warnings, on the error stream.
  void reportPack(const ContentPack& pack);
  int summary();
  int levels();
  int board(const std::string& level, const std::string* seed);

  std::string _contentDir;
  std::ostream& _out;
  std::ostream& _err;
};

}  // namespace m3
