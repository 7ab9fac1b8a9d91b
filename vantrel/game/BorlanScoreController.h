#pragma once
#include <cstdint>

#include "vantrel/game/ScoreController.h"

namespace vantrel::game {

// The score rules of a sibling title: a fixed price for a poster and a
// larger step bonus for each move left at the end of a won level.
class BorlanScoreController : public ScoreController {
 public:
  static constexpr std::int32_t SCORES_POSTER_BORLAN = 1000;
  static constexpr std::int32_t END_GAME_STEP_BONUS_BORLAN = 2000;

  BorlanScoreController();
  ~BorlanScoreController() override;

  std::int32_t getScorePoster(const data::Poster& poster) const override;
  std::int32_t getEndGameStepBonus() const override;
};

}  // namespace vantrel::game
