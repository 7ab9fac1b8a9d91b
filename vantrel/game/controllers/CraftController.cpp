/*
 * Reworks the explosion around a CRAFT stone of level 2 or more: that stone is set as the created
 * bonus, and the movable stones of the child explosions become silent, level 1 CRAFT_DESTROYED
 * pieces with the combining effect.
 */
#include "vantrel/game/controllers/CraftController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::controllers {

CraftController::CraftController() = default;
CraftController::~CraftController() = default;

void CraftController::updateExplosion(Explosion& explosion, const Combination& combination) {
  if (combination.fromBooster()) return;
  const GameStonePtr& craft = explosion.stone();
  // A level 1 craft stone leaves the explosion as it was; level 2 is the lowest that passes.
  if (!craft || craft->stoneType() != StoneType::CRAFT || craft->getLevel() < 2) return;
  explosion.createdBonus(craft);
  explosion.addDelaySec(0.2f);
  for (const auto& child : explosion.explosions()) {
    GameStone* stone = child ? child->stone().get() : nullptr;
    // Such a child keeps its own explosion unchanged, though the bonus and the delay are already
    // set.
    if (!stone || !stone->isMovable()) continue;
    stone->silentExplode = true;
    stone->stoneType(StoneType::CRAFT_DESTROYED);
    child->effect(ExplosionEffect::COMBINE_TWEEN);
    stone->setLevel(1);
  }
}

INJECT_CLASS(CraftController, "com.tramlo.vantrel.game.controllers.CraftController", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_field", &CraftController::_field);

}  // namespace vantrel::game::controllers
