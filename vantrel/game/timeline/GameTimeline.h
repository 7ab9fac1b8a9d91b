#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "foundation/Object.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace vantrel::game {
class Explosion;
class GameField;
class GameStone;
class LevelCompleteController;
}
namespace vantrel::game::camera {
class CameraController;
}
namespace vantrel::game::controllers {
class CycleEndController;
class CombinationsCleanController;
class ResetCheckersController;
}

namespace vantrel::game::timeline {

class ActionsFactory;
class IGameTimelineAction;

// The level's fixed-step clock: 100 frames per second of game time,
// whatever the display's rate. Every change of the board is an action that
// runs at once or waits under a frame number. The timeline also keeps the
// move cycle: it asks the cycle end controller at the end of every frame in
// which no cycle-locking action waits whether the cascade has settled.
//
// Cycle modes: 0 player move, 1 opponent move, 2 booster or mechanic,
// 3 game start, 4 end-of-level bonus play-out, 5 chest opening.
class GameTimeline : public foundation::Object, public lumen::animation::IAnimatable {
 public:
  using ActionPtr = std::shared_ptr<IGameTimelineAction>;
  using ActionList = std::vector<ActionPtr>;

  static constexpr int ACTIONS_PER_SECONDS = 100;

  GameTimeline();
  ~GameTimeline() override;

  // The display clock's callback: turns elapsed seconds into whole frames
  // and plays them, the remainder carried to the next call. Frames in
  // which playNextFrame would only count are counted off without it.
  void advanceTime(float time) override;
  // advanceTime(time), up to `most` times in a row, while it would only
  // count frames off (nothing filed comes due, no walk, no cycle end):
  // returns how many times. Lets a display clock pass such frames in bulk.
  int passIdleFrames(float time, int most);
  // Whether passIdleFrames(time, 1) would pass one (false also where that
  // is not cheap to tell): for a clock that asks this before its other
  // members, as most attempts pass nothing. Inline: a headless game asks it
  // before every display frame.
  bool passesIdleFrame(float time) const {
    // passIdleFrames' conditions for its first call.
    if (_destroyed || _held || explodeActionsExecuted != 0 || !_timeline.empty()) return false;
    if (_nearFiled == 0 && !_runCycleEnd && !cycleStarted() && _eachFrameIdle) return true;
    if (!_quietKnown || _changes != _quietAt || (_cyclyEndCounter == 0 && _runCycleEnd && cycleEndController != nullptr))
      return false;
    // Filed under the current frame: the step plays it (one that takes no
    // frame at all is played all the same, which is as exact). The ring's
    // length when nothing near is filed, as framesToFiled counts.
    const int ahead = _nextFiled - _currentFrame;
    if (ahead == 0) return false;
    const float available = timeScale * time + _prefFrameTimeLeft;
    const int frames = static_cast<int>(static_cast<double>(available) / static_cast<double>(_frameTime));
    return (ahead < NEAR_FRAMES ? ahead : NEAR_FRAMES) >= frames;
  }
  virtual bool isGameStarted() const { return _gameStarted; }
  virtual float frameTime() const { return _frameTime; }
  // How far the received game time is ahead of the frames played; 0 when
  // the frames are ahead, and the frame clock is then brought back to the
  // game time.
  virtual float frameTimeleft();
  // frameTimeleft's answer without bringing the frame clock back: a view may
  // ask it where the board has views, and the clocks stay as on a board
  // without them.
  float frameTimeAhead() const {
    const float ahead = static_cast<float>(_totalTime - framesTime());
    return ahead < 0 ? 0 : ahead;
  }
  // Seconds of frames played, summed frame by frame in double precision
  // (less what frameTimeleft took back, plus what a hold gave away).
  double framesTime() const {
    if (_framesUnsummed != 0) sumFrames();
    return _totalFramesTime;
  }
  // Run once after injection: builds the each-frame list.
  virtual void initialize();
  // Fails with "Can't start game twice !" when called again.
  virtual void startGame();
  // Run before the level's context disposes the timeline; nothing executes
  // afterwards.
  virtual void destroy();
  virtual void addJugger();
  virtual void removeJugger();
  virtual void addEachFrame(ActionPtr action);
  virtual bool cycleStarted() const { return _runCycleEnd; }
  // No filed action other than replay actions waits.
  virtual bool isTimelineEmpty() const { return _timelineActionsCounter == 0; }
  virtual void startCycle(int mode);
  // Schedules the action `delay` seconds from now (plus its offset); a zero
  // delay outside a frame executes before this returns.
  virtual void addAction(ActionPtr action, float delay);
  // Runs an action the caller made in place (on its stack) as
  // addAction(action, 0) would run it at once. False, with nothing run, when
  // addAction would file it, this class's filing is replaced or the
  // subclass keeps the action for itself: the caller then adds one of its
  // own.
  bool runNow(IGameTimelineAction& action);
  // Whether runNow(action) would run it rather than say false (initialises
  // it as runNow does).
  bool runsNow(IGameTimelineAction& action);
  // runNow for an action of `sample`'s class without making one: `play`
  // does what its execute would. Only for a class that is no view, may run
  // at once inside a frame, has no offset and does nothing on init or
  // added; runsInPlace is asked of the sample, once, as it answers by class.
  template <class Play>
  bool runNowAs(IGameTimelineAction& sample, Play&& play) {
    if (&sample != _inPlaceSample) {
      _inPlaceSample = &sample;
      _sampleInPlace = runsInPlace(sample);
    }
    if (!filesAsItsOwn() || _nestedActions >= MAX_NESTED_ACTIONS || !_sampleInPlace) return false;
    struct Nested {
      int& depth;
      ~Nested() { --depth; }
    } nested{++_nestedActions};
    if (_destroyed) return true;
    ++_changes;
    play();
    ++_changes;
    return true;
  }
  // Files the action under an absolute frame; a frame already played means
  // the next one to play, so the action still runs.
  virtual void addActionToFrame(ActionPtr action, int frame);
  // An action filed alone under a near frame, without a share or a list:
  // its filer keeps it (the fall step's step ends, most of which are the
  // only action of their frame).
  class BareAction {
   public:
    virtual IGameTimelineAction& action() = 0;
    // Another action comes under its frame: a shared action that runs as
    // this one would, filed before it.
    virtual ActionPtr share() = 0;
    // It has run, or the schedule dropped it: what its frame's list would
    // have let go of with it is let go now.
    virtual void letGo() = 0;

