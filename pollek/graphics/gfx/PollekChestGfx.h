#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/gfx/ChestGfx.h"

namespace pollek::graphics::gfx {

// The title's chest: the same visual with its own slots, "13" for one item,
// "14" "15" for two, "13" "14" "15" for three.
class PollekChestGfx : public vantrel::graphics::gfx::ChestGfx {
 public:
  std::string getName(int index, int total) const override;

 protected:
  std::shared_ptr<ChestGfx> newInstance() const override { return std::make_shared<PollekChestGfx>(); }
};

}  // namespace pollek::graphics::gfx
