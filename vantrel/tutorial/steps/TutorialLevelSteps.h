#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/tutorial/steps/TutorialLevelStepBase.h"

namespace inject {
class Injector;
}
namespace lumen::display {
class DisplayObject;
}
namespace vantrel::booster {
class BoosterController;
}
namespace vantrel::tutorial::actionUtils {
class TutorialActionUtil;
}

namespace vantrel::tutorial::steps {

// The level step made for every "level" entry: it turns each action record
// into the utilities that carry it out, reports the actions to analytics,
// offers the skip button and lends a booster for booster lessons.
class TutorialLevelSteps : public TutorialLevelStepBase {
 public:
  using UtilPtr = std::shared_ptr<actionUtils::TutorialActionUtil>;
  using UtilList = std::vector<UtilPtr>;
  using DataPtr = std::shared_ptr<domain::tutorial::TutorialActionsData>;

  explicit TutorialLevelSteps(std::shared_ptr<domain::tutorial::TutorialData> tutorialData);
  ~TutorialLevelSteps() override;

  // --- overridden ---
  void subscribe() override;
  void prepare() override;
  void clean() override;
  ActionPtr getAction(const DataPtr& data) override;
  void next() override;
  void skipTutorial() override;
  // Never takes a request over: the tutorial manager routes them.
  bool processStateEvent(state::StateEvent& event, state::StateEventProxy& proxy) override;
  void levelStarted(foundation::events::Event& event) override;
  std::optional<std::string> translationDomain() const override { return std::string("tutorial"); }

  // --- in slot order ---
  virtual ActionPtr actionCombination(const DataPtr& data);
  virtual ActionPtr actionClick(const DataPtr& data);
  virtual ActionPtr actionShowDialog(const DataPtr& data);
  virtual ActionPtr actionBossRequirement(const DataPtr& data);
  virtual ActionPtr actionBossProgress(const DataPtr& data);
  virtual ActionPtr actionShowRequirement(const DataPtr& data);
  virtual ActionPtr actionApplyBooster(const DataPtr& data);
  virtual ActionPtr actionBoosterSelect(const DataPtr& data);
  virtual ActionPtr actionBoosterClick(const DataPtr& data);
  virtual ActionPtr actionSwipe(const DataPtr& data);
  // An item of the record and the utilities, in order, initialised when it runs.
  virtual ActionPtr itemFactory(const DataPtr& data, const UtilList& utils);
  virtual void skipUtils();
  virtual void analyticsSendDoneStep();
  // The goal utilities call it on their panel view; nothing happens.
  virtual void pulseView(const std::shared_ptr<lumen::display::DisplayObject>& view);
  // The tutorial level state's injector's instance of the type, or none.
  virtual foundation::Value getFromState(const inject::reflection::ClassInfo* type);
  // Lends a booster the player owns none of: its button shows `count`.
  virtual void setTestBooster(const std::optional<std::string>& booster, int count);
  virtual void boosterController(std::shared_ptr<booster::BoosterController> value) {
    _boosterController = std::move(value);
  }

  template <class T>
  std::shared_ptr<T> getFromState() {
    return getFromState(inject::reflection::classOf<T>()).template as<T>();
  }
  const std::shared_ptr<booster::BoosterController>& boosterController() const { return _boosterController; }

  // A utility registered under its class name in actionUtils, made with no
  // argument; none while no such class is linked in (the maker leaves it out).
  static UtilPtr utilByName(const std::string& shortName);

 protected:
  std::shared_ptr<booster::BoosterController> _boosterController;
};

}  // namespace vantrel::tutorial::steps
