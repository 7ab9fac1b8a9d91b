/*
 * Stores downloaded files in one flat folder, with two JSON maps beside them: the version of each
 * library, and a check tying a file's bytes to that version. init() loads both maps on first use
 * and the public lookups work on the copies in memory. Saving writes the file, then its check,
 * then its version, and reading accepts a file only when all three agree. An interrupted save
 * therefore shows up as a mismatch instead of as wrong content.
 */
#include "vantrel/loader/nativeLoaders/LocalResourceManager.h"

#include <exception>
#include <stdexcept>

#include "foundation/Cc.h"
#include "foundation/misc/JsonExtension.h"
#include "foundation/misc/Md5Extension.h"
#include "host/system/FileLayer.h"
#include "vantrel/services/FullDiskManager.h"
#include "vantrel/services/PlatformUtil.h"

namespace vantrel::loader::nativeLoaders {

using foundation::Value;
using host::system::FileLayer;
using misc::JsonExtension;

std::string LocalResourceManager::SAVE_DIR;
const std::string LocalResourceManager::VERSIONS = "versions.json";
const std::string LocalResourceManager::CHECKS = "checks.json";
Value LocalResourceManager::_savedVersions;
Value LocalResourceManager::_savedChecks;
bool LocalResourceManager::_ready = false;

namespace {

constexpr const char* TEMP = "temp";

// An absent, unreadable or non-object list becomes an empty map. Cached files then have no
// matching check and are treated as not stored.
Value readMap(const std::string& path) {
  try {
    if (auto text = FileLayer::read(path)) {
      Value map = JsonExtension::jsonToDictionary(*text);
      if (map.isMap()) return map;
    }
  } catch (const std::exception& e) {
    Cc::warnch("CoreResourceLoader", "Cache list ", path, " unreadable: ", e.what());
  }
  return Value::map();
}

}  // namespace

void LocalResourceManager::init() {
  if (_ready) return;
  // Set first, so loading is attempted once even if the folder or the lists cause trouble.
  _ready = true;
  SAVE_DIR = services::PlatformUtil::internalPersistentDataPath() + "/resources/";
  checkDir();
  loadVersions();
}

void LocalResourceManager::reset() {
  _ready = false;
  _savedVersions = Value();
  _savedChecks = Value();
}

void LocalResourceManager::checkDir() {
  try {
    FileLayer::ensureFolder(SAVE_DIR);
  } catch (const std::exception& e) {
    Cc::warnch("CoreResourceLoader", "Cache folder: ", e.what());
  }
}

void LocalResourceManager::loadVersions() {
  _savedVersions = readMap(SAVE_DIR + VERSIONS);
  _savedChecks = readMap(SAVE_DIR + CHECKS);
}

// Dropping the slashes keeps files in one folder, but different ids can meet: "a/bc" and "ab/c"
// both become "abc". saveOrUpdateFile() settles who owns the file.
std::string LocalResourceManager::idToFilename(const std::string& libId) {
  std::string name;
  for (char c : libId)
    if (c != '/') name += c;
  return name;
}

// Refuses names that would hit the folder itself, the temporary file or the two lists. It must see
// the converted name, since an id such as "ver/sions.json" turns into "versions.json" only after
// conversion.
bool LocalResourceManager::usableName(const std::string& fileName) {
  return !fileName.empty() && fileName != "." && fileName != ".." && fileName != TEMP && fileName != VERSIONS &&
         fileName != CHECKS && fileName.find('\0') == std::string::npos;
}

namespace {

// A check is the file's MD5 and the version it was stored with; it only
// holds while the index records that same version, so a kill between the
// two writes never passes new bytes off under the old version.
std::string checkOf(const std::string& bytes, const std::string& version) {
  return misc::Md5Extension::encode(bytes) + " " + version;
}

bool checkMatchesIndex(const Value& check, const Value& version) {
  if (!check.isString() || !version.isString()) return false;
  const std::string& c = check.asString();
  // The digest takes characters 0 to 31 and a space sits at 32, so the version starts at 33. For
  // version "12" the check has 35 characters and the tail "12" must equal the index entry. The
  // length test comes first because compare() throws when the start lies past the end.
  return c.size() >= 33 && c.compare(33, std::string::npos, version.asString()) == 0;
}

}  // namespace

// Compares the recorded versions and requires a non-empty file, but does not hash the bytes; the
// digest is verified in getFile().
bool LocalResourceManager::hasFile(const std::string& libId) {
  init();
  const std::string name = idToFilename(libId);
  if (!usableName(name) || !checkMatchesIndex(_savedChecks[libId], _savedVersions[libId])) return false;
  try {
    auto bytes = FileLayer::read(SAVE_DIR + name);
    return bytes && !bytes->empty();
  } catch (const std::exception&) {
    return false;
  }
}

// Throws instead of returning partial results; LocalLoadingItem turns the exception text into its
// error event.
std::string LocalResourceManager::getFile(const std::string& libId) {
  init();
  const std::string name = idToFilename(libId);
  if (!usableName(name)) throw std::runtime_error("Not a cache file name: " + libId);
  auto bytes = FileLayer::read(SAVE_DIR + name);
  if (!bytes) throw std::runtime_error("Cannot read cached " + SAVE_DIR + name);
  const Value& check = _savedChecks[libId];
  if (!checkMatchesIndex(check, _savedVersions[libId]) ||
      check.asString().compare(0, 32, misc::Md5Extension::encode(*bytes)) != 0)
    throw std::runtime_error("Cached " + libId + " is damaged or was stored for another path");
  return *bytes;
}

// Three outcomes: "" when the library is not listed, the text when it is, and none when the
// recorded value is not a text.
std::optional<std::string> LocalResourceManager::getVersion(const std::string& libId) {
  init();
  if (!_savedVersions.has(libId)) return std::string();
  const Value& v = _savedVersions[libId];
  if (v.isString()) return v.asString();
  return std::nullopt;
}

void LocalResourceManager::saveOrUpdateFile(const std::string& libId, const std::string& bytes,
                                            const std::string& version) {
  init();
  checkDir();
  const std::string name = idToFilename(libId);
  // Empty data is never stored, in line with hasFile(), which treats an empty file as absent.
  if (bytes.empty() || !usableName(name)) return;
  // If the file cannot be written both lists stay as they are, so they go on describing the old
  // copy.
  if (!writeAllBytesWithTempFile(SAVE_DIR, name, bytes)) return;
  // The file now belongs to libId alone: paths that share its name lose
  // their check, and libId gets the new one before its version is recorded.
  for (const std::string& key : _savedChecks.asMap().keys())
    if (key != libId && idToFilename(key) == name) _savedChecks.asMap().erase(key);
  _savedChecks.set(libId, checkOf(bytes, version));
  if (auto text = JsonExtension::toJson(_savedChecks)) writeAllTextWithTempFile(SAVE_DIR, CHECKS, *text);
  // Must come last. When version 2 replaces version 1 and the process stops before this write, the
  // check on disk says 2 and the index still says 1, so the copy is rejected.
  updateFileVersion(libId, version);
}

// Called alone with a new version, this makes the stored copy fail its check, because the check
// still names the old version.
void LocalResourceManager::updateFileVersion(const std::string& libId, const std::string& version) {
  init();
  _savedVersions.set(libId, version);
  if (auto text = JsonExtension::toJson(_savedVersions)) writeAllTextWithTempFile(SAVE_DIR, VERSIONS, *text);
}

// Files and lists share a single temporary name, so writes must follow one another and not
// overlap.
bool LocalResourceManager::writeAllBytesWithTempFile(const std::string& dir, const std::string& fileName,
                                                     const std::string& bytes) {
  const std::string temp = dir + TEMP;
  try {
    // Clears what an interrupted write may have left under the temporary name.
    FileLayer::remove(temp);
    // The temporary file is synced and renamed over the target in one step:
    // a kill at any moment leaves the old copy or the new one.
    FileLayer::replace(dir + fileName, bytes, temp);
    return true;
  } catch (const std::exception& e) {
    services::FullDiskManager::checkIsFullDiskException(e, fileName);
    Cc::warnch("CoreResourceLoader", "Cannot store ", fileName, ": ", e.what());
    // Cleanup is best effort: an exception here is swallowed so that the caller still gets the
    // plain false.
    try {
      FileLayer::remove(temp);
    } catch (const std::exception&) {
    }
    return false;
  }
}

bool LocalResourceManager::writeAllTextWithTempFile(const std::string& dir, const std::string& fileName,
                                                    const std::string& text) {
  return writeAllBytesWithTempFile(dir, fileName, text);
}

}  // namespace vantrel::loader::nativeLoaders
