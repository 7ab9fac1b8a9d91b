/*
 * Looks up a board atlas region by name through the graphics factory, cuts a one-unit border off
 * it with a sub-texture and wraps the result in a pivot-aligned image.
 */
#include "vantrel/graphics/layers/PixelImage.h"

#include <set>

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/SubTexture.h"
#include "foundation/Cc.h"
#include "foundation/geom/Rectangle.h"
#include "display/textures/TextureAtlas.h"
#include "vantrel/graphics/GraphicsFactory.h"

namespace vantrel::graphics::layers {

std::shared_ptr<lumen::display::Image> addPixelImage(const std::string& regionName, const char* hAlign,
                                                     const char* vAlign) {
  auto texture = GraphicsFactory::getTextureByName(regionName);
  if (!texture) {
    // A board without a graphics library (headless play) draws nothing and says nothing.
    if (!GraphicsFactory::getTextureAtlas()) return nullptr;
    // The set lasts for the whole run, and insert() reports true just for a new name, so repeated
    // redraws don't flood the log.
    static std::set<std::string> reported;
    if (reported.insert(regionName).second)
      Cc::errorch("FieldWrapper", "The board atlas has no region " + regionName);
    return nullptr;
  }
  // A 64 × 64 region gives the rectangle (1, 1, 62, 62). At 2 units or less nothing would remain
  // inside the border, so such a region is used whole.
  if (texture->width() > 2 && texture->height() > 2) {
    foundation::geom::Rectangle inner(1, 1, texture->width() - 2, texture->height() - 2);
    texture = lumen::textures::LumenTexture::fromTexture(texture, &inner);
  }
  auto image = std::make_shared<lumen::display::Image>(texture);
  image->alignPivot(hAlign, vAlign);
  return image;
}

}  // namespace vantrel::graphics::layers
