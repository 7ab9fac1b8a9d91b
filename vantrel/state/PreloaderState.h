/*
 * Declares a game state that adds no load or start behaviour and answers for its name, bounds and
 * container.
 */
#pragma once
#include <memory>

#include "vantrel/state/GameState.h"

namespace vantrel::state {

// A minimal state around a given display container.
class PreloaderState : public GameState {
 public:
  explicit PreloaderState(std::shared_ptr<lumen::display::DisplayObjectContainer> container);
  ~PreloaderState() override;

  std::string stateName() const override;
  foundation::geom::Rectangle stateBounds() const override;
  // A borrowed pointer: the state shares ownership, so it stays valid at least as long as the
  // state does.
  lumen::display::DisplayObjectContainer* container() const override { return _container.get(); }

 private:
  std::shared_ptr<lumen::display::DisplayObjectContainer> _container;
  INJECT_DECLARE();
};

}  // namespace vantrel::state
