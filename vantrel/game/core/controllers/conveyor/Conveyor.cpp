/*
 * Holds one belt's path and what a move of it needs: the cells in path order, the portal mouths,
 * and the stones and cell copies gathered while the belt is shifted. The controller fills cells
 * and portals once at build time; for a move it adds stones and copies, reads them back and calls
 * reset.
 */
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"

#include "foundation/NumberText.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"

namespace vantrel::game::core::controllers::conveyor {

Conveyor::Conveyor(GameCell* cell, std::shared_ptr<stonesComponents::ConveyorData> data)
    : _data(std::move(data)), _cell(cell) {
  // The key only names level counters; it is not part of play.
  key = std::to_string(_data ? _data->id : 0) + "_" +
        foundation::numberToString(vantrel::misc::GlobalRandom::fraction());
  // The head cell comes first, so a record with three path positions gives a belt path of four.
  if (_cell) _path.push_back(std::make_shared<data::Position>(_cell->posX(), _cell->posY()));
  if (_data)
    for (const auto& position : _data->path) _path.push_back(position);
  // A move carries every belt cell's stone and a copy of the cell.
  _stones.reserve(_path.size());
  _cloneCells.reserve(_path.size());
}

Conveyor::~Conveyor() = default;

void Conveyor::addUnion(GameCell* cell) { _union.push_back(cell); }

void Conveyor::addPortalIn(GameCell* cell, const Direction* direction) { _portalsIn.emplace_back(cell, direction); }

void Conveyor::addPortalOut(GameCell* cell, const Direction* direction) { _portalsOut.emplace_back(cell, direction); }

// Clearing keeps the capacity reserved in the constructor, so the next move adds without growing.
void Conveyor::reset() {
  _stones.clear();
  _cloneCells.clear();
}

void Conveyor::addStone(std::shared_ptr<GameStone> stone) { _stones.push_back(std::move(stone)); }

void Conveyor::addCloneCell(std::shared_ptr<GameCell> cell) { _cloneCells.push_back(std::move(cell)); }

// Null means the cell is no entry portal; fillMovePath stores that answer as it is.
const Direction* Conveyor::getPortalInDirection(GameCell* cell) const {
  for (const auto& [portal, direction] : _portalsIn)
    if (portal == cell) return direction;
  return nullptr;
}

const Direction* Conveyor::getPortalOutDirection(GameCell* cell) const {
  for (const auto& [portal, direction] : _portalsOut)
    if (portal == cell) return direction;
  return nullptr;
}

}  // namespace vantrel::game::core::controllers::conveyor
