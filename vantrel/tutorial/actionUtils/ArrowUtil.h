/*
 * Declares a level action that shows an arrow from execute until dispose, with a target fixed at
 * construction.
 */
#pragma once
#include <memory>

#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::tutorial::actionUtils {

// The action's arrow, on `_target` when one is given.
class ArrowUtil : public TutorialLevelActionUtil {
 public:
  explicit ArrowUtil(std::shared_ptr<lumen::display::DisplayObject> target = nullptr);
  ~ArrowUtil() override;
  void execute(const Callback& callback) override;
  void dispose() override;

 private:
  // Stays null for an arrow without a target; execute hands it on unchecked.
  std::shared_ptr<lumen::display::DisplayObject> _target;
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial::actionUtils
