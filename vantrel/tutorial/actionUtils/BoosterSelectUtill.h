#pragma once
#include <memory>

#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace vantrel::booster {
class BoosterController;
}
namespace vantrel::configurations {
class IGameConstants;
}
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}

namespace vantrel::tutorial::actionUtils {

// A booster lesson's first action: the screen dimmed but the booster's
// button, the hand on it, no stone movable, until the player presses a
// booster. The booster is lent to a player who owns none.
class BoosterSelectUtill : public TutorialLevelActionUtil {
 public:
  static constexpr const char* LOG = "BoosterSelectUtill";
  static constexpr const char* SOUND = "5_Magi_ball_appear";
  // How long the booster buttons stay off after the lesson moved on.
  static constexpr float ENABLE_DELAY = 0.5f;

  BoosterSelectUtill();
  ~BoosterSelectUtill() override;

  void execute(const Callback& callback) override;
  void dispose() override;

  // --- in slot order ---
  virtual void onBoosterActivated(foundation::events::Event& event);
  virtual void applyBoosterHandler(foundation::events::Event& event);

 private:
  INJECT_DECLARE();

  std::shared_ptr<ui::field::interfaces::IGameFieldUI> _ui;
  std::shared_ptr<booster::BoosterController> _boosterController;
  configurations::IGameConstants* _constants = nullptr;
};

}  // namespace vantrel::tutorial::actionUtils
