#include "vantrel/graphics/gfx/PlatformView.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::gfx {

PlatformView::PlatformView(int posX, int posY) : CellViewBase(posX, posY) {}
// A view dropped with its layer, never disposed, still gives its clip back.
PlatformView::~PlatformView() {
  if (auto clip = std::dynamic_pointer_cast<pools::EffectAnimation>(_skin)) clip->clean();
}

std::string PlatformView::getImageName(game::GameCell*) {
  return "platformBack";
}

void PlatformView::updateSkin(game::GameCell* cell) {
  if (_skin && _skin->name() == getImageName(cell)) return;
  CellViewBase::updateSkin(cell);
}

void PlatformView::createSkin() {
  auto clip = layers::takeEffectClip(_skinName, true);
  if (!clip) return;
  clip->name(_skinName);
  _skin = clip;
  addChild(clip);
}

void PlatformView::dispose() {
  // The clip goes back to the effects pool first.
  if (auto clip = std::dynamic_pointer_cast<pools::EffectAnimation>(_skin)) clip->clean();
  _skin.reset();
  CellViewBase::dispose();
}

}  // namespace vantrel::graphics::gfx
