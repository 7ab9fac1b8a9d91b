#include "vantrel/graphics/gfx/PuddleView.h"

#include <algorithm>

#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::gfx {

PuddleView::PuddleView(int posX, int posY) : CellViewBase(posX, posY) {}
// A view dropped with its layer, never disposed, still gives its clip back.
PuddleView::~PuddleView() {
  if (auto clip = std::dynamic_pointer_cast<pools::EffectAnimation>(_skin)) clip->clean();
}

int PuddleView::getlevel(game::GameCell* cell) { return cell ? cell->puddleLevel : 0; }

std::string PuddleView::getImageName(game::GameCell*) {
  return "puddle_" + std::to_string(std::max(_currentLevel, 1));
}

std::shared_ptr<CellViewBase> PuddleView::clone() { return copyInto(std::make_shared<PuddleView>(0, 0)); }

void PuddleView::updateSkin(game::GameCell* cell) {
  if (_skin && _skin->name() == getImageName(cell)) return;
  // The clip of the old level goes back to the effects pool.
  if (auto clip = std::dynamic_pointer_cast<pools::EffectAnimation>(_skin)) clip->clean();
  _skin.reset();
  CellViewBase::updateSkin(cell);
}

void PuddleView::createSkin() {
  auto clip = layers::takeEffectClip(_skinName, true);
  if (!clip) return;
  clip->name(_skinName);
  _skin = clip;
  addChild(clip);
}

void PuddleView::dispose() {
  // The clip goes back to the effects pool first.
  if (auto clip = std::dynamic_pointer_cast<pools::EffectAnimation>(_skin)) clip->clean();
  _skin.reset();
  CellViewBase::dispose();
}

}  // namespace vantrel::graphics::gfx
