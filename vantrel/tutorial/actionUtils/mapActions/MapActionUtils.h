#pragma once
#include <memory>

#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"

namespace tween {
class RepeatTween;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}
namespace vantrel::tutorial::steps {
class TutorialMapSteps;
class TutorialStartBoosterSteps;
}  // namespace vantrel::tutorial::steps

namespace vantrel::tutorial::actionUtils::mapActions {

// The base of the utilities of map actions: keeps the step only when it is a map step.
class TutorialMapActionUtil : public TutorialActionUtil {
 public:
  void constructor(steps::TutorialActionStepsBase* value) override;

 protected:
  steps::TutorialMapSteps* _constructor = nullptr;
};

// Reports the action's start; without an "analyticsKey" nothing, and so no "_Done" either.
class MapAnalyticsSendStartStepUtil : public TutorialMapActionUtil {
 public:
  void execute(const Callback& callback) override;
};

// Makes the booster's tile in the level-start dialog pulse; the pulse stops with the action.
class StartBoosterAnimateUtil : public TutorialMapActionUtil {
 public:
  static constexpr float HALF_PULSE = 0.5f;
  static constexpr float SCALE = 1.15f;
  static constexpr int REPEAT = 6;

  StartBoosterAnimateUtil();
  ~StartBoosterAnimateUtil() override;
  void execute(const Callback& callback) override;
  void dispose() override;
  const std::shared_ptr<tween::RepeatTween>& tween() const { return _tween; }

 private:
  std::shared_ptr<tween::RepeatTween> _tween;
};

// Requests the booster shop for the action's booster at the front of the queue.
class BuyBoosterUtil : public TutorialMapActionUtil {
 public:
  explicit BuyBoosterUtil(windows::dialogManager::DialogManager* dialogManager) : _dialogManager(dialogManager) {}
  static constexpr const char* SHOP = "BoosterShopTemplate";
  void execute(const Callback& callback) override;

 private:
  windows::dialogManager::DialogManager* _dialogManager;
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
