/*
 * Turns an explosion of the model into changes of the stone views and into timeline actions.
 * explode decides whether the stone stays whole, refreshes or explodes its view, shows a spawned
 * stone and then schedules a ShowStoneEffectAction after the time the view needs. showStoneEffect
 * schedules the flower and fly-to-panel actions of an explosion. The stone layer and the timeline
 * are optional: without one, its share of the work is skipped.
 */
#include "vantrel/graphics/ExploderView.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/StoneInfo.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/FlowersViewCreateAction.h"
#include "vantrel/game/timeline/actions/view/ShowFlyToPanelAction.h"
#include "vantrel/game/timeline/actions/view/ShowStoneEffectAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "foundation/events/IEventDispatcher.h"

namespace vantrel::graphics {

using game::timeline::actions::view::FlowersViewCreateAction;
using game::timeline::actions::view::ShowFlyToPanelAction;
using game::timeline::actions::view::ShowStoneEffectAction;

ExploderView::ExploderView() = default;
ExploderView::~ExploderView() = default;

// True when no blocker took the hit. A broken net counts as a blocker unless the stone is an
// EMPTY_NET, where nothing but the net was there to explode.
bool ExploderView::checkNoBlockers(const game::Explosion& explosion) {
  if (explosion.amberExploded()) return false;
  if (explosion.netExploded() && explosion.stone() && explosion.stone()->stoneType() != game::StoneType::EMPTY_NET)
    return false;
  return !explosion.sandExploded() && !explosion.inkElementExploded();
}

void ExploderView::explode(const std::shared_ptr<game::Explosion>& explosion) {
  if (!explosion || !explosion->stone()) return;
  game::GameStone& stone = *explosion->stone();
  // The stone outlives this explosion when a blocker took the hit, when it is locked or when its
  // info calls it indestructible.
  const bool whole = !checkNoBlockers(*explosion) || stone.lockExplode ||
                     (stone.getInfo() && stone.getInfo()->isIndestructible());
  // With destroyBlockers set on a stone that does not stay whole, both steps run: the blockers are
  // cleared first, then the view explodes.
  if (whole || stone.destroyBlockers) updateStoneView(*explosion);
  float delay = 0;
  if (!whole && explosion->showView() && !stone.duplicate) delay = explodeStoneView(*explosion, true);
  // A spawned stone with spawnCellColor set gets no view here.
  if (const auto& spawned = explosion->spawnStone(); spawned && !spawned->spawnCellColor) {
    if (_stonesLayer) _stonesLayer->findOrCreate(spawned);
    if (spawned->stoneType() == game::StoneType::FLOWER && _timeline)
      _timeline->addAction(std::make_shared<FlowersViewCreateAction>(spawned), 0);
  }
  // Scheduled even when no view exploded, then with a delay of 0.
  if (_timeline) _timeline->addAction(std::make_shared<ShowStoneEffectAction>(explosion), delay);
}

void ExploderView::showStoneEffect(const std::shared_ptr<game::Explosion>& explosion) {
  if (!explosion || !_timeline) return;
  if (game::GameStone* stone = explosion->stone().get(); stone && _flowerNoCreatedcondition.checkStone(stone))
    _timeline->addAction(std::make_shared<FlowersViewCreateAction>(explosion->stone()), 0);
  // Added with or without a stone, and after the flower action when there is one.
  _timeline->addAction(std::make_shared<ShowFlyToPanelAction>(explosion->flyEffects()), 0);
}

void ExploderView::updateStoneView(const game::Explosion& explosion) {
  if (!_stonesLayer || !explosion.stone()) return;
  const game::GameStone* stone = explosion.stone().get();
  // Goes on only if the layer reports a change; the view is updated before the removal is
  // announced.
  if (!_stonesLayer->withoutBlockers(stone)) return;
  _stonesLayer->updateStone(stone);
  _stonesLayer->blockersRemoved(stone);
}

// The view explodes in any case; the result only says how long to wait for it. With a time of 0.4,
// a waiting effect gives 0.4. Otherwise a stone type that does not wait gives 0, and one that does
// gives 0.4 at level 0 or for a flower or platform lever, but 0 at level 2.
float ExploderView::explodeStoneView(const game::Explosion& explosion, bool byStep) {
  const game::GameStone* stone = explosion.stone().get();
  if (!stone || stone->stoneType() == game::StoneType::EMPTY || !_stonesLayer) return 0;
  const float time = _stonesLayer->explodeStone(explosion.stone(), byStep);
  if (explosion.effect() && explosion.effect()->waitForExplosion) return time;
  if (!stone->stoneType()->waitForExplosion) return 0;
  if (stone->getLevel() == 0 || stone->stoneType() == game::StoneType::FLOWER ||
      stone->stoneType() == game::StoneType::PLATFORM_LEVER)
    return time;
  return 0;
}

INJECT_CLASS(ExploderView, "com.tramlo.vantrel.graphics.ExploderView", nullptr,
             R"({"vars":[{"name":"_timeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_fieldWrapper","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.FieldWrapper"},)"
             R"({"name":"_stonesLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_timeline", &ExploderView::_timeline)
    .field("_fieldWrapper", &ExploderView::_fieldWrapper)
    .field("_stonesLayer", &ExploderView::_stonesLayer)
    .field("_ed", &ExploderView::_ed)
    .field("_field", &ExploderView::_field);

}  // namespace vantrel::graphics
