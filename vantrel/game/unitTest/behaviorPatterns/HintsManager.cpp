#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

#include "foundation/memory/SpareVectors.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventPhase.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/memory/Recycler.h"
#include "foundation/misc/GlobalRandom.h"
#include "foundation/misc/sort/SortOrder.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/domain/BehaviorData.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/controllers/ShuffleController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/actions/AnaliseCombinationAction.h"
#include "vantrel/game/timeline/actions/view/ToggleHintsLayerAction.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/CombinationData.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/AntiColorCellsBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/BarriersBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/BonusCreateBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/BonusesMergeBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/BottomBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/ChestBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/ColorCellsBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/HornBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/InkwellBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/KeysBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/MarkBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/Radius2Behavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/Radius3Behavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/RandomBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/SpecialDropBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/SuperComboBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/misc/sort/PrioritedCombinationSorter.h"
#include "vantrel/misc/sort/TypeCombinationCheckerWeightSorter.h"

namespace vantrel::game::unitTest::behaviorPatterns {

using namespace typeCheckers;

namespace {

constexpr const char* CHANNEL = "HintsManager";

// Whether the table holds a stone where it stands, read off the grid: the
// analysis asks it of every candidate's stones, and getCell's range test
// and guarded empty default would cost more than the test.
class StandingStones {
 public:
  explicit StandingStones(const FieldTable& table) {
    const FieldTable::Cells* cells = table.cells();
    if (!cells || cells->width() <= 0 || cells->height() <= 0) return;
    _grid = &cells->getItemFast(0, 0);
    _width = static_cast<unsigned>(cells->width());
    _height = static_cast<unsigned>(cells->height());
  }
  // The cell's owner of the stone, or null when it does not stand there.
  const GameStonePtr* owner(const GameStone& stone) const {
    std::size_t place = 0;
    return owner(stone, place);
  }
  // The same, with the place's index on the grid.
  const GameStonePtr* owner(const GameStone& stone, std::size_t& place) const {
    return placeOf(stone, place) ? ownerAt(place, stone) : nullptr;
  }
  // The grid's index of the place the stone names; false off the grid.
  bool placeOf(const GameStone& stone, std::size_t& place) const {
    const auto x = static_cast<unsigned>(stone.posX());
    const auto y = static_cast<unsigned>(stone.posY());
    place = x + static_cast<std::size_t>(y) * _width;
    return x < _width && y < _height;
  }
  // The owner at a place of the grid, when the stone stands there.
  const GameStonePtr* ownerAt(std::size_t place, const GameStone& stone) const {
    const GameCell* cell = _grid[place].get();
    if (cell == nullptr || cell->isNull || cell->getStone().get() != &stone) return nullptr;
    return &cell->getStone();
  }
  std::size_t places() const { return static_cast<std::size_t>(_width) * _height; }

 private:
  const GameCellPtr* _grid = nullptr;
  unsigned _width = 0;
  unsigned _height = 0;
};

}  // namespace

static_assert(TypeCombinationChecker::FILED_ROOM == static_cast<std::size_t>(HintsManager::MAXIMUM_COMBINATIONS));

namespace {
// The candidate lists' room and the candidates' stones, handed from a
// board's hints to the next one's.
struct HintListsTag;
struct CandidateStonesTag;
using SpareHintLists = foundation::memory::SpareVectors<std::shared_ptr<Combination>, HintListsTag>;
using SpareCandidateStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, CandidateStonesTag>;
// The held places' marks and lists, handed on the same way.
struct PlaceMarksTag;
using SparePlaceMarks = foundation::memory::SpareVectors<std::uint32_t, PlaceMarksTag>;
constexpr std::size_t CANDIDATE_STONES_ROOM = SpareCandidateStones::MAX_CAPACITY;
}  // namespace

HintsManager::HintsManager()
    : dispatcher(std::make_shared<foundation::events::EventDispatcher>()),
      _candidateStones(SpareCandidateStones::take()),
      _heldAt(SpareCandidateStones::take()),
      _placeMarks(SparePlaceMarks::take()),
      _sortKeys(foundation::memory::SpareVectors<SortKey, HintsManager>::take()),
      _done(std::make_unique<graphics::M3GameEvent>(COMBINATION_ANALIZE_COMPLETE)) {}

HintsManager::~HintsManager() {
  // The last analysis's list goes round too: otherwise each board's hints
  // would take one more list than they give back.
  SpareHintLists::give(_combinations);
  for (std::size_t i = 0; i < _spareCount; ++i) SpareHintLists::give(_spareLists[i]);
  SpareCandidateStones::give(_candidateStones);
  SpareCandidateStones::give(_heldAt);
  SparePlaceMarks::give(_placeMarks);
  foundation::memory::SpareVectors<SortKey, HintsManager>::give(_sortKeys);
}

bool HintsManager::doExecuteCycleEnd(const std::string& reason, int levelState) {
  return reason == timeline::ICycleEndController::CASCADE_END &&
         CycleStartEndMechanicBase::doExecuteCycleEnd(reason, levelState);
}

bool HintsManager::doExecuteCycleStart(int, int) { return true; }

void HintsManager::executeCycleStartMechanic() {
  CycleStartEndMechanicBase::executeCycleStartMechanic();
  stopAnalyzeCombinations();
  if (_gameTimeline != nullptr)
    _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::ToggleHintsLayerAction>(false, false), 0);
}

