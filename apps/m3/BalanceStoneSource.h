#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/generators/GeneratorContainer.h"

namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class FieldTable;
}
namespace vantrel::game::generators {
class RandomGenerator;
}

namespace m3 {

// Deals the level's regular colours, weighted by the balance's percentages,
// from the level's stone stream. Stands in for the game's stone generation
// when a board is built headless: start stones never complete a line or a
// square with the stones already on the board, and a planned move gets a
// colour that leaves none ready either.
class BalanceStoneSource : public vantrel::game::generators::GeneratorContainer {
  INJECT_DECLARE();

 public:
  using StoneType = vantrel::game::StoneType;

  struct Weighted {
    const StoneType* kind;
    int weight;
  };

  StonePtr nextStartStone(int x, int y, const vantrel::game::StoneEffect* currentEffect) override;
  StonePtr nextFallStone(int x, int y) override;
  StonePtr getShuffleStone(int x, int y) override;
  // Null when every colour would leave a match ready, unless forced.
  const StoneType* getStoneTypeForCombination(vantrel::game::Combination& combination, bool force) override;

  // The colours of the balance's stone group; the first four regular
  // colours when the level names none.
  const std::vector<Weighted>& colours();

 private:
  const StoneType* pick(const std::vector<Weighted>& from);
  const StoneType* regularAt(int x, int y) const;
  bool makesMatch(int x, int y, const StoneType* kind) const;

  std::shared_ptr<vantrel::game::generators::RandomGenerator> _random;
  std::shared_ptr<vantrel::game::FieldTable> _table;
  std::shared_ptr<vantrel::FieldBuilderDO> _builderDO;
  std::vector<Weighted> _colours;
  // Places that a combination being planned will give _plannedKind.
  std::vector<std::pair<int, int>> _planned;
  const StoneType* _plannedKind = nullptr;
  bool _coloursRead = false;
};

}  // namespace m3
