/*
 * A board state whose start and stop have empty bodies, so entering or leaving it changes nothing
 * here.
 */
#pragma once
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/states/IFieldWrapperState.h"

namespace foundation::events {
class IEventDispatcher;
}

namespace vantrel::graphics::states {

// Ordinary play: the board view does nothing of its own.
class PlayState : public foundation::Object, public IFieldWrapperState {
 public:
  static constexpr const char* NAME = "playState";

  PlayState();
  ~PlayState() override;

  std::string name() const override { return NAME; }
  void start() override {}
  void stop() override {}
  // Goes through the virtual stop, so an override of stop runs on dispose too.
  void dispose() override { stop(); }

  // Set by injection and not owned; null until then.
  foundation::events::IEventDispatcher* _ed = nullptr;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::states
