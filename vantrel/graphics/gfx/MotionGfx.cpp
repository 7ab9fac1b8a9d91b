/*
 * Plays a motion stone's requests one at a time from a queue. playAnimation translates and appends
 * a request, and starts it only when nothing else was waiting; moveComplete removes the finished
 * front entry, and complete then plays the next one or schedules the return to idle. The playing
 * request stays at the front until it ends, so a non-empty queue means the stone is busy.
 * LinedMotionGfx runs collect requests through three phases over the same queue, and CatsMotionGfx
 * chooses its own sounds. Delayed calls are bound to the view, so they must be cancelled when it
 * goes away.
 */
#include "vantrel/graphics/gfx/MotionGfx.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "display/game/Delayed.h"
#include "vantrel/graphics/gfx/GfxSound.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

using vantrel::game::Delayed;

const MotionGfx::Names MotionGfx::MOTION_EFFFECT_TO_TYPE = {{"effect_motion_1", "_1"},
                                                             {"effect_motion_2", "_2"},
                                                             {"effect_motion_3", "_3"},
                                                             {"effect_motion_4", "_4"},
                                                             {"effect_motion_5", "_5"}};

// Key and value get the same postfix: "_start" turns the request "LEFT_start" into
// "motion_stone_left_start", and an empty one maps "LEFT" to "motion_stone_left".
MotionGfx::Names MotionGfx::initDirrectionMove(const std::string& postfix) {
  return {{"LEFT" + postfix, "motion_stone_left" + postfix},
          {"RIGHT" + postfix, "motion_stone_right" + postfix},
          {"TOP" + postfix, "motion_stone_top" + postfix},
          {"BOTTOM" + postfix, "motion_stone_bottom" + postfix}};
}

const MotionGfx::Names MotionGfx::DIRECTIONS_MOVE = initDirrectionMove("");
const MotionGfx::Names MotionGfx::DIRECTIONS_MOVE_START = initDirrectionMove("_start");
const MotionGfx::Names MotionGfx::DIRECTIONS_MOVE_LINE = initDirrectionMove("_line");
const MotionGfx::Names MotionGfx::DIRECTIONS_MOVE_END = initDirrectionMove("_end");
const MotionGfx::Names MotionGfx::DIRECTIONS_BLOCKER = initDirrectionMove("_blocker");

MotionGfx::MotionGfx() { _level = NO_LEVEL; }

MotionGfx::~MotionGfx() { Delayed::killCallsTo(backToIdleCall()); }

const std::string& MotionGfx::defaultLayer() const {
  static const std::string layer("layer_field_stone_motion");
  return layer;
}

// Callers pass names without the postfix: "motion_stone_idle" with "_2" plays
// "motion_stone_idle_2". While no effect is set the postfix is empty and the bare name plays.
void MotionGfx::gotoAndPlay(const std::string& animationName) { ArmatureGfx::gotoAndPlay(animationName + _typePostfix); }

void MotionGfx::setEffect(const std::string& effectName) {
  ArmatureGfx::setEffect(effectName);
  auto found = MOTION_EFFFECT_TO_TYPE.find(effectName);
  _typePostfix = found == MOTION_EFFFECT_TO_TYPE.end() ? DEFAULT_TYPE_POSTFIX : found->second;
}

void MotionGfx::setLevel(int level) {
  // Only a drop from a known level counts. Going from 5 to 3 stores 2 and lets the next collect
  // sound as a first one, while the first level after NO_LEVEL stores nothing.
  if (level < _level && _level != NO_LEVEL) {
    _levelChange = _level - level;
    _playedEat = false;
  }
  _level = level;
}

void MotionGfx::beginCreate() {
  // This also runs as the delayed return to idle. A request that came in during the delay is
  // already playing, and going on would cut it off with the idle animation.
  if (!_animationQueue.empty()) return;
  setGfx(ASSET_PREFIX + _typePostfix, true);
  ArmatureGfx::beginCreate();
  gotoAndPlay(MOTION_STONE_IDLE);
}

std::string MotionGfx::getAnimId(const std::string& id) const {
  // The postfixes keep the keys of the five tables apart, so the search order does not matter. An
  // id found in none of them is taken as an animation name already.
  for (const Names* table :
       {&DIRECTIONS_MOVE, &DIRECTIONS_BLOCKER, &DIRECTIONS_MOVE_START, &DIRECTIONS_MOVE_LINE, &DIRECTIONS_MOVE_END}) {
    auto found = table->find(id);
    if (found != table->end()) return found->second;
  }
  return id;
}

// Duplicates are refused only for requests that ask for it. The entry now playing counts too, and
// ids are compared after translation.
bool MotionGfx::existAnimation(const PlayAnimationData& data) const {
  if (!data.singleInQueue) return false;
  for (const auto& queued : _animationQueue)
    if (queued.animId == data.animId) return true;
  return false;
}

double MotionGfx::playAnimation(const PlayAnimationData& data) {
  PlayAnimationData request = data;
  request.animId = getAnimId(data.animId);
  request.played = false;
  if (!existAnimation(request)) {
    _animationQueue.push_back(std::move(request));
    if (_animationQueue.size() == 1 && !_animationQueue.front().played) playFromQueue();
  }
  if (!_armatureObj || !_armatureObj->armature()) return 0;
  // This is the state the armature started last. For a request that only joined the queue it is
  // the animation now running, not the request's own.
  auto* state = _armatureObj->armature()->animation()->lastAnimationState();
  return state ? state->realTotalTime() : 0;
}

bool MotionGfx::isBump(const std::string& animation) {
  for (const auto& [request, name] : DIRECTIONS_BLOCKER)
    if (name == animation) return true;
  return false;
}

