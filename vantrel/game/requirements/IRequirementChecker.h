#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::game {
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game

namespace vantrel::game::requirements {

class LevelRequirement;

// Judges the goals of one type against a set of level counters. Checkers keep
// no progress of their own, so one checker serves the player's counters, the
// opponent's and those of a trial board alike.
class IRequirementChecker {
 public:
  virtual ~IRequirementChecker() = default;

  virtual std::string requirementType() const = 0;
  virtual bool isComplete(const LevelRequirement& requirement, const LevelCounter& counter,
                          bool forModeTrigger = false) = 0;
  // 1 means done.
  virtual double progress(const LevelRequirement& requirement, const LevelCounter& counter) = 0;
  virtual std::string subType(const LevelRequirement& requirement) = 0;
  // unitTest: asked for a trial board of the move analysis.
  virtual bool isStoneGoal(const LevelRequirement& requirement, GameField& field, const GameStone& stone,
                           bool unitTest = false) = 0;
  virtual bool goalCounterKey(const LevelRequirement& requirement, std::string_view key) = 0;
  virtual std::int32_t count(const LevelRequirement& requirement, const LevelCounter& counter) = 0;
  virtual void reset() = 0;
  // True when reset() does nothing on this object: the goals' resets after
  // every frame with explosions leave it out.
  virtual bool resetKeepsNothing() const { return false; }
  // Adds the counter keys that isComplete, progress and count read when
  // they read nothing but those values, the counter's mode and the goal:
  // their answers then stand while the values do. False for a judgement
  // that reads the board or state of its own.
  virtual bool judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& /*keys*/) const {
    return false;
  }
};

}  // namespace vantrel::game::requirements
