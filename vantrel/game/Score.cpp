/*
 * Stores an amount and a score type pointer it never deletes.
 */
#include "vantrel/game/Score.h"

namespace vantrel::game {

Score::Score(std::int32_t value, const ScoreType* scoreType) : _value(value), _scoreType(scoreType) {}

Score::~Score() = default;

}  // namespace vantrel::game
