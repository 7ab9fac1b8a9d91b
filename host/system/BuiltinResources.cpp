#include "host/system/BuiltinResources.h"

#include <mutex>
#include <utility>

#include "host/system/FileLayer.h"

#ifndef M3_BUILTIN_CONTENT
#define M3_BUILTIN_CONTENT "content"
#endif

namespace host::system {

namespace {

struct Folder {
  std::mutex mutex;
  std::string path;
};

Folder& folderState() {
  static Folder f;
  return f;
}

bool safe(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::optional<std::string> BuiltinResources::read(const std::string& path) {
  if (!safe(path)) return std::nullopt;
  const std::string base = folder() + "/" + path;
  for (const char* extension : {"", ".bytes", ".txt", ".png"}) {
    const std::string file = base + extension;
    if (FileLayer::exists(file)) return FileLayer::read(file);
  }
  return std::nullopt;
}

void BuiltinResources::setFolder(std::string f) {
  std::lock_guard<std::mutex> lock(folderState().mutex);
  folderState().path = std::move(f);
}

std::string BuiltinResources::folder() {
  std::lock_guard<std::mutex> lock(folderState().mutex);
  return folderState().path.empty() ? std::string(M3_BUILTIN_CONTENT) : folderState().path;
}

}  // namespace host::system
