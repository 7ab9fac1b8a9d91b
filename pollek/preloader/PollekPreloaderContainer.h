#pragma once
#include <memory>

#include "vantrel/app/BasePreloaderContainer.h"

namespace pollek::preloader {

class PollekPreloaderAnimation;

// The preloader screen: the built-in background with the running animation
// over it. The animation stays the screen's until someone takes it.
class PollekPreloaderContainer : public vantrel::app::BasePreloaderContainer {
 public:
  PollekPreloaderContainer();

  std::shared_ptr<lumen::textures::LumenTexture> getBackgroundTexturePortrait() override;
  std::shared_ptr<lumen::textures::LumenTexture> getBackgroundTextureLandscape() override;
  bool isBackgroundTextureUniversal() const override { return true; }
  void resize(float width, float height) override;
  void updateImage(float width, float height) override;

  // With doDeleteReference the screen forgets it: disposing the screen no
  // longer disposes the animation.
  virtual std::shared_ptr<PollekPreloaderAnimation> getAnimation(bool doDeleteReference);
  virtual float getAnimationScale() const { return 1.0f; }
  virtual void animationPlay(bool /*portrait*/) {}

 protected:
  std::shared_ptr<PollekPreloaderAnimation> _animation;
};

}  // namespace pollek::preloader
