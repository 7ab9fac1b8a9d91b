#include "vantrel/game/timeline/actions/view/StartBoostersDropAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/CancelBoostersAction.h"
#include "vantrel/game/timeline/actions/StartBoostersReleaseAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateBoostersAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/StartBoostersAnimation.h"
#include "vantrel/graphics/hero/CharacterController.h"

namespace vantrel::game::timeline::actions::view {

StartBoostersDropAction::StartBoostersDropAction(ExplosionLists explosions) : _explosions(std::move(explosions)) {}
StartBoostersDropAction::~StartBoostersDropAction() = default;

void StartBoostersDropAction::added() {
  // A booster in use gives way to the dropping start boosters.
  if (!factory || !factory->timeline) return;
  factory->timeline->addAction(std::make_shared<CancelBoostersAction>(), 0);
  factory->timeline->addAction(std::make_shared<DeactivateBoostersAction>(), 0);
}

void StartBoostersDropAction::execute() {
  if (!factory || !factory->timeline) return;
  factory->timeline->addAction(std::make_shared<DeactivateFieldAction>(LOCK_KEY), 0);
  if (_explosions.empty()) return;
  // The board character leaves; the clip waits the time the model's
  // release waits (the same static value), so no schedule depends on the view.
  if (factory->character) factory->character->characterOut();
  const float characterOut = StartBoostersReleaseAction::characterOutTime(factory);
  factory->timeline->addAction(std::make_shared<StartBoostersAnimationStep1Action>(_explosions), characterOut);
}

}  // namespace vantrel::game::timeline::actions::view
