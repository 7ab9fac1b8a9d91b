#pragma once
#include "vantrel/ui/constructor/elements/UIElement.h"

namespace vantrel::ui::lumenImp {

// One star mark of the score bar, shown once its threshold is reached.
class ProgressStar : public constructor::elements::UIElement {
 public:
  INJECT_DECLARE();
  static constexpr const char* STAR_IMAGE = "StarProgressInner";

  void onUIInitialized() override;
  virtual void show() { visible(true); }
  virtual void hide() { visible(false); }
  // The star's picture; none before the first build or when the template lacks it.
  lumen::display::DisplayObject* starImage() const { return _starImage; }

 protected:
  // A child of this element: not owned.
  lumen::display::DisplayObject* _starImage = nullptr;
};

}  // namespace vantrel::ui::lumenImp