std::string HintsManager::internalExecuteCycleEndMechanic() {
  if (_field != nullptr && _field->player) {
    stopAnalyzeCombinations();
    startAnalysisAndShow();
  }
  return "NONE";
}

bool HintsManager::doExecuteGameStart() { return _gameTimeline != nullptr && !_gameTimeline->cycleStarted(); }

void HintsManager::executeGameStartMechanic() { startAnalysisAndShow(); }

void HintsManager::startAnalysisAndShow() {
  startAnalyzeCombinations();
  if (_gameTimeline != nullptr)
    _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::ToggleHintsLayerAction>(true, false), 0);
}

void HintsManager::initilize() {
  if (_initialised) return;
  _initialised = true;
  cloneField();
  GameField* copy = _cloneGameBulder ? _cloneGameBulder->getField() : nullptr;
  _goalUtils = std::make_shared<GoalPriorityUtils>(_field, copy, _LCController, _bonusCollector, getRequirements());
  _linkedCopy = copy;
  addChecker(std::make_shared<ColorCellsBehavior>(), 1);
  addChecker(std::make_shared<AntiColorCellsBehavior>(), 16);
  addChecker(std::make_shared<BonusesMergeBehavior>(), 2);
  addChecker(std::make_shared<MarkBehavior>(), 3);
  addChecker(std::make_shared<SpecialDropBehavior>(), 4);
  addChecker(std::make_shared<SuperComboBehavior>(), 5);
  addChecker(std::make_shared<ChestBehavior>(), 6);
  addChecker(std::make_shared<HornBehavior>(), 7);
  addChecker(std::make_shared<InkwellBehavior>(), 8);
  addChecker(std::make_shared<BottomBehavior>(), 9);
  addChecker(std::make_shared<BonusCreateBehavior>(_bonusCollector), 10);
  addChecker(std::make_shared<KeysBehavior>(), 11);
  addChecker(std::make_shared<Radius2Behavior>(), 12);
  addChecker(std::make_shared<Radius3Behavior>(), 13);
  addChecker(std::make_shared<BarriersBehavior>(), 14);
  addChecker(std::make_shared<RandomBehavior>(), 15);
  setWeight({}, QUEUE_SELECT, true);
  // The sort keys' room for the most moves a board can hold (four a
  // place). (The move lists trade buffers with the search's own list, which
  // keeps the largest it saw: they find their room there.)
  _sortKeys.reserve(MOVES_PER_PLACE * boardPlaces());
  // The candidates' stones, a few a move: as much as a spare list keeps, so
  // that the next board's manager takes it with its room.
  if (_candidateStones.capacity() < CANDIDATE_STONES_ROOM) _candidateStones.reserve(CANDIDATE_STONES_ROOM);
  // And one slot a place for the stones held by place (the board's own
  // size: a larger table takes the list above).
  _heldAt.resize(boardPlaces());
  _placeMarks.assign(3 * boardPlaces(), 0);
  // The lists themselves get the search's room now: a short one taken in a
  // move would grow there.
  while (_spareCount < SPARE_LISTS) {
    _spareLists[_spareCount] = SpareHintLists::take();
    controllers::ShuffleController::giveMoveRoom(_spareLists[_spareCount++]);
  }
  _canExecute = availableAnalize();
}

std::size_t HintsManager::boardPlaces() const {
  if (_field == nullptr) return 0;
  return static_cast<std::size_t>(std::max(0, _field->width())) * static_cast<std::size_t>(std::max(0, _field->height()));
}

void HintsManager::destroy() {
  stopAnalyzeCombinations();
  if (_cloneGameBulder) _cloneGameBulder->destroy();
}

