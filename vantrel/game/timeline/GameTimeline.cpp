#include "vantrel/game/timeline/GameTimeline.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "display/animation/Juggler.h"
#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "foundation/errors/IllegalOperationError.h"
#include "foundation/events/EventPhase.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/memory/ThreadKept.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/controllers/CombinationsCleanController.h"
#include "vantrel/game/controllers/CycleEndController.h"
#include "vantrel/game/controllers/ResetCheckersController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/CallerOwned.h"
#ifdef M3_FALL_NAMED_CHECK
#include "vantrel/game/timeline/actions/NamedChangesCheck.h"
#endif
#include "vantrel/game/timeline/BaseAction.h"
#include "vantrel/game/timeline/GameTimelineArrayPool.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/IGameTimelineAction.h"
#include "vantrel/game/timeline/ReplayBaseAction.h"
#include "vantrel/game/timeline/actions/FallStonesAction.h"
#include "vantrel/game/timeline/replay/ReplayPlayerSwipeAction.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::timeline {

namespace {

// What an action's class makes of it. The frame loop asks this of every
// action it files and plays. The timeline's own base classes mark their
// actions as they are made; any other class is cast once and its answer
// kept per class (the casts cost far more than a look-up).
using Kind = IGameTimelineAction::TimelineKind;

std::uint8_t kindOfClass(IGameTimelineAction& action) {
  thread_local std::unordered_map<const std::type_info*, std::uint8_t> kinds;
  const std::type_info* type = &typeid(action);
  auto found = kinds.find(type);
  if (found != kinds.end()) return found->second;
  std::uint8_t kind = Kind::KIND_KNOWN;
  const bool replay = dynamic_cast<ReplayBaseAction*>(&action) != nullptr;
  if (replay) kind |= Kind::KIND_REPLAY;
  if (replay || dynamic_cast<replay::ReplayPlayerSwipeAction*>(&action) != nullptr ||
      dynamic_cast<replay::ReplayPlayerEndSwipeAction*>(&action) != nullptr)
    kind |= Kind::KIND_RECORDED_INPUT;
  if (dynamic_cast<BaseAction*>(&action) != nullptr) kind |= Kind::KIND_BASE;
  kinds.emplace(type, kind);
  return kind;
}

inline std::uint8_t kindOf(IGameTimelineAction& action) {
  if (action.timelineKind == 0) action.timelineKind = kindOfClass(action);
#ifdef M3_TIMELINE_KIND_CHECK
  if (action.timelineKind != kindOfClass(action))
    throw foundation::errors::IllegalOperationError("GameTimeline: an action's kind differs from its class's");
#endif
  return action.timelineKind;
}

bool isReplay(IGameTimelineAction& action) { return (kindOf(action) & Kind::KIND_REPLAY) != 0; }

bool isRecordedInput(IGameTimelineAction& action) { return (kindOf(action) & Kind::KIND_RECORDED_INPUT) != 0; }

BaseAction* asBase(IGameTimelineAction& action) {
  return (kindOf(action) & Kind::KIND_BASE) != 0 ? static_cast<BaseAction*>(&action) : nullptr;
}

// Each-frame members are level services that take part once they are
// timeline actions themselves.
GameTimeline::ActionPtr asAction(foundation::Object* object) {
  if (object == nullptr) return nullptr;
  std::shared_ptr<foundation::Object> owner = object->weak_from_this().lock();
  return std::dynamic_pointer_cast<IGameTimelineAction>(owner);
}


// Sent at the end of every cycle, the board copy's trial moves included: its
// name is one character past the short-string size, so the event is made
// once and reused, reset as a new one; made as a timeline is set up, not at
// a move's first cascade end. A listener that ends another cycle meanwhile
// gets an event of its own.
[[gnu::always_inline]] inline graphics::M3GameEvent& premadeCascadeComplete() {
  thread_local graphics::M3GameEvent premade(graphics::M3GameEvent::CASCADE_COMPLETE);
  return premade;
}

void dispatchCascadeComplete(foundation::events::IEventDispatcher& ed) {
  graphics::M3GameEvent& premade = premadeCascadeComplete();
  thread_local bool busy = false;
  if (busy) {
    graphics::M3GameEvent event(graphics::M3GameEvent::CASCADE_COMPLETE);
    ed.dispatchEvent(event);
    return;
  }
  struct Hold {
    bool& busy;
    explicit Hold(bool& b) : busy(b) { busy = true; }
    ~Hold() { busy = false; }
  } hold(busy);
  premade.target(nullptr);
  premade.currentTarget(nullptr);
  premade.setPhase(foundation::events::EventPhase::AT_TARGET);
  premade.cancelFlag = false;
  premade.cancelNowFlag = false;
  premade.data(foundation::Value());
  ed.dispatchEvent(premade);
}

// Counts the depth of actions running inside the one that added them.
struct Nesting {
  int& depth;
  explicit Nesting(int& d) : depth(d) { ++depth; }
  ~Nesting() { --depth; }
};

}  // namespace

// Every injected service is optional: a context may hand out its timeline
// before the level's services exist (the headless copy's does), and each
// use below tolerates a missing one.
namespace {
// The kept-for-cycle list's room, handed from a board's timeline to the next.
struct KeptForCycleTag;
using SpareKept = foundation::memory::SpareVectors<std::shared_ptr<foundation::Object>, KeptForCycleTag>;
}  // namespace

namespace {
// The timelines whose callers own them, on this thread: a game or two.
constexpr int CALLER_OWNED_ROOM = 4;
thread_local const GameTimeline* callerOwned[CALLER_OWNED_ROOM] = {};
thread_local int callerOwnedCount = 0;

int callerOwnedIndex(const GameTimeline* timeline) {
  for (int i = 0; i < callerOwnedCount; ++i)
    if (callerOwned[i] == timeline) return i;
  return -1;
}

void forgetCallerOwned(const GameTimeline* timeline) {
  if (const int i = callerOwnedIndex(timeline); i >= 0) callerOwned[i] = callerOwned[--callerOwnedCount];
}
}  // namespace

void ownedByCaller(GameTimeline& timeline, bool owned) {
  if (!owned) {
    forgetCallerOwned(&timeline);
  } else if (callerOwnedIndex(&timeline) < 0 && callerOwnedCount < CALLER_OWNED_ROOM) {
    callerOwned[callerOwnedCount++] = &timeline;
  }
}

bool ownedByCaller(const GameTimeline& timeline) { return callerOwnedIndex(&timeline) >= 0; }

