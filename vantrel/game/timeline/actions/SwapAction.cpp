/*
 * Runs one player swap from its checks to the filing of its explosion. execute() settles the
 * partner stone and turns away locked, blocked or immovable cases. It then takes one of three
 * ways: a slide over and back, a regular swap or an ice cream merge. Matches go through swap(),
 * which locks their stones, opens the cycle and picks the view, and then through
 * startExplosions(), which reports them and files the explosion. _stoneX and _stoneY hold the
 * first stone's starting place throughout, and _combinations carries the matches from step to
 * step.
 */
#include "vantrel/game/timeline/actions/SwapAction.h"

#include <charconv>
#include <string>
#include <string_view>

#include "foundation/Cc.h"
#include "foundation/Value.h"
#include "foundation/events/EventPhase.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/analytics/M3AnalyticsEvent.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#ifdef M3_FALL_NAMED_CHECK
#include "vantrel/game/timeline/actions/NamedChangesCheck.h"
#endif
#include "vantrel/game/timeline/actions/UnlockStonesAction.h"
#include "vantrel/game/timeline/actions/view/ActivateBoostersAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/BlockedSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DummySwapViewAction.h"
#include "vantrel/game/timeline/actions/view/MergeSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/OneDummySwapViewAction.h"
#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::game::timeline::actions {

namespace {

constexpr const char* LOG_CHANNEL = "Swap";
constexpr const char* SWAP_LOCK = "SWAP";
// The behaviour of the move analysis that picks at random.
constexpr int RANDOM_CHECKER = 4;

const char* flag(bool value) { return value ? "true" : "false"; }

// A refused swap's line is written into one kept string of the thread:
// swaps at falling stones are refused often on a busy board.
constexpr std::size_t LOCK_LINE_ROOM = 160;
std::string& lockLine() {
  thread_local std::string line;
  return line;
}

void appendLocks(std::string& line, const GameStone& stone) {
  line += "lockFall-";
  line += flag(stone.lockFall);
  line += ",lockCombination-";
  line += flag(stone.lockCombination);
  line += ",level-";
  char digits[16];
  // to_chars writes no terminator, so just the range up to written.ptr is appended. Sixteen places
  // hold any 32-bit int, whose longest form, -2147483648, takes 11.
  const auto written = std::to_chars(digits, digits + sizeof digits, stone.level());
  line.append(digits, written.ptr);
}

}  // namespace

// The direction is a plain pointer that the action does not own, so it must outlive the action.
SwapAction::SwapAction(std::shared_ptr<GameStone> stone1, const Direction* direction)
    : _stone1(std::move(stone1)), _direction(direction) {}
// The list goes back to the spares that findCombinations() takes from, so a later swap can use its
// storage.
SwapAction::~SwapAction() { ExplodeCombinationsAction::SpareLists::give(_combinations); }

