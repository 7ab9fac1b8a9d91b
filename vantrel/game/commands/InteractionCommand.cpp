/*
 * Turns the hint helpers and idle animations on and off through four methods registered by name,
 * with no execute(). Activating and deactivating work on timers, while locking and unlocking work
 * on the hint and friend help layers. Locking includes deactivating, but unlocking starts no
 * timers, so those wait for a call to activateHints(). Each layer may be absent and is then
 * skipped.
 */
#include "vantrel/game/commands/InteractionCommand.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/fish/SandAnimations.h"
#include "vantrel/graphics/fish/SquareAnimations.h"
#include "vantrel/graphics/fish/SuperStoneAnimations.h"
#include "vantrel/graphics/layers/FriendHelpLayer.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"

namespace vantrel::game::commands {

InteractionCommand::InteractionCommand() = default;
InteractionCommand::~InteractionCommand() = default;

// Shared by activating and deactivating: the idle animations are restarted in both cases and never
// stopped here.
void InteractionCommand::restartIdle() {
  if (squareAnimations) squareAnimations->startTimer();
  if (superStoneAnimations) superStoneAnimations->startTimer();
  if (sandAnimations) sandAnimations->startTimer();
}

void InteractionCommand::activateHints() {
  if (friendHelp) friendHelp->startTimer();
  if (platformGlowLayer) platformGlowLayer->startTimer();
  restartIdle();
}

// Only the friend help and the platform glow stop.
void InteractionCommand::deactivateHints() {
  if (friendHelp) friendHelp->stopTimer();
  if (platformGlowLayer) platformGlowLayer->stopTimer();
  restartIdle();
}

void InteractionCommand::lockHints() {
  // The timers are stopped before the layers are locked. The platform glow has no lock of its own
  // here, so this call is all that quiets it.
  deactivateHints();
  if (hints) hints->lock();
  if (friendHelp) friendHelp->lock();
}

void InteractionCommand::unlockHints() {
  // A named empty value gives the reference below something to bind to when there is no event, and
  // it lives until the method ends.
  const foundation::Value none;
  const foundation::Value& data = event ? event->data() : none;
  // An event with the number 2 gives a delay of 2; no event, no data or data of another kind gives
  // 5.
  const double delay = data.isNumber() ? data.asNumber() : DEFAULT_UNLOCK_DELAY;
  if (hints) hints->unlock(delay);
  // This tests for missing data, not for a missing number: with any data, even data that is not a
  // number, the hints unlock but the friend help stays as it was.
  if (data.isNone() && friendHelp) friendHelp->unlock();
}

// The method names registered here are the handles by which the four switches can be reached, so
// renaming a method means keeping its string in step.
INJECT_CLASS(InteractionCommand, "com.tramlo.vantrel.game.commands.InteractionCommand", nullptr,
             R"({"vars":[{"name":"hints","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.HintsLayer"},)"
             R"({"name":"friendHelp","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.FriendHelpLayer"},)"
             R"({"name":"event","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.M3GameEvent"},)"
             R"({"name":"platformGlowLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.PlatformGlowLayer"},)"
             R"({"name":"squareAnimations","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.fish.SquareAnimations"},)"
             R"({"name":"superStoneAnimations","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.fish.SuperStoneAnimations"},)"
             R"({"name":"sandAnimations","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.fish.SandAnimations"},)"
             R"({"name":"timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("hints", &InteractionCommand::hints)
    .field("friendHelp", &InteractionCommand::friendHelp)
    .field("event", &InteractionCommand::event)
    .field("platformGlowLayer", &InteractionCommand::platformGlowLayer)
    .field("squareAnimations", &InteractionCommand::squareAnimations)
    .field("superStoneAnimations", &InteractionCommand::superStoneAnimations)
    .field("sandAnimations", &InteractionCommand::sandAnimations)
    .field("timeline", &InteractionCommand::timeline)
    .method("activateHints", &InteractionCommand::activateHints)
    .method("deactivateHints", &InteractionCommand::deactivateHints)
    .method("lockHints", &InteractionCommand::lockHints)
    .method("unlockHints", &InteractionCommand::unlockHints);

}  // namespace vantrel::game::commands
