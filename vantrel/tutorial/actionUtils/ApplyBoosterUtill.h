#pragma once
#include <memory>

#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace foundation::events {
class Event;
}
namespace vantrel::booster {
class BoosterController;
}
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}

namespace vantrel::tutorial::actionUtils {

// A booster lesson's apply action: the lent booster waits for its target,
// and taps on stones the lesson holds never reach it. Ends when the booster
// has been applied.
class ApplyBoosterUtill : public TutorialLevelActionUtil {
 public:
  // Ahead of the booster handlers that take their target from the same tap.
  static constexpr int PRIORITY = 2147483647;

  ApplyBoosterUtill();
  ~ApplyBoosterUtill() override;

  void execute(const Callback& callback) override;
  void dispose() override;

  // --- in slot order ---
  virtual void clickWandHandler(foundation::events::Event& event);
  virtual void applyBoosterHandler(foundation::events::Event& event);

 private:
  INJECT_DECLARE();
  void listen(bool on);

  std::shared_ptr<ui::field::interfaces::IGameFieldUI> _ui;
  std::shared_ptr<booster::BoosterController> _boosterController;
};

}  // namespace vantrel::tutorial::actionUtils
