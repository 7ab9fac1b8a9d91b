/*
 * Gives a display test its own engine, root sprite and Lumen object, tied together for the length
 * of one test. A test adds objects, runs frames and then reads the draw calls or the log lines
 * written since a mark.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "foundation/MemoryLog.h"
#include "host/engine/DrawCall.h"
#include "host/headless/HeadlessEngine.h"

namespace displaytest {

// A headless engine with the display list on it: an empty root sprite on
// the stage, frames run on demand.
struct LumenScene {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  // Needs root, so it is declared after it.
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);

  LumenScene() = default;
  explicit LumenScene(const host::headless::HeadlessEngine::Options& options) : engine(options) {}
  // Runs before the members are destroyed, so Lumen is disposed while the engine still exists.
  ~LumenScene() { lumen->dispose(); }

  lumen::display::Stage& stage() const { return *lumen->stage(); }
  // Delta is in seconds; 0 runs a frame without moving the clock.
  void frame(double delta = 1.0 / 60.0) { engine.step(delta); }
  const std::vector<host::engine::DrawCall>& draws() const { return engine.drawCalls(); }

  template <class T, class... A>
  std::shared_ptr<T> add(lumen::display::DisplayObjectContainer& parent, A&&... args) {
    auto object = std::make_shared<T>(std::forward<A>(args)...);
    parent.addChild(object);
    return object;
  }

  // Log lines written since the mark.
  std::size_t logMark() const { return foundation::MemoryLog::instance().lines().size(); }
  // Returns copies, so later logging cannot invalidate them. A mark beyond the end is clamped and
  // gives an empty list.
  std::vector<std::string> logSince(std::size_t mark) const {
    const auto& lines = foundation::MemoryLog::instance().lines();
    return std::vector<std::string>(lines.begin() + static_cast<long>(std::min(mark, lines.size())), lines.end());
  }
  bool logged(std::size_t mark, const std::string& text) const {
    for (const auto& line : logSince(mark))
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace displaytest
