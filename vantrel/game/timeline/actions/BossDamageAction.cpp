#include "vantrel/game/timeline/actions/BossDamageAction.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/NamedChangesCheck.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"

namespace vantrel::game::timeline::actions {

BossDamageAction::BossDamageAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
BossDamageAction::~BossDamageAction() = default;

void BossDamageAction::execute() {
  // The damage moves counters and files views: no place of the board is
  // written, and the fall step keeps its answers across it.
  NamedPlacesRun run(factory->fallController);
#ifdef M3_FALL_NAMED_CHECK
  NamedChangesCheck check(factory->field, factory->fallController, factory->timeline, "the boss damage");
#endif
  // Both may apply on one level.
  if (factory->bossAIController && factory->bossAIController->isBossLevel())
    factory->bossAIController->bossDamage(_explosion.get());
  if (factory->bossFightController && factory->bossFightController->isBossLevel())
    factory->bossFightController->updateDamage();
}

}  // namespace vantrel::game::timeline::actions
