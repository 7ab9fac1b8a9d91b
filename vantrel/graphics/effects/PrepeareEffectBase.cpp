/*
 * Plays break clips on cells, with one clip at a time tracked for a cell, and places clips for
 * changes of the cell layers. A clip enters the map together with a COMPLETE listener and leaves
 * it when it finishes, is replaced or the effect is destroyed. Both base show methods throw, so a
 * subclass that is to be shown must override its own.
 */
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

#include "display/events/Event.h"
#include "foundation/errors/IllegalOperationError.h"
#include "vantrel/game/GameField.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::effects {

PrepeareEffectBase::PrepeareEffectBase() = default;
// The listener points at this effect, so a clip that plays on after it must not call back.
PrepeareEffectBase::~PrepeareEffectBase() {
  for (auto& [key, clip] : _prepareEffectMap)
    clip->removeEventListener(lumen::events::Event::COMPLETE,
                              lumen::events::EventListener(this, &PrepeareEffectBase::onComplete));
}

// Row by row: on a field 9 wide, cell (2, 3) has key 2 + 3 * 9 = 29. Keys are unique while posX
// stays below the width.
int PrepeareEffectBase::getKey(int posX, int posY) const {
  return posX + posY * (gameField ? gameField->width() : 0);
}

BaseEffect::ClipPtr PrepeareEffectBase::showExplosion(int posX, int posY, const std::string& assetId, float rad) {
  const int key = getKey(posX, posY);
  const lumen::events::EventListener listener(this, &PrepeareEffectBase::onComplete);
  if (auto found = _prepareEffectMap.find(key); found != _prepareEffectMap.end()) {
    // Taken out of the map and freed of its listener before it is disposed, so disposal cannot
    // lead back into onComplete for this entry.
    ClipPtr old = std::move(found->second);
    _prepareEffectMap.erase(found);
    old->removeEventListener(lumen::events::Event::COMPLETE, listener);
    old->dispose();
  }
  ClipPtr clip = BaseEffect::showExplosion(posX, posY, assetId, rad);
  if (!clip) return nullptr;
  clip->positionKey = key;
  _prepareEffectMap[key] = clip;
  clip->addEventListener(lumen::events::Event::COMPLETE, listener);
  return clip;
}

// The clip must be the very one stored under its key, as a newer clip may hold the cell by now and
// its entry has to stay.
void PrepeareEffectBase::onComplete(lumen::events::Event* event) {
  auto* clip = event ? dynamic_cast<pools::EffectAnimation*>(event->target()) : nullptr;
  if (!clip) return;
  clip->removeEventListener(lumen::events::Event::COMPLETE,
                            lumen::events::EventListener(this, &PrepeareEffectBase::onComplete));
  auto found = _prepareEffectMap.find(clip->positionKey);
  if (found != _prepareEffectMap.end() && found->second.get() == clip) _prepareEffectMap.erase(found);
}

void PrepeareEffectBase::show(const std::shared_ptr<game::Explosion>& /*explosion*/,
                              const game::PrepareEffectData& /*prepareData*/) {
  throw foundation::errors::IllegalOperationError("Abstract method: PrepeareEffectBase.show");
}

StoneWrapper* PrepeareEffectBase::getStoneWrapper(const game::GameStone* stone) const {
  return _stoneLayer ? _stoneLayer->getStoneWrapper(stone) : nullptr;
}

ConcreteEffectBase::ConcreteEffectBase() = default;
ConcreteEffectBase::~ConcreteEffectBase() = default;

void ConcreteEffectBase::show(int /*pX*/, int /*pY*/, int /*level*/, const std::shared_ptr<game::Explosion>& /*explosion*/,
                              const game::Direction* /*direction*/) {
  throw foundation::errors::IllegalOperationError("Abstract method: ConcreteEffectBase.show");
}

// Returns null without placing anything when no clip is to be had for the asset.
BaseEffect::ClipPtr ConcreteEffectBase::showOnCells(int pX, int pY, const std::string& assetId, bool moveable, int index,
                                                    bool remove) {
  ClipPtr clip = layers::takeEffectClip(assetId, false);
  if (!clip) return nullptr;
  const foundation::geom::Point at = cellCentre(pX, pY);
  clip->x(at.x);
  clip->y(at.y);
  place(_cellEffects, cellAt(pX, pY), clip, moveable, index, remove);
  return clip;
}

}  // namespace vantrel::graphics::effects
