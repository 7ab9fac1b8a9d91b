#include "vantrel/game/cloneField/CloneGame.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <typeinfo>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/ThreadKept.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/CellPlainValues.h"
#include "vantrel/game/CloneStonePathFinder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StonePlainValues.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/cloneField/GameTimelineClone.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/controllers/SwipeBonusController.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/stones/PlainRules.h"
#include "vantrel/game/stones/RegularStoneInfo.h"
#include "vantrel/game/stones/StoneInfo.h"
#include "vantrel/game/stones/StoneInfoConstructor.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/SwapAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/CombinationData.h"

namespace vantrel::game::cloneField {

using unitTest::behaviorPatterns::CombinationData;

namespace {

// A result its copy left when it went, no one else holding it: the copy of
// the level's next board takes it, so that its trials find their lists' room
// and counters from the first.
struct OtherParkedTag;
std::shared_ptr<CombinationData>* parkedResult(int slot = 0) {
  if (slot != 0) return foundation::memory::threadKept<std::shared_ptr<CombinationData>, OtherParkedTag>();
  return foundation::memory::threadKept<std::shared_ptr<CombinationData>, CloneGame>();
}
// Room for a trial's matches: a swap's few, a bonus pair's one.
constexpr std::size_t RESULT_MATCHES_ROOM = 8;

}  // namespace

CloneGame::CloneGame(inject::Injector* parent, std::shared_ptr<admin::unitTest::FieldBuilderUnitTest> fieldBuilder,
                     CompleteCallback completeCallback)
    : BaseCloneGame(parent, std::move(fieldBuilder)), _completeCallback(std::move(completeCallback)) {
  _pair.reserve(2);
  _pairStones.reserve(2);
  _spareClimbs.reserve(8);
}

CloneGame::~CloneGame() {
  auto park = [](DataPtr& result, int slot) {
    if (!result || result.use_count() != 1) return;
    std::shared_ptr<CombinationData>* parked = parkedResult(slot);
    if (parked == nullptr || *parked) return;
    // What the next copy's trial writes anew; the counters are overwritten
    // at its cascade end before anyone reads them.
    result->combination = nullptr;
    result->combinations.clear();
    result->explodedStones.clear();
    *parked = std::move(result);
  };
  park(_spare, 0);
  park(_otherSpare, 1);
}

void CloneGame::initConfiguration() {
  BaseCloneGame::initConfiguration();
  _injector->map<timeline::GameTimeline>().toType<GameTimelineClone>();
  // No stone falls and none is spawned on the copy.
  _injector->map<AbstractStonePathfinder>().toSingleton<CloneStonePathFinder>();
}

void CloneGame::initField() {
  BaseCloneGame::initField();
  _swipeController = _injector->getInstance<controllers::SwipeController>().get();
  _swipeBonusController = _injector->getInstance<controllers::SwipeBonusController>().get();
  // The first trial's result and its counters, made with the copy rather
  // than in a move.
  if (!_spare) _spare = freshResult(0);
  if (!_otherSpare) _otherSpare = freshResult(1);
  for (DataPtr* result : {&_spare, &_otherSpare})
    if (!(*result)->levelCounter && _counter) (*result)->levelCounter = _counter->copy();
}

void CloneGame::onCascade(foundation::events::Event&) {
  if (!_data) return;
  DataPtr data = std::move(_data);
  if (!_readResults) {
    if (_completeCallback) _completeCallback(data);
    return;
  }
  // The last result's counters are reused once no one holds them.
  if (data->levelCounter && data->levelCounter.use_count() == 1) {
    data->levelCounter->applyCopy(*_counter, false);
#ifdef M3_CLONE_RESULT_CHECK
    checkCounters(*data->levelCounter);
#endif
  } else {
    data->levelCounter = _counter->copy();
  }
  // Into the reused result's own list: no temporary copy per trial.
  const auto& exploded = getTimeline()->explodedStones();
  data->explodedStones.assign(exploded.begin(), exploded.end());
  if (_completeCallback) _completeCallback(data);
}

// The copy's own play and level end serve no trial move.
void CloneGame::onCombinationFound(foundation::events::Event&) {}
void CloneGame::onLevelComplete(foundation::events::Event&) {}
void CloneGame::onLevelFail(foundation::events::Event&) {}

void CloneGame::startCreateCombinationData(const std::shared_ptr<Combination>& combination, GameStone* first,
                                           GameStone* second) {
  dropStart();
  openJournal();
  fileTrial(combination, getCombinations(*combination, first, second));
}

bool CloneGame::deferStart(const std::shared_ptr<Combination>& combination, GameStone* first, GameStone* second) {
  const GameStonePtr& one = _field->getStone(first->posX(), first->posY());
  return deferStart(combination, first, second, one && one->stoneType() == StoneType::SWIPE);
}

bool CloneGame::deferStart(const std::shared_ptr<Combination>& combination, GameStone* first, GameStone* second,
                           bool swipe) {
  dropStart();
  if (first->stoneType() == StoneType::ICE_CREAM || swipe) return false;
  GameTimelineClone* timeline = getTimeline();
  if (timeline == nullptr) return false;
  _pendingStart = true;
  _pendingMove = combination;
  _pendingAt[0] = first->posX();
  _pendingAt[1] = first->posY();
  _pendingSecond = second != nullptr;
  _pendingAt[2] = _pendingSecond ? second->posX() : 0;
  _pendingAt[3] = _pendingSecond ? second->posY() : 0;
  timeline->startBeforeStep(this);
  return true;
}

void CloneGame::runStart() {
  if (!_pendingStart) return;
  _pendingStart = false;
  getTimeline()->startBeforeStep(nullptr);
  const std::shared_ptr<Combination> combination = std::move(_pendingMove);
  if (_deferredHook && !_deferredHook()) return;
  openJournal();
  GameField& field = *_field;
  GameStonePtr one = field.getStone(_pendingAt[0], _pendingAt[1]);
  GameStonePtr two = _pendingSecond ? field.getStone(_pendingAt[2], _pendingAt[3]) : nullptr;
  fileTrial(combination, swapAndFind(std::move(one), std::move(two)));
}

void CloneGame::dropStart() {
  if (!_pendingStart) return;
  _pendingStart = false;
  _pendingMove = nullptr;
  if (GameTimelineClone* timeline = getTimeline()) timeline->startBeforeStep(nullptr);
}

void CloneGame::stop() {
  dropStart();
  BaseCloneGame::stop();
}

void CloneGame::openJournal() {
#ifdef M3_ALIGN_CHECK
  // The test build stops a trial that would start on the counters a short
  // alignment after the last trial left without taking them.
  if (!_counterTaken) {
    std::fprintf(stderr, "CloneGame: a trial started on counters no alignment took\n");
    std::abort();
  }
#endif
  clearTouched();
  // From here the copy's board notes every slot whose stone, kind, effect or
  // position a trial writes; that holds while its cells stay bound to the
  // table (a cell written into the table moves its count).
  _journal = false;
  if (FieldTable* table = _field->table(); _touchable && table != nullptr) {
    CompactBoard& board = table->compactBoard();
    _journal = board.sync(*table) && board.current(table, table->cells(), table->cellWrites()) &&
               board.width() == _indexWidth && board.height() == _indexHeight;
    if (_journal) {
      board.clearWritten();
      _journalWrites = table->cellWrites();
    }
  }
}

void CloneGame::fileTrial(const std::shared_ptr<Combination>& combination, CombinationList combinations) {
  takeResult(combination, combinations);
  _data = _spare;
  // As the player's swap explodes them: the move's matches count as the
  // player's, a centred pair merges into its first stone and the bonuses'
  // random targets pass over the move's own stones. Otherwise the trial
  // explodes other stones than the move does.
  using timeline::actions::SwapAction;
  const bool swipe = combinations.size() == 1 && combinations.front()->swipe();
  if (!swipe) {
    SwapAction::userMarchSet(combinations);
    if (_pair.size() == 2)
      if (const auto centered = SwapAction::getCenteredCombination(combinations))
        centered->mergeStone(centered->stone() == _pair[0] ? _pair[1] : _pair[0]);
  }
  // The move's stones take their flags here, ahead of the explosions that
  // mark their slots: a trial reset before those writes only these.
  if (_journal) {
    auto noted = [](const GameStone* stone) {
      if (stone != nullptr && stone->standingIn() != nullptr) CompactBoard::valuesWritten(*stone->standingIn());
    };
    for (const auto& found : combinations) {
      noted(found->stone());
      noted(found->mergeStone());
      if (const auto* stones = found->stones())
        for (const auto& stone : *stones) noted(&*stone);
    }
  }
  auto explode =
      foundation::memory::makeRecycled<timeline::actions::ExplodeCombinationsAction>(std::move(combinations), !swipe);
  explode->lockStones();
  _timeline->startCycle(0);
  // Filed for the copy's next step rather than run at once: the actions it
  // starts then run in the timeline's step, in the order the level's
  // explosions take (run outside a step, the ones waiting for the step
  // would run at once, ahead of their turn).
  _timeline->addActionToFrame(std::move(explode), _timeline->currentFrame());
}

CloneGame::DataPtr CloneGame::freshResult(int slot) {
  DataPtr result;
  std::shared_ptr<CombinationData>* parked = parkedResult(slot);
  if (parked != nullptr && *parked && parked->use_count() == 1)
    result = std::move(*parked);
  else
    result = foundation::memory::makeRecycled<CombinationData>(nullptr, CombinationList());
  // A parked one keeps its room: this is a no-op then.
  result->explodedStones.reserve(CombinationData::EXPLODED_PER_PLACE *
                                 static_cast<std::size_t>(std::max(0, _field->width() * _field->height())));
  result->combinations.reserve(RESULT_MATCHES_ROOM);
  return result;
}

void CloneGame::takeResult(const std::shared_ptr<Combination>& combination, const CombinationList& combinations) {
  // The last result is reused once its receiver has let it go.
  if (!_spare || _spare.use_count() != 1) {
    if (_otherSpare && _otherSpare.use_count() == 1)
      std::swap(_spare, _otherSpare);
    else
      _spare = freshResult();
  }
  _spare->combination = combination;
  if (!_readResults) {
    // Its matches stay out: the explode action holds them.
    _spare->combinations.clear();
    _spare->explodedStones.clear();
#ifdef M3_CLONE_RESULT_CHECK
    checkResult(combination, {});
#endif
    return;
  }
  _spare->combinations = combinations;
  _spare->explodedStones.clear();
#ifdef M3_CLONE_RESULT_CHECK
  checkResult(combination, combinations);
#endif
}

CloneGame::CombinationList CloneGame::getCombinations(const Combination& combination, GameStone* first,
                                                      GameStone* second) {
  GameField& field = *_field;
  GameStonePtr one = field.getStone(first->posX(), first->posY());
  GameStonePtr two = second != nullptr ? field.getStone(second->posX(), second->posY()) : nullptr;
  if (one && one->stoneType() == StoneType::SWIPE) {
    _cloneStones.clear();
    if (combination.stones() != nullptr) getCloneStones(*combination.stones(), _cloneStones);
    std::shared_ptr<Combination> swipe = _swipeController->createSwipeCombination(one.get(), _cloneStones, false);
    if (!swipe) return {};
    _swipeBonusController->updateCombination(*swipe);
    CombinationList found = timeline::actions::ExplodeCombinationsAction::SpareLists::take();
    found.push_back(std::move(swipe));
    return found;
  }
  _pair.clear();
  // Held to the end: the partner may be a stone made for this look, and the
  // pair below is read after this block.
  GameStonePtr partner;
  if (first->stoneType() == StoneType::ICE_CREAM &&
      (second == nullptr || second->lockExplode || second->isIndestructible())) {
    partner = _comFinder->getIceCreamMergeStoneByDirection(one.get(), combination.direction());
    const int x = first->posX();
    const int y = first->posY();
    if (partner) {
      field.stoneSetPosition(*one, partner->posX(), partner->posY());
      field.stoneSetPosition(*partner, x, y);
    }
    _pair.push_back(one.get());
    if (partner) _pair.push_back(partner.get());
    return findAtPair();
  }
  return swapAndFind(std::move(one), std::move(two));
}

CloneGame::CombinationList CloneGame::swapAndFind(GameStonePtr one, GameStonePtr two) {
  _pair.clear();
  if (one && two) _field->swap(one, two);
  if (one) _pair.push_back(one.get());
  if (two) _pair.push_back(two.get());
  return findAtPair();
}

CloneGame::CombinationList CloneGame::findAtPair() {
  GameField& field = *_field;
  _pairStones.clear();
  for (GameStone* stone : _pair) _pairStones.push_back(field.getStone(stone->posX(), stone->posY()));
  // Into a list with room from an earlier move: the explode action that
  // takes it gives it back when it goes.
  CombinationList found = timeline::actions::ExplodeCombinationsAction::SpareLists::take();
  field.findCombinations(_pairStones, true, true, found);
  _pairStones.clear();
  return found;
}

void CloneGame::getCloneStones(const RawStoneList& stones, RawStoneList& result) {
  for (GameStone* stone : stones)
    if (stone != nullptr) result.push_back(_field->getStone(stone->posX(), stone->posY()).get());
}

bool CloneGame::configure(const CellList& cells, const LevelCounter& counter) {
  CellList clones;
  clones.reserve(cells.size());
  for (GameCell* real : cells) clones.push_back(_field->getCell(real->posX(), real->posY()));
  forgetPlaces();
  return configure(cells, clones, counter);
}

namespace {

// Regular rules made for one kind and effect differ from new ones made for
// another only in those two (and the delay the effect sets): when the
// constructor would make regular ones again, the stone's setter then keeps
// them instead of making them anew.
[[gnu::always_inline]] inline void retargetRegular(GameStone& stone, const StoneType* type, const StoneEffect* effect) {
  if (!stone.hasRegularRules()) return;
  using stones::StoneInfoConstructor;
  StoneInfoConstructor::Factory factory = StoneInfoConstructor::effectFactory(effect);
  if (factory == nullptr) factory = StoneInfoConstructor::typeFactory(type);
  if (factory != &stones::RegularStoneInfo::construct) return;
  stones::StoneInfo* rules = stone.getInfo();
  rules->setStoneType(type);
  rules->setEffect(effect);
#ifdef M3_ALIGN_CHECK
  const stones::StoneInfoPtr fresh = factory();
  fresh->setStone(&stone);
  fresh->setStoneType(type);
  fresh->setEffect(effect);
  const auto& made = static_cast<const stones::RegularStoneInfo&>(*fresh);
  const auto& kept = static_cast<const stones::RegularStoneInfo&>(*rules);
  if (typeid(*fresh) != typeid(*rules) || made.storedType() != kept.storedType() ||
      made.storedRealEffect() != kept.storedRealEffect() || made.storedEffect() != kept.storedEffect() ||
      made.delayed() != kept.delayed() || kept.getStone() != &stone) {
    std::fprintf(stderr, "CloneGame: retargeted rules differ from new ones\n");
    std::abort();
  }
#endif
}

// The cells the short alignments align every time (CloneGame::_sticky).
[[gnu::always_inline]] inline bool stickyOn(const GameCell& real, const GameStone& stone, const StoneType* motion) {
  return (reinterpret_cast<std::uintptr_t>(real.motionData.get()) | reinterpret_cast<std::uintptr_t>(real.climb.get()) |
          reinterpret_cast<std::uintptr_t>(real.columnData.get()) |
          reinterpret_cast<std::uintptr_t>(stone.removedColorIndexes.get())) != 0 ||
         real.mirror || stone.getStoneType() == motion;
}

}  // namespace

[[gnu::always_inline]] inline bool CloneGame::alignCell(GameCell& clone, const GameCell& real, GameStone& to,
                                                       const GameStone& from, const Direction* still) {
  bool parts = false;
  // The plain layers and flags (the mechanics' state of a cell in play,
  // which the copy's explosions read as the level's do) in one block; the
  // teleport setters only store.
  static_cast<CellPlainValues&>(clone) = real;
  clone.isClone = true;
  // Tallied values: an equal one is left alone rather than re-counted.
  if (clone.inkLevel != real.inkLevel) clone.inkLevel = real.inkLevel;
  if (clone.isRuneEscape != real.isRuneEscape) clone.isRuneEscape = real.isRuneEscape;
  // Pointers mostly equal between trials: no count taken and dropped.
  if (clone.dropData != real.dropData) clone.dropData = real.dropData;
  // The setter only stores: a direction already equal is left alone.
  if (clone.getDirection() != real.getDirection()) clone.setDirection(real.getDirection());
  // Plain cells have none of these on either board: one test for all six.
  if ((reinterpret_cast<std::uintptr_t>(real.motionData.get()) |
       reinterpret_cast<std::uintptr_t>(clone.motionData.get()) | reinterpret_cast<std::uintptr_t>(real.climb.get()) |
       reinterpret_cast<std::uintptr_t>(clone.climb.get()) | reinterpret_cast<std::uintptr_t>(real.columnData.get()) |
       reinterpret_cast<std::uintptr_t>(clone.columnData.get())) != 0) {
    parts = true;
    if (real.motionData || clone.motionData) updateMotion(clone, real);
    if (real.climb || clone.climb) updateClimb(clone, real);
    if (real.columnData || clone.columnData) updateColonum(clone, real);
  }

  // The plain values as they are, and the move's flags as a new stone
  // has them (a bonus's random targets pass over stones marked so, and
  // the copy's own stones can keep one from an earlier trial).
  static_cast<StonePlainValues&>(to) = from;
  static_cast<StoneMoveFlags&>(to) = StoneMoveFlags{};
  to.netLevel = from.netLevel;
  to.amberLevel = from.amberLevel;
  to.sandLevel = from.sandLevel;
  if (to.inkElementLevel != from.inkElementLevel) to.inkElementLevel = from.inkElementLevel;
  if (to.flowerColors != from.flowerColors) to.flowerColors = from.flowerColors;
  // Both setters keep the rules object when kind and effect stay, as they
  // do on most cells between two trials; then only the effect setter's
  // level rule has work to do (the board's notices would repeat what it
  // already holds).
  // The regular rules (most stones) are read without their virtual calls:
  // the stones' kept rules class answers what a typeid of their rules would.
  const bool fromRegular = from.hasRegularRules();
  // The stored kind and effect, which the rules are made for: a bonus keeps
  // its colour under rules of another kind (an ice cream or a colour bomb
  // stays red), and the finder and the chests read that colour. The rules
  // made for the same two answer the real stone's kind and effect.
  const StoneEffect* effect = from.getInfo()->realEffect();
  const StoneType* type = from.getStoneType();
  // A stone's rules are made for its stored kind (and kept only while it
  // stays), so the stone's kind is its rules'.
  stones::StoneInfo* rules = to.getInfo();
  const bool toRegular = to.hasRegularRules();
#ifdef M3_ALIGN_CHECK
  if (rules->getStoneType() != to.getStoneType()) {
    std::fprintf(stderr, "CloneGame: a stone's kind is not its rules'\n");
    std::abort();
  }
#endif
  if (to.getStoneType() == type && rules->realEffect() == effect) {
    // The regular level rule only sets the stone's level (setLevel is
    // final), which the real stone's replaces below.
    if (!toRegular) rules->updateLevel();
  } else if (toRegular && rules->realEffect() == effect && stones::exactly<GameStone>(to)) {
    // Only the kind differs: the effect setter would keep these rules and
    // tell the board nothing new, leaving only their level rule's work.
    static_cast<stones::RegularStoneInfo*>(rules)->RegularStoneInfo::updateLevel();
    retargetRegular(to, type, effect);
    to.stoneType(type);
  } else {
    // Each setter makes new rules where the kept ones were made for
    // another kind or effect: regular ones are retargeted instead.
    if (toRegular && rules->realEffect() != effect) retargetRegular(to, to.getStoneType(), effect);
    to.effect(effect);
    if (to.getStoneType() != type) retargetRegular(to, type, effect);
    to.stoneType(type);
  }
  // Only a view reads these; a copy stone that outlives its trial would
  // otherwise pile up every trial's. Most stones have none to clear.
  if (!to.flyEffects.empty() || !to.listPrepareEffects.empty()) to.clearHitRecords();
  // The board's own landing marks: a trial's matches read them as the
  // level's would, and none a trial left stays on.
  to.lastStepMove = bool(from.lastStepMove);
  to.isClone = true;
  if (to.duplicateStone) to.duplicateStone = nullptr;
  // Also points lastMove from the real position back to where it stood
  // (none when it stands there already, and nothing for the board to note).
  if (to.posX() == from.posX() && to.posY() == from.posY()) {
    to.lastMove = still;
  } else {
    to.setPosition(from.posX(), from.posY());
    _pointed.push_back(&to);
  }
  // The setter only stores (final).
  to.setLevel(from.internalLevel());
  // The regular rules have no state to clone (upadateInfo's early out).
  if (!fromRegular) upadateInfo(to, from);
  if (from.removedColorIndexes) {
    parts = true;
    if (!to.removedColorIndexes)
      to.removedColorIndexes = std::make_shared<stonesComponents::RemovedColorIndexes>(*from.removedColorIndexes);
    else
      *to.removedColorIndexes = *from.removedColorIndexes;
  }
  return parts;
}

bool CloneGame::configure(const CellList& cells, const CellList& clones, const LevelCounter& counter) {
  _counter->applyCopy(counter, false);
  _counterTaken = true;
  const Direction* still = Direction::getDirection(0, 0);
  // Taken once: the stores below could alias the lists' own fields.
  const std::size_t count = cells.size();
  GameCell* const* reals = cells.data();
  GameCell* const* copies = clones.data();
  // Mostly the same cells holding the same stones as at the last alignment:
  // the entries that still match are kept, without a count taken and dropped.
  // Grown before the walk (new entries start empty), shrunk after it.
  const std::size_t had = _cellStones.size();
  if (had < count) _cellStones.resize(count);
  auto* const entries = _cellStones.data();
  // Any teleport id, or'ed: zero when no aligned cell has one (a stray
  // negative id only costs the rebuild's own walk).
  int teleports = 0;
  const StoneType* const chest = StoneType::CHEST;
  const StoneType* const motion = StoneType::MOTION;
  bool waitingChests = false;
  bool motionStones = false;
  // The cells with a part a trial writes through other cells, aligned at
  // every short alignment as well; with room for every cell, so that the
  // short alignments' rebuilds never grow it.
  std::vector<std::uint32_t>& stuck = _sticky;
  stuck.clear();
  if (stuck.capacity() < count) stuck.reserve(count);
  // A copy found unfit for the trials' marks (colours, chests …) mostly
  // stays so: it is looked at again only every few alignments, and the walk
  // keeps no marks' bookkeeping meanwhile.
  const bool track = _probeIn == 0;
  bool sameCells = had == count && _indexWidth == _field->width() && _indexHeight == _field->height();
  _touchable = false;
  _journal = false;
  // The walk writes every stone's last move; until it ends, any may point.
  // Room for every stone at once: the notes never grow in a warm trial.
  _pointed.clear();
  if (_pointed.capacity() < count) _pointed.reserve(count);
  _pointedAny = true;
  // Two walks, so that the one without the marks' bookkeeping (most
  // alignments of copies unfit for them) carries none of its tests.
  auto walk = [&](auto tracking) -> bool {
    for (std::size_t i = 0; i < count; ++i) {
      GameCell* real = reals[i];
      GameCell* clone = copies[i];
      const std::shared_ptr<GameStone>& stone = clone->getStone();
      if (!real->getStone() || !stone) {
        // Every entry kept names a cell with the stone it held.
        _cellStones.resize(std::max(i, had));
        return false;
      }
      teleports |= real->teleportInId | real->teleportOutId;
      const GameStone& from = *real->getStone();
      GameStone& to = *stone;
      // Shared parts a trial may write through another cell than its own.
      [[maybe_unused]] const bool shared = alignCell(*clone, *real, to, from, still);
      if constexpr (decltype(tracking)::value) {
        // A mirror cell's controller points the mirrored flag of the stones
        // on every mirror cell.
        if (shared || real->mirror || from.getStoneType() == motion) stuck.push_back(static_cast<std::uint32_t>(i));
      }
      // The alignment left the stone of that kind, and a chest with the real
      // chest's drops. Most stones are of a colour, which neither is.
      const StoneType* type = from.getStoneType();
      if (!type->regular && (type == chest || type == motion)) {
        if (type == motion) {
          motionStones = true;
        } else if (to.chestData && !to.chestData->drop) {
          waitingChests = true;
        }
      }
      auto& entry = entries[i];
      if constexpr (decltype(tracking)::value) sameCells = sameCells && entry.first == clone;
      entry.first = clone;
      if (entry.second != stone) entry.second = stone;
    }
    return true;
  };
  if (!(track ? walk(std::true_type{}) : walk(std::false_type{}))) return false;
  _pointedAny = false;
  if (had > count) _cellStones.resize(count);
  // Each aligned cell's place by position, for the next trial's marks;
  // mostly the same cells as last time, whose places stand.
  // (Only where a trial's alignment may build on them.)
  if (!track) {
    --_probeIn;
    _indexPlaced = false;
  } else if (stuck.size() * STICKY_SHARE <= count) {
    if (!sameCells || !_indexPlaced) indexCells(clones);
    if (_touchedMark.size() != count) {
      _touched.clear();
      // Room for every cell at once: a trial's marks never grow it.
      _touched.reserve(count);
      _touchedMark.assign(count, 0);
      _stickyMark.assign(count, 0);
    } else {
      std::fill(_stickyMark.begin(), _stickyMark.end(), 0);
    }
    for (const std::uint32_t i : stuck) _stickyMark[i] = 1;
    _touchable = _indexPlaced;
  } else {
    _indexPlaced = false;
    _probeIn = 8;
  }
  _alignedTeleports = teleports != 0;
  _alignedWaitingChests = waitingChests;
  _alignedMotionStones = motionStones;
  return true;
}

[[gnu::always_inline]] inline void CloneGame::touchRow(int y, std::uint64_t bits) {
  // Marks serve only a copy the next alignment may build on.
  if (!_touchable || y < 0 || y >= _indexHeight) return;
  // Columns past the index's width name no cell.
  if (_indexWidth < 64) bits &= (std::uint64_t{1} << _indexWidth) - 1;
  const int* at = _indexAt.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_indexWidth);
  std::uint8_t* marks = _touchedMark.data();
  const std::size_t cells = _touchedMark.size();
  for (; bits; bits &= bits - 1) {
    // Unaligned places (-1) land past the cells.
    const auto index = static_cast<std::size_t>(at[std::countr_zero(bits)]);
    if (index >= cells || marks[index] != 0) continue;
    marks[index] = 1;
    _touched.push_back(static_cast<std::uint32_t>(index));
  }
}

