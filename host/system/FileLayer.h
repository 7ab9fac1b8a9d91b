#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace host::system {

// A failed file operation; the message names the operation, the path and the
// system's reason ("disk full" leads it when the disk has no room left).
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& message, int code) : std::runtime_error(message), code(code) {}
  int code;
};

// The file operations of the data folder. Every replace goes through a
// synced temporary file and one rename, so a kill at any moment leaves the
// old content or the new one, never a half-written file.
class FileLayer {
 public:
  FileLayer() = delete;

  // The points of a replace after which a fault hook runs.
  enum class Step { TempWritten, BackupKept, Replaced };

  // The whole file, or nullopt when it does not exist or cannot be read.
  static std::optional<std::string> read(const std::string& path);
  static bool exists(const std::string& path);
  static bool isFolder(const std::string& path);
  // Creates the folder and its parents, owner-only. Throws FileError.
  static void ensureFolder(const std::string& path);
  // Replaces path with data: data goes into temp (synced), the previous
  // file is kept as back when back is not empty (a hard link, else a copy),
  // then temp is renamed over path. Files are owner-only. Throws FileError;
  // whatever step failed, path still holds the old or the new content.
  static void replace(const std::string& path, const std::string& data, const std::string& temp,
                      const std::string& back = std::string());
  // Removes a file; a missing one is no error. Throws FileError.
  static void remove(const std::string& path);
  // Removes a folder with all its contents. Throws FileError.
  static void removeTree(const std::string& path);

  // Tests: the hook runs after each step of a replace and may throw to stop
  // it there, as a kill would.
  static void setFaultHook(std::function<void(Step)> hook);
  // Tests: while set, writes fail as on a full disk.
  static void setDiskFull(bool full);
  static bool diskFull();
  // Completed replaces of path since the start of the process.
  static std::uint64_t replaceCount(const std::string& path);
};

}  // namespace host::system
