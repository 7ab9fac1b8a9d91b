#pragma once
#include <cstddef>
#include <memory>

#include "foundation/geom/Point.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameCell;
class GameField;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions::view {

// Shows a motion stone rising from the exit portal and opens the entry of
// that portal pair for the next stone (that part is play: it runs whether or
// not the stones have views).
class MotionPortalOutAction : public BaseActionView {
 public:
  MotionPortalOutAction(std::shared_ptr<GameStone> motionStone, std::shared_ptr<GameStone> nextStone,
                        foundation::geom::Point margin, GameField* field);
  ~MotionPortalOutAction() override;

  void execute() override;
  bool lockCycle() const override;
  // The entry that belongs to a portal exit: the last cell of the board's
  // selection order that is a portal entry of the exit's motion id; none
  // when the exit has none.
  GameCell* getPortalIn(const GameCell* portalOut) const;
  // Room for the entries of a board with this many motion cells, taken
  // with the board.
  static void keepRoom(std::size_t cells);
  const foundation::geom::Point& margin() const { return _margin; }

 private:
  std::shared_ptr<GameStone> _motionStone;
  std::shared_ptr<GameStone> _nextStone;
  foundation::geom::Point _margin;
  GameField* _field;
};

}  // namespace vantrel::game::timeline::actions::view