namespace {
struct KeptFrames;
// The emptied schedule entries of the thread's dropped timelines, one shelf
// (a list with its room) per timeline: the next timeline (a new level, a
// trial copy's) files its far frames with one. A level's timeline and its
// board copy's live at once, so each takes a shelf of its own.
template <class Shelves>
Shelves* keptFrames() {
  return foundation::memory::threadKept<Shelves, KeptFrames>();
}
// More than a level's schedule ever holds at once.
constexpr std::size_t MAX_KEPT_FRAMES = 512;
// More than the timelines a thread keeps alive at once.
constexpr std::size_t MAX_SHELVES = 4;
// Free frame lists a new timeline makes sure of while its level is set up:
// those of a long cascade, so that the first ones of the process borrow
// without making any.
constexpr std::size_t FIRST_FREE_LISTS = 192;
// Far frames of a long cascade, made with the timeline rather than by it.
constexpr std::size_t FIRST_SPARE_FRAMES = 256;
// Objects a cycle keeps: the room SpareVectors hands on.
constexpr std::size_t KEPT_FOR_CYCLE_ROOM = 256;
}  // namespace

GameTimeline::GameTimeline() : _keptForCycle(SpareKept::take()) {
  if (auto* kept = keptFrames<std::vector<decltype(_spareFrames)>>(); kept && !kept->empty()) {
    _spareFrames.swap(kept->back());
    kept->pop_back();
  }
  GameTimelineArrayPool::keepFree(FIRST_FREE_LISTS);
  (void)premadeCascadeComplete();
  // Made here, while the level is set up, rather than by a move's cascade.
  _keptForCycle.reserve(KEPT_FOR_CYCLE_ROOM);
  _spareFrames.reserve(MAX_KEPT_FRAMES);
  makeSpareFrames(FIRST_SPARE_FRAMES);
#ifdef M3_TIMELINE_KIND_CHECK
  for (const Schedule::node_type& entry : _spareFrames)
    if (entry.empty() || entry.mapped()) {
      std::fputs("GameTimeline: a kept schedule entry is not an emptied one\n", stderr);
      std::abort();
    }
#endif
}

GameTimeline::~GameTimeline() {
  forgetCallerOwned(this);
  SpareKept::give(_keptForCycle);
  if (_onClock)
    if (lumen::animation::Juggler* juggler = lumen::animation::Juggler::current()) juggler->remove(this);
  releaseNearLists();
  while (!_timeline.empty()) {
    Schedule::node_type entry = _timeline.extract(_timeline.begin());
    GameTimelineArrayPool::returnObject(std::move(entry.mapped()));
    if (_spareFrames.size() < MAX_KEPT_FRAMES) _spareFrames.push_back(std::move(entry));
  }
  // The shelf keeps the list's room too, so that the next owner's frames
  // coming in reach give their entries back without growing it.
  if (auto* kept = keptFrames<std::vector<decltype(_spareFrames)>>(); kept && kept->size() < MAX_SHELVES)
    kept->push_back(std::move(_spareFrames));
}

void GameTimeline::releaseNearLists() {
  for (int i = 0; _nearFiled > 0 && i < NEAR_FRAMES; ++i) {
    const unsigned at = ringAt(_currentFrame + i);
    if (std::unique_ptr<ActionList>& slot = _near[at]) {
      --_nearFiled;
      GameTimelineArrayPool::returnObject(std::move(slot));
    } else if (BareAction* bare = std::exchange(_bare[at], nullptr)) {
      --_nearFiled;
      bare->letGo();
    }
  }
  _nearMask = 0;
  _nextFiled = NONE_FILED;
}

bool GameTimeline::headless() const { return field != nullptr && field->unitTest; }

bool GameTimeline::findOwnFiling() const {
  _ownFiling = typeid(*this) == typeid(GameTimeline) ? 1 : 0;
  return _ownFiling != 0;
}

bool GameTimeline::playsViewsNow() const {
  return !_isInTickProcess && _nestedActions < MAX_NESTED_ACTIONS && !_destroyed && !headless() &&
         factory != nullptr && filesAsItsOwn();
}

bool GameTimeline::leavesOutSilentView() {
  if (_destroyed || _viewLog != nullptr || _nestedActions >= MAX_NESTED_ACTIONS || !filesAsItsOwn()) return false;
  // As run() counts a view; a headless board passes views over uncounted.
  if (!headless()) {
    _changes += 2;
    _viewChanges += 2;
  }
  return true;
}

inline void GameTimeline::run(IGameTimelineAction& action) const {
  const bool view = action.isView();
  if (_destroyed || (view && headless())) return;
  if (view && _viewLog) recordView(typeid(action), nullptr);
  ++_changes;
  action.execute();
  ++_changes;
  if (view) _viewChanges += 2;
}

