#pragma once
#include <memory>
#include <string>

#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"

namespace tween {
class RepeatTween;
}
namespace lumen::display {
class DisplayObject;
class Stage;
}  // namespace lumen::display
namespace vantrel::state {
class MapState;
}
namespace vantrel::tutorial {
class ITutorialManager;
class ITutorialView;
namespace blockerData {
class ShowArrowData;
}
}  // namespace vantrel::tutorial
namespace vantrel::ui::menu {
class MapMenuLumen;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}
namespace vantrel::tutorial::steps {
class TutorialMapSteps;
class TutorialStartBoosterSteps;
}  // namespace vantrel::tutorial::steps

namespace vantrel::tutorial::actionUtils::mapActions {

// The base of the utilities of map actions: keeps the step only when it is a
// map step, and reaches the tutorial view, the bus and the application's
// injector through it (the map menu and the dialog manager are there).
class TutorialMapActionUtil : public TutorialActionUtil {
 public:
  void postConstruct() override;
  void constructor(steps::TutorialActionStepsBase* value) override;

  steps::TutorialMapSteps* mapStep() const { return _constructor; }

 protected:
  // The display object's owner, or none for an object nobody owns.
  static std::shared_ptr<lumen::display::DisplayObject> owned(lumen::display::DisplayObject* object);
  windows::dialogManager::DialogManager* dialogManager() const;
  ui::menu::MapMenuLumen* mapMenu() const;
  state::MapState* mapState() const;
  lumen::display::Stage* stage() const;
  void playSound(const std::string& id) const;
  // Whether the action this utility belongs to was ended while it ran.
  bool actionEnded() const;
  // An arrow of scale 0.6 at (x, y) in the target's space.
  static std::shared_ptr<blockerData::ShowArrowData> arrow(const std::string& direction, int x, int y,
                                                          std::shared_ptr<lumen::display::DisplayObject> target);
  // An arrow from the right at the button and a round hole over it.
  void pointAtButton(lumen::display::DisplayObject* button) const;

  ITutorialManager* _tutorialManager = nullptr;
  ITutorialView* _tutorialView = nullptr;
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
  explicit BuyBoosterUtil(windows::dialogManager::DialogManager* dialogManager = nullptr)
      : _dialogManager(dialogManager) {}
  static constexpr const char* SHOP = "BoosterShopTemplate";
  void execute(const Callback& callback) override;

 private:
  windows::dialogManager::DialogManager* _dialogManager;
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
