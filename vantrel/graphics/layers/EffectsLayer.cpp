/*
 * Plays the board's effects in five untouchable sub-layers, on direct calls and on four events
 * heard between initialise and preDestroy. Stone, cell and prepare effects share one path: an id
 * is looked up in the effects configuration and the effect found there is started, while an id
 * without an entry shows nothing. Prepare groups and spawn markers continue through delayed calls,
 * which have to be cancelled together with the flights before the level goes. The collaborators
 * are injected as optional, so methods test them for null and do less without them.
 */
#include "vantrel/graphics/layers/EffectsLayer.h"

#include <cmath>

#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Quad.h"
#include "foundation/events/Listening.h"
#include "foundation/memory/Recycler.h"
#include "inject/Injector.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/effects/EffectEvent.h"
#include "vantrel/graphics/effects/PrepeareEffectBase.h"
#include "vantrel/graphics/effects/StoneEffectBase.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/TweenInk.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"

namespace vantrel::graphics::layers {

namespace {
// Makes a plain sub-layer that lets touches through to the board, for effects whose cell need not
// be remembered.
std::shared_ptr<lumen::display::BaseLayer> effectLayer(const char* name) {
  auto layer = std::make_shared<lumen::display::BaseLayer>(name);
  layer->touchable = false;
  return layer;
}

using PrepareCall = foundation::Callback<void(EffectsLayer::PrepareGroup, EffectsLayer::ExplosionPtr)>;
}  // namespace

// Made with the object rather than in initialise: the effect table and the
// board view root may reach them before the layer's own set-up has run.
EffectsLayer::EffectsLayer()
    : _cellEffects(std::make_shared<EffectMovedLayer>(LayersSortOrder::LAYER_FIELD_EFFECTS_CELLS)),
      _blockerEffects(std::make_shared<EffectMovedLayer>(LayersSortOrder::LAYER_FIELD_EFFECTS_BLOCKER)),
      _stoneEffects(std::make_shared<EffectMovedLayer>(LayersSortOrder::LAYER_FIELD_EFFECTS_STONES)),
      _overStoneEffects(effectLayer(LayersSortOrder::LAYER_FIELD_EFFECTS_OVER_STONES)),
      _posterEffects(effectLayer(LayersSortOrder::LAYER_FIELD_EFFECTS_POSTERS)) {}

// Repeats the clean-up of preDestroy for an object destroyed without it. After a preDestroy,
// listen returns at once because its flag is already off.
EffectsLayer::~EffectsLayer() {
  listen(false);
  cancelPending();
  stopFlights();
  clearSubLayers();
}

void EffectsLayer::clearSubLayers() {
  for (lumen::display::DisplayObjectContainer* layer :
       {static_cast<lumen::display::DisplayObjectContainer*>(_cellEffects.get()),
        static_cast<lumen::display::DisplayObjectContainer*>(_blockerEffects.get()),
        static_cast<lumen::display::DisplayObjectContainer*>(_stoneEffects.get()),
        static_cast<lumen::display::DisplayObjectContainer*>(_overStoneEffects.get()),
        static_cast<lumen::display::DisplayObjectContainer*>(_posterEffects.get())}) {
    if (!layer) continue;
    // Counts down so that a removal does not shift the children still to visit. The local pointer
    // keeps the child alive between leaving the layer and being disposed.
    for (int i = layer->numChildren() - 1; i >= 0; --i)
      if (std::shared_ptr<lumen::display::DisplayObject> child = layer->removeChildAt(i, false)) child->dispose();
  }
}

// Pending calls are found by object and method, so the callbacks built here must match those
// passed to call2 and call0. If one side changes alone, its call stays pending and runs on an
// object that may be gone.
void EffectsLayer::cancelPending() {
  game::Delayed::killCallsTo2(PrepareCall(this, &EffectsLayer::playPrepareEffect));
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &EffectsLayer::cleanHighlightSpawnTargetMarker));
}

// Adds or removes the four handlers as one set. The flag makes a repeated call do nothing, so
// initialise twice does not register them twice, and a layer that was not initialised leaves the
// dispatcher alone when destroyed.
void EffectsLayer::listen(bool on) {
  using foundation::events::setListening;
  if (_listening == on) return;
  _listening = on;
  setListening(_ed, SHOW_EFFECT, on, this, &EffectsLayer::onShowEffectEvent);
  setListening(_ed, REMOVE_IDLE_FOR_BONUS_SPAWN, on, this, &EffectsLayer::removeIdleForBonusSpawnHandler);
  setListening(_ed, MOVE_END, on, this, &EffectsLayer::onPlayerMoveEnd);
  setListening(_ed, game::events::HeroEvent::PLAY, on, this, &EffectsLayer::onHeroAnimation);
}

