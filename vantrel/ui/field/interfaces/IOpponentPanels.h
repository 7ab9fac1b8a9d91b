#pragma once
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::ui::field::interfaces {

// The balcony the computer opponent stands on.
class IBalconyContainerUI {
 public:
  virtual ~IBalconyContainerUI() = default;
  virtual bool visible() const = 0;
  // The opponent's hand, global.
  virtual foundation::geom::Point getHandPoint() const = 0;
};

// The combo point panel beside the board.
class IComboPointPanel {
 public:
  virtual ~IComboPointPanel() = default;
  // The opponent's figure on the panel, global.
  virtual foundation::geom::Point getProtagonistPoint() const = 0;
};

// The hero's container.
class IHeroContainer {
 public:
  virtual ~IHeroContainer() = default;
  virtual lumen::display::DisplayObject* stonesContainer() const = 0;
};

}  // namespace vantrel::ui::field::interfaces
