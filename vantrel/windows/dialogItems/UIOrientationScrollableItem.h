#pragma once
#include "vantrel/windows/dialogItems/UIScrollableItem.h"

namespace vantrel::windows::dialogItems {

// A grid-list tile registered under a name of its own; it behaves as
// UIScrollableItem.
class UIOrientationScrollableItem : public UIScrollableItem {
 public:
  INJECT_DECLARE();
};

}  // namespace vantrel::windows::dialogItems
