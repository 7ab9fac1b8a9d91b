#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Object.h"
#include "vantrel/game/requirements/IRequirementChecker.h"

namespace vantrel::game {
class CellColor;
class GameCell;
}  // namespace vantrel::game

namespace vantrel::game::requirements::checkers {

// Cells painted in the goal's colour (keyed by the colour name).
class CellColorChecker : public foundation::Object, public IRequirementChecker {
 public:
  CellColorChecker();
  ~CellColorChecker() override;

  std::string requirementType() const override;
  bool isComplete(const LevelRequirement& requirement, const LevelCounter& counter,
                  bool forModeTrigger = false) override;
  double progress(const LevelRequirement& requirement, const LevelCounter& counter) override;
  std::string subType(const LevelRequirement& requirement) override;
  bool isStoneGoal(const LevelRequirement& requirement, GameField& field, const GameStone& stone,
                   bool unitTest = false) override;
  bool goalCounterKey(const LevelRequirement& requirement, std::string_view key) override;
  std::int32_t count(const LevelRequirement& requirement, const LevelCounter& counter) override;
  void reset() override;
  bool resetKeepsNothing() const override;
  bool judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const override;

  // isStoneGoal over many stones: the goal's colour is looked up once, and
  // a cell's colour is the goal's by address (each colour is one instance).
  static const CellColor* goalColour(const LevelRequirement& requirement);
  // isStoneGoal for a stone in `cell` (the board's cell at its place).
  static bool cellServes(const GameCell* cell, const CellColor* goal);
};

}  // namespace vantrel::game::requirements::checkers
