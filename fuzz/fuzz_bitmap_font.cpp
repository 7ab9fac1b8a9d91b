// Reads arbitrary text as a bitmap font description and lays a text out with
// whatever font came of it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "display/text/BitmapFont.h"
#include "display/text/CharLocation.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/misc/XMLParseError.h"
#include "host/engine/Texture.h"

using lumen::textures::LumenTexture;

namespace {
const std::shared_ptr<LumenTexture>& fontTexture() {
  static const std::shared_ptr<LumenTexture> texture = LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(
          host::engine::Texture::fromPixels(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 0))));
  return texture;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    lumen::text::BitmapFont font(fontTexture(), text);
    (void)font.hasChars(text.substr(0, 64));
    (void)font.arrangeChars(200, 100, U"Abc def\nghi\u00a0jk", 12, "center", "bottom", true);
    lumen::text::CharLocation::rechargePool();
  } catch (const vantrel::misc::XMLParseError&) {
    // A malformed description makes no font.
  }
  return 0;
}
