#include "vantrel/graphics/effects/BaseEffect.h"

#include "display/display/BaseLayer.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::graphics::effects {

BaseEffect::BaseEffect() = default;
BaseEffect::~BaseEffect() = default;

foundation::geom::Point BaseEffect::cellCentre(int x, int y) const { return layers::CellsLayer::getPointStatic(x, y); }

game::GameCell* BaseEffect::cellAt(int x, int y) const {
  if (!gameField || x < 0 || y < 0 || x >= gameField->width() || y >= gameField->height()) return nullptr;
  return gameField->getCell(x, y);
}

void BaseEffect::place(Layer* layer, game::GameCell* cell, const ClipPtr& clip, bool moveable, int index,
                       bool remove) {
  if (!layer || !clip) return;
  // A moved sub-layer remembers the clip's cell; off the board it has none.
  if (auto* moved = dynamic_cast<layers::EffectMovedLayer*>(layer)) {
    moved->addView(cell, clip, moveable, index, remove);
    return;
  }
  if (index >= 0 && index <= layer->numChildren())
    layer->addChildAt(clip, index);
  else
    layer->addChild(clip);
}

BaseEffect::Layer* BaseEffect::getExplosionLayer() const { return _stoneEffects; }

BaseEffect::ClipPtr BaseEffect::showExplosion(int posX, int posY, const std::string& assetId, float rad) {
  ClipPtr clip = layers::takeEffectClip(assetId, false);
  if (!clip) return nullptr;
  const foundation::geom::Point at = cellCentre(posX, posY);
  clip->x(at.x);
  clip->y(at.y);
  clip->rotation(rad);
  place(getExplosionLayer(), cellAt(posX, posY), clip, isEffectMoveable(), getEffectLayer(), false);
  return clip;
}

float BaseEffect::showExplosionOnCell(int posX, int posY, const std::string& assetId, float rad) {
  ClipPtr clip = createExplosion(posX, posY, assetId, rad);
  return clip ? clip->totalTime() : 0.0f;
}

BaseEffect::ClipPtr BaseEffect::createExplosion(int posX, int posY, const std::string& assetId, float rad) {
  // The point comes from the model cell: off the board there is none to
  // take it from, so nothing is shown there.
  game::GameCell* cell = cellAt(posX, posY);
  if (!cell) return nullptr;
  ClipPtr clip = layers::takeEffectClip(assetId, false);
  if (!clip) return nullptr;
  const foundation::geom::Point at =
      _grid ? _grid->getPoint2(cell) : cellCentre(posX, posY);
  clip->x(at.x);
  clip->y(at.y);
  clip->rotation(rad);
  place(_stoneEffects, cell, clip, isEffectMoveable(), -1, isEffectRemove());
  return clip;
}

float BaseEffect::createExplosionDuration(const std::string& assetId) {
  ClipPtr clip = layers::takeEffectClip(assetId, false);
  if (!clip) return 0;
  const float time = clip->totalTime();
  clip->clean();
  return time;
}

void BaseEffect::playSound(const std::string& id) {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if (!repository) return;
  if (sound::SoundManager* sounds = repository->soundManager()) sounds->playSound(id);
}

}  // namespace vantrel::graphics::effects