void HintsManager::cloneField() {
  // A board made without the board builder has no description to copy.
  if (_injector == nullptr || _field == nullptr ||
      !_injector->hasMapping(inject::reflection::classOf<FieldBuilderDO>())) {
    Cc::logch(CHANNEL, "No level description: the move analysis is off");
    return;
  }
  auto builder = std::make_shared<CloneGameBuilder>();
  _injector->injectInto(builder);
  builder->start();
  _cloneGameBulder = std::move(builder);
}

void HintsManager::startCopy() {
  // A builder made before its level could be copied builds the copy now.
  if (!_cloneGameBulder || !_goalUtils) return;
  if (!_cloneGameBulder->started()) _cloneGameBulder->start();
  GameField* copy = _cloneGameBulder->getField();
  if (copy == nullptr || copy == _linkedCopy) return;
  _linkedCopy = copy;
  _goalUtils->cloneField(copy);
  for (const CheckerPtr& checker : _checkers) checker->cloneField = copy;
}

bool HintsManager::unreadOnceWon() const {
  // This class only (the opponent's reads its moves), and a pick of the
  // best that draws no random number: an unclassified one draws none.
  if (typeid(*this) != typeid(HintsManager) || _typeSelect != QUEUE_SELECT || _field == nullptr ||
      _field->isLevelEnd() != LevelCompleteController::WON)
    return false;
  for (const CheckerPtr& checker : _checkers)
    if (!checker->prioritySelect()) return false;
  return true;
}

bool HintsManager::availableAnalize() { return _field != nullptr && !_field->replay; }

void HintsManager::setWeight(const WeightList& weights, int typeSelect, bool prioritySelect) {
  _typeSelect = typeSelect;
  for (const CheckerPtr& checker : _checkers) {
    checker->prioritySelect(prioritySelect);
    for (const auto& entry : weights) {
      if (!entry || entry->type() != checker->type()) continue;
      checker->behaviorData = entry;
      checker->weight = entry->percent();
    }
  }
}

void HintsManager::addChecker(const CheckerPtr& checker, int queuePosition) {
  if (_injector != nullptr) _injector->injectInto(checker);
  checker->goalUtils(_goalUtils.get());
  checker->cloneField = _cloneGameBulder ? _cloneGameBulder->getField() : nullptr;
  checker->queueSelect = queuePosition;
  checker->inited();
  checker->makeRoom(boardPlaces());
  _checkers.push_back(checker);
  // The classification and the queue's pick need room for every checker:
  // made here, before any move.
  _usedIndexes.reserve(_checkers.size());
  _queueOrder.reserve(_checkers.size());
}

void HintsManager::alignPending() {
  if (_cloneGameBulder) _cloneGameBulder->alignPending();
}

void HintsManager::startAnalyzeCombinations() {
  if (_analyzing || !_cloneGameBulder || _field == nullptr) return;
  startCopy();
  if (!_cloneGameBulder->started()) return;
  if (_pending) _pending->cancel();
  _pending = nullptr;
  _bestCombination = nullptr;
  _analyzing = true;
  _analyzeTime = clockSeconds();
  _cloneGameBulder->activate();
  // Most trials on the plain levels play during a won level's bonus
  // play-out: their classification and goal cells are for no one.
  _unread = unreadOnceWon();
#ifdef M3_WON_HINT_CHECK
  const bool walks = true;
#else
  const bool walks = !_unread;
#endif
  // Most analyses in play are stopped by the player's next move before
  // their first trial starts: the copy is aligned there, where the goal
  // walk can take the real board's stones instead.
  bool later = _cloneGameBulder->canFollowLater();
  bool walked = false;
  if (later && walks) walked = later = _goalUtils->updateGoalOnBoard(true);
  if (later) {
#ifdef M3_TRIAL_START_CHECK
    // The test build aligns as well and walks the copy: the goal cells
    // must be the same.
    const std::uint64_t onBoard = _goalUtils->goalPrint();
    if (!_cloneGameBulder->follow()) {
      std::fprintf(stderr, "HintsManager: a copy taken as alignable at an analysis start was not\n");
      std::abort();
    }
    if (walked) {
      _goalUtils->updateGoal();
      if (_goalUtils->goalPrint() != onBoard) {
        std::fprintf(stderr, "HintsManager: the goal walk on the real board differs from the aligned copy's\n");
        std::abort();
      }
    }
#endif
    _cloneGameBulder->followLater();
  } else if (!_cloneGameBulder->follow()) {
    // Logged by the builder; an analysis of a copy out of line would
    // suggest moves the board does not have.
    _analyzing = false;
    _cloneGameBulder->resetCreateCombinationData();
    return;
  }
  // Made once: a callback made afresh allocates its closure.
  _cloneGameBulder->setCallback(_onData);
#ifdef M3_WON_HINT_CHECK
  _unreadNamed = false;
  if (!walked) _goalUtils->updateGoal();
#else
  if (!_unread && !walked) _goalUtils->updateGoal();
  // Nor are the trials' results read: they carry their move alone.
  if (_unread) _cloneGameBulder->readResults(false);
#endif
  for (const CheckerPtr& checker : _checkers) checker->reset();
  _index = 0;
  // The last analysis's candidates stay held through the search, as its
  // list's buffer is given back only after it.
  CombinationList kept = filterCombinations(possibleMoves());
  giveSpareList(std::move(_combinations));
  _combinations = std::move(kept);
  _hasCombinations = true;
  keepCandidateStones();
  analyzeAllCombinations();
}

