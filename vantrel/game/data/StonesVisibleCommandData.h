#pragma once

#include "foundation/Object.h"

namespace vantrel::game::data {

// A centre cell and a radius in cells.
class StonesVisibleCommandData : public foundation::Object {
 public:
  StonesVisibleCommandData(int posX, int posY, int radius) : posX(posX), posY(posY), radius(radius) {}

  int posX;
  int posY;
  int radius;
};

}  // namespace vantrel::game::data