void GameTimeline::advanceTime(float time) {
  const float scaled = timeScale * time;
  const float available = scaled + _prefFrameTimeLeft;
  const int frames = static_cast<int>(static_cast<double>(available) / static_cast<double>(_frameTime));
  _prefFrameTimeLeft = available - _frameTime * static_cast<float>(frames);
  _totalTime += scaled;
  // Frames that would do nothing but count themselves in playNextFrame, up
  // to `most`, counted off as it would: the level waits through most frames
  // of a cascade so, and the board copy through those after its trial.
  auto passIdle = [this](int most) {
    if (explodeActionsExecuted != 0) return 0;
    int passed = 0;
    if (_nearFiled == 0 && !_runCycleEnd && !cycleStarted() && eachFrameIdleWithoutCycle()) {
      // Only a frame coming in reach changes that: the frames up to it are
      // counted off in one jump.
      passed = std::min(most, framesBeforeReach());
#ifdef M3_QUIET_FRAME_CHECK
      // Frame by frame, each walked as it would have been.
      const int frame = _currentFrame + passed;
      const double framesTime = framesTimeAfter(passed);
      for (int i = 0; i < passed; ++i) {
        if (_nearFiled != 0) {
          std::fprintf(stderr, "timeline: frame %d, jumped over between cycles, has work\n", _currentFrame);
          std::abort();
        }
        nextFrameNumber();
        checkIdleFrame();
      }
      checkJump(frame, framesTime);
#else
      skipFrames(passed);
#endif
      return passed;
    }
    if (!_quietKnown || _changes != _quietAt || (_cyclyEndCounter == 0 && _runCycleEnd && cycleEndController != nullptr))
      return 0;
    // Up to the next filed frame, a ring's length at most at a time (frames
    // of the map come in reach on the way).
    while (passed < most) {
      const int jump = std::min(most - passed, framesToFiled());
      if (jump == 0) break;
      _isInTickProcess = false;
#ifdef M3_QUIET_FRAME_CHECK
      checkNearMask();
      const int frame = _currentFrame + jump;
      const double framesTime = framesTimeAfter(jump);
      for (int i = 0; i < jump; ++i) {
        if (nearSlot(_currentFrame) || bareSlot(_currentFrame)) {
          std::fprintf(stderr, "timeline: frame %d, jumped over as quiet, is filed\n", _currentFrame);
          std::abort();
        }
        nextFrameNumber();
        ++_quietPassed;
        checkQuietFrame();
      }
      checkJump(frame, framesTime);
#else
      skipFrames(jump);
      _quietPassed += static_cast<std::uint64_t>(jump);
#endif
      passed += jump;
    }
    return passed;
  };
  // An action may end the level and with it this timeline: held from the
  // first frame that runs anything, unless the caller holds it.
  std::shared_ptr<foundation::Object> keep;
  bool kept = false;
#ifdef M3_CALLER_OWNS_CHECK
  // Watched without a share: once the frames are played some share must be
  // left, or a frame would have ended a timeline its caller said it owns.
  struct Owned {
    std::weak_ptr<const foundation::Object> watch;
    bool watched;
    int frame;
    explicit Owned(const GameTimeline& timeline)
        : watch(ownedByCaller(timeline) ? timeline.weak_from_this() : std::weak_ptr<const foundation::Object>()),
          watched(!watch.expired()),
          frame(timeline._currentFrame) {}
    ~Owned() {
      if (watched && watch.expired()) {
        std::fprintf(stderr, "timeline: frame %d on, owned by its caller, lost its last share inside a frame\n", frame);
        std::abort();
      }
    }
  } owned(*this);
#endif
  for (int i = 0; i < frames;) {
    if (_destroyed) return;
    // A trial move on the board copy has taken the clock: the rest of
    // this frame's time is the copy's, or the level's frames would depend
    // on the length of display frames.
    if (_held) {
      // Given away, that time is no longer ahead of the frames: a view
      // started later is not advanced by it.
      _totalFramesTime = framesTime() + (static_cast<double>(_frameTime) * (frames - i) + _prefFrameTimeLeft);
      _prefFrameTimeLeft = 0;
      return;
    }
    if (const int passed = passIdle(frames - i)) {
      i += passed;
      continue;
    }
    if (!kept) {
      if (!ownedByCaller(*this)) keep = weak_from_this().lock();
      kept = true;
    }
    playFrame();
    ++i;
  }
}

int GameTimeline::passIdleFrames(float time, int most) {
  // What advanceTime's pass over idle frames needs of the state, which no
  // frame counted off changes: none runs anything, and with the map empty
  // none comes in reach on the way. Without a cycle every frame counts off;
  // after a quiet walk, those with nothing filed do.
  if (_destroyed || _held || explodeActionsExecuted != 0 || !_timeline.empty()) return 0;
  bool quiet = false;
  if (_nearFiled != 0 || _runCycleEnd || cycleStarted() || !eachFrameIdleWithoutCycle()) {
    if (!_quietKnown || _changes != _quietAt || (_cyclyEndCounter == 0 && _runCycleEnd && cycleEndController != nullptr))
      return 0;
    quiet = true;
  }
  int passed = 0;
  // The frames to the next filed one, counted down as frames pass: none is
  // filed meanwhile, and with the map empty none comes in reach. With
  // nothing filed the answer stays a ring's length.
  const bool nearFiled = _nearMask != 0;
  int ahead = quiet ? framesToFiled() : 0;
  for (; passed < most; ++passed) {
    // As advanceTime works the frames out.
    const float scaled = timeScale * time;
    const float available = scaled + _prefFrameTimeLeft;
    const int frames = static_cast<int>(static_cast<double>(available) / static_cast<double>(_frameTime));
#ifdef M3_IDLE_FRAME_CHECK
    if (quiet && ahead != framesToFiled()) {
      std::fprintf(stderr, "timeline: frame %d, the next filed frame is %d ahead, counted down to %d\n",
                   _currentFrame, framesToFiled(), ahead);
      std::abort();
    }
#endif
    if (quiet && frames > 0 && ahead < frames) return passed;
    if (quiet && nearFiled && frames > 0) ahead -= frames;
#ifdef M3_IDLE_FRAME_CHECK
    // Played the usual way, the frames must come out as counted below.
    double summed = framesTime();
    for (int i = 0; i < frames; ++i) summed += _frameTime;
    const int frame = _currentFrame + (frames > 0 ? frames : 0);
    const float left = available - _frameTime * static_cast<float>(frames);
    const double total = _totalTime + scaled;
    const std::uint64_t quietPassed = _quietPassed + (quiet && frames > 0 ? static_cast<std::uint64_t>(frames) : 0);
    const std::uint64_t changes = _changes;
    advanceTime(time);
    if (_currentFrame != frame || _prefFrameTimeLeft != left || _totalTime != total ||
        framesTime() != summed || _quietPassed != quietPassed || _changes != changes) {
      std::fprintf(stderr, "timeline: frame %d, passed as idle, played otherwise\n", _currentFrame);
      std::abort();
    }
#else
    _prefFrameTimeLeft = available - _frameTime * static_cast<float>(frames);
    _totalTime += scaled;
    if (frames <= 0) continue;
#ifdef M3_QUIET_FRAME_CHECK
    if (quiet) {
      for (int i = 0; i < frames; ++i) {
        _isInTickProcess = false;
        nextFrameNumber();
        ++_quietPassed;
        checkQuietFrame();
      }
      continue;
    }
#endif
    if (quiet) {
      _isInTickProcess = false;
      _quietPassed += static_cast<std::uint64_t>(frames);
    }
    _framesUnsummed += frames;
    _currentFrame += frames;
#endif
  }
  return passed;
}

float GameTimeline::frameTimeleft() {
  if (_totalTime < framesTime()) _totalFramesTime = _totalTime;
  return frameTimeAhead();
}

