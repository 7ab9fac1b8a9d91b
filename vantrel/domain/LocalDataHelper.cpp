/*
 * Maps a command and a domain to a file, and reads or writes that file as a check value followed
 * directly by JSON. Reads give null when there is nothing to read and leave checking the hash to
 * the caller. Writes go through a temporary file and keep the previous one as a backup. The folder
 * path is cached on first use, and the build mode goes into the file names, so both must be
 * settled before the first access. The rest empties the store or copies an old one over from
 * another data folder.
 */
#include "vantrel/domain/LocalDataHelper.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/misc/Md5Extension.h"
#include "host/system/BuiltinResources.h"
#include "host/system/FileLayer.h"
#include "vantrel/services/FullDiskManager.h"
#include "vantrel/services/PlatformUtil.h"

namespace vantrel::domain {

namespace fs = std::filesystem;
using host::system::FileError;
using host::system::FileLayer;

// Part of the file name, so replies saved under one mode may not be found under another.
std::string LocalDataHelper::mode;

namespace {

// The length of an MD5 value written as hex digits.
constexpr std::size_t HASH_LENGTH = 32;

// Optional, so that resetPath can return it to the unset state and PATH() builds it again.
std::optional<std::string>& cachedPath() {
  static std::optional<std::string> path;
  return path;
}

// Cuts at a fixed position, with no separator: a file of 39 characters gives a 32-character hash
// and 7 of JSON, such as {"a":1}. A file of 10 characters gives those 10 padded with 22 zero
// characters, and empty JSON.
std::shared_ptr<LocalResponseData> split(const std::string& content) {
  std::string hash = content.substr(0, HASH_LENGTH);
  // A short file still gives 32 characters; its check then fails.
  hash.resize(HASH_LENGTH, '\0');
  std::string json = content.size() > HASH_LENGTH ? content.substr(HASH_LENGTH) : std::string();
  return std::make_shared<LocalResponseData>(std::move(hash), std::move(json));
}

}  // namespace

const std::string& LocalDataHelper::PATH() {
  // The closing slash matters, as callers append the domain straight to it.
  if (!cachedPath()) cachedPath() = services::PlatformUtil::internalPersistentDataPath() + "/localData/";
  return *cachedPath();
}

void LocalDataHelper::resetPath() { cachedPath().reset(); }

std::shared_ptr<LocalResponseData> LocalDataHelper::readResponse(const std::string& commandName,
                                                                 const std::string& domain, bool embed) {
  return embed ? readEmbedResponse(commandName, domain) : readSavedResponse(commandName, domain);
}

std::string LocalDataHelper::filePath(const std::string& commandName, const std::string& domain) {
  return PATH() + domain + "/" + commandToFileName(commandName, false);
}

std::shared_ptr<LocalResponseData> LocalDataHelper::readFile(const std::string& path) {
  // A missing file is normal and passes silently; one that exists but can't be read is logged.
  // Both give null.
  if (!FileLayer::exists(path)) return nullptr;
  const std::optional<std::string> content = FileLayer::read(path);
  if (!content) {
    Cc::errorch("LocalProcessor", "Can't open file " + path);
    return nullptr;
  }
  return split(*content);
}

std::shared_ptr<LocalResponseData> LocalDataHelper::readSavedResponse(const std::string& commandName,
                                                                      const std::string& domain) {
  return readFile(filePath(commandName, domain));
}

std::shared_ptr<LocalResponseData> LocalDataHelper::readBackResponse(const std::string& commandName,
                                                                     const std::string& domain) {
  return readFile(filePath(commandName, domain) + BACK_SUFFIX);
}

bool LocalDataHelper::savedFileExists(const std::string& commandName, const std::string& domain) {
  return FileLayer::exists(filePath(commandName, domain));
}

bool LocalDataHelper::backFileExists(const std::string& commandName, const std::string& domain) {
  return FileLayer::exists(filePath(commandName, domain) + BACK_SUFFIX);
}

std::shared_ptr<LocalResponseData> LocalDataHelper::readEmbedResponse(const std::string& commandName,
                                                                      const std::string& domain) {
  // Packaged copies are looked up by the plain command name, never by its MD5 form.
  const std::optional<std::string> content =
      host::system::BuiltinResources::read(std::string(EMBED_FOLDER) + domain + "/" + commandName);
  if (!content) return nullptr;
  return split(*content);
}

void LocalDataHelper::writeResponse(const std::string& commandName, const std::string& domain,
                                    const std::string& hash, const std::string& json, bool embed) {
  writeResponseInternal(commandName, hash, json, PATH() + domain + "/", embed);
}

void LocalDataHelper::writeResponseInternal(const std::string& commandName, const std::string& hash,
                                            const std::string& json, const std::string& dirPath, bool embed) {
  const std::string file = dirPath + commandToFileName(commandName, embed);
  try {
    // Passes the folder without its closing slash, but keeps a path that is just "/".
    FileLayer::ensureFolder(dirPath.size() > 1 && dirPath.back() == '/' ? dirPath.substr(0, dirPath.size() - 1)
                                                                       : dirPath);
  } catch (const FileError&) {
    Cc::errorch("LocalProcessor", "Can't open file " + file);
    // The reply is dropped here, and the caller gets no sign of it beyond the log.
    return;
  }
  try {
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system. Its name is the same for every command, so two writes into one folder must not
    // overlap.
    FileLayer::replace(file, hash + json, dirPath + TEMP_FILE, file + BACK_SUFFIX);
  } catch (const FileError& e) {
    // The saved file still holds the old reply or the new one.
    services::FullDiskManager::checkIsFullDiskException(e, commandName);
    Cc::debug(std::string("LocalDataHelper.writeResponse :: ") + e.what());
  }
}

// In "qa" and "dev" the file carries the command's own name, which makes it easy to find. In other
// modes it is the MD5 of mode and command joined, always 32 characters whatever the command
// contains.
std::string LocalDataHelper::commandToFileName(const std::string& command, bool embed) {
  if (embed) return command + ".bytes";
  if (mode == "qa" || mode == "dev") return command;
  return misc::Md5Extension::encode(mode + command);
}

void LocalDataHelper::resetCache() {
  std::error_code ec;
  const fs::path root(PATH());
  if (!fs::is_directory(root, ec)) return;
  // Entries are collected first and removed afterwards, because deleting from a folder while
  // iterating over it may or may not affect the iteration.
  std::vector<fs::path> files, folders;
  for (const auto& entry : fs::directory_iterator(root, ec)) {
    if (entry.is_directory(ec))
      folders.push_back(entry.path());
    else
      files.push_back(entry.path());
  }
  // With an error code given, an entry that can't be removed is skipped without throwing. The root
  // folder itself stays.
  for (const auto& f : files) fs::remove(f, ec);
  for (const auto& f : folders) fs::remove_all(f, ec);
}

void LocalDataHelper::fixAndroidSaveData() {
  const std::string internal = services::PlatformUtil::internalPersistentDataPath();
  const std::string standard = services::PlatformUtil::standardPersistentDataPath();
  // Copies only when the two data folders differ and the new store does not exist yet, so saves
  // already made there are not touched.
  if (internal == standard || FileLayer::isFolder(PATH())) return;
  try {
    Cc::logch("fixSaves", "path doen't match");
    Cc::logch("fixSaves", "internal " + internal);
    Cc::logch("fixSaves", "standard " + standard);
    const std::string source = standard + "/localData/";
    if (!FileLayer::isFolder(source)) return;
    Cc::logch("fixSaves", "old saves folder exists. Copy files");
    FileLayer::ensureFolder(PATH().substr(0, PATH().size() - 1));
    DirectoryCopy(source, PATH(), true);
  } catch (const std::exception&) {
    Cc::errorch("fixSaves", "error while copying old save");
    // Logged and passed on, so the caller has to deal with a failed copy.
    throw;
  }
}

// Copies the files of one folder, then calls itself for each subfolder. Unlike resetCache, it
// iterates and copies without error codes, so a failure throws and ends the whole copy.
void LocalDataHelper::DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName,
                                    bool copySubDirs) {
  const fs::path source(sourceDirName);
  const fs::path dest(destDirName);
  std::error_code ec;
  if (!fs::is_directory(source, ec))
    throw foundation::errors::Error("Source directory does not exist or could not be found: " + sourceDirName);
  if (!fs::is_directory(dest, ec)) {
    Cc::logch("fixSaves", "Create dir " + destDirName);
    // Normalising keeps a closing slash, which is then cut off for ensureFolder.
    std::string folder = dest.lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    FileLayer::ensureFolder(folder);
  }
  std::vector<fs::path> subDirs;
  for (const auto& entry : fs::directory_iterator(source)) {
    const fs::path target = dest / entry.path().filename();
    if (entry.is_directory()) {
      subDirs.push_back(entry.path());
      continue;
    }
    Cc::logch("fixSaves", "Copy file to " + target.string());
    // With these options an existing target is an error, not something to overwrite.
    fs::copy_file(entry.path(), target, fs::copy_options::none);
    // Replaces whatever rights came with the source, so a read-only original still gives a copy
    // that can be written.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  }
  if (!copySubDirs) return;
  for (const fs::path& sub : subDirs) {
    const fs::path target = dest / sub.filename();
    Cc::logch("fixSaves", "Copy file to " + target.string());
    DirectoryCopy(sub.string(), target.string(), true);
  }
}

}  // namespace vantrel::domain