void SwapAction::execute() {
  LevelCounter& counter = *factory->counter;
  // With 20 moves given and 19 made the difference is 1 and the swap goes on; with 20 made it is 0
  // and the action ends with no log line and no view.
  if (counter.getValue(LevelCounter::HAS_MOVES) - counter.getValue(LevelCounter::MOVE_COUNT) < 1) return;
  // The swap writes at the two stones' places and locks the combinations'
  // stones (swap names them); what it runs counts for itself.
  NamedPlacesRun run(factory->fallController);
#ifdef M3_FALL_NAMED_CHECK
  NamedChangesCheck check(factory->field, factory->fallController, factory->timeline, "the swap");
#endif
  // The analysis stops even if the swap is refused further down. What it has found is still read
  // later, by checkHint() and for the analytics lists.
  factory->hintsManager->stopAnalyzeCombinations();
  GameField& field = *factory->field;
  GameStone& stone1 = *_stone1;
  const int x = stone1.posX();
  const int y = stone1.posY();
  _stone2 = field.getStoneNear(x, y, _direction, selector::SelectType::ACTIVE_FIELD);

  // A missing neighbour alone is no refusal here, because the wall check and the ice cream's own
  // search below must still run without one. A neighbour at level 0 is turned away just as a
  // locked one is.
  if (stone1.lockFall || stone1.lockCombination ||
      (_stone2 && (_stone2->lockFall || _stone2->level() == 0 || _stone2->lockCombination))) {
    std::string& line = lockLine();
    if (_stone2) {
      line.assign("stopped locked fall Stone1: ");
      appendLocks(line, stone1);
      line += "; Stone2: ";
      appendLocks(line, *_stone2);
    } else {
      line.assign("stopped locked fall stone2 == null, stone1: ");
      appendLocks(line, stone1);
    }
    Cc::logch(LOG_CHANNEL, std::string_view(line));
    return;
  }
  if (stone1.isDestroyed()) {
    Cc::logch(LOG_CHANNEL, "stoped by destroyed");
    return;
  }
  if (stone1.getBlockersLevel() >= 1) {
    Cc::logch(LOG_CHANNEL, "stoped by blockes");
    return;
  }

  GameCell* cell1 = field.getCell(x, y);
  GameCell* cell2 = field.getCellNear(x, y, _direction, selector::SelectType::ACTIVE_FIELD);
  // Each cell is asked from its own side: for a move to the right, the first cell is asked about
  // right and the second about left. One blocked side is enough, and the recorder is not told of
  // the try.
  if ((cell1 && cell1->swapBlocked(_direction)) || (cell2 && cell2->swapBlocked(Direction::invert(_direction)))) {
    factory->timeline->addAction(std::make_shared<view::BlockedSwapViewAction>(_stone1, _direction), 0);
    return;
  }
  // Kept before anything moves, because the recorder and swapIceCream() need the starting place
  // after the first stone's position has changed.
  _stoneX = x;
  _stoneY = y;

  const bool iceCream = stone1.stoneType() == StoneType::ICE_CREAM;
  // The finder's stone replaces _stone2 and may be null, so the null and combination lock checks
  // follow on the new partner.
  if (iceCream && (!_stone2 || _stone2->isIndestructible()))
    _stone2 = factory->combinationFinder->getIceCreamMergeStoneByDirection(&stone1, _direction);
  if (!_stone2 || _stone2->lockCombination || _stone2->isDelayedExplosion()) return;
  // The places are named only now that the partner is settled, since the ice cream's search may
  // have changed it.
  run.touched(_stoneX, _stoneY);
  run.touched(_stone2->posX(), _stone2->posY());

  const bool iceCreamMerge = iceCream && iceCreamNoSwap(stone1, *_stone2);
  // A merge goes ahead even when the partner cannot move. Without one, an immovable partner ends
  // the swap, unless it is of the EMPTY type and its cell has no locked motion: then the move is
  // recorded as matching nothing and the first stone's slide is played.
  if (!iceCreamMerge && !_stone2->isMovable()) {
    if (_stone2->stoneType() != StoneType::EMPTY) return;
    if (cell2 && cell2->motionData && cell2->motionData->locked) return;
    ReplayRecorder::getInstance()->swap(_stoneX, _stoneY, _direction, false);
    dummySwap(foundation::memory::makeRecycled<view::OneDummySwapViewAction>(_stone1, _stone2));
    return;
  }
  analytics::CategoryLevels::setAvailableBonusCombinations(
      factory->hintsManager->getCombinations(), factory->bonusCollector);
  checkHint();
  if (iceCreamMerge)
    swapIceCream();
  else
    swapRegular();
}

namespace {
// The swapped pair, kept: room for two is given at set-up (keepRoom).
GameField::StoneList& swappedPair() {
  thread_local GameField::StoneList pair;
  return pair;
}
}  // namespace

SwapAction::CombinationList SwapAction::findCombinations() const {
  // The pair in a kept list, and the result in a spare one that the explosion
  // hands back: a warm swap allocates neither.
  GameField::StoneList& pair = swappedPair();
  pair.assign({_stone1, _stone2});
  CombinationList result = ExplodeCombinationsAction::SpareLists::take();
  factory->field->findCombinations(pair, true, true, result);
  // The kept list lets go of the two stones between swaps but keeps its room for the next pair.
  pair.clear();
  return result;
}

