#pragma once
#include "pollek/preloader/PollekPreloaderContainer.h"

namespace pollek::preloader {

// The screen of the mobile builds: a larger animation.
class PollekPreloaderContainerMobile : public PollekPreloaderContainer {
 public:
  float getAnimationScale() const override { return 1.5f; }
};

}  // namespace pollek::preloader
