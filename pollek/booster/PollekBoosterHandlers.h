#pragma once
#include <optional>
#include <string>

#include "vantrel/booster/BonusMovesHandlers.h"
#include "vantrel/booster/BonusTapHandlers.h"

namespace pollek::booster {

// The title's paw: the engine's, with its own sound.
class PollekBonusExcaliburHandler : public vantrel::booster::BonusExcaliburHandler {
 public:
  void handle() override;
};

// The title's wand: the board character leaves (1.1 s, none on a boss
// level), the wand strikes and the use ends, and the character comes back
// 2.58 s later. Timed on the level's timeline, so that a replay strikes at
// the same frame.
class PollekBonusWandHandler : public vantrel::booster::BonusWandHandler {
 public:
  static constexpr float CHARACTER_BACK = 2.58f;

  void handle() override;
  std::optional<std::string> getSound() const override { return std::nullopt; }
  virtual void startAnimationWand();
  virtual void endCompleteCallback();
};

// The title's extra moves: no sound of their own.
class PollekBonusMovesHandler : public vantrel::booster::BonusMovesHandler {
 public:
  std::optional<std::string> activateSound() const override { return std::nullopt; }
};

}  // namespace pollek::booster
