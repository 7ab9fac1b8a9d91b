/*
 * Deals pictures out of two working lists that reset copies from two full ones. A pick is moved
 * out of its working list, so that entry cannot come up again before a refill. The default list
 * refills itself when it runs dry; the friend list does not, so friends loaded after the last
 * reset are not dealt until the next one.
 */
#include "vantrel/graphics/StoneFriendManager.h"

#include <algorithm>

#include "foundation/misc/GlobalRandom.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/loader/AvatarCacheLoader.h"

namespace vantrel::graphics {

StoneFriendManager::StoneFriendManager() { reset(); }

StoneFriendManager::~StoneFriendManager() = default;

void StoneFriendManager::initializeDefaultFriends() {
  for (const char* name : BALL_DEFAULT_EFFECTS)
    if (auto texture = GraphicsFactory::getTextureByName(name)) _default.push_back(std::move(texture));
}

void StoneFriendManager::resetGameFriends() { _friends.clear(); }

void StoneFriendManager::initializeGameFriends() {
  if (!_friends.empty()) return;
  for (auto& avatar : loader::AvatarCacheLoader::getInstance()->getAvatars(10, true)) _friends.push_back(avatar);
}

void StoneFriendManager::reset() {
  _activeFriends = _friends;
  _activeDefault = _default;
}

StoneFriendManager::TexturePtr StoneFriendManager::takeRandom(std::vector<TexturePtr>& list) {
  if (list.empty()) return nullptr;
  const double r = vantrel::misc::GlobalRandom::fraction();
  std::size_t index = static_cast<std::size_t>(r * static_cast<double>(list.size()));
  // The clamp covers a fraction of 1: with 8 pictures 0.5 gives index 4, but 1.0 would give 8, one
  // past the end.
  if (index >= list.size()) index = list.size() - 1;
  TexturePtr picked = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return picked;
}

StoneFriendManager::TexturePtr StoneFriendManager::generateFriend() {
  if (_activeFriends.empty()) return getDefault();
  return takeRandom(_activeFriends);
}

StoneFriendManager::TexturePtr StoneFriendManager::getDefault() {
  if (_activeDefault.empty()) _activeDefault = _default;
  return takeRandom(_activeDefault);
}

bool StoneFriendManager::isDefault(const TexturePtr& texture) const {
  // Searches the full list, because a picture already dealt has left the working one.
  return texture && std::find(_default.begin(), _default.end(), texture) != _default.end();
}

}  // namespace vantrel::graphics
