/*
 * Hands its holders one shared headless engine through a weak pointer, so the engine ends with its
 * last holder and can be made again later.
 */
#include "vantrel/graphics/layers/DisplayBackEnd.h"

#include "host/engine/Engine.h"
#include "host/headless/HeadlessEngine.h"

namespace vantrel::graphics::layers {

namespace {
std::weak_ptr<host::engine::Engine>& shared() {
  static std::weak_ptr<host::engine::Engine> engine;
  return engine;
}
}  // namespace

DisplayBackEnd::DisplayBackEnd() {
  // Asked before tryCurrent: an object that merely saw the shared engine as current would hold no
  // share in it.
  if (auto existing = shared().lock()) {
    _fallback = std::move(existing);
    return;
  }
  if (host::engine::Engine::tryCurrent()) return;
  _fallback = std::make_shared<host::headless::HeadlessEngine>();
  shared() = _fallback;
}

DisplayBackEnd::~DisplayBackEnd() = default;

}  // namespace vantrel::graphics::layers
