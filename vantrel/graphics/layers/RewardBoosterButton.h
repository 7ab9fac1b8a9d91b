#pragma once
#include <memory>
#include <string>

#include "vantrel/ui/constructor/UIConstructor.h"

namespace vantrel::booster {
class BoosterButton;
}

namespace vantrel::graphics::layers {

// One booster button of the reward overlay, built from its own template of
// the board screen's library.
class RewardBoosterButton : public ui::constructor::UIConstructor {
 public:
  INJECT_DECLARE();

  RewardBoosterButton();
  ~RewardBoosterButton() override;

  // Built at once; a template or atlas that cannot be had leaves the button
  // without its booster button, logged.
  static std::shared_ptr<RewardBoosterButton> create(const std::string& templateName);

  booster::BoosterButton* getBoosterButton() const { return _button.get(); }
  const std::string& templateName() const { return _templateName; }

  // Bound from the template.
  std::shared_ptr<booster::BoosterButton> _button;

 private:
  std::string _templateName;
};

}  // namespace vantrel::graphics::layers