void GameTimeline::initialize() {
  if (ActionPtr reset = asAction(resetCheckController)) {
    _quietUnlessExploded[0] = reset.get();
    addEachFrame(reset);
  }
  if (factory != nullptr)
    if (ActionPtr fall = factory->createFallStonesAction()) {
      _fallAction = fall.get();
      addEachFrame(fall);
    }
  if (ActionPtr clean = asAction(cleanController)) {
    _cleanAction = clean.get();
    addEachFrame(clean);
  }
  if (ActionPtr complete = asAction(lCController)) {
    _quietUnlessExploded[1] = complete.get();
    addEachFrame(complete);
  }
  if (cameraController != nullptr && cameraController->camerasCount() >= 2)
    if (ActionPtr camera = asAction(cameraController)) addEachFrame(camera);
  initialised = true;
}

void GameTimeline::startGame() {
  if (_gameStarted) throw foundation::errors::IllegalOperationError("Can't start game twice !");
  addJugger();
  _gameStarted = true;
  ++_changes;
  if (cycleEndController != nullptr) cycleEndController->gameStart();
  ++_changes;
  if (ed != nullptr) {
    graphics::M3GameEvent event("GAME_START");
    ed->dispatchEvent(event);
    ++_changes;
  }
}

void GameTimeline::destroy() {
  removeJugger();
  _destroyed = true;
  _keptForCycle.clear();
}

void GameTimeline::keepUntilCycleEnd(std::shared_ptr<foundation::Object> object) {
  if (object && !_destroyed) _keptForCycle.push_back(std::move(object));
}

void GameTimeline::addJugger() {
  if (pausedReplay) return;
  if (lumen::animation::Juggler* juggler = lumen::animation::Juggler::current()) {
    juggler->add(this);
    _onClock = true;
  }
}

void GameTimeline::removeJugger() {
  if (lumen::animation::Juggler* juggler = lumen::animation::Juggler::current()) juggler->remove(this);
  _onClock = false;
}

void GameTimeline::addEachFrame(ActionPtr action) {
  if (!action) return;
  action->added();
  const bool view = action->isView();
  const EachFrameChange change = changeOf(action.get());
  const bool idle = idleUnlessExploded(action.get());
  _eachFrameMembers.push_back(
      {action.get(), view, change, idle, !view && change == EachFrameChange::NEVER && !idle, 0});
  auto next = static_cast<std::uint32_t>(_eachFrameMembers.size());
  for (std::size_t i = _eachFrameMembers.size(); i-- > 0;) {
    _eachFrameMembers[i].nextQuiet = next;
    if (!_eachFrameMembers[i].idleUnlessExploded) next = static_cast<std::uint32_t>(i);
  }
  _firstQuiet = next;
  _eachFrameIdle = false;
  _quietKnown = false;
  _eachFrameAction.push_back(std::move(action));
}

// The fall step and the landing look count their own changes; the reset and
// the level-end look change nothing in a frame without explosions.
GameTimeline::EachFrameChange GameTimeline::changeOf(const IGameTimelineAction* action) const {
  if (action == _fallAction || action == _cleanAction) return EachFrameChange::NEVER;
  if (action == _quietUnlessExploded[0] || action == _quietUnlessExploded[1]) return EachFrameChange::IF_EXPLODED;
  return EachFrameChange::ALWAYS;
}

// The reset and the level-end look of exactly these classes return at once
// when no explosion went off on this timeline; a subclass may do more, so it
// is called.
bool GameTimeline::idleUnlessExploded(IGameTimelineAction* action) const {
  if (changeOf(action) != EachFrameChange::IF_EXPLODED) return false;
  const std::type_info& type = typeid(*action);
  if (type == typeid(LevelCompleteController)) return static_cast<LevelCompleteController*>(action)->watched() == this;
  if (type == typeid(controllers::ResetCheckersController))
    return static_cast<controllers::ResetCheckersController*>(action)->watched() == this;
  return false;
}

// The fall step and the landing look of exactly these classes return at
// once while their timeline runs no cycle.
bool GameTimeline::idleWithoutCycle(IGameTimelineAction* action) const {
  if (idleUnlessExploded(action)) return true;
  const std::type_info& type = typeid(*action);
  if (type == typeid(actions::FallStonesAction)) {
    const ActionsFactory* owner = static_cast<actions::FallStonesAction*>(action)->factory;
    return owner != nullptr && owner->timeline == this;
  }
  if (type == typeid(controllers::CombinationsCleanController))
    return static_cast<controllers::CombinationsCleanController*>(action)->watched() == this;
  return false;
}

bool GameTimeline::eachFrameIdleWithoutCycle() {
  if (!_eachFrameIdle) {
    _eachFrameIdle = true;
    for (const EachFrameMember& member : _eachFrameMembers)
      if (!idleWithoutCycle(member.action)) _eachFrameIdle = false;
  }
#ifdef M3_TIMELINE_KIND_CHECK
  for (const EachFrameMember& member : _eachFrameMembers)
    if (_eachFrameIdle && !idleWithoutCycle(member.action))
      throw foundation::errors::IllegalOperationError("GameTimeline: an each-frame action is no longer idle");
#endif
  return _eachFrameIdle;
}

namespace {

// Made only when the log is read: a big cascade meets this often.
void nestedLine(std::string& out, const int* values) {
  out = "Actions nested " + std::to_string(values[0]) + " deep on frame " + std::to_string(values[1]) +
        "; the next one waits for the next frame";
}

// Made only when the log is read: a cycle starts at every move.
void cycleStartLine(std::string& out, const int* values) {
  out = "startCycle mode: " + std::to_string(values[0]) + ", current: " + std::to_string(values[1]) +
        ", runed: " + (values[2] != 0 ? "true" : "false");
}

}  // namespace

void GameTimeline::hold(bool held) {
  _held = held;
  ++_changes;
  if (factory != nullptr && factory->fallController != nullptr) factory->fallController->changesNamed(1);
}

