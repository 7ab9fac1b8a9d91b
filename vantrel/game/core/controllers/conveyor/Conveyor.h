/*
 * Keeps a belt's fixed layout apart from its working lists for a move. Path, cells and portals are
 * filled when the belt is built; stones and cell copies are filled before a move and dropped by
 * reset. Cells and directions are plain pointers that the belt does not delete.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Direction;
class GameCell;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::data {
class Position;
}
namespace vantrel::game::stonesComponents {
class ConveyorData;
}

namespace vantrel::game::core::controllers::conveyor {

// One belt of cells along a closed path. The board owns the cells.
class Conveyor : public foundation::Object {
 public:
  using PositionList = std::vector<std::shared_ptr<data::Position>>;

  Conveyor(GameCell* cell, std::shared_ptr<stonesComponents::ConveyorData> data);
  ~Conveyor() override;

  virtual void addUnion(GameCell* cell);
  virtual void addPortalIn(GameCell* cell, const Direction* direction);
  virtual void addPortalOut(GameCell* cell, const Direction* direction);
  virtual void reset();
  virtual void addStone(std::shared_ptr<GameStone> stone);
  virtual void addCloneCell(std::shared_ptr<GameCell> cell);
  virtual const Direction* getPortalInDirection(GameCell* cell) const;
  virtual const Direction* getPortalOutDirection(GameCell* cell) const;

  GameCell* cell() const { return _cell; }
  const std::vector<GameCell*>& union_() const { return _union; }
  const PositionList& path() const { return _path; }
  const std::shared_ptr<stonesComponents::ConveyorData>& data() const { return _data; }
  const std::vector<std::shared_ptr<GameStone>>& stones() const { return _stones; }
  const std::vector<std::shared_ptr<GameCell>>& cloneCells() const { return _cloneCells; }
  std::size_t portalsOut() const { return _portalsOut.size(); }

  std::string key;
  // Number of cells travelled on the route computed last; fillMovePath writes it as speed times
  // the checker's steps.
  int steps = 0;

 protected:
  std::shared_ptr<stonesComponents::ConveyorData> _data;
  GameCell* _cell;
  // Runs parallel to _path once the belt is built: entry i is the board cell at path position i.
  std::vector<GameCell*> _union;
  PositionList _path;
  // Shared ownership keeps a stone alive while another takes its place on the board. Entry i
  // belongs with _cloneCells[i] and _union[i].
  std::vector<std::shared_ptr<GameStone>> _stones;
  std::vector<std::shared_ptr<GameCell>> _cloneCells;
  // Few portals per belt: lists keep the order they were named in.
  std::vector<std::pair<GameCell*, const Direction*>> _portalsIn;
  std::vector<std::pair<GameCell*, const Direction*>> _portalsOut;
};

}  // namespace vantrel::game::core::controllers::conveyor
