// Reads arbitrary text as a texture atlas description and uses every region.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/misc/XMLParseError.h"
#include "host/engine/Texture.h"

using lumen::textures::LumenTexture;
using lumen::textures::TextureAtlas;

namespace {
// Built on the first run and shared by all later ones, so each input costs only the parsing. The
// buffer holds 64 * 32 pixels of 4 bytes, 8192 zero bytes in all.
const std::shared_ptr<LumenTexture>& atlasTexture() {
  static const std::shared_ptr<LumenTexture> texture = LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(
          host::engine::Texture::fromPixels(64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 0))));
  return texture;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A view over the raw input: it has no terminating zero, and it may be empty.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TextureAtlas atlas(atlasTexture());
  try {
    atlas.parseAtlasXmlString(text);
  } catch (const vantrel::misc::XMLParseError&) {
    // The regions read before the bad element stay usable.
  }
  // Runs after a caught parse error as well, so partly filled atlases are walked too. An exception
  // thrown here is not caught and ends the run as a finding.
  for (const auto& texture : atlas.getTextures("")) {
    (void)texture->getUVs();
    (void)texture->originVerticles();
  }
  return 0;
}