void GameTimeline::startCycle(int mode) {
  if (!_gameStarted)
    throw foundation::errors::IllegalOperationError(
        "Timeline is inactive - can't start cycle. Call Gametimeline.startGame first");
  if (!headless())
    Cc::logDeferred(foundation::DeferredLine{&cycleStartLine, {mode, _currrentMode, _runCycleEnd ? 1 : 0, 0}});
#ifdef M3_FALL_NAMED_CHECK
  actions::NamedChangesCheck check(factory ? factory->field : nullptr, factory ? factory->fallController : nullptr,
                                   this, "the cycle start");
#endif
  ++_changes;
  bool ended = false;
  if (_runCycleEnd) {
    if (mode == 0) {
      if (cycleEndController != nullptr) cycleEndController->cycleEnd(ICycleEndController::USER_MOVE);
      ended = true;
    } else if (_currrentMode != 5) {
      throw foundation::errors::IllegalOperationError("Never supposed to be here mode: " + std::to_string(mode));
    }
  }
  _runCycleEnd = true;
  _currrentMode = mode;
  ++_changes;
  if (cycleEndController != nullptr) cycleEndController->cycleStart(mode);
  ++_changes;
  // For the fall step: three moves that wrote at no place when the start's
  // mechanics write none (what they run counts for itself).
  const bool named = !ended && cycleEndController != nullptr && cycleEndController->lastStartNamed();
  if (named && factory != nullptr && factory->fallController != nullptr) factory->fallController->changesNamed(3);
#ifdef M3_FALL_NAMED_CHECK
  check.done();
#endif
}

void GameTimeline::addAction(ActionPtr action, float delay) {
  if (!action) return;
  if (factory != nullptr)
    if (auto* base = asBase(*action); base != nullptr && !base->inited()) base->init(factory);
  const float total = action->offset() + delay;
  bool file = _isInTickProcess ? (total != 0 || !action->allowExecuteImmidiately()) : total != 0;
  if (!file && _nestedActions >= MAX_NESTED_ACTIONS) {
    Cc::logDeferred(foundation::DeferredLine{&nestedLine, {_nestedActions, _currentFrame, 0, 0}});
    file = true;
  }
  if (file) {
    // Initialised above: this class's own filing needs no second look.
    if (filesAsItsOwn())
      fileUnder(std::move(action), frameFor(total));
    else
      addActionToFrame(std::move(action), frameFor(total));
    return;
  }
  action->added();
  Nesting nesting(_nestedActions);
  run(*action);
}

bool GameTimeline::runsNow(IGameTimelineAction& action) {
  if (!filesAsItsOwn() || _nestedActions >= MAX_NESTED_ACTIONS || !runsInPlace(action)) return false;
  if (factory != nullptr)
    if (auto* base = asBase(action); base != nullptr && !base->inited()) base->init(factory);
  // As addAction decides with no delay.
  return action.offset() == 0 && (!_isInTickProcess || action.allowExecuteImmidiately());
}

bool GameTimeline::runNow(IGameTimelineAction& action) {
  if (!runsNow(action)) return false;
  action.added();
  Nesting nesting(_nestedActions);
  run(action);
  return true;
}

int GameTimeline::frameFor(float total) const {
  const int frames = floor(total * 100.0f);
  int frame = _currentFrame + frames;
  if (!_isInTickProcess && frames == 0) ++frame;
  return frame;
}

const IGameTimelineAction* GameTimeline::lastFiledFor(float delay) const {
  // As addAction decides for such an action.
  if (!_isInTickProcess && delay == 0 && _nestedActions < MAX_NESTED_ACTIONS) return nullptr;
  int frame = frameFor(delay);
  if (frame < _currentFrame) frame = _currentFrame;
  const ActionList* list = nullptr;
  if (static_cast<long long>(frame) - _currentFrame < NEAR_FRAMES) {
    const unsigned at = ringAt(frame);
    list = _near[at].get();
    if (list == nullptr && _bare[at] != nullptr) return &_bare[at]->action();
  } else if (auto found = _timeline.find(frame); found != _timeline.end()) {
    list = found->second.get();
  }
  return list != nullptr && !list->empty() ? list->back().get() : nullptr;
}

void GameTimeline::addActionToFrame(ActionPtr action, int frame) {
  if (!action) return;
  if (factory != nullptr)
    if (auto* base = asBase(*action); base != nullptr && !base->inited()) base->init(factory);
  fileUnder(std::move(action), frame);
}

__attribute__((always_inline)) inline void GameTimeline::fileUnder(ActionPtr&& action, int frame) {
  if (action->lockCycle()) ++_cyclyEndCounter;
  const std::uint8_t kind = kindOf(*action);
  if ((kind & Kind::KIND_REPLAY) == 0) ++_timelineActionsCounter;
  if ((kind & Kind::KIND_RECORDED_INPUT) != 0) ++_recordedFiled;
  // Filed under a frame already played it would never run, and a cycle it
  // locks would never end.
  if (frame < _currentFrame) frame = _currentFrame;
  if (static_cast<long long>(frame) - _currentFrame < NEAR_FRAMES) {
    std::unique_ptr<ActionList>& slot = nearSlot(frame);
    if (!slot && bareSlot(frame) != nullptr)
      shareBare(frame);
    if (!slot) {
      GameTimelineArrayPool::borrowInto(slot);
      ++_nearFiled;
      _nearMask |= nearBit(frame);
      if (frame < _nextFiled) _nextFiled = frame;
    }
    IGameTimelineAction& filed = *action;
    slot->push_back(std::move(action));
    filed.added();
    return;
  }
  fileFar(std::move(action), frame);
}

void GameTimeline::fileFar(ActionPtr&& action, int frame) {
  auto found = _timeline.find(frame);
  if (found == _timeline.end()) {
    if (_spareFrames.empty()) {
      found = _timeline.emplace(frame, GameTimelineArrayPool::borrowObject()).first;
    } else {
      Schedule::node_type entry = std::move(_spareFrames.back());
      _spareFrames.pop_back();
      entry.key() = frame;
      entry.mapped() = GameTimelineArrayPool::borrowObject();
      found = _timeline.insert(std::move(entry)).position;
    }
  }
  IGameTimelineAction& filed = *action;
  found->second->push_back(std::move(action));
  filed.added();
}

bool GameTimeline::fileBare(BareAction& bare, float delay) {
  // As addAction files such an action with this delay: a zero one is left
  // to it (it may run at once).
  if (delay == 0 || !filesAsItsOwn()) return false;
  int frame = frameFor(delay);
  if (frame < _currentFrame) frame = _currentFrame;
  if (static_cast<long long>(frame) - _currentFrame >= NEAR_FRAMES) return false;
  const unsigned at = ringAt(frame);
  if (_near[at] || _bare[at]) return false;
  IGameTimelineAction& action = bare.action();
#ifdef M3_TIMELINE_KIND_CHECK
  {
    BaseAction* base = asBase(action);
    if (base == nullptr || !base->inited() || action.offset() != 0 || !action.lockCycle() || action.isView() ||
        action.allowExecuteImmidiately() || (kindOf(action) & (Kind::KIND_REPLAY | Kind::KIND_RECORDED_INPUT)) != 0)
      throw foundation::errors::IllegalOperationError("GameTimeline: a bare action answers otherwise than BaseAction");
  }
#endif
  ++_cyclyEndCounter;
  ++_timelineActionsCounter;
  ++_nearFiled;
  _nearMask |= nearBit(frame);
  if (frame < _nextFiled) _nextFiled = frame;
  _bare[at] = &bare;
  action.added();
  return true;
}