void MotionGfx::playFromQueue() {
  if (_animationQueue.empty()) return;
  // The hook serves one completion, so each queue step registers it anew.
  onceComplete(foundation::Callback<void()>(this, &MotionGfx::moveComplete));
  PlayAnimationData& first = _animationQueue.front();
  gotoAndPlay(first.animId);
  first.played = true;
  if (first.animId == MOTION_STONE_COLLECT) {
    // The sound comes before the reset because CatsMotionGfx chooses it by _levelChange.
    playCollectSound();
    _levelChange = 0;
  } else if (isBump(first.animId)) {
    playBlockerSound();
  }
}

void MotionGfx::moveComplete() {
  if (!_animationQueue.empty()) _animationQueue.erase(_animationQueue.begin());
  complete();
}

void MotionGfx::complete() {
  if (!_animationQueue.empty()) {
    playFromQueue();
    return;
  }
  Delayed::call0(IDLE_DELAY, backToIdleCall());
  // Listeners may drop this view.
  auto hold = sharedFromThis<MotionGfx>();
  dispatchEventWith("complete");
}

void MotionGfx::playCollectSound() { playGfxSound(SOUND_COLLECT); }
void MotionGfx::playBlockerSound() { playGfxSound(SOUND_BLOCKER); }

void MotionGfx::explode() { gotoAndPlay(MOTION_STONE_FINISH); }

void MotionGfx::destroy() {
  ArmatureGfx::destroy();
  // A call left pending would run beginCreate and build the view again after its teardown.
  Delayed::killCallsTo(backToIdleCall());
}

std::shared_ptr<BaseStoneGfx> MotionGfx::clone() {
  auto copy = std::make_shared<MotionGfx>();
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

LinedMotionGfx::~LinedMotionGfx() { Delayed::killCallsTo1<std::vector<int>>(lineCall()); }

void LinedMotionGfx::playFromQueue() {
  if (_animationQueue.empty()) return;
  const PlayAnimationData& first = _animationQueue.front();
  if (first.animId == MOTION_STONE_COLLECT) {
    // A collect that arrives during the end phase can find the queue empty and get here. It stays
    // queued until collectEndComplete clears the flag and complete() starts it.
    if (_startedCollect) return;
    _levelChange = 0;
    _startedCollect = true;
    onceComplete(foundation::Callback<void()>(this, &LinedMotionGfx::collectStartComplete));
    gotoAndPlay(MOTION_STONE_COLLECT_START);
    playCollectSound();
    return;
  }
  // moveComplete belongs to MotionGfx, so the cast makes the object and the method pointer name
  // the same class.
  onceComplete(foundation::Callback<void()>(static_cast<MotionGfx*>(this), &MotionGfx::moveComplete));
  gotoAndPlay(first.animId);
  if (isBump(first.animId)) playBlockerSound();
}

// Runs after the start phase and again after each line phase, taking collect requests from
// anywhere in the queue. The end phase begins once none is left.
void LinedMotionGfx::collectStartComplete() {
  std::vector<int> positions;
  for (std::size_t i = 0; i < _animationQueue.size(); ++i)
    if (_animationQueue[i].animId == MOTION_STONE_COLLECT) positions.push_back(static_cast<int>(i));
  if (positions.empty()) {
    onceComplete(foundation::Callback<void()>(this, &LinedMotionGfx::collectEndComplete));
    gotoAndPlay(MOTION_STONE_COLLECT_END);
    return;
  }
  // Collect requests count their delays in milliseconds.
  const float a = _animationQueue[positions.front()].delay;
  const float b = _animationQueue[positions.back()].delay;
  // Delays of 100 and 700 give 0.6 + 0.2 = 0.8 seconds. A single request, or a last delay not
  // above the first, gives 0.2.
  const float wait = b > a ? (b - a) / 1000 + LINE_TIME : LINE_TIME;
  Delayed::call1<std::vector<int>>(wait, lineCall(), std::move(positions));
  gotoAndPlay(MOTION_STONE_COLLECT_LINE);
}

void LinedMotionGfx::completCollectLine(std::vector<int> positions) {
  // Erasing from the back keeps the earlier positions valid: for 0 and 2, entry 2 goes first and 0
  // still points at its request. Requests that came during the wait sit behind them and are picked
  // up by the next pass.
  for (auto it = positions.rbegin(); it != positions.rend(); ++it)
    if (*it >= 0 && static_cast<std::size_t>(*it) < _animationQueue.size()) _animationQueue.erase(_animationQueue.begin() + *it);
  collectStartComplete();
}

void LinedMotionGfx::collectEndComplete() {
  // Cleared before complete(), since playFromQueue does not start a collect while the flag is set.
  _startedCollect = false;
  complete();
}

void LinedMotionGfx::destroy() {
  MotionGfx::destroy();
  Delayed::killCallsTo1<std::vector<int>>(lineCall());
}

std::shared_ptr<BaseStoneGfx> LinedMotionGfx::clone() {
  auto copy = std::make_shared<LinedMotionGfx>();
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

void CatsMotionGfx::playCollectSound() {
  // After a drop from 5 to 3 the first collect plays SOUND_MULTI and further ones SOUND_ADD, until
  // setLevel sees another drop. A first collect with a change of 0 or 1 plays SOUND_SINGLE.
  if (_playedEat) {
    playGfxSound(SOUND_ADD);
    return;
  }
  playGfxSound(_levelChange <= 1 ? SOUND_SINGLE : SOUND_MULTI);
  _playedEat = true;
}

std::shared_ptr<BaseStoneGfx> CatsMotionGfx::clone() {
  auto copy = std::make_shared<CatsMotionGfx>();
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

}  // namespace vantrel::graphics::gfx
