/*
 * Turns the explosion of a destroyed glass stone into a timeline action that creates the puddle,
 * so the board itself is not changed here; an explosion that fails one of the tests is ignored.
 */
#include "vantrel/game/controllers/GlassController.h"

#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/CreatePuddleActionAction.h"

namespace vantrel::game::controllers {

GlassController::GlassController() = default;
GlassController::~GlassController() = default;

void GlassController::updatePuddle(Explosion& explosion) {
  const GameStone* stone = explosion.stone().get();
  // The order matters: the null test guards the reads after it, and the stone's info is asked for
  // only once the kind is known to be glass.
  if (!stone || !updates(stone->stoneType()) || !stone->getInfo()->isDestroyed() || !_timeline) return;
  // The action shares ownership of the explosion, which must therefore already be held by a shared
  // pointer.
  _timeline->addAction(
      foundation::memory::makeRecycled<timeline::actions::CreatePuddleActionAction>(explosion.sharedFromThis<Explosion>()), 0);
}

INJECT_CLASS(GlassController, "com.tramlo.vantrel.game.controllers.GlassController", nullptr,
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_field", &GlassController::_field)
    .field("_timeline", &GlassController::_timeline);

}  // namespace vantrel::game::controllers
