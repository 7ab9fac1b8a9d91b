#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace lumen::textures {
class LumenTexture;
class TextureAtlas;
}  // namespace lumen::textures
namespace lumen::text {
class IBitmapFont;
}

namespace vantrel::utils {

// Builds display assets from loaded data.
class LumenAssetBuilder {
 public:
  // An atlas of the texture's regions named in its atlas XML; the reader's
  // errors pass through.
  static std::shared_ptr<lumen::textures::TextureAtlas> buildAtlas(std::shared_ptr<lumen::textures::LumenTexture> texture,
                                                                   const std::string& rawXml);
  // A distance-field font when the description says renderMode="sdf", else a
  // bitmap font; the fonts' own errors pass through.
  static std::shared_ptr<lumen::text::IBitmapFont> buildBitmapFont(
      std::shared_ptr<lumen::textures::LumenTexture> texture, std::string_view description);
};

}  // namespace vantrel::utils
