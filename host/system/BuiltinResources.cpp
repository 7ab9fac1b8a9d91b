/*
 * Looks a resource up below the content folder, first by its bare path and then with each known
 * extension; the first existing file decides the result. BuiltinResources::read() does this on the
 * caller's thread, BuiltinRead on a worker it owns. The worker fills in the bytes and kind and
 * then sets the done flag, which the accessors check before they touch either.
 */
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

// Accepts a relative path whose parts are all real names. "a//b" and "a/../b" are refused, and so
// is "a/": the loop runs once more at start == size and finds an empty last part.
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

BuiltinRead::BuiltinRead(std::string path) : _path(std::move(path)) {
  // The thread works on this object's members, so the destructor has to join it.
  _worker = std::thread([this] {
    if (safe(_path)) {
      const std::string base = BuiltinResources::folder() + "/" + _path;
      for (const char* extension : {"", ".bytes", ".txt", ".png"}) {
        const std::string file = base + extension;
        if (!FileLayer::exists(file)) continue;
        if (auto bytes = FileLayer::read(file)) {
          _bytes = std::move(*bytes);
          // "icon" found as icon.png gives Image; "icon.png" matches as it stands and gives Text.
          _kind = std::string(extension) == ".png" ? Kind::Image : Kind::Text;
        }
        break;
      }
    }
    // Pairs with the acquire load in done(): whoever sees true also sees the bytes and kind. Set
    // on failure too, so that polling ends.
    _done.store(true, std::memory_order_release);
  });
}

BuiltinRead::~BuiltinRead() {
  if (_worker.joinable()) _worker.join();
}

const std::string& BuiltinRead::bytes() const {
  static const std::string empty;
  return done() ? _bytes : empty;
}

void BuiltinRead::release() {
  // After the join no worker writes the fields cleared below; done() stays true.
  if (_worker.joinable()) _worker.join();
  _bytes.clear();
  _bytes.shrink_to_fit();
  _kind = Kind::None;
}

std::shared_ptr<BuiltinRead> BuiltinResources::readAsync(const std::string& path) {
  return std::make_shared<BuiltinRead>(path);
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
