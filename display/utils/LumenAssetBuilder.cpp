/*
 * Wraps a loaded texture and its description in a shared atlas or font, handing its own texture
 * reference on to the new object.
 */
#include "display/utils/LumenAssetBuilder.h"

#include "display/text/BitmapFont.h"
#include "display/text/SdfBitmapFont.h"
#include "display/textures/TextureAtlas.h"

namespace vantrel::utils {

std::shared_ptr<lumen::textures::TextureAtlas> LumenAssetBuilder::buildAtlas(
    std::shared_ptr<lumen::textures::LumenTexture> texture, const std::string& rawXml) {
  return std::make_shared<lumen::textures::TextureAtlas>(std::move(texture), rawXml);
}

std::shared_ptr<lumen::text::IBitmapFont> LumenAssetBuilder::buildBitmapFont(
    std::shared_ptr<lumen::textures::LumenTexture> texture, std::string_view description) {
  // A plain text search over the whole description, not a parse: single quotes, other case or
  // spaces around the equals sign do not match and give a bitmap font.
  if (description.find("renderMode=\"sdf\"") != std::string_view::npos)
    return std::make_shared<lumen::text::SdfBitmapFont>(std::move(texture), description);
  return std::make_shared<lumen::text::BitmapFont>(std::move(texture), description);
}

}  // namespace vantrel::utils