void EffectsLayer::initialise() {
  // Undoes the mark of an earlier preDestroy, without which prepare groups and spawn markers would
  // be refused.
  _destroyed = false;
  listen(true);
}

void EffectsLayer::preDestroy() {
  // Set before the rest, so that anything the tear-down itself sets off cannot start a new prepare
  // group or marker.
  _destroyed = true;
  listen(false);
  cancelPending();
  stopFlights();
  removeIdleForBonusSpawn();
  clearSubLayers();
  if (app::M3ApplicationLayers* application = app::M3ApplicationLayers::getInstance()) {
    // This layer belongs to the application, not to this object, so clearSubLayers does not reach
    // it and its children are removed and disposed here.
    if (lumen::display::BaseLayer* accruals = application->accrualEffectsLayer.get()) {
      while (accruals->numChildren() > 0) accruals->removeChildAt(0, true);
    }
  }
}

void EffectsLayer::onPlayerMoveEnd(foundation::events::Event& /*event*/) {}

void EffectsLayer::removeIdleForBonusSpawnHandler(foundation::events::Event& /*event*/) { removeIdleForBonusSpawn(); }

// An event of another type sent under the same name is ignored. The event's effect is shown
// without a direction.
void EffectsLayer::onShowEffectEvent(foundation::events::Event& event) {
  if (auto* show = dynamic_cast<effects::EffectEvent*>(&event))
    showConcreteEffect(show->effectId(), show->posX(), show->posY(), show->level());
}

int EffectsLayer::combo() const { return _scoreController ? _scoreController->getCombo() : 0; }

// Uses up one group per call: with groups A and B on the stone, the first explosion plays A, the
// second B, and a third finds the list empty and plays nothing.
void EffectsLayer::showPrepareEffects(const ExplosionPtr& explosion) {
  if (!explosion || !explosion->stone()) return;
  auto& groups = explosion->stone()->listPrepareEffects;
  if (groups.empty()) return;
  PrepareGroup group = std::move(groups.front());
  groups.erase(groups.begin());
  playPrepareEffect(std::move(group), explosion);
}

// Plays the first entry at once and passes the rest to itself through a delayed call. Three
// entries with a delay of 0.1 s start at about 0, 0.1 and 0.2 s. The group and the explosion
// travel with the call, so they stay alive even if the stone has left the board.
void EffectsLayer::playPrepareEffect(PrepareGroup prepareEffects, ExplosionPtr explosion) {
  // A group played out goes back to the stones' kept lists.
  if (_destroyed || prepareEffects.empty() || !explosion) {
    game::GameStone::keepPrepareList(prepareEffects);
    return;
  }
  std::shared_ptr<game::PrepareEffectData> entry = std::move(prepareEffects.front());
  prepareEffects.erase(prepareEffects.begin());
  // An entry that is null or has no configured effect shows nothing but still takes its turn, so
  // the entries after it keep their timing.
  if (entry && _effectsConfiguration) {
    if (effects::PrepeareEffectBase* effect = _effectsConfiguration->getPrepareEffect(entry->effect))
      effect->show(explosion, *entry);
  }
  if (!prepareEffects.empty())
    game::Delayed::call2<PrepareGroup, ExplosionPtr>(explosion->prepeareDelay(),
                                                     PrepareCall(this, &EffectsLayer::playPrepareEffect),
                                                     std::move(prepareEffects), explosion);
  else
    game::GameStone::keepPrepareList(prepareEffects);
}

// Separate from showStoneEffect because an explosion can have both; one without a start effect is
// passed over here.
void EffectsLayer::showStoneStartEffect(const ExplosionPtr& explosion) {
  if (!explosion || !explosion->startEffect || !_effectsConfiguration) return;
  if (effects::StoneEffectBase* effect = _effectsConfiguration->getStoneStartEffect(explosion->startEffect))
    effect->start(explosion, combo());
}

