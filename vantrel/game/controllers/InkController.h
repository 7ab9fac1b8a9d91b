#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Stands in for the ink mechanic: its operations do nothing yet; the
// notes say what each is for.
class InkController : public foundation::Object {
 public:
  // Counter key of destroyed ink elements.
  static constexpr const char* INK_ELEMENT_DESTROY = "ink_element_destroy";

  ~InkController() override;

  virtual void updateInkCounter() {}
  // Recounts ink elements and ink cells; outside the set-up a growth may
  // damage the boss.
  virtual void updateInkElementsCount(bool /*onInitialise*/) {}
};

}  // namespace vantrel::game::controllers