void HintsManager::keepCandidateStones() {
  // The candidates name the board's stones without owning them, and the
  // board may change before a candidate's turn comes (the end-of-level
  // play-out starts no cycle): they stay alive until the next analysis.
  const FieldTable* table = _field->table();
  if (table != nullptr && holdByPlace(*table)) {
    _candidateStones.clear();
    return;
  }
  releaseHeld();
  _candidateStones.clear();
  if (table == nullptr) {
    auto keep = [this](const GameStone* stone) {
      if (stone == nullptr) return;
      const GameStonePtr& owner = _field->getStone(stone->posX(), stone->posY());
      if (owner.get() == stone) _candidateStones.push_back(owner);
    };
    for (const auto& candidate : _combinations) {
      keep(candidate->stone());
      if (const Combination::StoneList* stones = candidate->stones())
        for (const GameStone* stone : *stones) keep(stone);
    }
  } else {
    const StandingStones standing(*table);
    auto keep = [this, &standing](const GameStone* stone) {
      if (stone == nullptr) return;
      if (const GameStonePtr* owner = standing.owner(*stone)) _candidateStones.push_back(*owner);
    };
    for (const auto& candidate : _combinations) {
      keep(candidate->stone());
      if (const Combination::StoneList* stones = candidate->stones())
        for (const GameStone* stone : *stones) keep(stone);
    }
  }
}

bool HintsManager::holdByPlace(const FieldTable& table) {
  // A stone is held once, in the slot of the place it stands on: most stay
  // where the last analysis held them, and their counts are left alone.
  // Those no candidate names any more are let go after.
  const StandingStones standing(table);
  if (standing.places() > _heldAt.size()) return false;
  const std::size_t places = _heldAt.size();
  std::uint32_t* named = _placeMarks.data();
  if (++_stamp == 0) {
    std::fill_n(named, places, 0u);
    _stamp = 1;
  }
  // Read into locals: the stores below would make the compiler load the
  // lists' buffers again at every stone.
  const std::uint32_t stamp = _stamp;
  GameStonePtr* held = _heldAt.data();
  const std::uint32_t* heldPlaces = named + _heldList * places;
  const std::size_t namedList = 3 - _heldList;
  std::uint32_t* listed = named + namedList * places;
  std::size_t count = 0;
  // A place already named holds the stone kept for it: one that names the
  // place again is that stone, or one that does not stand there.
  auto keep = [&](const GameStone* stone) {
    std::size_t place = 0;
    if (stone == nullptr || !standing.placeOf(*stone, place) || named[place] == stamp) return;
    const GameStonePtr* owner = standing.ownerAt(place, *stone);
    if (owner == nullptr) return;
    named[place] = stamp;
    // Each place once: the list's room (one a place) is never passed.
    listed[count++] = static_cast<std::uint32_t>(place);
    if (held[place].get() != stone) held[place] = *owner;
  };
  for (const auto& candidate : _combinations) {
    const Combination& move = *candidate;
    keep(move.stone());
    if (const Combination::StoneList* stones = move.stones())
      for (const GameStone* stone : *stones) keep(stone);
  }
  for (std::size_t i = 0; i < _heldCount; ++i)
    if (const std::uint32_t place = heldPlaces[i]; named[place] != stamp) held[place] = nullptr;
  _heldList = namedList;
  _heldCount = count;
#ifdef M3_MOVE_LIST_CHECK
  // The test build checks that every stone a candidate names on the board
  // is held at its place, and that every stone held is one a candidate
  // names there.
  auto names = [&standing](std::size_t at, const GameStone* stone) {
    std::size_t place = 0;
    return stone != nullptr && standing.owner(*stone, place) != nullptr && place == at;
  };
  for (const auto& candidate : _combinations) {
    auto kept = [this, &standing](const GameStone* stone) {
      std::size_t place = 0;
      return stone == nullptr || standing.owner(*stone, place) == nullptr || _heldAt[place].get() == stone;
    };
    bool all = kept(candidate->stone());
    if (const Combination::StoneList* stones = candidate->stones())
      for (const GameStone* stone : *stones) all = kept(stone) && all;
    if (!all) {
      std::fprintf(stderr, "HintsManager: a candidate's stone is not held\n");
      std::abort();
    }
  }
  std::size_t holding = 0;
  for (std::size_t at = 0; at < _heldAt.size(); ++at) {
    const GameStone* stone = _heldAt[at].get();
    if (stone == nullptr) continue;
    ++holding;
    bool named = false;
    for (const auto& candidate : _combinations) {
      named = named || (candidate->stone() == stone && names(at, stone));
      if (const Combination::StoneList* stones = candidate->stones())
        for (const GameStone* other : *stones) named = named || (other == stone && names(at, stone));
    }
    if (!named || !names(at, stone)) {
      std::fprintf(stderr, "HintsManager: a stone is held that no candidate names\n");
      std::abort();
    }
  }
  if (holding != _heldCount) {
    std::fprintf(stderr, "HintsManager: the held places are not the stones held\n");
    std::abort();
  }
#endif
  return true;
}

