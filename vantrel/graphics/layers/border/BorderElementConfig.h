#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace lumen::display {
class Image;
}

namespace vantrel::graphics::layers::border {

// One kind of border piece: its picture (and a second one for the outline
// along the view's edges), where it stands from the cell's centre and how
// much it shortens the edge lines that end at it.
class BorderElementConfig : public foundation::Object {
 public:
  using ImagePtr = std::shared_ptr<lumen::display::Image>;

  // The native size is the picture's texture size times scale.
  BorderElementConfig(std::string imgName, ImagePtr image, ImagePtr imageClipped, float padding, float linePadding,
                      bool canBeClipped, float scale = 1);
  ~BorderElementConfig() override;

  virtual float nativeWidth() const { return _nativeWidth; }
  virtual float nativeHeight() const { return _nativeHeight; }

  std::string imgName;
  ImagePtr image;
  // May be null.
  ImagePtr imageClipped;
  float padding;
  bool canBeClipped;
  float linePadding;

 protected:
  float _nativeWidth = 0;
  float _nativeHeight = 0;
};

}  // namespace vantrel::graphics::layers::border