bool CloneGame::alignTouched(const CellList& cells, const CellList& clones, const LevelCounter& counter) {
  const std::size_t count = cells.size();
  if (!_touchable || count != _cellStones.size() || clones.size() != count || _touchedMark.size() != count)
    return false;
  // The slots the copy's own writers marked during the trial (and the put
  // backs since): complete while no cell was written into its table.
  const FieldTable* table = _field->table();
  if (!_journal || table == nullptr || table->cellWrites() != _journalWrites) return false;
  _journal = false;
  const CompactBoard& board = table->compactBoard();
  for (int y = 0; y < _indexHeight; ++y)
    touchRow(y, board.writtenRow(y));
  // The real board has not changed: the cells with shared parts are the
  // ones the last alignment found.
  for (const std::uint32_t i : _sticky) touchIndex(i);
  for (const std::uint32_t i : _touched)
    if (!clones[i]->getStone() || clones[i] != _cellStones[i].first) return false;
  // The counters are left as the trial left them: nothing reads them before
  // the next trial, and every trial starts with an alignment that takes
  // them (retake, alignWritten or configure).
  static_cast<void>(counter);
  _counterTaken = false;
  const Direction* still = Direction::getDirection(0, 0);
  // The teleport and motion answers stand: they are the real cells'
  // and stones', unchanged; the motion stones and the cells with shared
  // parts are aligned again with the trial's.
  // Every stone stands where it was aligned: the trial's moves point the
  // last moves of the stones it moved, which are on its cells, and the last
  // alignment those of the stones it moved.
  unpoint(still);
  for (const std::uint32_t i : _touched)
    alignCell(*clones[i], *cells[i], *clones[i]->getStone(), *cells[i]->getStone(), still);
  // The real board stood still: the stones the cells' alignment set back in
  // place are the ones the trial moved, which stand still as at its start.
  for (const std::uint32_t i : _touched) _cellStones[i].second->lastMove = still;
  _pointed.clear();
#ifdef M3_ALIGN_CHECK
  checkStill(still);
#endif
  noteWaitingChests(clones);
#ifdef M3_ALIGN_CHECK
  checkSticky(cells, clones);
#endif
  return true;
}

