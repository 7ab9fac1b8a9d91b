#include "vantrel/graphics/effects/EffectInkElementCreate.h"

#include <string>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::effects {

EffectInkElementCreate::EffectInkElementCreate() = default;
EffectInkElementCreate::~EffectInkElementCreate() = default;

void EffectInkElementCreate::show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>&,
                                  const game::Direction*) {
  std::string id = CLIP + std::to_string(level);
  if (level == 1) {
    StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getWrapper(pX, pY) : nullptr;
    if (const game::GameStone* stone = wrapper ? wrapper->stone().get() : nullptr) {
      if (stone->mark)
        id = MARK_CLIP;
      else if (stone->stoneType() == game::StoneType::CRAFT && stone->getLevel() >= 2)
        id = CRAFT_CLIP;
    }
  }
  showExplosion(pX, pY, id, 0);
  playSound("ink_blocker_transform");
}

}  // namespace vantrel::graphics::effects
