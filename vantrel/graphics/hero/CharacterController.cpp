/*
 * Announces the board character's entrance or exit as a hero event and returns the seconds the
 * caller should wait. Whether anything is sent is decided once, in postConstruct, which has to run
 * after the fields are injected. The controller neither animates nor keeps time itself.
 */
#include "vantrel/graphics/hero/CharacterController.h"

#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"

namespace vantrel::graphics::hero {

CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

// The builder data is optional; without it the level counts as one without a boss.
void CharacterController::postConstruct() {
  // Fixed for the level: a boss level keeps its boss in the scene.
  _noBossMode = !(_builderDO && (_builderDO->gameModeBossFight || _builderDO->gameModeBossAI));
}

float CharacterController::send(const game::hero::state::StateDescription* state, float time) {
  if (!_noBossMode) return 0;
  // The dispatcher is optional too. Without it nothing is sent, but the wait is still returned.
  if (_ed) {
    // The event lives on the stack, so it is gone once dispatchEvent returns and this block ends.
    game::events::HeroEvent event(game::events::HeroEvent::PLAY, state);
    _ed->dispatchEvent(event);
  }
  return time;
}

float CharacterController::characterIn() { return send(game::hero::HeroState::CHARACTER_IN, IN_TIME); }
float CharacterController::characterOut() { return send(game::hero::HeroState::CHARACTER_OUT, OUT_TIME); }

INJECT_CLASS(CharacterController, "com.tramlo.vantrel.graphics.hero.CharacterController", nullptr,
             R"({"vars":[{"name":"_builderDO","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"}],)"
             R"("methods":[{"name":"postConstruct","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_builderDO", &CharacterController::_builderDO)
    .field("_ed", &CharacterController::_ed)
    .method("postConstruct", &CharacterController::postConstruct);

}  // namespace vantrel::graphics::hero
