#pragma once
#include <cstdint>

#include "vantrel/game/ScoreController.h"

namespace pollek::game {

// The title prices cleared ice and cell colours lower. The engine keeps its
// own prices where it does not ask: colours on a level with the computer
// opponent, ice on a level with a poster goal.
class PollekScoreController : public vantrel::game::ScoreController {
 public:
  static constexpr std::int32_t SCORES_COLOR_POLLEK = 250;
  static constexpr std::int32_t SCORES_DESTROYED_ICE_POLLEK = 250;

  std::int32_t getScoreDestroyedIce() const override;
  std::int32_t getScoreColor() const override;
};

}  // namespace pollek::game
