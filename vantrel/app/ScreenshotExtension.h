#pragma once
#include <memory>

namespace lumen::textures {
class NativeTextureWrapper;
}

namespace vantrel::app {

// The device's screenshot service: the game as drawn now, and a blur of it.
class ScreenshotExtension {
 public:
  // A screen-sized texture of the scene as it stands; none without a screen.
  // Every screenshot is readable here, so the flag only keeps the call's form.
  static std::shared_ptr<lumen::textures::NativeTextureWrapper> makeScreenshot(bool readable);
  // Blurs the texture in place; strength 2 is the dialogs' soft background.
  static void blurNativeTexture(lumen::textures::NativeTextureWrapper& texture, int strength);
};

}  // namespace vantrel::app