void EffectsLayer::showStoneEffect(const ExplosionPtr& explosion) {
  if (!explosion || !_effectsConfiguration) return;
  const game::ExplosionEffect* id = explosion->effect();
  // A parent's effect (an ice-cream ball) may have switched this one's clip off.
  if (const game::Explosion* parent = explosion->parentExplosion.get()) {
    // The parent may have played either kind of effect, so both are asked. The loop does not stop
    // at the first yes, which gives each owner the chance to note that its hidden clip was taken.
    effects::StoneEffectBase* owners[] = {_effectsConfiguration->getStoneEffect(parent->effect()),
                                          _effectsConfiguration->getStoneStartEffect(parent->startEffect)};
    for (effects::StoneEffectBase* owner : owners)
      if (owner && owner->takeHiddenClip(*explosion)) id = game::ExplosionEffect::INVISIBLE;
  }
  // A hidden explosion goes through the same lookup under INVISIBLE, so it plays whatever is
  // configured for that id, or nothing.
  if (effects::StoneEffectBase* effect = _effectsConfiguration->getStoneEffect(id)) effect->start(explosion, combo());
}

void EffectsLayer::showConcreteEffect(const game::ConcreteEffect* concreteEffect, int pX, int pY, int level,
                                      const game::Direction* direction) {
  if (!concreteEffect || !_effectsConfiguration) return;
  if (effects::ConcreteEffectBase* effect = _effectsConfiguration->getConcreteEffect(concreteEffect))
    effect->show(pX, pY, level, nullptr, direction);
}

// Needs the bonus to be on the explosion already, since its cell is where the stones slide to.
void EffectsLayer::combineTween(const ExplosionPtr& explosion) {
  if (!explosion || !explosion->createdBonus() || !_stoneLayer) return;
  const game::GameStone* bonus = explosion->createdBonus().get();
  const foundation::geom::Point to = CellsLayer::getPointStatic(bonus->posX(), bonus->posY());
  // One set of tween variables serves every stone, as they share the same target.
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("x", to.x).prop("y", to.y).ease(tween::easing::Quad::easeIn);
  for (const auto& sub : explosion->explosions()) {
    // The bonus itself is left out because it already stands at the target; stones with another
    // effect keep their place.
    if (!sub || sub->effect() != game::ExplosionEffect::COMBINE_TWEEN || sub->stone().get() == bonus) continue;
    StoneWrapper* wrapper = _stoneLayer->getStoneWrapper(sub->stone().get());
    if (!wrapper) continue;
    // Takes off the animator set earlier, so that it does not work on the wrapper alongside the
    // tween.
    wrapper->currentAnimator(nullptr);
    tween::Tween::to(wrapper->sharedFromThis<StoneWrapper>(), static_cast<float>(COMBINE_DURATION), vars);
  }
}

// Follows combineTween's own tests: it returns early without a stone layer, and with no wrappers
// it finds nothing to slide. A layer that has no wrappers yet but can make views gives false.
bool EffectsLayer::combinesNoView() const {
  return _stoneLayer == nullptr || (!_stoneLayer->hasViews() && _stoneLayer->wrapperCount() == 0);
}

void EffectsLayer::removeIdleForBonusSpawn() {
  if (!_bossBlockerObject) return;
  // Moving the pointer out empties the member first, so a call that comes back here during removal
  // finds nothing to do, while the local pointer keeps the clip alive until it is disposed.
  std::shared_ptr<lumen::display::DisplayObject> held = std::move(_bossBlockerObject);
  // Tweens end before the clip is disposed, because a pooled clip could otherwise still be moved
  // when its next user has it.
  game::Delayed::killTweensOf(held);
  held->removeFromParent(false);
  held->dispose();
}

void EffectsLayer::onHeroAnimation(foundation::events::Event& event) {
  auto* hero = dynamic_cast<game::events::HeroEvent*>(&event);
  if (!hero) return;
  const auto* state = hero->stateDescription();
  if (state == game::hero::HeroState::PREPARE_SPAWN_BLOCKER) {
    // The boss shows in its hand what it is about to throw; the spawn
    // flight takes it from there. A second announcement replaces the first.
    removeIdleForBonusSpawn();
    // Tested after the removal, so a late announcement still clears the old clip but puts up no
    // new one.
    if (_destroyed) return;
    DisplayPtr clip = getFlyForBossSpawn(_spawner ? _spawner->getBlockerData().get() : nullptr);
    if (!clip) return;
    clip->scaleX(scaleBossSpawn());
    clip->scaleY(scaleBossSpawn());
    clip->x(0);
    clip->y(0);
    // Kept even when there is no hand to show it in, so the spawn flight can still take it.
    _bossBlockerObject = clip;
    ui::field::interfaces::IHeroContainer* heroContainer = _ui ? _ui->heroContainer() : nullptr;
    if (auto* hand = dynamic_cast<lumen::display::DisplayObjectContainer*>(
            heroContainer ? heroContainer->stonesContainer() : nullptr))
      hand->addChild(clip);
  } else if (state == game::hero::HeroState::IDLE || state == game::hero::HeroState::ABORT_SPAWN_BLOCKER) {
    removeIdleForBonusSpawn();
  }
}