void HintsManager::releaseHeld() {
  const std::uint32_t* heldPlaces = _placeMarks.data() + _heldList * _heldAt.size();
  for (std::size_t i = 0; i < _heldCount; ++i) _heldAt[heldPlaces[i]] = nullptr;
  _heldCount = 0;
}

bool HintsManager::onBoard(const CombinationList& moves) const {
  // An ice-cream move's partner can be a duplicate the search made: a new
  // search makes a new one, which the moves taken would not name. Only such
  // moves (super ones) can name a stone off the board: the others name
  // stones read off the board, which has not changed since.
  const FieldTable* table = _field->table();
  if (table == nullptr) return false;
  const StandingStones standing(*table);
  auto placed = [&standing](const GameStone* stone) { return stone == nullptr || standing.owner(*stone) != nullptr; };
  for (const auto& move : moves) {
    if (!move->isSuper()) continue;
    if (!placed(move->stone())) return false;
    if (const Combination::StoneList* stones = move->stones())
      for (const GameStone* stone : *stones)
        if (!placed(stone)) return false;
  }
  return true;
}

HintsManager::CombinationList HintsManager::takeSpareList() {
  if (_spareCount == 0) return SpareHintLists::take();
  return std::move(_spareLists[--_spareCount]);
}

void HintsManager::giveSpareList(CombinationList list) {
  list.clear();
  // Three lists go round (the search's, the kept ones', the last analysis's).
  if (list.capacity() == 0 || _spareCount >= SPARE_LISTS) return;
  _spareLists[_spareCount++] = std::move(list);
}

HintsManager::CombinationList HintsManager::possibleMoves() {
  static directionRules::RULE_EQUAL_TYPE equalType;
  CombinationList moves = takeSpareList();
  if (_moveSource == nullptr || !_moveSource->takeMoves(_field, moves) || !onBoard(moves)) {
    moves.clear();
    _field->findPossibleCombination(&equalType, moves);
    return moves;
  }
#ifdef M3_MOVE_LIST_CHECK
  // The test build searches again and stops unless the moves and the last
  // moves the search leaves on the stones are the ones taken; into kept
  // lists, so that a warm analysis start still allocates nothing.
  static thread_local std::vector<std::pair<GameStone*, const Direction*>> lastMoves;
  static thread_local CombinationList fresh;
  lastMoves.clear();
  for (int x = 0; x < _field->width(); ++x)
    for (int y = 0; y < _field->height(); ++y)
      if (const GameStonePtr& stone = _field->getStone(x, y)) lastMoves.emplace_back(stone.get(), stone->lastMove);
  _field->findPossibleCombination(&equalType, fresh);
  bool same = fresh.size() == moves.size();
  for (std::size_t i = 0; same && i < fresh.size(); ++i) {
    const Combination& a = *fresh[i];
    const Combination& b = *moves[i];
    same = a.stone() == b.stone() && a.direction() == b.direction() && (a.stones() == nullptr) == (b.stones() == nullptr) &&
           (a.stones() == nullptr || *a.stones() == *b.stones());
  }
  for (const auto& [stone, last] : lastMoves) same = same && stone->lastMove == last;
  // Its combinations go back to the finder; the list keeps its room.
  fresh.clear();
  if (!same) {
    std::fprintf(stderr, "HintsManager: the cycle end's moves were not the board's\n");
    std::abort();
  }
#endif
  return moves;
}

