#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class Direction;
class Explosion;
class GameCell;
class GameField;
class GameStone;
class LevelCounter;
class ScoreController;
}  // namespace vantrel::game
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::core::controllers::column {

// Standing columns over lines of cells: explosions hit the column instead of
// its cells, one hit per chain, and a standing column shields the stones
// behind it from line, bomb, cross and roll waves. At no health it falls.
class ColumnController : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  static constexpr float DESTROY_DELAY = 0.3f;
  static constexpr std::size_t EXPLOSIONS_ROOM = 32;

  ColumnController();
  ~ColumnController() override;

  // The straight direction (by signs) from the column's first area position
  // to the base cell; TOP for an empty area, none for a step that is not straight.
  static const Direction* getDirection(const GameCell* cell);

  virtual void setupSource();
  virtual bool availableExplode(GameCell* cell, GameStone& stone);
  // False while !hasColumns(): the exploder asks that first.
  virtual bool stopExplosion(Explosion& explosion);
  virtual bool stopWave(Explosion& explosion);
  virtual bool checkExplsionRules(GameCell* cell, Explosion& explosion);
  static std::shared_ptr<Explosion> recursiveParentExplosion(std::shared_ptr<Explosion> explosion);
  // Does nothing while !hasColumns(): the exploder skips the call then.
  virtual void update(Explosion& explosion);
  virtual void updateType(GameStone& stone);
  virtual bool availableStone(const GameStone& stone) const;
  virtual void findColumn(Explosion* explosion, StoneList& list);
  virtual void addColumnStones(Explosion& explosion, StoneList& list);

  bool hasColumns() const { return _columns; }
  const std::vector<GameCell*>& columnCells() const { return _columnCells; }

 private:
  INJECT_DECLARE();

  GameCell* cellOf(const GameStone& stone) const;

  GameField* _field = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  LevelCounter* _counter = nullptr;
  ScoreController* _scoreController = nullptr;
  std::vector<GameCell*> _columnCells;
  bool _columns = false;
};

}  // namespace vantrel::game::core::controllers::column
