#pragma once
#include <optional>
#include <string>

#include "foundation/Value.h"

namespace vantrel::loader::nativeLoaders {

// The cache of downloaded resource files: the folder "resources/" of the
// internal files folder, one file per library path (its "/" removed), the
// index "versions.json" of the version each was stored with, and
// "checks.json", the MD5 of each stored file under the path that stored it.
// A file is only served to the path recorded in the checks and only when its
// bytes still match, so a damaged file or one that another path (differing
// only in its slashes) wrote over counts as absent and is fetched again.
class LocalResourceManager {
 public:
  LocalResourceManager() = delete;

  static std::string SAVE_DIR;
  static const std::string VERSIONS;
  static const std::string CHECKS;

  static bool hasFile(const std::string& libId);
  static std::string idToFilename(const std::string& libId);
  // Throws std::runtime_error when the file is missing, unreadable, damaged
  // or stored for another path.
  static std::string getFile(const std::string& libId);
  // "" when the index lacks libId, none when its member is not a text.
  static std::optional<std::string> getVersion(const std::string& libId);
  static void saveOrUpdateFile(const std::string& libId, const std::string& bytes, const std::string& version);
  static void updateFileVersion(const std::string& libId, const std::string& version);
  static bool writeAllBytesWithTempFile(const std::string& dir, const std::string& fileName, const std::string& bytes);
  static bool writeAllTextWithTempFile(const std::string& dir, const std::string& fileName, const std::string& text);

  // Tests: forget what was read, so the next use reads the folder again.
  static void reset();

 private:
  static void init();
  static void checkDir();
  static void loadVersions();
  // A file name that names no file of ours and stays inside the folder.
  static bool usableName(const std::string& fileName);

  static foundation::Value _savedVersions;
  static foundation::Value _savedChecks;
  static bool _ready;
};

}  // namespace vantrel::loader::nativeLoaders
