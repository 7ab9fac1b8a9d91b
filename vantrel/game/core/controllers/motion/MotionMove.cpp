/*
 * Plays the planned steps of one motion stone as a chain of timed timeline actions. nextMove
 * releases the cells of the step just played and queues a start action for the step at the
 * record's swapIndex, or a completion action when none is left there. startMove then carries the
 * step out and, unless the run ends or a portal entry takes over, queues the action for the next
 * move. The stone's record, shared with the controller, holds the position in the plan, so a step
 * that could not be made is tried again by moving swapIndex back. Move classes register under a
 * text name, and create looks them up by it.
 */
#include "vantrel/game/core/controllers/motion/MotionMove.h"

#include <unordered_map>

#include "foundation/errors/ArgumentError.h"
#include "foundation/memory/InternedText.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/selector/MOTION_BLOCKERS_CELLS.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/MotionCompleteAction.h"
#include "vantrel/game/timeline/actions/MotionNextMoveAction.h"
#include "vantrel/game/timeline/actions/MotionStartMoveAction.h"
#include "vantrel/game/timeline/actions/view/MotionFinishViewAction.h"
#include "vantrel/game/timeline/actions/view/MotionMoveActionView.h"
#include "vantrel/game/timeline/actions/view/MotionPortalInAction.h"
#include "vantrel/game/timeline/actions/view/MotionPortalOutAction.h"
#include "vantrel/game/timeline/actions/view/PlayAnimationAction.h"
#include "vantrel/game/timeline/actions/view/SetVisibleStoneAction.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::game::core::controllers::motion {

using stonesComponents::MotionSwap;
namespace actions = timeline::actions;

namespace {

selector::MOTION_BLOCKERS_CELLS BLOCKERS_CHECKER;

// The map is a local static because registration runs during static initialization: it is built at
// the first call, whichever source file registers first.
std::unordered_map<std::string, MotionMove::Factory>& moveClasses() {
  static std::unordered_map<std::string, MotionMove::Factory> classes;
  return classes;
}

// Made before main: a level's first motion stone then makes no table in a move.
const std::map<std::string, float> DELAYS_BY_TYPE = {
    {MotionSwap::MOVED, 0.8f},     {MotionSwap::MOVED_FAST, 0.1f}, {MotionSwap::FINISH, 0.1f},
    {MotionSwap::PORTAL_IN, 0.4f}, {MotionSwap::PORTAL_OUT, 0.4f}, {MotionSwap::BLOCKED, 0.5f}};

// A step that lacks either cell has no direction and yields plain "_blocker".
std::string blockerAnimation(const MotionSwap& step) {
  const Direction* direction = MotionMove::getDirection(step, false);
  return std::string(direction ? direction->name() : "") + "_blocker";
}

}  // namespace

// _info and _motionSwaps are borrowed pointers into the stone's rules, so the move holds the stone
// for its whole life. The injected fields are still null here and must not be used.
MotionMove::MotionMove(std::shared_ptr<GameStone> stone) : _motionStone(std::move(stone)) {
  _info = MotionController::infoOf(_motionStone.get());
  if (!_info) throw foundation::errors::ArgumentError("MotionMove needs a motion stone", "MotionMove");
  _motionSwaps = &_info->swaps;
  _delaysByType = &DELAYS_BY_TYPE;
}

MotionMove::~MotionMove() = default;

void MotionMove::registerMoveClass(const std::string& name, Factory factory) {
  // The levels name their class by this text: its one copy is made now, not
  // by the first motion move of the process.
  foundation::memory::internedText(name);
  // Registering a name again replaces the earlier factory.
  moveClasses()[name] = factory;
}

std::shared_ptr<MotionMove> MotionMove::create(const std::string& name, std::shared_ptr<GameStone> stone) {
  auto found = moveClasses().find(name);
  return found == moveClasses().end() ? nullptr : found->second(std::move(stone));
}

// The next cell goes first because the controller measures from its second pair of coordinates to
// its first.
const Direction* MotionMove::getDirection(const MotionSwap& step, bool diagonals) {
  const GameCell* next = step.getNextCell();
  const GameCell* current = step.getCurrentCell();
  if (!next || !current) return nullptr;
  return MotionController::getDirection(next->posX(), next->posY(), current->posX(), current->posY(), diagonals);
}

std::map<std::string, float> MotionMove::getDelaysByType() const { return DELAYS_BY_TYPE; }

// Releasing comes first, since the locks belong to the step that has just ended and startMove will
// overwrite _swap.
void MotionMove::nextMove() {
  unlockFall();
  hideStoneUnderPortal();
  // The remembered count starts at 0, so a non-empty plan triggers updateLine on the first call,
  // and later calls do so only after the plan has changed size.
  if (_motionSwaps->size() != _lastSwapsCount) {
    _lastSwapsCount = _motionSwaps->size();
    updateLine();
  }
  // The bounds are read anew at each call, so steps appended during play are picked up. The sign
  // test guards the cast: a negative index would become a huge unsigned one.
  const auto index = static_cast<std::size_t>(_info->swapIndex);
  if (_info->swapIndex >= 0 && index < _motionSwaps->size()) {
    SwapPtr step = (*_motionSwaps)[index];
    const float delay = getDelay(step->getMotionType());
    gameTimeline->addAction(foundation::memory::makeRecycled<actions::MotionStartMoveAction>(sharedFromThis<MotionMove>(), step),
                            delay);
  } else {
    gameTimeline->addAction(foundation::memory::makeRecycled<actions::MotionCompleteAction>(_motionStone, false), 0);
  }
}

