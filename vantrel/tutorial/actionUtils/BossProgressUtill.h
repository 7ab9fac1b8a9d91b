#pragma once
#include <memory>

#include "foundation/geom/Rectangle.h"
#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}

namespace vantrel::tutorial::actionUtils {

// "actionBossProgress": the boss's progress bar and the hero beside it
// framed together, with the arrow and the message on the bar.
class BossProgressUtill : public TutorialLevelActionUtil {
 public:
  BossProgressUtill();
  ~BossProgressUtill() override;

  void postConstruct() override;
  void execute(const Callback& callback) override;
  void resize() override;

  // --- in slot order ---
  // The bar's bounds and the hero's, in the bar's coordinates.
  virtual foundation::geom::Rectangle getRect();

  const std::shared_ptr<lumen::display::DisplayObject>& view() const { return _view; }

 private:
  INJECT_DECLARE();

  std::shared_ptr<ui::field::interfaces::IGameFieldUI> _ui;
  std::shared_ptr<lumen::display::DisplayObject> _view;
};

}  // namespace vantrel::tutorial::actionUtils
