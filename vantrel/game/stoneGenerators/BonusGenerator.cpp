/*
 * Hands out a short run of stones of one kind once the moves have run out. The inline next refuses
 * spawns while moves are left and passes the others to nextOnceOut, which measures the holes,
 * picks a kind through getStoneType and then gives one stone a call until _dropped reaches
 * _maxDropped. A set _selectedType marks that kind and count are settled; applyBoosterHandler
 * clears it to allow another run. initialize has to come first, because it fills the list of
 * permitted kinds and starts the listening that dispose ends.
 */
#include "vantrel/game/stoneGenerators/BonusGenerator.h"

#include <algorithm>

#include "foundation/Callback.h"
#include "foundation/events/Event.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/EMPTY_STONES.h"
#include "vantrel/game/selector/FOR_BONUS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stones/StoneInfo.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::stoneGenerators {

namespace {

constexpr const char* BONUS_MOVES = "bonusMoves";
constexpr std::size_t COLUMNS_ROOM = 16;
// A 12x12 board's stones.
constexpr std::size_t LIST_ROOM = 144;

selector::EMPTY_STONES& emptyStones() {
  static selector::EMPTY_STONES instance;
  return instance;
}

selector::FOR_BONUS& forBonus() {
  static selector::FOR_BONUS instance;
  return instance;
}

// Lets sortArray order stones by the owner's stonesSort. It keeps only a reference, so it must not
// outlive the generator.
class RowSorter : public vantrel::misc::sort::ISorter<GameStonePtr> {
 public:
  explicit RowSorter(BonusGenerator& owner) : _owner(owner) {}
  int compare(const GameStonePtr& a, const GameStonePtr& b) override { return _owner.stonesSort(a, b); }

 private:
  BonusGenerator& _owner;
};

}  // namespace

BonusGenerator::BonusGenerator() : _holes(Spares::take()), _column(Spares::take()) {
  // A column each, for the widest boards.
  _counts.reserve(COLUMNS_ROOM);
  // Every hole of a board at once, taken now rather than at the first
  // refill of a move (a spare keeps it).
  if (_holes.capacity() < LIST_ROOM) _holes.reserve(LIST_ROOM);
  if (_column.capacity() < LIST_ROOM) _column.reserve(LIST_ROOM);
}

// Built from the same object and method for adding and for removing, so that dispose can name the
// listener initialize added.
foundation::events::EventListener BonusGenerator::boosterListener() {
  return foundation::events::EventListener(this, &BonusGenerator::applyBoosterHandler);
}
// Returns the two lists the constructor took, so that a later generator can start with their room
// already made.
BonusGenerator::~BonusGenerator() {
  Spares::give(_holes);
  Spares::give(_column);
}

void BonusGenerator::dispose() {
  if (_ed && _listening) _ed->removeEventListener(graphics::M3GameEvent::APPLY_BOOSTER, boosterListener());
  _listening = false;
}

// May be called again: the kinds are replaced, and _listening prevents a second subscription. Only
// raw pointers are kept, so the kinds must outlive their use here.
void BonusGenerator::initialize(const EntryList& stones) {
  _stoneTypes.clear();
  for (const auto& entry : stones)
    if (entry && entry->type && entry->type->regular) _stoneTypes.push_back(entry->type);
  if (_ed && !_listening) {
    _ed->addEventListener(graphics::M3GameEvent::APPLY_BOOSTER, boosterListener());
    _listening = true;
  }
}

void BonusGenerator::applyBoosterHandler(foundation::events::Event& event) {
  auto* gameEvent = dynamic_cast<graphics::M3GameEvent*>(&event);
  if (!gameEvent || gameEvent->data().toString() != BONUS_MOVES) return;
  // Clearing the kind forces a new measurement at the next spawn. The old _maxDropped can stay:
  // after a run of 4, next refuses because 4 >= 4, but with _dropped back at 0 it lets the spawn
  // through.
  _selectedType = nullptr;
  _dropped = 0;
}

BonusGenerator::StonePtr BonusGenerator::nextOnceOut(int x, int y) {
  if (_lCController && _lCController->getStatus() == 1) return nullptr;
  // Kind and count are settled together by one spawn and then hold for the run, so holes filled
  // meanwhile do not shorten it.
  if (!_selectedType) {
    _holes.clear();
    _field->selectStones(&emptyStones(), selector::SelectType::ALL_FIELD, nullptr, _holes);
    // With the default limits, 9 holes are cut to 5 and 4 stay 4, while 2 stay 2 and fall under
    // MIN_DROPPED, so no stone is given.
    _maxDropped = std::min(static_cast<int>(_holes.size()), MAX_DROPPED);
    _selectedType = getStoneType(_holes);
    _holes.clear();
  }
  if (_maxDropped < MIN_DROPPED) return nullptr;
  // A balance without regular kinds has nothing to assist with.
  if (!_selectedType) return nullptr;
  ++_dropped;
  auto stone = foundation::memory::makeRecycled<GameStone>(_selectedType, x, y);
  stone->setGeneratorPositon(x, y);
  return stone;
}

