#pragma once
#include <memory>

#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
class BossFightController;
}  // namespace vantrel::game::core::controllers::bossFight
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}

namespace vantrel::tutorial::actionUtils {

// "actionBossRequirement": a goal of the boss panel (or a side of the
// opponent's panel) framed with a fixed-size hole, arrow and message on it.
class BossRequirementUtill : public TutorialLevelActionUtil {
 public:
  BossRequirementUtill();
  ~BossRequirementUtill() override;

  void postConstruct() override;
  void execute(const Callback& callback) override;

  const std::shared_ptr<lumen::display::DisplayObject>& view() const { return _view; }

 private:
  INJECT_DECLARE();

  std::shared_ptr<ui::field::interfaces::IGameFieldUI> _ui;
  std::shared_ptr<lumen::display::DisplayObject> _view;
  std::shared_ptr<game::core::controllers::bossFight::BossFightController> _bossFight;
  std::shared_ptr<game::core::controllers::bossFight::BossAIController> _bossAI;
};

}  // namespace vantrel::tutorial::actionUtils
