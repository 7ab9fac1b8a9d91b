#pragma once
#include <memory>
#include <string>

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::game {
class CellColor;
}

namespace vantrel::ui::accrualsEffect {

// The clips that fly from the board to the panels: pooled effect clips by
// name, looping while they fly, given back when they land.
class AccrualsEffect {
 public:
  // COLOR_TO_ACCRUALS: LIGHT → "colorCell1Accruals", DARKNESS → "colorCell2Accruals";
  // empty for no colour.
  static std::string colorToAccruals(const game::CellColor* color);
  // None without such a clip (headless play has none).
  static std::shared_ptr<lumen::display::DisplayObject> getEffect(const std::string& name);
  // Off its parent, its tweens killed, back to its pool (any other object is disposed).
  static void putEffect(const std::shared_ptr<lumen::display::DisplayObject>& effect);
};

}  // namespace vantrel::ui::accrualsEffect
