/*
 * Draws runes as armatures and drives their animations. The plain rune adds one overlay when it
 * explodes and advances it along with its own armature. The directional rune keeps the name of its
 * current resting animation in _graphicsName: updateBlocker and blockersRemoved choose it,
 * beginCreate builds the rune into it, and updateCurrentFrame returns to it when a glow ends. The
 * exit side has to arrive through setEscaped before explode looks up the finish animation, and
 * explodeDuration is then read from the animation that was started.
 */
#include "vantrel/graphics/gfx/RuneGfx.h"

#include <limits>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "foundation/Callback.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

namespace {
// NaN compares unequal to everything, itself included, so a caller has to test for it with
// std::isnan and not with == or <.
constexpr double NO_DURATION = std::numeric_limits<double>::quiet_NaN();
const char* const RUNES[] = {"rune_ball", "rune_claw", "rune_paw", "rune_eye"};

DirectionAnimateRuneGfx::Names withSuffix(const char* suffix) {
  DirectionAnimateRuneGfx::Names names;
  for (const char* rune : RUNES) names[rune] = std::string(rune) + suffix;
  return names;
}
}  // namespace

RuneGfx::~RuneGfx() = default;

// Taken from the rune type's fall delay and not from the overlay's length, so the answer is the
// same before and after explode.
float RuneGfx::explodeDuration() const { return game::StoneType::RUNE_ANY->unlockFallDelay; }

void RuneGfx::explode() {
  if (!_effect) _effect = createArmature(EFFECT_RUNE, std::nullopt, true);
}

// The overlay is moved out of the member first, so advanceTime no longer reaches it and a later
// explode can create a new one.
void RuneGfx::destroy() {
  ObjectPtr effect = std::move(_effect);
  destroyArmature(effect);
  ArmatureGfx::destroy();
}

double RuneGfx::playAnimation(const PlayAnimationData& data) {
  gotoAndPlay(data.animId);
  return NO_DURATION;
}

