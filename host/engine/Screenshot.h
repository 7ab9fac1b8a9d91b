#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "host/engine/Png.h"

namespace host::engine {

class Texture;

// Blurs RGBA pixels (width × height × 4 bytes) in place: three box passes
// across and three down, of radius 2 × strength pixels, which comes close to
// a gaussian of that softness. A strength below 1 leaves them as they are.
void blurPixels(int width, int height, std::vector<std::uint8_t>& rgba, int strength);
// The same on a texture's RGBA pixels (a DXT5 texture is left alone); the
// back-end uploads the new pixels when it next draws with it.
void blurTexture(Texture& texture, int strength);
// The current scene drawn now into a new screen-sized texture, as the
// current back-end sees it (see Engine::renderScene). Null without a back-end
// or with an empty screen.
std::shared_ptr<Texture> makeScreenshot();
// makeScreenshot as an image, top row first; empty when there is none.
Png::Image screenshotImage();

}  // namespace host::engine
