#include "vantrel/graphics/StoneFriendManager.h"

namespace vantrel::graphics {

StoneFriendManager::~StoneFriendManager() = default;

std::shared_ptr<lumen::textures::LumenTexture> StoneFriendManager::generateFriend() { return nullptr; }

}  // namespace vantrel::graphics