// _blocker is copied directly because updateBlocker does nothing in this class.
std::shared_ptr<BaseStoneGfx> RuneGfx::clone() {
  auto copy = std::make_shared<RuneGfx>();
  copy->setGfx(_id, false);
  copy->setDefaulLayer(_defaultLayer);
  copy->_blocker = _blocker;
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

void RuneGfx::advanceTime(float time) {
  ArmatureGfx::advanceTime(time);
  if (_effect && _effect->armature()) _effect->armature()->advanceTime(time);
}

const DirectionAnimateRuneGfx::Names DirectionAnimateRuneGfx::ACTIVE = withSuffix("_active");
const DirectionAnimateRuneGfx::Names DirectionAnimateRuneGfx::UNDER_BLOCKERS = withSuffix("_blocker");
const DirectionAnimateRuneGfx::Names DirectionAnimateRuneGfx::ACTIVE_UNDER_BLOCKERS = withSuffix("_blocker_active");
const DirectionAnimateRuneGfx::Names DirectionAnimateRuneGfx::OUT_BLOCKERS = withSuffix("_blocker_out");
// The inner key is the direction pointer itself, so a side matches by identity. For example,
// "rune_claw" with LEFT gives "rune_claw_finish_left_effect".
const std::map<std::string, std::map<const game::Direction*, std::string>> DirectionAnimateRuneGfx::FINISH = [] {
  std::map<std::string, std::map<const game::Direction*, std::string>> table;
  const std::pair<const game::Direction*, const char*> sides[] = {{game::Direction::LEFT, "left"},
                                                                   {game::Direction::RIGHT, "right"},
                                                                   {game::Direction::BOTTOM, "bottom"},
                                                                   {game::Direction::TOP, "top"}};
  for (const char* rune : RUNES)
    for (const auto& [side, name] : sides) table[rune][side] = std::string(rune) + "_finish_" + name + "_effect";
  return table;
}();

DirectionAnimateRuneGfx::DirectionAnimateRuneGfx() { _graphicsName = _id; }

std::string DirectionAnimateRuneGfx::nameOf(const Names& table) const {
  auto found = table.find(_id);
  return found == table.end() ? _id : found->second;
}

// Only picks the name and starts nothing; the change shows at the next beginCreate or
// updateCurrentFrame. With the id "rune_paw", true gives "rune_paw_blocker" and false gives
// "rune_paw".
void DirectionAnimateRuneGfx::updateBlocker(bool value) {
  _blocker = value;
  _graphicsName = value ? nameOf(UNDER_BLOCKERS) : _id;
}

void DirectionAnimateRuneGfx::beginCreate() {
  _play = true;
  // The names also differ while the blockers are being shaken off, so a refresh at that moment
  // keeps the "_blocker_out" name.
  if (_graphicsName != _id) {
    setGfx(_id, true, _graphicsName);
    // A covered rune is built into its covered loop on every refresh.
    _updateGfx = true;
  }
  ArmatureGfx::beginCreate();
}

double DirectionAnimateRuneGfx::playEffect() {
  playAnimation(PlayAnimationData(_blocker ? nameOf(ACTIVE_UNDER_BLOCKERS) : nameOf(ACTIVE), 0, false));
  return NO_DURATION;
}

double DirectionAnimateRuneGfx::playAnimation(const PlayAnimationData& data) {
  // One "complete" serves both: a glow played over the shaking off still
  // ends it, as it would have on its own.
  const bool shaking = _playOnceAnimation;
  // The callback ends a shaking off only if it was running when this request came and is still
  // running now; completeDropped may have cleared it meanwhile. For "rune_ball",
  // updateCurrentFrame first replays "rune_ball_blocker_out", then animationCallback at once
  // switches to "rune_ball".
  onceComplete(foundation::Callback<void()>::lambda([this, shaking] {
    updateCurrentFrame();
    if (shaking && _playOnceAnimation) animationCallback();
  }));
  gotoAndPlay(data.animId);
  return NO_DURATION;
}

void DirectionAnimateRuneGfx::updateCurrentFrame() { gotoAndPlay(_graphicsName); }

// Further calls are ignored until animationCallback or completeDropped clears the flag. _blocker
// is left alone here, so a glow requested meanwhile still follows its old value.
void DirectionAnimateRuneGfx::blockersRemoved() {
  if (_playOnceAnimation) return;
  _playOnceAnimation = true;
  _graphicsName = nameOf(OUT_BLOCKERS);
  onceComplete(foundation::Callback<void()>(this, &DirectionAnimateRuneGfx::animationCallback));
  updateCurrentFrame();
}

void DirectionAnimateRuneGfx::animationCallback() {
  _playOnceAnimation = false;
  _blocker = false;
  // The name has to change before updateCurrentFrame, which plays whatever _graphicsName holds.
  _graphicsName = _id;
  updateCurrentFrame();
}

void DirectionAnimateRuneGfx::setEscaped(const game::Direction* dirrection) {
  RuneGfx::setEscaped(dirrection);
  _dirrection = dirrection;
}

// An unknown rune type or a side without an entry leaves the current animation running.
void DirectionAnimateRuneGfx::explode() {
  auto rune = FINISH.find(_id);
  if (rune == FINISH.end()) return;
  auto side = rune->second.find(_dirrection);
  if (side != rune->second.end()) gotoAndPlay(side->second);
}

// Measures the animation started last, so it gives the finish length only once explode has run.
float DirectionAnimateRuneGfx::explodeDuration() const {
  if (!_armatureObj || !_armatureObj->armature()) return 0;
  auto* state = _armatureObj->armature()->animation()->lastAnimationState();
  return state ? state->realTotalTime() : 0;
}

std::shared_ptr<BaseStoneGfx> DirectionAnimateRuneGfx::clone() {
  auto copy = std::make_shared<DirectionAnimateRuneGfx>();
  copy->setGfx(_id, true);
  copy->setDefaulLayer(_defaultLayer);
  // Comes after setGfx, since the covered name is looked up by _id, and before beginCreate, which
  // reads that name. A copy made during a shaking off gets the name for its _blocker value, not
  // the "_blocker_out" one.
  copy->updateBlocker(_blocker);
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

}  // namespace vantrel::graphics::gfx
