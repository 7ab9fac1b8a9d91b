#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace m3 {

// The file a replay goes to. Claimed before the game is played, so that a
// path that cannot be written fails before any play time is spent, and
// written whole or not at all: the text goes to "<name>.partial" beside the
// real file (a symbolic link followed first), is flushed to disk and then
// renamed over it. The partial file is locked while it is written, so a
// second m3 given the same path fails at once instead of losing one of the
// two replays. Only regular files are written; a folder, a device or a FIFO
// is refused. Nothing is left behind on failure: the partial file and the
// folders made for it go again.
class ReplayFile {
 public:
  // What a claim does with a name that is taken (another m3 writes it, or,
  // for a fresh name, it exists): fail, or take the next "<stem>-2<ext>".
  enum class Taken { Fail, NextName };

  // Null when the path cannot be written; `error` then names it and the
  // system's reason (as it is: the caller escapes what it shows).
  static std::unique_ptr<ReplayFile> claim(const std::string& path, Taken taken, std::string& error);
  ~ReplayFile();
  ReplayFile(const ReplayFile&) = delete;
  ReplayFile& operator=(const ReplayFile&) = delete;

  // The name the replay goes under: the path given, or the free one chosen.
  const std::string& path() const { return _path; }
  // Writes `text` and a line end in place; the error otherwise.
  std::optional<std::string> commit(const std::string& text);

 private:
  ReplayFile() = default;
  enum class Claim { Claimed, Taken, Failed };
  Claim tryClaim(const std::string& path, bool freshName, std::string& error);
  void release();

  std::string _path;
  std::filesystem::path _target;
  std::filesystem::path _partial;
  int _fd = -1;
  bool _done = false;
  // Made for the replay, the outermost first.
  std::vector<std::filesystem::path> _madeFolders;
};

}  // namespace m3
