#pragma once
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

namespace lumen::events {
class Event;
}

namespace vantrel::graphics::gfx::blockers {

// The sand overlay of a stone: its level's heap, held still until it is made
// (the heap settles, then rests) or stirred (a short shiver at levels 1 and 2).
class SandGfx : public StoneBlockerGfx {
 public:
  static constexpr const char* GRAPHICS = "sandLvl";
  static constexpr const char* CREATE = "sandCreateLvl";
  // By level; level 0 and those above 2 have none.
  static constexpr const char* ACTIVE_IDLE[] = {"", "sandLvl1Active", "sandLvl2Active"};

  ~SandGfx() override;

  int getBlockerLevel(const game::GameStone& stone) const override;
  std::shared_ptr<StoneBlockerGfx> clone() const override;
  const char* layer() const override { return "layer_field_stone_blocker_sand"; }
  std::string gfxName() const override { return GRAPHICS; }
  std::string animationName() const override { return GRAPHICS + std::to_string(_level); }
  // A second request while the heap settles is ignored.
  void playCreateAnimation(const game::GameStone& stone) override;
  void playActiveAnimation() override;
  void updateView(int newLevel, std::optional<bool> playing = std::nullopt) override;
  void destroy() override;
  virtual void sandCreateAnimationCallback(lumen::events::Event* event = nullptr);

  bool playingCreateAnimation() const { return _playSandCreateAnimation; }

 private:
  void stopListening();

  bool _playSandCreateAnimation = false;
  bool _listening = false;
};

}  // namespace vantrel::graphics::gfx::blockers
