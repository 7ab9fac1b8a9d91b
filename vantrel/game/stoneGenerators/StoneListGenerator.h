#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/stoneGenerators/IStoneGenerator.h"

namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class GameCell;
class GameField;
class GameStone;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class GeneratorContainer;
class RandomGenerator;
}  // namespace vantrel::game::generators

namespace vantrel::game::stoneGenerators {

class StoneListGeneratorItem;

// The drop lists the level designer wrote for particular cells: while a
// cell's list lasts, that cell receives exactly the listed stones.
class StoneListGenerator final : public foundation::Object, public IStoneGenerator {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using TypeList = std::vector<const StoneType*>;

  StoneListGenerator();
  ~StoneListGenerator() override;

  void dispose() override {}
  void reset() override {}
  // Reads the balance's drop records once the board's cells exist; a record
  // off the table or on a missing cell is skipped, a later record for the
  // same cell replaces an earlier one.
  virtual void initialize();
  // The cell's next listed stone at (0, 0), or null when the cell has none
  // left. A listed RANDOM takes one of `regulars` (the kinds that may fall
  // there now) from the game-decision stream.
  virtual StonePtr next(GameCell* cell, const TypeList& regulars);
  // Position in the regular kinds plus one; 0 for a kind that is not regular.
  virtual int getPatternByStoneType(const StoneType* stoneType);

  bool hasList(GameCell* cell) const { return _list.count(cell) > 0; }
  // Whether any cell has a list: most boards with the generator hold none.
  bool hasLists() const { return !_list.empty(); }

 protected:
  // Level services, owned by the level's context.
  FieldBuilderDO* _builderDo = nullptr;
  GameField* _field = nullptr;
  generators::GeneratorContainer* _generatorContainer = nullptr;
  generators::RandomGenerator* _random = nullptr;
  // Looked up only, never walked, so hash order cannot show.
  std::unordered_map<GameCell*, std::shared_ptr<StoneListGeneratorItem>> _list;
  // Listed stones would take the colours of the level's pattern numbers;
  // nothing in a level's set-up turns it on.
  bool _randomizeColor = false;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::stoneGenerators
