#include "pollek/graphics/gfx/PollekSimpleStoneGfx.h"

namespace pollek::graphics::gfx {

std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> PollekSimpleStoneGfx::clone() {
  auto copy = std::make_shared<PollekSimpleStoneGfx>();
  copy->setLevel(_level);
  copy->setGfx(_id, _play);
  copy->setDefaulLayer(_defaultLayer);
  copy->updateMark(mark());
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

// The title's stones carry no glow overlay.
void PollekSimpleStoneGfx::updateBonus(bool /*value*/) {}

}  // namespace pollek::graphics::gfx
