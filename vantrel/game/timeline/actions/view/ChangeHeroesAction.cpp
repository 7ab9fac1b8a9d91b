/*
 * Announces whose turn begins in two independent ways: the score layer shows a banner for the side
 * named in the data, and the dispatcher sends the same data to listeners. Either may be absent
 * without stopping the other.
 */
#include "vantrel/game/timeline/actions/view/ChangeHeroesAction.h"

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/data/ChangeHeroesEventData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/layers/ScoreLayer.h"

namespace vantrel::game::timeline::actions::view {

ChangeHeroesAction::ChangeHeroesAction(std::shared_ptr<data::ChangeHeroesEventData> data) : _data(std::move(data)) {}
ChangeHeroesAction::~ChangeHeroesAction() = default;

void ChangeHeroesAction::execute() {
  // Any value other than ANTAGONIST counts as the user's turn.
  const bool opponent = _data->to == data::ChangeHeroesEventData::ANTAGONIST;
  // Without a boss controller the banner is given 1.5 as its time.
  const float time = factory->bossAIController ? factory->bossAIController->getTurnTime() : 1.5f;
  if (factory->scoreLayer) factory->scoreLayer->showTurn(opponent ? graphics::layers::ComplementData::BOSS_TURN : graphics::layers::ComplementData::USER_TURN, time);
  // The board screen's balcony and goal panel come with the screen.
  if (factory->ed && factory->ed->hasEventListener(CHANGE_HEROES)) {
    // The event carries the data object itself, not a copy, so listeners share it with this
    // action.
    graphics::M3GameEvent event(CHANGE_HEROES, foundation::Value(std::static_pointer_cast<foundation::Object>(_data)));
    factory->ed->dispatchEvent(event);
  }
}

}  // namespace vantrel::game::timeline::actions::view
