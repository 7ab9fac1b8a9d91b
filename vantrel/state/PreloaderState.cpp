/*
 * Wraps a display container handed in at construction as a game state: it gives the state its
 * fixed name and measures its bounds from that container.
 */
#include "vantrel/state/PreloaderState.h"

#include "display/display/DisplayObjectContainer.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/state/M3StatesList.h"

namespace vantrel::state {

PreloaderState::PreloaderState(std::shared_ptr<lumen::display::DisplayObjectContainer> container)
    : _container(std::move(container)) {}
PreloaderState::~PreloaderState() = default;

std::string PreloaderState::stateName() const { return M3StatesList::PRELOADER_STATE; }

foundation::geom::Rectangle PreloaderState::stateBounds() const {
  // Without a container the bounds are an empty rectangle; otherwise the container is measured
  // against itself, not its parent.
  if (!_container) return {};
  return _container->getBounds(_container.get());
}

// Named by the state's constructor metadata; nothing else injects it yet.
INJECT_EXTERNAL_CLASS(lumen::display::DisplayObjectContainer, "lumen.display.DisplayObjectContainer", nullptr, nullptr);

// The constructor metadata and the ctor template argument describe the same single parameter and
// must change together.
INJECT_CLASS(PreloaderState, "com.tramlo.vantrel.state.PreloaderState", "com.tramlo.vantrel.state.GameState",
             R"({"ctor":[{"type":"lumen.display.DisplayObjectContainer","optional":false}]})")
    .ctor<std::shared_ptr<lumen::display::DisplayObjectContainer>>();

}  // namespace vantrel::state