// Counts holes per column in a sorted vector: holes at columns 5, 3, 5 become (3, 1), (5, 2). The
// row is tried first because getVertical uses up the counts.
const StoneType* BonusGenerator::getStoneType(const StoneList& holes) {
  ColumnCounts& counts = _counts;
  counts.clear();
  for (const StonePtr& hole : holes) {
    if (!hole) continue;
    const int x = hole->posX();
    const auto at = std::lower_bound(counts.begin(), counts.end(), x,
                                     [](const std::pair<int, int>& entry, int column) { return entry.first < column; });
    if (at != counts.end() && at->first == x)
      ++at->second;
    else
      counts.insert(at, {x, 1});
  }
  if (const StoneType* kind = getHorizontal(counts)) return kind;
  return getVertical(counts);
}

// Applies only when no column has more than one hole. Holes in columns 3, 4 and 5 look at column 2
// first, then at column 6.
const StoneType* BonusGenerator::getHorizontal(const ColumnCounts& counts) {
  if (counts.empty()) return nullptr;
  for (const auto& [column, count] : counts)
    if (count != 1) return nullptr;
  const int left = counts.begin()->first;
  const int right = counts.rbegin()->first;
  if (const StoneType* kind = besideFirstHole(left, -1)) return kind;
  return besideFirstHole(right, 1);
}

const StoneType* BonusGenerator::besideFirstHole(int x, int side) {
  _column.clear();
  const selector::Area area(x, 1, x + 1, _field->height());
  _field->selectStones(&emptyStones(), selector::SelectType::ACTIVE_FIELD, &area, _column);
  if (_column.empty()) return nullptr;
  // The row is read before the list is emptied, since emptying it drops the references to the
  // holes.
  const int row = _column.front()->posY();
  _column.clear();
  const GameStonePtr& stone = _field->getStone(x + side, row);
  if (!stone) return nullptr;
  const StoneType* kind = stone->stoneType();
  return kind && kind->regular && listed(kind) ? kind : nullptr;
}

// Tries columns from the most holes to the fewest until one has stones to offer: with (2, 3), (4,
// 3), (5, 1) the order is 4, 2, 5. Only that column is searched; if none of its kinds is listed,
// the choice falls to the random draw below.
const StoneType* BonusGenerator::getVertical(ColumnCounts& counts) {
  _column.clear();
  while (!counts.empty()) {
    auto deepest = counts.begin();
    // On equal depth the column met last, the rightmost, wins.
    for (auto it = counts.begin(); it != counts.end(); ++it)
      if (it->second >= deepest->second) deepest = it;
    // The column number is copied first, because erase invalidates the iterator.
    const int x = deepest->first;
    counts.erase(deepest);
    const selector::Area area(x, 1, x + 1, _field->height());
    _field->selectStones(&forBonus(), selector::SelectType::ACTIVE_FIELD, &area, _column);
    if (!_column.empty()) break;
  }
  if (!_column.empty()) {
    RowSorter sorter(*this);
    // Sorting puts the topmost stone first, so the highest one of a listed kind decides.
    vantrel::misc::ArrayUtils::sortArray(_column, sorter);
    for (const StonePtr& stone : _column) {
      const StoneType* kind = stone->stoneType();
      if (listed(kind)) {
        _column.clear();
        return kind;
      }
    }
    _column.clear();
  }
  if (_stoneTypes.empty()) return nullptr;
  // Reached only when the board itself decides nothing. Duplicates count in the draw: a list of A,
  // A, B gives A two of the three places.
  const int index = _random ? _random->nextInt(static_cast<int>(_stoneTypes.size())) : 0;
  return _stoneTypes[static_cast<std::size_t>(index)];
}

int BonusGenerator::stonesSort(const StonePtr& a, const StonePtr& b) {
  if (a->posY() > b->posY()) return 1;
  if (a->posY() < b->posY()) return -1;
  return 0;
}

// A null kind is never found, because initialize skips entries without a type; getVertical relies
// on this and passes kinds unchecked.
bool BonusGenerator::listed(const StoneType* kind) const {
  return std::find(_stoneTypes.begin(), _stoneTypes.end(), kind) != _stoneTypes.end();
}

INJECT_CLASS(BonusGenerator, "com.tramlo.vantrel.game.stoneGenerators.BonusGenerator", nullptr,
    R"({"vars":[)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_lCController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"}]})")
    .ctor<>()
    .field("_field", &BonusGenerator::_field)
    .field("_ed", &BonusGenerator::_ed)
    .field("_lCController", &BonusGenerator::_lCController)
    .field("_random", &BonusGenerator::_random);

}  // namespace vantrel::game::stoneGenerators