void GameTimeline::shareBare(int frame) {
  BareAction* bare = std::exchange(bareSlot(frame), nullptr);
  // The frame's mark and counts are the bare action's: its list takes them.
  std::unique_ptr<ActionList>& slot = nearSlot(frame);
  GameTimelineArrayPool::borrowInto(slot);
  slot->push_back(bare->share());
}

void GameTimeline::playBare() {
  const unsigned at = ringAt(_currentFrame);
  BareAction* bare = std::exchange(_bare[at], nullptr);
  IGameTimelineAction& action = bare->action();
  _isInTickProcess = true;
  run(action);
  --_cyclyEndCounter;
  --_timelineActionsCounter;
  --_nearFiled;
  // Let go of where its list would have been.
  bare->letGo();
  if (std::unique_ptr<ActionList>& slot = _near[at]) {
#ifdef M3_TIMELINE_KIND_CHECK
    throw foundation::errors::IllegalOperationError("GameTimeline: a bare action filed under its own frame as it ran");
#endif
    // Filed under this frame as it ran: its list would have run them next.
    playFiled(slot);
    return;
  }
  _nearMask &= ~nearBit(_currentFrame);
  _nextFiled = _nearMask == 0 ? NONE_FILED : _currentFrame + framesToMarked();
}

void GameTimeline::clearSchedule() {
  releaseNearLists();
  while (!_timeline.empty()) {
    Schedule::node_type entry = _timeline.extract(_timeline.begin());
    GameTimelineArrayPool::returnObject(std::move(entry.mapped()));
    _spareFrames.push_back(std::move(entry));
  }
  _cyclyEndCounter = 0;
  _timelineActionsCounter = 0;
  _recordedFiled = 0;
  ++_scheduleClears;
  _cycleEndedCount = 0;
  _runCycleEnd = false;
  _keptForCycle.clear();
  ++_changes;
}

void GameTimeline::takeInReach() {
  Schedule::node_type entry = _timeline.extract(_timeline.begin());
  std::unique_ptr<ActionList>& slot = nearSlot(entry.key());
#ifdef M3_TIMELINE_KIND_CHECK
  if (slot || bareSlot(entry.key()))
    throw foundation::errors::IllegalOperationError("GameTimeline: a frame in reach is filed twice");
#endif
  slot = std::move(entry.mapped());
  ++_nearFiled;
  _nearMask |= nearBit(entry.key());
  if (entry.key() < _nextFiled) _nextFiled = entry.key();
  _spareFrames.push_back(std::move(entry));
}

void GameTimeline::nextFrameNumber() {
  ++_currentFrame;
  ++_framesUnsummed;
  if (!_timeline.empty() && static_cast<long long>(_timeline.begin()->first) - _currentFrame < NEAR_FRAMES)
    takeInReach();
#ifdef M3_TIMELINE_KIND_CHECK
  if (!_timeline.empty() && static_cast<long long>(_timeline.begin()->first) - _currentFrame < NEAR_FRAMES)
    throw foundation::errors::IllegalOperationError("GameTimeline: a frame in reach waits in the map");
#endif
}

inline int GameTimeline::framesToFiled() const {
  const int ahead = _nextFiled - _currentFrame;
#ifdef M3_QUIET_FRAME_CHECK
  if ((ahead < NEAR_FRAMES ? ahead : NEAR_FRAMES) != framesToMarked()) {
    std::fprintf(stderr, "timeline: frame %d, the next filed frame is kept %d ahead, marked %d ahead\n", _currentFrame,
                 ahead, framesToMarked());
    std::abort();
  }
#endif
  return ahead < NEAR_FRAMES ? ahead : NEAR_FRAMES;
}

int GameTimeline::framesToMarked() const {
  if (_nearMask == 0) return NEAR_FRAMES;
  const unsigned shift = ringAt(_currentFrame);
  const unsigned __int128 ahead = shift == 0 ? _nearMask : (_nearMask >> shift) | (_nearMask << (NEAR_FRAMES - shift));
  const auto low = static_cast<std::uint64_t>(ahead);
  return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(ahead >> 64));
}

int GameTimeline::framesBeforeReach() const {
  if (_timeline.empty()) return std::numeric_limits<int>::max();
  return static_cast<int>(static_cast<long long>(_timeline.begin()->first) - (NEAR_FRAMES - 1) - _currentFrame);
}

double GameTimeline::framesTimeAfter(int count) const {
  // Frame by frame: a double plus a float each.
  double summed = framesTime();
  for (int i = 0; i < count; ++i) summed += _frameTime;
  return summed;
}

void GameTimeline::sumFrames() const {
  // The frame time is a multiple of 2^-29 (a float of 0.01's size), and so
  // is the sum when its lowest bit is no finer; where the final sum (the
  // largest partial one) stays under 2^53 of the sum's finest unit, every
  // addition frame by frame is exact and their result is the one product
  // and addition below. Elsewhere (a sum made fine by a hold's remainder,
  // or a long one) the frames are added one by one.
  const double step = _frameTime;
  const double start = _totalFramesTime;
  const std::int64_t count = _framesUnsummed;
  _framesUnsummed = 0;
  auto unitExponent = [](double value) {
    // The exponent of the lowest set bit of a positive normal double.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52 & 0x7ff);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    return biased - 1075 + std::countr_zero(mantissa);
  };
  int unit = unitExponent(step);
  if (start != 0) unit = std::min(unit, unitExponent(start));
  double summed = start + static_cast<double>(count) * step;
  // The sum is positive and normal: under 2^k when its exponent is under k.
  const int top = static_cast<int>(std::bit_cast<std::uint64_t>(summed) >> 52 & 0x7ff) - 1023;
  const bool exact = start >= 0 && std::isnormal(step) && (start == 0 || std::isnormal(start)) &&
                     count < (std::int64_t{1} << 24) && top < 53 + unit;
#ifdef M3_FRAME_SUM_CHECK
  {
    double byFrames = start;
    for (std::int64_t i = 0; i < count; ++i) byFrames += step;
    if (exact && byFrames != summed) {
      std::fprintf(stderr, "timeline: frame %d, %lld frames summed at once differ from their sum frame by frame\n",
                   _currentFrame, static_cast<long long>(count));
      std::abort();
    }
  }
#endif
  if (!exact) {
    summed = start;
    for (std::int64_t i = 0; i < count; ++i) summed += step;
  }
  _totalFramesTime = summed;
}

