/*
 * Checks the name, then reads the whole .json file of that name from the folder, which is the
 * override when one is set, else the one compiled in. A refused name and a file that can't be
 * opened are both logged and give nullopt.
 */
#include "host/system/EmbeddedTexts.h"

#include <fstream>
#include <iterator>

#include "foundation/Cc.h"

#ifndef M3_EMBED_TEXTS_DIR
#define M3_EMBED_TEXTS_DIR ""
#endif

namespace host::system {
namespace {
std::string& folderSlot() {
  static std::string value;
  return value;
}

// Names are resource ids, never paths.
bool plainName(const std::string& name) {
  // With neither dots nor slashes allowed, a name can't step out of the folder or bring its own
  // extension: "menu" opens menu.json, while "menu.json" is refused.
  if (name.empty() || name.size() > 128) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}
}  // namespace

std::string EmbeddedTexts::folder() { return folderSlot().empty() ? std::string(M3_EMBED_TEXTS_DIR) : folderSlot(); }

void EmbeddedTexts::setFolder(std::string folder) { folderSlot() = std::move(folder); }

std::optional<std::string> EmbeddedTexts::getText(const std::string& name) {
  if (!plainName(name)) {
    Cc::errorch("Embed", "Not a resource name: \"" + name + "\"");
    return std::nullopt;
  }
  std::ifstream in(folder() + "/" + name + ".json", std::ios::binary);
  if (!in) {
    Cc::errorch("Embed", "No built-in text \"" + name + "\" in " + folder());
    return std::nullopt;
  }
  // An empty file gives an empty string, not nullopt.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace host::system
