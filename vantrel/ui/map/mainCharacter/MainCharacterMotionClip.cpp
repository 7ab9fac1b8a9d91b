/*
 * Moves the map figure along a curve, turns it to suit its side of the stage and hangs a speech
 * bubble in an armature slot. moveTo tweens the progress of a path animator bound to this clip,
 * and the tween's callbacks keep the walking flag and call the hooks for subclasses. killTween is
 * the common way to stop, used before a new walk, on dispose and on destruction. The bubble closes
 * itself by animation after this class has let go of it.
 */
#include "vantrel/ui/map/mainCharacter/MainCharacterMotionClip.h"

#include <algorithm>
#include <cmath>

#include "display/display/Quad.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/EventDispatcher.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Power1.h"
#include "foundation/Cc.h"
#include "animation/fast/FastArmature.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/app/Repository.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/map/mainCharacter/MainCharactertSpeechBubble.h"

namespace vantrel::ui::map::mainCharacter {

MainCharacterMotionClip::MainCharacterMotionClip() = default;

void MainCharacterMotionClip::init() {
  if (_drawn) return;
  // Set before drawing, so a second init does not add the graphics again.
  _drawn = true;
  drawGraphics();
}

MainCharacterMotionClip::~MainCharacterMotionClip() { killTween(); }

void MainCharacterMotionClip::dispose() {
  killTween();
  removeSpeechBubble();
  Sprite::dispose();
}

float MainCharacterMotionClip::movementSpeed() const { return DEFAULT_MOVEMENT_SPEED; }

void MainCharacterMotionClip::drawGraphics() {
  auto placeholder = std::make_shared<::lumen::display::Quad>(40, 40, 0x0000FF);
  // Half the side each way centres the square on the clip's origin, so flipping scaleX mirrors it
  // in place.
  placeholder->x(-20);
  placeholder->y(-20);
  addChild(placeholder);
}

bool MainCharacterMotionClip::playRandomIdle() {
  Cc::warn("MainCharacterMotionClip.playRandomIdle() :: OVERRIDE ME!");
  // True tells the layer that an idle was played, so it waits the long interval, not the short
  // retry.
  return true;
}

// Compares the figure's left edge on the stage with the stage width: at 300 of 1000 scaleX becomes
// 1, at 700 it becomes -1. Off the stage or without a known width the orientation is left as it
// is.
void MainCharacterMotionClip::pickProperOrientation() {
  auto* on = stage();
  auto* repository = app::Repository::getInstance();
  const float width = repository ? static_cast<float>(repository->stageWidth()) : 0.f;
  if (!on || width <= 0) return;
  const auto bounds = getBounds(on);
  scaleX(bounds.x / width < 0.5f ? 1.f : -1.f);
}

// Replaces any walk in progress and starts from the present position. Going from (100, 100) to
// (400, 500), the middle point is (100, 500), so the curve sets out vertically and arrives
// sideways.
void MainCharacterMotionClip::moveTo(const foundation::geom::Point& destination, float delay) {
  killTween();
  const foundation::geom::Point from(x(), y());
  _path = std::make_shared<graphics::wrapperAnimators::BezierAnimator>(this);
  _path->initFromPoints({from, foundation::geom::Point(from.x, destination.y), destination});
  const float distance = std::hypot(destination.x - from.x, destination.y - from.y);
  // Speed is in units per second: 500 units at the default 500 take one second. The lower limit
  // applies to the distance, so a walk of length 0 lasts 0.002 seconds and not zero.
  const float duration = std::max(MINIMAL_MOVEMENT_DURATION, distance) / movementSpeed();
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("progress", 1).setDelay(delay);
  vars->ease(tween::easing::Power1::easeIn);
  // The callbacks capture a plain this, so they first check through the weak pointer that the clip
  // still exists. That needs the clip to be owned by a shared_ptr.
  std::weak_ptr<foundation::Object> self = weak_from_this();
  vars->onStart(tween::core::TweenCallback::lambda([this, self] {
    if (self.lock()) onTweenStarting();
  }));
  vars->onComplete(tween::core::TweenCallback::lambda([this, self] {
    if (self.lock()) onTweenFinished();
  }));
  _tween = tween::Tween::to(_path, duration, vars);
}

void MainCharacterMotionClip::onTweenStarting() {
  // Set when the tween starts and not in moveTo, so walking() is false during the delay.
  _tweenMovementInProgress = true;
  onTweenStartingInner();
}

void MainCharacterMotionClip::onTweenFinished() {
  // Cleared before the hook, so a subclass sees walking() as false there. The side of the stage
  // may have changed on the way, hence the new orientation.
  _tweenMovementInProgress = false;
  pickProperOrientation();
  onTweenFinishedInner();
}

// Stops the figure where it is and clears the flag here, without going through onTweenFinished or
// its hook. Calling it with no tween is harmless.
void MainCharacterMotionClip::killTween() {
  if (_tween) {
    _tween->kill();
    _tween.reset();
  }
  _path.reset();
  _tweenMovementInProgress = false;
}

std::string MainCharacterMotionClip::getRandomSpeechBubbleText() {
  // The 1 + makes the text keys count from 1: a draw of 0 picks location_character_bubble_text_1.
  const int n = 1 + misc::GlobalRandom::instance().nextInt(5);
  return resources::T::text("location_character_bubble_text_" + std::to_string(n));
}

int MainCharacterMotionClip::getBubbleStateLoopTimesByMessageText(const std::string&) const { return 4; }

void MainCharacterMotionClip::onBubbleClicked(::lumen::events::Event*) {}

// An old bubble is closed first, even if no new one can be shown. False means no armature, an
// empty slot name or no bubble; the base class has no armature and so returns false until a
// subclass supplies one.
bool MainCharacterMotionClip::addSpeechBubble(const std::string& text) {
  if (_speechBubble) {
    // The listener goes before the closing animation, so a click on the shrinking bubble no longer
    // reaches onBubbleClicked.
    _speechBubble->removeEventListener(::lumen::events::Event::TRIGGERED,
                                       ::lumen::events::EventListener(this, &MainCharacterMotionClip::onBubbleClicked));
    _speechBubble->end();
    _speechBubble.reset();
  }
  auto* armature = getSpeechBubbleParentArmature();
  const std::string slot = getSpeechBubbleSlotName();
  if (!armature || slot.empty()) return false;
  _speechBubble = createAndPositionBubbleViewInstance(text);
  if (!_speechBubble) return false;
  _speechBubble->addEventListener(::lumen::events::Event::TRIGGERED,
                                  ::lumen::events::EventListener(this, &MainCharacterMotionClip::onBubbleClicked));
  _speechBubble->start();
  // The slot shows this holder, and the bubble is its child. When the bubble removes itself after
  // closing, it leaves the holder and not the slot.
  auto holder = std::make_shared<::lumen::display::Sprite>();
  holder->addChild(_speechBubble);
  // The slot's old display is kept: the armature may show it again.
  graphics::Utils::replaceFastSlotDisplayObject(armature, slot, holder, false);
  return true;
}

std::shared_ptr<MainCharactertSpeechBubble> MainCharacterMotionClip::createAndPositionBubbleViewInstance(
    const std::string& text) {
  auto bubble = std::make_shared<MainCharactertSpeechBubble>(text);
  bubble->x(0);
  bubble->y(0);
  return bubble;
}

void MainCharacterMotionClip::removeSpeechBubble() {
  if (!_speechBubble) return;
  _speechBubble->removeEventListener(::lumen::events::Event::TRIGGERED,
                                     ::lumen::events::EventListener(this, &MainCharacterMotionClip::onBubbleClicked));
  _speechBubble->end();
  // Drops this class's reference at once, so speechBubble() is null while the bubble is still
  // shrinking.
  _speechBubble.reset();
}

}  // namespace vantrel::ui::map::mainCharacter