bool CloneGame::alignWritten(const CellList& cells, const CellList& clones, const LevelCounter& counter,
                             const CompactBoard& real, bool keptSelection) {
  const std::size_t count = cells.size();
  if (!_touchable || count != _cellStones.size() || clones.size() != count || _touchedMark.size() != count ||
      real.width() != _indexWidth || real.height() != _indexHeight)
    return false;
  // A reset trial's writes: the slots its board noted (complete while no
  // cell was written into the copy's table).
  const CompactBoard* own = nullptr;
  if (_journal) {
    if (!trialNoted()) return false;
    own = &_field->table()->compactBoard();
  }
  // Past about two thirds of the cells the full walk of a kept selection
  // costs less: it passes over the unchanged cells cheaply, and these are
  // the changed ones. (One that selects afresh costs more.) Counted only
  // after the last time here found more than half of them written.
  if (keptSelection && _denseWrites) {
    std::size_t written = _sticky.size();
    for (int y = 0; y < _indexHeight; ++y)
      written += static_cast<std::size_t>(
          CompactBoard::bitCount(real.writtenRow(y) | (own != nullptr ? own->writtenRow(y) : 0)));
    if (written * 3 > count * 2) return false;
  }
  _journal = false;
  clearTouched();
  for (int y = 0; y < _indexHeight; ++y) {
    std::uint64_t bits = real.writtenRow(y);
    if (own != nullptr) bits |= own->writtenRow(y);
    touchRow(y, bits);
  }
  // The cells with shared parts as the last alignment found them; the
  // written ones among the rest are looked at below.
  for (const std::uint32_t i : _sticky) touchIndex(i);
  _denseWrites = _touched.size() * 2 > count;
  // What the full walk refuses on the cells that changed (the others hold
  // what the last alignment found), and whether any has what it answers
  // for the whole copy and does not answer yet: most have none of it.
  const StoneType* const motion = StoneType::MOTION;
  const int teleportsNew = _alignedTeleports ? 0 : -1;
  bool special = !_sticky.empty();
  for (const std::uint32_t i : _touched) {
    const GameCell* from = cells[i];
    const GameCell* to = clones[i];
    const GameStone* stone = from->getStone().get();
    if (stone == nullptr || to != _cellStones[i].first || to->getStone() != _cellStones[i].second ||
        !_cellStones[i].second)
      return false;
    special = special || stickyOn(*from, *stone, motion) || ((from->teleportInId | from->teleportOutId) & teleportsNew) != 0;
  }
  _counter->applyCopy(counter, false);
  _counterTaken = true;
  const Direction* still = Direction::getDirection(0, 0);
  // The fall step's own marks on the real cells (written by plain
  // assignment anywhere a fall passes, marking no slot), taken on every
  // cell; only the real fall reads them. And every stone's move flags as a
  // new stone has them, as an alignment leaves them: a reset trial may have
  // set some ahead of the write that marks their slot (the move's stones
  // are locked before they explode).
  for (std::size_t i = 0; i < count; ++i) {
    auto& [cell, stone] = _cellStones[i];
    stone->lastMove = still;
    static_cast<StoneMoveFlags&>(*stone) = StoneMoveFlags{};
    const GameCell& from = *cells[i];
    cell->avaliableForPrimaryMove = from.avaliableForPrimaryMove;
    cell->spawnInARow = from.spawnInARow;
    // Locks a move sets and clears on cells by plain assignment (falls,
    // explosions, spawns, posters), taken on every cell as well.
    cell->lockFall = from.lockFall;
    cell->spawnLocked = from.spawnLocked;
    cell->chestSpawnLocked = from.chestSpawnLocked;
    cell->activePoster = from.activePoster;
  }
  _pointed.clear();
  _pointedAny = false;
  for (const std::uint32_t i : _touched)
    alignCell(*clones[i], *cells[i], *clones[i]->getStone(), *cells[i]->getStone(), still);
  if (special) {
    // What the full walk answers for the whole copy, from the cells that
    // changed: a motion stone or a teleport among them, and which of them
    // have shared parts now (a motion stone moves along its road).
    bool restick = false;
    for (const std::uint32_t i : _touched) {
      const GameCell& from = *cells[i];
      const GameStone& stone = *from.getStone();
      _alignedMotionStones |= stone.getStoneType() == motion;
      _alignedTeleports |= (from.teleportInId | from.teleportOutId) != 0;
      const std::uint8_t stuck = stickyOn(from, stone, motion);
      if (_stickyMark[i] != stuck) {
        _stickyMark[i] = stuck;
        restick = true;
      }
    }
    if (restick) {
      _sticky.clear();
      for (std::uint32_t i = 0; i < count; ++i)
        if (_stickyMark[i] != 0) _sticky.push_back(i);
    }
  }
  noteWaitingChests(clones);
#ifdef M3_ALIGN_CHECK
  checkSticky(cells, clones);
#endif
  return true;
}

