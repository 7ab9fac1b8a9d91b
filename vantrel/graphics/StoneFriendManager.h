#pragma once
#include <array>
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::graphics {

// Hands out the pictures shown in magic-ball stones: friends' avatars first,
// each at most once per level, then the default pictures in a random order
// without repeats, cycle after cycle. The picks use the general-purpose
// random source, never the level's, so they change neither play nor replays.
class StoneFriendManager : public foundation::Object {
 public:
  using TexturePtr = std::shared_ptr<lumen::textures::LumenTexture>;

  static constexpr std::array<const char*, 8> BALL_DEFAULT_EFFECTS = {
      "friendDefault_1", "friendDefault_2", "friendDefault_3", "friendDefault_4",
      "friendDefault_5", "friendDefault_6", "friendDefault_7", "friendDefault_8"};

  StoneFriendManager();
  ~StoneFriendManager() override;

  // The default pictures the graphics atlas holds, in name order; names it
  // lacks are skipped.
  virtual void initializeDefaultFriends();
  virtual void resetGameFriends();
  virtual bool hasGameFriends() const { return !_friends.empty(); }
  // Up to 10 cached avatars, once: nothing when friends are loaded already.
  virtual void initializeGameFriends();
  // Fresh copies of the full friend and default lists (per level).
  virtual void reset();
  // A friend not handed out yet this level, else a default picture; none
  // when there are no pictures at all.
  virtual TexturePtr generateFriend();
  virtual bool isDefault(const TexturePtr& texture) const;
  virtual TexturePtr getDefault();

  // Tests and the avatar loader add pictures directly.
  std::vector<TexturePtr>& friends() { return _friends; }
  std::vector<TexturePtr>& defaults() { return _default; }

 private:
  static TexturePtr takeRandom(std::vector<TexturePtr>& list);

  std::vector<TexturePtr> _friends;
  std::vector<TexturePtr> _default;
  std::vector<TexturePtr> _activeFriends;
  std::vector<TexturePtr> _activeDefault;
};

}  // namespace vantrel::graphics
