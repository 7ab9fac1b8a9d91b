#pragma once
#include <memory>
#include <string_view>

namespace lumen::textures {
class LumenTexture;
}
namespace lumen::text {
class IBitmapFont;
}

namespace lumen::utils {

// Builds display assets from loaded data.
class LumenAssetBuilder {
 public:
  // A distance-field font when the description says renderMode="sdf", else a
  // bitmap font; the fonts' own errors pass through.
  static std::shared_ptr<text::IBitmapFont> buildBitmapFont(std::shared_ptr<textures::LumenTexture> texture,
                                                            std::string_view description);
};

}  // namespace lumen::utils
