/*
 * Turns the records of a replay into timeline actions and steers the timeline's clock through
 * them. initialize() files the records through createSteps(); the filed actions then report back
 * through onBeforeFrameExecuted() and onActionExecuted(), and _actionStep keeps the last step
 * reported. From that index skipDalays() finds the next record to jump to, first from start() and
 * later at cascade ends. _ed and _timeline must be set before initialize(), since without a
 * timeline nothing is filed.
 */
#include "vantrel/game/timeline/replay/ReplayPlayer.h"

#include <algorithm>

#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/replay/PlayReplayParams.h"
#include "vantrel/game/timeline/replay/ReplayPlayerAction.h"
#include "vantrel/game/timeline/replay/ReplayStepActions.h"

namespace vantrel::game::timeline::replay {

const std::map<std::string, std::string, std::less<>>& ReplayPlayer::BOOSTERS_NAME() {
  static const std::map<std::string, std::string, std::less<>> names{
      {"1", "wand"},       {"2", "move"},
      {"3", "paw"},        {"4", "lollipop"},
      {"5", "bonusMoves"}, {"6", "bonus_moves_wand"},
      {"7", "bonusAskedMoves"}};
  return names;
}

ReplayPlayer::ReplayPlayer() = default;

ReplayPlayer::~ReplayPlayer() {
  // The listeners were registered with `this`, so they are dropped here as well, for a player
  // destroyed without stop().
  listen("CASCADE_COMPLETE", false, &ReplayPlayer::cascadeCompleteHandler);
  listen("startBoosterFinished", false, &ReplayPlayer::startBoostersFinishedHandler);
}

void ReplayPlayer::listen(const char* type, bool on, void (ReplayPlayer::*handler)(foundation::events::Event&)) {
  foundation::events::setListening(_ed, type, on, this, handler);
}

const Direction* ReplayPlayer::getDirectionByName(std::string_view code) {
  if (code == "1") return Direction::TOP;
  if (code == "2") return Direction::BOTTOM;
  if (code == "3") return Direction::LEFT;
  if (code == "4") return Direction::RIGHT;
  const Direction* named = Direction::getDirectionByName(code);
  // EMPTY becomes null, so callers have a single test for "no direction".
  return named == Direction::EMPTY ? nullptr : named;
}

std::string ReplayPlayer::getBoosterName(std::string_view code) {
  const auto& names = BOOSTERS_NAME();
  // The map's std::less<> compares a string_view directly, so no temporary string is built for the
  // lookup.
  auto found = names.find(code);
  return found == names.end() ? std::string() : found->second;
}

void ReplayPlayer::initialize(std::shared_ptr<PlayReplayParams> params, HideCallback hideWindows,
                              StepCallback updateStep) {
  // -1 means no record has run yet, which makes record 0 the next one.
  _actionStep = -1;
  _replay = params ? std::move(params) : std::make_shared<PlayReplayParams>();
  _updateStepFunc = std::move(updateStep);
  createSteps(std::move(hideWindows));
  listen("CASCADE_COMPLETE", true, &ReplayPlayer::cascadeCompleteHandler);
  // While a start booster is pending, skipDalays() refuses to jump; the block lasts until
  // "startBoosterFinished" arrives.
  _startBoosterStarted = _replay->startBooster1 > 0 || _replay->startBooster2 > 0 || _replay->startBooster3 > 0;
  if (_startBoosterStarted) listen("startBoosterFinished", true, &ReplayPlayer::startBoostersFinishedHandler);
}

int ReplayPlayer::getFrame(std::string_view record) const {
  if (record.empty()) return 0;
  std::vector<std::string_view> fields = ReplayPlayerAction::fieldsOf(record);
  if (fields.size() < 2) return 0;
  // For "a,b,120,7" there are four fields, so index 2 gives frame 120.
  return ReplayPlayerAction::intOf(fields[fields.size() - 2]);
}

void ReplayPlayer::createSteps(HideCallback hideWindows) {
  _actions.clear();
  if (!_timeline) return;
  // The filed actions may outlive the player (a level left mid-replay): they
  // reach it only while it lives.
  std::weak_ptr<foundation::Object> self = weak_from_this();
  // weak_from_this() yields a usable pointer only when a shared_ptr owns the player; otherwise
  // neither callback would reach it.
  const StepCallback executed = StepCallback::lambda([self](int step) {
    if (auto player = std::dynamic_pointer_cast<ReplayPlayer>(self.lock())) player->onActionExecuted(step);
  });
  const StepCallback before = StepCallback::lambda([self](int step) {
    if (auto player = std::dynamic_pointer_cast<ReplayPlayer>(self.lock())) player->onBeforeFrameExecuted(step);
  });
  int lastFrame = 0;
  const auto& steps = _replay->replaySteps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const int frame = getFrame(steps[i]);
    const int step = static_cast<int>(i);
    auto action = std::make_shared<ReplayPlayerAction>(steps[i], _replay, hideWindows, executed, step, frame);
    _timeline->addActionToFrame(action, frame);
    // Filed one frame ahead, so that a pause can take hold before the record itself runs.
    _timeline->addActionToFrame(std::make_shared<ReplayBeforeFrameAction>(step, before), frame - 1);
    // The index in _actions equals the record's step, which is why _actionStep + 1 finds the next
    // record.
    _actions.push_back(std::move(action));
    lastFrame = frame;
  }
  const int count = static_cast<int>(steps.size());
  // Completion comes 50 frames after the last listed record: a last frame of 1200 files it at
  // 1250. Its step is the record count, one past the last record.
  _timeline->addActionToFrame(std::make_shared<ReplayCompleteAction>(count, executed), count ? lastFrame + 50 : 50);
}

