#pragma once
#include <string>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace vantrel::tutorial {

// Stands in for the tutorial's pointing hand: the board screen shows it over a layer.
class HelpersHand : public foundation::Object {
 public:
  ~HelpersHand() override;
  // Plays the named animation at the point of the layer, turned by `rotation`.
  virtual void setState(const std::string& /*animation*/, foundation::Object* /*layer*/,
                        const foundation::geom::Point& /*point*/, float /*rotation*/) {}
  // Moves the hand to the point of the target over `duration` seconds; a null
  // target does nothing.
  virtual void slideTo(float /*duration*/, foundation::Object* /*target*/, const foundation::geom::Point& /*point*/) {}
  // Its tweens are killed and it leaves the board.
  virtual void stop() {}
};

}  // namespace vantrel::tutorial