   protected:
    ~BareAction() = default;
  };
  // addAction(bare's action, delay) for an initialised action that keeps
  // BaseAction's answers (no offset, locks the cycle, no view, never run at
  // once inside a frame), filed bare where nothing is filed under its frame
  // and the frame is near. False, with nothing filed, elsewhere: the caller
  // adds a shared action.
  bool fileBare(BareAction& bare, float delay);
  // Seconds × 100 to whole frames (towards zero). Not virtual: every filing
  // asks it.
  int floor(float value) const {
    // Rounding up a fraction of 0.9999999999999 or more would need a double:
    // a float's fraction is at most 1 - 2^-24 (0.99999994), so this truncates.
    return static_cast<int>(value);
  }
  // Not virtual: the display clock's call plays its frames through it, and
  // no class replaces it.
  void playNextFrame();
  virtual int cycleEndedCount() const { return _cycleEndedCount; }
  virtual int currentFrame() const { return _currentFrame; }
  // Held while a trial move on the board copy runs in its place. The hold
  // itself writes at no place of the board (one move of the count).
  void hold(bool held);
  bool held() const { return _held; }
  // Seconds of (scaled) game time received from the clock.
  virtual float getTime() const { return static_cast<float>(_totalTime); }

  // An explosion joined to an explode action this timeline has filed,
  // instead of coming in an action of its own (see ExplodeAction::join):
  // for a subclass that looks at the explode actions it is given.
  virtual void explosionJoined(const Explosion& /*explosion*/) {}
  // Counts the runs of clearSchedule.
  std::uint64_t scheduleClears() const { return _scheduleClears; }

