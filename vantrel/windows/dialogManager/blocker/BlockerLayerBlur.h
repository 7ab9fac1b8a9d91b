#pragma once
#include <memory>

#include "vantrel/windows/dialogManager/blocker/BlockerLayerBase.h"

namespace lumen::display {
class Image;
class Sprite;
}
namespace lumen::textures {
class LumenTexture;
class NativeTextureWrapper;
}

namespace vantrel::windows::dialogManager::blocker {

// A blurred screenshot of the game under the dialogs, taken again on every
// resize with the dialogs and blockers hidden for the capture.
class BlockerLayerBlur : public BlockerLayerBase {
 public:
  static constexpr int BLUR_STRENGTH = 2;

  explicit BlockerLayerBlur(BlockerManager* manager);
  ~BlockerLayerBlur() override;

  void onResize() override;
  std::shared_ptr<lumen::display::DisplayObject> createBack() override;
  void dispose() override;
  virtual void destroyTexture();
  virtual void captureTexture();

  lumen::display::Image* image() const { return _image.get(); }
  const std::shared_ptr<lumen::textures::NativeTextureWrapper>& screenshot() const { return _screenshot; }

 protected:
  std::shared_ptr<lumen::textures::NativeTextureWrapper> _screenshot;
  std::shared_ptr<lumen::textures::LumenTexture> _texture;
  std::shared_ptr<lumen::display::Image> _image;
  std::shared_ptr<lumen::display::Sprite> _container;
};

}  // namespace vantrel::windows::dialogManager::blocker
