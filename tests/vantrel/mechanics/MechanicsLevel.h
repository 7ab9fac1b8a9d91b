#pragma once
// A level built by the board builder from rows of characters (see
// buildertest::RowsLevelSource) with extra cell keys on chosen cells, so the
// mechanics' cell data is read the way a level file gives it.
//   MechanicsLevel level({"????", "????"}, {{0, 0, Value::map({{"motionData", ...}})}});
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "vantrel/builder/BuilderFixture.h"
#include "vantrel/cycle/CycleFixture.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/support/BuiltLevel.h"

namespace mechanicstest {

using namespace vantrel::game;
using foundation::Value;

// Extra level-cell keys for the cell at (x, y).
struct CellKeys {
  int x;
  int y;
  Value keys;
};

inline Value positions(std::initializer_list<std::pair<int, int>> list) {
  Value out = Value::array();
  for (auto [x, y] : list) out.push(Value::map({{"x", x}, {"y", y}}));
  return out;
}

struct MechanicsLevel : buildertest::BuiltLevel {
  using Prepare = std::function<void(vantrel::FieldBuilderDO&, LevelSource&)>;

  MechanicsLevel(std::initializer_list<std::string> rows, std::vector<CellKeys> cells,
                 std::vector<Value> goals = {}, const Prepare& prepare = nullptr)
      : BuiltLevel(rows) {
    for (const auto& record : *wiring.input->levelSource->src())
      for (const CellKeys& extra : cells)
        if (record->posX == extra.x && record->posY == extra.y)
          for (const auto& [key, value] : extra.keys.asMap()) record->cfg.set(key, value);
    auto& i = *wiring.injector;
    i.map<AbstractStonePathfinder>().toSingleton<StepStonePathFinder>();
    i.map<controllers::ChestController>().toType<cycletest::WaitingChest>();
    i.map<core::controllers::bossFight::BossAIController>().toType<cycletest::Opponent>();
    int id = 0;
    for (const Value& goal : goals) {
      auto requirement = std::make_shared<requirements::LevelRequirement>(goal);
      requirement->uniqueID = "goal" + std::to_string(++id);
      wiring.input->requirements.push_back(requirement);
    }
    if (prepare) prepare(*wiring.input, *wiring.input->levelSource);
    build();
  }

  GameStone* stone(int x, int y) const { return field->getStone(x, y).get(); }
};

}  // namespace mechanicstest
