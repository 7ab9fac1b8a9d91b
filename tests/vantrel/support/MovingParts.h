#pragma once
// Helpers for the tests of the mechanics that move parts of the board
// (conveyors, platforms, swap blocks) over mechtest::Level.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Value.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/support/MechanicsLevel.h"

namespace mechtest {

using Positions = std::vector<std::pair<int, int>>;

inline Value positions(const Positions& list) {
  Value out = Value::array();
  for (auto [x, y] : list) out.push(Value::map({{"x", x}, {"y", y}}));
  return out;
}

// A level-cell key for the record at (x, y).
struct CellKey {
  int x;
  int y;
  std::string key;
  Value value;
};

// A set-up for mechtest::Level that adds the keys to the level's records.
inline auto withKeys(std::vector<CellKey> keys) {
  return [keys = std::move(keys)](vantrel::FieldBuilderDO& input) {
    for (const auto& record : *input.levelSource->src())
      for (const CellKey& extra : keys)
        if (record->posX == extra.x && record->posY == extra.y) record->cfg.set(extra.key, extra.value);
  };
}

// The position of each cell of a list, as "[x,y]" joined.
template <class Cells>
std::string where(const Cells& cells) {
  std::string out;
  for (const auto& cell : cells) out += "[" + std::to_string(cell->posX()) + "," + std::to_string(cell->posY()) + "]";
  return out;
}

// The level's fall spawn points and those a finder made afresh finds on the
// board as it stands now, each as sorted "[x,y]" texts.
inline std::pair<std::vector<std::string>, std::vector<std::string>> spawnPlaces(Level& level) {
  auto sorted = [](const AbstractStonePathfinder::CellList& cells) {
    std::vector<std::string> out;
    for (const auto& cell : cells) out.push_back(where(std::vector<GameCell*>{cell.get()}));
    std::sort(out.begin(), out.end());
    return out;
  };
  auto fresh = std::make_shared<StepStonePathFinder>();
  level.wiring.injector->injectInto(fresh);
  fresh->setField(level.field.get());
  fresh->findSpawnPoint();
  return {sorted(level.field->stoneFallController()->getSpawnCells()), sorted(fresh->getSpawnCells())};
}

// The mirror cells and mirrored stones the level's mirror controller holds,
// and those a controller made afresh finds on the board as it stands now,
// each as sorted "[x,y]" texts (mirrored stones marked with a leading "m").
inline std::pair<std::vector<std::string>, std::vector<std::string>> mirrorPlaces(Level& level) {
  auto read = [&](const controllers::MirrorController& mirrors) {
    std::vector<std::string> out;
    for (GameCell* cell : mirrors.mirrors()) out.push_back(where(std::vector<GameCell*>{cell}));
    for (int x = 0; x < level.field->width(); ++x)
      for (int y = 0; y < level.field->height(); ++y)
        if (const GameStonePtr& stone = level.field->getStone(x, y); stone && stone->mirrored)
          out.push_back("m" + where(std::vector<GameStone*>{stone.get()}));
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> kept = read(*level.get<controllers::MirrorController>());
  auto fresh = std::make_shared<controllers::MirrorController>();
  level.wiring.injector->injectInto(fresh);
  fresh->setupSource();
  return {kept, read(*fresh)};
}

// The climb cells the level's climber controller maps, and those a controller
// made afresh maps on the board as it stands now, as sorted "[x,y][x,y]"
// texts (a cell, then the climb cell it reads).
inline std::pair<std::vector<std::string>, std::vector<std::string>> climbPlaces(Level& level) {
  auto read = [](const controllers::ClimbController& climbers) {
    std::vector<std::string> out;
    for (const auto& [cell, climbCell] : climbers.cells())
      out.push_back(where(std::vector<GameCell*>{cell}) + where(std::vector<GameCell*>{climbCell}));
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> kept = read(*level.get<controllers::ClimbController>());
  auto fresh = std::make_shared<controllers::ClimbController>();
  level.wiring.injector->injectInto(fresh);
  fresh->setupSource();
  return {kept, read(*fresh)};
}

}  // namespace mechtest
