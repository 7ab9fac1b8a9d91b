/*
 * Redraws the whole look of a chain on each updateShowed() call instead of tracking changes. The
 * call moves the capture to the start stone, replaces the lines, and then walks the active area,
 * comparing each view's scale and alpha with the values its stone should have. Scale changes run
 * on a timeline per view, while the alpha changes share one animator and one tween, which the next
 * update cuts short. initialise() must have run before lines can appear, since it creates their
 * container.
 */
#include "vantrel/graphics/SwipeViewController.h"

#include "foundation/Cc.h"

#include "display/display/Sprite.h"
#include "display/display/BaseLayer.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/easing/Linear.h"
#include "display/game/Delayed.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/CursorManager.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/wrapperAnimators/AlphaWrapperAnimator.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::graphics {

namespace {

tween::TweenVarsPtr scaleTo(float scale) {
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("scaleX", scale).prop("scaleY", scale).ease(tween::easing::Linear::easeNone);
  return vars;
}

bool isCanvas() { return ApplicationConfig::getInstance()->isCanvas(); }


}  // namespace

SwipeViewController::SwipeViewController() = default;

std::shared_ptr<pools::EffectAnimation> SwipeViewController::effectClip(const char* id, bool loop) {
  if (!pools::ArmaturePool::exists(id)) {
    // insert() reports true only for an id not seen before, which limits the warning to one per
    // id. Callers must expect a null clip.
    if (_missingEffects.insert(id).second)
      Cc::warnch("SwipeViewController", "No graphics config for ", id, "; it is not drawn");
    return nullptr;
  }
  return pools::EffectsPool::getFromPool(id, loop);
}
// The fade's completion callback points at this object, so its tween must not outlive it.
SwipeViewController::~SwipeViewController() { removeTween(); }

void SwipeViewController::initialise() {
  _lineContainer = std::make_shared<lumen::display::Sprite>();
  _lineContainer->touchable = false;
  if (_stoneLayer) _stoneLayer->addToLayer(layers::StoneLayer::BOTTOM, _lineContainer);
}

void SwipeViewController::updateShowed(game::GameStone* swipeStone, const StoneList* list, const StoneList* stones,
                                       bool tutorial) {
  updateSelect(swipeStone, tutorial);
  clearLines();
  removeTween();

  _visibleSet.clear();
  if (stones) _visibleSet.insert(stones->begin(), stones->end());
  _chainSet.clear();
  if (list) _chainSet.insert(list->begin(), list->end());
  const bool chained = list && !list->empty();

  // A start S with the list A, B, C gives the lines S-A, A-B and B-C. A list of one stone draws
  // just the line from the start.
  if (swipeStone && chained) drawLine(swipeStone, list->front());
  if (chained)
    for (std::size_t i = 0; i + 1 < list->size(); ++i) drawLine((*list)[i], (*list)[i + 1]);

  if (!tutorial) {
    if (chained)
      showSwipeSelectEffect(list->back());
    else if (swipeStone)
      showSwipeSelectEffect(swipeStone);
  }

  // Lines, capture and the selection effect are already up to date here; only scaling and dimming
  // need the board.
  if (!_table || !_field || !_stoneLayer) return;
  const game::selector::Area* area = _table->activeArea().get();
  if (!area) return;
  std::vector<wrapperAnimators::AlphaWrapper> fades;
  const bool pulse = !isCanvas();
  for (int x = area->posX(); x < area->boundsX(); ++x) {
    for (int y = area->posY(); y < area->boundsY(); ++y) {
      game::GameStone* stone = _field->getStone(x, y).get();
      StoneWrapper* wrapper = stone ? _stoneLayer->getStoneWrapper(stone) : nullptr;
      if (!wrapper) continue;
      const bool inChain = _chainSet.count(stone) != 0;
      const bool isStart = stone == swipeStone;
      // A chained stone swells to 1.44 and settles at 1.2. A start stone that is not in the list
      // swells to 1.2 and returns to 1.0. Both replay on every non-tutorial update, while other
      // stones are touched only when their size is off, such as one that has just left the chain
      // at 1.2.
      const float target = inChain ? 1.2f : 1.0f;
      if (isStart || inChain || wrapper->scaleX() != target) {
        if (tutorial) {
          wrapper->scaleX(target);
          wrapper->scaleY(target);
        } else {
          auto& running = _scaleTimelines[wrapper];
          // The map only watches the timeline, so lock() gives null once it is gone and there is
          // nothing to kill.
          if (auto previous = running.lock()) previous->kill();
          auto timeline = tween::TweenTimeline::create();
          running = timeline;
          if ((inChain || isStart) && pulse) timeline->append(tween::Tween::to(wrapper, 0.1f, scaleTo(target * 1.2f)));
          timeline->append(tween::Tween::to(wrapper, 0.08f, scaleTo(target)));
          timeline->play();
        }
      }
      // Brightness depends on stones alone: a chained stone missing from it is dimmed like the
      // rest.
      const float alpha = _visibleSet.count(stone) != 0 ? 1.0f : HIDE_ALPHA;
      // A fade cut short by removeTween() can leave an alpha between 0.3 and 1. That differs from
      // either target, so the stone is picked up again here.
      if (wrapper->alpha() != alpha) fades.emplace_back(wrapper, alpha);
    }
  }
  if (fades.empty()) return;
  _animator = std::make_shared<wrapperAnimators::AlphaWrapperAnimator>(std::move(fades));
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("progress", 1).ease(tween::easing::Linear::easeNone);
  // Finishing goes through removeTween() too, which lets go of the animator once the fade is done.
  vars->onComplete(foundation::Callback<void()>(this, &SwipeViewController::removeTween));
  tween::Tween::to(_animator, DURATION_ALPHA, vars);
}