double HintsManager::clockSeconds() const { return graphics::Utils::GetTimerSeconds(); }

HintsManager::CombinationList HintsManager::filterCombinations(CombinationList combinations) {
  if (static_cast<int>(combinations.size()) <= MAXIMUM_COMBINATIONS) return combinations;
  // The sorter's order over keys taken once each: the same sort makes the
  // same swaps on the keys as on the moves.
  // Super moves last, then by bonus stones, then by stones: counts, so
  // under 2^31 each.
  using Sorter = misc::sort::PrioritedCombinationSorter;
  _sortKeys.clear();
  for (std::size_t i = 0; i < combinations.size(); ++i) {
    const Sorter::Key key = Sorter::keyOf(*combinations[i]);
    _sortKeys.push_back(SortKey{std::uint64_t{key.super} << 62 | static_cast<std::uint64_t>(key.bonuses) << 31 |
                                    static_cast<std::uint64_t>(key.length),
                                i});
  }
#ifdef M3_MOVE_LIST_CHECK
  // The test build sorts the moves in full with the sorter's own order and
  // stops unless the kept places are the same.
  struct FullKey {
    Sorter::Key key;
    std::size_t index;
  };
  static thread_local std::vector<FullKey> full;
  full.clear();
  for (std::size_t i = 0; i < combinations.size(); ++i) full.push_back(FullKey{Sorter::keyOf(*combinations[i]), i});
  misc::ArrayUtils::sortFunc(full, [](const FullKey& a, const FullKey& b) { return Sorter::compareKeys(a.key, b.key); });
#endif
  misc::ArrayUtils::quicksortFront(_sortKeys, 0, static_cast<int>(_sortKeys.size()) - 1, MAXIMUM_COMBINATIONS,
                                   [](const SortKey& a, const SortKey& b) { return a.key < b.key ? -1 : (b.key < a.key ? 1 : 0); });
#ifdef M3_MOVE_LIST_CHECK
  for (std::size_t i = 0; i < static_cast<std::size_t>(MAXIMUM_COMBINATIONS); ++i)
    if (full[i].index != _sortKeys[i].index) {
      std::fprintf(stderr, "HintsManager: the kept moves differ from the sorter's\n");
      std::abort();
    }
#endif
  // The lowest of that order, on purpose: plain moves before bonus ones.
  CombinationList kept = takeSpareList();
  kept.reserve(MAXIMUM_COMBINATIONS);
  for (std::size_t i = 0; i < static_cast<std::size_t>(MAXIMUM_COMBINATIONS); ++i)
    kept.push_back(std::move(combinations[_sortKeys[i].index]));
  giveSpareList(std::move(combinations));
  return kept;
}

void HintsManager::analyzeAllCombinations() {
  // A pause on the tween clock can outlive the analysis that asked for it.
  if (!_analyzing) return;
  if (_index < static_cast<int>(_combinations.size())) {
    _pending = foundation::memory::makeRecycled<timeline::actions::AnaliseCombinationAction>(
        _combinations[static_cast<std::size_t>(_index)], _cloneGameBulder.get());
    _gameTimeline->addAction(_pending, MOVE_DELAY + _extraDelay);
    _extraDelay = 0;
  } else {
    finishAnalyzeCombinations();
  }
}

void HintsManager::completeCreateCombinationDataCallback(const std::shared_ptr<CombinationData>& data) {
  if (!_analyzing) return;
  if (!data) {
    // The copy could not be aligned for this move, nor will it be for the
    // next on the same board: the analysis ends with the moves it has.
    finishAnalyzeCombinations();
    return;
  }
#ifdef M3_WON_HINT_CHECK
  updateCheckers(*data);
#else
  if (!_unread) updateCheckers(*data);
#endif
  ++_index;
  analizeNextCombination();
}

void HintsManager::analizeNextCombination() {
  _next.call(NEXT_DELAY);
}

