#pragma once
#include <memory>

#include "display/display/BaseLayer.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace lumen::particles {
class PDParticleSystemOptimized;
}
namespace vantrel::game {
class FieldTable;
}
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::graphics::layers {
class CellsLayer;
}

namespace vantrel::graphics {

// Glowing particles along the board's outer edges (the bonus phase, an
// opponent's bonus ready): two simulations, one for horizontal and one for
// vertical edges, each drawn at every emit point.
class FieldGlow : private layers::DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  using System = std::shared_ptr<lumen::particles::PDParticleSystemOptimized>;

  FieldGlow();
  ~FieldGlow() override;

  void dispose() override;
  // Nothing when already shown.
  virtual void populate();
  virtual void hideGlow();
  // Tweens the layer's alpha (the bonus phase fades the glow in and out).
  void fade(float from, float to, float time);

  bool shown() const { return _horizontal != nullptr; }
  const System& horizontal() const { return _horizontal; }
  const System& vertical() const { return _vertical; }

  INJECT_DECLARE();

 protected:
  layers::CellsLayer* _cells = nullptr;
  game::FieldTable* _table = nullptr;
  game::core::controllers::motion::MotionController* _motion = nullptr;

 private:
  bool insideBoard(int x, int y) const;

  System _horizontal;
  System _vertical;
};

}  // namespace vantrel::graphics
