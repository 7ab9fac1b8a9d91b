#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::graphics::gfx {

// One blocker overlay (sand, net, amber, ink element) above a stone. So far
// it tracks the levels the stone's view relies on; the stone-graphics work
// gives it its armature.
class StoneBlockerGfx : public lumen::display::Sprite {
 public:
  static constexpr const char* STONE_BLOCKER_SAND = "blocker_sand";
  static constexpr const char* STONE_BLOCKER_NET = "blocker_net";
  static constexpr const char* STONE_BLOCKER_AMBER = "blocker_amber";
  static constexpr const char* STONE_BLOCKER_INK = "blocker_ink";
  using Maker = std::function<std::shared_ptr<StoneBlockerGfx>()>;

  ~StoneBlockerGfx() override;

  // Kind key → a maker of that kind's overlay.
  static const std::map<std::string, Maker>& getClasses();

  virtual bool isDestroyed() const { return _level < 1; }
  virtual void dectementLevel() { --_level; }
  virtual int getMaxLevel(int stoneCurrentLevel) const { return _level > stoneCurrentLevel ? _level : stoneCurrentLevel; }
  // Never below the level tracked so far: a refresh lowers it one step at a time.
  virtual void update(const game::GameStone& stone);
  virtual void updateView(int newLevel);
  virtual int getBlockerLevel(const game::GameStone& stone) const;
  virtual void playCreateAnimation(const game::GameStone& /*stone*/) {}
  virtual void playActiveAnimation() {}
  virtual std::shared_ptr<StoneBlockerGfx> clone() const;
  virtual const char* layer() const;

  int level() const { return _level; }
  const game::GameStone* stone() const { return _stone; }

  int blockerLevel = 0;

 protected:
  const game::GameStone* _stone = nullptr;
  int _level = 0;
  int _gfxLevel = 0;
};

}  // namespace vantrel::graphics::gfx
