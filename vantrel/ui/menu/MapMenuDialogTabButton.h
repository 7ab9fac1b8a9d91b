#pragma once
#include "vantrel/ui/constructor/elements/UIButton.h"

namespace vantrel::ui::menu {

// Stands in for the tab button of the map menu dialog.
class MapMenuDialogTabButton : public constructor::elements::UIButton {
 public:
  INJECT_DECLARE();
};

}  // namespace vantrel::ui::menu
