#pragma once
#include <memory>

namespace host::engine {
class Engine;
}

namespace vantrel::graphics::layers {

// Put first among a board view class's bases: a board built without a window
// (headless play, replays, most tests) still makes its layers, so while no
// back-end is installed this one installs a shared headless back-end that
// lives as long as the last object holding it.
class DisplayBackEnd {
 protected:
  DisplayBackEnd();
  ~DisplayBackEnd();

 private:
  std::shared_ptr<host::engine::Engine> _fallback;
};

}  // namespace vantrel::graphics::layers
