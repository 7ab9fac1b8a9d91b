#pragma once
#include <memory>

namespace inject {
class Injector;
}

namespace vantrel {

// The title's configuration as a level's context uses it.
class IGameConfiguration {
 public:
  virtual ~IGameConfiguration() = default;
  // Maps the title's match-3 logic classes into the level injector; throws
  // when a class the board needs is left unmapped.
  virtual void configureMatch3LogicClasses(const std::shared_ptr<inject::Injector>& gameInjector) = 0;
};

}  // namespace vantrel
