#pragma once
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/app/GameConfigurationBase.h"

namespace pollek::configurations {

// Which of the title's classes answer the engine's types: the core and UI
// sets in the application injector, the match-3 set in each level's.
class PollekConfiguration : public vantrel::app::M3GameConfigurationBase {
 public:
  void internalConfigureCoreClasses() override;
  void internalConfigureMatch3LogicClasses() override;
  void internalConfigureUIClasses() override;
  // The board parts that only the title's match-3 set binds, and those it
  // replaces.
  std::vector<GameMapping> requiredGameMappings() const override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::configurations