void ReplayPlayer::start() { skipDalays(); }

void ReplayPlayer::stop() {
  pause();
  listen("CASCADE_COMPLETE", false, &ReplayPlayer::cascadeCompleteHandler);
  listen("startBoosterFinished", false, &ReplayPlayer::startBoostersFinishedHandler);
}

void ReplayPlayer::onBeforeFrameExecuted(int step) {
  // Steps start at 0, so a _pausedStep of -1 matches no record.
  if (step == _pausedStep) pause();
}

void ReplayPlayer::onActionExecuted(int step) {
  _actionStep = step;
  if (_updateStepFunc) _updateStepFunc(step);
}

void ReplayPlayer::pause() {
  _paused = true;
  // A pause point serves once; clearing it keeps a later resume from stopping at the same step.
  _pausedStep = -1;
  if (!_timeline) return;
  _timeline->pausedReplay = true;
  _timeline->removeJugger();
}

void ReplayPlayer::resume() {
  // Without this check a player that is not paused would add its jugger a second time.
  if (!_paused) return;
  if (_timeline) {
    _timeline->pausedReplay = false;
    _timeline->addJugger();
  }
  _paused = false;
}

void ReplayPlayer::playOneStep() {
  if (_paused) {
    // The pause came before record _actionStep + 1, so that one must still run. With _actionStep
    // at 4, record 5 plays and the pause falls ahead of record 6. Past the last record nothing
    // matches and play runs on.
    _pausedStep = _actionStep + 2;
    resume();
  } else if (_timeline && !_timeline->cycleStarted()) {
    skipDalays(true);
  }
}

void ReplayPlayer::pauseBeforeNext() { _pausedStep = _actionStep + 1; }

// Moves the clock to the next record instead of waiting for it. skipOne allows one jump even when
// skipDelays is off, as playOneStep() needs.
void ReplayPlayer::skipDalays(bool skipOne) {
  if (_startBoosterStarted || !_timeline || !_replay) return;
  if (!skipOne && !_replay->skipDelays) return;
  // The cast to int matters for an empty list: the bound becomes -1, equal to the initial
  // _actionStep, and the method returns before indexing.
  if (_actionStep >= static_cast<int>(_actions.size()) - 1) return;
  if (!_timeline->isGameStarted() || _timeline->cycleStarted()) return;
  const ReplayPlayerAction& next = *_actions[static_cast<std::size_t>(_actionStep + 1)];
  // The clock counts 100 frames a second: from frame 500 to a record at 700 is 2.0 seconds. Before
  // a bonus-moves record the jump stops 0.51 seconds short, here after 1.49, and the rest plays at
  // normal pace.
  double delta = static_cast<double>(next.getFrame() - _timeline->currentFrame()) / 100.0;
  if (next.isMoves()) delta = std::max(0.0, delta - 0.51);
  // Playing frames here may run records whose cascades end inside; their
  // own jumps come from those cascade ends.
  if (delta > 0) _timeline->advanceTime(static_cast<float>(delta));
}

void ReplayPlayer::cascadeCompleteHandler(foundation::events::Event& /*event*/) { skipDalays(); }

void ReplayPlayer::startBoostersFinishedHandler(foundation::events::Event& /*event*/) {
  // Only lifts the block; the next jump comes from a cascade end or from playOneStep().
  _startBoosterStarted = false;
  listen("startBoosterFinished", false, &ReplayPlayer::startBoostersFinishedHandler);
}

// Unlike the jump, this is neither shortened nor clamped: a record at frame 300 with the clock at
// 320 gives -0.2.
double ReplayPlayer::getDiffTime() const {
  if (!_timeline || _actionStep >= static_cast<int>(_actions.size()) - 1) return 0;
  return static_cast<double>(_actions[static_cast<std::size_t>(_actionStep + 1)]->getFrame() -
                             _timeline->currentFrame()) /
         100.0;
}

INJECT_CLASS(ReplayPlayer, "com.tramlo.vantrel.game.timeline.replay.ReplayPlayer", nullptr,
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_ed", &ReplayPlayer::_ed)
    .field("_timeline", &ReplayPlayer::_timeline);

}  // namespace vantrel::game::timeline::replay
