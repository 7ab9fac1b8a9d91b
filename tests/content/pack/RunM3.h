#pragma once
// Runs the m3 command line in process on a content pack, as a user would
// from a shell, and reads what it printed.
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/m3/Cli.h"

namespace m3test {

// A folder of the test's own under the system's temporary folder, emptied
// at the start and removed at the end.
struct Scratch {
  explicit Scratch(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Scratch() { std::filesystem::remove_all(path); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  std::string file(const std::string& name, const std::string& text) const {
    std::ofstream(path / name, std::ios::binary) << text;
    return (path / name).string();
  }
  // A file of the folder, without its last line ends.
  std::string read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  std::filesystem::path path;
};

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

inline Outcome m3(const std::vector<std::string>& args, const std::string& content = M3_TEST_CONTENT_DIR) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = m3::Cli(content, out, err).run(args);
  return {code, out.str(), err.str()};
}

// A hash of each board printed, in order (a board starts with its column numbers).
inline std::vector<std::size_t> boardHashes(const std::string& out) {
  std::vector<std::size_t> hashes;
  std::size_t at = 0;
  while ((at = out.find("\n     0  1", at)) != std::string::npos) {
    const std::size_t end = out.find("\nMoves left:", at);
    hashes.push_back(std::hash<std::string>()(out.substr(at, end - at)));
    at = end;
  }
  return hashes;
}

// The first board printed from `from` on: its column numbers and rows.
inline std::string boardGrid(const std::string& out, std::size_t from = 0) {
  std::size_t at = out.find("\n     0  1", from);
  if (at == std::string::npos) return "";
  ++at;
  std::size_t end = out.find('\n', at) + 1;
  // Rows start with their number, right-aligned in three places.
  while (end < out.size() && out.size() - end > 3 && out[end + 2] >= '0' && out[end + 2] <= '9')
    end = out.find('\n', end) + 1;
  return out.substr(at, end - at);
}

// The line "Result: …" m3 prints last; empty when there is none.
inline std::string resultLine(const std::string& out) {
  const std::size_t at = out.rfind("Result: ");
  return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

}  // namespace m3test
