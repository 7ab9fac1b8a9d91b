#pragma once
#include <climits>

#include "foundation/Object.h"

namespace vantrel::graphics {

// Stands in for the board view's visibility of the board pieces: created with the level's
// graphics, it hides and fades nothing yet. What it tells of the camera's rectangle is here.
class FieldItemsVisibilityController : public foundation::Object {
 public:
  FieldItemsVisibilityController();
  ~FieldItemsVisibilityController() override;

  // True when x lies in [x1, x2) and y in [y1, y2) of the last processed
  // camera rectangle; every cell until one was processed.
  virtual bool visiblePosition(int x, int y) const { return x >= _x1 && x < _x2 && y >= _y1 && y < _y2; }
  // The camera rectangle of a pass, in cells.
  void processedRect(int x1, int y1, int x2, int y2) {
    _x1 = x1;
    _y1 = y1;
    _x2 = x2;
    _y2 = y2;
  }

 private:
  int _x1 = INT_MIN, _y1 = INT_MIN, _x2 = INT_MAX, _y2 = INT_MAX;
};

}  // namespace vantrel::graphics
