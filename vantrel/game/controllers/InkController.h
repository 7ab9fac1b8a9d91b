#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

namespace vantrel::game {
class GameCell;
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::bossFight {
class BossFightController;
}
namespace vantrel::game::selector {
class INK_ELEMENT_STONES;
class INK_FOR_CONTROLLER;
class IStoneSelector;
}  // namespace vantrel::game::selector
namespace vantrel::game::selector::cells {
class ICellSelector;
class INK_CELLS;
}  // namespace vantrel::game::selector::cells
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// Ink left on a cell soaks into the stone standing there: after
// MOVES_BEFORE_INK_ELEMENT ink turns the cell's ink becomes a first-level ink
// element on the stone, and a first-level element grows to the second the
// same way. The level counter "ink_element" keeps ink cells plus ink
// elements; a growing total damages the boss.
class InkController : public CycleStartEndMechanicBase {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CellList = std::vector<std::shared_ptr<GameCell>>;

  static constexpr const char* INK_ELEMENT = "ink_element";
  // Counter key of destroyed ink elements.
  static constexpr const char* INK_ELEMENT_DESTROY = "ink_element_destroy";
  static constexpr int MOVES_BEFORE_INK_ELEMENT = 4;

  static selector::INK_FOR_CONTROLLER* inkSelector();
  static selector::INK_ELEMENT_STONES* inkElementSelector();
  static selector::cells::INK_CELLS* inkCellSelector();

  InkController();
  ~InkController() override;

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;

  // Recounts ink elements and ink cells of the whole board; outside the
  // set-up a growth damages the boss.
  virtual void updateInkElementsCount(bool onInitialise = false);
  // No ink on any board and none counted: updateInkElementsCount would
  // find nothing and change nothing, so a hit may skip it.
  bool countsNothing() const {
    return inkTally.held == 0 && inkElementTally.held == 0 && _inkElementCount == 0 && !_canExecute;
  }
  // The board copy's controller takes the level's state before a trial move.
  virtual void copyStateFrom(const InkController& real);
  // Ink laid elsewhere (a splash, a destroyed inkwell) adds to the total.
  virtual void addInkCount(int count);
  // Level set-up: ink under a stone that cannot take it counts from 0.
  virtual void updateInkCounter();
  // One ink turn; the cells whose ink soaked in this turn.
  virtual CellList& fillInkElements();
  // The cells' stones, filled into the list given.
  virtual StoneList& getStones(const CellList& cells, StoneList& stones) const;
  virtual StoneList& selectStones(selector::IStoneSelector* selector, StoneList& list);
  virtual CellList& selectCells(selector::cells::ICellSelector* selector, CellList& list);

  int inkElementCount() const { return _inkElementCount; }
  // The ink cells plus ink elements of the whole board, counted in one pass;
  // selectInk counts the same through the two selections (tests compare).
  int countInk() const;
  int selectInk();
  // countInk's walk, without the early answer of the tallies.
  int countInkOnBoard() const;

 protected:
  std::string internalExecuteCycleEndMechanic() override;

 private:
  INJECT_DECLARE();

  // Ink under this stone (or this column cell) does not soak.
  static bool blocksInk(const GameCell& cell, const GameStone& stone, bool cycleTurn);

  core::controllers::bossFight::BossFightController* _bossFight = nullptr;
  LevelCounter* _counter = nullptr;
  GameField* _field = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  StoneList _tempStones;
  CellList _tempCells;
  CellList _soaked;
  // The soaked cells and their stones, as the cycle end's actions take them.
  std::vector<GameCell*> _soakedCells;
  StoneList _soakedStones;
  int _inkElementCount = 0;
  bool _breakOnSpawn = false;
};

}  // namespace vantrel::game::controllers