  // Keeps the object alive until the running cycle has ended (or the
  // timeline is destroyed): the parents of bombs that wait for the cascade
  // end, whose own actions are gone by then.
  void keepUntilCycleEnd(std::shared_ptr<foundation::Object> object);
  std::size_t keptForCycle() const { return _keptForCycle.size(); }

  // The mode of the running or last cycle.
  int currentMode() const { return _currrentMode; }
  bool destroyed() const { return _destroyed; }
  bool isInTickProcess() const { return _isInTickProcess; }

  // A view action that ran on a board with views: the frame, its class and
  // the stone it shows (null when it names none).
  struct ViewRecord {
    int frame = 0;
    const std::type_info* type = nullptr;
    const GameStone* stone = nullptr;
  };
  // While given a log, every view action that runs is written to it (for
  // tests and tools that follow a move on screen); null stops.
  void recordViews(std::vector<ViewRecord>* log) { _viewLog = log; }
  // For views played without an action of their own, and for a view to
  // name its stone (the record its run made then takes it).
  void recordView(const std::type_info& type, const GameStone* stone) const {
    if (!_viewLog) return;
    if (!_viewLog->empty()) {
      ViewRecord& last = _viewLog->back();
      if (last.frame == _currentFrame && *last.type == type && last.stone == nullptr) {
        last.stone = stone;
        return;
      }
    }
    _viewLog->push_back(ViewRecord{_currentFrame, &type, stone});
  }
  // Filed actions that lock the cycle and have not been played yet.
  int cycleLockCount() const { return _cyclyEndCounter; }
  const ActionList& eachFrameActions() const { return _eachFrameAction; }

  // A count that moves whenever the board may have changed: around every
  // action run here (the fall step and the landing look of the each-frame
  // list say so themselves), around the cycle's start and end, and on a
  // hold. An each-frame look that found nothing to do, made again while
  // the count stands still, would find nothing again.
  std::uint64_t changes() const { return _changes; }
  // changes() less the runs of view actions, which only present: what may
  // have changed the board itself.
  std::uint64_t modelChanges() const { return _changes - _viewChanges; }
  void boardChanged() { ++_changes; }
  // modelChanges() as the last cycle end that sent its cascade-complete
  // event returned, and once the event was sent: two apart when nothing
  // but the views counted in between, besides the end itself.
  std::uint64_t cascadeEndFrom() const { return _cascadeEndFrom; }
  std::uint64_t cascadeEndTo() const { return _cascadeEndTo; }
  // In the each-frame list: the one place where a look may rely on changes().
  bool inEachFrame() const { return _inEachFrame; }
  // Off: every frame of a cycle walks the each-frame list (the tests'
  // reference). On, a frame with nothing filed and no explosion, after a
  // walk that moved no count, passes over the list while changes() stands
  // still (see playNextFrame).
  void passQuietFrames(bool value) {
    _passQuiet = value;
    _quietKnown = false;
  }
  // Frames whose each-frame walk was passed over so.
  std::uint64_t quietFramesPassed() const { return _quietPassed; }
  // Frames whose each-frame list was walked: the frames with work.
  std::uint64_t framesWalked() const { return _walked; }

