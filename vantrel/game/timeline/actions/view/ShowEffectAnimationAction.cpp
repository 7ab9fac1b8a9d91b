/*
 * Takes an effect clip by id, places and turns it at a cell's centre, and hands it to the stone
 * effects layer together with the cell found there at that moment.
 */
#include "vantrel/game/timeline/actions/view/ShowEffectAnimationAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/layers/EffectClips.h"

namespace vantrel::game::timeline::actions::view {

// Only the address of assetId is kept. A string literal would become a temporary that dies with
// the calling statement, so callers must pass a lasting std::string.
ShowEffectAnimationAction::ShowEffectAnimationAction(int posX, int posY, const std::string& assetId, float rad)
    : _posX(posX), _posY(posY), _assetId(&assetId), _rad(rad) {}

ShowEffectAnimationAction::~ShowEffectAnimationAction() = default;

void ShowEffectAnimationAction::execute() {
  if (!factory || !factory->effects || !factory->effects->stoneEffects()) return;
  auto clip = graphics::layers::takeEffectClip(*_assetId, false);
  // No clip for the id means no effect, and the layer is left untouched.
  if (!clip) return;
  const foundation::geom::Point at = graphics::layers::CellsLayer::getPointStatic(_posX, _posY);
  clip->x(at.x);
  clip->y(at.y);
  clip->rotation(_rad);
  factory->effects->stoneEffects()->addView(cellAt(factory, _posX, _posY), clip, false);
}

}  // namespace vantrel::game::timeline::actions::view
