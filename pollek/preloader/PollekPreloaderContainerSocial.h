#pragma once
#include "pollek/preloader/PollekPreloaderContainer.h"

namespace pollek::preloader {

// The screen of the social builds; this title makes none.
class PollekPreloaderContainerSocial : public PollekPreloaderContainer {
 public:
  float getAnimationScale() const override { return 1.15f; }
};

}  // namespace pollek::preloader