void CloneGame::noteWaitingChests(const CellList& clones) {
  // A chest's contents are written only with its slot marked: the chests
  // not aligned again wait as the last alignment found them.
  for (const std::uint32_t i : _touched) {
    const GameStone& stone = *clones[i]->getStone();
    if (stone.getStoneType() == StoneType::CHEST && stone.chestData && !stone.chestData->drop)
      _alignedWaitingChests = true;
  }
}

bool CloneGame::trialNoted() const {
  const FieldTable* table = _field->table();
  return _journal && table != nullptr && table->cellWrites() == _journalWrites;
}

void CloneGame::indexCells(const CellList& clones) {
  const int width = _field->width();
  const int height = _field->height();
  _indexWidth = width;
  _indexHeight = height;
  _indexAt.assign(static_cast<std::size_t>(std::max(0, width * height)), -1);
  _indexPlaced = true;
  for (std::size_t i = 0; i < clones.size(); ++i) {
    const GameCell* clone = clones[i];
    const int x = clone->posX();
    const int y = clone->posY();
    if (x < 0 || y < 0 || x >= width || y >= height || _indexAt[static_cast<std::size_t>(y * width + x)] != -1) {
      _indexPlaced = false;
      return;
    }
    _indexAt[static_cast<std::size_t>(y * width + x)] = static_cast<int>(i);
  }
}

