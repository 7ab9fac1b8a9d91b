#pragma once
#include <optional>
#include <string>

namespace host::system {

// Text resources built into the application, by name. On this platform they
// are files <folder>/<name>.json of the content pack in the build tree.
class EmbeddedTexts {
 public:
  EmbeddedTexts() = delete;

  // The text, or nullopt (logged) for a name that is no plain resource name
  // or has no file.
  static std::optional<std::string> getText(const std::string& name);
  // The folder the texts are read from; empty restores the built-in one.
  static void setFolder(std::string folder);
  static std::string folder();
};

}  // namespace host::system
