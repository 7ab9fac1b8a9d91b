#pragma once
#include <memory>

#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace vantrel::booster {
class BoosterController;
}
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}

namespace vantrel::tutorial::actionUtils {

// The swap booster's tap action: only lends the booster; the action's click
// utility waits for the tap.
class BoosterFieldClickUtill : public TutorialLevelActionUtil {
 public:
  BoosterFieldClickUtill();
  ~BoosterFieldClickUtill() override;

  void execute(const Callback& callback) override;
  void dispose() override;

 private:
  INJECT_DECLARE();

  std::shared_ptr<ui::field::interfaces::IGameFieldUI> _ui;
  std::shared_ptr<booster::BoosterController> _boosterController;
};

}  // namespace vantrel::tutorial::actionUtils
