/*
 * Shows the state of a board position as children of one sprite. The colour and mirror clips are
 * taken from the effects pool, held in _color and _mirror, and given back by clean() or a
 * disposing removeChild(). Picture items have no field: the child's name is the record, so
 * showing, hiding and querying them all go through getChildByName().
 */
#include "vantrel/graphics/gfx/Cell.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/fast/FastArmature.h"
#include "display/display/Image.h"
#include "vantrel/game/Direction.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/PixelImage.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::gfx {

Cell::Cell(int posX, int posY) : _posX(posX), _posY(posY) {}
// A cell dropped with its layer, never disposed, still gives its clips back.
Cell::~Cell() {
  // dispose() moves both pointers out, so clips already returned there are null here and are not
  // cleaned twice.
  if (_color) _color->clean();
  if (_mirror) _mirror->clean();
}

void Cell::setCellColor(const std::optional<std::string>& value) {
  // Only this method records cellColor; calling setVisibleColor() directly changes the picture and
  // leaves the recorded colour alone.
  cellColor = value;
  setVisibleColor(value);
}

void Cell::setVisibleColor(const std::optional<std::string>& id) {
  if (_color && (!id || *id != _color->id())) {
    // Disposing the clip gives it back to the pool.
    auto held = std::move(_color);
    removeChild(held.get(), true);
  }
  // A clip still held at this point already has the wanted id, so setting "colorCell1" twice keeps
  // the first clip and its progress.
  if (!id || _color) return;
  _color = layers::takeEffectClip(*id, true);
  if (!_color) return;
  _color->stop();
  _color->name(*id);
  addChild(_color);
}

void Cell::setMirrorVisible(bool value) {
  if (value)
    showMirror();
  else
    hideMirror();
}

void Cell::showMirror() {
  if (_mirror) return;
  _mirror = layers::takeEffectClip(MIRROR_CELL, true);
  if (!_mirror) return;
  _mirror->stop();
  _mirror->name(MIRROR_CELL);
  addChild(_mirror);
}

void Cell::hideMirror() {
  if (!_mirror) return;
  auto held = std::move(_mirror);
  held->clean();
}

float Cell::playColor() {
  if (!_color) return 0;
  _color->play();
  return _color->totalTime();
}

float Cell::playMirror() {
  if (!_mirror) return 0;
  _mirror->play();
  return _mirror->totalTime();
}

// A source that is not an effect clip still gives a playing mirror, only without matching its
// time. The time is copied when both clips have a fast armature with an animation state.
void Cell::copyMirror(lumen::display::DisplayObject* source) {
  auto* clip = dynamic_cast<pools::EffectAnimation*>(source);
  if (!source) return;
  showMirror();
  playMirror();
  if (!clip || !_mirror || !_mirror->active()) return;
  rig::fast::FastArmature* from = layers::fastArmatureOf(clip);
  rig::fast::FastArmature* to = layers::fastArmatureOf(_mirror.get());
  auto* fromState = from && from->animation() ? from->animation()->lastAnimationState() : nullptr;
  auto* toState = to && to->animation() ? to->animation()->lastAnimationState() : nullptr;
  if (fromState && toState) toState->setCurrentTime(fromState->currentTime());
}

void Cell::setRuneEscapeVisible(bool value, const game::Direction* direction) {
  setVisibleItem(RUNE_ESCAPE, value, direction);
}

void Cell::setClinchVisible(int id, bool value) { setVisibleItem(CLINCH + std::to_string(id), value); }

// Showing an item again reuses the child and at most turns it; without a direction its earlier
// rotation stays. Clinch 2, for example, is the child "clinch_2".
void Cell::setVisibleItem(const std::string& id, bool value, const game::Direction* direction) {
  lumen::display::DisplayObject* item = getChildByName(id);
  if (value) {
    if (!item) {
      std::shared_ptr<lumen::display::Image> image = layers::addPixelImage(id);
      if (!image) return;
      image->name(id);
      addChild(image);
      item = image.get();
    }
    if (direction) item->rotation(static_cast<float>(direction->rotation()));
  } else if (item) {
    removeChild(item, true);
  }
}

bool Cell::runeEscapeVisible() const { return getChildByName(RUNE_ESCAPE) != nullptr; }

bool Cell::clinchVisible(int id) const { return getChildByName(CLINCH + std::to_string(id)) != nullptr; }

void Cell::dispose() {
  if (auto held = std::move(_color)) held->clean();
  if (auto held = std::move(_mirror)) held->clean();
  lumen::display::Sprite::dispose();
}

}  // namespace vantrel::graphics::gfx