void SwipeViewController::drawLine(game::GameStone* stone1, game::GameStone* stone2) {
  if (!_stoneLayer || !stone1 || !stone2 || !_lineContainer) return;
  StoneWrapper* a = _stoneLayer->getStoneWrapper(stone1);
  StoneWrapper* b = _stoneLayer->getStoneWrapper(stone2);
  if (!a || !b) return;
  pools::EffectsPool::ClipPtr clip = effectClip(SWIPE_LINE, true);
  if (!clip) return;
  _helpPoint1.setTo(a->x(), a->y());
  _helpPoint2.setTo(b->x(), b->y());
  // The clip is placed by its middle: views at (100, 40) and (180, 40) put it at (140, 40), turned
  // to the angle between them.
  const foundation::geom::Point middle = foundation::geom::Point::interpolate(_helpPoint1, _helpPoint2, 0.5f);
  clip->x(middle.x);
  clip->y(middle.y);
  clip->rotation(Utils::getAngle(_helpPoint1, _helpPoint2));
  clip->touchable = false;
  _lineContainer->addChild(clip);
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager()) sounds->playSound(SOUND_CONNECT);
}

void SwipeViewController::showSwipeSelectEffect(game::GameStone* stone) {
  if (!stone || !_effectsLayer || !_effectsLayer->stoneEffects()) return;
  pools::EffectsPool::ClipPtr clip = effectClip(SWIPE_SELECTION, false);
  if (!clip) return;
  // Placed by the stone's cell rather than its view, so a stone without a view still gets the
  // effect.
  const foundation::geom::Point point = layers::CellsLayer::getPointStatic(stone->posX(), stone->posY());
  clip->x(point.x);
  clip->y(point.y);
  if (isCanvas()) {
    clip->scaleY(clip->scaleY() / 2);
    // Takes the scaleY just halved, so the order matters: a scaleY of 1 gives 0.5 on both axes.
    clip->scaleX(clip->scaleY());
  }
  _effectsLayer->stoneEffects()->addChild(clip);
}

void SwipeViewController::clearLines() {
  if (!_lineContainer) return;
  // Each round must take away the first child, or the loop would not end. After clean() the old
  // pointer is compared by address and used again only if that child is still in place.
  while (_lineContainer->numChildren() > 0) {
    lumen::display::DisplayObject* child = _lineContainer->getChildAt(0);
    if (auto* clip = dynamic_cast<pools::EffectAnimation*>(child)) clip->clean();
    // clean() has detached a pooled clip; anything else is let go here.
    if (_lineContainer->numChildren() > 0 && _lineContainer->getChildAt(0) == child) _lineContainer->removeChild(child, true);
  }
}

void SwipeViewController::removeTween() {
  if (!_animator) return;
  // The tween is found by the animator's address, so it is killed before the animator is released.
  // With no animator the method does nothing, so repeated calls are fine.
  game::Delayed::killTweensOf(_animator.get());
  _animator.reset();
}

void SwipeViewController::updateSelect(game::GameStone* swipeStone, bool tutorial) {
  StoneWrapper* a = swipeStone && _stoneLayer ? _stoneLayer->getStoneWrapper(swipeStone) : nullptr;
  std::shared_ptr<StoneWrapper> captured = _wrapper.lock();
  if (captured && captured.get() != a) {
    // The old stone is released before the new one is captured. The cursor is hidden only while it
    // is still the swipe cursor, leaving one set by other code alone.
    captured->setCapture(false);
    if (_cursorManager && _cursorManager->cursorName() == CURSOR_SWIPE) _cursorManager->hideCursor();
  }
  if (a) {
    a->setCapture(true);
    if (!tutorial && _cursorManager && _cellsLayer)
      _cursorManager->setCursor(CURSOR_SWIPE,
                                _cellsLayer->localToGlobal(_cellsLayer->getPoint(swipeStone->posX(), swipeStone->posY())));
  }
  // With no start view this empties the weak pointer, so the next update has nothing to release.
  _wrapper = a ? a->sharedFromThis<StoneWrapper>() : nullptr;
}

// The metadata and the calls below name the same six members and initialise(). The pointers are
// null until injected, hence the checks in the methods.
INJECT_CLASS(SwipeViewController, "com.tramlo.vantrel.graphics.SwipeViewController", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_stoneLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"},)"
             R"({"name":"_cellsLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_cursorManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.CursorManager"},)"
             R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_effectsLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.EffectsLayer"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &SwipeViewController::_field)
    .field("_stoneLayer", &SwipeViewController::_stoneLayer)
    .field("_cellsLayer", &SwipeViewController::_cellsLayer)
    .field("_cursorManager", &SwipeViewController::_cursorManager)
    .field("_table", &SwipeViewController::_table)
    .field("_effectsLayer", &SwipeViewController::_effectsLayer)
    .method("initialise", &SwipeViewController::initialise);

}  // namespace vantrel::graphics
