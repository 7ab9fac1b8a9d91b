#pragma once
#include <memory>
#include <vector>

namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::loader {

// The cache of loaded avatar pictures. So far only what the friend stones
// read: there is no social network on this platform, so it holds what a
// test puts in.
class AvatarCacheLoader {
 public:
  using TexturePtr = std::shared_ptr<lumen::textures::LumenTexture>;

  static AvatarCacheLoader* getInstance();

  // Up to maxCount avatars in cache order; with skipPlayer the player's own
  // photo and the network's default avatar are left out.
  std::vector<TexturePtr> getAvatars(std::size_t maxCount, bool skipPlayer) const;

  struct Entry {
    TexturePtr texture;
    bool isPlayer = false;
    bool isDefaultAvatar = false;
  };
  std::vector<Entry> cached;
};

}  // namespace vantrel::loader