  // Whether a view added now without delay or offset would play before
  // addAction returns (outside a frame's list, on a board with views, on a
  // timeline that files as this class does). A caller may then play it in
  // place through playInPlace, without making the action.
  bool playsViewsNow() const;
  // No subclass has replaced the filing, or the one that did shares it
  // (see shareFiling); asked once. Inline: every filing asks it.
  bool filesAsItsOwn() const { return _ownFiling >= 0 ? _ownFiling != 0 : findOwnFiling(); }
  // The action filed last under the frame that addAction(action, delay)
  // would file an action without offset, that never runs at once inside a
  // frame, under; null when it would run at once or none is filed there.
  const IGameTimelineAction* lastFiledFor(float delay) const;
  // For a view added now without delay or offset whose run would draw
  // nothing on this board (its class tells): true when the caller may leave
  // it out, its run then counted here as run() would count it. Such a view
  // runs before addAction returns or later in the frame's list being
  // played, so no frame end sees its pending and lock counts. False (the
  // caller adds it) once destroyed, while views are logged, nested too deep
  // (it would wait for the next frame) or where this class's filing is
  // replaced.
  bool leavesOutSilentView();
  template <class Play>
  void playInPlace(Play&& play) {
    ++_changes;
    play();
    ++_changes;
  }

  // Injected; the level's context owns them all.
  foundation::events::IEventDispatcher* ed = nullptr;
  inject::Injector* injector = nullptr;
  ActionsFactory* factory = nullptr;
  controllers::CycleEndController* cycleEndController = nullptr;
  controllers::CombinationsCleanController* cleanController = nullptr;
  camera::CameraController* cameraController = nullptr;
  controllers::ResetCheckersController* resetCheckController = nullptr;
  LevelCompleteController* lCController = nullptr;
  GameField* field = nullptr;

  // Explode, chest-spawn-end and column-destroy actions of this frame.
  int explodeActionsExecuted = 0;
  bool tutorial = false;
  float timeScale = 1;
  bool initialised = false;
  // While set, addJugger does nothing (a paused replay).
  bool pausedReplay = false;

 protected:
  // Drops every filed action and the cycle's state (lock count, ended
  // cycles, running flag); the frame number stays. For timelines that are
  // reused move after move.
  void clearSchedule();
  bool onClock() const { return _onClock; }
  // For a subclass whose addAction ends in this class's for every action it
  // keeps, and drops only views that this class would run as no-ops: the
  // shortcuts that rest on this class's filing (runNow, joining the last
  // filed action, leaving out views) stay open to it. A subclass of that
  // one that replaces addAction again must say so with false.
  void shareFiling(bool shared) { _ownFiling = shared ? 1 : 0; }
  // Whether runNow may take the action past the subclass's addAction; the
  // answer is the class's alone, the same for the timeline's life.
  virtual bool runsInPlace(IGameTimelineAction& /*action*/) { return true; }

 private:
  bool headless() const;
  bool findOwnFiling() const;
  mutable std::int8_t _ownFiling = -1;
  // The frame addAction files a total delay under (before the clamp to the
  // current frame).
  int frameFor(float total) const;
  // Executes unless destroyed, and skips views on a headless board.
  void run(IGameTimelineAction& action) const;
  // Runs and takes out the replay's input actions of a frame's list.
  void playRecordedInput(std::unique_ptr<ActionList>& slot);
  // Counts clearSchedule's runs: a recorded input may clear the schedule.
  std::uint64_t _scheduleClears = 0;
  // Plays the list filed under the current frame; out of line, as is the
  // cycle's end, so that a frame with neither sets up little.
  void playFiled(std::unique_ptr<ActionList>& slot);
  void endCycleIfDone();
  // addActionToFrame's filing once the action is initialised; takes the
  // caller's share without a copy.
  void fileUnder(ActionPtr&& action, int frame);
  // fileUnder's filing under a frame the ring does not reach, out of line.
  void fileFar(ActionPtr&& action, int frame);
  // Recorded input filed and not yet played: a frame's list is searched for
  // it only while some waits.
  int _recordedFiled = 0;
  // The walk just made moved no count, and every member is of a class that
  // keeps to the count (see eachFrameIdleWithoutCycle): the fall step wrote
  // nothing and the landing look found nothing. In a frame with nothing
  // filed and no explosion, made again while changes() stays at _quietAt,
  // it would do just that again.
  bool quietWalk(std::size_t members, std::uint64_t before);
  // Runs the walk of a frame passed over and stops if it did anything.
  void checkQuietFrame();
  // The same for a frame counted off between cycles.
  void checkIdleFrame();
  bool _passQuiet = true;
  bool _quietKnown = false;
  std::uint64_t _quietAt = 0;
  std::uint64_t _quietPassed = 0;
  std::uint64_t _walked = 0;
  // The each-frame walk itself.
  void walkEachFrame();
  // playNextFrame's body, inlined into the display clock's call.
  void playFrame();

