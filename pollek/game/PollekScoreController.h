#pragma once
#include <cstdint>

#include "vantrel/game/ScoreController.h"

namespace pollek::game {

// The title prices cleared ice and cell colours lower.
class PollekScoreController : public vantrel::game::ScoreController {
 public:
  std::int32_t getScoreDestroyedIce() const override;
  std::int32_t getScoreColor() const override;
};

}  // namespace pollek::game
