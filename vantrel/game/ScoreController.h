#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game {

class Explosion;
class GameStone;

// The level's score, as the board feeds it. The score rules fill it in.
class ScoreController : public foundation::Object {
 public:
  ~ScoreController() override;

  // Reads the level's goals into the score rules.
  virtual void setRequirements() = 0;
  virtual void addScoreForStone(const std::shared_ptr<Explosion>& explosion, GameStone* stone, bool calcRegular) = 0;
  // Adds to the score and the combo on the player's turn; on the opponent's
  // only resets the combo.
  virtual void addScores(int scores) = 0;
  virtual int getScores() const = 0;
  // Brings the counter "scores" in line with the score.
  virtual void sinhroniseScores() = 0;
};

}  // namespace vantrel::game