  using Schedule = std::map<int, std::unique_ptr<ActionList>>;
  // Frames closer than this to the current one are filed in a ring indexed
  // by frame number, so filing and playing them needs no search; later ones
  // wait in the map and move into the ring as their frame comes in reach.
  static constexpr int NEAR_FRAMES = 128;
  static constexpr unsigned ringAt(int frame) {
    return static_cast<unsigned>(frame) & static_cast<unsigned>(NEAR_FRAMES - 1);
  }
  std::unique_ptr<ActionList>& nearSlot(int frame) { return _near[ringAt(frame)]; }
  BareAction*& bareSlot(int frame) { return _bare[ringAt(frame)]; }
  // The map's first frame enters the ring's reach.
  void takeInReach();
  // One bit per ring slot (frame & (NEAR_FRAMES - 1)), set while it holds a
  // list: the next filed near frame is found without a walk of the ring.
  unsigned __int128 _nearMask = 0;
  static constexpr unsigned __int128 nearBit(int frame) {
    return static_cast<unsigned __int128>(1) << ringAt(frame);
  }
  // Frames from the current one to the first near frame with a list (0 when
  // the current one has one); NEAR_FRAMES when none has. Asked for nearly
  // every frame: read off _nextFiled.
  int framesToFiled() const;
  // The same worked out from the bits.
  int framesToMarked() const;
  // The first near frame with a list, kept with the bits: lowered as a frame
  // is filed or comes in reach, worked out again from the bits as the
  // current frame's list is played; NONE_FILED when none has one. Frames
  // only move on past frames without a list, so it is never behind the
  // current one.
  static constexpr int NONE_FILED = std::numeric_limits<int>::max();
  int _nextFiled = NONE_FILED;
  // `count` (at most NEAR_FRAMES, none of them filed) frames counted off as
  // that many nextFrameNumber calls would.
  void skipFrames(int count);
  // nextFrameNumber calls until one takes the map's first frame in reach
  // (that one included); a large number for an empty map.
  int framesBeforeReach() const;
  // The frames' time after `count` more frames.
  double framesTimeAfter(int count) const;
  // The test build's compare of frames played the long way with where the
  // jump over them would have ended.
  void checkJump(int frame, double framesTime) const;
  // The test build's look at the ring: stops when the bits and the slots
  // disagree on the next filed frame.
  void checkNearMask() const;