void GameTimeline::checkJump(int frame, double framesTime) const {
  if (_currentFrame != frame || this->framesTime() != framesTime) {
    std::fprintf(stderr, "timeline: frame %d, a jump over idle frames would have ended at frame %d\n", _currentFrame,
                 frame);
    std::abort();
  }
  checkNearMask();
}

void GameTimeline::skipFrames(int count) {
  _framesUnsummed += count;
  _currentFrame += count;
  // Every frame of the map that came in reach on the way; none is due yet,
  // as each was filed a whole ring ahead or more.
  while (!_timeline.empty() && static_cast<long long>(_timeline.begin()->first) - _currentFrame < NEAR_FRAMES)
    takeInReach();
}

void GameTimeline::checkNearMask() const {
  int scanned = NEAR_FRAMES;
  for (int i = 0; i < NEAR_FRAMES; ++i) {
    const unsigned at = ringAt(_currentFrame + i);
    if (_near[at] && _bare[at]) {
      std::fprintf(stderr, "timeline: frame %d holds a list and a bare action\n", _currentFrame + i);
      std::abort();
    }
    if (_near[at] || _bare[at]) {
      scanned = i;
      break;
    }
  }
  if (scanned != framesToFiled()) {
    std::fprintf(stderr, "timeline: frame %d, the next filed frame is %d ahead, its mark says %d\n", _currentFrame,
                 scanned, framesToFiled());
    std::abort();
  }
}

void GameTimeline::playNextFrame() { playFrame(); }

inline void GameTimeline::playFrame() {
  // Between cycles nothing runs in a frame that holds no action (a board
  // copy plays many such once its trial move has ended): it only counts.
  if (_nearFiled == 0 && !_runCycleEnd && explodeActionsExecuted == 0 && !cycleStarted() &&
      eachFrameIdleWithoutCycle()) {
    nextFrameNumber();
#ifdef M3_QUIET_FRAME_CHECK
    checkIdleFrame();
#endif
    return;
  }
  // The slot of a frame already played is empty: the current frame's slot
  // holds only what is due now.
  std::unique_ptr<ActionList>& slot = nearSlot(_currentFrame);
  const bool listed = slot != nullptr;
  const bool filed = listed || bareSlot(_currentFrame);
  if (listed)
    playFiled(slot);
  else if (filed)
    playBare();
  _isInTickProcess = false;
  nextFrameNumber();

  // A cascade waiting for its views spends most frames so: the fall step
  // would repeat a step that wrote nothing and the landing look would be
  // left out, both because the count has not moved since.
  if (!filed && explodeActionsExecuted == 0 && _quietKnown && _changes == _quietAt) {
    ++_quietPassed;
#ifdef M3_QUIET_FRAME_CHECK
    checkQuietFrame();
#endif
  } else {
    const std::size_t members = _eachFrameMembers.size();
    const std::uint64_t before = _changes;
    // What the frame's list ran is counted before the walk: a walk after it
    // that moved no count is as quiet as one after an empty frame.
    const bool quietFrame = explodeActionsExecuted == 0;
    ++_walked;
    walkEachFrame();
    _quietKnown = quietFrame && quietWalk(members, before);
    _quietAt = _changes;
  }
  explodeActionsExecuted = 0;
  if (_cyclyEndCounter == 0 && _runCycleEnd && cycleEndController != nullptr) endCycleIfDone();
}

bool GameTimeline::quietWalk(std::size_t members, std::uint64_t before) {
  // Once found idle, the members stay so until another joins: asked again
  // only by the test build, which checks that.
  return _passQuiet && !_destroyed && _changes == before && members == _eachFrameMembers.size() &&
#ifndef M3_TIMELINE_KIND_CHECK
         (_eachFrameIdle || eachFrameIdleWithoutCycle());
#else
         eachFrameIdleWithoutCycle();
#endif
}

void GameTimeline::checkQuietFrame() {
  const std::uint64_t changes = _changes;
  const int filed = _nearFiled;
  const int waiting = _timelineActionsCounter;
  const int locks = _cyclyEndCounter;
  const std::size_t members = _eachFrameMembers.size();
  walkEachFrame();
  if (_changes != changes || _nearFiled != filed || _timelineActionsCounter != waiting || _cyclyEndCounter != locks ||
      explodeActionsExecuted != 0 || !quietWalk(members, changes)) {
    // Not thrown: the display clock would swallow it.
    std::fprintf(stderr, "timeline: frame %d, passed over as quiet, would have done something\n", _currentFrame);
    std::abort();
  }
}

void GameTimeline::checkIdleFrame() {
  const std::uint64_t changes = _changes;
  const int filed = _nearFiled;
  const int waiting = _timelineActionsCounter;
  const int locks = _cyclyEndCounter;
  const std::size_t members = _eachFrameMembers.size();
  const bool cycle = _runCycleEnd;
  walkEachFrame();
  if (_changes != changes || _nearFiled != filed || _timelineActionsCounter != waiting || _cyclyEndCounter != locks ||
      explodeActionsExecuted != 0 || members != _eachFrameMembers.size() || _runCycleEnd != cycle) {
    std::fprintf(stderr, "timeline: frame %d, counted off between cycles, would have done something\n", _currentFrame);
    std::abort();
  }
}

