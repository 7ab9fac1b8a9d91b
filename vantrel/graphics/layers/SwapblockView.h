#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"

namespace vantrel::game {
class Direction;
class GameCell;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::swapblock {
class Swapblock;
}
namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace vantrel::graphics::layers {

// One swap block: a wall piece on each walled side of its cell, in the
// still or the moving look.
class SwapblockView : public lumen::display::Sprite {
 public:
  using ClipPtr = std::shared_ptr<pools::EffectAnimation>;
  using Swapblock = game::core::controllers::swapblock::Swapblock;

  static constexpr const char* STATIC = "SwapblockStatic";
  static constexpr const char* DYNAMIC = "SwapblockDynamic";
  static constexpr int RADIUS = 32;

  explicit SwapblockView(std::shared_ptr<Swapblock> swapblock);
  ~SwapblockView() override;

  virtual ClipPtr createCellGraphic(const game::Direction* side, const std::string& id);
  virtual std::string getEffectName() const;
  virtual Swapblock* getSwapblock() const { return _swapblock.get(); }
  void dispose() override;

  const std::vector<ClipPtr>& effects() const { return _effects; }

  // The block's present cell, kept by the layer.
  game::GameCell* cell = nullptr;

 private:
  std::shared_ptr<Swapblock> _swapblock;
  std::vector<ClipPtr> _effects;
};

}  // namespace vantrel::graphics::layers