// Only a MOVED step at index 0 gets the slow start of 0.8; at index 1 or later it is looked up as
// MOVED_FAST, 0.1. Types without an entry, such as EAT and SWAP, wait 0. The table is read through
// _delaysByType, so overriding getDelaysByType alone does not change these delays.
float MotionMove::getDelay(const std::string& type) const {
  const std::string key = type == MotionSwap::MOVED && _info->swapIndex >= 1 ? MotionSwap::MOVED_FAST : type;
  auto found = _delaysByType->find(key);
  return found == _delaysByType->end() ? 0.0f : found->second;
}

namespace {
// Made with the program, not by the level's first eating move.
const std::string COLLECT_ANIMATION = "motion_stone_collect";
}  // namespace

// The index advances before anything else, so the following nextMove finds the next step. Branches
// that fail to make the step take the increment back.
void MotionMove::startMove(SwapPtr step) {
  ++_info->swapIndex;
  _swap = step;
  const std::string& type = step->getMotionType();
  // Eating moves nothing and locks no cell, which is why unlockFall passes over this type.
  if (type == MotionSwap::EAT) {
    addPlayAnimationAction(_motionStone, COLLECT_ANIMATION, true, 0);
    addNextMoveAction(1.5f);
    return;
  }
  if (type == MotionSwap::BLOCKED) {
    addPlayAnimationAction(_motionStone, blockerAnimation(*step), false, 0);
    addNextMoveAction(0);
    return;
  }
  GameCell* next = step->getNextCell();
  GameStone* holder = motionController->lockMotionCell(next, _motionStone.get(), *_info);
  // A cell left without a stone (mid-fall) cannot take the swap yet: it waits
  // like a held cell.
  if (holder || !next || !next->getStone()) {
    // The same step is retried after 1.0. A holder leaves the decision to give up to stopWait;
    // with no holder, the wait ends once lockCount passes 29, so counting from 0 the thirtieth
    // failure completes the move.
    --_info->swapIndex;
    ++_info->lockCount;
    const bool stop = holder ? motionController->stopWait(_motionStone.get(), holder) : _info->lockCount > 29;
    if (stop)
      gameTimeline->addAction(foundation::memory::makeRecycled<actions::MotionCompleteAction>(_motionStone, true), 0);
    else
      addNextMoveAction(1.0f);
    return;
  }
  // The test above has already ruled out a missing cell or stone, so both can be dereferenced
  // here. The step stays unspent: swapIndex points at it again when the move completes.
  if (BLOCKERS_CHECKER.check(next, next->getStone().get())) {
    --_info->swapIndex;
    addPlayAnimationAction(_motionStone, blockerAnimation(*step), false, 0);
    gameTimeline->addAction(foundation::memory::makeRecycled<actions::MotionCompleteAction>(_motionStone, true), 0);
    return;
  }
  // Both cells stay locked until the next nextMove calls unlockFall.
  setLock(step->getCurrentCell(), true);
  setLock(next, true);
  // Taken before the swap, while the cell still holds the stone that has to make way.
  _nextStone = next->getStone();
  field->swap(_motionStone, _nextStone);
  if (type == MotionSwap::PORTAL_IN) {
    _info->inPortal = true;
    // The slide is played only if the two stones stand at different positions; the portal action
    // waits for its duration, or starts at once. This branch queues no next move itself but hands
    // the move to the portal action.
    const bool moved = _motionStone->posX() != _nextStone->posX() || _motionStone->posY() != _nextStone->posY();
    const float d = moved ? moveStones() : 0.0f;
    gameTimeline->addAction(foundation::memory::makeRecycled<actions::view::MotionPortalInAction>(
                                sharedFromThis<MotionMove>(), step, _motionStone, _nextStone, getPortalInViewMargin()),
                            d);
  } else if (type == MotionSwap::PORTAL_OUT) {
    gameTimeline->addAction(foundation::memory::makeRecycled<actions::view::MotionPortalOutAction>(_motionStone, _nextStone,
                                                                                   getPortalOutViewMargin(), field),
                            0);
    // With the default duration of 1.75 the stone is shown at 1.65, just before the next move at
    // 1.75.
    setVisibleStone(_motionStone, true, portalOutDuration() - 0.1f);
    addNextMoveAction(portalOutDuration());
  } else if (type == MotionSwap::FINISH) {
    finishMove();
  } else if (type == MotionSwap::SWAP) {
    addNextMoveAction(0);
  } else {
    addNextMoveAction(moveStones());
  }
}

