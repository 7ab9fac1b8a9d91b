/*
 * Stores one border piece: both rectangles begin as copies of drawRect, while the flags and the
 * point list start from the defaults in the class. cfg is kept as a plain pointer and never
 * deleted here.
 */
#include "vantrel/graphics/layers/border/DrawBorderElementData.h"

namespace vantrel::graphics::layers::border {

DrawBorderElementData::DrawBorderElementData(std::string key_, int posX_, int posY_, BorderElementConfig* cfg_,
                                             float x_, float y_, const foundation::geom::Rectangle& drawRect,
                                             float rotation_)
    : key(std::move(key_)),
      posX(posX_),
      posY(posY_),
      cfg(cfg_),
      rotation(rotation_),
      x(x_),
      y(y_),
      normalDrawRect(drawRect),
      clippedDrawRect(drawRect) {}

DrawBorderElementData::~DrawBorderElementData() = default;

}  // namespace vantrel::graphics::layers::border