// The tween is started even without a clip, so the caller gets a flight time to wait for when
// there are no graphics.
float EffectsLayer::showInkEffectToCell(const foundation::geom::Point& startPoint, const game::GameCell& cell) {
  const foundation::geom::Point to = CellsLayer::getPointStatic(cell.posX(), cell.posY());
  std::shared_ptr<pools::EffectAnimation> clip = takeEffectClip(INK_SPOT, true);
  // In its layer before the flight starts: a flight of no length ends it at once.
  if (clip) _stoneEffects->addChild(clip);
  auto tween = foundation::memory::makeRecycled<tweens::TweenInk>();
  tween->start(clip, startPoint, to);
  return tween->duration();
}

void EffectsLayer::highlightSpawnTargetCell(const game::GameStone& stone) {
  if (_destroyed) return;
  if (std::shared_ptr<pools::EffectAnimation> clip = takeEffectClip(INK_SPOT, true)) {
    const foundation::geom::Point at = CellsLayer::getPointStatic(stone.posX(), stone.posY());
    clip->x(at.x);
    clip->y(at.y);
    // Added as a plain child without a cell record, so getListView does not report it and moving
    // cells do not carry it.
    _stoneEffects->addChild(clip);
  }
  // Scheduled whether or not a clip was found. The clean-up is not tied to this clip: it also
  // takes ink spots and other stone effects present at that moment.
  game::Delayed::call0(static_cast<float>(SPAWN_MARKER_TIME),
                       game::Delayed::Callback0(this, &EffectsLayer::cleanHighlightSpawnTargetMarker));
}

void EffectsLayer::cleanHighlightSpawnTargetMarker() {
  for (int i = _stoneEffects->numChildren() - 1; i >= 0; --i) {
    // Disposing an effect clip returns it to its pool.
    std::shared_ptr<lumen::display::DisplayObject> child = _stoneEffects->removeChildAt(i, false);
    if (child) child->dispose();
  }
}

// Each injected member is named twice, in the metadata text and in a field call, and the two names
// must agree; initialise and preDestroy are likewise listed in both. All twelve members are marked
// optional, so any of them may stay null, which is why the methods above test before use.
INJECT_CLASS(EffectsLayer, "com.tramlo.vantrel.graphics.layers.EffectsLayer", nullptr,
             R"({"vars":[{"name":"_grid","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_stoneLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"},)"
             R"({"name":"_columnLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.ColumnLayer"},)"
             R"({"name":"_ui","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.ui.field.interfaces.IGameFieldUI"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_posterController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.PosterController"},)"
             R"({"name":"_lCController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"},)"
             R"({"name":"_spawner","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightSpawnBlockers"},)"
             R"({"name":"_scoreController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.ScoreController"},)"
             R"({"name":"_effectsConfiguration","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.EffectsConfiguration"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"preDestroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_grid", &EffectsLayer::_grid)
    .field("_stoneLayer", &EffectsLayer::_stoneLayer)
    .field("_columnLayer", &EffectsLayer::_columnLayer)
    .field("_ui", &EffectsLayer::_ui)
    .field("_field", &EffectsLayer::_field)
    .field("_ed", &EffectsLayer::_ed)
    .field("_posterController", &EffectsLayer::_posterController)
    .field("_lCController", &EffectsLayer::_lCController)
    .field("_injector", &EffectsLayer::_injector)
    .field("_spawner", &EffectsLayer::_spawner)
    .field("_scoreController", &EffectsLayer::_scoreController)
    .field("_effectsConfiguration", &EffectsLayer::_effectsConfiguration)
    .method("initialise", &EffectsLayer::initialise)
    .method("preDestroy", &EffectsLayer::preDestroy);

}  // namespace vantrel::graphics::layers
