#include "display/utils/LumenAssetBuilder.h"

#include "display/text/BitmapFont.h"
#include "display/text/SdfBitmapFont.h"

namespace lumen::utils {

std::shared_ptr<text::IBitmapFont> LumenAssetBuilder::buildBitmapFont(std::shared_ptr<textures::LumenTexture> texture,
                                                                      std::string_view description) {
  if (description.find("renderMode=\"sdf\"") != std::string_view::npos)
    return std::make_shared<text::SdfBitmapFont>(std::move(texture), description);
  return std::make_shared<text::BitmapFont>(std::move(texture), description);
}

}  // namespace lumen::utils