void SwapAction::playSound(const char* id) const {
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager()) sounds->playSound(id);
}

// The model is swapped first, since the search has to see the stones in their new places. If
// nothing matches, the same swap is made a second time, which puts both stones back before the
// slide is filed.
void SwapAction::swapRegular() {
  GameField& field = *factory->field;
  field.swap(_stone1, _stone2);
  factory->timeline->addAction(foundation::memory::makeRecycled<view::UpdateStonesAction>(_stone1, _stone2), 0);
  CombinationList combinations = findCombinations();
  // The square sound needs both a match and the effect on the first stone; the same stone without
  // a match gets the ordinary sound.
  playSound(!combinations.empty() && _stone1->effect() == StoneEffect::SQUARE_SQUARE ? "square_match" : "12_swap");
  if (!combinations.empty()) {
    ReplayRecorder::getInstance()->swap(_stoneX, _stoneY, _direction, true);
    // Taken over rather than copied.
    _combinations = std::move(combinations);
    swap(_combinations);
    return;
  }
  ExplodeCombinationsAction::SpareLists::give(combinations);
  ReplayRecorder::getInstance()->swap(_stoneX, _stoneY, _direction, false);
  field.swap(_stone1, _stone2);
  dummySwap(foundation::memory::makeRecycled<view::DummySwapViewAction>(_stone1, _stone2));
}

// The two positions are set one by one. With the ice cream at (2,3) and its partner at (3,3), the
// first call moves the ice cream to (3,3), so the partner's new place must come from the kept
// (2,3) and not from _stone1.
void SwapAction::swapIceCream() {
  GameField& field = *factory->field;
  field.stoneSetPosition(*_stone1, _stone2->posX(), _stone2->posY());
  field.stoneSetPosition(*_stone2, _stoneX, _stoneY);
  factory->timeline->addAction(foundation::memory::makeRecycled<view::UpdateStonesAction>(_stone1), 0);
  _combinations = findCombinations();
  playSound("12_swap");
  ReplayRecorder::getInstance()->swap(_stoneX, _stoneY, _direction, true);
  swap(_combinations);
}

void SwapAction::swap(const CombinationList& combinations) {
  // Both callers here pass the member itself, which needs no copy. A list from elsewhere is copied
  // in, because the steps below and startExplosions() read the member.
  if (&combinations != &_combinations) _combinations = combinations;
  userMarchSet(_combinations);
  CombinationList exploded = ExplodeCombinationsAction::SpareLists::take();
  // The explosion owns a list of its own, as _combinations is still read after this one is moved
  // away. The combinations themselves are shared, so a merge stone set further down reaches the
  // explosion too.
  exploded.assign(_combinations.begin(), _combinations.end());
  auto explode = foundation::memory::makeRecycled<ExplodeCombinationsAction>(std::move(exploded), true);
  // Locked before the cycle-start mechanics run, so nothing else takes them;
  // the action is not filed yet, so its stones are named here.
  explode->lockStones();
  if (AbstractStonePathfinder* finder = factory->fallController)
    for (const auto& combination : _combinations) {
      if (const GameStone* central = combination->stone()) finder->placeTouched(central->posX(), central->posY());
      if (const Combination::StoneList* stones = combination->stones())
        for (const GameStone* stone : *stones) finder->placeTouched(stone->posX(), stone->posY());
    }
  GameTimeline& timeline = *factory->timeline;
  timeline.startCycle(0);

  // The merge stone is the other one of the pair: a combination centred on _stone1 gets _stone2,
  // and any other gets _stone1.
  auto mergeStoneOf = [this](const Combination& combination) {
    return combination.stone() == _stone1.get() ? _stone2 : _stone1;
  };
  // A centred combination goes before a rolled one: when the list has both, the merge view plays
  // and the rolled one is not looked for. The explosion waits for the length of that view.
  if (auto centered = getCenteredCombination(_combinations)) {
    GameStonePtr merge = mergeStoneOf(*centered);
    centered->mergeStone(merge.get());
    GameStonePtr centre = centered->stone()->sharedFromThis<GameStone>();
    auto view = foundation::memory::makeRecycled<view::MergeSwapViewAction>(std::move(centre), merge);
    startExplosions(view->getDurration(), explode);
    timeline.addAction(view, 0);
    return;
  }
  if (auto rolled = getRolledCombination(_combinations)) {
    rolled->mergeStone(mergeStoneOf(*rolled).get());
    // When the second stone is an ice cream with no blockers, the code falls through to the plain
    // swap view, and the merge stone set above stays on the combination.
    if (!(_stone2->effect() == StoneEffect::ICE_CREAM && _stone2->getBlockersLevel() == 0)) {
      // The roll starts where the ice cream stood: no swap view.
      GameField& field = *factory->field;
      // The pair was already exchanged before swap() was called, so either branch puts it back. A
      // merge set positions alone and is undone by swapPositions; a regular swap is undone by a
      // second field.swap.
      if (_stone1->effect() == StoneEffect::ICE_CREAM && iceCreamNoSwap(*_stone1, *_stone2))
        field.swapPositions(*_stone1, *_stone2);
      else
        field.swap(_stone1, _stone2);
      startExplosions(0, explode);
      return;
    }
  }
  auto view = foundation::memory::makeRecycled<view::RegularSwapViewAction>(_stone1, _stone2, SWAP_DURATION);
  timeline.addAction(view, 0);
  startExplosions(view->getDurration(), explode);
}

