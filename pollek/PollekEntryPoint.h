#pragma once
#include "pollek/PollekPreloader.h"

namespace pollek {

// The component the host engine starts.
class PollekEntryPoint : public PollekPreloader {
 public:
  using PollekPreloader::PollekPreloader;
};

}  // namespace pollek
