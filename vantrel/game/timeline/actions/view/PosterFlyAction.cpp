/*
 * Flies a pooled clip from the poster's board cell to a goal panel, then lowers that panel's
 * counter. execute() records the level and the side at play, places the clip and starts the
 * tweens; the end of the fade leads to the landing. If no clip can fly, a delayed call lands
 * without one. Both callbacks hold the action alive and check levelGone() before they touch the
 * panels.
 */
#include "vantrel/game/timeline/actions/view/PosterFlyAction.h"

#include "display/display/DisplayObject.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/game/Delayed.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/data/Size.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanelBossFight.h"

namespace vantrel::game::timeline::actions::view {

using foundation::geom::Point;
using ui::accrualsEffect::AccrualsEffect;

namespace {
lumen::display::DisplayObjectContainer* accrualLayer() {
  app::M3ApplicationLayers* layers = app::M3ApplicationLayers::getInstance();
  return layers ? layers->accrualEffectsLayer.get() : nullptr;
}
}  // namespace

PosterFlyAction::PosterFlyAction(std::shared_ptr<data::Poster> poster) : _poster(std::move(poster)) {}
PosterFlyAction::~PosterFlyAction() = default;

// _onBoard tells a level that has ended from one that had no effects layer at launch: in both
// cases _level is expired, but only the first counts as gone.
bool PosterFlyAction::levelGone() const { return _onBoard && _level.expired(); }

void PosterFlyAction::execute() {
  if (!factory || !_poster || !_poster->cellTopLeft()) return;
  // Guarded by the level's effects layer, which ends with the level.
  _onBoard = factory->effects != nullptr;
  if (factory->effects) _level = factory->effects->weak_from_this();
  // The side is fixed at launch, so a landing about two seconds later still counts for it if
  // field->player has changed by then.
  _player = factory->field && factory->field->player;
  const GameCell* corner = _poster->cellTopLeft();
  const data::Size& size = _poster->size();
  const double scale = data::Poster::getScaleBySize(size);
  lumen::display::DisplayObjectContainer* layer = accrualLayer();
  const auto target = factory->gameFieldUI ? factory->gameFieldUI->getTargetPointForPoster() : std::nullopt;
  // A clip is asked for only when both layer and target exist, so a non-null _posterEffect lets
  // the code below use them unchecked. A poster 2 high and 1 wide gives 1 and takes the upright
  // clip; 1 high and 2 wide gives -1, and a square 0, so both take the rotated one.
  if (layer && target) _posterEffect = AccrualsEffect::getEffect(size.height - size.width < 1 ? "posterCollectRotated"
                                                                                                : "posterCollect");
  playSound("poster_collect");
  if (!_posterEffect) {
    // Nothing to fly (no clip, no layer or no target): the counter still
    // drops when the flight would have landed.
    auto self = sharedFromThis<PosterFlyAction>();
    // This fires at 1.95 + 0.2 = 2.15, the moment the fade would have ended.
    Delayed::call0(DELAY_HIDE_FLYING_POSTER + HIDE_TIME, Delayed::Callback0::lambda([self] {
      if (!self->levelGone()) self->posterToPanelComplete();
    }));
    return;
  }
  // Cells are 64 units wide and high, so a corner at column 3, row 2 starts at (192, 128) in board
  // space. It then goes through global space into the layer's own.
  const Point board(static_cast<float>(corner->posX() * 64), static_cast<float>(corner->posY() * 64));
  const Point global = factory->cellsLayer ? factory->cellsLayer->localToGlobal(board) : board;
  const Point start = layer->globalToLocal(global);
  _posterEffect->x(start.x);
  _posterEffect->y(start.y);
  _posterEffect->scaleX(static_cast<float>(scale));
  _posterEffect->scaleY(static_cast<float>(scale));
  // A finished fade leaves the clip at alpha 0, so a reused one would stay invisible without this.
  _posterEffect->alpha(1);
  layer->addChild(_posterEffect);
  createTween(layer->globalToLocal(*target), FINAL_SCALE);
}

void PosterFlyAction::createTween(const Point& target, float finalScale) {
  if (!_posterEffect) return;
  // Bounds are taken in the clip's own space, so the scale set at launch doesn't affect them.
  const foundation::geom::Rectangle own = _posterEffect->getBounds(_posterEffect.get());
  const float w = own.width, h = own.height;
  auto flight = foundation::memory::makeRecycled<tween::TweenVars>();
  // Half the final size is taken off to centre the clip on the target: 200 wide at scale 0.2 is
  // 40, so x ends 20 left of it.
  flight->prop("x", target.x - w * finalScale * 0.5f)
      .prop("y", target.y - h * finalScale * 0.5f)
      .prop("scaleX", finalScale)
      .prop("scaleY", finalScale)
      .setDelay(FLIGHT_DELAY)
      .ease(tween::easing::Linear::easeNone);
  tween::Tween::to(_posterEffect, FLIGHT_TIME, flight);
  auto self = sharedFromThis<PosterFlyAction>();
  // The flight runs from 1 to 2 and the fade from 1.95 to 2.15, so changing one delay or time
  // shifts how they meet.
  auto hide = foundation::memory::makeRecycled<tween::TweenVars>();
  hide->prop("alpha", 0)
      .prop("scaleX", 0.01f)
      .prop("scaleY", 0.01f)
      .prop("x", target.x)
      .prop("y", target.y)
      .setDelay(DELAY_HIDE_FLYING_POSTER)
      .ease(tween::easing::Linear::easeNone)
      .onComplete(tween::core::TweenCallback::lambda([self, target] {
        // Once the level is gone only the clip is handed back; no counter or panel is touched.
        if (self->levelGone())
          self->disposeEffect();
        else
          self->posterToPanelCompleteAndBlink(target);
      }));
  tween::Tween::to(_posterEffect, HIDE_TIME, hide);
}

void PosterFlyAction::posterToPanelCompleteAndBlink(const Point& target) {
  // Read before the landing, so the choice of effect doesn't depend on what the counter updates
  // change.
  const bool bossFight = factory && factory->bossFightController && factory->bossFightController->isBossLevel();
  posterToPanelComplete();
  if (!factory || !factory->effects) return;
  if (bossFight)
    factory->effects->showDamageEffect(target);
  else
    factory->effects->playBlinkEffect(target);
}

void PosterFlyAction::posterToPanelComplete() {
  // Done first, so the clip is returned on every early exit below.
  disposeEffect();
  if (!factory) return;
  ui::field::interfaces::IGameFieldUI* screen = factory->gameFieldUI;
  if (factory->bossAIController && factory->bossAIController->isBossLevel()) {
    // On these levels the launching side picks the goal list, and its first goal is the one
    // lowered. The return keeps the ordinary poster goal from dropping too.
    const auto& goals = _player ? factory->bossAIController->userReq() : factory->bossAIController->bossReq();
    if (screen && screen->bossAIPanel() && !goals.empty()) screen->bossAIPanel()->decreaseCounter(goals.front());
    return;
  }
  auto goal = factory->fieldBuilderDO ? factory->fieldBuilderDO->getRequirementByType("poster") : nullptr;
  // A level without a poster goal leaves its counters alone.
  if (!screen || !goal) return;
  if (!(factory->bossFightController && factory->bossFightController->isBossLevel())) {
    if (screen->requirements()) screen->requirements()->decreaseCounter(goal);
    return;
  }
  if (screen->bossPanel()) screen->bossPanel()->decreaseCounter(goal);
  screen->updateCounters();
}

void PosterFlyAction::disposeEffect() {
  // The reset below makes a second call a no-op, so a clip is never put back twice.
  if (!_posterEffect) return;
  AccrualsEffect::putEffect(_posterEffect);
  _posterEffect.reset();
}

}  // namespace vantrel::game::timeline::actions::view
