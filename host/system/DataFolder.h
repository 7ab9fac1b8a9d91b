#pragma once
#include <string>

namespace host::system {

// The application's persistent data folder: $XDG_DATA_HOME/<application>
// ($HOME/.local/share/<application> without it), or the folder given with
// --data. Created owner-only on first use.
class DataFolder {
 public:
  DataFolder() = delete;

  static constexpr const char* APPLICATION = "m3";

  // The internal files folder, absolute, without a trailing slash.
  static std::string internalPath();
  // The engine's standard folder, where older versions kept their saves;
  // the internal one unless a test sets another.
  static std::string standardPath();
  // --data, or a test's folder; empty goes back to the default.
  static void setInternalPath(std::string path);
  static void setStandardPath(std::string path);
};

}  // namespace host::system