void CloneGame::touchIndex(std::uint32_t index) {
  if (!_touchable) return;
  if (index >= _touchedMark.size() || _touchedMark[index] != 0) return;
  _touchedMark[index] = 1;
  _touched.push_back(index);
}

void CloneGame::clearTouched() {
  for (const std::uint32_t i : _touched)
    if (i < _touchedMark.size()) _touchedMark[i] = 0;
  _touched.clear();
}

void CloneGame::retake(const LevelCounter& counter) {
  _counter->applyCopy(counter, false);
  _counterTaken = true;
  // Every stone already stands at the real one's place; only the last
  // alignment pointed some last moves elsewhere.
  const Direction* still = Direction::getDirection(0, 0);
  unpoint(still);
#ifdef M3_ALIGN_CHECK
  checkStill(still);
#endif
}

void CloneGame::unpoint(const Direction* still) {
  if (_pointedAny) {
    for (auto& [cell, stone] : _cellStones) stone->lastMove = still;
  } else {
    for (GameStone* stone : _pointed) stone->lastMove = still;
  }
  _pointed.clear();
  _pointedAny = false;
}

#ifdef M3_ALIGN_CHECK
void CloneGame::checkSticky(const CellList& cells, const CellList& clones) const {
  // Every cell with a shared part on either board, as the alignment left
  // them, is one the next short alignment takes again.
  std::size_t marked = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const GameCell& clone = *clones[i];
    // A copy stone's removed colours stay where the real one has none (the
    // full walk leaves them too); the cell's parts go with the real cell's.
    const bool part = stickyOn(*cells[i], *cells[i]->getStone(), StoneType::MOTION) || clone.motionData ||
                      clone.climb || clone.columnData;
    if (part && _stickyMark[i] == 0) {
      std::fprintf(stderr, "CloneGame: the cell %d,%d has a shared part the short alignments pass over\n",
                   cells[i]->posX(), cells[i]->posY());
      std::abort();
    }
    marked += _stickyMark[i];
  }
  bool listed = marked == _sticky.size();
  for (const std::uint32_t i : _sticky) listed = listed && _stickyMark[i] != 0;
  if (!listed) {
    std::fprintf(stderr, "CloneGame: the list of cells with shared parts is not their marks\n");
    std::abort();
  }
}

