#pragma once
#include <optional>
#include <string>

#include "vantrel/booster/BonusHandler.h"

namespace vantrel::booster {

// "bonusMoves": moves for the level, with no target; the count is the shop
// item's "bonusMoves" reward when it has one above 0, else the game's.
class BonusMovesHandler : public BonusHandler {
 public:
  static constexpr const char* MOVES_SOUND = "16_mooves_count";

  std::optional<std::string> activateSound() const override { return std::string(MOVES_SOUND); }
  bool prepare(BoosterController& controller) override;
  void handle() override;
  void cancel() override;
  void clear() override;
  void pause() override {}
  void resume() override {}

 protected:
  void addMoves(int moves);
};

// "bonusAskedMoves": the game's asked-for moves.
class BonusAskedMovesHandler : public BonusMovesHandler {
 public:
  std::optional<std::string> activateSound() const override { return std::string(ACTIVATE_SOUND); }
  void handle() override;
  void clear() override;
};

}  // namespace vantrel::booster
