/*
 * Tries the DXT5 upload first and the software decoder second, and returns the first texture that
 * comes out, or else the placeholder with a log entry.
 */
#include "display/textures/AtfTextureLoader.h"

#include "display/textures/AtfToBitmapData.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/Cc.h"
#include "host/engine/Texture.h"

namespace lumen::textures {

std::shared_ptr<LumenTexture> AtfTextureLoader::load(const std::shared_ptr<std::vector<std::uint8_t>>& data,
                                                     const std::shared_ptr<LumenTexture>& placeholder) {
  // One try covers both ways, so an exception from the DXT5 path skips the software decoder and
  // leads straight to the placeholder.
  try {
    if (host::engine::Texture::supportsDxt5())
      if (auto texture = LumenTexture::fromAtfData(data)) return texture;
    if (auto wrapper = AtfToBitmapData::convertToBitmap(data)) return LumenTexture::fromBitmapData(wrapper);
    Cc::warnch("Textures", "ATF format not decodable, using the placeholder");
  } catch (const std::exception& e) {
    Cc::errorch("Textures", "ATF texture not loaded: ", e.what());
  }
  return placeholder;
}

}  // namespace lumen::textures
