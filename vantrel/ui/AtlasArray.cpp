/*
 * Searches a list of atlases in the order they were added, so an earlier atlas hides the same name
 * in a later one. Null entries may be added; lookup and disposal skip them.
 */
#include "vantrel/ui/AtlasArray.h"

#include <algorithm>

#include "display/textures/LumenTexture.h"
#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "vantrel/EmbedManager.h"

namespace vantrel::ui {

AtlasArray::~AtlasArray() = default;

std::shared_ptr<lumen::textures::LumenTexture> AtlasArray::getFirstTexture() const {
  if (_array.empty() || !_array.front()) return nullptr;
  auto names = _array.front()->getNames();
  if (names.empty()) return nullptr;
  // Sorting makes the result independent of the order in which the atlas lists its names.
  std::sort(names.begin(), names.end());
  return _array.front()->getTexture(names.front());
}

void AtlasArray::dispose() {
  for (auto& atlas : _array)
    if (atlas) atlas->dispose();
  // With the list empty, later lookups give the placeholder or null.
  _array.clear();
}

std::shared_ptr<lumen::textures::LumenTexture> AtlasArray::getTexture(const std::string& name, bool allowNull) const {
  for (const auto& atlas : _array)
    if (atlas)
      if (auto texture = atlas->getTexture(name)) return texture;
  return allowNull ? nullptr : EmbedManager::getMissingTexture();
}

void AtlasArray::addAtlas(std::shared_ptr<lumen::textures::TextureAtlas> atlas) { _array.push_back(std::move(atlas)); }

}  // namespace vantrel::ui
