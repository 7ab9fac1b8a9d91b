/*
 * Compares the moves made since a platform last went with a period taken from its data. check
 * writes the chosen direction to the platform and moved reads it back, so check has to run before
 * moved for the right counter to advance. The waiting state lives in the level counter under names
 * that end in the platform's key, so one checker serves many platforms.
 */
#include "vantrel/game/core/controllers/platform/activation/PeriodicalActivationChecker.h"

#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/activation/PeriodRules.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"
#include "vantrel/game/stonesComponents/PlatformData.h"

namespace vantrel::game::core::controllers::platform::activation {

PeriodicalActivationChecker::PeriodicalActivationChecker() = default;
PeriodicalActivationChecker::~PeriodicalActivationChecker() = default;

void PeriodicalActivationChecker::addPlatforms(Platform* platform) {
  if (!platform || !platform->data()) return;
  PeriodRules::internNames({PERIOD, MOVED, MOVED_BACK}, platform->key());
  if (platform->data()->typeMove == platform::activation::TypeMove::FORWARD_BACKWARD && platform->path().size() < 2)
    Cc::logch("Platform", "[ERROR] " + std::string("platform ") + platform->key() +
                          " goes back and forth on a path of one position; it never moves backward");
}

// A block of moves is measured against one period: with period 3 and the counter set at 10, a
// total of 12 gives false and 13 gives true. An empty list yields period 0, which asks for no
// wait.
bool PeriodicalActivationChecker::check(Platform* platform) {
  if (!platform || !_counter) return false;
  const auto& data = *platform->data();
  const bool backward = isBackward(platform);
  // Stored even when the answer is false, because moved picks its counter from this flag.
  platform->backward = backward;
  const int period = backward ? getPeriod(platform, MOVED_BACK, data.backwardPeriod)
                              : getPeriod(platform, MOVED, data.period);
  return PeriodRules::elapsed(*_counter, PERIOD, platform->key()) >= period;
}

void PeriodicalActivationChecker::moved(Platform* platform) {
  if (!platform || !_counter) return;
  const std::string& key = platform->key();
  // The total of both sides restarts the wait: 7 own moves and 5 of the other side store 12. Each
  // name is built inside the call that uses it, since the next counterName call overwrites the
  // buffer.
  _counter->setCounterValue(PeriodRules::counterName(PERIOD, key), _counter->getValue(LevelCounter::MOVE_COUNT) +
                                                           _counter->getValue(LevelCounter::AI_MOVE_COUNT));
  // This count selects the next period of the direction just travelled; the other direction's list
  // keeps its place.
  _counter->addCounterValue(PeriodRules::counterName(platform->backward ? MOVED_BACK : MOVED, key), 1);
}

bool PeriodicalActivationChecker::isBackward(Platform* platform) {
  const auto& data = *platform->data();
  const int length = static_cast<int>(platform->path().size());
  return PeriodRules::isBackward(data.typeMove, !data.backwardPeriod.empty(), platform->currentIndex(), length);
}

int PeriodicalActivationChecker::getPeriod(Platform* platform, std::string_view counterName,
                                           const std::vector<int>& periods) {
  // Needs _counter to be set; check returns before this call when it is null.
  return PeriodRules::getPeriod(*_counter, counterName, platform->key(), periods);
}

INJECT_CLASS(PeriodicalActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.platform.activation.PeriodicalActivationChecker",
             "com.tramlo.vantrel.game.core.controllers.platform.activation.BasePlatformActivationChecker",
             R"({"vars":[{"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"}]})")
    .ctor<>()
    .field("_counter", &PeriodicalActivationChecker::_counter);

}  // namespace vantrel::game::core::controllers::platform::activation
