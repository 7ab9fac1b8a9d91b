#pragma once
#include <utility>
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/LevelCounterSlot.h"
#include "vantrel/game/stoneGenerators/IStoneGenerator.h"

namespace vantrel::dataSourcesObjs {
class ParsedStoneDataSource;
}
namespace vantrel::game {
class GameField;
class GameStone;
class LevelCompleteController;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class RandomGenerator;
}

namespace vantrel::game::stoneGenerators {

// The last-move assist: once no moves are left and the level is not won,
// the next refill drops three to five stones of one regular kind that
// continue a row or a column of that kind already on the board.
class BonusGenerator final : public foundation::Object, public IStoneGenerator {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using StoneList = std::vector<StonePtr>;
  using EntryList = std::vector<std::shared_ptr<dataSourcesObjs::ParsedStoneDataSource>>;
  // Column -> holes in it, in column order. A board's room is made with it:
  // the assist runs inside a move.
  using ColumnCounts = std::vector<std::pair<int, int>>;

  static inline int MAX_DROPPED = 5;
  static inline int MIN_DROPPED = 3;

  BonusGenerator();
  ~BonusGenerator() override;

  void dispose() override;
  void reset() override {}
  // Keeps the regular kinds of the balance list in order, duplicates too.
  virtual void initialize(const EntryList& stones);
  // "bonusMoves" lets the assist run once more when the bought moves run out.
  virtual void applyBoosterHandler(foundation::events::Event& event);
  // A stone of the assist's kind for the spawning cell, or null. Inline:
  // every spawn asks, and while moves are left the answer is null at once.
  virtual StonePtr next(int x, int y) {
    if (!_field) return nullptr;
    // The spent assist first: it is the cheapest refusal.
    if (_maxDropped >= 1 && _dropped >= _maxDropped) return nullptr;
    const std::shared_ptr<LevelCounter>& counter = _field->getCounter();
    if (counter && _hasMoves.get(*counter, LevelCounter::HAS_MOVES) - _moveCount.get(*counter, LevelCounter::MOVE_COUNT) >= 1)
      return nullptr;
    return nextOnceOut(x, y);
  }
  // The kind that continues a line of the holes; null when the balance has
  // no regular kind.
  virtual const StoneType* getStoneType(const StoneList& holes);
  virtual const StoneType* getHorizontal(const ColumnCounts& counts);
  virtual const StoneType* getVertical(ColumnCounts& counts);
  // Top row first.
  virtual int stonesSort(const StonePtr& a, const StonePtr& b);

  const std::vector<const StoneType*>& stoneTypes() const { return _stoneTypes; }
  const StoneType* selectedType() const { return _selectedType; }
  int dropped() const { return _dropped; }
  int maxDropped() const { return _maxDropped; }

 protected:
  // Level services, owned by the level's context.
  GameField* _field = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  LevelCompleteController* _lCController = nullptr;
  generators::RandomGenerator* _random = nullptr;
  std::vector<const StoneType*> _stoneTypes;
  const StoneType* _selectedType = nullptr;
  int _dropped = 0;
  int _maxDropped = 0;

 private:
  INJECT_DECLARE();

  // The first hole of column x from row 1 down, and the regular stone of a
  // balance kind beside it at column x + side.
  const StoneType* besideFirstHole(int x, int side);
  // next once no moves are left.
  StonePtr nextOnceOut(int x, int y);
  bool listed(const StoneType* kind) const;
  foundation::events::EventListener boosterListener();

  bool _listening = false;
  // Reused selections; the assist runs on refills. A board's lists come
  // from the last board's spares.
  struct SpareTag;
  using Spares = foundation::memory::SpareVectors<StonePtr, SpareTag>;
  StoneList _holes;
  StoneList _column;
  ColumnCounts _counts;
  // Read on every spawn.
  LevelCounterSlot _hasMoves;
  LevelCounterSlot _moveCount;
};

}  // namespace vantrel::game::stoneGenerators