void CloneGame::checkStill(const Direction* still) const {
  for (const auto& [cell, stone] : _cellStones) {
    if (stone->lastMove != still) {
      std::fprintf(stderr, "CloneGame: a copy stone's last move was left pointed where it stands still\n");
      std::abort();
    }
  }
}
#endif

#ifdef M3_CLONE_RESULT_CHECK
void CloneGame::checkResult(const std::shared_ptr<Combination>& combination,
                            const CombinationList& combinations) const {
  // As a new result made for the trial: its move and matches, no stone yet;
  // its counters are written whole at the cascade end (checkCounters).
  if (_spare->combination != combination || _spare->combinations != combinations ||
      !_spare->explodedStones.empty()) {
    std::fprintf(stderr, "CloneGame: a kept trial result differs from a new one\n");
    std::abort();
  }
}

void CloneGame::checkCounters(const LevelCounter& made) const {
  const std::shared_ptr<LevelCounter> fresh = _counter->copy();
  const LevelCounter::Data& a = *made.data();
  const LevelCounter::Data& b = *fresh->data();
  bool same = a.size() == b.size() && made.enabled() == fresh->enabled() && made.mode() == fresh->mode();
  for (std::size_t i = 0; same && i < a.size(); ++i)
    same = *(a.begin() + static_cast<std::ptrdiff_t>(i)) == *(b.begin() + static_cast<std::ptrdiff_t>(i)) &&
           a.keyId(i) == b.keyId(i);
  if (!same) {
    std::fprintf(stderr, "CloneGame: a kept result's counters differ from a new copy of the copy's\n");
    std::abort();
  }
}

