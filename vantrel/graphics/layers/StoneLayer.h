#pragma once
#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's stone layer: created with the level's graphics,
// it draws nothing yet.
class StoneLayer : public foundation::Object {
 public:
  StoneLayer();
  ~StoneLayer() override;

  // The layer's own point holding the last touch in its coordinates; the
  // layer updates it on every touch, readers keep the reference.
  foundation::geom::Point& getLocalPoint() { return _localPoint; }

 private:
  foundation::geom::Point _localPoint;
};

}  // namespace vantrel::graphics::layers
