#pragma once
#include <memory>

#include "display/display/Image.h"
#include "display/display/Sprite.h"

namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::app {

// The preloader's screen: a background that covers the screen, the whole
// screen scaled to the background and centred on the screen.
class BasePreloaderContainer : public lumen::display::Sprite {
 public:
  BasePreloaderContainer() = default;

  virtual std::shared_ptr<lumen::textures::LumenTexture> getBackgroundTexturePortrait() { return nullptr; }
  virtual std::shared_ptr<lumen::textures::LumenTexture> getBackgroundTextureLandscape() { return nullptr; }
  // One picture for both orientations: made once, kept on turns.
  virtual bool isBackgroundTextureUniversal() const { return false; }
  virtual void resize(float width, float height);
  virtual void updateImage(float width, float height);
  void dispose() override;

  lumen::display::Image* back() const { return _back.get(); }
  bool portrait() const { return _portrait; }
  float aspect() const { return _aspect; }
  float containerScale() const { return _containerScale; }

 protected:
  std::shared_ptr<lumen::display::Image> _back;
  bool _lastPortrait = false;
  float _containerScale = 1;
  bool _portrait = false;
  float _aspect = 1;
};

}  // namespace vantrel::app
