#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace host::system {

// One read of a built-in resource on a worker thread, polled from the main
// thread. A resource found only with ".png" appended is an image; any other is
// a text asset (its bytes).
class BuiltinRead {
 public:
  enum class Kind { None, Text, Image };

  explicit BuiltinRead(std::string path);
  ~BuiltinRead();
  BuiltinRead(const BuiltinRead&) = delete;
  BuiltinRead& operator=(const BuiltinRead&) = delete;

  bool done() const { return _done.load(std::memory_order_acquire); }
  // Valid once done(): None when there is no such resource.
  Kind kind() const { return done() ? _kind : Kind::None; }
  const std::string& bytes() const;
  const std::string& path() const { return _path; }
  // Drops the bytes; waits for the worker when it is still reading.
  void release();

 private:
  std::string _path;
  Kind _kind = Kind::None;
  std::string _bytes;
  std::atomic<bool> _done{false};
  std::thread _worker;
};

// Resources packaged with the application, by path below the content
// pack's folder ("Dynamic/commands/config.game"). A text resource may be
// stored with the extension ".bytes".
class BuiltinResources {
 public:
  BuiltinResources() = delete;

  // The bytes, or nullopt when there is none or the path leaves the folder.
  static std::optional<std::string> read(const std::string& path);
  // The same read on a worker thread.
  static std::shared_ptr<BuiltinRead> readAsync(const std::string& path);
  // Tests: another folder; empty restores the built-in one.
  static void setFolder(std::string folder);
  static std::string folder();
};

}  // namespace host::system
