#pragma once
#include <memory>
#include <optional>
#include <string>

#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::tutorial::actionUtils {

// The action's message: its localised text, the dimmed screen when asked,
// and whether the action waits for the message's button.
class DialogUtil : public TutorialLevelActionUtil {
 public:
  static constexpr const char* TEXT_DOMAIN = "tutorial";

  explicit DialogUtil(std::shared_ptr<lumen::display::DisplayObject> target = nullptr);
  ~DialogUtil() override;

  void execute(const Callback& callback) override;
  void dispose() override;

  // --- in slot order ---
  // None unless the button is "closeDialog": then the action's callback, its
  // done report and the next action, in that order.
  virtual Callback getOnButtonClick(const std::optional<std::string>& buttonCallback, const Callback& callback);
  virtual std::string domainText();
  virtual std::string getTextId(int actionId, int level, int group, bool mobile) const;

 private:
  std::shared_ptr<lumen::display::DisplayObject> _target;
  // The button's closure outlives nothing: it checks this first.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial::actionUtils
