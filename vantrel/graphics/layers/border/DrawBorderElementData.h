#pragma once
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"

namespace vantrel::graphics::layers::border {

class BorderElementConfig;

// One drawable piece of the board's border: a corner piece or an edge line,
// its place and the area it covers at full and at shortened length.
class DrawBorderElementData : public foundation::Object {
 public:
  // The shortened area starts as the full one.
  DrawBorderElementData(std::string key, int posX, int posY, BorderElementConfig* cfg, float x, float y,
                        const foundation::geom::Rectangle& drawRect, float rotation);
  ~DrawBorderElementData() override;

  // The element key of a corner, the configuration's picture name of a line.
  std::string key;
  // The board position across the piece.
  int posX;
  int posY;
  // Owned by the border's configuration table.
  BorderElementConfig* cfg;
  float rotation;
  float x;
  float y;
  foundation::geom::Rectangle normalDrawRect;
  foundation::geom::Rectangle clippedDrawRect;
  std::vector<foundation::geom::Point> pointsToCheck;
  bool needClip = false;
  bool drawAtBack = false;
};

}  // namespace vantrel::graphics::layers::border
