#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "display/display/Sprite.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::graphics::pools {
class ArmaturePoolObject;
}

namespace vantrel::graphics::gfx {

// One blocker overlay (sand, net, amber, ink element) above a stone: the
// pooled armature of its kind, showing the picture of its level.
class StoneBlockerGfx : public lumen::display::Sprite {
 public:
  static constexpr const char* STONE_BLOCKER_SAND = "blocker_sand";
  static constexpr const char* STONE_BLOCKER_NET = "blocker_net";
  static constexpr const char* STONE_BLOCKER_AMBER = "blocker_amber";
  static constexpr const char* STONE_BLOCKER_INK = "blocker_ink";
  using Maker = std::function<std::shared_ptr<StoneBlockerGfx>()>;
  using ArmaturePtr = std::shared_ptr<pools::ArmaturePoolObject>;

  ~StoneBlockerGfx() override;

  // Kind key → a maker of that kind's overlay.
  static const std::map<std::string, Maker>& getClasses();

  virtual bool isDestroyed() const { return _level < 1; }
  virtual void dectementLevel() { --_level; }
  virtual int getMaxLevel(int stoneCurrentLevel) const { return _level > stoneCurrentLevel ? _level : stoneCurrentLevel; }
  // Gives the armature back.
  virtual void destroy();
  // Never below the level tracked so far: a refresh lowers it one step at a time.
  virtual void update(const game::GameStone& stone);
  // The armature of the new level (none below 1); playing absent or false
  // holds its first frame.
  virtual void updateView(int newLevel, std::optional<bool> playing = std::nullopt);
  // The pool id of the overlay's armature, and the animation that shows the
  // current level (empty: the pool entry's default).
  virtual std::string gfxName() const { return {}; }
  virtual std::string animationName() const { return {}; }
  virtual int getBlockerLevel(const game::GameStone& stone) const;
  virtual void playCreateAnimation(const game::GameStone& /*stone*/) {}
  virtual std::shared_ptr<StoneBlockerGfx> clone() const;
  virtual const char* layer() const;
  virtual void createArmature(const std::string& gfxName, const std::string& animationName,
                              std::optional<bool> playing = std::nullopt);
  virtual void destroyArmature(ArmaturePtr armatureObj);
  virtual bool noNeedUpdate(int newLevel) const { return newLevel == _level && newLevel == _gfxLevel; }
  virtual void playActiveAnimation() {}
  void dispose() override;

  int level() const { return _level; }
  const game::GameStone* stone() const { return _stone; }
  const ArmaturePtr& armature() const { return _armature; }
  // The animation the armature shows now (empty without one).
  std::string shownAnimation() const;

  int blockerLevel = 0;

 protected:
  // Plays an animation of the armature held (once, or for ever).
  void playArmature(const std::string& animation, bool loop);

  const game::GameStone* _stone = nullptr;
  ArmaturePtr _armature;
  int _level = 0;
  int _gfxLevel = 0;
};

}  // namespace vantrel::graphics::gfx
