#pragma once

#include <string>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions::view {

// Base of the actions that only present; a headless board never executes
// them, but while filed they still hold the cycle open.
class BaseActionView : public BaseAction {
 public:
  BaseActionView();
  ~BaseActionView() override;

  bool isView() const override { return true; }
  // Seconds the picture takes; model actions schedule their next step after it.
  virtual float getDuration() const { return 0; }
  // Once, through the application's sound manager (none: silent).
  virtual void playSound(const std::string& id) const;
};

}  // namespace vantrel::game::timeline::actions::view