void HintsManager::updateCheckers(CombinationData& data) {
  // The classification reads the level's goals, which no check changes.
  GoalPriorityUtils::Walk walk(*_goalUtils);
  // Nor does a check change the copy: the checkers may keep what they learn
  // of it until the classification ends.
  if (++_classification == 0) _classification = 1;
  struct StillCopy {
    const CheckerList& checkers;
    StillCopy(const CheckerList& list, unsigned number) : checkers(list) {
      for (const CheckerPtr& checker : checkers) checker->stillCopy = number;
    }
    ~StillCopy() {
      for (const CheckerPtr& checker : checkers) checker->stillCopy = 0;
    }
  } still(_checkers, _classification);
  int total = _goalUtils->getStonesPriority(data.explodedStones);
  _usedIndexes.clear();
  for (const auto& produced : data.combinations) {
    if (!produced) continue;
    const int index = getBehaviorIndex(*produced, data.explodedStones, data.levelCounter.get());
    const int priority = produced->priority;
    const int goal = _goalUtils->getPriority(*produced);
    const int bonus = GoalPriorityUtils::bonusPriority(*produced);
    if (std::find(_usedIndexes.begin(), _usedIndexes.end(), index) == _usedIndexes.end()) {
      _usedIndexes.push_back(index);
      _checkers[static_cast<std::size_t>(index)]->addCombination(data.combination);
    }
    total += priority + goal + bonus;
  }
  if (data.combination) data.combination->priority = total;
}

int HintsManager::getBehaviorIndex(Combination& combination, const StoneList& stones, LevelCounter* counter) {
  for (std::size_t i = 0; i < _checkers.size(); ++i) {
    _checkers[i]->levelCounter = counter;
    if (_checkers[i]->check(combination, stones)) return static_cast<int>(i);
  }
  return static_cast<int>(_checkers.size()) - 1;
}

int HintsManager::getBehaviorType(Combination& combination, const StoneList& stones, LevelCounter* counter) {
  if (_checkers.empty()) return 0;
  return _checkers[static_cast<std::size_t>(getBehaviorIndex(combination, stones, counter))]->type();
}

std::shared_ptr<Combination> HintsManager::getBestCombination() const {
#ifdef M3_WON_HINT_CHECK
  if (_unreadNamed) {
    std::fprintf(stderr, "HintsManager: the best move of an analysis on a won level was asked for\n");
    std::abort();
  }
#endif
  return _bestCombination;
}

void HintsManager::finishAnalyzeCombinations() {
  if (!_analyzing) return;
  _bestCombination = getCombinationNext();
#ifdef M3_WON_HINT_CHECK
  // The long way's move, which the short way does not name.
  if (_unread) {
    _unreadNamed = _bestCombination != nullptr;
    _bestCombination = nullptr;
  }
#endif
  _analyzeTime = clockSeconds() - _analyzeTime;
  stopAnalyzeCombinations();
  sendDone();
}

void HintsManager::sendDone() {
  if (_sendingDone) {
    graphics::M3GameEvent done(COMBINATION_ANALIZE_COMPLETE);
    dispatcher->dispatchEvent(done);
    return;
  }
  // As a fresh event: no targets, phase, cancel flags or payload of the
  // last dispatch.
  graphics::M3GameEvent& done = *_done;
  done.target(nullptr);
  done.currentTarget(nullptr);
  done.setPhase(foundation::events::EventPhase::AT_TARGET);
  done.cancelFlag = done.cancelNowFlag = false;
  done.data(foundation::Value());
#ifdef M3_HINT_EVENT_CHECK
  // The test build compares with a fresh event and stops on a difference;
  // one made once, so that a warm completion still allocates nothing.
  {
    static const graphics::M3GameEvent fresh(COMBINATION_ANALIZE_COMPLETE);
    if (done.type() != fresh.type() || done.target() != fresh.target() ||
        done.currentTarget() != fresh.currentTarget() || done.eventPhase() != fresh.eventPhase() ||
        done.cancelFlag != fresh.cancelFlag || done.cancelNowFlag != fresh.cancelNowFlag ||
        done.bubbles() != fresh.bubbles() || done.cancelable() != fresh.cancelable() ||
        !(done.data() == fresh.data())) {
      std::fprintf(stderr, "HintsManager: the kept completion event differs from a fresh one\n");
      std::abort();
    }
  }
#endif
  struct Sending {
    bool& flag;
    explicit Sending(bool& f) : flag(f) { flag = true; }
    ~Sending() { flag = false; }
  } sending(_sendingDone);
  dispatcher->dispatchEvent(done);
}

void HintsManager::stopAnalyzeCombinations() {
  if (!_analyzing) return;
  _analyzing = false;
  if (_pending) _pending->cancel();
  _pending = nullptr;
  if (_cloneGameBulder) _cloneGameBulder->resetCreateCombinationData();
  _next.cancel();
}

void HintsManager::resetAnalizeCombinations() {
  stopAnalyzeCombinations();
  _combinations.clear();
  _hasCombinations = false;
  _bestCombination = nullptr;
  _executeCycleEnd = true;
}