namespace {
constexpr std::size_t COMBINATIONS_ROOM = 32;

// One event whose list is refilled at every swap and emptied after it;
// should a listener keep the list, the next swap starts a new event.
// Inline: made once, asked for at every swap.
[[gnu::always_inline]] inline analytics::M3AnalyticsEvent& swapEvent() {
  thread_local std::unique_ptr<analytics::M3AnalyticsEvent> event;
  // The event's own hold on the list counts as one, so a count of 2 means that someone else still
  // has it, and refilling it would change what they read.
  if (!event || event->data().arrayPtr().use_count() > 1) {
    event = std::make_unique<analytics::M3AnalyticsEvent>(analytics::M3AnalyticsEvent::COMBINATIONS_TO_ANALITICS,
                                                          foundation::Value::array());
    // Room for a swap's many matches at once, not a block per doubling.
    event->data().asArray().reserve(COMBINATIONS_ROOM);
  }
  return *event;
}
}  // namespace

// The event, the pair and the log line are kept per thread, so this prepares only the thread that
// calls it. Swaps run on another thread make their own at first use.
void SwapAction::keepRoom() {
  (void)swapEvent();
  swappedPair().reserve(2);
  if (lockLine().capacity() < LOCK_LINE_ROOM) lockLine().reserve(LOCK_LINE_ROOM);
}

// The listeners hear of the combinations before the explosion is filed, so they see them while the
// explosion is still to come.
void SwapAction::startExplosions(float delay, std::shared_ptr<ExplodeCombinationsAction> explode) {
  analytics::CategoryLevels::addAvailableMovesList(factory->hintsManager->getCombinations());
  analytics::M3AnalyticsEvent* event = &swapEvent();
  foundation::ValueArray& list = event->data().asArray();
  for (const auto& combination : _combinations)
    list.emplace_back(std::static_pointer_cast<foundation::Object>(combination));
  // As a new event would start: the targets are the dispatcher's, this level's.
  event->target(nullptr);
  event->currentTarget(nullptr);
  event->setPhase(foundation::events::EventPhase::AT_TARGET);
  // The same event object is sent again and again, so a flag set by a listener during one swap
  // would otherwise carry over into the next.
  event->cancelFlag = event->cancelNowFlag = false;
  factory->ed->dispatchEvent(*event);
  if (event->data().arrayPtr().use_count() == 1) list.clear();
  GameTimeline& timeline = *factory->timeline;
  // A swap made outside the timeline's step (a drag) would run explosions
  // due now at once, and with them whatever they file for now, ahead of
  // the explosions still waiting for their turn. They run in the next step
  // instead, as a replayed swap's (played inside a step) and the board
  // copy's trial do, so that all three explode the same stones.
  if (delay == 0 && !timeline.isInTickProcess()) {
    timeline.addActionToFrame(std::move(explode), timeline.currentFrame());
    return;
  }
  timeline.addAction(std::move(explode), delay);
}

