/*
 * Wraps the engine's picture of the screen for the display library and blurs such a wrapper's
 * texture in place; with no texture the first returns null and the second does nothing.
 */
#include "vantrel/app/ScreenshotExtension.h"

#include "display/textures/NativeTextureWrapper.h"
#include "host/engine/Screenshot.h"

namespace vantrel::app {

std::shared_ptr<lumen::textures::NativeTextureWrapper> ScreenshotExtension::makeScreenshot(bool) {
  auto texture = host::engine::makeScreenshot();
  if (!texture) return nullptr;
  return std::make_shared<lumen::textures::NativeTextureWrapper>(texture, nullptr);
}

void ScreenshotExtension::blurNativeTexture(lumen::textures::NativeTextureWrapper& texture, int strength) {
  if (texture.mainTex()) host::engine::blurTexture(*texture.mainTex(), strength);
}

}  // namespace vantrel::app
