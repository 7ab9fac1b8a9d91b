#pragma once
#include "vantrel/tutorial/drowers/DrowerBase.h"

namespace vantrel::tutorial::drowers {

// The whole screen dimmed, no hole.
class DrawDialogBlocker : public DrowerBase {
 public:
  DrawDialogBlocker();
  void render() override;
};

}  // namespace vantrel::tutorial::drowers