inline void GameTimeline::walkEachFrame() {
  // Added during the walk: first runs in the next frame.
  const std::size_t count = _eachFrameMembers.size();
  // Cleared however the walk ends: an action may throw.
  struct EachFrame {
    bool& flag;
    explicit EachFrame(bool& f) : flag(f) { flag = true; }
    ~EachFrame() { flag = false; }
  } walk(_inEachFrame);
  // While no explosion has gone off in the frame, the members idle then
  // are passed over.
  for (std::size_t i = explodeActionsExecuted == 0 ? _firstQuiet : 0; i < count;
       i = explodeActionsExecuted == 0 ? _eachFrameMembers[i].nextQuiet : i + 1) {
    // Nothing executes once destroyed.
    if (_destroyed) break;
    // A copy: a member may add another, and the list grow, as it runs.
    const EachFrameMember member = _eachFrameMembers[i];
#ifdef M3_TIMELINE_KIND_CHECK
    if (member.view != member.action->isView() || member.change != changeOf(member.action) ||
        member.idleUnlessExploded != idleUnlessExploded(member.action) ||
        member.plain != (!member.view && member.change == EachFrameChange::NEVER && !member.idleUnlessExploded))
      throw foundation::errors::IllegalOperationError("GameTimeline: an each-frame action's marks changed");
#endif
    // The fall step and the landing look: run, nothing else to tell.
    if (member.plain) {
      member.action->execute();
      continue;
    }
    if (member.view && headless()) continue;
    if (member.idleUnlessExploded && explodeActionsExecuted == 0) continue;
    member.action->execute();
    if (member.change == EachFrameChange::ALWAYS) {
      ++_changes;
    } else if (member.change == EachFrameChange::IF_EXPLODED && explodeActionsExecuted != 0) {
      // The reset and the level-end look write no place of the board:
      // for the fall step, a run that names none (a move on each side).
      _changes += 2;
      if (factory != nullptr && factory->fallController != nullptr) factory->fallController->placesActionRan();
    }
  }
}

void GameTimeline::playFiled(std::unique_ptr<ActionList>& slot) {
  if (_recordedFiled > 0) playRecordedInput(slot);
  _isInTickProcess = true;
  // A recorded input's run may have cleared the schedule.
  if (!slot) return;
  ActionList& list = *slot;
  // Actions filed under this frame while it plays join the walk.
  for (std::size_t i = 0; i < list.size(); ++i) {
    IGameTimelineAction* action = list[i].get();
    run(*action);
    if (action->lockCycle()) --_cyclyEndCounter;
    if (!isReplay(*action)) --_timelineActionsCounter;
  }
  // Gone already when an action cleared the schedule.
  if (slot) {
    --_nearFiled;
    _nearMask &= ~nearBit(_currentFrame);
    _nextFiled = _nearMask == 0 ? NONE_FILED : _currentFrame + framesToMarked();
    GameTimelineArrayPool::returnObject(std::move(slot));
  }
}

void GameTimeline::endCycleIfDone() {
#ifdef M3_FALL_NAMED_CHECK
  actions::NamedChangesCheck check(factory ? factory->field : nullptr, factory ? factory->fallController : nullptr,
                                   this, "the cycle end");
#endif
  ++_changes;
  const bool ended = cycleEndController->cycleEnd(ICycleEndController::CASCADE_END);
  const std::uint64_t from = modelChanges();
  ++_changes;
  // A cycle end that goes on, whose mechanics all named their places: for
  // the fall step, a run that names them (a move on each side).
  if (!ended && cycleEndController->lastEndNamed() && factory != nullptr && factory->fallController != nullptr)
    factory->fallController->placesActionRan();
  if (ended) {
    _runCycleEnd = false;
    ++_cycleEndedCount;
    _keptForCycle.clear();
    if (ed != nullptr) {
      dispatchCascadeComplete(*ed);
      ++_changes;
      _cascadeEndFrom = from;
      _cascadeEndTo = modelChanges();
    }
    // A cycle end whose mechanics all named their places: the
    // cascade-complete event's listeners only look at the board, or at a
    // won level's end file the play-out's steps (what they run counts for
    // itself). For the fall step, the end's own moves wrote nowhere else.
    if (cycleEndController->lastFinishNamed() && factory != nullptr && factory->fallController != nullptr)
      factory->fallController->changesNamed(ed != nullptr ? 3 : 2);
  }
#ifdef M3_FALL_NAMED_CHECK
  check.done();
#endif
}

// The player's input reaches the board between two frames, so what it
// schedules without a delay runs at once. Recorded input filed under this
// frame plays the same way, before the frame's own actions: played inside
// the frame, those zero-delay actions would wait for the end of the frame's
// list and the replay would part from the game it recorded.
void GameTimeline::playRecordedInput(std::unique_ptr<ActionList>& slot) {
  // One pass: the actions that stay slide down over the ones taken out, so
  // many records in one frame cost no more than as many frames of one each.
  // What an input files under this frame joins the pass at the list's end.
  ActionList& list = *slot;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i] || !isRecordedInput(*list[i])) {
      if (kept != i) list[kept] = std::move(list[i]);
      ++kept;
      continue;
    }
    const ActionPtr action = std::move(list[i]);
    // The input sees the list as if it had been taken out: its last entry
    // is the last one kept.
    const bool last = i + 1 == list.size();
    if (last) list.resize(kept);
    const std::uint64_t clears = _scheduleClears;
    --_recordedFiled;
    run(*action);
    if (action->lockCycle()) --_cyclyEndCounter;
    if (!isReplay(*action)) --_timelineActionsCounter;
    // The list went back to the pool with the schedule.
    if (_scheduleClears != clears) return;
    // Next comes what the input filed (wraps to 0 when nothing was kept).
    if (last) i = kept - 1;
  }
  list.resize(kept);
}

INJECT_EXTERNAL_CLASS(GameTimeline, "com.tramlo.vantrel.game.timeline.GameTimeline", nullptr,
                      R"({"vars":[)"
                      R"({"name":"ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
                      R"({"name":"injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"mvc.framework.api.IInjector"},)"
                      R"({"name":"factory","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.ActionsFactory"},)"
                      R"({"name":"cycleEndController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.CycleEndController"},)"
                      R"({"name":"cleanController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.CombinationsCleanController"},)"
                      R"({"name":"cameraController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.camera.CameraController"},)"
                      R"({"name":"resetCheckController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.ResetCheckersController"},)"
                      R"({"name":"lCController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
                      R"({"name":"field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"}],)"
                      R"("methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null},)"
                      R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("ed", &GameTimeline::ed)
    .field("injector", &GameTimeline::injector)
    .field("factory", &GameTimeline::factory)
    .field("cycleEndController", &GameTimeline::cycleEndController)
    .field("cleanController", &GameTimeline::cleanController)
    .field("cameraController", &GameTimeline::cameraController)
    .field("resetCheckController", &GameTimeline::resetCheckController)
    .field("lCController", &GameTimeline::lCController)
    .field("field", &GameTimeline::field)
    .method("initialize", &GameTimeline::initialize)
    .method("destroy", &GameTimeline::destroy);

}  // namespace vantrel::game::timeline
