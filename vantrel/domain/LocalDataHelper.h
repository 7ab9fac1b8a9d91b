#pragma once
#include <memory>
#include <string>

#include "vantrel/domain/LocalResponseData.h"

namespace vantrel::domain {

// Files of the saved-reply store: one file per command in a domain folder
// under the data folder, written through a temporary file and one rename.
// The previous file is kept as ".back" and serves a read when the file
// itself is missing or damaged.
class LocalDataHelper {
 public:
  LocalDataHelper() = delete;

  static constexpr const char* EMBED_FOLDER = "Dynamic/";
  static constexpr const char* TEMP_FILE = "tempfile";
  static constexpr const char* BACK_SUFFIX = ".back";

  // The data folder + "/localData/", fixed on first use.
  static const std::string& PATH();
  // The build mode, set before the first read or write.
  static std::string mode;

  static std::shared_ptr<LocalResponseData> readResponse(const std::string& commandName, const std::string& domain,
                                                         bool embed);
  static std::shared_ptr<LocalResponseData> readSavedResponse(const std::string& commandName,
                                                              const std::string& domain);
  static std::shared_ptr<LocalResponseData> readEmbedResponse(const std::string& commandName,
                                                              const std::string& domain);
  // The previous generation of a saved reply.
  static std::shared_ptr<LocalResponseData> readBackResponse(const std::string& commandName,
                                                             const std::string& domain);
  static bool savedFileExists(const std::string& commandName, const std::string& domain);
  static bool backFileExists(const std::string& commandName, const std::string& domain);
  static void writeResponse(const std::string& commandName, const std::string& domain, const std::string& hash,
                            const std::string& json, bool embed = false);
  static void writeResponseInternal(const std::string& commandName, const std::string& hash,
                                    const std::string& json, const std::string& dirPath, bool embed);
  static std::string commandToFileName(const std::string& command, bool embed);
  // The full path of a command's saved file.
  static std::string filePath(const std::string& commandName, const std::string& domain);
  static void resetCache();
  static void fixAndroidSaveData();
  static void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);

  // Tests: forget PATH so that it follows a new data folder.
  static void resetPath();

 private:
  static std::shared_ptr<LocalResponseData> readFile(const std::string& path);
};

}  // namespace vantrel::domain
