/*
 * Runs one tick of the lives clock for the current user and does nothing when there is no user or
 * no lives. Unlimited lives are handled first and end the tick, so no ordinary refill happens in
 * the same call. Otherwise the whole seconds since the last restoration are split into full
 * delays, which become lives, and a remainder, which becomes the countdown.
 */
#include "vantrel/domain/LivesRestorer.h"

#include <algorithm>
#include <cmath>

#include "foundation/Cc.h"
#include "foundation/NumberText.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserLocalTimestamp.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/state/LevelState.h"

namespace vantrel::domain {

using foundation::Value;

namespace {

bool mapStateStarted(const M3Repository& repository) {
  const state::StateManager* states = repository.stateManager();
  const auto* current = states ? states->currentState().get() : nullptr;
  return current && current->stateName() == "map_state" && current->initialized();
}

}  // namespace

void LivesRestorer::onTimerTick(float) {
  M3Repository* repository = M3Repository::getInstance();
  M3User* user = repository->user();
  UserLives* lives = user && user->lives() ? user->lives().get() : nullptr;
  if (!lives) return;
  const double now = UserLocalTimestamp::serverTimeMs();

  if (lives->hasUnlimitedLife()) {
    const double left = (lives->unlimitedLifeTimeMs() - now) / 1000;
    if (left > 0) {
      UserEvent event(UserEvent::LIFE_TIME_CHANGED, Value::array({left}));
      repository->dispatchEvent(event);
      return;
    }
    // Both records drop the unlimited life before the update goes out, so listeners already see
    // the ordinary lives.
    lives->removeUnlimitedLife();
    UserLocalTimestamp::tryRemoveUnlimLifeFromLocalProcessor();
    repository->dispatchUserUpdate();
    if (!BillingItemManager::getUnlimitedLivesOffer(ApplicationConfig::getInstance()->testAB(), user->shopProfileGroup())) return;
    if (mapStateStarted(*repository)) {
      UserEvent event(UserEvent::UNLIMITED_LIVES_EXPIRED);
      repository->dispatchEvent(event);
    } else {
      // Off the map the event is not sent; the flag on the lives records the expiry instead.
      lives->showUnlimitedExpired(true);
    }
    return;
  }

  const std::int64_t delay = repository->gameConfig()->restoreDelaySec();
  if (lives->lives() >= lives->maxLives()) return;
  // A delay of 0 or less would refill without end: nothing is restored.
  if (delay <= 0) return;
  const double elapsed = std::trunc((now - lives->livesRestored()) / 1000);
  // Casting NaN or a double beyond the int64 range is undefined, hence the zero and the clamp.
  const std::int64_t e = std::isnan(elapsed) ? 0 : static_cast<std::int64_t>(std::clamp(elapsed, -9.0e15, 9.0e15));
  // With a delay of 1800 and 4000 seconds elapsed, q is 400 and n is 2: two lives are due and the
  // next one comes in 1400 seconds.
  const std::int64_t q = e % delay;
  const std::int64_t n = e / delay;
  UserEvent changed(UserEvent::LIFE_TIME_CHANGED, Value::array({q == 0 ? 0.0 : static_cast<double>(delay - q)}));
  repository->dispatchEvent(changed);
  const std::int64_t count = std::min<std::int64_t>(lives->maxLives() - lives->lives(), n);
  if (count < 1) return;
  // Moves the restoration time back by the remainder, so the 400 seconds already waited in that
  // example count towards the next life.
  const double restoredMs = now - static_cast<double>(q) * 1000;
  Cc::debugch("LivesRestorer", "restored life:" + std::to_string(count) + "time:" + std::to_string(e));
  Cc::debugch("LivesRestorer", "lastTimeMs:" + foundation::numberToString(lives->livesRestored()));
  Cc::debugch("LivesRestorer", "serverTimeMs:" + foundation::numberToString(now));
  Cc::debugch("LivesRestorer", "newRestorationMs:" + foundation::numberToString(restoredMs));
  lives->addLives(static_cast<std::int32_t>(count), restoredMs);
  UserLocalTimestamp::tryAddLifeToLocalProcessor(static_cast<std::int32_t>(count), restoredMs);
  repository->dispatchUserUpdate();
}

}  // namespace vantrel::domain
