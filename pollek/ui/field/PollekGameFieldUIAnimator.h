#pragma once
#include "vantrel/ui/field/lumenImp/GameFieldUIAnimator.h"

namespace pollek::ui::field {

class PollekGameFieldUI;

// Slides the title board screen's level info panel, hero, settings button
// and booster panel.
class PollekGameFieldUIAnimator : public vantrel::ui::field::lumenImp::GameFieldUIAnimator {
 public:
  explicit PollekGameFieldUIAnimator(PollekGameFieldUI* ui);
  ~PollekGameFieldUIAnimator() override;

  std::vector<std::shared_ptr<lumen::display::DisplayObject>> getObjectsToAnimate() override;

 private:
  PollekGameFieldUI* _owner;
};

}  // namespace pollek::ui::field
