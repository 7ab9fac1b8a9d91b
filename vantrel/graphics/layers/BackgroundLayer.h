#pragma once
#include <memory>
#include <string>

#include "display/display/BaseLayer.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace lumen::display {
class Image;
}
namespace lumen::textures {
class LumenTexture;
}
namespace vantrel::graphics {
class FieldWrapper;
}

namespace vantrel::graphics::layers {

// The level's background picture, cut to the board's active area and a
// margin. The whole picture (`_back`) is never shown; the masks tile it.
class BackgroundLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  static constexpr float SIDE_MARGIN = 16;

  BackgroundLayer();
  ~BackgroundLayer() override;

  void dispose() override;

  // False (logged) when the asset has no texture; the layer stays empty.
  virtual bool initBackground(const std::string& assetId);
  virtual void updateParticalBackgound();
  virtual void applyImageSettings(float x, float y, float w, float h);
  virtual std::shared_ptr<lumen::textures::LumenTexture> texture() const;

  lumen::display::Image* partialBack() const { return _particalBack.get(); }
  // Injected.
  FieldWrapper* _wrapper = nullptr;

 private:
  INJECT_DECLARE();

  std::shared_ptr<lumen::display::Image> _back;
  std::shared_ptr<lumen::display::Image> _particalBack;
};

}  // namespace vantrel::graphics::layers
