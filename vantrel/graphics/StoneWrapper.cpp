/*
 * Keeps one stone's picture in step with its model. update compares the stone with values
 * remembered from the last rebuild, redresses or replaces the view when they differ, then
 * refreshes overlays, visibility and layer. Overlays sit in _blockers by key but are handed to the
 * stone layer, not added to this sprite. explode plays the view's destruction and leads, at once
 * or by timer, to onExplodeComplete, which disposes a destroyed stone's wrapper or returns a
 * survivor to its default layer. dispose drops the stone, and update and explode do nothing
 * without one.
 */
#include "vantrel/graphics/StoneWrapper.h"

#include "display/display/BaseLayer.h"
#include "foundation/geom/Rectangle.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/StoneViewFactory.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/wrapperAnimators/IWrapperAnimator.h"

namespace vantrel::graphics {

using gfx::StoneBlockerGfx;

namespace {
// updateComponents walks this list, so a blocker whose key is missing here would get no overlay
// from update.
constexpr const char* BLOCKER_KEYS[] = {StoneBlockerGfx::STONE_BLOCKER_SAND, StoneBlockerGfx::STONE_BLOCKER_NET,
                                        StoneBlockerGfx::STONE_BLOCKER_AMBER, StoneBlockerGfx::STONE_BLOCKER_INK};
// One 64 by 64 cell centred on the view's origin, running from -32 to 32 on both axes.
const foundation::geom::Rectangle CELL_CLIP(-32, -32, 64, 64);
}  // namespace

StoneWrapper::StoneWrapper(std::shared_ptr<game::GameStone> stone, layers::StoneLayer* layer,
                           foundation::events::IEventDispatcher* dispatcher, StoneAssets* stoneAssets, float x_, float y_)
    : _stone(std::move(stone)), _ed(dispatcher), _layer(layer), _stoneAssets(stoneAssets) {
  name("StoneWrapper");
  touchGroup = true;
  x(x_);
  y(y_);
}

StoneWrapper::~StoneWrapper() = default;

void StoneWrapper::explodeTimeUp() {
  // The end may dispose this view.
  auto hold = sharedFromThis<StoneWrapper>();
  onExplodeComplete();
}

int StoneWrapper::stoneBlockerLevel(const std::string& key) const {
  if (!_stone) return 0;
  if (key == StoneBlockerGfx::STONE_BLOCKER_SAND) return _stone->sandLevel;
  if (key == StoneBlockerGfx::STONE_BLOCKER_NET) return _stone->netLevel;
  if (key == StoneBlockerGfx::STONE_BLOCKER_AMBER) return _stone->amberLevel;
  if (key == StoneBlockerGfx::STONE_BLOCKER_INK) return _stone->inkElementLevel;
  return 0;
}

// A reference: the layer is looked up on every move of a view.
const std::string& StoneWrapper::defaultLayer() const {
  // Answers for a wrapper that has no view yet, as before its first update.
  static const std::string middle(layers::StoneLayer::MIDDLE);
  return _view ? _view->defaultLayer() : middle;
}

// A missing stone counts as skipped, which is what lets update dereference _stone right after this
// test.
bool StoneWrapper::skipStoneUpdate() const {
  if (!_stone) return true;
  const game::StoneEffect* effect = _stone->effect();
  return _stone->stoneType()->skipViewUpdate || (effect && effect->skipViewUpdate());
}

void StoneWrapper::update() {
  if (skipStoneUpdate()) return;
  const game::GameStone& stone = *_stone;
  if (stone.stoneType() == _stoneType && stone.effect() == _stoneEffect) {
    // With kind and effect unchanged, a level change rebuilds only if the view asks for it through
    // updateByLevel. Otherwise a drop from 3 to 2 leaves both the view and the remembered _level
    // as they were.
    const bool rebuild = stone.mirrored != _mirrowed || stone.destroyBlockers ||
                         (_view && _view->updateByBlockersLevel() && stone.getBlockersLevel() != _blockersLevel) ||
                         (stone.getLevel() != _level && _view && _view->updateByLevel());
    if (rebuild) {
      updateVariables();
      updateView();
    }
  } else {
    updateVariables();
    updateView();
  }
  if (stone.mark != _mark) {
    _mark = stone.mark;
    updateMark();
  }
  updateComponents();
  updateLayer();
}

// Must run before updateView, which chooses the visual by _stoneType. Setting _updateMirror passes
// true to the view at the next updateMirrored, even if the mirrored state is the same.
void StoneWrapper::updateVariables() {
  _stoneType = _stone->stoneType();
  _stoneEffect = _stone->effect();
  _level = _stone->getLevel();
  _mirrowed = _stone->mirrored;
  _blockersLevel = _stone->getBlockersLevel();
  _updateMirror = true;
}

void StoneWrapper::updateView() {
  StoneAssets* assets = _stoneAssets;
  if (_view) {
    // An unmapped kind keeps the plain visual it was given.
    const bool fits = StoneViewFactory::getStoneClass(_stoneType) ? StoneViewFactory::isCompatible(_view.get(), _stoneType)
                                                                  : dynamic_cast<gfx::SimpleStoneGfx*>(_view.get()) != nullptr;
    if (fits) {
      if (assets) StoneViewFactory::update(*_view, *_stone, *assets);
      _view->beginCreate();
      return;
    }
    // The local pointer keeps the old view alive through removal and disposal, while _view is free
    // for its successor.
    auto old = std::move(_view);
    removeChild(old.get());
    old->dispose();
  }
  _view = StoneViewFactory::getView(_stoneType);
  addChild(_view);
  if (assets) StoneViewFactory::update(*_view, *_stone, *assets);
  _view->beginCreate();
}

void StoneWrapper::updateMark() {
  if (auto* simple = dynamic_cast<gfx::SimpleStoneGfx*>(_view.get())) simple->updateMark(_mark);
}

void StoneWrapper::updateComponents() {
  if (_view) {
    _view->setDefaulLayer(StoneViewFactory::getDeafaultLayer(*_stone));
    updateMirrored();
  }
  // updateBlocker comes first because it may create the overlay that setBlockerLevel then writes
  // to; the other way round, a new overlay would miss its level. updateGfxVisible follows the loop
  // since it reads the levels stored in the overlays, not the stone's.
  for (const char* key : BLOCKER_KEYS) {
    const int level = stoneBlockerLevel(key);
    updateBlocker(key, level);
    setBlockerLevel(key, level);
  }
  updateGfxVisible();
}

void StoneWrapper::updateMirrored() {
  if (!_view) return;
  _view->updateMirrored(_stone->mirrored || _stone->mirrorSpawn, _updateMirror);
  _updateMirror = false;
}

void StoneWrapper::updateLayer() {
  if (!_view || _view->isConstantLayer() || !_layer) return;
  lumen::display::BaseLayer* target = _layer->getDefaultLayer(_view->defaultLayer());
  if (!target || parent() == static_cast<lumen::display::DisplayObjectContainer*>(target)) return;
  // The parent may hold the last reference, so this one keeps the wrapper alive between
  // removeChild and addChild.
  auto hold = sharedFromThis<StoneWrapper>();
  if (parent()) parent()->removeChild(this);
  target->addChild(hold);
}

void StoneWrapper::updateGfxVisible() {
  if (!_view) return;
  // A missing overlay counts as level 0. Ink at 1 leaves the stone visible and at 2 hides it,
  // while sand hides it from level 1.
  const bool visible = getBlockerLevel(StoneBlockerGfx::STONE_BLOCKER_AMBER) < MIN_AMBER_INVISIBLE_LEVEL &&
                       getBlockerLevel(StoneBlockerGfx::STONE_BLOCKER_SAND) == 0 &&
                       getBlockerLevel(StoneBlockerGfx::STONE_BLOCKER_INK) < 2;
  setGfxVisible(visible);
}

// Creates, refreshes or removes the overlay for a key. The level passed in decides between these
// but is not stored here; callers write it to the overlay themselves.
void StoneWrapper::updateBlocker(const std::string& key, int level) {
  auto found = _blockers.find(key);
  if (found != _blockers.end()) {
    // A copy, because erasing the map entry would otherwise release the overlay before its layer
    // is read below.
    BlockerPtr overlay = found->second;
    overlay->dectementLevel();
    // At level 0 an overlay that is not yet destroyed stays in the map, and a later call can
    // remove it. destroyBlockers removes it at once, whatever the level.
    if (_stone->destroyBlockers || (level < 1 && overlay->isDestroyed())) {
      _blockers.erase(found);
      if (_layer) _layer->removeBlocker(*_stone, overlay->layer());
    } else {
      overlay->update(*_stone);
    }
    return;
  }
  if (level < 1) return;
  auto maker = StoneBlockerGfx::getClasses().find(key);
  if (maker == StoneBlockerGfx::getClasses().end()) return;
  BlockerPtr overlay = maker->second();
  overlay->update(*_stone);
  // Converts a cell index to the centre of the cell: column 3 gives 3 * 64 + 32 = 224.
  overlay->x(static_cast<float>(_stone->posX() * 64 + 32));
  overlay->y(static_cast<float>(_stone->posY() * 64 + 32));
  overlay->visible(true);
  _blockers[key] = overlay;
  if (_layer) _layer->addBlocker(*_stone, overlay->layer(), overlay);
}

// Works from the overlay's own level, not the stone's, so the picture can lose one level at a
// time: an overlay at 2 goes to 1 and is refreshed, one at 1 goes to 0 and may be removed.
void StoneWrapper::blockerExplode(const std::string& key) {
  auto found = _blockers.find(key);
  if (found != _blockers.end() && found->second->blockerLevel > 0) {
    const int level = found->second->blockerLevel - 1;
    // Stored before updateBlocker, which may erase the entry and leave found invalid.
    found->second->blockerLevel = level;
    updateBlocker(key, level);
  }
  updateGfxVisible();
}

void StoneWrapper::updateSandBlocker() {
  updateBlocker(StoneBlockerGfx::STONE_BLOCKER_SAND, _stone->sandLevel);
  setBlockerLevel(StoneBlockerGfx::STONE_BLOCKER_SAND, _stone->sandLevel);
}
void StoneWrapper::updateNetBlocker() {
  updateBlocker(StoneBlockerGfx::STONE_BLOCKER_NET, _stone->netLevel);
  setBlockerLevel(StoneBlockerGfx::STONE_BLOCKER_NET, _stone->netLevel);
}
void StoneWrapper::updateAmberBlocker() {
  updateBlocker(StoneBlockerGfx::STONE_BLOCKER_AMBER, _stone->amberLevel);
  setBlockerLevel(StoneBlockerGfx::STONE_BLOCKER_AMBER, _stone->amberLevel);
}
void StoneWrapper::updateInkBlocker() {
  updateBlocker(StoneBlockerGfx::STONE_BLOCKER_INK, _stone->inkElementLevel);
  setBlockerLevel(StoneBlockerGfx::STONE_BLOCKER_INK, _stone->inkElementLevel);
}

int StoneWrapper::getBlockerLevel(const std::string& key) const {
  auto found = _blockers.find(key);
  return found == _blockers.end() ? 0 : found->second->blockerLevel;
}

void StoneWrapper::setBlockerLevel(const std::string& key, int value) {
  auto found = _blockers.find(key);
  if (found != _blockers.end()) found->second->blockerLevel = value;
}

// Adds the levels shown by the overlays, so sand at 2 and net at 1 give 3; it can differ from the
// stone's own count while explosions are stepping.
int StoneWrapper::blockersLevel() const {
  int sum = 0;
  for (const auto& [key, overlay] : _blockers) sum += overlay->blockerLevel;
  return sum;
}

void StoneWrapper::blockersRemoved() {
  if (_view) _view->blockersRemoved();
}
void StoneWrapper::setCapture(bool selected) {
  if (_view) _view->setCapture(selected);
}
void StoneWrapper::setGfxVisible(bool visible) {
  if (_view) _view->setGfxVisible(visible);
}
void StoneWrapper::playOnceAnimation() {
  if (_view) _view->playOnceAnimation();
}
bool StoneWrapper::explodeOnTopLayer() const { return _view && _view->explodeOnTopLayer(); }

void StoneWrapper::playCreateAnimation(const std::string& key) {
  if (!_stone) return;
  // Sand is refreshed first so that its overlay exists for the lookup below. Other keys play only
  // if their overlay was already there.
  updateBlocker(StoneBlockerGfx::STONE_BLOCKER_SAND, _stone->sandLevel);
  setBlockerLevel(StoneBlockerGfx::STONE_BLOCKER_SAND, _stone->sandLevel);
  auto found = _blockers.find(key);
  if (found != _blockers.end()) found->second->playCreateAnimation(*_stone);
}

void StoneWrapper::playBlockersActiveAnimation(const std::string& key) {
  auto found = _blockers.find(key);
  if (found != _blockers.end()) found->second->playActiveAnimation();
}

StoneWrapper::GfxPtr StoneWrapper::clone() { return _view ? _view->clone() : nullptr; }

void StoneWrapper::setBlockersVisible(bool value) {
  for (const auto& [key, overlay] : _blockers) overlay->visible(value);
}

// Overlays are not children of this sprite, so its visibility does not reach them and is passed on
// by hand. When the value is unchanged they are left alone.
void StoneWrapper::setVisibleEx(bool value) {
  if (value == visible()) return;
  visible(value);
  setBlockersVisible(value);
}

void StoneWrapper::currentAnimator(AnimatorPtr animator) {
  if (_currentAnimator == animator) return;
  // The new animator is in place before the old one finishes. If finish calls back into
  // releaseAnimator, the pointer comparison there fails and the new one survives.
  AnimatorPtr previous = std::move(_currentAnimator);
  _currentAnimator = std::move(animator);
  if (previous) previous->finish();
}

void StoneWrapper::releaseAnimator(wrapperAnimators::IWrapperAnimator* animator) {
  if (_currentAnimator.get() == animator) _currentAnimator.reset();
}

float StoneWrapper::explode(bool byStep) {
  if (!_stone) return 0;
  // Removal from the layer or completion may drop the last outside reference while this method is
  // still running.
  auto hold = sharedFromThis<StoneWrapper>();
  game::GameStone& stone = *_stone;
  // Silent explosions and the CLIMB effect skip the timer and complete within this call.
  if (stone.silentExplode || _stoneEffect == game::StoneEffect::CLIMB) {
    if (stone.isDestroyed() && _layer) _layer->removeWrapper(&stone, false);
    if (_view) _view->destroy();
    onExplodeComplete();
    return 0;
  }
  if (_view) {
    StoneViewFactory::explodeUpdate(*_view, stone);
    _view->setFlyEffects(stone.flyEffects);
    _view->explode();
    // Takes the view down one level per step: with the view at 3 and the stone at 1, this call
    // sets 2.
    if (_view->needSetCurrentLevel() && byStep && stone.getLevel() < _view->level()) _view->setLevel(_view->level() - 1);
  }
  // Remembered now, so the next update does not take this level change as a reason to rebuild.
  _level = stone.getLevel();
  if (_view) _view->stoneLevel(_level);
  float duration = _view ? _view->explodeDuration() : 0;
  _updateMirror = true;
  // The view has not caught up with the stone, so the wrapper stays in the layer and no completion
  // is scheduled; a further step can follow.
  if (byStep && _view && stone.getLevel() != _view->level() && _view->needSetCurrentLevel() &&
      stone.effect() == _stoneEffect)
    return duration;
  if (stone.isDestroyed() && _layer) _layer->removeWrapper(&stone, false);
  if (duration < 0) duration = 0;
  if (duration != 0) {
    // Cancelling first leaves one pending completion when explosions overlap. The pause delays
    // completion but is not in the returned time: a duration of 0.5 with a pause of 0.2 completes
    // after 0.7 and returns 0.5.
    _onExplodeCompleteAction.cancel();
    _onExplodeCompleteAction.start(duration + (_view ? _view->destroyPause() : 0));
  } else {
    onExplodeComplete();
  }
  return duration;
}

void StoneWrapper::onExplodeComplete() {
  if (!_stone) return;
  auto hold = sharedFromThis<StoneWrapper>();
  if (_stone->isDestroyed()) {
    // Has to precede dispose, which clears the _stone that identifies the wrapper to the layer.
    if (_layer) _layer->removeWrapper(_stone.get(), false);
    removeFromParent(false);
    dispose();
    return;
  }
  if (_layer) _layer->wrapperToDefault(this);
  if (!_stone->silentExplode) update();
}

// Leaves a clone at the old position and moves the wrapper itself to the target at once. _clipped
// is set before createFakeView, which reads it, and the start point is saved before x and y are
// overwritten.
void StoneWrapper::createFakeTeleportView(const game::PathItem& target, bool clipped) {
  _clipped = clipped;
  createFakeView();
  if (_fakeView) {
    _fakeView->x(x());
    _fakeView->y(y());
  }
  _inTeleportStart.setTo(x(), y());
  _teleportInDirection = target.teleportInDirection;
  _teleportOutDirection = target.teleportOutDirection;
  x(target.x);
  y(target.y);
  teleportEffect(0);
}

void StoneWrapper::createFakeView() {
  if (_fakeView || !_view) return;
  _fakeView = clone();
  if (!_fakeView) return;
  _fakeView->updateMirrored(_view->mirrored(), true);
  // The clone becomes a sibling, not a child, so it stays behind when the wrapper jumps.
  if (parent()) parent()->addChild(_fakeView);
  if (_clipped) {
    _fakeView->clipRect(CELL_CLIP);
    clipRect(CELL_CLIP);
  }
}

// Draws the teleport at progress p, from 0 at the start to 1 at the end. The clone slides one cell
// along the entry direction; a missing direction counts as 0 and neither slides nor clips.
void StoneWrapper::teleportEffect(float p) {
  if (!_view || !_fakeView) return;
  const int inX = _teleportInDirection ? _teleportInDirection->x() : 0;
  const int inY = _teleportInDirection ? _teleportInDirection->y() : 0;
  _fakeView->x(_inTeleportStart.x + static_cast<float>(inX) * p * 64);
  _fakeView->y(_inTeleportStart.y + static_cast<float>(inY) * p * 64);
  if (!_clipped) return;
  // The clip shrinks against the slide so that the clone shows only inside its starting cell. With
  // inX = -1 and p = 0.25 the clone moves by -16 and its clip runs from -16 to 32, which is -32 to
  // 16 measured from the start point.
  foundation::geom::Rectangle in = CELL_CLIP;
  if (inX < 0) in.x = 64 * p - 32;
  if (inX != 0) in.width = 64 * (1 - p);
  if (inY < 0) in.y = 64 * p - 32;
  if (inY != 0) in.height = 64 * (1 - p);
  _fakeView->clipRect(in);
  const int outX = _teleportOutDirection ? _teleportOutDirection->x() : 0;
  const int outY = _teleportOutDirection ? _teleportOutDirection->y() : 0;
  // The wrapper does not move here; a strip of it grows instead. At p = 0.25, outX = 1 shows -32
  // to -16 and outX = -1 shows 16 to 32. At p = 0 the strip has no width.
  foundation::geom::Rectangle out = CELL_CLIP;
  if (outX < 0) out.x = 64 * (1 - p) - 32;
  if (outX != 0) out.width = 64 * p;
  if (outY < 0) out.y = 64 * (1 - p) - 32;
  if (outY != 0) out.height = 64 * p;
  clipRect(out);
}

void StoneWrapper::completeTeleportEffect() {
  if (!_view || !_fakeView) return;
  if (_clipped) {
    _fakeView->clipRect(std::nullopt);
    clipRect(std::nullopt);
  }
  // Moving the pointer out clears _fakeView, so a repeated call returns early and a new teleport
  // can make its own clone.
  auto fake = std::move(_fakeView);
  fake->removeFromParent(false);
  fake->dispose();
}

void StoneWrapper::dispose() {
  // A nested call made while the animator finishes still gets through, because the stone is held
  // until the end. It does the whole clean-up, and the outer call then stops at the second _stone
  // test.
  if (_disposed && !_stone) return;
  _disposed = true;
  if (_currentAnimator) {
    AnimatorPtr animator = std::move(_currentAnimator);
    animator->finish();
  }
  // Needs _view, so it must run before the view is released below; otherwise it would return early
  // and leave the clone in the parent.
  completeTeleportEffect();
  if (!_stone) return;
  _onExplodeCompleteAction.cancel();
  // The layer finds each overlay by its stone, so they are removed while _stone is still set.
  for (auto& [key, overlay] : _blockers)
    if (_layer) _layer->removeBlocker(*_stone, overlay->layer());
  _blockers.clear();
  _view.reset();
  _fakeView.reset();
  _stone.reset();
  _stoneType = nullptr;
  _stoneEffect = nullptr;
  lumen::display::Sprite::dispose();
}

}  // namespace vantrel::graphics
