/*
 * Stores one border piece's settings and measures its main picture once, at construction, so later
 * resizing of the shared image does not alter the native size.
 */
#include "vantrel/graphics/layers/border/BorderElementConfig.h"

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"

namespace vantrel::graphics::layers::border {

BorderElementConfig::BorderElementConfig(std::string imgName_, ImagePtr image_, ImagePtr imageClipped_, float padding_,
                                         float linePadding_, bool canBeClipped_, float scale)
    : imgName(std::move(imgName_)),
      image(std::move(image_)),
      imageClipped(std::move(imageClipped_)),
      padding(padding_),
      canBeClipped(canBeClipped_),
      linePadding(linePadding_) {
  // A texture 128 wide at scale 0.5 gives a native width of 64. With no picture or texture both
  // sizes stay 0.
  if (image && image->texture()) {
    _nativeWidth = image->texture()->width() * scale;
    _nativeHeight = image->texture()->height() * scale;
  }
}

BorderElementConfig::~BorderElementConfig() = default;

}  // namespace vantrel::graphics::layers::border
