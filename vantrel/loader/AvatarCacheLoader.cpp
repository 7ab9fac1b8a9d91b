#include "vantrel/loader/AvatarCacheLoader.h"

namespace vantrel::loader {

AvatarCacheLoader* AvatarCacheLoader::getInstance() {
  static AvatarCacheLoader instance;
  return &instance;
}

std::vector<AvatarCacheLoader::TexturePtr> AvatarCacheLoader::getAvatars(std::size_t maxCount, bool skipPlayer) const {
  std::vector<TexturePtr> result;
  for (const auto& entry : cached) {
    if (result.size() >= maxCount) break;
    if (skipPlayer && (entry.isPlayer || entry.isDefaultAvatar)) continue;
    if (entry.texture) result.push_back(entry.texture);
  }
  return result;
}

}  // namespace vantrel::loader