// Needs _swap and _nextStone already set by startMove. The returned duration lets the caller time
// the following action to the end of the slide.
float MotionMove::moveStones() {
  _info->isMoving = true;
  auto view = foundation::memory::makeRecycled<actions::view::MotionMoveActionView>(sharedFromThis<MotionMove>(), _swap, _motionStone,
                                                                     _nextStone);
  const float duration = view->getDuration();
  gameTimeline->addAction(view, 0);
  return duration;
}

void MotionMove::finishMove() {
  // Without a sound manager the finish plays silently.
  if (auto* sounds = domain::M3Repository::getInstance()->soundManager()) sounds->playSound("motion_destroy");
  inFinish();
}

void MotionMove::inFinish() {
  setVisibleStone(_motionStone, false, 0);
  gameTimeline->addAction(foundation::memory::makeRecycled<actions::view::MotionFinishViewAction>(_swap, _motionStone, false), 0);
  addNextMoveAction(3.48f);
}

// Clearing _swap makes a second call do nothing; before the first step there is nothing to release
// either.
void MotionMove::unlockFall() {
  if (!_swap || _swap->getMotionType() == MotionSwap::EAT) return;
  setLock(_swap->getCurrentCell(), false);
  setLock(_swap->getNextCell(), false);
  _swap = nullptr;
}

// A release is not always complete. A cell that has a parent element stays locked, stone included,
// and on other cells a motion stone keeps its own fall and combination locks while the cell's is
// lifted. lastStepMove is only ever set here, not cleared.
void MotionMove::setLock(GameCell* cell, bool value) {
  if (!cell) return;
  const bool lock = value || (motionController && motionController->cellParent(cell) != nullptr);
  cell->lockFall = lock;
  GameStone* stone = cell->getStone().get();
  if (!stone) return;
  if (lock) {
    stone->lockFall = true;
    stone->lockCombination = true;
    stone->lastStepMove = true;
  } else {
    const bool motion = stone->stoneType() == StoneType::MOTION;
    stone->lockFall = motion;
    stone->lockCombination = motion;
  }
}

// Runs after the step has played, so the displaced stone stays visible during the slide. Motion
// stones are exempt, as emptying one would destroy its type.
void MotionMove::hideStoneUnderPortal() {
  if (!_nextStone || _nextStone->stoneType() == StoneType::MOTION) return;
  if (!motionController->needHideStone(_nextStone->posX(), _nextStone->posY())) return;
  _nextStone->stoneType(StoneType::EMPTY);
  _nextStone->effect(StoneEffect::NONE);
  setVisibleStone(_nextStone, false, 0);
}

// The action shares ownership of the move, which keeps it alive while queued; the move must
// therefore itself be owned by a shared pointer.
void MotionMove::addNextMoveAction(float offset) {
  gameTimeline->addAction(foundation::memory::makeRecycled<actions::MotionNextMoveAction>(sharedFromThis<MotionMove>()), offset);
}

// Returns the animation's length alone, without the offset.
float MotionMove::addPlayAnimationAction(const std::shared_ptr<GameStone>& stone, const std::string& animation,
                                         bool singleInQueue, float offset) {
  auto action = foundation::memory::makeRecycled<actions::view::PlayAnimationAction>(stone, animation, 0.0f, singleInQueue);
  const float duration = action->getDuration();
  gameTimeline->addAction(action, offset);
  return duration;
}

void MotionMove::setVisibleStone(const std::shared_ptr<GameStone>& stone, bool visible, float offset) {
  gameTimeline->addAction(foundation::memory::makeRecycled<actions::view::SetVisibleStoneAction>(stone, visible), offset);
}

// These pointers must be filled before nextMove runs, because it uses the timeline unchecked.
INJECT_CLASS(MotionMove, "com.tramlo.vantrel.game.core.controllers.motion.MotionMove", nullptr,
    R"({"ctor":[{"optional":false,"type":"com.tramlo.vantrel.game.GameStone"}],)"
    R"("vars":[{"name":"field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"motionController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"},)"
    R"({"name":"gameTimeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"actionFactory","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.ActionsFactory"}]})")
    .ctor<std::shared_ptr<GameStone>>()
    .field("field", &MotionMove::field)
    .field("motionController", &MotionMove::motionController)
    .field("gameTimeline", &MotionMove::gameTimeline)
    .field("actionFactory", &MotionMove::actionFactory);

namespace {
// The comma expression exists to run the registration during static initialization. The lambda
// captures nothing, as it must convert to the plain function pointer Factory.
[[maybe_unused]] const bool registered = (MotionMove::registerMoveClass("com.tramlo.vantrel.game.core.controllers.motion.MotionMove",
                                                       [](std::shared_ptr<GameStone> stone) -> std::shared_ptr<MotionMove> {
                                                         return foundation::memory::makeRecycled<MotionMove>(std::move(stone));
                                                       }),
                         true);
}  // namespace

}  // namespace vantrel::game::core::controllers::motion
