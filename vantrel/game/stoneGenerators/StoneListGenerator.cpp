/*
 * Serves predetermined stones cell by cell: initialize turns the balance's drop records into one
 * queue per board cell, and next takes the front entry of a queue, settles its kind and effect and
 * builds a new stone from it. The queues are found by cell pointer, so they only serve the cells
 * the field held when initialize ran. The class registration at the end ties the four level
 * services to the fields that both methods read.
 */
#include "vantrel/game/stoneGenerators/StoneListGenerator.h"

#include <algorithm>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceDropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/DropStonesDataSource.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stoneGenerators/StoneListGeneratorItem.h"

namespace vantrel::game::stoneGenerators {

StoneListGenerator::StoneListGenerator() = default;
StoneListGenerator::~StoneListGenerator() = default;

void StoneListGenerator::initialize() {
  // Cleared before the checks, so a call with data missing leaves no lists from an earlier call.
  _list.clear();
  if (!_builderDo || !_field || !_builderDo->balanceData || !_builderDo->balanceData->dropStones) return;
  for (const auto& record : _builderDo->balanceData->dropStones->children) {
    if (!record) continue;
    GameCell* cell = _field->getCell(record->posX, record->posY);
    if (!cell) continue;
    // A record with an empty list still gets an entry, so hasList answers true for that cell until
    // next finds the list empty and erases it.
    _list[cell] = std::make_shared<StoneListGeneratorItem>(record->list);
  }
}

// With two stones listed, the first two calls return them, the third finds the list empty, erases
// it and returns null, and later calls find no entry.
StoneListGenerator::StonePtr StoneListGenerator::next(GameCell* cell, const TypeList& regulars) {
  auto found = _list.find(cell);
  if (found == _list.end()) return nullptr;
  auto& list = found->second->listData();
  if (list.empty()) {
    _list.erase(found);
    return nullptr;
  }
  // Taken as a copy, because pop_front destroys the front entry and a reference to it would
  // dangle.
  const StoneListGeneratorData data = list.front();
  list.pop_front();

  const StoneEffect* effect = StoneEffect::getEffect(StoneListGeneratorItem::effectId(data.effectName()));
  // The stone is built with null for no effect, so NONE is not passed on.
  if (effect == StoneEffect::NONE) effect = nullptr;
  const StoneType* kind = data.stoneType();
  if (kind == StoneType::RANDOM) {
    // With no kind allowed at the cell nothing falls for this entry, as for
    // a listed id that names no kind.
    if (regulars.empty()) {
      kind = StoneType::EMPTY;
    } else {
      // Without a random generator the first allowed kind is taken.
      const int index = _random ? _random->nextInt(static_cast<int>(regulars.size())) : 0;
      kind = regulars[static_cast<std::size_t>(index)];
    }
  }
  if (_randomizeColor && _generatorContainer) {
    // Pattern 0 means the kind is not regular and keeps its colour; so does a kind for which the
    // container returns null.
    const int pattern = getPatternByStoneType(kind);
    if (pattern > 0)
      if (const StoneType* recoloured = _generatorContainer->getPatternStoneType(pattern)) kind = recoloured;
  }
  // Counted when the stone is made, whatever happens to it later.
  if (effect == StoneEffect::SWIPE) ++analytics::CategoryLevels::createdSwipesCount;

  auto stone = std::make_shared<GameStone>(kind, 0, 0, effect);
  stone->mark = data.isMark();
  stone->setLevel(data.level());
  stone->isDetermined = true;
  return stone;
}

int StoneListGenerator::getPatternByStoneType(const StoneType* stoneType) {
  const auto& regulars = StoneType::regularsTypes();
  auto found = std::find(regulars.begin(), regulars.end(), stoneType);
  // The third regular kind sits at index 2 and gives 3, which leaves 0 free for kinds not found.
  return found == regulars.end() ? 0 : static_cast<int>(found - regulars.begin()) + 1;
}

INJECT_CLASS(StoneListGenerator, "com.tramlo.vantrel.game.stoneGenerators.StoneListGenerator", nullptr,
    R"({"vars":[)"
    R"({"name":"_builderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_generatorContainer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"}]})")
    .ctor<>()
    .field("_builderDo", &StoneListGenerator::_builderDo)
    .field("_field", &StoneListGenerator::_field)
    .field("_generatorContainer", &StoneListGenerator::_generatorContainer)
    .field("_random", &StoneListGenerator::_random);

}  // namespace vantrel::game::stoneGenerators
