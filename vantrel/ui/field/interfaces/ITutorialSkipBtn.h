/*
 * Declares the contract for a skip button, with an empty or null default for every operation so
 * that an implementer overrides only what it supports.
 */
#pragma once
#include <functional>
#include <memory>

namespace lumen::display {
class DisplayObjectContainer;
}
namespace vantrel::domain::tutorial {
// A forward declaration is enough for the alias below and the shared_ptr parameter.
class SkipSettingsData;
}
namespace vantrel::tutorial {
using SkipSettingsData = domain::tutorial::SkipSettingsData;
class TutorialMessage;
}
namespace vantrel::ui::constructor {
class UIOrientation;
}

namespace vantrel::ui::field::interfaces {

// The tutorial's skip button on a screen. Defaults are the stand-by answers.
class ITutorialSkipBtn {
 public:
  virtual ~ITutorialSkipBtn() = default;
  // Null unless overridden, so callers must check the result.
  virtual lumen::display::DisplayObjectContainer* getBtnParent() const { return nullptr; }
  // This default discards the callback without ever running it.
  virtual void showSkip(std::function<void()> /*callback*/) {}
  virtual void hide() {}
  virtual void setUI(constructor::UIOrientation* /*ui*/) {}
  virtual void setParent(lumen::display::DisplayObjectContainer* /*parent*/) {}
  virtual void setSkipSettings(const std::shared_ptr<tutorial::SkipSettingsData>& /*settings*/) {}
  virtual void setDialog(const std::shared_ptr<tutorial::TutorialMessage>& /*message*/) {}
  virtual void updateScale() {}
};

}  // namespace vantrel::ui::field::interfaces
