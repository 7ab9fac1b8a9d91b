#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class BonusProcessor;
class Exploder;
class Explosion;
class GameCell;
class GameField;
class GameStone;
class LevelCompleteController;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
class BossFightController;
}  // namespace vantrel::game::core::controllers::bossFight
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

class FlowerController;

// Mirror cells: a stone on a free mirror cell that serves an unfinished goal
// is marked `mirrored`; when it explodes a copy explodes with it on the same
// cell, so it counts twice. A stone of one level mirrors once.
class MirrorController : public foundation::Object {
 public:
  using GoalList = std::vector<std::shared_ptr<requirements::LevelRequirement>>;
  // Goal types that never make a stone mirrored.
  static constexpr std::string_view NO_AVAILABLE[] = {"cell_color", "moves", "rune"};

  MirrorController();
  ~MirrorController() override;

  // Reads the mirror cells of the board; again after cells have moved.
  virtual void setupSource();
  // The board copy's controller takes the level's state before a trial
  // move: the same mirror cells (moved with conveyors and platforms), as the
  // copy's own cells.
  virtual void copyStateFrom(const MirrorController& real);
  // Every stone of the board, column by column.
  virtual void updateMirrorStones();
  // The stones on mirror cells, after goals changed.
  virtual void updateMirrors();
  // Every stone of the board when the level has mirrors (after a shuffle).
  virtual void updateAllStones();
  // Recomputes the stone's mark; with updateView a view refresh is scheduled
  // once the set-up is done.
  virtual void updateStone(GameStone& stone, bool updateView = true);
  // Marks both stones of a bonus pair against the free mirror cell under one.
  virtual void superComboStones(GameStone* stone1, GameStone* stone2);
  // Does nothing while !canExecute(): the exploder skips the call then.
  virtual void update(Explosion& explosion);
  virtual bool mirrorAvailable(GameStone& stone, GameCell& cell);
  // No blocker on the stone nor on the cell.
  virtual bool blockerCheck(const GameStone& stone, const GameCell& cell) const;
  // Water and inkwells never stand on a mirror.
  virtual bool notAvailadleStayOnMirror(const GameStone& stone) const;
  virtual bool isStoneGoal(GameStone& stone);
  virtual bool stoneGoalReq(const GoalList& requirements, GameStone& stone);
  virtual void updateProcessor(Explosion& explosion);

  bool canExecute() const { return _canExecute; }
  // The mirror cells, column by column.
  const std::vector<GameCell*>& mirrors() const { return _mirrors; }

 protected:
  GameCell* mirrorAt(int x, int y) const;

  GameField* _field = nullptr;
  BonusProcessor* _bonusProcessor = nullptr;
  LevelCompleteController* _lCController = nullptr;
  core::controllers::bossFight::BossFightController* _bossFight = nullptr;
  core::controllers::bossFight::BossAIController* _bossAI = nullptr;
  FieldBuilderDO* _builderDO = nullptr;
  FlowerController* _flowerController = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;
  Exploder* _exploder = nullptr;

  std::vector<GameCell*> _mirrors;
  // Each mirror cell at x + y * _width; null elsewhere.
  std::vector<GameCell*> _cells;
  int _width = 0;
  int _height = 0;
  bool _canExecute = false;
  bool _setupComplete = false;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::controllers