// The model must already be in its final state here: the callers have either moved nothing or
// swapped the stones back. Both stones must be non-null, which execute() has made sure of. The
// stone locks and the field lock are lifted by actions filed at the view's own duration, so the
// pair cannot fall or match while it slides.
void SwapAction::dummySwap(std::shared_ptr<view::BaseSwapViewAction> view) {
  for (GameStone* stone : {_stone1.get(), _stone2.get()}) {
    stone->lockFall = true;
    stone->lockCombination = true;
  }
  GameTimeline& timeline = *factory->timeline;
  timeline.addAction(view, 0);
  const float duration = view->getDurration();
  timeline.addAction(foundation::memory::makeRecycled<view::DeactivateFieldAction>(SWAP_LOCK), 0);
  timeline.addAction(foundation::memory::makeRecycled<view::ActivateFieldAction>(SWAP_LOCK), duration);
  UnlockStonesAction::StoneList unlocked = UnlockStonesAction::spareList();
  unlocked.push_back(_stone1);
  unlocked.push_back(_stone2);
  timeline.addAction(foundation::memory::makeRecycled<UnlockStonesAction>(std::move(unlocked)), duration);
  timeline.addAction(foundation::memory::makeRecycled<view::UpdateStonesAction>(_stone1, _stone2), duration);
  // The cycle is looked at now, not when the slide ends. Outside a cycle the boosters are
  // activated after the slide; within one no such action is filed and the two stones are marked
  // instead.
  if (!timeline.cycleStarted()) {
    timeline.addAction(foundation::memory::makeRecycled<view::ActivateBoostersAction>(), duration);
  } else {
    _stone1->lastStepMove = true;
    _stone2->lastStepMove = true;
  }
}

// With no best combination, or one from the random checker, the hint stored earlier stays as it
// was.
void SwapAction::checkHint() {
  auto best = factory->hintsManager->getBestCombination();
  if (best && best->checkerType != RANDOM_CHECKER) analytics::CategoryLevels::hintManagerCombination = best;
}

// The first match in list order wins. Null means none, and swap() then looks for a rolled one.
std::shared_ptr<Combination> SwapAction::getCenteredCombination(const CombinationList& combinations) {
  for (const auto& combination : combinations) {
    if ((combination->effect() && combination->effect()->centered) ||
        (combination->startEffect && combination->startEffect->centered))
      return combination;
  }
  return nullptr;
}

// Only effect() counts here; unlike in the centred search, a start effect is not looked at.
std::shared_ptr<Combination> SwapAction::getRolledCombination(const CombinationList& combinations) {
  for (const auto& combination : combinations)
    if (combination->effect() && combination->effect()->rolled) return combination;
  return nullptr;
}

void SwapAction::userMarchSet(const CombinationList& combinations) {
  for (const auto& combination : combinations)
    if (!combination->isSuper()) combination->userMarch(true);
}

// The second stone must have allowedMove set, and then one reason is enough: a duplicate on either
// side or a partner that cannot move. Two movable stones with no duplicate give false, so an ice
// cream swaps with such a partner in the regular way. The caller checks that an ice cream is
// involved.
bool SwapAction::iceCreamNoSwap(const GameStone& stone1, const GameStone& stone2) {
  if (!stone2.allowedMove) return false;
  return stone1.duplicate || stone2.duplicate || !stone2.isMovable();
}

}  // namespace vantrel::game::timeline::actions
