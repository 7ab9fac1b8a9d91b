#pragma once
#include <memory>
#include <optional>
#include <string>

#include "vantrel/tutorial/actionUtils/mapActions/MapActionUtils.h"

namespace vantrel::tutorial::actionUtils::mapActions {

// The message of a map action, pointing at its target, with its text looked
// up by tutorial type and action in the "tutorial" domain.
class MapDialogUtil : public TutorialMapActionUtil {
 public:
  static constexpr const char* TEXT_DOMAIN = "tutorial";
  static constexpr const char* LOG = "TutorialText";

  explicit MapDialogUtil(lumen::display::DisplayObject* target = nullptr);
  ~MapDialogUtil() override;

  void execute(const Callback& callback) override;
  void dispose() override;

  // --- in slot order ---
  // None unless the button is "closeDialog": then the callback, the done
  // report and the step's `dialogClosed`, in that order.
  virtual Callback getOnButtonClick(const std::optional<std::string>& buttonCallback, const Callback& callback);
  virtual std::string domainText();
  // The part of the text id that names the action: the action's booster here.
  virtual std::string getActionType() const;
  virtual void resizeTutorialView();
  virtual std::string getTextId(const std::string& tutorialType, const std::string& actionType, int replay, int group,
                                bool mobile) const;

 protected:
  std::shared_ptr<lumen::display::DisplayObject> target() const { return _target.lock(); }
  void target(lumen::display::DisplayObject* value);

  // Not an owner: the target belongs to its dialog or menu, which may close first.
  std::weak_ptr<lumen::display::DisplayObject> _target;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