void CloneGame::checkSpareClimb(const stonesComponents::ClimbData& kept) {
  const stonesComponents::ClimbData fresh;
  if (kept.type != fresh.type || kept.visible != fresh.visible || kept.hide != fresh.hide ||
      kept.area.size() != fresh.area.size() || kept.active != fresh.active ||
      kept.showExplosion != fresh.showExplosion) {
    std::fprintf(stderr, "CloneGame: a kept climb record differs from a new one\n");
    std::abort();
  }
}
#endif

void CloneGame::updateColonum(GameCell& clone, const GameCell& real) {
  if (!real.columnData) {
    clone.columnData = nullptr;
    return;
  }
  if (!clone.columnData) clone.columnData = std::make_shared<stonesComponents::ColumnData>();
  clone.columnData->apply(*real.columnData, _field->table());
}

void CloneGame::updateMotion(GameCell& clone, const GameCell& real) {
  if (!real.motionData) {
    clone.motionData = nullptr;
    return;
  }
  // The road's cells are the copy's own; the rest is the real cell's state
  // (keys taken, portals and finishes opened).
  if (!clone.motionData) {
    clone.motionData = std::make_shared<stonesComponents::MotionData>();
    for (const GameCell* cell : real.motionData->roadCells)
      if (cell != nullptr) clone.motionData->roadCells.push_back(_field->getCell(cell->posX(), cell->posY()));
    clone.motionData->road = real.motionData->road;
    clone.motionData->subTypes = real.motionData->subTypes;
  }
  stonesComponents::MotionData& to = *clone.motionData;
  const stonesComponents::MotionData& from = *real.motionData;
  to.subType = from.subType;
  to.locked = from.locked;
  to.lockPortalIn = from.lockPortalIn;
  to.motionType = from.motionType;
  to.id = from.id;
  to.keyCount = from.keyCount;
  to.portalPivot = from.portalPivot;
  to.neighbour = from.neighbour;
}

