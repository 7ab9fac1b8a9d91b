/*
 * Declares the armature views of six mechanic stones. Five derive from ArmatureMultilevelGfx and
 * supply its per-level names through graphicsName and explodeName; the ice cream derives from
 * ArmatureGfx directly and supplies neither. Every view has its own beginCreate to build itself
 * and its own clone, which hands the copy back as a BaseStoneGfx so that callers need not know the
 * concrete type. Two views carry state of their own: the inkwell a play-once flag, and the magic
 * ball an extra image with its texture.
 */
#pragma once
// The small visuals of mechanic stones: craft, fish, horn, inkwell and magic
// ball (a picture and a destroy animation per level) and the ice cream.
#include <memory>
#include <string>

#include "vantrel/graphics/gfx/ArmatureGfx.h"

namespace lumen::display {
// Declared by name only, because the members below hold these types through shared_ptr, which
// accepts an incomplete type. Code that does more with friendImage() than pass the pointer on
// needs the full Image header.
class Image;
}
namespace lumen::textures {
class LumenTexture;
}
namespace vantrel::graphics {
class StoneFriendManager;
}

namespace vantrel::graphics::gfx {

class CraftGfx : public ArmatureMultilevelGfx {
 public:
  static constexpr const char* ASSET_ID = "craft";
  static constexpr const char* GRAPHICS_NAME_PREFIX = "craftLvl";
  static constexpr const char* ANIMATION_NAME_PREFIX = "craftDestroyLvl";

  void beginCreate() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  std::string graphicsName() const override;
  std::string explodeName() const override;
  const std::string& defaultLayer() const override;
  void explode() override;
  // The idle play of the level picture; its seconds, 0 when it cannot play.
  double playEffect() override;
};

class FishGfx : public ArmatureMultilevelGfx {
 public:
  static constexpr const char* ASSET_ID = "fish";
  static constexpr const char* ANIMATION_NAME = "iceCubeDestroyFishLvl";
  // The level picture by level; none for other levels.
  static const char* graphicsNameFor(int level);

  void beginCreate() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  std::string graphicsName() const override;
  std::string explodeName() const override;
  const std::string& defaultLayer() const override;
  void updateCurrentFrame() override;
};

class HornGfx : public ArmatureMultilevelGfx {
 public:
  static constexpr const char* ASSET_ID = "horn";
  static constexpr const char* ANIMATION_NAME_PREFIX = "ruporLvl";
  static constexpr const char* ANIMATION_NAME_POSTFIX = "Destroy";
  static constexpr const char* ANIMATION_WAWE_POSTFIX = "Wave";
  // Static, so the name for a level can be asked for without a horn at hand.
  static const char* graphicsNameFor(int level);

  void beginCreate() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  std::string graphicsName() const override;
  std::string explodeName() const override;
  const std::string& defaultLayer() const override;
  void updateCurrentFrame() override;
};

class InkwellGfx : public ArmatureMultilevelGfx {
 public:
  static constexpr const char* ASSET_ID = "inkwell";
  static constexpr const char* ANIMATION_NAME = "inkwellLvl";
  static constexpr const char* ANIMATION_DELETE = "inkwellDestroyLvl";
  static constexpr const char* ANIMATION_SPREAD = "inkwellSpreadLvl";

  void beginCreate() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  std::string graphicsName() const override;
  std::string explodeName() const override;
  const std::string& defaultLayer() const override;
  void playOnceAnimation() override;
  void updateCurrentFrame() override;
  virtual void animationCallback();

  bool spreading() const { return _playOnceAnimation; }

 protected:
  // Puts the flag back, so that spreading() does not go on reporting true for a play whose normal
  // completion never comes.
  void completeDropped() override { _playOnceAnimation = false; }
  bool _playOnceAnimation = false;
};

class MilkGfx : public ArmatureMultilevelGfx {
 public:
  using TexturePtr = std::shared_ptr<lumen::textures::LumenTexture>;
  // The asset id and the animation names share no stem: the asset is "milk" while its animations
  // begin with "MagicBall", so a search for one does not find the other.
  static constexpr const char* ASSET_ID = "milk";
  static constexpr const char* GRAPHICS_NAME_PREFIX = "MagicBallIdleLvl";
  static constexpr const char* ANIMATION_NAME_PREFIX = "MagicBallDestroyLvl";
  static constexpr float FRIEND_SIZE = 38;

  ~MilkGfx() override;
  void beginCreate() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  std::string graphicsName() const override;
  std::string explodeName() const override;
  void setLevel(int value) override;
  void updateCurrentFrame() override;
  void destroy() override;
  virtual void setFriend(TexturePtr texture);
  virtual void showFriend();
  virtual void adjustFriendSize();
  virtual void hideFriend();

  // Tells default pictures from friends' (none: every picture is a friend's).
  std::shared_ptr<StoneFriendManager> friendManager;
  // Gives a plain pointer without ownership: null while no image is held, and valid only as long
  // as some shared_ptr still owns the image.
  lumen::display::Image* friendImage() const { return _friend.get(); }

 protected:
  std::shared_ptr<lumen::display::Image> _friend;
  TexturePtr _friendTexture;
};

// Its two animation names are complete names and not prefixes, as this stone has no per-level
// pictures.
class IceCreamGfx : public ArmatureGfx {
 public:
  static constexpr const char* ASSET_ID = "ice_cream";
  static constexpr const char* ANIMATION = "iceCreamStone";
  static constexpr const char* ANIMATION_IDLE = "iceCreamStoneIdle";

  void beginCreate() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  double playEffect() override;
  void onPlayHint() override;
};

}  // namespace vantrel::graphics::gfx
