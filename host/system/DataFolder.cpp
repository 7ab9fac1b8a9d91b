/*
 * Two folder paths are kept under one mutex. The internal one is worked out from the environment
 * on first use and cached, and internalPath() tries to create it on each call; the standard one
 * falls back to it while unset.
 */
#include "host/system/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include "host/system/FileLayer.h"

namespace host::system {

namespace {

struct Paths {
  std::mutex mutex;
  std::string internal;
  std::string standard;
};

Paths& paths() {
  static Paths p;
  return p;
}

std::string defaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A relative value is ignored. Without a usable one, HOME=/home/u gives /home/u/.local/share/m3.
  if (xdg && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : "/tmp") + "/.local/share";
  }
  return base + "/" + DataFolder::APPLICATION;
}

// "/data//" becomes "/data"; a lone "/" stays.
std::string trimmed(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string DataFolder::internalPath() {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(paths().mutex);
    if (paths().internal.empty()) paths().internal = defaultPath();
    path = paths().internal;
  }
  try {
    FileLayer::ensureFolder(path);
  } catch (const FileError&) {
    // Reported by the first read or write that needs it.
  }
  return path;
}

std::string DataFolder::standardPath() {
  {
    // The lock must end with this block: internalPath() takes the same mutex, which is not
    // recursive.
    std::lock_guard<std::mutex> lock(paths().mutex);
    if (!paths().standard.empty()) return paths().standard;
  }
  return internalPath();
}

void DataFolder::setInternalPath(std::string path) {
  std::lock_guard<std::mutex> lock(paths().mutex);
  paths().internal = trimmed(std::move(path));
}

void DataFolder::setStandardPath(std::string path) {
  std::lock_guard<std::mutex> lock(paths().mutex);
  paths().standard = trimmed(std::move(path));
}

}  // namespace host::system
