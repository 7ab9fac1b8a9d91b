#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/IGameTimelineAction.h"

namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class Combination;
class CombinationFinder;
class FieldTable;
class GameCell;
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

class DelayedExploderController;
class RuneController;

// Finds the matches of a cascade: every frame of a move cycle it looks at
// the stones that have just landed, and schedules a re-check of their
// matches (and the explosion of completed runes) a moment later. Locked
// during a shuffle and in the "old" mechanics mode, which runs it by hand.
class CombinationsCleanController : public foundation::Object, public timeline::IGameTimelineAction {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  static constexpr float OLD_MODE_DELAY = 0.2f;
  static constexpr float DELAY = 0.35f;

  CombinationsCleanController();
  ~CombinationsCleanController() override;

  void added() override {}
  void execute() override;
  float offset() const override { return 0; }
  bool isView() const override { return false; }
  bool lockCycle() const override { return true; }
  bool allowExecuteImmidiately() const override { return false; }

  // One step even while locked; the delayed bombs go off too. True when
  // something was scheduled to explode.
  virtual bool manualExecute();
  // The matches around the stones the current look took as landed.
  virtual void findCombinations();

  // While set the each-frame step does nothing.
  void lock(bool value) { _lock = value; }
  bool lock() const { return _lock; }
  // The timeline whose cycle the each-frame look waits for.
  timeline::GameTimeline* watched() const { return _gameTimeline; }
  bool somethingExploded() const { return _somethingExploded; }
  // Off: every each-frame look walks the board (the tests' reference).
  void useChangeCount(bool value) { _useChanges = value; }
  // The next each-frame look would be left out: no landed stone was found
  // and the board's change count has not moved since.
  bool knowsNoneLanded() const;
  int skippedLooks() const { return _skippedLooks; }
  // False when the stone cannot be the centre of a match on the table: it
  // has not two of its kind along its sides, two deep, counting none locked
  // for combinations (every walk of the finder ends at those). With `lines`
  // (wantsLines of the board's finder) one on each axis needs the stone
  // between them for a square.
  static bool mayMatch(const FieldTable* table, const GameStone& stone, bool lines);
  // The finder's rule wants two of the kind on one axis beside a single one
  // on the other.
  static bool wantsLines(CombinationFinder* finder);

 private:
  INJECT_DECLARE();

  GameField* _field = nullptr;
  RuneController* _runeController = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;
  DelayedExploderController* _delayerExploder = nullptr;
  FieldBuilderDO* _fieldBuilderDo = nullptr;
  bool _lock = false;
  bool _somethingExploded = false;
  // The look for landed stones; in the each-frame list it may rely on the
  // timeline's change count.
  void look(bool eachFrame);
  // Its walk, once a landed stone may be there: kept out of the frames
  // that return at once.
  void lookLanded(bool counted);
  void dropSelected();
  // Each landed stone's landing taken (its flag cleared, its place named),
  // and those with two of their kind beside them listed in _matchable in
  // the walk's order: the finder turns the others away. `taken`: the
  // table's pass over the flags cleared them already, listing the cells in
  // no order.
  void takeLanded(bool taken);
  // The sanitizer build's check: stops unless the pass's list is the one
  // the ordered side tests give.
  void checkTaken(bool lines);
  // takeLanded() tested each stone it lists (over the whole table).
  bool _sidesTested = false;
  // The timeline's change count when the last each-frame look found no
  // landed stone.
  bool _noneLanded = false;
  std::uint64_t _noneLandedAt = 0;
  bool _useChanges = true;
  int _skippedLooks = 0;
  // The cells of the stones the look found landed: an owner is taken only
  // of the few that may match.
  std::vector<GameCell*> _landed;
  StoneList _matchable;
  // The stones of a pass over the flags that may match, by their place in
  // the walk's order.
  std::vector<std::pair<long, GameCell*>> _matchableAt;
  CombinationList _combinations;
  CombinationList _runeCombinations;
};

}  // namespace vantrel::game::controllers
