#pragma once

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

// One help screen to show when the level reaches a camera and a move.
class PreviewMechanicItemDataSource : public foundation::Object {
 public:
  PreviewMechanicItemDataSource(int camera, int mechanic, int move) : camera(camera), mechanic(mechanic), move(move) {}

  int camera;
  // The id of a help item.
  int mechanic;
  int move;
  bool wasShown = false;
};

}  // namespace vantrel::dataSourcesObjs
