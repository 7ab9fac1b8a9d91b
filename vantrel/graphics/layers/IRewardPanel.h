#pragma once

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::graphics::layers {

// Something reward icons fly to: the panels and booster buttons.
class IRewardPanel {
 public:
  virtual ~IRewardPanel() = default;
  // Where the icons land; never null on a built panel.
  virtual lumen::display::DisplayObject* getTargetIcon() = 0;
};

}  // namespace vantrel::graphics::layers