void CloneGame::updateClimb(GameCell& clone, const GameCell& real) {
  if (!real.climb) {
    // A record only this cell holds waits, as a new one, for the next cell
    // that gains a climb (on a belt, every move carries one along).
    if (clone.climb && clone.climb.use_count() == 1) {
      stonesComponents::ClimbData& kept = *clone.climb;
      kept.type = 0;
      kept.visible = false;
      kept.hide = false;
      kept.area.clear();
      kept.active = true;
      kept.showExplosion = false;
#ifdef M3_CLONE_RESULT_CHECK
      checkSpareClimb(kept);
#endif
      _spareClimbs.push_back(std::move(clone.climb));
    }
    clone.climb = nullptr;
    return;
  }
  // The copy's own data, so that nothing on the copy writes the level's.
  if (!clone.climb) {
    if (!_spareClimbs.empty()) {
      clone.climb = std::move(_spareClimbs.back());
      _spareClimbs.pop_back();
    } else {
      clone.climb = foundation::memory::makeRecycled<stonesComponents::ClimbData>();
    }
  }
  stonesComponents::ClimbData& to = *clone.climb;
  const stonesComponents::ClimbData& from = *real.climb;
  to.type = from.type;
  to.visible = from.visible;
  to.hide = from.hide;
  to.active = from.active;
  to.showExplosion = from.showExplosion;
  // Positions are never changed once read; equal areas are left alone.
  if (to.area != from.area) to.area = from.area;
}

void CloneGame::upadateInfo(GameStone& clone, const GameStone& real) {
  stones::StoneInfo* rules = real.getInfo();
  // The regular rules keep no state of their own to copy (their cloneTo is
  // the base's, which copies nothing).
  if (stones::baseRules::regular(typeid(*rules))) return;
  rules->cloneTo(clone.getInfo(), _field->table());
}

void CloneGame::resetCellStones() {
  // A trial the copy's board noted changed stones only on the slots it
  // marked (a put back marks its own slot again, which the trial's marks
  // read later).
  const FieldTable* table = _field->table();
  if (_journal && table != nullptr && table->cellWrites() == _journalWrites) {
    const CompactBoard& board = table->compactBoard();
    for (int y = 0; y < _indexHeight; ++y) {
      for (std::uint64_t bits = board.writtenRow(y); bits; bits &= bits - 1) {
        const int index = _indexAt[static_cast<std::size_t>(y * _indexWidth + std::countr_zero(bits))];
        if (index < 0) continue;
        auto& [cell, stone] = _cellStones[static_cast<std::size_t>(index)];
        if (cell->getStone() != stone) cell->putStone(stone);
      }
    }
#ifdef M3_ALIGN_CHECK
    for (const auto& [cell, stone] : _cellStones)
      if (cell->getStone() != stone) {
        std::fprintf(stderr, "CloneGame: a trial changed the stone of a cell its board did not mark\n");
        std::abort();
      }
#endif
    return;
  }
  for (auto& [cell, stone] : _cellStones)
    if (cell->getStone() != stone) cell->putStone(stone);
}

void CloneGame::reset() {
  dropStart();
  _data = nullptr;
  getTimeline()->resetTest();
  // An aborted move may have left cells empty or holding stones it made.
  resetCellStones();
}

generators::RandomGenerator* CloneGame::getRandom() const {
  return _injector->getInstance<generators::RandomGenerator>().get();
}

controllers::ChestController* CloneGame::getChestController() const {
  return _injector->getInstance<controllers::ChestController>().get();
}

GameTimelineClone* CloneGame::getTimeline() const { return static_cast<GameTimelineClone*>(_timeline.get()); }

}  // namespace vantrel::game::cloneField
