/*
 * Plays the merge of an explosion's stones through the effects layer, and only when the explosion
 * created a bonus. drawsNothing answers from the factory alone, so a caller can ask before it
 * makes an action.
 */
#include "vantrel/game/timeline/actions/view/CombineStoneAction.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

CombineStoneAction::CombineStoneAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
CombineStoneAction::~CombineStoneAction() = default;

bool CombineStoneAction::drawsNothing(const ActionsFactory& factory) {
  return factory.effects == nullptr || factory.effects->combinesNoView();
}

void CombineStoneAction::execute() {
  if (factory && factory->effects && _explosion && _explosion->createdBonus()) factory->effects->combineTween(_explosion);
}

}  // namespace vantrel::game::timeline::actions::view