std::shared_ptr<Combination> HintsManager::getCombinationNext() {
#ifdef M3_WON_HINT_CHECK
  // The checkers hold the long way's moves, which the short way has not.
  if (_unread && !_analyzing)
    for (const CheckerPtr& checker : _checkers)
      if (!checker->combinations().empty()) {
        std::fprintf(stderr, "HintsManager: an analysis on a won level was asked for its next move\n");
        std::abort();
      }
#endif
  if (_typeSelect == RANDOM_SELECT) return getRandomCombination();
  if (_typeSelect == QUEUE_SELECT) return getQueueCombination();
  return nullptr;
}

int HintsManager::sorterQueueSelect(const TypeCombinationChecker& a, const TypeCombinationChecker& b) const {
  return a.queueSelect < b.queueSelect ? -1 : (a.queueSelect > b.queueSelect ? 1 : 0);
}

std::shared_ptr<Combination> HintsManager::getQueueCombination() {
  // The queue sorter's order, by its comparisons on the checkers themselves:
  // the same sort of the same list gives the same order, ties included.
  _queueOrder.clear();
  for (const CheckerPtr& checker : _checkers) _queueOrder.push_back(checker.get());
  if (!_queueOrder.empty())
    misc::ArrayUtils::quicksortFunc(_queueOrder, 0, static_cast<int>(_queueOrder.size()) - 1,
                                    [](const TypeCombinationChecker* a, const TypeCombinationChecker* b) {
                                      return misc::sort::SortOrder::ascending(a->queueSelect, b->queueSelect);
                                    });
  for (TypeCombinationChecker* checker : _queueOrder) {
    if (std::shared_ptr<Combination> combination = checker->getCombination()) {
      combination->checkerType = checker->type();
      return combination;
    }
  }
  return nullptr;
}

HintsManager::CheckerList HintsManager::getAvailableCheckers() const {
  CheckerList available;
  for (const CheckerPtr& checker : _checkers)
    if (!checker->combinations().empty()) available.push_back(checker);
  return available;
}

int HintsManager::getSumPercent(const CheckerList& checkers) const {
  int sum = 0;
  for (const CheckerPtr& checker : checkers) sum += checker->weight;
  return sum;
}

std::shared_ptr<Combination> HintsManager::getRandomCombination() {
  CheckerList available = getAvailableCheckers();
  changePriority();
  static misc::sort::TypeCombinationCheckerWeightSorter<TypeCombinationChecker> sorter;
  misc::ArrayUtils::sortArray(available, sorter);
  const int max = getSumPercent(available);
  std::shared_ptr<Combination> combination;
  CheckerPtr chosen;
  // Every listed checker holds a move, so the first draw already gives one.
  while (!available.empty() && !combination) {
    const int r = getRandomCombinationIndex(max);
    chosen = findByRandom(r, available);
    combination = chosen->getCombination();
  }
  if (combination) combination->checkerType = chosen->type();
  resetPriority();
  return combination;
}

HintsManager::CheckerPtr HintsManager::findByRandom(int r, const CheckerList& checkers) {
  int sum = 0;
  for (const CheckerPtr& checker : checkers) {
    sum += checker->weight;
    if (r <= sum) return checker;
  }
  return checkers.empty() ? nullptr : checkers.back();
}

int HintsManager::getRandomCombinationIndex(int max) {
  return static_cast<int>(max * vantrel::misc::GlobalRandom::fraction(nullptr));
}

HintsManager::RequirementList HintsManager::getRequirements() const {
  return _LCController != nullptr ? _LCController->getCurrentRequirements() : RequirementList();
}

bool HintsManager::isStoneGoal(GameStone* stone) {
  if (stone == nullptr || !_goalUtils) return false;
  return _goalUtils->checkGoal(stone);
}

INJECT_CLASS(HintsManager, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager",
             "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
             R"({"vars":[)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_LCController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
             R"({"name":"_bonusCollector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.BonusCollector"},)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"}],)"
             R"("methods":[{"name":"initilize","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_gameTimeline", &HintsManager::_gameTimeline)
    .field("_field", &HintsManager::_field)
    .field("_LCController", &HintsManager::_LCController)
    .field("_bonusCollector", &HintsManager::_bonusCollector)
    .field("_injector", &HintsManager::_injector)
    .method("initilize", &HintsManager::initilize)
    .method("destroy", &HintsManager::destroy);

}  // namespace vantrel::game::unitTest::behaviorPatterns
