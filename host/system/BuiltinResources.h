#pragma once
#include <optional>
#include <string>

namespace host::system {

// Resources packaged with the application, by path below the content
// pack's folder ("Dynamic/commands/config.game"). A text resource may be
// stored with the extension ".bytes".
class BuiltinResources {
 public:
  BuiltinResources() = delete;

  // The bytes, or nullopt when there is none or the path leaves the folder.
  static std::optional<std::string> read(const std::string& path);
  // Tests: another folder; empty restores the built-in one.
  static void setFolder(std::string folder);
  static std::string folder();
};

}  // namespace host::system
