#pragma once
#include <string>
#include <vector>

#include "foundation/geom/Rectangle.h"

namespace vantrel::booster {
class BoosterButton;
}

namespace vantrel::ui::field::interfaces {

// The booster buttons of the board screen. Defaults are the stand-by
// answers.
class IBoostersPanel {
 public:
  virtual ~IBoostersPanel() = default;
  virtual void setBoosterSelected(const std::string& /*boosterName*/, bool /*selected*/) {}
  virtual void setText(const std::string& /*boosterName*/, int /*count*/) {}
  // The boosters still locked for this level and the one unlocked next ("" for none).
  virtual void setLockedBoosters(const std::vector<std::string>& /*lockedBoosters*/,
                                 const std::string& /*nextUnlock*/) {}
  virtual void enableButtons() {}
  virtual void disableButtons() {}
  // The button's bounds in its parent's coordinates; a 1 x 1 square at the origin when there is none.
  virtual foundation::geom::Rectangle getButtonRect(const std::string& /*boosterName*/) const {
    return foundation::geom::Rectangle(0, 0, 1, 1);
  }
  virtual booster::BoosterButton* getBoosterButton(const std::string& /*boosterName*/) const { return nullptr; }
  // Wiggles a random unlocked booster the player holds.
  virtual void animateBooster() {}
};

}  // namespace vantrel::ui::field::interfaces
