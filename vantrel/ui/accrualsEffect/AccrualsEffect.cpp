#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"

#include "display/display/DisplayObject.h"
#include "display/tween/Tween.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::ui::accrualsEffect {

std::string AccrualsEffect::colorToAccruals(const game::CellColor* color) {
  if (color == game::CellColor::LIGHT) return "colorCell1Accruals";
  if (color == game::CellColor::DARKNESS) return "colorCell2Accruals";
  return {};
}

std::shared_ptr<lumen::display::DisplayObject> AccrualsEffect::getEffect(const std::string& name) {
  return graphics::layers::takeEffectClip(name, true);
}

void AccrualsEffect::putEffect(const std::shared_ptr<lumen::display::DisplayObject>& effect) {
  if (!effect) return;
  tween::Tween::killTweensOf(effect);
  effect->removeFromParent();
  // A pooled clip goes back by cleaning itself; anything else ends here.
  effect->dispose();
}

}  // namespace vantrel::ui::accrualsEffect