  int _currentFrame = 0;
  bool _held = false;
  // Frames from the current one to NEAR_FRAMES - 1 ahead; null when nothing
  // is filed under the frame.
  std::unique_ptr<ActionList> _near[NEAR_FRAMES];
  // A bare action filed alone under the frame (its slot then holds no list;
  // its mark, count and locks are the frame's as a list's would be).
  BareAction* _bare[NEAR_FRAMES] = {};
  // Plays the bare action filed under the current frame.
  void playBare();
  // Another action comes under the frame of a bare one: it is shared first.
  void shareBare(int frame);
  // Gives every filed near list back to the pool, from the current frame on.
  void releaseNearLists();
  // Frames NEAR_FRAMES or more ahead.
  Schedule _timeline;
  // Emptied schedule entries, reused so that filing under a new frame
  // allocates nothing once the level has warmed up.
  std::vector<Schedule::node_type> _spareFrames;
  // Makes emptied entries until `count` are spare: a new timeline's first
  // long cascade then files its far frames without making any.
  void makeSpareFrames(std::size_t count);
  ActionList _eachFrameAction;
  // The each-frame list as the frame loop walks it: each member's isView(),
  // asked once when it joins (every action class answers with a constant),
  // and whether running it counts as a change (see playNextFrame).
  enum class EachFrameChange : std::uint8_t { ALWAYS, NEVER, IF_EXPLODED };
  struct EachFrameMember {
    IGameTimelineAction* action;
    bool view;
    EachFrameChange change;
    // Does nothing at all in a frame without explosions: not called then.
    bool idleUnlessExploded;
    // No view, counts its own changes and runs in every frame: the walk
    // only calls it.
    bool plain;
    // The next member after this one that is not idleUnlessExploded (the
    // list's size when none is): where the walk goes on while no explosion
    // has gone off in the frame.
    std::uint32_t nextQuiet;
  };
  EachFrameChange changeOf(const IGameTimelineAction* action) const;
  bool idleUnlessExploded(IGameTimelineAction* action) const;
  // Does nothing at all in a frame without explosions while no cycle runs
  // on this timeline.
  bool idleWithoutCycle(IGameTimelineAction* action) const;
  std::vector<EachFrameMember> _eachFrameMembers;
  // The first member that is not idleUnlessExploded.
  std::uint32_t _firstQuiet = 0;
  // Every each-frame member is idleWithoutCycle: a frame with nothing filed,
  // no cycle and no explosion does nothing but count itself. Found in such a
  // frame (the members' wiring may come after they join) and kept once true,
  // until another joins.
  bool eachFrameIdleWithoutCycle();
  bool _eachFrameIdle = false;
  // The frame number moves on; a frame coming in reach leaves the map.
  void nextFrameNumber();
  // Near frames with a list (non-null slots).
  int _nearFiled = 0;
  std::vector<std::shared_ptr<foundation::Object>> _keptForCycle;
  float _prefFrameTimeLeft = 0;
  float _frameTime = 0.01f;
  int _cyclyEndCounter = 0;
  int _timelineActionsCounter = 0;
  int _cycleEndedCount = 0;
  bool _runCycleEnd = false;
  bool _gameStarted = false;
  int _currrentMode = 0;
  double _totalTime = 0;
  // Frames are counted here as they pass and summed into _totalFramesTime
  // only when it is read: headless play reads it at a hold at most, and most
  // frames are counted off several at a time.
  mutable double _totalFramesTime = 0;
  mutable std::int64_t _framesUnsummed = 0;
  // Adds the counted frames as that many additions of _frameTime would, in
  // one step where every partial sum is exact.
  void sumFrames() const;
  bool _destroyed = false;
  bool _isInTickProcess = false;
  bool _onClock = false;
  // Zero-delay actions run inside the action that adds them. Bonuses whose
  // explosions reach each other before any of them is destroyed would nest
  // without end (effect durations usually space them out, but a headless
  // board has none), so past this depth the rest waits for the next frame,
  // by when the stones that started the chain are gone.
  static constexpr int MAX_NESTED_ACTIONS = 64;
  int _nestedActions = 0;
  // runNowAs's last sample and runsInPlace's answer for it.
  const IGameTimelineAction* _inPlaceSample = nullptr;
  bool _sampleInPlace = false;
  // See changes(); mutable: run() counts.
  mutable std::uint64_t _changes = 0;
  mutable std::uint64_t _viewChanges = 0;
  std::vector<ViewRecord>* _viewLog = nullptr;
  std::uint64_t _cascadeEndFrom = 0;
  std::uint64_t _cascadeEndTo = 0;
  bool _inEachFrame = false;
  // The each-frame members that report their own changes; the rest may
  // change the board whenever an explosion went off in the frame.
  const IGameTimelineAction* _fallAction = nullptr;
  const IGameTimelineAction* _cleanAction = nullptr;
  const IGameTimelineAction* _quietUnlessExploded[2] = {nullptr, nullptr};
};

}  // namespace vantrel::game::timeline
