#pragma once
#include "vantrel/ui/field/lumenImp/items/StartBooosterUI.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"

namespace pollek::ui::field::items {

// The title's start booster tile and chooser, as the engine makes them.
class PollekStartBoosterTile : public vantrel::ui::field::lumenImp::items::StartBoosterTile {
 public:
  INJECT_DECLARE();
  PollekStartBoosterTile();
};

class PollekStartBooosterUI : public vantrel::ui::field::lumenImp::items::StartBooosterUI {
 public:
  using StartBooosterUI::StartBooosterUI;
};

}  // namespace pollek::ui::field::items
