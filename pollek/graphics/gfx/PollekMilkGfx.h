#pragma once
#include <memory>

#include "vantrel/graphics/gfx/MechanicStoneGfx.h"

namespace pollek::graphics::gfx {

// The title's magic ball: the engine's visual; a copy keeps the friend
// picture and stays the title's.
class PollekMilkGfx : public vantrel::graphics::gfx::MilkGfx {
 public:
  std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> clone() override;
};

}  // namespace pollek::graphics::gfx
